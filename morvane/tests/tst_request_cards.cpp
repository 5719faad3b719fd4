// The operators' request cards against the loopback server: the rows each list gives,
// a newer load dropping the older, failed reads that keep the list, invites and marks
// sent once per row with their errors on the row, and a sign-out after which nothing
// goes out with the first operator's token.

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "morvane/tests/request_cards_host.h"

using namespace request_cards_host;
namespace ir = morvane::invite_requests;
namespace cr = morvane::contact_requests;
namespace types = morvane_api::types;

namespace {

// Puts the two operator lists, invite requests and contact requests, through their whole course:
// pure functions that shape rows and fold in answers, and then the live views behind Host. Signing
// in starts one load of each list. A press puts the request's number into a set of rows at work,
// sends one POST, and the answer either changes the list in memory or leaves an error under that
// number. The row models follow the views a little later, so tests wait for a row where they can
// read the list itself at once. Times are counted from the fixed NOW.
types::InviteRequest invite(std::uint64_t number, std::string note = {}, std::optional<types::Already> already = {}) {
    types::InviteRequest r;
    r.number = number;
    r.email = "v" + std::to_string(number) + "@example.com";
    r.note = std::move(note);
    r.asked_at = NOW;
    r.already = already;
    return r;
}

// Reduces a list to its numbers, so that one comparison covers which requests are there and in
// what order.
QList<std::uint64_t> numbers(const std::vector<types::InviteRequest>& list) {
    QList<std::uint64_t> out;
    for (const auto& r : list) out << r.number;
    return out;
}
QList<std::uint64_t> numbers(const std::vector<types::ContactRequest>& list) {
    QList<std::uint64_t> out;
    for (const auto& r : list) out << r.number;
    return out;
}

// Gives an empty map when the key is not in the model, which is how a test sees that a row is
// gone. A field that a row lacks reads as an empty string or as false.
QVariantMap row_of(const morvane_kit::ui::KeyedListModel* model, const QString& key) {
    for (const auto& item : model->items())
        if (item.key == key) return item.values;
    return {};
}

// The present moment passed to the row functions, in whole seconds. It is the same NOW the
// requests are stamped with, so the ages come out exact.
std::int64_t now_seconds() { return NOW.seconds.time_since_epoch().count(); }

}  // namespace

// Signing in starts the loads, so answers meant for the first load are set before sign_in(). Each
// live test has its own Host and thus its own server and request log.
class RequestCardsTest : public QObject {
    Q_OBJECT
private slots:
    // Once is enough, as no test here changes the language.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // ---- invite requests

    void invite_rows_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("already");  // -1 none
        QTest::addColumn<QString>("shown_note");
        QTest::addColumn<QString>("key");
        QTest::newRow("nothing known") << "Let me in" << -1 << "Let me in" << "";
        QTest::newRow("has an account") << "  hi  " << int(types::Already::Account) << "hi" << "invite_requests.has_account";
        // A note of nothing but white space is trimmed to an empty one.
        QTest::newRow("has a beta invite") << "\n\t" << int(types::Already::BetaInvite) << "" << "invite_requests.has_beta_invite";
        // The server said something, but nothing there is a line for, so the row carries no key.
        // That looks the same as knowing nothing.
        QTest::newRow("something else") << "" << int(types::Already::Other) << "" << "";
    }
    void invite_rows() {
        QFETCH(QString, note);
        QFETCH(int, already);
        QFETCH(QString, shown_note);
        QFETCH(QString, key);
        auto r = invite(7, note.toStdString(),
                        already < 0 ? std::nullopt : std::optional(types::Already(already)));
        // Three minutes before NOW, which the row must turn into "3 min ago".
        r.asked_at.seconds -= std::chrono::minutes(3);
        // Another request stands first, so reading the second row also shows that the order of the
        // list is kept.
        const std::vector<types::InviteRequest> list{invite(1), r};
        const auto rows = ir::rows(list, now_seconds());
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[1].number, std::uint64_t(7));
        QCOMPARE(QString::fromStdString(rows[1].email), QString("v7@example.com"));
        QCOMPARE(QString::fromStdString(rows[1].note), shown_note);
        QCOMPARE(QString::fromStdString(rows[1].asked), QString("3 min ago"));
        QCOMPARE(QString::fromUtf8(rows[1].already_key.value_or("")), key);
    }

    void answered_folds_in_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("already");  // -1 none
        QTest::addColumn<QList<std::uint64_t>>("left");
        QTest::addColumn<int>("second");  // the already of request 2 afterwards; -1 none
        // The -2 means "do not look": request 2 has been taken out, and the second entry is then
        // request 3.
        QTest::newRow("closed in the middle keeps the order") << 2 << true << -1 << QList<std::uint64_t>{1, 3} << -2;
        // The answer neither closes the request nor says what the address already has. It then
        // counts as an invite just given, so request 2 changes from Account to BetaInvite.
        QTest::newRow("nothing said overrides an account") << 2 << false << -1 << QList<std::uint64_t>{1, 2, 3}
                                                           << int(types::Already::BetaInvite);
        // The answer carries Account for number 9, which is not in the list, so no entry may take
        // it over. Request 2 keeps the Account it began with.
        QTest::newRow("an unknown number changes nothing") << 9 << false << int(types::Already::Account)
                                                           << QList<std::uint64_t>{1, 2, 3} << int(types::Already::Account);
    }
    void answered_folds_in() {
        QFETCH(int, number);
        QFETCH(bool, closed);
        QFETCH(int, already);
        QFETCH(QList<std::uint64_t>, left);
        QFETCH(int, second);
        std::vector<types::InviteRequest> list{invite(1), invite(2, "", types::Already::Account), invite(3)};
        types::AnsweredInviteRequest answer;
        answer.number = std::uint64_t(number);
        answer.closed = closed;
        if (already >= 0) answer.already = types::Already(already);
        const auto after = ir::answered(list, answer);
        QCOMPARE(numbers(after), left);
        if (second != -2) QCOMPARE(int(after[1].already ? int(*after[1].already) : -1), second);
        // No row of the table names request 1, so it must come through unchanged.
        QVERIFY(!after[0].already);
    }

    void a_newer_invite_load_drops_the_older() {
        Host host;
        // The load from sign_in() takes this slow answer, and the explicit load() after it gets
        // the quick one. The newer answer thus arrives first and the older about 300 ms later.
        host.server.answer_once("GET", "/admin/invite-requests", list({invite_json(1, "old@example.com")}, 300));
        host.server.answer("GET", "/admin/invite-requests", list({invite_json(2, "new@example.com")}));
        host.sign_in("op-1");
        host.invites->load();
        QTRY_COMPARE(numbers(host.invites->requests()), QList<std::uint64_t>{2});
        // The view is no longer loading although the first request is still open, since just the
        // newest load counts.
        QVERIFY(!host.invites->loading());
        // Longer than the 300 ms of the older answer. If it were not dropped, request 1 would take
        // the place of request 2 here.
        QTest::qWait(400);
        QCOMPARE(host.sent("GET", "/admin/invite-requests").size(), std::size_t(2));
        QCOMPARE(numbers(host.invites->requests()), QList<std::uint64_t>{2});
    }

    void invites_go_once_and_fail_on_their_row_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<std::uint64_t>>("left");
        QTest::addColumn<QString>("already");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("button");
        QTest::newRow("closed") << QByteArray(R"({"number":2,"closed":true})") << QList<std::uint64_t>{1, 3} << ""
                                << "" << "";
        // The answer does not say that the request is closed, so the row stays and now shows that
        // an invite is waiting. Its button changes from inviting to closing the request.
        QTest::newRow("invited") << QByteArray(R"({"number":2,"email":"v2@example.com","given":true})")
                                 << QList<std::uint64_t>{1, 2, 3} << "This address already has a Beta invite waiting." << ""
                                 << "Close request";
        QTest::newRow("refused") << QByteArray("refused") << QList<std::uint64_t>{1, 2, 3} << "" << "Refused here."
                                 << "Invite";
        // An answer without data cannot be read as a result, so it is an error on the row, and the
        // button still says "Invite" for another try.
        QTest::newRow("no data") << QByteArray("none") << QList<std::uint64_t>{1, 2, 3} << ""
                                 << "The server sent an answer the app cannot read" << "Invite";
    }
    void invites_go_once_and_fail_on_their_row() {
        QFETCH(QByteArray, answer);
        QFETCH(QList<std::uint64_t>, left);
        QFETCH(QString, already);
        QFETCH(QString, error);
        QFETCH(QString, button);
        Host host;
        host.server.answer("GET", "/admin/invite-requests",
                           list({invite_json(1, "a@example.com"), invite_json(2, "b@example.com"), invite_json(3, "c@example.com")}));
        // "refused" and "none" are names for two special replies; other rows hold the data to send
        // back.
        Reply reply = answer == "refused" ? refusal() : answer == "none" ? morvane_testing::no_data() : morvane_testing::ok(answer);
        // Keeps the request open long enough for the wait below to see the row at work.
        reply.delay_ms = 150;
        host.server.answer("POST", "/admin/invite-requests/invite", reply);
        host.sign_in("op-1");
        QTRY_COMPARE(host.invites->requests().size(), std::size_t(3));
        // Three presses, two with the key as the card gives it and one with the number. While
        // request 2 is among those at work, further presses are dropped, so one POST goes out.
        host.invites->inviteClicked("2");
        host.invites->inviteClicked("2");
        host.invites->invite(2);
        QTRY_VERIFY(row_of(host.invites->row_model(), "2")["working"].toBool());
        QTRY_VERIFY(host.invites->working().empty());
        const auto sent = host.sent("POST", "/admin/invite-requests/invite");
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].body, QByteArray(R"({"number":2})"));
        QCOMPARE(numbers(host.invites->requests()), left);
        // The view has finished, but its model may follow a moment later; the row is read after
        // that.
        QTest::qWait(30);
        const auto row = row_of(host.invites->row_model(), "2");
        // Two requests left means the "closed" row, where nothing remains to be checked but that
        // the row is gone.
        if (left.size() == 2) {
            QVERIFY(row.isEmpty());
            return;
        }
        QCOMPARE(row["already"].toString(), already);
        if (error.isEmpty())
            QVERIFY(row["error"].toString().isEmpty());
        else
            QVERIFY2(row["error"].toString().startsWith(error), qPrintable(row["error"].toString()));
        QCOMPARE(row["button"].toString(), button);
        QVERIFY(!row["working"].toBool());
        if (!error.isEmpty()) {
            // Pressing again hides the text at once and tries again.
            host.invites->inviteClicked("2");
            // Checked before the event loop runs again, so the text must go with the press and not
            // with the new answer.
            QVERIFY(!host.invites->errors().contains(2));
            QTRY_COMPARE(host.sent("POST", "/admin/invite-requests/invite").size(), std::size_t(2));
            QTRY_VERIFY(host.invites->errors().contains(2));
        }
        // A refusal that concerns one request stays on its row and does not reach the shell.
        QVERIFY(host.refused.isEmpty());
    }

    void a_failed_read_keeps_the_list_and_a_read_prunes_the_errors() {
        // Made before the Host, so it catches what is logged from the start and is still there
        // when the Host goes.
        log_capture::Capture capture;
        Host host;
        host.server.answer("GET", "/admin/invite-requests", list({invite_json(1, "a@example.com"), invite_json(2, "b@example.com")}));
        host.server.answer("POST", "/admin/invite-requests/invite", refusal());
        host.sign_in("op-1");
        QTRY_COMPARE(host.invites->requests().size(), std::size_t(2));
        host.invites->invite(1);
        host.invites->invite(2);
        QTRY_COMPARE(host.invites->errors().size(), std::size_t(2));

        // Replaces the earlier answer for the same path, so the next load fails.
        host.server.answer("GET", "/admin/invite-requests", refusal("broken", 500));
        host.invites->load();
        QTRY_VERIFY(!host.invites->loading());
        // After a failed read the old list and both error texts stand, since nothing newer is
        // known.
        QCOMPARE(host.invites->requests().size(), std::size_t(2));
        QCOMPARE(host.invites->errors().size(), std::size_t(2));
        const auto logged = capture.of("morvane::invite_requests");
        // One line for the failed read and no more. The two refused invites are shown on their
        // rows and not logged under this name.
        QCOMPARE(logged.size(), std::size_t(1));
        QCOMPARE(logged[0].level, morvane_api::log::Level::info);
        QVERIFY2(logged[0].text.starts_with("invite requests not read") && logged[0].text.find("error=") != std::string::npos,
                 logged[0].text.c_str());

        host.server.answer("GET", "/admin/invite-requests", list({invite_json(2, "b@example.com")}));
        host.invites->load();
        QTRY_COMPARE(host.invites->requests().size(), std::size_t(1));
        // Request 1 is no longer in the list, so its error goes with it. Request 2 is still there
        // and keeps its own.
        QCOMPARE(host.invites->errors().size(), std::size_t(1));
        QVERIFY(host.invites->errors().contains(2));
        // An empty answer empties the list, and the card goes.
        host.server.answer("GET", "/admin/invite-requests", morvane_testing::no_data());
        host.invites->load();
        // For a read, an answer without data means an empty list, whereas for an invite it is an
        // error.
        QTRY_VERIFY(host.invites->requests().empty());
        QVERIFY(!host.invites->card(true));
    }

    void the_card_is_for_operators_with_requests() {
        Host host;
        host.sign_in("op-1");
        QTRY_VERIFY(!host.invites->loading() && !host.contacts->loading());
        // Being an operator is not enough: with no requests there is no card.
        QVERIFY(!host.invites->card(true));
        QVERIFY(!host.contacts->card(true));
        host.server.answer("GET", "/admin/invite-requests", list({invite_json(1, "a@example.com")}));
        host.server.answer("GET", "/admin/contact-requests", list({contact_json(4, "c@example.com")}));
        host.invites->load();
        host.contacts->load();
        QTRY_VERIFY(host.invites->card(true) && host.contacts->card(true));
        // The argument says whether the player is an operator. The lists are filled at this point,
        // so it alone decides here.
        QVERIFY(!host.invites->card(false));
        QVERIFY(!host.contacts->card(false));
        const auto card = *host.invites->card(true);
        QCOMPARE(card["source"].toString(), QString("qrc:/qt/qml/Morvane/admin/InviteRequestsCard.qml"));
        // The card hands QML the very object that Host holds, not a copy, so presses in the card
        // reach the same list.
        QCOMPARE(card["view"].value<ir::InviteRequests*>(), host.invites.get());
        QTRY_COMPARE(host.invites->count(), QString("1"));
    }

    void a_refusal_that_ends_the_operator_view_reaches_the_shell_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QStringList>("heard");
        // The code is heard twice because signing in loads both lists and the server refuses both.
        QTest::newRow("no longer an operator") << QByteArray("not_an_admin") << QStringList{"not_an_admin", "not_an_admin"};
        QTest::newRow("signed out") << QByteArray("signed_out") << QStringList{"signed_out", "signed_out"};
        // Other codes mean that a read failed, not that the player lost the operator view, so the
        // shell hears nothing.
        QTest::newRow("another refusal") << QByteArray("boom") << QStringList{};
    }
    void a_refusal_that_ends_the_operator_view_reaches_the_shell() {
        QFETCH(QByteArray, code);
        QFETCH(QStringList, heard);
        Host host;
        host.server.answer("GET", "/admin/invite-requests", refusal(code, 403));
        host.server.answer("GET", "/admin/contact-requests", refusal(code, 403));
        host.sign_in("op-1");
        QTRY_VERIFY(!host.invites->loading() && !host.contacts->loading());
        // Leaves time for a refusal reported late, which would make the list of codes longer than
        // expected.
        QTest::qWait(30);
        QCOMPARE(host.refused, heard);
    }

    void after_a_sign_out_only_the_new_operator_token_goes_out() {
        Host host;
        host.server.answer("GET", "/admin/invite-requests", list({invite_json(1, "a@example.com")}, 200));
        host.server.answer("GET", "/admin/contact-requests", list({contact_json(4, "c@example.com")}, 200));
        host.sign_in("op-1");
        QTRY_COMPARE(host.server.requests().size(), 2);
        // Signed out while both loads run: their answers find nobody.
        host.sign_out();
        // The two loads of the first operator are out by now. This count splits the log into
        // requests before and after the change of operator.
        const int before = host.server.requests().size();
        host.sign_in("op-2");
        // The answers to the first operator's loads are dropped, so these lists come from the
        // loads that the second sign-in started.
        QTRY_VERIFY(host.invites->requests().size() == 1 && host.contacts->requests().size() == 1);
        host.invites->load();
        host.contacts->load();
        host.invites->invite(1);
        host.contacts->answered(4);
        // Six requests belong to the second operator: two loads from signing in, two asked for
        // here, one invite and one mark as answered.
        QTRY_COMPARE(host.server.requests().size(), before + 6);
        // A request that goes out late, perhaps with the old token, would still be in the log when
        // the loop reads it.
        QTest::qWait(300);
        for (int i = before; i < host.server.requests().size(); ++i)
            QCOMPARE(host.server.requests()[i].header("authorization"), QByteArray("Bearer op-2"));
        for (int i = 0; i < before; ++i)
            QCOMPARE(host.server.requests()[i].header("authorization"), QByteArray("Bearer op-1"));
    }

    // ---- contact requests

    void contact_topics_and_rows_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("key");
        QTest::newRow("payment") << "payment" << "contact_requests.topic.payment";
        QTest::newRow("press") << "press" << "contact_requests.topic.press";
        // The topic is matched exactly, capitals included; whatever is not known falls to the
        // "other" line.
        QTest::newRow("capital letter") << "Payment" << "contact_requests.topic.other";
        QTest::newRow("empty") << "" << "contact_requests.topic.other";
        QTest::newRow("anything else") << "bug" << "contact_requests.topic.other";
    }
    void contact_topics_and_rows() {
        QFETCH(QString, topic);
        QFETCH(QString, key);
        QCOMPARE(QString::fromUtf8(cr::topic_key(topic.toStdString())), key);
        types::ContactRequest a{.number = 1, .email = "a@example.com", .topic = topic.toStdString(), .message = " \n hi there \t"};
        a.sent_at = NOW;
        a.sent_at.seconds -= std::chrono::hours(3);
        // The topic is left out and stays empty, and the message is just white space, which the
        // row shows as no message.
        types::ContactRequest b{.number = 2, .email = "b@example.com", .message = " \n "};
        b.sent_at = NOW;
        const std::vector<types::ContactRequest> list{a, b};
        const auto rows = cr::rows(list, now_seconds());
        QCOMPARE(QString::fromUtf8(rows[0].topic_key), key);
        QCOMPARE(QString::fromStdString(rows[0].message), QString("hi there"));
        QCOMPARE(QString::fromStdString(rows[0].ago), QString("3 h ago"));
        QCOMPARE(QString::fromStdString(rows[1].message), QString());
        // Sent at NOW itself, so the age is zero and reads "just now".
        QCOMPARE(QString::fromStdString(rows[1].ago), QString("just now"));
        QCOMPARE(numbers(cr::without(list, 1)), QList<std::uint64_t>{2});
        // Removing a number that is not there leaves the list as it was. The extra parentheses
        // keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(numbers(cr::without(list, 9)), (QList<std::uint64_t>{1, 2}));
    }

    void marking_answered_goes_once_and_removes_the_row_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("answered") << false;
        QTest::newRow("failed") << true;
    }
    void marking_answered_goes_once_and_removes_the_row() {
        QFETCH(bool, fails);
        Host host;
        host.server.answer("GET", "/admin/contact-requests",
                           list({contact_json(4, "a@example.com", "\"topic\":\"press\",\"message\":\"Hello\""),
                                 contact_json(5, "b@example.com")}));
        // Here an answer without data is the success, unlike an invite, which has to get a result
        // back.
        Reply reply = fails ? refusal() : morvane_testing::no_data();
        reply.delay_ms = 150;
        host.server.answer("POST", "/admin/contact-requests/answered", reply);
        host.sign_in("op-1");
        QTRY_COMPARE(host.contacts->requests().size(), std::size_t(2));
        // Counted before the presses, so that the check below can show that marking did not start
        // another read.
        const auto reads = host.sent("GET", "/admin/contact-requests").size();
        host.contacts->answeredClicked("4");
        // Dropped while request 4 is being marked, so the server sees one POST.
        host.contacts->answeredClicked("4");
        QTRY_VERIFY(row_of(host.contacts->row_model(), "4")["answering"].toBool());
        QTRY_VERIFY(host.contacts->answering().empty());
        const auto sent = host.sent("POST", "/admin/contact-requests/answered");
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].body, QByteArray(R"({"number":4})"));
        // The list is not read again.
        QCOMPARE(host.sent("GET", "/admin/contact-requests").size(), reads);
        // On success the row is taken out of the list in memory, and the count on the card
        // follows.
        if (!fails) {
            QCOMPARE(numbers(host.contacts->requests()), QList<std::uint64_t>{5});
            QTRY_COMPARE(host.contacts->count(), QString("1"));
            return;
        }
        // After a failure the request stays in its place, with the reason on its row.
        QCOMPARE(numbers(host.contacts->requests()), (QList<std::uint64_t>{4, 5}));
        QTRY_COMPARE(row_of(host.contacts->row_model(), "4")["failure"].toString(), QString("Refused here."));
        host.contacts->answered(4);
        // A new try removes the old reason at once; the same refusal then puts it back.
        QVERIFY(host.contacts->failures().empty());
        QTRY_COMPARE(host.contacts->failures().size(), std::size_t(1));
    }

    void contact_reads_replace_keep_and_prune() {
        log_capture::Capture capture;
        Host host;
        host.server.answer("GET", "/admin/contact-requests", list({contact_json(4, "a@example.com"), contact_json(5, "b@example.com")}));
        host.server.answer("POST", "/admin/contact-requests/answered", refusal());
        host.sign_in("op-1");
        QTRY_COMPARE(host.contacts->requests().size(), std::size_t(2));
        host.contacts->answered(4);
        host.contacts->answered(5);
        QTRY_COMPARE(host.contacts->failures().size(), std::size_t(2));
        // Two loads: only the second's answer applies.
        host.server.answer_once("GET", "/admin/contact-requests", list({contact_json(6, "old@example.com")}, 300));
        host.server.answer("GET", "/admin/contact-requests", refusal("broken", 500));
        // The first load takes the slow answer with request 6 and the second the quick failure.
        // The older one succeeds, but it is no longer the newest and must not be applied, even
        // though the newer one brought nothing.
        host.contacts->load();
        host.contacts->load();
        QTRY_VERIFY(!host.contacts->loading());
        // Longer than the 300 ms after which request 6 arrives.
        QTest::qWait(400);
        QCOMPARE(numbers(host.contacts->requests()), (QList<std::uint64_t>{4, 5}));
        QCOMPARE(host.contacts->failures().size(), std::size_t(2));
        const auto logged = capture.of("morvane::contact_requests");
        // The failed newest load writes the one line; the dropped one leaves no trace in the log.
        QCOMPARE(logged.size(), std::size_t(1));
        QCOMPARE(logged[0].level, morvane_api::log::Level::info);
        QVERIFY2(logged[0].text.starts_with("contact requests not read") && logged[0].text.find("error=") != std::string::npos,
                 logged[0].text.c_str());
        host.server.answer("GET", "/admin/contact-requests", list({contact_json(5, "b@example.com"), contact_json(7, "c@example.com")}));
        host.contacts->load();
        QTRY_COMPARE(numbers(host.contacts->requests()), (QList<std::uint64_t>{5, 7}));
        // Request 4 is gone and takes its failure along, request 5 keeps its own, and the new
        // request 7 has none.
        QCOMPARE(host.contacts->failures().size(), std::size_t(1));
        QVERIFY(host.contacts->failures().contains(5));
    }

    void copy_puts_the_address_on_the_clipboard() {
        Host host;
        host.server.answer("GET", "/admin/contact-requests", list({contact_json(4, "ann+site@example.com")}));
        host.sign_in("op-1");
        QTRY_COMPARE(host.contacts->requests().size(), std::size_t(1));
        // A known text, so that a press that copies nothing can be told from one that does.
        QGuiApplication::clipboard()->setText("before");
        // No request has this number, so the clipboard must not be touched, not even emptied.
        host.contacts->copyClicked("9");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
        host.contacts->copyClicked("4");
        // The address arrives as it is, with the plus sign not encoded.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("ann+site@example.com"));
        // Copying is a local act: it neither marks the request as being answered nor sends
        // anything.
        QVERIFY(host.contacts->answering().empty());
        QVERIFY(host.sent("POST", "/admin/contact-requests/answered").empty());
    }
};

// The clipboard needs a QGuiApplication, which QTEST_MAIN creates when the test is built with Qt
// Gui.
QTEST_MAIN(RequestCardsTest)
#include "tst_request_cards.moc"

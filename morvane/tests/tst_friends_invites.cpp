// Friend requests, e-mail invitations, invite links and groups on the friends page,
// against the loopback server and the stand-in shell: the list helpers, the loads,
// the polls after an e-mail, the one-at-a-time actions and their failures, the
// clipboard and the new-group form.

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "morvane-kit/text/text.h"
#include "morvane/friends/beta_invites.h"
#include "morvane/friends/invite_links.h"
#include "morvane/texts/app_texts.h"
#include "morvane/tests/friends_page_host.h"

using namespace friends_host;
using morvane::friends::Detail;
using morvane::friends::Friends;
using namespace std::chrono_literals;
namespace bi = morvane::beta_invites;
namespace il = morvane::invite_links;

namespace {

types::BetaInvite invite(std::string id, bool emailed = false, bool joined = false) {
    types::BetaInvite i;
    i.id = std::move(id);
    i.email = i.id + "@mail.test";
    i.emailed = emailed;
    i.state = joined ? types::BetaInviteState::Joined : types::BetaInviteState::Waiting;
    return i;
}

// Writes a list as one comparable string, in list order, with a star after each invite that has
// been e-mailed: b e-mailed, then a and c, gives "b*,a,c". One comparison thus checks order,
// membership and the e-mailed flag together.
QString ids(const std::vector<types::BetaInvite>& list) {
    QStringList out;
    for (const auto& i : list) out << QString::fromStdString(i.id) + (i.emailed ? "*" : "");
    return out.join(",");
}

// The id is pasted in without JSON escaping, so it must not hold quotes or backslashes. A slash is
// fine, and some tests use one to check how paths are encoded.
QByteArray invite_json(const char* id, bool emailed = false, const char* state = "waiting") {
    return QByteArray(R"({"id":")") + id + R"(","email":")" + id + R"(@mail.test","state":")" + state +
           R"(","emailed":)" + (emailed ? "true" : "false") + "}";
}

// The answer to giving or e-mailing an invite is the invite object with one more key. Cutting the
// last character removes the closing brace so the key can be added before a new one; this relies
// on invite_json ending in exactly one "}".
QByteArray given_json(const char* id, bool emailed, bool limit) {
    auto body = invite_json(id, emailed);
    body.chop(1);
    return body + R"(,"email_daily_limit":)" + (limit ? "true" : "false") + "}";
}

// A link given now that runs out `left` seconds after 2026-03-01T12:00:00Z.
QByteArray link_json(const char* id, const char* state = "waiting", std::uint32_t uses = 3, std::uint32_t used = 1,
                     const char* expires = "2026-03-03T13:00:00Z") {
    // The query with "&" is there for the copy test, where an escaped or rebuilt address would
    // differ. The default expiry is 2 days and 1 hour after noon on 1 March 2026, which the status
    // line rounds up to "3 days left".
    return QByteArray(R"({"id":")") + id + R"(","url":"https://morvane.app/j/)" + id + R"(?x=1&y=2","uses":)" +
           QByteArray::number(uses) + R"(,"used":)" + QByteArray::number(used) +
           R"(,"given_at":"2026-03-01T10:00:00Z","expires_at":")" + expires + R"(","state":")" + state + "\"}";
}

// The refusal travels in the body, under HTTP status 200. Its text "no" shows up as "failed no" in
// the shell's calls, except for codes that have a wording of their own, such as invalid_email.
morvane_testing::Reply refused(const char* code) {
    return {200, {{"content-type", "application/json"}},
            QByteArray(R"({"success":false,"code":")") + code + R"(","error":"no"})"};
}

// Keeps an action under way for `ms` milliseconds, so that a test can look at the busy state and
// try the same action again before the answer arrives.
morvane_testing::Reply later(morvane_testing::Reply r, int ms) {
    r.delay_ms = ms;
    return r;
}

// The player's id doubles as the name. The shared games are default-made entries, as the rows
// built from them are only checked for how many there are.
types::FriendRequest request(std::string id, std::string player, std::size_t shared = 0) {
    types::FriendRequest r;
    r.id = std::move(id);
    r.player.id = player;
    r.player.name = player;
    r.shared_games.resize(shared);
    return r;
}

// The rows of a keyed model, as maps.
QList<QVariantMap> rows(morvane_kit::ui::KeyedListModel* model) {
    // The maps are copies taken at the time of the call. A test that expects a change has to call
    // this again, which is why it stands inside the QTRY macros and not before them.
    QList<QVariantMap> out;
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->data(model->index(i), morvane_kit::ui::KeyedListModel::RowRole).toMap();
    return out;
}

// The page made and drawn, its first loads answered.
Friends* open(Shell& shell) {
    // Drawing comes before asking for the page, and it also starts the first loads. Answers meant
    // for those loads must therefore be registered before open(), and answers meant for later
    // requests after it, or the first loads would use them up.
    shell.render();
    auto* page = shell.page();
    // QVERIFY leaves the function with a plain return, which does not fit a function that returns
    // a pointer, so a load that doesn't finish ends the whole run here.
    if (!QTest::qWaitFor([&] { return page->invites_loaded(); })) qFatal("no load");
    // Lets the event loop handle what the answers have queued before the second drawing, so that
    // the row models are filled when the test reads them.
    QTest::qWait(30);
    shell.render();
    return page;
}

}  // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for the slot of the same name. Tests that need a page make their own Shell, so requests,
// calls and clock start afresh. The text language and the clipboard belong to the process and
// carry over from one test to the next.
class FriendsInvitesTest : public QObject {
    Q_OBJECT
private slots:
    // The expected texts are written out in English, so the language is fixed before the first
    // test and has to be put back by a test that changes it.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // ---- the helpers

    void list_helpers() {
        const std::vector<types::BetaInvite> list{invite("a"), invite("b"), invite("c")};
        // Giving an invite whose id is already listed moves it to the front in its new form and
        // leaves no second copy: a,b,c with b given again becomes b*,a,c.
        QCOMPARE(ids(bi::given(list, invite("b", true))), QString("b*,a,c"));
        QCOMPARE(ids(bi::given(list, invite("n"))), QString("n,a,b,c"));
        // Replacing keeps the place in the list, unlike giving. An id that isn't listed, as on the
        // next line, is not added.
        QCOMPARE(ids(bi::replaced(list, invite("b", true))), QString("a,b*,c"));
        QCOMPARE(ids(bi::replaced(list, invite("x", true))), QString("a,b,c"));
        QCOMPARE(ids(bi::withdrawn(list, "b")), QString("a,c"));
        QCOMPARE(ids(bi::withdrawn(list, "x")), QString("a,b,c"));
        // Of the three ids being sent, "a" drops out because it is now e-mailed and "gone" because
        // it is no longer listed. Only "b" is still waited for.
        const std::vector<types::BetaInvite> now{invite("a", true), invite("b")};
        QCOMPARE(bi::still_sending({"a", "b", "gone"}, now), (std::set<std::string>{"b"}));
    }

    // The rows fix which fact wins when several hold: joined beats sending and gives no status at
    // all, and e-mailed beats sending. An empty key in a row stands for no key.
    void status_keys_data() {
        QTest::addColumn<bool>("emailed");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("in_sending");
        QTest::addColumn<QString>("key");
        QTest::newRow("not emailed") << false << false << false << "beta_invites.not_emailed";
        QTest::newRow("sending") << false << false << true << "beta_invites.sending";
        QTest::newRow("emailed while sending") << true << false << true << "beta_invites.emailed";
        QTest::newRow("joined while sending") << false << true << true << "";
    }
    void status_keys() {
        QFETCH(bool, emailed);
        QFETCH(bool, joined);
        QFETCH(bool, in_sending);
        QFETCH(QString, key);
        std::set<std::string> sending;
        if (in_sending) sending.insert("a");
        const auto got = bi::status_key(invite("a", emailed, joined), sending);
        // A null QString equals an empty one, so a missing key matches the row with "". The text
        // is built from pointer and length and needs no terminating zero.
        QCOMPARE(got ? QString::fromUtf8(got->data(), got->size()) : QString(), key);
    }

    // Pins the full wording, address included, so a change to the text or to the download address
    // has to be made here as well.
    void the_invite_text_names_the_download_page() {
        QCOMPARE(QString::fromStdString(bi::download_page()), QString("https://morvane.app/download"));
        QCOMPARE(QString::fromStdString(bi::message()),
                 QString("I gave you a Beta invite to morvane, turn-based games to play with friends at your own pace. "
                         "Download the app at https://morvane.app/download and sign up with this email address."));
    }

    // The expected texts follow from whole hours rounded up to days: 7 days 59 minutes is 168
    // whole hours, so 7 days, while 7 days 1 hour is 169 and gives 8. Below 24 hours there is no
    // number, so 86400 s reads "1 day left" and 86399 s "Less than a day left".
    void time_left_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("nanos");  // of the expiry; now is half a second into its second
        QTest::addColumn<QString>("text");
        const int half = 500'000'000;
        QTest::newRow("7 days") << qint64(7 * 86400) << half << "7 days left";
        QTest::newRow("7 days 59 minutes") << qint64(7 * 86400 + 59 * 60) << half << "7 days left";
        QTest::newRow("7 days 1 hour") << qint64(7 * 86400 + 3600) << half << "8 days left";
        QTest::newRow("6 days 1 hour") << qint64(6 * 86400 + 3600) << half << "7 days left";
        QTest::newRow("1 day 1 hour") << qint64(86400 + 3600) << half << "2 days left";
        QTest::newRow("1 day 59 minutes") << qint64(86400 + 59 * 60) << half << "1 day left";
        QTest::newRow("86400 s") << qint64(86400) << half << "1 day left";
        QTest::newRow("86399 s") << qint64(86399) << half << "Less than a day left";
        // Whole seconds, cut toward zero.
        QTest::newRow("a day less half a second") << qint64(86400) << 0 << "Less than a day left";
        // The difference is -0.5 s here, and a whole day below zero in the next row. Both keep the
        // last text, as there is no separate wording for a link that has run out.
        QTest::newRow("half a second past expiry") << qint64(0) << 0 << "Less than a day left";
        QTest::newRow("expired yesterday") << qint64(-86400) << half << "Less than a day left";
    }
    void time_left() {
        QFETCH(qint64, seconds);
        QFETCH(int, nanos);
        QFETCH(QString, text);
        // 1772366400 is 2026-03-01T12:00:00Z. The rows shift the whole seconds and set the
        // nanoseconds of the expiry on their own, so a row with `half` differs from now by exactly
        // its seconds.
        const il::Timestamp now{date::sys_seconds{std::chrono::seconds{1772366400}}, 500'000'000};
        const il::Timestamp expires{now.seconds + std::chrono::seconds{seconds}, std::uint32_t(nanos)};
        QCOMPARE(QString::fromStdString(il::left_text(expires, now)), text);
    }

    // The languages check that the singular and plural of "day" come from the translation: 86400 s
    // gives "1 jour restant", and 6 days 1 hour, rounded up to 7, gives "7 dagar kvar". A link
    // that is used up and has run out still gets a full line.
    void a_links_status_line_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("uses");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<QString>("text");
        QTest::newRow("none used, 3 days") << "en" << 0 << 5 << qint64(3 * 86400) << "0 of 5 used · 3 days left";
        QTest::newRow("1 day 1 hour") << "en" << 1 << 3 << qint64(86400 + 3600) << "1 of 3 used · 2 days left";
        QTest::newRow("one day") << "en" << 2 << 8 << qint64(86400) << "2 of 8 used · 1 day left";
        QTest::newRow("all used, run out") << "en" << 3 << 3 << qint64(-3600) << "3 of 3 used · Less than a day left";
        QTest::newRow("French, one day") << "fr" << 1 << 1 << qint64(86400) << "1 sur 1 utilisés · 1 jour restant";
        QTest::newRow("Swedish, 7 days") << "sv" << 0 << 2 << qint64(6 * 86400 + 3600) << "0 av 2 använda · 7 dagar kvar";
    }
    void a_links_status_line() {
        QFETCH(QString, language);
        QFETCH(int, used);
        QFETCH(int, uses);
        QFETCH(qint64, left);
        QFETCH(QString, text);
        morvane_kit::text::set_language(language.toStdString());
        types::InviteLink link;
        link.uses = std::uint32_t(uses);
        link.used = std::uint32_t(used);
        const il::Timestamp now{date::sys_seconds{std::chrono::seconds{1772366400}}, 0};
        // Starting from a copy of now keeps the nanoseconds equal, so the time left is exactly
        // `left` seconds.
        link.expires_at = now;
        link.expires_at.seconds += std::chrono::seconds{left};
        const auto got = QString::fromStdString(il::status(link, now));
        // English comes back before the comparison, not after it: a failing QCOMPARE returns at
        // once, and the tests that follow would then run in French or Swedish.
        morvane_kit::text::set_language("en");
        QCOMPARE(got, text);
    }

    // The ids come from the position, so waiting, withdrawn, run_out, waiting must show l0 and l3.
    // The limit is reached at three waiting links; the other states take up no room, and neither
    // does a state the program doesn't know.
    void only_waiting_links_count_data() {
        QTest::addColumn<QList<QByteArray>>("states");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("limit");
        QTest::newRow("three waiting") << QList<QByteArray>{"waiting", "waiting", "waiting"}
                                       << QStringList{"link-l0", "link-l1", "link-l2"} << true;
        QTest::newRow("withdrawn and run out left out")
            << QList<QByteArray>{"waiting", "withdrawn", "run_out", "waiting"} << QStringList{"link-l0", "link-l3"}
            << false;
        QTest::newRow("an unknown state is not waiting")
            << QList<QByteArray>{"paused", "waiting", "waiting"} << QStringList{"link-l1", "link-l2"} << false;
        QTest::newRow("none") << QList<QByteArray>{} << QStringList{} << false;
    }
    void only_waiting_links_count() {
        QFETCH(QList<QByteArray>, states);
        QFETCH(QStringList, shown);
        QFETCH(bool, limit);
        Shell shell;
        QByteArrayList links;
        for (int i = 0; i < states.size(); ++i) {
            const QByteArray id = "l" + QByteArray::number(i);
            links << link_json(id.constData(), states[i].constData());
        }
        shell.server.answer("GET", "/invite-links", json_reply("[" + links.join(",") + "]"));
        auto* page = open(shell);
        // The page keeps the links of all states, the unknown one included. Only the rows and the
        // limit look at the state.
        QCOMPARE(page->links().size(), std::size_t(states.size()));
        QStringList rows_shown;
        for (const auto& r : rows(page->waiting_rows())) rows_shown << r["elementId"].toString();
        QCOMPARE(rows_shown, shown);
        QCOMPARE(page->link_limit_reached(), limit);
        // With no creation under way, the limit alone decides whether a link can be created. While
        // one is running the two can differ, as the test of creating links shows.
        QCOMPARE(page->can_create_link(), !limit);
    }

    // Stepping stops at the ends instead of wrapping or failing: one fewer than 1 is 1, and one
    // more than 8 is 8.
    void uses_stay_within_one_and_eight_data() {
        QTest::addColumn<int>("uses");
        QTest::addColumn<int>("fewer");
        QTest::addColumn<int>("more");
        QTest::newRow("1") << 1 << 1 << 2;
        QTest::newRow("2") << 2 << 1 << 3;
        QTest::newRow("5") << 5 << 4 << 6;
        QTest::newRow("7") << 7 << 6 << 8;
        QTest::newRow("8") << 8 << 7 << 8;
    }
    void uses_stay_within_one_and_eight() {
        QFETCH(int, uses);
        QFETCH(int, fewer);
        QFETCH(int, more);
        QCOMPARE(int(il::fewer(uses)), fewer);
        QCOMPARE(int(il::more(uses)), more);
    }

    // ---- loading

    void loads_replace_whole_lists_and_the_last_answer_wins() {
        Shell shell;
        // The two one-time answers are used in order. The first drawing's load gets the slow one
        // and the explicit load() gets the quick one, so the answers arrive in the opposite order
        // to the requests.
        shell.server.answer_once("GET", "/beta-invites", later(json_reply("[" + invite_json("old") + "]"), 250));
        shell.server.answer_once("GET", "/beta-invites", json_reply("[" + invite_json("new") + "]"));
        shell.server.answer("GET", "/invite-links", json_reply("[" + link_json("l1") + "]"));
        shell.render();
        auto* page = shell.page();
        page->load();  // answered first; the slow first answer then replaces it
        // "new" has to be seen before "old" is waited for. The two checks in this order prove that
        // a later arrival replaces the list even when its request was the earlier one.
        QTRY_COMPARE(ids(page->beta_invites()), QString("new"));
        QTRY_COMPARE(ids(page->beta_invites()), QString("old"));
        QCOMPARE(page->links().size(), std::size_t{1});
        // The links go out first each time.
        QStringList order;
        for (const auto& r : shell.server.requests())
            if (r.path != "/players/shared") order << r.path;  // the add-friend panel's own
        // Two loads, each asking for both lists. The delayed answer doesn't disturb this, as the
        // order is that of the requests and not of the answers.
        QCOMPARE(order, (QStringList{"/invite-links", "/beta-invites", "/invite-links", "/beta-invites"}));
    }

    void a_failed_load_keeps_the_list_and_tells_the_shell() {
        Shell shell;
        // The one-time answer serves the load inside open(), and the standing refusal serves what
        // comes after. The order of these two lines doesn't decide it; being one-time does.
        shell.server.answer_once("GET", "/beta-invites", json_reply("[" + invite_json("a") + "]"));
        shell.server.answer("GET", "/beta-invites", refused("boom"));
        auto* page = open(shell);
        QCOMPARE(ids(page->beta_invites()), QString("a"));
        page->load();
        // Waiting for the shell to hear of the failure first matters: the list would also read "a"
        // before the refusal had arrived, and the check below would prove nothing.
        QTRY_COMPARE(shell.calls.count("failed no"), 1);
        QCOMPARE(ids(page->beta_invites()), QString("a"));
        QVERIFY(page->settled());
    }

    void a_first_load_that_fails_still_settles() {
        Shell shell;
        shell.server.answer("GET", "/beta-invites", refused("boom"));
        shell.render();
        // A refusal counts as the end of the first load too. Were invites_loaded() to wait for a
        // success, the page would stay unsettled for as long as the server refuses.
        QTRY_VERIFY(shell.page()->invites_loaded());
        QVERIFY(shell.page()->settled());
        QTRY_COMPARE(shell.calls, QStringList{"failed no"});
    }

    void links_without_data_are_none_and_a_gone_pick_is_cleared() {
        Shell shell;
        // Three answers for three loads: both links waiting, then l1 withdrawn, then a reply
        // without data.
        shell.server.answer_once("GET", "/invite-links", json_reply("[" + link_json("l1") + "," + link_json("l2") + "]"));
        shell.server.answer_once("GET", "/invite-links",
                                 json_reply("[" + link_json("l1", "withdrawn") + "," + link_json("l2") + "]"));
        shell.server.answer("GET", "/invite-links", morvane_testing::no_data());
        auto* page = open(shell);
        page->pick_link("l1");
        QCOMPARE(page->shown_detail(), Detail::Link);
        page->load_links();
        // The pick goes because l1 is no longer waiting, not because it is missing: the withdrawn
        // link is still in the list, which keeps its two entries.
        QTRY_VERIFY(!page->picked_link());
        QCOMPARE(page->links().size(), std::size_t{2});
        page->load_links();
        // For this list a reply without data means no links, so it empties the list and isn't
        // treated as a failed load that would keep the old one.
        QTRY_COMPARE(page->links().size(), std::size_t{0});
    }

    // ---- following an e-mail

    void the_polls_after_an_email_data() {
        QTest::addColumn<int>("emailed_at");  // the poll that first sees it e-mailed; 0: none
        QTest::addColumn<QString>("after_first");
        QTest::addColumn<QString>("after_second");
        QTest::newRow("e-mailed within 2 s") << 1 << "Emailed" << "Emailed";
        // With 2, the first poll still finds the invite not e-mailed and the status stays
        // "Sending"; the second finds it e-mailed. With 0, the second poll ends the waiting and
        // the status falls back to "Not emailed".
        QTest::newRow("e-mailed by 10 s") << 2 << "Sending" << "Emailed";
        QTest::newRow("never e-mailed") << 0 << "Sending" << "Not emailed";
    }
    // Giving an invite that isn't e-mailed yet starts two polls, one 2 s after the answer and one
    // 8 s after the first poll's answer. The test steps the clock to just short of each time and
    // then onto it, to show that the poll goes out neither early nor late.
    void the_polls_after_an_email() {
        QFETCH(int, emailed_at);
        QFETCH(QString, after_first);
        QFETCH(QString, after_second);
        Shell shell;
        auto* page = open(shell);
        shell.server.answer("POST", "/beta-invites", json_reply(given_json("i1", false, false)));
        // Registered after open(), so the first load doesn't use them up. For emailed_at 1 both
        // polls see the invite e-mailed, for 2 only the second does, and for 0 neither.
        shell.server.answer_once("GET", "/beta-invites", json_reply("[" + invite_json("i1", emailed_at == 1) + "]"));
        shell.server.answer_once("GET", "/beta-invites", json_reply("[" + invite_json("i1", emailed_at >= 1) + "]"));
        // Reads the front of the list anew each time, because a poll replaces the whole list. It
        // must not be called while the list is empty.
        auto text = [&] {
            const auto key = page->status(page->beta_invites().front());
            return key ? QString::fromStdString(morvane::texts::translate(*key)) : QString();
        };
        page->emailEdited("  i1@mail.test ");
        page->give();
        QTRY_COMPARE(page->beta_invites().size(), std::size_t{1});
        QCOMPARE(text(), QString("Sending"));
        // The one request so far is the load made by open(), so the counts below are one higher
        // than the number of polls.
        QCOMPARE(shell.count("GET", "/beta-invites"), std::size_t{1});
        shell.clock.advance(1900ms);
        shell.settle();
        QCOMPARE(shell.count("GET", "/beta-invites"), std::size_t{1});
        // The next poll is timed from this one's answer: the clock moves on only once it
        // is in (a status that stays "Sending" shows nothing else of it).
        QSignalSpy answered(page, &morvane_kit::ViewModel::changed);
        // 1900 ms and 100 ms make the 2 s of the first poll. The split shows that nothing was sent
        // at 1.9 s.
        shell.clock.advance(100ms);
        QTRY_COMPARE(shell.count("GET", "/beta-invites"), std::size_t{2});
        QTRY_VERIFY(!answered.isEmpty());
        QCOMPARE(text(), after_first);
        // Counted from the first poll's answer, 7900 ms and 100 ms make the 8 s of the second,
        // about 10 s after the invite was given.
        shell.clock.advance(7900ms);
        shell.settle();
        QCOMPARE(shell.count("GET", "/beta-invites"), std::size_t{2});
        shell.clock.advance(100ms);
        // Holds for all three rows: the second poll goes out even when the first has already found
        // the invite e-mailed.
        QTRY_COMPARE(shell.count("GET", "/beta-invites"), std::size_t{3});
        QTRY_COMPARE(text(), after_second);
        // After the second poll the invite leaves the sending set whatever was found. The minute
        // that follows shows there is no third poll.
        QTRY_VERIFY(page->sending().empty());
        shell.clock.advance(60s);
        shell.settle();
        QCOMPARE(shell.count("GET", "/beta-invites"), std::size_t{3});
    }

    // ---- giving, e-mailing again, withdrawing

    void give_sends_the_trimmed_address_once() {
        Shell shell;
        auto* page = open(shell);
        shell.server.answer("POST", "/beta-invites", later(json_reply(given_json("i1", true, false)), 150));
        // An address of nothing but white space sends no request, so giving() stays false.
        page->emailEdited(" \t ");
        page->give();
        QVERIFY(!page->giving());
        // The address is wrapped in a no-break space and an em space. Trimming only ASCII blanks
        // would leave them in the body that is compared below.
        page->emailEdited(QString::fromUtf8("\u00a0ann@mail.test\u2003"));
        const int clears = page->email_clears();
        page->give();
        QVERIFY(page->giving());
        // While a give is under way, further ones are dropped and not queued: a single request is
        // counted once the answer is in.
        page->emailEntered();  // Enter while the first is on its way
        QTRY_VERIFY(!page->giving());
        const auto posts = shell.sent("POST", "/beta-invites");
        QCOMPARE(posts.size(), std::size_t{1});
        QCOMPARE(posts[0].body, QByteArray(R"({"email":"ann@mail.test"})"));
        // The invite just given becomes the picked one, so its detail is shown without a click.
        QCOMPARE(*page->picked_invite(), std::string("i1"));
        QCOMPARE(page->shown_detail(), Detail::Invite);
        // The field empties at the next drawing; e-mailed already: no polls.
        shell.render();
        // The answer itself doesn't empty the field; the count goes up by one at the drawing after
        // it. That is why the earlier count is taken before the give and compared only after
        // render().
        QCOMPARE(page->email_clears(), clears + 1);
        QVERIFY(page->email_text().empty());
        QVERIFY(page->sending().empty());
    }

    void the_daily_limit_saves_without_polls() {
        Shell shell;
        auto* page = open(shell);
        // Not e-mailed and the limit reached: the invite is saved, but no e-mail is on its way, so
        // there is nothing to poll for. The button stays usable, which canSend shows.
        shell.server.answer("POST", "/beta-invites", json_reply(given_json("i1", false, true)));
        page->emailEdited("ann@mail.test");
        page->give();
        QTRY_VERIFY(page->daily_limit_hit());
        QCOMPARE(page->invite_detail()["dailyLimit"].toBool(), true);
        QCOMPARE(page->invite_detail()["canSend"].toBool(), true);
        QVERIFY(page->sending().empty());
        // 20 s is past the times of both polls, so the count of one, the load made by open(),
        // shows that neither was scheduled.
        shell.clock.advance(20s);
        shell.settle();
        QCOMPARE(shell.count("GET", "/beta-invites"), std::size_t{1});
        // The note goes at the first change of the address.
        QSignalSpy redraws(page, &Friends::changed);
        page->emailEdited("b");
        QVERIFY(!page->daily_limit_hit());
        QTRY_COMPARE(redraws.count(), 1);
        page->emailEdited("bo");
        shell.settle();
        // The first edit removed the note and needed a redraw. The second changes nothing the page
        // draws apart from the field's own text, so no further signal is sent.
        QCOMPARE(redraws.count(), 1);
    }

    void a_failed_give_keeps_the_address() {
        Shell shell;
        auto* page = open(shell);
        shell.server.answer("POST", "/beta-invites", refused("invalid_email"));
        page->emailEdited("not an address");
        page->give();
        // The code invalid_email has a text of its own, which is shown in place of the "no" that
        // the server sent along.
        QTRY_COMPARE(shell.calls, QStringList{"failed Not an email address"});
        QVERIFY(!page->giving());
        shell.render();
        // A drawing is where the field would be emptied after a successful give, so the text is
        // checked after one: it is kept for correcting.
        QCOMPARE(page->email_text(), std::string("not an address"));
        QVERIFY(page->beta_invites().empty());
        QVERIFY(!page->picked_invite());
    }

    void email_again_runs_once_and_the_limit_stops_polls() {
        Shell shell;
        shell.server.answer("GET", "/beta-invites", json_reply("[" + invite_json("a/1") + "]"));
        auto* page = open(shell);
        // The server matches on the decoded path, so the slash in the id appears as it is here.
        // The request itself must carry it as %2F, or the id would fall into two path parts; the
        // check on the address below makes sure of that.
        shell.server.answer("POST", "/beta-invites/a/1/email", later(json_reply(given_json("a/1", false, true)), 150));
        page->pick_invite("a/1");
        page->email_again("a/1");
        // The button is blocked and the status is "Sending" from the call on, before the answer
        // arrives. The second call is dropped for the same reason, and one request is counted.
        QCOMPARE(page->invite_detail()["canSend"].toBool(), false);
        QCOMPARE(page->invite_detail()["status"].toString(), QString("Sending"));
        page->email_again("a/1");
        QTRY_VERIFY(page->daily_limit_hit());
        const auto posts = shell.sent("POST", "/beta-invites/a/1/email");
        QCOMPARE(posts.size(), std::size_t{1});
        QVERIFY(posts[0].url.toString().contains("/beta-invites/a%2F1/email"));
        QCOMPARE(posts[0].body, QByteArray("{}"));
        QVERIFY(page->sending().empty());
        // The limit answer takes the invite out of the sending set again, so the status set at the
        // start of the action doesn't remain.
        QCOMPARE(page->invite_detail()["status"].toString(), QString("Not emailed"));
    }

    void withdrawing_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("picked");
        QTest::newRow("the picked one") << false << true;
        QTest::newRow("another one") << false << false;
        QTest::newRow("failing") << true << true;
    }
    void withdrawing() {
        QFETCH(bool, fails);
        QFETCH(bool, picked);
        Shell shell;
        shell.server.answer("GET", "/beta-invites", json_reply("[" + invite_json("a") + "," + invite_json("b") + "]"));
        auto* page = open(shell);
        shell.server.answer("POST", "/beta-invites/a/withdraw", fails ? refused("beta_invite_joined") : json_reply("null"));
        page->pick_invite(picked ? "a" : "b");
        // The invite goes out of the list only once the server has agreed. The detail is closed
        // only if it showed this invite; with "b" picked, the pick and its detail stay.
        page->withdraw("a");
        if (fails) {
            QTRY_COMPARE(shell.calls, QStringList{"failed This beta invite has been used and cannot be withdrawn"});
            // After a refusal both lists are loaded again, since the page's view may be out of
            // date: here the invite has been used in the meantime. Each count of two is the first
            // load plus this one.
            QTRY_COMPARE(shell.count("GET", "/beta-invites"), std::size_t{2});
            QTRY_COMPARE(shell.count("GET", "/invite-links"), std::size_t{2});
            QCOMPARE(ids(page->beta_invites()), QString("a,b"));
            return;
        }
        QTRY_COMPARE(ids(page->beta_invites()), QString("b"));
        QCOMPARE(shell.sent("POST", "/beta-invites/a/withdraw")[0].body, QByteArray("{}"));
        QCOMPARE(page->picked_invite().has_value(), !picked);
        QCOMPARE(page->shown_detail(), picked ? Detail::Empty : Detail::Invite);
    }

    void picking_an_invite_closes_the_chats() {
        Shell shell;
        fill_circle(shell);
        shell.server.answer("GET", "/beta-invites", json_reply("[" + invite_json("a") + "]"));
        // The path matches the chat that fill_circle gives to ann, so opening her chat gets its
        // answer.
        shell.server.answer("GET", "/chats/room ann", json_reply(page_json(1, 1)));
        auto* page = open(shell);
        page->chat_with("ann");
        page->waitingClicked("invite", "a");
        QVERIFY(!page->chatting_with());
        QCOMPARE(page->shown_detail(), Detail::Invite);
        const auto waiting = rows(page->waiting_rows());
        // Invites and links share this one model. Their element ids keep them apart: "pick-" and
        // the id for an invite, "link-" and the id for a link.
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting[0]["elementId"].toString(), QString("pick-a"));
        QCOMPARE(waiting[0]["status"].toString(), QString("Not emailed"));
    }

    void the_invite_text_goes_to_the_clipboard() {
        Shell shell;
        auto* page = open(shell);
        page->copyInvite();
        // The clipboard is shared by the process, so the text is compared in full; text left by
        // another test wouldn't match it.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(bi::message()));
        QCOMPARE(shell.calls, QStringList{"toast Invite text copied"});
    }

    // ---- friend requests

    void answering_a_request_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<bool>("fails");
        QTest::newRow("accept") << "accept" << false;
        QTest::newRow("decline fails") << "decline" << true;
        QTest::newRow("withdraw") << "withdraw" << false;
    }
    void answering_a_request() {
        QFETCH(QString, verb);
        QFETCH(bool, fails);
        Shell shell;
        // The id holds a space and a slash, both of which must be encoded to stay within one part
        // of the path. The second request is there to show that only the answered row turns busy.
        shell.circle.requests.received = {request("r 1/x", "ann", 1), request("r2", "bo")};
        shell.circle.requests.sent = {request("r3", "cy")};
        auto* page = open(shell);
        const QString path = "/friend-requests/r 1/x/" + verb;
        shell.server.answer("POST", path, later(fails ? refused("boom") : morvane_testing::no_data(), 150));
        page->answerClicked("r 1/x", verb);
        // An answer is blocked per request and not per verb: as long as "accept" is running,
        // "decline" for the same request is dropped too.
        page->answerClicked("r 1/x", verb == "accept" ? "decline" : "accept");  // the row waits
        shell.settle();
        QVERIFY(page->answering().contains("r 1/x"));
        QTRY_COMPARE(rows(page->received_rows())[0]["busy"].toBool(), true);
        QCOMPARE(rows(page->received_rows())[1]["busy"].toBool(), false);
        QTRY_VERIFY(page->answering().empty());
        QTRY_VERIFY(shell.calls.contains("load_circle"));
        // The circle is loaded again after a failure as well, once the failure has been reported,
        // so the rows end up showing what the server holds.
        QCOMPARE(shell.calls, fails ? (QStringList{"failed no", "load_circle"}) : QStringList{"load_circle"});
        const auto posts = shell.sent("POST", path);
        QCOMPARE(posts.size(), std::size_t{1});
        QCOMPARE(posts[0].body, QByteArray("{}"));
        // Fully encoded on purpose: the default form of toString() would show %20 as a plain
        // space.
        QVERIFY(posts[0].url.toString(QUrl::FullyEncoded).contains("/friend-requests/r%201%2Fx/" + verb));
        // A verb outside the known ones is ignored before the request is marked as being answered.
        page->answerClicked("r2", "befriend");  // not a verb
        shell.settle();
        QVERIFY(page->answering().empty());
    }

    void request_rows_say_what_waits() {
        Shell shell;
        shell.circle.requests.received = {request("r1", "ann", 1), request("r2", "bo"), request("r3", "di", 5)};
        shell.circle.requests.sent = {request("r4", "cy")};
        auto* page = open(shell);
        const auto received = rows(page->received_rows());
        QCOMPARE(received.size(), 3);
        // Zero, one and several games have a wording each; 1 must not read "1 games together".
        QCOMPARE(received[0]["line"].toString(), QString("1 game together"));
        QCOMPARE(received[1]["line"].toString(), QString("No games together"));
        QCOMPARE(received[2]["line"].toString(), QString("5 games together"));
        const auto sent = rows(page->sent_rows());
        QCOMPARE(sent.size(), 1);
        // A sent request shows that it is waiting, even with no games shared; the line about games
        // belongs to received ones.
        QCOMPARE(sent[0]["line"].toString(), QString("Waiting for an answer"));
        QCOMPARE(sent[0]["incoming"].toBool(), false);
    }

    // ---- invite links

    void creating_links_stops_at_three_waiting() {
        Shell shell;
        // Three links but only two of them waiting, so there is room for one more.
        shell.server.answer("GET", "/invite-links",
                            json_reply("[" + link_json("l1") + "," + link_json("l2") + "," + link_json("x", "run_out") + "]"));
        auto* page = open(shell);
        shell.server.answer("POST", "/invite-links", later(json_reply(link_json("l3", "waiting", 4, 0)), 150));
        QVERIFY(page->can_create_link());
        for (int i = 0; i < 3; ++i) page->moreUses();
        // Three steps up make 4, so the number of uses starts at 1.
        QCOMPARE(page->link_uses(), 4);
        page->create_link();
        page->create_link();  // one at a time
        // Blocked already while the first creation runs, although only two links are waiting.
        // Without this a second request could take the page past the limit.
        QVERIFY(!page->can_create_link());
        QTRY_COMPARE(page->links().size(), std::size_t{4});
        QCOMPARE(shell.count("POST", "/invite-links"), std::size_t{1});
        QCOMPARE(shell.sent("POST", "/invite-links")[0].body, QByteArray(R"({"uses":4})"));
        // The new link goes to the front and is picked. The size of four above still includes the
        // one that has run out.
        QCOMPARE(page->links().front().id, std::string("l3"));
        QCOMPARE(*page->picked_link(), std::string("l3"));
        QCOMPARE(page->shown_detail(), Detail::Link);
        QVERIFY(page->link_limit_reached());
        QVERIFY(!page->can_create_link());
        // This call is stopped by the limit and no longer by a running creation; the count of
        // requests stays at one.
        page->create_link();
        shell.settle();
        QCOMPARE(shell.count("POST", "/invite-links"), std::size_t{1});
        QCOMPARE(page->link_uses(), 4);  // kept after a creation
        // The rows: waiting links first, newest first, the run-out one left out.
        shell.render();
        QStringList shown;
        for (const auto& r : rows(page->waiting_rows())) shown << r["elementId"].toString();
        QCOMPARE(shown, (QStringList{"link-l3", "link-l1", "link-l2"}));
        // Row 1 is l1 with the defaults of link_json: 1 of 3 used, and 2 days 1 hour rounded up to
        // 3 days.
        QCOMPARE(rows(page->waiting_rows())[1]["status"].toString(), QString::fromUtf8("1 of 3 used · 3 days left"));
    }

    void a_failed_creation_leaves_everything() {
        Shell shell;
        auto* page = open(shell);
        // An answer without data is a failure here, as there is no link to show, whereas the same
        // answer to a load of the links means an empty list.
        shell.server.answer("POST", "/invite-links", morvane_testing::no_data());
        page->create_link();
        QTRY_COMPARE(shell.calls.size(), 1);
        QVERIFY(shell.calls[0].startsWith("failed "));
        QVERIFY(page->links().empty());
        // The block on a second creation must be lifted on failure too, or no link could be
        // created afterwards.
        QVERIFY(page->can_create_link());
        QVERIFY(!page->picked_link());
    }

    void withdrawing_a_link_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("done") << false;
        QTest::newRow("failing") << true;
    }
    void withdrawing_a_link() {
        QFETCH(bool, fails);
        Shell shell;
        shell.server.answer("GET", "/invite-links", json_reply("[" + link_json("l/1") + "," + link_json("l2") + "]"));
        auto* page = open(shell);
        shell.server.answer("POST", "/invite-links/l/1/withdraw", fails ? refused("boom") : json_reply("null"));
        page->pick_link("l/1");
        page->withdraw_link("l/1");
        if (fails) {
            QTRY_COMPARE(shell.calls, QStringList{"failed no"});
            // A failed withdrawal loads the links again but not the invites, whose count stays at
            // the first load. A failed withdrawal of an invite loads both.
            QTRY_COMPARE(shell.count("GET", "/invite-links"), std::size_t{2});
            QCOMPARE(shell.count("GET", "/beta-invites"), std::size_t{1});
            QCOMPARE(page->links().size(), std::size_t{2});
            return;
        }
        QTRY_COMPARE(page->links().size(), std::size_t{1});
        QVERIFY(!page->picked_link());
        QCOMPARE(page->shown_detail(), Detail::Empty);
        QVERIFY(shell.sent("POST", "/invite-links/l/1/withdraw")[0].url.toString().contains("l%2F1"));
    }

    void the_link_is_copied_as_the_server_sent_it() {
        Shell shell;
        shell.server.answer("GET", "/invite-links", json_reply("[" + link_json("l1") + "]"));
        auto* page = open(shell);
        page->pick_link("l1");
        // The address must come through unchanged, with "&" neither escaped nor cut off, both in
        // the detail and on the clipboard.
        QCOMPARE(page->link_detail()["url"].toString(), QString("https://morvane.app/j/l1?x=1&y=2"));
        page->copyLink("l1");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("https://morvane.app/j/l1?x=1&y=2"));
        QCOMPARE(shell.calls, QStringList{"toast Link copied"});
    }

    // ---- groups

    void the_new_group_form_takes_two_to_seven() {
        Shell shell;
        // Eight friends are one more than a group can take, which leaves one box unticked once
        // seven are picked.
        for (int i = 1; i <= 8; ++i)
            shell.circle.friends.push_back(server_friend("p" + std::to_string(i), "P" + std::to_string(i), "r"));
        auto* page = open(shell);
        page->toggle_pick("p1");  // no form: nothing
        QVERIFY(!page->new_group());
        page->open_new_group();
        QCOMPARE(page->shown_detail(), Detail::NewGroup);
        page->toggle_pick("p1");
        QCOMPARE(page->group_form()["count"].toString(), QString("1 picked"));
        QCOMPARE(page->group_form()["canStart"].toBool(), false);
        // One pick isn't enough, and start_group() checks this itself instead of relying on the
        // disabled button: no request goes out.
        page->start_group();
        QCOMPARE(shell.count("POST", "/groups"), std::size_t{0});
        page->toggle_pick("p2");
        QCOMPARE(page->group_form()["canStart"].toBool(), true);
        for (int i = 3; i <= 7; ++i) page->toggle_pick("p" + std::to_string(i));
        shell.settle();
        // Seven picked: the unticked box is off, the ticked ones stay on.
        auto picks = rows(page->group_picks()->rows());
        QCOMPARE(picks.size(), 8);
        QCOMPARE(picks[7]["enabled"].toBool(), false);
        QCOMPARE(picks[0]["enabled"].toBool(), true);
        // Turning the box directly, past its disabled state, must not add an eighth either.
        // Turning a ticked one still works at the limit and frees a place.
        page->group_picks()->turned("p8");
        shell.settle();
        QCOMPARE(page->new_group()->picked.size(), std::size_t{7});
        page->group_picks()->turned("p7");
        shell.settle();
        QCOMPARE(page->new_group()->picked.size(), std::size_t{6});
    }

    void starting_a_group_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("name");  // the body's name part; empty: no key
        QTest::newRow("trimmed") << "  Chess club \u2003" << QByteArray(R"("name":"Chess club")");
        // Fifty letters are typed and forty sent. A name that is blank after trimming leaves the
        // key out altogether, as the last row expects.
        QTest::newRow("cut to 40") << QString(50, 'a') << QByteArray(R"("name":")") + QByteArray(40, 'a') + "\"";
        QTest::newRow("blank") << "   " << QByteArray();
    }
    void starting_a_group() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, name);
        Shell shell;
        shell.circle.friends = {server_friend("ann", "Ann", "r1"), server_friend("bo", "Bo", "r2")};
        auto* page = open(shell);
        shell.server.answer("POST", "/groups",
                            later(json_reply(chat_panes_host::group_json(group("", {{"me", "Me"}, {"ann", "Ann"}, {"bo", "Bo"}}, "g9", "room g9"))), 100));
        shell.server.answer("GET", "/chats/room g9", json_reply(page_json(0, 0)));
        page->open_new_group();
        page->toggle_pick("ann");
        page->toggle_pick("bo");
        page->groupNameEdited(typed);
        page->start_group();
        // Dropped, because a start is already under way; otherwise the same group would be made
        // twice.
        page->start_group();
        QVERIFY(page->group_starting());
        // value_or gives an empty id while the answer is outstanding, so the repeated comparison
        // doesn't read an empty optional.
        QTRY_COMPARE(page->group_open().value_or(""), std::string("g9"));
        QCOMPARE(shell.count("POST", "/groups"), std::size_t{1});
        const QByteArray body = shell.sent("POST", "/groups")[0].body;
        QVERIFY(body.contains(R"("player_ids":[)"));
        // The two ids are looked for separately, so the test doesn't depend on the order in which
        // the picks are sent.
        QVERIFY(body.contains(R"("ann")") && body.contains(R"("bo")"));
        if (name.isEmpty())
            QVERIFY(!body.contains("\"name\""));
        else
            QVERIFY2(body.contains(name), body.constData());
        QVERIFY(!page->new_group());
        QCOMPARE(page->groups().front().id, std::string("g9"));
        QTRY_COMPARE(shell.calls, QStringList{"load_circle"});
        // Drawings before the circle's reload keep the new group and its chat.
        shell.render();
        QCOMPARE(page->group_open().value_or(""), std::string("g9"));
        shell.circle.groups = {page->groups().front()};
        shell.render();
        // Now both the page and the circle know g9; it has to appear once, not twice.
        QCOMPARE(page->groups().size(), std::size_t{1});
        shell.circle.groups.clear();  // left elsewhere
        shell.render();
        // Before the circle had listed g9, its absence meant "not loaded yet". Once it has been
        // listed, its absence means the group is gone, and the chat closes.
        QVERIFY(!page->group_open());
    }

    void a_failed_start_keeps_the_form_and_a_cancelled_one_hears_nothing() {
        Shell shell;
        shell.circle.friends = {server_friend("ann", "Ann", "r1"), server_friend("bo", "Bo", "r2")};
        auto* page = open(shell);
        shell.server.answer_once("POST", "/groups", refused("boom"));
        shell.server.answer("POST", "/groups",
                            later(json_reply(chat_panes_host::group_json(group("", {{"ann", "Ann"}}, "g9"))), 150));
        page->open_new_group();
        page->toggle_pick("ann");
        page->toggle_pick("bo");
        page->start_group();
        // A failed start is told in the form itself and not through the shell, whose calls stay
        // empty. The picks are kept so the start can be tried again.
        QTRY_COMPARE(page->group_form()["error"].toString(), QString("no"));
        QCOMPARE(page->new_group()->picked.size(), std::size_t{2});
        QVERIFY(!page->group_starting());
        QVERIFY(shell.calls.isEmpty());
        // Cancelled while the next start runs: its answer is dropped with the form.
        page->start_group();
        page->cancel_group();
        // Longer than the 150 ms delay, so the answer has arrived by the time of the checks. The
        // count of two proves the second request did go out; still, no group is opened and no
        // reload of the circle is asked for.
        QTest::qWait(300);
        QCOMPARE(shell.count("POST", "/groups"), std::size_t{2});
        QVERIFY(!page->group_open());
        QVERIFY(page->groups().empty());
        QVERIFY(shell.calls.isEmpty());
    }

    void the_group_rows_mark_the_open_group() {
        Shell shell;
        shell.circle.groups = {group("", {{"me", "Me"}, {"ann", "Ann"}, {"bo", "Bo"}}, "g1", "room g1"),
                               group("Club", {{"me", "Me"}}, "g2", "room g2")};
        shell.circle.groups[1].chat_unread = 3;
        shell.server.answer("GET", "/chats/room g2", json_reply(page_json(0, 0)));
        auto* page = open(shell);
        page->groupClicked("g2");
        shell.settle();
        const auto list = rows(page->group_rows());
        QCOMPARE(list.size(), 2);
        // A group without a name is titled by its members, leaving out the player's own entry: Me,
        // Ann and Bo give "Ann, Bo".
        QCOMPARE(list[0]["title"].toString(), QString("Ann, Bo"));
        QCOMPARE(list[0]["open"].toBool(), false);
        QCOMPARE(list[1]["title"].toString(), QString("Club"));
        // The number is the circle's own count and is still shown with the group open.
        QCOMPARE(list[1]["unread"].toInt(), 3);
        QCOMPARE(list[1]["open"].toBool(), true);
        // Opening the form closes the chat; opening a group closes the form.
        page->open_new_group();
        QVERIFY(!page->group_open());
        page->groupClicked("g1");
        QVERIFY(!page->new_group());
    }

private:
    // The chat name "room ann" has to match the path that the calling test registers for it.
    static void fill_circle(Shell& shell) { shell.circle.friends = {server_friend("ann", "Ann", "room ann", true)}; }
};

// The class with Q_OBJECT is declared in this source file, so the moc output is included after it;
// without that include its meta-object code would be missing when linking.
QTEST_MAIN(FriendsInvitesTest)
#include "tst_friends_invites.moc"

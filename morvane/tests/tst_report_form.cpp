// The report form: what may be sent, the request it sends, and what follows the
// answer and the block button.

#include <QtTest>

#include "morvane/friends/report.h"
#include "game_screen_fixture.h"

namespace report = morvane::report;
using namespace game_screen_fixture;

namespace {

// Tests the report form alone against a loopback server and then as a game screen opens it.
// report::sendable() decides which reason and note may go, and the form's send() posts them and
// ends either as sent or with an error line. Counted supplies the callbacks that the form runs
// when it is done and when the player is blocked. They hold a pointer to the Counted, so it must
// stay in place and outlive the form, which is why the tests declare it first. Without a block
// callback the form offers no block.
struct Counted {
    int done = 0;
    int blocked = 0;
    report::After after(bool block) {
        report::After a;
        a.done = std::make_shared<std::function<void()>>([this] { ++done; });
        if (block) a.block = std::make_shared<std::function<void()>>([this] { ++blocked; });
        return a;
    }
};

}  // namespace

class ReportFormTest : public QObject {
    Q_OBJECT
private slots:
    void init() { morvane_kit::text::set_language("en"); }

    // The reason is an index: 0 is "never_moves", 2 is "other", and 3 lies past the end and is
    // refused like no choice at all. Index 2 needs a note with something in it; index 0 goes
    // without one.
    void sendable_data() {
        QTest::addColumn<int>("reason");  // -1: none chosen
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<QString>("sent_note");
        const QString n280(280, QChar('a')), n281(281, QChar('a'));
        QTest::newRow("no reason") << -1 << "" << false << "";
        QTest::newRow("index 3") << 3 << "x" << false << "";
        QTest::newRow("never moves, empty") << 0 << "" << true << "";
        QTest::newRow("other, empty") << 2 << "" << false << "";
        QTest::newRow("other, only spaces") << 2 << "   \t " << false << "";
        // U+00A0 and U+3000 are spaces outside ASCII. They have to be trimmed as well, or a note
        // that looks empty would pass.
        QTest::newRow("other, no-break spaces") << 2 << QString::fromUtf8("\u00a0\u3000") << false << "";
        QTest::newRow("picture, trimmed") << 1 << "  bad name \n" << true << "bad name";
        QTest::newRow("280") << 2 << n280 << true << n280;
        // Trimming comes before counting: the text has 283 characters as typed and 280 once the
        // three spaces are gone.
        QTest::newRow("280 with spaces") << 2 << " " + n280 + "  " << true << n280;
        QTest::newRow("281") << 2 << n281 << false << "";
        // The letter takes two bytes in UTF-8, so this note has 560 bytes and is still accepted.
        // The limit of 280 counts characters, not bytes.
        QTest::newRow("280 letters of two bytes") << 2 << QString(280, QChar(0xE9)) << true << QString(280, QChar(0xE9));
        QTest::newRow("281 letters of two bytes") << 2 << QString(281, QChar(0xE9)) << false << "";
    }
    void sendable() {
        QFETCH(int, reason);
        QFETCH(QString, note);
        QFETCH(bool, sends);
        QFETCH(QString, sent_note);
        const auto got = report::sendable(reason < 0 ? std::nullopt : std::optional<std::size_t>(reason),
                                          note.toStdString());
        QCOMPARE(got.has_value(), sends);
        if (got) {
            // Reached just for rows that send, so -1 and 3 are not used as an index here.
            QCOMPARE(got->first, report::REASONS[reason]);
            QCOMPARE(QString::fromStdString(got->second), sent_note);
        }
    }

    // A note that is empty after trimming is left out of the body altogether, not sent as an empty
    // string. The bytes are compared as they are, so the order of the keys counts too.
    void sends_one_report_with_its_body_byte_for_byte_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("with a note") << 2 << "  rude  " << QByteArray(R"({"player_id":"p-bob","reason":"other","note":"rude"})");
        QTest::newRow("without") << 0 << "   " << QByteArray(R"({"player_id":"p-bob","reason":"never_moves"})");
    }
    void sends_one_report_with_its_body_byte_for_byte() {
        QFETCH(int, reason);
        QFETCH(QString, note);
        QFETCH(QByteArray, body);
        Fixture f;
        // The game id holds a slash and a space on purpose. The server matches the decoded path,
        // while the check of the full URL below wants %2F and %20, which keep the id in one path
        // segment.
        f.server.answer("POST", "/games/g/1 x/reports", ok(Json::object(), 100));
        Counted c;
        report::ReportForm form(f.client(), "g/1 x", "p-bob", "Bob", c.after(false));
        // No reason has been chosen yet, so there is nothing to send.
        QVERIFY(!form.can_send());
        form.choose(reason);
        form.set_note(note);
        QVERIFY(form.can_send());
        form.send();
        form.send();  // a quick second press
        QVERIFY(form.sending());
        // While the first request is open, the 100 ms of the answer's delay, the form accepts no
        // other. The request count of 1 below depends on this.
        QVERIFY(!form.can_send());
        QTRY_VERIFY(form.is_sent());
        QCOMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.server.requests().front().body, body);
        QVERIFY(f.server.requests().front().url.toString(QUrl::FullyEncoded).endsWith("/games/g%2F1%20x/reports"));
        QCOMPARE(form.words().value("sent").toString(), QString("Report sent. An Admin will read it."));
        QCOMPARE(c.done, 1);
        QVERIFY(!form.offers_block());
    }

    // The refusal "already_reported" means the report exists, so the form ends as sent, runs the
    // done callback once and shows no error. Just the sentence differs from that of a new report.
    void already_reported_counts_as_done() {
        Fixture f;
        f.server.answer("POST", "/games/g-1/reports", refused("already_reported", "Already"));
        Counted c;
        report::ReportForm form(f.client(), "g-1", "p-bob", "Bob", c.after(true));
        form.choose(0);
        form.send();
        QTRY_VERIFY(form.is_sent());
        QCOMPARE(form.sent_key(), std::optional<std::string>("report.already"));
        QCOMPARE(form.words().value("sent").toString(),
                 QString("You already reported Bob in this Game. An Admin will read it."));
        QCOMPARE(c.done, 1);
        QVERIFY(form.error().isEmpty());
    }

    void a_failure_keeps_the_form_with_its_text() {
        Fixture f;
        // Given for one request only, so the second send below meets the later answer and
        // succeeds.
        f.server.answer_once("POST", "/games/g-1/reports", refused("not_in_game", "That player is not in this game"));
        Counted c;
        report::ReportForm form(f.client(), "g-1", "p-bob", "Bob", c.after(true));
        form.choose(2);
        form.set_note("spam");
        form.send();
        QTRY_VERIFY(!form.sending());
        QVERIFY(!form.is_sent());
        QVERIFY(!form.error().isEmpty());
        // A failed send must not run the done callback, since the report was not made, and the
        // chosen reason and the note stay for another try.
        QCOMPARE(c.done, 0);
        QCOMPARE(form.reason_index(), 2);
        QCOMPARE(form.note(), QString("spam"));
        // Choosing or typing keeps the line; the next send clears it at once.
        form.set_note("spam!");
        QVERIFY(!form.error().isEmpty());
        f.server.answer("POST", "/games/g-1/reports", ok(Json::object(), 100));
        form.send();
        QVERIFY(form.error().isEmpty());
        QTRY_VERIFY(form.is_sent());
    }

    void an_answer_for_a_closed_form_is_dropped() {
        Fixture f;
        f.server.answer("POST", "/games/g-1/reports", ok(Json::object(), 150));
        Counted c;
        auto form = std::make_unique<report::ReportForm>(f.client(), "g-1", "p-bob", "Bob", c.after(false));
        form->choose(0);
        form->send();
        // The form is destroyed only once the request has reached the server, so an answer really
        // is on its way to it.
        QVERIFY(f.server.wait_for_requests(1));
        form.reset();
        // Twice the answer's delay of 150 ms, so the answer has had time to arrive and be dropped.
        QTest::qWait(300);
        QCOMPARE(c.done, 0);
    }

    void block_runs_once_closes_and_tells() {
        Fixture f;
        Counted c;
        report::ReportForm form(f.client(), "g-1", "p-bob", "Bob", c.after(true));
        QSignalSpy closed(&form, &report::ReportForm::closed);
        QSignalSpy notice(&form, &report::ReportForm::notice);
        // The callback, the closed signal and the notice all come within this call, so the checks
        // below need no waiting.
        form.block();
        QCOMPARE(c.blocked, 1);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(notice.size(), 1);
        QCOMPARE(notice.front().front().toString(), QString("You blocked Bob."));

        report::ReportForm plain(f.client(), "g-1", "p-bob", "Bob", c.after(false));
        QSignalSpy plain_closed(&plain, &report::ReportForm::closed);
        // Without the callback nothing follows: no close, and the count stays at the 1 from the
        // first form.
        plain.block();
        QCOMPARE(c.blocked, 1);
        QCOMPARE(plain_closed.size(), 0);
        QCOMPARE(f.server.requests().size(), 0);  // neither sends anything
    }

    // ---- opened from the screen

    void the_screen_marks_reported_and_blocks_from_the_form() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        // The screen reads who was reported before when it opens; "p-cid" comes from this answer
        // and "p-bob" is added later by the form.
        f.server.answer("GET", "/games/g-1/reports", ok(Json{{"reported", {"p-cid"}}}));
        f.server.answer("POST", "/games/g-1/reports", refused("already_reported", "Already"));
        auto screen = f.open();
        QTRY_COMPARE(screen->reported(), std::set<std::string>{"p-cid"});
        QSignalSpy blocked(screen.get(), &gs::GameScreen::block_player);
        QSignalSpy told(screen.get(), &gs::GameScreen::info_notice);

        screen->seat_pressed("p-bob");
        screen->report_pressed("p-bob");
        auto* form = screen->report_form();
        QVERIFY(form);
        QVERIFY(form->offers_block());
        QCOMPARE(form->words().value("title").toString(), QString("Report Bob"));
        form->choose(0);
        form->send();
        // The server refused with "already_reported", and the screen marks the player all the
        // same, because the form treats that as done.
        QTRY_VERIFY(screen->reported().contains("p-bob"));
        // The form stays open after sending, so the block button can still be pressed. Blocking
        // closes it, after which report_form() gives null and the earlier pointer must not be
        // used.
        screen->report_form()->block();
        QTRY_COMPARE(blocked.size(), 1);
        QCOMPARE(blocked.front().front().value<morvane::blocking::BlockPlayer>().player, std::string("p-bob"));
        QTRY_COMPARE(told.size(), 1);
        QTRY_VERIFY(!screen->report_form());
        // A reported player gets no Report row nor button.
        screen->seat_menu("p-cid", int(morvane::game_screen::seats::MenuRow::Does::Report));
        QVERIFY(!screen->report_form());
    }

    void a_blocked_player_is_reported_without_the_block_offer() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        f.server.answer("GET", "/games/g-1/reports", refused("oops", "Down"));
        auto screen = f.open();
        QTRY_VERIFY(gs::GameScreenProbe::position_shown(*screen));
        morvane::friends::Circle circle;
        // Blocked before the form opens. The form then gets no block offer, though reporting the
        // same player still works.
        circle.blocked.push_back({"p-bob", "Bob", {}});
        screen->set_circle(circle);
        QVERIFY(screen->reported().empty());  // a failed load leaves Report offered
        screen->seat_menu("p-bob", int(morvane::game_screen::seats::MenuRow::Does::Report));
        QVERIFY(screen->report_form());
        QVERIFY(!screen->report_form()->offers_block());
        QSignalSpy blocked(screen.get(), &gs::GameScreen::block_player);
        // Called directly, as if a button were there: without the offer it must not raise the
        // signal.
        screen->report_form()->block();
        turn();
        QCOMPARE(blocked.size(), 0);
    }
};

QTEST_MAIN(ReportFormTest)
#include "tst_report_form.moc"

// The road of a move: what a played move sends and what follows it, which refusals
// stay quiet, draft checks and their stale verdicts, claims, shared drafts on the
// live channel, and moves whose screen closed.

#include "game_screen_fixture.h"

using namespace game_screen_fixture;

namespace {

// The state and move paths name no game: a move carries its game in the body, as the expected
// bodies below show. Checks and claims have it in the path.
constexpr auto STATE = "/games/state";
constexpr auto MOVE = "/move";
constexpr auto CHECK = "/games/g-1/check";
constexpr auto CLAIM = "/games/g-1/claim";

// Opens a screen on a state with this sequence and waits for it to settle. This opening load is
// the first request to STATE, so a later count of 2 means exactly one reload. A failed load only
// warns, since the test macros return without a value and cannot stand in a function that returns
// one.
std::unique_ptr<gs::GameScreen> shown(Fixture& fx, std::uint64_t sequence) {
    fx.server.answer("POST", STATE, ok(state(sequence)));
    auto screen = fx.open();
    // Both conditions are needed: with the load's task still running, a later check that a fetch
    // started or stopped could be answered by the opening load.
    if (!QTest::qWaitFor([&] { return Probe::position_shown(*screen) && !Probe::fetch_task(*screen).running(); }))
        qWarning("the game did not load");
    return screen;
}

// The index of the first request to a path after `from`; -1 when there is none.
int index_of(const Fixture& fx, const QString& path, int from = 0) {
    const auto& all = fx.server.requests();
    // The request at `from` itself is looked at too. Starting from a request to another path
    // therefore gives a strictly later index, or -1.
    for (int i = from; i < all.size(); ++i)
        if (all[i].path == path) return i;
    return -1;
}

// Marked as a success but without any value: only the body is replaced, the rest stays as in an
// ordinary good answer.
Reply empty_answer() {
    Reply r = ok(Json::object());
    r.body = R"({"success":true})";
    return r;
}

// An accepted draft is answered like this, with a bare 204 and no body to read.
Reply no_content() {
    Reply r;
    r.status = 204;
    return r;
}

// A refused draft: status 400 with a code, a text and data. The code and the data must both reach
// the table, so the data holds something to recognise.
Reply verdict(const std::string& code) {
    Reply r;
    r.status = 400;
    r.headers = {{"Content-Type", "application/json"}};
    r.body = QByteArray::fromStdString(Json{{"code", code}, {"error", "not there"}, {"data", {{"at", 1}}}}.dump());
    return r;
}

}  // namespace

// Qt Test runs each slot as a test, once per row where a slot of the same name ending in _data
// fills a table. The fixture is declared before the screen in each test, so the screen is
// destroyed first, while the server and the clock it uses still exist.
class GameScreenMoves : public QObject {
    Q_OBJECT
private slots:
    // Whatever the post answers, the state is loaded after it.
    void a_played_move_is_posted_then_the_state_loaded_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        const QString drop = R"({"type":"drop","column":1})";
        QTest::newRow("taken") << drop << ok(Json{{"ok", true}})
                               << R"({"game_id":"g-1","move_type":"drop","data":{"type":"drop","column":1}})" << "";
        QTest::newRow("refused") << drop << refused("illegal_move", "Not your turn")
                                 << R"({"game_id":"g-1","move_type":"drop","data":{"type":"drop","column":1}})"
                                 << "Not your turn";
        // A success without a value counts as a failure for the message, yet the state is loaded
        // all the same.
        QTest::newRow("answered without a value")
            << drop << empty_answer() << R"({"game_id":"g-1","move_type":"drop","data":{"type":"drop","column":1}})"
            << "The server sent an answer the app cannot read";
        // A move that is no object, or whose type is not a string, is still sent: the move type
        // becomes empty and the data goes out unchanged.
        QTest::newRow("no type") << "5" << ok(Json{{"ok", true}}) << R"({"game_id":"g-1","move_type":"","data":5})"
                                 << "";
        QTest::newRow("a type that is no text")
            << R"({"type":3})" << ok(Json{{"ok", true}}) << R"({"game_id":"g-1","move_type":"","data":{"type":3}})"
            << "";
    }
    void a_played_move_is_posted_then_the_state_loaded() {
        QFETCH(QString, move);
        QFETCH(Reply, answer);
        QFETCH(QString, body);
        QFETCH(QString, message);
        Fixture fx;
        auto screen = shown(fx, 5);
        // The opening load is already among the requests, so this is the index the next request
        // will get.
        const int before = fx.server.requests().size();
        fx.server.answer("POST", MOVE, answer);
        // Set before the move is played. Only a load made from here on can bring sequence 6, so
        // waiting for 6 waits for the load that follows the move.
        fx.server.answer("POST", STATE, ok(state(6, "p-bob")));
        made->play(Json::parse(move.toStdString()));
        QTRY_COMPARE(screen->state()->sequence, 6u);
        QVERIFY(!Probe::send_task(*screen).running());
        QCOMPARE(fx.to(MOVE).size(), 1);
        QCOMPARE(QString(fx.to(MOVE).front().body), body);
        const int posted = index_of(fx, MOVE, before);
        // The search starts at the post itself, so a state request made before the post cannot
        // satisfy it.
        QVERIFY(index_of(fx, STATE, posted) > posted);
        // One opening load and one after the move: a second reload would make it 3.
        QCOMPARE(fx.asked(STATE), 2);
        QCOMPARE(screen->error_text(), message);
    }

    // A refusal of a move the table made on its own is not shown, and clears the line.
    void quiet_refusals_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("message");
        QTest::newRow("invalid_move, automatic") << "invalid_move" << true << "";
        QTest::newRow("a prefix and .illegal_move") << "a.illegal_move" << true << "";
        // The point belongs to the ending that is matched: "a.illegal_move" and ".illegal_move"
        // are quiet, "illegal_move" is not. The code invalid_move is quiet without any point.
        QTest::newRow(".illegal_move alone") << ".illegal_move" << true << "";
        QTest::newRow("no leading point") << "illegal_move" << true << "Refused";
        QTest::newRow("another code") << "game_over" << true << "Refused";
        QTest::newRow("invalid_move by the player") << "invalid_move" << false << "Refused";
        QTest::newRow("a.illegal_move by the player") << "a.illegal_move" << false << "Refused";
    }
    void quiet_refusals() {
        QFETCH(QString, code);
        QFETCH(bool, automatic);
        QFETCH(QString, message);
        Fixture fx;
        auto screen = shown(fx, 5);
        // Planted so that an empty line at the end proves the quiet refusal cleared it, and not
        // merely that nothing was written.
        Probe::error(*screen) = QString("an earlier message");
        fx.server.answer("POST", MOVE, refused(code.toStdString(), "Refused"));
        made->play(Json{{"type", "drop"}}, automatic);
        QTRY_COMPARE(fx.asked(STATE), 2);
        // The second state request only shows that the reload was sent; the line is read once the
        // whole send has ended.
        QTRY_VERIFY(!Probe::send_task(*screen).running());
        QCOMPARE(screen->error_text(), message);
    }

    void a_taken_move_whose_state_fails_shows_the_load_error() {
        Fixture fx;
        auto screen = shown(fx, 5);
        fx.server.answer("POST", MOVE, ok(Json{{"ok", true}}));
        // State 5 is already held when this refusal comes. The line shows the app's own words for
        // the code, not the server's "no".
        fx.server.answer("POST", STATE, refused("game_unavailable", "no"));
        made->play(Json{{"type", "drop"}});
        QTRY_COMPARE(screen->error_text(), QString("This game cannot be read right now"));
        // The table is put back on the state it showed; no retry with a state held.
        QCOMPARE(made->shows, 2);
        QVERIFY(!Probe::retry_task(*screen).running());
    }

    // A move drops the load running and covers what was heard before it.
    void a_move_drops_a_load_in_flight() {
        Fixture fx;
        auto screen = shown(fx, 5);
        // The one-time answer goes to the load that the version check starts, the standing one to
        // the load after the move.
        fx.server.answer_once("POST", STATE, ok(state(9), 400));
        fx.server.answer("POST", STATE, ok(state(6, "p-bob")));
        // The move takes 600 ms and the load in flight 400 ms, so a load that was not dropped
        // would settle sequence 9 before the move is answered.
        fx.server.answer("POST", MOVE, ok(Json{{"ok", true}}, 600));
        screen->version_check({"g-1", 9});
        QVERIFY(Probe::fetch_task(*screen).running());
        made->play(Json{{"type", "drop"}});
        QTRY_VERIFY(Probe::send_task(*screen).running());
        QVERIFY(!Probe::fetch_task(*screen).running());
        // The version heard stays counted as fetched although its load was dropped, so it does not
        // call for another load of its own.
        QCOMPARE(Probe::fetched(*screen), 9u);
        QTRY_VERIFY(!Probe::send_task(*screen).running());
        // The dropped load (9) never settles; the move's own load (6) does.
        QTest::qWait(100);
        QCOMPARE(screen->state()->sequence, 6u);
    }

    // Only the last of a quick series is asked, 250 ms after it.
    void drafts_are_checked_once_the_player_pauses_data() {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<QString>("refusal");  // the code handed to the table, empty: accepted
        QTest::newRow("accepted") << no_content() << "";
        QTest::newRow("refused") << verdict("a.illegal_move") << "a.illegal_move";
    }
    void drafts_are_checked_once_the_player_pauses() {
        QFETCH(Reply, answer);
        QFETCH(QString, refusal);
        Fixture fx;
        auto screen = shown(fx, 5);
        fx.server.answer("POST", CHECK, answer);
        made->draft(Json{{"type", "place"}, {"at", 1}});
        // The clock may move only once the screen has taken the draft in; otherwise the pause
        // would start after the advance and the times below would not hold.
        QTRY_COMPARE(Probe::draft_generation(*screen), 1u);
        fx.clock.advance(100ms);
        made->draft(Json{{"type", "place"}, {"at", 2}});
        QTRY_COMPARE(Probe::draft_generation(*screen), 2u);
        // The first draft comes at 0 ms and the second at 100 ms. Now it is 349 ms: the first
        // draft's own 250 ms are long over, but the second restarted the pause, so the check is
        // due at 350 ms.
        fx.clock.advance(249ms);
        // A wait in real time, which gives a request sent too early the chance to reach the server
        // and be counted.
        QTest::qWait(50);
        QCOMPARE(fx.asked(CHECK), 0);
        fx.clock.advance(1ms);
        QTRY_COMPARE(made->verdicts.size(), 1u);
        QCOMPARE(fx.asked(CHECK), 1);
        QCOMPARE(QString(fx.to(CHECK).front().body), QString(R"({"move_type":"place","data":{"type":"place","at":2}})"));
        const auto& got = *made->verdicts.front();
        // The verdict carries the draft it judges, here the second one, so the table can tell
        // which value was checked.
        QCOMPARE(got.value, Json({{"type", "place"}, {"at", 2}}));
        QCOMPARE(got.refusal ? QString::fromStdString(got.refusal->code) : QString(), refusal);
        if (got.refusal) QCOMPARE(got.refusal->data, Json({{"at", 1}}));
        QVERIFY(!Probe::check_task(*screen).running());
    }

    void a_move_drops_a_pending_verdict() {
        Fixture fx;
        auto screen = shown(fx, 5);
        Reply late = no_content();
        // This delay runs in real time, unlike the pause on the fake clock. The 400 ms wait at the
        // end outlasts it, so a verdict that was not dropped would have arrived.
        late.delay_ms = 300;
        fx.server.answer("POST", CHECK, late);
        fx.server.answer("POST", MOVE, ok(Json{{"ok", true}}));
        made->draft(Json{{"type", "place"}});
        QTRY_COMPARE(Probe::draft_generation(*screen), 1u);
        fx.clock.advance(250ms);
        QTRY_COMPARE(fx.asked(CHECK), 1);
        made->play(Json{{"type", "place"}});
        QTRY_COMPARE(fx.asked(MOVE), 1);
        QVERIFY(!Probe::check_task(*screen).running());
        QTest::qWait(400);
        QVERIFY(made->verdicts.empty());
    }

    // A 500 with an unreadable body is neither an acceptance nor a refusal, so the table gets no
    // verdict at all and the player sees no message.
    void a_failed_check_changes_nothing() {
        Fixture fx;
        auto screen = shown(fx, 5);
        Reply broken;
        broken.status = 500;
        broken.body = "oops";
        fx.server.answer("POST", CHECK, broken);
        made->draft(Json{{"type", "place"}});
        QTRY_COMPARE(Probe::draft_generation(*screen), 1u);
        fx.clock.advance(250ms);
        QTRY_COMPARE(fx.asked(CHECK), 1);
        QTest::qWait(100);
        QVERIFY(made->verdicts.empty());
        QVERIFY(!screen->error());
    }

    // "Keep waiting" sends nothing; "Yes, claim the win" claims, and the state follows.
    void claiming_asks_first() {
        Fixture fx;
        auto screen = shown(fx, 5);
        screen->ask_claim();
        QVERIFY(Probe::asking_claim(*screen));
        screen->keep_waiting();
        QVERIFY(!Probe::asking_claim(*screen));
        QTest::qWait(50);
        QCOMPARE(fx.asked(CLAIM), 0);
        fx.server.answer("POST", CLAIM, ok(Json{{"game_id", "g-1"}}));
        screen->ask_claim();
        screen->confirm_claim();
        // The question closes on confirming, before the server has answered the claim.
        QVERIFY(!Probe::asking_claim(*screen));
        QTRY_COMPARE(fx.asked(STATE), 2);
        QCOMPARE(fx.to(CLAIM).front().body, QByteArray("{}"));
    }

    void a_claim_reports_its_failure_and_reloads_data() {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << refused("not_stalled", "The game is not stalled") << "The game is not stalled";
        QTest::newRow("without a value") << empty_answer() << "The server sent an answer the app cannot read";
    }
    void a_claim_reports_its_failure_and_reloads() {
        QFETCH(Reply, answer);
        QFETCH(QString, message);
        Fixture fx;
        auto screen = shown(fx, 5);
        fx.server.answer("POST", CLAIM, answer);
        fx.server.answer("POST", STATE, ok(state(6)));
        // Calls the claim directly, without the question, since only what follows the answer
        // matters here.
        screen->claim();
        QTRY_COMPARE(screen->state()->sequence, 6u);
        QCOMPARE(screen->error_text(), message);
        // A claim leaves the drafts alone.
        QCOMPARE(Probe::draft_generation(*screen), 0u);
    }

    // A claim and a move share a slot: the later one's outcome is the one applied.
    void a_claim_and_a_move_replace_each_other_data() {
        QTest::addColumn<bool>("claim_first");
        QTest::newRow("a move after a claim") << true;
        QTest::newRow("a claim after a move") << false;
    }
    void a_claim_and_a_move_replace_each_other() {
        QFETCH(bool, claim_first);
        Fixture fx;
        auto screen = shown(fx, 5);
        // The request sent first is answered 300 ms late, so if it were not replaced its outcome
        // would land last and overwrite the other. The two texts tell which one was applied.
        fx.server.answer("POST", CLAIM, refused("not_stalled", "claim refused", claim_first ? 300 : 0));
        fx.server.answer("POST", MOVE, refused("game_over", "move refused", claim_first ? 0 : 300));
        if (claim_first) {
            screen->claim();
            // The second action waits until the first request has reached the server, so it
            // replaces something really in flight.
            QTRY_COMPARE(fx.asked(CLAIM), 1);
            made->play(Json{{"type", "drop"}});
        } else {
            made->play(Json{{"type", "drop"}});
            QTRY_COMPARE(fx.asked(MOVE), 1);
            screen->claim();
        }
        QTRY_VERIFY(screen->error());
        // Longer than the 300 ms delay, so a late answer would show by now.
        QTest::qWait(500);
        QCOMPARE(screen->error_text(), QString(claim_first ? "move refused" : "claim refused"));
        QVERIFY(!Probe::send_task(*screen).running());
    }

    void a_move_of_a_closed_screen_applies_nothing() {
        Fixture fx;
        auto screen = shown(fx, 5);
        Logs logs;
        fx.server.answer("POST", MOVE, refused("game_over", "no", 200));
        made->play(Json{{"type", "drop"}});
        QTRY_COMPARE(fx.asked(MOVE), 1);
        // The screen goes while its move is unanswered. The answer is due 200 ms after the
        // request, within the wait, and must cause neither a state load nor a log record.
        screen.reset();
        QTest::qWait(400);
        QCOMPARE(fx.asked(STATE), 1);
        QVERIFY(logs.records.empty());
    }

    // Each distinct shared value goes out once; none clears the memory and sends nothing.
    void a_shared_draft_goes_out_once_per_change() {
        Fixture fx;
        // The trailing underscore is needed because Qt defines `signals` as a macro.
        auto [sender, signals_] = morvane_api::live::channel<morvane_api::live::Signal>();
        fx.server.answer("POST", STATE, ok(state(5)));
        auto screen = fx.open(FAKE_GAME, morvane_api::live::Typist(sender));
        // Empties the channel, so each call returns only the drafts sent since the call before;
        // other kinds of signal are passed over.
        const auto sent = [&signals_] {
            std::vector<Json> drafts;
            while (auto s = signals_.try_receive())
                if (const auto* d = std::get_if<morvane_api::live::Signal::Draft>(&s->kind)) drafts.push_back(d->draft);
            return drafts;
        };
        const auto share = [&](std::optional<Json> value) {
            made->sharing = std::move(value);
            made->touch();
            QTest::qWait(10);
        };
        share(Json{{"from", 1}});
        share(Json{{"from", 1}});
        QCOMPARE(sent(), std::vector<Json>{Json({{"from", 1}})});
        QCOMPARE(Probe::shared(*screen), std::optional<Json>(Json{{"from", 1}}));
        share(Json{{"from", 2}});
        share(std::nullopt);
        // Sharing nothing sent no signal but cleared the memory, which is why the same value 2
        // goes out again next.
        QCOMPARE(sent(), std::vector<Json>{Json({{"from", 2}})});
        QVERIFY(!Probe::shared(*screen));
        share(Json{{"from", 2}});
        QCOMPARE(sent(), std::vector<Json>{Json({{"from", 2}})});
    }

    // The value is remembered even with no channel to send it on.
    void without_a_typist_a_shared_draft_is_only_kept() {
        Fixture fx;
        fx.server.answer("POST", STATE, ok(state(5)));
        auto screen = fx.open();
        made->sharing = Json{{"from", 1}};
        made->touch();
        QTRY_COMPARE(Probe::shared(*screen), std::optional<Json>(Json{{"from", 1}}));
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp needs its
// generated code in the same unit.
QTEST_MAIN(GameScreenMoves)
#include "tst_game_screen_moves.moc"

// Catching up on missed moves (the walk between a load and its settling), the moves
// log and the running total that follow a settled state.

#include "game_screen_fixture.h"

using namespace game_screen_fixture;

namespace {

constexpr auto STATE = "/games/state";
constexpr auto REPLAY = "/games/g-1/replay";
constexpr auto TOTAL = "/running-total";

// Makes a replay with one step for each mover in the list. Steps are numbered from 1 in these
// tests, so the mover at index i made step i + 1, and the length of the list is the number of the
// last step.
Json replay_of(std::initializer_list<const char*> movers) {
    std::vector<std::string> list(movers.begin(), movers.end());
    return replay(list);
}

// The result has count + 1 steps, because `first` makes step 1 and `rest` makes the others. With
// "p-ann", "p-bob" and 10, Ann makes step 1 and Bob steps 2 to 11.
Json replay_n(const std::string& first, const std::string& rest, std::size_t count) {
    std::vector<std::string> list{first};
    for (std::size_t i = 0; i < count; ++i) list.push_back(rest);
    return replay(list);
}

// The walk is idle and the screen shows its settled state.
bool settled(gs::GameScreen& screen) {
    // Both halves are needed. A walk shows positions while it is still under way, and an idle task
    // alone does not tell that the final position has reached the table.
    return Probe::position_shown(screen) && !Probe::fetch_task(screen).running();
}

// Gives -1 when the table shows nothing yet or its state has no "at", so a comparison with a step
// number fails instead of reading an empty value.
int at(const Table& table) { return table.shown ? table.shown->state.value("at", -1) : -1; }

}  // namespace

// Each test scripts the loopback server's answers first and then opens the screen, since opening
// already sends the requests. Two kinds of time are in play: network answers arrive in real time,
// so they are awaited with the QTRY macros, while a walk moves on only when fx.clock is advanced
// by hand. The fixture's `made` is the table the screen built, and its `shows` counter tells how
// often a position was put on it. Qt Test runs a slot once per row of the slot of the same name
// ending in _data.
class GameScreenCatchUp : public QObject {
    Q_OBJECT
private slots:
    // Ann opens a game whose steps are made by `movers`; its state is at the last step.
    void opening_a_game_data() {
        QTest::addColumn<Json>("steps");
        QTest::addColumn<bool>("animations");
        // When there is a walk, the first entry is the starting position and the rest are the
        // missed moves. Both lists have the same length, and the first caption is a filler, since
        // the starting position is replaced at once and its caption is not compared.
        QTest::addColumn<QList<int>>("walked");  // the steps shown one after another
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("own last step") << replay_of({"p-bob", "p-ann"}) << true << QList<int>{} << QStringList{};
        QTest::newRow("three opponent moves")
            << replay_of({"p-ann", "p-bob", "p-cid", "p-bob"}) << true << QList<int>{1, 2, 3, 4}
            << QStringList{"", "Bob", "Cid", "Bob"};
        // Ann made step 1 and Bob steps 2 to 11, but only the newest six missed moves are walked.
        // The walk therefore starts from step 5 and shows 6 to 11.
        QTest::newRow("ten missed") << replay_n("p-ann", "p-bob", 10) << true << QList<int>{5, 6, 7, 8, 9, 10, 11}
                                    << QStringList{"", "Bob", "Bob", "Bob", "Bob", "Bob", "Bob"};
        // The step is still walked. Only the name in front of the caption is left out, which is
        // why the expected text in the test begins with a space.
        QTest::newRow("a mover the replay does not name")
            << replay_of({"p-ann", "p-zed"}) << true << QList<int>{1, 2} << QStringList{"", ""};
        QTest::newRow("animations off") << replay_of({"p-ann", "p-bob", "p-cid"}) << false << QList<int>{}
                                        << QStringList{};
    }
    void opening_a_game() {
        QFETCH(Json, steps);
        QFETCH(bool, animations);
        QFETCH(QList<int>, walked);
        QFETCH(QStringList, captions);
        Fixture fx;
        fx.desk.motion.reduce = !animations;
        // The state's sequence has to equal the number of steps in the replay, so that the walk
        // ends exactly where the settled state stands.
        const std::uint64_t last = steps["steps"].size();
        fx.server.answer("GET", REPLAY, ok(steps));
        fx.server.answer("POST", STATE, ok(state(last)));
        auto screen = fx.open();
        // Without a walk the settled state is the first and only thing shown, no step timer is
        // left waiting, and the table has its moves straight away.
        if (walked.isEmpty()) {
            QTRY_VERIFY(settled(*screen));
            QCOMPARE(made->shows, 1);
            QCOMPARE(fx.timers.waiting(), 0u);
            QVERIFY(!made->shown->moves.empty());
            return;
        }
        // The starting position and the first missed move come at once.
        QTRY_COMPARE(made->shows, 2);
        QCOMPARE(at(*made), walked[1]);
        // A walked position is only for looking at: it offers no moves and does not say it is
        // Ann's turn, even though the state already loaded may allow both.
        QVERIFY(made->shown->moves.empty());
        QVERIFY(!made->shown->your_turn);
        for (int i = 1; i < walked.size(); ++i) {
            QCOMPARE(at(*made), walked[i]);
            QCOMPARE(screen->caught_up(), captions[i].isEmpty() ? QString(" played this while you were away")
                                                                 : captions[i] + " played this while you were away");
            QVERIFY(!screen->loading());
            // The screen holds the final state from the start of the walk. Only the table lags
            // behind, so the sequence is already `last` while an earlier step is on show.
            QCOMPARE(screen->state()->sequence, last);
            // Stopping at 899 ms and then adding 1 ms pins the length of a step at 900 ms. Nothing
            // may change before that, and the next position must be there right after.
            fx.clock.advance(899ms);
            QCOMPARE(made->shows, i + 1);
            fx.clock.advance(1ms);
        }
        QVERIFY(settled(*screen));
        // For "ten missed" the list has 7 entries, positions 5 to 11, and the settled state comes
        // on top as show number 8. That last show is the one that brings the moves back.
        QCOMPARE(made->shows, walked.size() + 1);
        QVERIFY(!made->shown->moves.empty());
        QCOMPARE(screen->caught_up(), QString());
    }

    // A state two steps ahead walks the one step between; one step ahead does not.
    void a_change_while_the_game_is_shown_data() {
        // The screen stands at step 10 before the change. The steps strictly between 10 and `next`
        // are walked, and `next` itself is shown as the settled state, so 13 walks 11 and 12.
        QTest::addColumn<int>("next");
        QTest::addColumn<QList<int>>("walked");
        QTest::newRow("one step") << 11 << QList<int>{};
        QTest::newRow("two steps") << 12 << QList<int>{11};
        QTest::newRow("three steps") << 13 << QList<int>{11, 12};
    }
    void a_change_while_the_game_is_shown() {
        QFETCH(int, next);
        QFETCH(QList<int>, walked);
        Fixture fx;
        fx.desk.motion.reduce = false;
        fx.server.answer("GET", REPLAY, ok(replay_n("p-bob", "p-ann", 9)));  // Ann moved last: no walk
        fx.server.answer("POST", STATE, ok(state(10)));
        auto screen = fx.open();
        QTRY_VERIFY(settled(*screen));
        // Ann's only move is now step 1, so Bob has made many moves since. The walk still begins
        // after step 10, because the player has already seen the table up to there.
        fx.server.answer("GET", REPLAY, ok(replay_n("p-ann", "p-bob", std::size_t(next - 1))));
        fx.server.answer("POST", STATE, ok(state(std::uint64_t(next))));
        const int before = made->shows;
        // No fetch is called here. Hearing of a newer sequence for the game on show is enough to
        // make the screen load the new state.
        screen->version_check({"g-1", std::uint64_t(next)});
        if (walked.isEmpty()) {
            QTRY_COMPARE(screen->state()->sequence, std::uint64_t(next));
            QVERIFY(settled(*screen));
            QCOMPARE(made->shows, before + 1);
            return;
        }
        for (int i = 0; i < walked.size(); ++i) {
            // Unlike on opening, no starting position is shown first, as the table already stands
            // on it. For 13 the shows are before + 1 at step 11, before + 2 at step 12 and before
            // + 3 at the settled step 13.
            QTRY_COMPARE(made->shows, before + i + 1);
            QCOMPARE(at(*made), walked[i]);
            QCOMPARE(screen->caught_up(), QString("Bob played this while you were away"));
            fx.clock.advance(900ms);
        }
        QVERIFY(settled(*screen));
        QCOMPARE(at(*made), next);
        QCOMPARE(made->shows, before + walked.size() + 1);
    }

    void no_walk_while_a_replay_is_open() {
        Fixture fx;
        fx.desk.motion.reduce = false;
        fx.server.answer("GET", REPLAY, ok(replay_of({"p-ann", "p-bob", "p-cid"})));
        // The 100 ms delay keeps the state on its way until the replay has been opened below. Bob
        // and Cid moved after Ann, so this state would otherwise be walked.
        fx.server.answer("POST", STATE, ok(state(3), 100));
        auto screen = fx.open();
        Probe::replaying(*screen).emplace();
        QTRY_VERIFY(settled(*screen));
        QCOMPARE(made->shows, 1);
    }

    void a_failed_replay_settles_at_once() {
        Fixture fx;
        fx.desk.motion.reduce = false;
        // The log capture has to exist before the screen opens, because the warning is written
        // during that first load.
        Logs logs;
        fx.server.answer("GET", REPLAY, refused("game_unavailable", "gone"));
        fx.server.answer("POST", STATE, ok(state(3)));
        auto screen = fx.open();
        // The missed moves are an extra: when the replay is refused, the state is shown all the
        // same, once, and the failure is told only in the log, as a warning.
        QTRY_VERIFY(settled(*screen));
        QCOMPARE(made->shows, 1);
        QVERIFY(!logs.fields.empty());
        QCOMPARE(logs.fields.front(), std::string("moves to catch up on not read game_id=g-1 error=gone"));
        QCOMPARE(logs.records.front().level, morvane_api::log::Level::warn);
    }

    // The caption goes whenever the walk's slot is taken by something else.
    void the_caption_never_outlives_its_walk_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("a move") << "move";
        QTest::newRow("a load") << "fetch";
        QTest::newRow("the Retry button") << "retry";
        QTest::newRow("a claim") << "claim";
    }
    void the_caption_never_outlives_its_walk() {
        QFETCH(QString, what);
        Fixture fx;
        fx.desk.motion.reduce = false;
        fx.server.answer("GET", REPLAY, ok(replay_of({"p-ann", "p-bob", "p-cid"})));
        fx.server.answer("POST", STATE, ok(state(3)));
        auto screen = fx.open();
        QTRY_VERIFY(Probe::step_label(*screen).has_value());
        // These answers are held back for 200 ms so that the checks below run before one of them
        // arrives. The caption must go because the new work has started, not because a new state
        // came in.
        fx.server.answer("POST", "/move", ok(Json{{"ok", true}}, 200));
        fx.server.answer("POST", "/games/g-1/claim", ok(Json{{"game_id", "g-1"}}, 200));
        fx.server.answer("POST", STATE, ok(state(3), 200));
        if (what == "move") {
            made->play(Json{{"type", "drop"}});
            // The move has to be seen in flight before the caption is checked. The other three
            // calls take effect before they return, so they need no waiting.
            QTRY_VERIFY(Probe::send_task(*screen).running());
        } else if (what == "fetch") {
            screen->fetch();
        } else if (what == "retry") {
            screen->retry();
        } else {
            screen->claim();
        }
        QCOMPARE(screen->caught_up(), QString());
        QVERIFY(!Probe::step_label(*screen));
        // The walk stopped where it stood: its timer never moves the table again.
        const int shows = made->shows;
        fx.clock.advance(900ms);
        QCOMPARE(made->shows, shows);
    }

    // Decided against the state settled before, never against a walked copy.
    void the_win_celebration_data() {
        QTest::addColumn<bool>("over_at_first");
        QTest::addColumn<bool>("celebrates");
        QTest::newRow("a finished game opened") << true << false;
        QTest::newRow("a game that ends through a walk") << false << true;
    }
    void the_win_celebration() {
        QFETCH(bool, over_at_first);
        QFETCH(bool, celebrates);
        Fixture fx;
        fx.desk.motion.reduce = false;
        const Json won = {{"is_game_over", true}, {"winners", Json::array({"p-ann"})}};
        fx.server.answer("GET", REPLAY, ok(replay_n("p-ann", "p-bob", 9)));
        fx.server.answer("POST", STATE, ok(state(10, "p-ann", over_at_first ? won : Json::object())));
        auto screen = fx.open();
        // Opening walks here in both rows: of Bob's nine moves the newest six, steps 5 to 10, are
        // shown. That takes six advances of 900 ms, and the seventh round is spare in case the
        // answers were not in after the first 50 ms.
        for (int i = 0; i < 7 && !settled(*screen); ++i) {
            QTest::qWait(50);
            fx.clock.advance(900ms);
        }
        QTRY_VERIFY(settled(*screen));
        QVERIFY(!Probe::celebration(*screen));
        if (over_at_first) return;
        // The screen has settled on step 10, so the load of step 12 walks step 11 and a single
        // advance of 900 ms settles it. The game was not over at step 10 and is at step 12, and
        // that difference starts the celebration.
        fx.server.answer("GET", REPLAY, ok(replay_n("p-ann", "p-bob", 11)));
        fx.server.answer("POST", STATE, ok(state(12, "", won)));
        screen->fetch();
        QTRY_COMPARE(screen->caught_up(), QString("Bob played this while you were away"));
        fx.clock.advance(900ms);
        QVERIFY(settled(*screen));
        QCOMPARE(Probe::celebration(*screen).has_value(), celebrates);
    }

    // The other players' turns since Ann's last move, the newest 8 of them.
    void the_moves_log_data() {
        QTest::addColumn<Json>("steps");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("skipped");
        // The index, counted from 0, of the first step after Ann's last move that others followed.
        // It marks the start of the whole window, including turns that were skipped for lack of
        // room.
        QTest::addColumn<int>("first");
        // Ann is at index 0 and Bob at 1 to 11. The newest 8 turns get rows, the 3 before them
        // count as skipped, and the window still starts at index 1.
        QTest::newRow("eleven turns") << replay_n("p-ann", "p-bob", 11) << 8 << 3 << 1;
        // Ann's move at the end is passed over first, and then the search goes back to her move at
        // index 1. That leaves Bob at 2 and Cid at 3.
        QTest::newRow("own trailing moves left out") << replay_of({"p-bob", "p-ann", "p-bob", "p-cid", "p-ann"}) << 2
                                                     << 0 << 2;
        QTest::newRow("nobody else moved") << replay_of({"p-ann", "p-ann"}) << 0 << 0 << 0;
        QTest::newRow("no move of Ann's") << replay_of({"p-bob", "p-cid"}) << 2 << 0 << 0;
    }
    void the_moves_log() {
        QFETCH(Json, steps);
        QFETCH(int, rows);
        QFETCH(int, skipped);
        QFETCH(int, first);
        Fixture fx;
        fx.server.answer("GET", REPLAY, ok(steps));
        fx.server.answer("POST", STATE, ok(state(20)));
        auto screen = fx.open();
        // The request is awaited first because a row that expects no turns would match the empty
        // log even before the replay was asked for.
        QTRY_COMPARE(fx.asked(REPLAY), 1);
        QTRY_COMPARE(int(Probe::turns(*screen).size()), rows);
        QCOMPARE(int(Probe::log_skipped(*screen)), skipped);
        QCOMPARE(int(Probe::log_first_step(*screen)), first);
        // The table is handed the whole window, 11 turns in the first row, not just the 8 that end
        // up in the log.
        QCOMPARE(int(made->recents.size()), rows + skipped);
        for (const auto& past : made->recents) {
            QVERIFY(!past.forward);
            QCOMPARE(past.me, std::optional<protocol::Seat>(0));
        }
        // The newest row is the window's last step.
        if (rows)
            QCOMPARE(Probe::turns(*screen).back().summary,
                     QString::fromStdString(steps["steps"][std::size_t(first + rows + skipped - 1)]["state"].dump()));
    }

    void the_moves_log_loads_once_per_sequence_and_closes_an_open_row() {
        Fixture fx;
        fx.server.answer("GET", REPLAY, ok(replay_of({"p-ann", "p-bob"})));
        fx.server.answer("POST", STATE, ok(state(2)));
        auto screen = fx.open();
        QTRY_COMPARE(Probe::turns(*screen).size(), 1u);
        Probe::log_open(*screen) = true;
        // The state comes back with the same sequence, 2, so the replay must not be read again and
        // the open row must stay open. The wait gives a stray request time to reach the server
        // before the count.
        screen->fetch();
        QTRY_VERIFY(!Probe::fetch_task(*screen).running());
        QTest::qWait(50);
        QCOMPARE(fx.asked(REPLAY), 1);
        QVERIFY(Probe::log_open(*screen));
        // A new sequence makes the log out of date: the replay is read a second time, and the open
        // row closes because the rows beneath it have changed.
        fx.server.answer("GET", REPLAY, ok(replay_of({"p-ann", "p-bob", "p-cid"})));
        fx.server.answer("POST", STATE, ok(state(3)));
        screen->fetch();
        QTRY_COMPARE(Probe::turns(*screen).size(), 2u);
        QCOMPARE(fx.asked(REPLAY), 2);
        QVERIFY(!Probe::log_open(*screen));
    }

    void a_game_without_replays_has_no_log_and_no_walk() {
        Fixture fx;
        // Animations are on, so the missing walk comes from the kind of game and not from the
        // motion setting.
        fx.desk.motion.reduce = false;
        fx.server.answer("POST", STATE, ok(state(4)));
        auto screen = fx.open(FAKE_NO_REPLAY);
        QTRY_VERIFY(settled(*screen));
        QTest::qWait(50);
        QCOMPARE(fx.asked(REPLAY), 0);
    }

    void the_running_total_data() {
        QTest::addColumn<Json>("extra");
        QTest::addColumn<QString>("body");  // empty: no request
        QTest::newRow("no score") << Json::object() << "";
        QTest::newRow("a score of someone else") << Json{{"scores", {{"p-bob", 3}}}} << "";
        QTest::newRow("a score") << Json{{"scores", {{"p-ann", 3}}}, {"options", {{"size", 7}}}}
                                 << R"({"game_type":"fake-game","options":{"size":7}})";
        // A daily game is asked about with empty options and the daily mark, even though its state
        // has a size option.
        QTest::newRow("a daily game")
            << Json{{"scores", {{"p-ann", 3}}}, {"options", {{"size", 7}}}, {"daily_day", "2026-12-31"}}
            << R"({"game_type":"fake-game","options":{},"daily":true})";
    }
    void the_running_total() {
        QFETCH(Json, extra);
        QFETCH(QString, body);
        Fixture fx;
        const Json total = {{"game_type", "fake-game"}, {"options", Json::object()}, {"total", 40}, {"games", 4},
                            {"average", 10.0}};
        fx.server.answer("POST", TOTAL, ok(total));
        fx.server.answer("POST", STATE, ok(state(4, "p-ann", extra)));
        auto screen = fx.open();
        QTRY_VERIFY(settled(*screen));
        if (body.isEmpty()) {
            QTest::qWait(50);
            QCOMPARE(fx.asked(TOTAL), 0);
            return;
        }
        QTRY_VERIFY(Probe::total(*screen).has_value());
        QCOMPARE(Probe::total(*screen)->total, 40);
        QCOMPARE(QString(fx.to(TOTAL).front().body), body);
        // A failed total keeps the one before, and tells nobody.
        fx.server.answer("POST", TOTAL, refused("game_unavailable", "no"));
        // The state is still at sequence 4, yet the total is asked for again. It follows each
        // settled load here, unlike the log, which reads its replay once per sequence.
        screen->fetch();
        QTRY_COMPARE(fx.asked(TOTAL), 2);
        // The count above rises when the request arrives, before its refusal has been handled.
        // Waiting for the task to end makes sure the checks below see the screen after the
        // failure.
        QTRY_VERIFY(!Probe::total_task(*screen).running());
        QCOMPARE(Probe::total(*screen)->total, 40);
        QVERIFY(!screen->error());
    }
};

QTEST_MAIN(GameScreenCatchUp)
#include "tst_game_screen_catch_up.moc"

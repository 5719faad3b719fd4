// The replay on the game screen: the step it opens on, failed and empty loads, the
// panels it closes, the decisions an operator gets, playback on the fake timers, the
// step buttons and keys, a step the table cannot read, leaving, the card's words, and
// what a running replay holds back.

#include "replay_fixture.h"

using namespace replay_fixture;

namespace {

// Starts a replay of this record and waits until it opened (or the load ended).
void opened(Fixture& fx, gs::GameScreen& screen, const Json& replay, const std::function<void()>& start) {
    // Counted before the start because the moves log asks for the same path: only a request beyond
    // these belongs to this replay. The checks in here leave just this helper when they fail, so
    // tests still verify that a replay is open.
    const int before = fx.asked(REPLAY);
    fx.server.answer("GET", REPLAY, ok(replay));
    start();
    QTRY_VERIFY(fx.asked(REPLAY) > before);
    // Comparing the number of steps keeps a replay that is already open from ending the wait. With
    // three steps open and a record of two loading, it goes on until the two are there. An error
    // ends it as well.
    QTRY_VERIFY((screen.replaying() && screen.replaying()->steps.size() == replay["steps"].size()) ||
                Probe::error(screen));
    turn();
}

// The step the table was last handed.
const protocol::Past& last_step() {
    // The list gets one entry per step handed over and an empty one when the replay is left, so an
    // empty last entry means no step is shown. The result refers into the list: read it before the
    // next step is handed over.
    const auto& r = table->replays;
    if (r.empty() || !r.back()) qFatal("no step shown");
    return *r.back();
}

}  // namespace

// Two kinds of time are at work: answers from the server are waited for in real time, while
// playback moves only when a test advances the fixture's clock. Most steps can be checked at once
// after a press for that reason.
class GameScreenReplay : public QObject {
    Q_OBJECT
private slots:
    void the_opening_step_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("at");
        QTest::newRow("the button from the start") << "from start" << 5 << 0;
        QTest::newRow("the button at the latest") << "latest" << 5 << 4;
        QTest::newRow("the latest of one") << "latest" << 1 << 0;
        QTest::newRow("a log row within the steps") << "row 2" << 5 << 2;
        // Row 9 does not exist among five steps, so the opening falls back to the last index, 4.
        QTest::newRow("a log row past the last step") << "row 9" << 5 << 4;
        // The middle is half the count, rounded down: 5 gives index 2, 1 gives 0 and 2 gives 1,
        // the later of the two.
        QTest::newRow("the automation's middle") << "middle" << 5 << 2;
        QTest::newRow("the middle of one") << "middle" << 1 << 0;
        QTest::newRow("the middle of two") << "middle" << 2 << 1;
    }
    void the_opening_step() {
        QFETCH(QString, start);
        QFETCH(int, steps);
        QFETCH(int, at);
        Fixture fx;
        auto screen = settled(fx);
        std::vector<std::string> movers;
        // The movers alternate so that neighbouring steps belong to different seats; being one
        // step off would then show in the seat as well as in the state.
        for (int i = 0; i < steps; ++i) movers.push_back(i % 2 ? "p-bob" : "p-ann");
        const Json replay = replay_of(movers);
        // The words of the row pick the way in. For a log row the number follows "row ", so four
        // characters are cut off before it is read.
        opened(fx, *screen, replay, [&] {
            if (start == "from start") screen->start_replay(true);
            else if (start == "latest") screen->start_replay(false);
            else if (start == "middle") screen->start_replay_at(gs::replay::middle());
            else screen->start_replay_at(gs::replay::at_most(start.mid(4).toUInt()));
        });
        QVERIFY(screen->replaying());
        QCOMPARE(screen->replaying()->at, std::size_t(at));
        // Indexes count from 0 while the recorded states count from 1: index 2 holds {"at": 3}.
        QCOMPARE(last_step().state, (Json{{"at", at + 1}}));
        QCOMPARE(last_step().seat, protocol::seat_of(Probe::replaying(*screen)->players, movers[at]));
        // Opening is not a step forward, so the table shows it without animation.
        QVERIFY(!last_step().forward);
        QVERIFY(!Probe::error(*screen));
    }

    // The log's more line opens on the first step the log covers, or on the last.
    void the_more_line_opens_where_the_log_starts_data() {
        QTest::addColumn<int>("later_steps");
        QTest::addColumn<int>("at");
        QTest::newRow("the log's first step") << 6 << 3;
        // The log started at index 3, but the record loaded now has two steps, so the opening is
        // held to its last index, 1.
        QTest::newRow("fewer steps by now") << 2 << 1;
    }
    void the_more_line_opens_where_the_log_starts() {
        QFETCH(int, later_steps);
        QFETCH(int, at);
        Fixture fx;
        // The log covers Bob's and Cid's steps after Ann's third: steps 3 and 4.
        fx.server.answer("GET", REPLAY, ok(replay_of({"p-ann", "p-bob", "p-ann", "p-bob", "p-cid"})));
        auto screen = settled(fx);
        // The log must be built before the record is exchanged, because the index it remembers is
        // what the more line opens on.
        QTRY_COMPARE(Probe::log_first_step(*screen), std::size_t(3));
        // The press loads the record anew, so its length need not match the one the log was built
        // from.
        std::vector<std::string> movers(later_steps, "p-bob");
        opened(fx, *screen, replay_of(movers), [&] { screen->log_more(); });
        QVERIFY(screen->replaying());
        QCOMPARE(screen->replaying()->at, std::size_t(at));
    }

    // A failed or empty load opens nothing and leaves an open replay as it was.
    void loads_that_open_nothing_data() {
        QTest::addColumn<bool>("open_before");
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<QString>("message");
        // A good answer that names the players but holds no step; it is reported like a failure,
        // with the app's own words.
        const Reply empty = ok(Json{{"players", players()}, {"steps", Json::array()}});
        const Reply failed = refused("server_error", "The replay is not there");
        QTest::newRow("no steps") << false << empty << "No Move has been made yet";
        QTest::newRow("no steps, a replay open") << true << empty << "No Move has been made yet";
        QTest::newRow("refused") << false << failed << "The replay is not there";
        QTest::newRow("refused, a replay open") << true << failed << "The replay is not there";
    }
    void loads_that_open_nothing() {
        QFETCH(bool, open_before);
        QFETCH(Reply, answer);
        QFETCH(QString, message);
        Fixture fx;
        auto screen = settled(fx);
        if (open_before) {
            opened(fx, *screen, replay_of({"p-ann", "p-bob", "p-cid"}), [&] { screen->start_replay(true); });
            // The step comes before the playback because a step button stops it. The open replay
            // is now on index 1 and playing, so a reset of the index, the steps or the playback
            // would be noticed.
            screen->replay_press("replay-forward");
            screen->toggle_play();
        }
        // Taken after the preparation, so that the last check covers only the failed load: the
        // table must be handed neither a step nor the end of the replay.
        const auto replays = table->replays.size();
        const int before = fx.asked(REPLAY);
        fx.server.answer("GET", REPLAY, answer);
        screen->start_replay(false);
        QTRY_VERIFY(fx.asked(REPLAY) > before);
        QTRY_COMPARE(Probe::error(*screen).value_or(QString()), message);
        // Kept for whoever waits on the replay, once the screen has told it.
        QCOMPARE(screen->replay_failure().value_or(QString()), message);
        QCOMPARE(screen->replaying().has_value(), open_before);
        if (open_before) {
            QCOMPARE(screen->replaying()->at, std::size_t(1));
            QCOMPARE(screen->replaying()->steps.size(), std::size_t(3));
            // The playback is still running too: it is not stopped when the load starts, only when
            // a new replay takes over.
            QVERIFY(screen->replaying()->playing.running());
        }
        QCOMPARE(table->replays.size(), replays);
    }

    // A new load replaces the open replay and stops its playback.
    void a_new_load_replaces_the_open_replay() {
        Fixture fx;
        auto screen = settled(fx);
        opened(fx, *screen, replay_of({"p-ann", "p-bob", "p-cid"}), [&] { screen->start_replay(true); });
        screen->toggle_play();
        opened(fx, *screen, replay_of({"p-bob", "p-cid"}), [&] { screen->start_replay(false); });
        QCOMPARE(screen->replaying()->steps.size(), std::size_t(2));
        // The latest of two steps is index 1; the old replay stood on index 0.
        QCOMPARE(screen->replaying()->at, std::size_t(1));
        QVERIFY(!screen->replaying()->playing.running());
        const auto shown = table->replays.size();
        // The old playback would have shown something within a second, so three seconds without a
        // new entry prove that it went with the replay it belonged to.
        fx.clock.advance(3s);
        QCOMPARE(table->replays.size(), shown);
    }

    void the_chat_closes_and_the_rules_stay_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("chat") << int(gs::Panel::Chat) << int(gs::Panel::None);
        QTest::newRow("rules") << int(gs::Panel::Rules) << int(gs::Panel::Rules);
        QTest::newRow("none") << int(gs::Panel::None) << int(gs::Panel::None);
    }
    void the_chat_closes_and_the_rules_stay() {
        QFETCH(int, before);
        QFETCH(int, after);
        Fixture fx;
        auto screen = settled(fx);
        // Set directly on the screen before the load, so the only thing that can change it
        // afterwards is the replay opening.
        Probe::panel(*screen) = gs::Panel(before);
        opened(fx, *screen, replay_of({"p-bob"}), [&] { screen->start_replay(true); });
        QVERIFY(screen->replaying());
        QCOMPARE(int(Probe::panel(*screen)), after);
    }

    // Decisions are asked for only by an operator, and only of a game with an AI seat.
    void who_gets_the_decisions_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("ai");
        QTest::addColumn<bool>("computer");
        // How many requests for decisions are expected; 0 also means that the open replay holds no
        // list at all, not an empty one.
        QTest::addColumn<int>("asked");
        QTest::newRow("an operator, an AI seat") << true << true << true << 1;
        QTest::newRow("an operator, a plain computer") << true << false << true << 0;
        QTest::newRow("an operator, people only") << true << false << false << 0;
        QTest::newRow("a player, an AI seat") << false << true << true << 0;
    }
    void who_gets_the_decisions() {
        QFETCH(bool, admin);
        QFETCH(bool, ai);
        QFETCH(bool, computer);
        QFETCH(int, asked);
        Fixture fx;
        // The decision belongs to sequence 2, the second step of the record. On the opening step
        // nothing is shown, and one step forward brings it up.
        fx.server.answer("GET", DECISIONS, ok(Json::array({decision(2)})));
        auto screen = settled(fx);
        // Must be set before the replay starts, since that is when it is settled whether the
        // decisions are asked for.
        screen->set_admin(admin);
        const Json people = computer ? players_with_computer(ai) : players();
        opened(fx, *screen, replay_of({"p-ann", "p-cid", "p-ann"}, false, people), [&] { screen->start_replay(true); });
        QVERIFY(screen->replaying());
        QCOMPARE(fx.asked(DECISIONS), asked);
        QCOMPARE(screen->replaying()->decisions.has_value(), asked == 1);
        if (asked) {
            QCOMPARE(screen->replaying()->decisions->size(), std::size_t(1));
            // Only the step the decision explains has it.
            QVERIFY(!screen->shown_decision());
            screen->replay_press("replay-forward");
            QVERIFY(screen->shown_decision());
            QCOMPARE(screen->shown_decision()->sequence, 2u);
        }
        QVERIFY(!screen->shown_decision() || asked);
    }

    // The decisions are an extra: a refusal leaves them out, but the replay opens, the player sees
    // no error, and only a warning is logged.
    void unread_decisions_open_the_replay_without_them() {
        Fixture fx;
        Logs logs;
        fx.server.answer("GET", DECISIONS, refused("forbidden", "Operators only"));
        auto screen = settled(fx);
        screen->set_admin(true);
        opened(fx, *screen, replay_of({"p-cid"}, false, players_with_computer(true)), [&] { screen->start_replay(true); });
        QTRY_VERIFY(screen->replaying());
        // No value at all, which tells decisions that could not be read from a list that is merely
        // empty.
        QVERIFY(!screen->replaying()->decisions);
        QVERIFY(!Probe::error(*screen));
        QCOMPARE(fx.asked(DECISIONS), 1);
        const auto warned = std::find_if(logs.records.begin(), logs.records.end(), [](const auto& r) {
            return r.message == "the AI opponent's decisions not read";
        });
        QVERIFY(warned != logs.records.end());
        QCOMPARE(warned->level, morvane_api::log::Level::warn);
        // The record holds the bare message, while the joined line adds the game and the reason.
        // Only its beginning is compared, so further fields may follow.
        QVERIFY(std::any_of(logs.fields.begin(), logs.fields.end(), [](const std::string& f) {
            return f.starts_with("the AI opponent's decisions not read game_id=g-1 error=Operators only");
        }));
    }

    // One step a second, stopping on the last without wrapping.
    void playback_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("steps");
        QTest::newRow("from the first of three") << 0 << 3;
        QTest::newRow("from the middle of four") << 2 << 4;
        QTest::newRow("on the last step") << 2 << 3;
        QTest::newRow("one step") << 0 << 1;
    }
    void playback() {
        QFETCH(int, from);
        QFETCH(int, steps);
        Fixture fx;
        auto screen = settled(fx);
        // Every step has the same mover, so only the index and the state tell the steps apart.
        std::vector<std::string> movers(steps, "p-bob");
        opened(fx, *screen, replay_of(movers), [&] { screen->start_replay_at(gs::replay::at_most(from)); });
        QCOMPARE(screen->replaying()->at, std::size_t(from));
        // From index 0 of three steps the table gets three more entries: indexes 1 and 2, then 2
        // once more when the playback ends. That is steps - from, or 3 - 0; starting on the last
        // step leaves just the closing one.
        const auto before = table->replays.size();
        screen->toggle_play();
        QVERIFY(screen->replaying()->playing.running());
        QCOMPARE(screen->replay_map().value("play").toString(), QString::fromUtf8("‖"));
        // When the playback starts on the last step this loop does not run, and only the closing
        // second below is left.
        for (int at = from + 1; at < steps; ++at) {
            // Stopping 1 ms short shows that a step takes the full second, for each step anew and
            // not just for the first.
            fx.clock.advance(999ms);
            QCOMPARE(screen->replaying()->at, std::size_t(at - 1));
            fx.clock.advance(1ms);
            QCOMPARE(screen->replaying()->at, std::size_t(at));
            QVERIFY(last_step().forward);
            QVERIFY(screen->replaying()->playing.running());
        }
        // A second on the last step ends it, showing that step once more, unanimated.
        fx.clock.advance(1s);
        QCOMPARE(screen->replaying()->at, std::size_t(steps - 1));
        QVERIFY(!screen->replaying()->playing.running());
        QVERIFY(!last_step().forward);
        QCOMPARE(table->replays.size(), before + std::size_t(steps - from));
        QCOMPARE(screen->replay_map().value("play").toString(), QString::fromUtf8("▶"));
        // Nothing is left on the clock: the playback neither wraps to the first step nor shows the
        // last one again.
        fx.clock.advance(5s);
        QCOMPARE(table->replays.size(), before + std::size_t(steps - from));
    }

    void pause_stops_where_it_is() {
        Fixture fx;
        auto screen = settled(fx);
        opened(fx, *screen, replay_of({"p-ann", "p-bob", "p-cid", "p-ann"}), [&] { screen->start_replay(true); });
        screen->replay_press("replay-play");
        fx.clock.advance(1s);
        // The same button pauses. After one second the index is 1, and five more seconds must
        // leave it there.
        screen->replay_press("replay-play");
        QVERIFY(!screen->replaying()->playing.running());
        fx.clock.advance(5s);
        QCOMPARE(screen->replaying()->at, std::size_t(1));
    }

    // Every button and key moves the shown step; a single step forward animates; each
    // stops the playback first.
    void steps_by_buttons_and_keys_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("animate");
        // Five steps: 0 to 4.
        QTest::newRow("first") << "replay-first" << 3 << 0 << false;
        QTest::newRow("back") << "replay-back" << 3 << 2 << false;
        // At either end the index stays, but the step is handed to the table again without
        // animation.
        QTest::newRow("back on the first") << "replay-back" << 0 << 0 << false;
        QTest::newRow("forward") << "replay-forward" << 2 << 3 << true;
        QTest::newRow("forward to the last") << "replay-forward" << 3 << 4 << true;
        QTest::newRow("forward on the last") << "replay-forward" << 4 << 4 << false;
        QTest::newRow("last") << "replay-last" << 0 << 4 << false;
        // The button for the last step is a jump even from the step before it, so it does not
        // animate. The End key from the same place counts as a single step forward and does.
        QTest::newRow("last from the one before") << "replay-last" << 3 << 4 << false;
        QTest::newRow("key home") << "home" << 3 << 0 << false;
        QTest::newRow("key end") << "end" << 1 << 4 << false;
        QTest::newRow("key end from the one before") << "end" << 3 << 4 << true;
        QTest::newRow("key left") << "left" << 2 << 1 << false;
        QTest::newRow("key left on the first") << "left" << 0 << 0 << false;
        QTest::newRow("key right") << "right" << 2 << 3 << true;
        QTest::newRow("key right on the last") << "right" << 4 << 4 << false;
    }
    void steps_by_buttons_and_keys() {
        QFETCH(QString, press);
        QFETCH(int, from);
        QFETCH(int, at);
        QFETCH(bool, animate);
        Fixture fx;
        auto screen = settled(fx);
        opened(fx, *screen, replay_of({"p-ann", "p-bob", "p-cid", "p-ann", "p-bob"}),
               [&] { screen->start_replay_at(gs::replay::at_most(from)); });
        // Started so that the press has a playback to stop; without it the check that nothing is
        // running would prove nothing.
        screen->toggle_play();
        const auto before = table->replays.size();
        if (press.startsWith("replay-")) {
            screen->replay_press(press);
        } else {
            static const std::map<QString, int> keys{
                {"home", Qt::Key_Home}, {"end", Qt::Key_End}, {"left", Qt::Key_Left}, {"right", Qt::Key_Right}};
            // The replay's keys go on to whatever else wants them.
            QVERIFY(!screen->key_pressed(keys.at(press), 0, {}, true));
        }
        QCOMPARE(screen->replaying()->at, std::size_t(at));
        QVERIFY(!screen->replaying()->playing.running());
        // One press hands over exactly one step, even where the index does not change.
        QCOMPARE(table->replays.size(), before + 1);
        QCOMPARE(last_step().forward, animate);
        QCOMPARE(last_step().state, (Json{{"at", at + 1}}));
        // Three seconds on the fake clock would move a playback that had only seemed to stop.
        fx.clock.advance(3s);
        QCOMPARE(screen->replaying()->at, std::size_t(at));
    }

    void space_plays_and_pauses() {
        Fixture fx;
        auto screen = settled(fx);
        opened(fx, *screen, replay_of({"p-ann", "p-bob", "p-cid"}), [&] { screen->start_replay(true); });
        // The key does its work and is still reported as not used, so it can go on to others, as
        // with the step keys.
        QVERIFY(!screen->key_pressed(Qt::Key_Space, 0, " ", false));
        QVERIFY(screen->replaying()->playing.running());
        // One second brings the replay to index 1, so the pause that follows is seen to keep the
        // place rather than start over.
        fx.clock.advance(1s);
        QVERIFY(!screen->key_pressed(Qt::Key_Space, 0, " ", true));
        QVERIFY(!screen->replaying()->playing.running());
        QCOMPARE(screen->replaying()->at, std::size_t(1));
        // The table never sees keys during a replay.
        QVERIFY(table->keys.empty());
    }

    // The index moves on; the table's message shows and is logged.
    void a_step_the_table_cannot_read() {
        Fixture fx;
        Logs logs;
        auto screen = settled(fx);
        opened(fx, *screen, replay_of({"p-ann", "p-bob", "p-cid"}), [&] { screen->start_replay(true); });
        // Set after the opening, so the first step was read normally and only the step forward is
        // refused.
        table->refuse_step = QString("No board in this step");
        screen->replay_press("replay-forward");
        // The refusal does not take the step back: the counter and the buttons go on from index 1.
        QCOMPARE(screen->replaying()->at, std::size_t(1));
        QCOMPARE(Probe::error(*screen).value_or(QString()), QString("No board in this step"));
        QVERIFY(std::any_of(logs.records.begin(), logs.records.end(), [](const auto& r) {
            return r.message == "replay step not read" && r.level == morvane_api::log::Level::error;
        }));
        // Compared as a whole here, so a changed field name, order or value breaks this check.
        QVERIFY(std::any_of(logs.fields.begin(), logs.fields.end(), [](const std::string& f) {
            return f == "replay step not read game_id=g-1 game_type=fake-game error=No board in this step";
        }));
    }

    // Leaving hands the table the live game back; the leave button's words.
    void leaving_data() {
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("invitation");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("label");
        QTest::newRow("the button, a running game") << false << false << "button" << "Back to the game";
        QTest::newRow("the button, a finished game") << true << false << "button" << "Close replay";
        QTest::newRow("escape") << false << false << "escape" << "Back to the game";
        // With an open invitation in the state the table is not given the live game on leaving, so
        // its count of shows stays the same.
        QTest::newRow("an invitation is not shown") << false << true << "button" << "Back to the game";
    }
    void leaving() {
        QFETCH(bool, over);
        QFETCH(bool, invitation);
        QFETCH(QString, how);
        QFETCH(QString, label);
        Fixture fx;
        Json extra = Json::object();
        if (over) extra["is_game_over"] = true;
        if (invitation) extra["invitation"] = {{"from", "p-bob"}, {"to", Json::array({"p-ann"})}};
        auto screen = settled(fx, state(5, "p-ann", extra));
        opened(fx, *screen, replay_of({"p-ann", "p-bob"}), [&] { screen->start_replay(true); });
        QVERIFY(screen->replaying());
        QCOMPARE(screen->replay_map().value("leave").toString(), label);
        // A question left open from before must not survive the way out of the replay.
        Probe::asking(*screen) = "resign";
        const int shows = table->shows;
        // Escape is used up by leaving and so reported as used, unlike the step keys and space.
        if (how == "escape") QVERIFY(screen->key_pressed(Qt::Key_Escape, 0, {}, true));
        else screen->replay_press("replay-leave");
        QVERIFY(!screen->replaying());
        QVERIFY(!Probe::asking(*screen));
        // The empty entry is what tells the table that the replay is over. The live state follows
        // it as a separate show.
        QVERIFY(!table->replays.back());
        QCOMPARE(table->shows, invitation ? shows : shows + 1);
        if (!invitation) QCOMPARE(table->shown->state, (Json{{"at", 5}}));
        QVERIFY(screen->replay_map().isEmpty());
    }

    // The counter counts a first step without a move as the start, move 0.
    void the_counter_and_caption_data() {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("caption");
        // Four steps, the first perhaps the start.
        QTest::newRow("the start") << true << "replay-first" << "Move 0 of 3" << "The start";
        QTest::newRow("the start's own caption") << true << "own" << "Move 0 of 3" << "An empty board";
        QTest::newRow("the last after the start") << true << "replay-last" << "Move 3 of 3" << "Bob dropped in column 3";
        QTest::newRow("a first move") << false << "replay-first" << "Move 1 of 4" << "Bob dropped in column 3";
        QTest::newRow("the last move") << false << "replay-last" << "Move 4 of 4" << "Bob dropped in column 3";
    }
    void the_counter_and_caption() {
        QFETCH(bool, start);
        QFETCH(QString, press);
        QFETCH(QString, counter);
        QFETCH(QString, caption);
        Fixture fx;
        auto screen = settled(fx);
        // Three movers plus the start, or four movers without it: the record has four steps either
        // way.
        const std::vector<std::string> movers = start ? std::vector<std::string>{"p-ann", "p-bob", "p-cid"}
                                                      : std::vector<std::string>{"p-ann", "p-bob", "p-cid", "p-ann"};
        // Opens on the latest step, so that pressing the first-step button really moves and the
        // words are made anew.
        opened(fx, *screen, replay_of(movers, start), [&] { screen->start_replay(false); });
        if (press == "own") {
            // Given to the table before the press that shows the first step; the table's own words
            // then replace "The start".
            table->first_caption = QString("An empty board");
            screen->replay_press("replay-first");
        } else {
            screen->replay_press(press);
        }
        const auto words = screen->replay_map();
        QCOMPARE(words.value("counter").toString(), counter);
        QCOMPARE(words.value("caption").toString(), caption);
        QCOMPARE(words.value("title").toString(), QString("Replay"));
    }

    // The bar's replay button opens on the first step of a finished game, else on the latest.
    void the_bar_button_data() {
        QTest::addColumn<bool>("over");
        QTest::addColumn<int>("at");
        // Index 2 is the latest of the three steps, index 0 the first.
        QTest::newRow("a running game") << false << 2;
        QTest::newRow("a finished game") << true << 0;
    }
    void the_bar_button() {
        QFETCH(bool, over);
        QFETCH(int, at);
        Fixture fx;
        auto screen = settled(fx, state(5, "p-ann", over ? Json{{"is_game_over", true}} : Json::object()));
        // Watches from before the press: opening the replay by the bar asks for the focus once,
        // not again when the record arrives.
        QSignalSpy focus(screen.get(), &gs::GameScreen::focus_asked);
        screen->window_sized(1200, 800);
        turn();
        opened(fx, *screen, replay_of({"p-ann", "p-bob", "p-cid"}), [&] { screen->press("replay"); });
        QVERIFY(screen->replaying());
        QCOMPARE(screen->replaying()->at, std::size_t(at));
        QCOMPARE(focus.count(), 1);
    }

    // Live states still settle under a running replay, without a catch-up and without
    // taking the table from the replay.
    void a_running_replay_holds_back_the_moves_menu_and_the_catch_up() {
        Fixture fx;
        // Motion is on, so the missing step label further down is owed to the running replay and
        // not to this setting.
        fx.desk.motion.reduce = false;
        auto screen = settled(fx);
        // Gives the table a move to offer, so a menu that stays shut is shut because of the replay
        // and not for want of choices.
        table->choices = {protocol::Choice{"Drop in 1", std::nullopt, Json{{"type", "drop"}, {"column", 1}}}};
        opened(fx, *screen, replay_of({"p-ann", "p-bob", "p-cid"}), [&] { screen->start_replay(true); });
        screen->open_moves(120);
        QVERIFY(!screen->moves_menu());
        // Counted once the replay is open, so that its own load is not taken for the one the moves
        // log makes after the new state.
        const int replays = fx.asked(REPLAY);
        // The screen holds sequence 5, so this state is several steps ahead, a gap that would
        // otherwise give a catch-up something to show.
        fx.server.answer("POST", STATE, ok(state(9, "p-bob")));
        screen->version_check({"g-1", 9});
        QTRY_COMPARE(screen->state()->sequence, 9u);
        QVERIFY(screen->replaying());
        QVERIFY(!Probe::step_label(*screen));
        // Only the moves log asked for the replay again.
        QTRY_COMPARE(fx.asked(REPLAY), replays + 1);
    }
};

// The class is defined in this .cpp, so its moc output has to be included below it.
QTEST_MAIN(GameScreenReplay)
#include "tst_game_screen_replay.moc"

// Loading a game and following its changes: the first load and its retries, the
// Retry button, the live rule that decides when to load again, what settling a state
// does, and states the table cannot read.

#include "game_screen_fixture.h"

using namespace game_screen_fixture;

namespace {

constexpr auto STATE = "/games/state";
using Hints = QList<QPair<QString, int>>;

// Opens the screen on a game that loads at this sequence and waits until it shows.
std::unique_ptr<gs::GameScreen> shown(Fixture& fx, std::uint64_t sequence) {
    fx.server.answer("POST", STATE, ok(state(sequence)));
    auto screen = fx.open();
    if (!QTest::qWaitFor([&] { return Probe::position_shown(*screen) && !Probe::fetch_task(*screen).running(); }))
        qWarning("the game did not load");
    return screen;
}

}  // namespace

class GameScreenLoad : public QObject {
    Q_OBJECT
private slots:
    void the_first_load_puts_the_state_on_the_table() {
        Fixture fx;
        auto screen = shown(fx, 5);
        QVERIFY(!screen->loading());
        QCOMPARE(fx.to(STATE).size(), 1);
        QCOMPARE(fx.to(STATE).front().body, QByteArray(R"({"game_id":"g-1"})"));
        QCOMPARE(made->shows, 1);
        QCOMPARE(made->shown->me, std::optional<protocol::Seat>(0));
        QCOMPARE(made->shown->names, (std::vector<std::string>{"Ann", "Bob", "Cid"}));
        QCOMPARE(screen->state()->sequence, 5u);
        QCOMPARE(Probe::latest(*screen), 5u);
        QCOMPARE(Probe::attempts(*screen), 0u);
        QVERIFY(!screen->error());
    }

    // 2, 4, 8, 16, 30 and 30 s: each timer fires exactly at its time, never before.
    void a_failing_first_load_retries_on_its_schedule() {
        Fixture fx;
        fx.server.answer("POST", STATE, refused("game_unavailable", "no"));
        auto screen = fx.open();
        int loads = 1;
        for (const int seconds : {2, 4, 8, 16, 30, 30}) {
            QTRY_VERIFY(Probe::retry_task(*screen).running() && !Probe::fetch_task(*screen).running());
            QCOMPARE(screen->error_text(), QString("This game cannot be read right now"));
            QVERIFY(screen->loading());
            fx.clock.advance(std::chrono::seconds(seconds) - 1ms);
            QVERIFY2(!Probe::fetch_task(*screen).running(), qPrintable(QString("early at %1 s").arg(seconds)));
            fx.clock.advance(1ms);
            QVERIFY(Probe::fetch_task(*screen).running());
            ++loads;
            QTRY_COMPARE(fx.asked(STATE), loads);
        }
        // The first success ends the series and the count; the clock moves on only once
        // the last refusal is in and its retry waits.
        QTRY_VERIFY(Probe::retry_task(*screen).running() && !Probe::fetch_task(*screen).running());
        fx.server.answer("POST", STATE, ok(state(3)));
        fx.clock.advance(30s);
        QTRY_VERIFY(Probe::position_shown(*screen));
        QCOMPARE(Probe::attempts(*screen), 0u);
        QVERIFY(!Probe::retry_task(*screen).running());
    }

    void the_retry_button_loads_at_once_and_drops_the_timer() {
        Fixture fx;
        fx.server.answer("POST", STATE, refused("game_unavailable", "no"));
        auto screen = fx.open();
        QTRY_VERIFY(Probe::retry_task(*screen).running());
        screen->retry();
        QVERIFY(!screen->error());
        QVERIFY(!Probe::retry_task(*screen).running());
        QVERIFY(Probe::fetch_task(*screen).running());
        QTRY_COMPARE(fx.asked(STATE), 2);
        // This failure waits 4 s; the dropped 2 s timer never fires.
        QTRY_VERIFY(Probe::retry_task(*screen).running());
        fx.clock.advance(2s);
        QVERIFY(!Probe::fetch_task(*screen).running());
        fx.clock.advance(2s);
        QVERIFY(Probe::fetch_task(*screen).running());
    }

    // A load started meanwhile (here by a live change) keeps the timer from a second one.
    void the_retry_timer_does_nothing_while_a_load_runs() {
        Fixture fx;
        fx.server.answer_once("POST", STATE, refused("game_unavailable", "no"));
        fx.server.answer("POST", STATE, ok(state(2), 400));
        auto screen = fx.open();
        QTRY_VERIFY(Probe::retry_task(*screen).running());
        screen->version_check({"g-1", 2});
        QTRY_COMPARE(fx.asked(STATE), 2);
        fx.clock.advance(2s);
        QTRY_VERIFY(Probe::position_shown(*screen));
        QTest::qWait(50);
        QCOMPARE(fx.asked(STATE), 2);
    }

    void a_failure_after_a_state_was_shown_keeps_it_and_waits() {
        Fixture fx;
        auto screen = shown(fx, 5);
        fx.server.answer("POST", STATE, refused("game_unavailable", "no"));
        screen->fetch();
        QTRY_VERIFY(screen->error());
        QCOMPARE(*screen->error(), QString("This game cannot be read right now"));
        QVERIFY(!Probe::retry_task(*screen).running());
        QCOMPARE(screen->state()->sequence, 5u);
        // The table is handed the shown state again.
        QCOMPARE(made->shows, 2);
        QCOMPARE(made->shown->game_id, std::string("g-1"));
    }

    void an_answer_the_app_cannot_read_is_shown_and_retried() {
        Fixture fx;
        Reply broken = ok(Json::object());
        broken.body = R"({"success":true,"data":{"game_id":7}})";
        fx.server.answer("POST", STATE, broken);
        auto screen = fx.open();
        QTRY_VERIFY(Probe::retry_task(*screen).running());
        QVERIFY(screen->error());
        QVERIFY(!screen->state());
        QCOMPARE(made->shows, 0);
    }

    // Live changes: `hints` arrive on a screen showing sequence 6.
    void the_live_rule_data() {
        QTest::addColumn<Hints>("hints");
        QTest::addColumn<int>("known");  // latest sequence heard before, 0: as shown
        QTest::addColumn<int>("loads");
        QTest::addColumn<int>("latest");
        QTest::newRow("another game") << Hints{{"g-2", 9}} << 0 << 0 << 6;
        QTest::newRow("the sequence shown") << Hints{{"g-1", 6}} << 0 << 0 << 6;
        QTest::newRow("one newer") << Hints{{"g-1", 7}} << 0 << 1 << 7;
        QTest::newRow("a second while loading") << Hints{{"g-1", 7}, {"g-1", 8}} << 0 << 1 << 8;
        QTest::newRow("older, but the shown state is behind") << Hints{{"g-1", 7}} << 9 << 1 << 9;
    }
    void the_live_rule() {
        QFETCH(Hints, hints);
        QFETCH(int, known);
        QFETCH(int, loads);
        QFETCH(int, latest);
        Fixture fx;
        auto screen = shown(fx, 6);
        fx.server.answer("POST", STATE, ok(state(6), 300));
        if (known) Probe::latest(*screen) = std::uint64_t(known);
        for (const auto& [game, sequence] : hints) screen->version_check({game.toStdString(), std::uint64_t(sequence)});
        QCOMPARE(Probe::latest(*screen), std::uint64_t(latest));
        QTRY_COMPARE(fx.asked(STATE), 1 + loads);
    }

    // Sequences 7 and 8 are heard while a load started at 6 runs; it answers 7, and
    // the screen loads once more because that load was started for 6.
    void a_step_heard_during_a_load_is_loaded_after_it() {
        Fixture fx;
        auto screen = shown(fx, 6);
        fx.server.answer_once("POST", STATE, ok(state(7), 300));
        fx.server.answer("POST", STATE, ok(state(8)));
        screen->fetch();
        screen->version_check({"g-1", 7});
        screen->version_check({"g-1", 8});
        QTRY_COMPARE(screen->state()->sequence, 8u);
        QTRY_VERIFY(!Probe::fetch_task(*screen).running());
        QTest::qWait(50);
        QCOMPARE(fx.asked(STATE), 3);
        QCOMPARE(Probe::latest(*screen), 8u);
    }

    // An answer at 7 while 9 was heard: loaded again only when no request covered 9.
    void an_answer_older_than_what_was_heard_data() {
        QTest::addColumn<int>("asked_for");
        QTest::addColumn<int>("loads");
        QTest::addColumn<int>("latest");
        QTest::newRow("9 not asked for") << 5 << 1 << 9;
        QTest::newRow("9 asked for") << 9 << 0 << 7;
    }
    void an_answer_older_than_what_was_heard() {
        QFETCH(int, asked_for);
        QFETCH(int, loads);
        QFETCH(int, latest);
        Fixture fx;
        fx.server.answer_once("POST", STATE, ok(state(7), 200));
        fx.server.answer("POST", STATE, ok(state(9), 200));
        auto screen = fx.open();
        Probe::latest(*screen) = 9;
        Probe::fetched(*screen) = std::uint64_t(asked_for);
        QTRY_VERIFY(Probe::position_shown(*screen));
        QCOMPARE(screen->state()->sequence, 7u);
        QTRY_COMPARE(fx.asked(STATE), 1 + loads);
        if (!loads) QCOMPARE(Probe::latest(*screen), std::uint64_t(latest));
    }

    void a_live_change_waits_for_a_move_in_flight() {
        Fixture fx;
        auto screen = shown(fx, 6);
        fx.server.answer("POST", "/move", ok(Json::object(), 300));
        made->play(Json{{"type", "drop"}});
        QTRY_VERIFY(Probe::send_task(*screen).running());
        screen->version_check({"g-1", 8});
        QVERIFY(!Probe::fetch_task(*screen).running());
        QCOMPARE(Probe::latest(*screen), 8u);
    }

    // An invitation is never put on the table, yet the screen leaves its loading view
    // and a staged text is handed over.
    void a_state_with_an_invitation_settles_off_the_table() {
        Fixture fx;
        fx.server.answer("POST", STATE,
                         ok(state(1, "p-ann", {{"invitation", {{"from", "p-bob"}, {"to", Json::array({"p-ann"})}}}})));
        auto screen = fx.open();
        Probe::staged(*screen) = "e4";
        QTRY_VERIFY(Probe::position_shown(*screen));
        QVERIFY(screen->state()->invitation);
        QCOMPARE(made->shows, 0);
        QCOMPARE(made->stages, std::vector<std::string>{"e4"});
        QVERIFY(!Probe::staged(*screen));
        // A failed load then hands the table nothing either.
        fx.server.answer("POST", STATE, refused("game_unavailable", "no"));
        screen->fetch();
        QTRY_VERIFY(screen->error());
        QCOMPARE(made->shows, 0);
    }

    // The table's message is logged and shown; its drawing stays; the state is kept.
    void a_state_the_table_cannot_read() {
        Fixture fx;
        auto screen = shown(fx, 4);
        Logs logs;
        made->refuse = "The board is too large";
        Probe::staged(*screen) = "e4";
        fx.server.answer("POST", STATE, ok(state(5)));
        screen->fetch();
        QTRY_COMPARE(screen->state()->sequence, 5u);
        QCOMPARE(screen->error_text(), QString("The board is too large"));
        QCOMPARE(made->shown->state, Json({{"at", 4}}));
        QVERIFY(made->stages.empty());
        QCOMPARE(logs.fields, std::vector<std::string>{
                                  "state not read game_id=g-1 game_type=fake-game error=The board is too large"});
        QCOMPARE(logs.records.front().level, morvane_api::log::Level::error);
    }

    // A first state that does not read leaves the loading view up.
    void a_first_state_the_table_cannot_read_keeps_the_loading_view() {
        Fixture fx;
        fx.server.answer("POST", STATE, ok(state(5)));
        auto screen = fx.open();
        made->refuse = "bad";
        QTRY_VERIFY(screen->state());
        QVERIFY(screen->loading());
        QCOMPARE(screen->error_text(), QString("bad"));
    }

    void a_closed_screen_drops_its_late_results() {
        Fixture fx;
        Logs logs;
        fx.server.answer("POST", STATE, ok(state(5), 200));
        auto screen = fx.open();
        QPointer<gs::GameScreen> gone = screen.get();
        screen.reset();
        QTRY_COMPARE(fx.asked(STATE), 1);
        QTest::qWait(300);
        QVERIFY(!gone);
        QVERIFY(logs.records.empty());
        QCOMPARE(fx.timers.waiting(), 0u);
    }

    // Presence and drafts the live channel reports.
    void another_players_draft_reaches_the_table() {
        Fixture fx;
        auto screen = shown(fx, 3);
        screen->watch_draft({"g-2", "p-bob", Json{{"column", 1}}});  // another game
        screen->watch_draft({"g-1", "p-ann", Json{{"column", 2}}});  // the player's other device
        screen->watch_draft({"g-1", "p-zed", Json{{"column", 3}}});  // nobody at this game
        screen->watch_draft({"g-1", "p-cid", Json{{"column", 4}}});
        // The settle's own clearing comes first.
        QCOMPARE(made->watched.size(), 2u);
        QCOMPARE(made->watched.back().first, std::optional<protocol::Seat>(2));
        QCOMPARE(made->watched.back().second, std::optional<Json>(Json{{"column", 4}}));
    }

    // The chat page closes for a game without a chat: a person against the computer.
    void a_game_without_a_chat_closes_the_chat_panel_data() {
        QTest::addColumn<QString>("against");
        QTest::addColumn<int>("page");
        QTest::newRow("the computer") << R"({"strength":"easy"})" << int(gs::Panel::None);
        QTest::newRow("an AI opponent") << R"({"ai_opponent":true,"character":"wren"})" << int(gs::Panel::Chat);
    }
    void a_game_without_a_chat_closes_the_chat_panel() {
        QFETCH(QString, against);
        QFETCH(int, page);
        Fixture fx;
        fx.desk.edit().set_device("side_panel", Json("chat"));
        const Json players = {{{"id", "p-ann"}, {"name", "Ann"}},
                              {{"id", "c-1"}, {"name", "Wren"}, {"computer", Json::parse(against.toStdString())}}};
        fx.server.answer("POST", STATE, ok(state(2, "p-ann", {{"players", players}})));
        auto screen = fx.open();
        QCOMPARE(Probe::panel(*screen), gs::Panel::Chat);
        QTRY_VERIFY(Probe::position_shown(*screen));
        QCOMPARE(int(Probe::panel(*screen)), page);
    }

    void the_side_panel_comes_from_the_device_settings_data() {
        QTest::addColumn<QString>("panel");  // JSON, empty for none
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("page");
        QTest::addColumn<float>("wide");
        QTest::newRow("rules") << R"("rules")" << "150" << int(gs::Panel::Rules) << 220.0f;
        QTest::newRow("chat") << R"("chat")" << "300" << int(gs::Panel::Chat) << 300.0f;
        QTest::newRow("other case") << R"("Chat")" << R"("300")" << int(gs::Panel::None) << 260.0f;
        QTest::newRow("empty") << R"("")" << "" << int(gs::Panel::None) << 260.0f;
        QTest::newRow("a number") << "1" << "260.5" << int(gs::Panel::None) << 260.5f;
    }
    void the_side_panel_comes_from_the_device_settings() {
        QFETCH(QString, panel);
        QFETCH(QString, width);
        QFETCH(int, page);
        QFETCH(float, wide);
        Fixture fx;
        if (!panel.isEmpty()) fx.desk.edit().set_device("side_panel", Json::parse(panel.toStdString()));
        if (!width.isEmpty()) fx.desk.edit().set_device("side_panel_width", Json::parse(width.toStdString()));
        auto screen = fx.open();
        QCOMPARE(int(Probe::panel(*screen)), page);
        QCOMPARE(Probe::panel_width(*screen), wide);
    }
};

QTEST_MAIN(GameScreenLoad)
#include "tst_game_screen_load.moc"

// What the game screen tells its owner, and how a shell opening it, filling it in,
// reacting to its events and routing the live channel to it works with it.

#include "game_screen_fixture.h"
#include "game_screen_shell.h"

using namespace game_screen_fixture;
using game_screen_shell::StandInShell;
using morvane::invitation::Again;
using Answer = morvane::invitation::Reply;

namespace {

// Checks the traffic between a GameScreen and its owner in both directions. StandInShell plays the
// owner: it pushes values into the screen, and its list did records how it reacted to the screen's
// events. Probe reads the screen's inner state, while made, from the fixture, is the table the
// screen plays on. Events are delivered by the event loop after the call that caused them, so
// tests wait before comparing, and wait a little as well before claiming that nothing came.
constexpr auto STATE = "/games/state";

// The fixture comes first because the shell is built from its client, desk, timers and clock;
// destruction runs the other way, so the shell goes before the things it uses. Building an Opened
// only scripts the server with state number 5. A test can still change the shell or the answers
// before it opens the game.
struct Opened {
    Fixture fx;
    StandInShell shell{fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock}};

    explicit Opened(Json extra = Json::object()) {
        // Lets the shell find the fixture's game by name and hands other names to the real list,
        // so unknown names are still refused there.
        shell.find = [](std::string_view name) -> const protocol::Protocol* {
            return name == "fake-game" ? &FAKE_GAME : morvane::games::find(name);
        };
        fx.server.answer("POST", STATE, ok(state(5, "p-ann", std::move(extra))));
    }
    // Gives back a screen at rest with an empty record, so a test can compare did with exactly
    // what it caused. The reference holds as long as the shell keeps this screen open.
    gs::GameScreen& open() {
        shell.open_game("g-1", "fake-game");
        // The QTRY macros leave the function with a bare return, which does not fit one that
        // returns a reference. A timeout here therefore gives just a warning, and the test's own
        // checks have to fail.
        if (!QTest::qWaitFor([&] { return Probe::position_shown(*shell.open_screen); })) qWarning("no game");
        // The follow-up loads (moves log, reported players) come to rest too.
        QTest::qWait(150);
        shell.did.clear();
        return *shell.open_screen;
    }
};

}  // namespace

class GameScreenEvents : public QObject {
    Q_OBJECT
private slots:
    // The shell's steps: find the game, create, fill in, subscribe, presence, offer.
    void the_shell_opens_and_fills_a_screen() {
        // Everything is set on the shell first, and the checks after open_game do not wait: the
        // shell fills the screen in within that call. Only the position has to come from the
        // server.
        Opened o;
        morvane_api::types::GameType type;
        type.key = "fake-game";
        type.name = "Fake Game";
        type.start_options.resize(2);
        o.shell.game_types = {type};
        o.shell.rules["fake-game"] = "Drop discs.";
        o.shell.online = {"p-bob"};
        o.shell.here["g-1"] = {"p-cid"};
        o.shell.offers["g-1"] = Again{"g-2", "fake-game", "Bob"};
        o.shell.circle.friends.resize(1);
        o.shell.open_game("g-1", "fake-game");
        auto& screen = *o.shell.open_screen;
        QCOMPARE(Probe::opened_name(screen), std::string("Fake Game"));
        QCOMPARE(Probe::rules(screen), std::optional<QString>("Drop discs."));
        // The two start options of the game type arrive as two house rules.
        QCOMPARE(Probe::house_rules(screen).size(), 2u);
        QCOMPARE(Probe::game_type(screen)->name, std::string("Fake Game"));
        QCOMPARE(Probe::online(screen), std::set<std::string>{"p-bob"});
        QCOMPARE(Probe::here(screen), std::set<std::string>{"p-cid"});
        QCOMPARE(Probe::again(screen), std::optional<Again>(Again{"g-2", "fake-game", "Bob"}));
        QCOMPARE(Probe::circle(screen).friends.size(), 1u);
        QVERIFY(Probe::startable(screen));
        QTRY_VERIFY(Probe::position_shown(screen));
        // The screen's redraws reach the shell.
        QVERIFY(o.shell.redraws > 1);
    }

    // Three reasons to refuse: a name not in the list, a name that differs in capitals, and no
    // signed-in player.
    void the_shell_opens_nothing_it_cannot_play_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("signed_in");
        QTest::newRow("an unknown game type") << "no-such-game" << true;
        QTest::newRow("names are exact") << "Fake-Game" << true;
        QTest::newRow("nobody signed in") << "fake-game" << false;
    }
    void the_shell_opens_nothing_it_cannot_play() {
        QFETCH(QString, type);
        QFETCH(bool, signed_in);
        Opened o;
        if (!signed_in) o.shell.me.reset();
        o.shell.open_game("g-1", type.toStdString());
        QVERIFY(!o.shell.open_screen);
        // Gives a request time to show up; checked at once, the empty list would prove little.
        QTest::qWait(50);
        QCOMPARE(o.fx.server.requests().size(), 0);
    }

    // The one before is closed: its tasks are dropped and its events reach nobody.
    void opening_a_second_game_closes_the_first() {
        Opened o;
        o.fx.server.answer("POST", STATE, ok(state(5), 300));
        o.shell.open_game("g-1", "fake-game");
        // A QPointer turns null when its object is destroyed, so the check after the second
        // open_game shows that the old screen is gone by the time the call returns.
        QPointer<gs::GameScreen> first = o.shell.open_screen.get();
        QTRY_COMPARE(o.fx.asked(STATE), 1);
        // Even the same game id gets a new screen instead of keeping the one already open.
        o.shell.open_game("g-1", "fake-game");
        QVERIFY(!first);
        QTRY_VERIFY(Probe::position_shown(*o.shell.open_screen));
        o.shell.did.clear();
        o.shell.open_screen->profile_chosen("p-bob");
        // Exactly one entry: the new screen's event arrives, and nothing from the old one is mixed
        // in.
        QTRY_COMPARE(o.shell.did, QStringList{"profile p-bob"});
    }

    // An event arrives after the update that emitted it, and changes nothing itself.
    void events_come_after_the_update() {
        Opened o;
        auto& screen = o.open();
        QSignalSpy spy(&screen, &gs::GameScreen::open_profile);
        const auto before = screen.state();
        screen.profile_chosen("p-bob");
        // Still zero right after the call, which shows that the event is queued and not sent from
        // inside profile_chosen.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.front().front().value<gs::OpenProfile>(), gs::OpenProfile{"p-bob"});
        QCOMPARE(screen.state(), before);
        QCOMPARE(o.shell.did, QStringList{"profile p-bob"});
    }

    // A game with a daily day goes to that day's board, others to the high scores for their
    // options. The event carries the options in both cases; the shell picks the board by whether a
    // day is set.
    void open_scores_data() {
        QTest::addColumn<Json>("extra");
        QTest::addColumn<QString>("did");
        QTest::newRow("high scores") << Json{{"options", {{"size", 7}}}} << R"(scores fake-game {"size":7})";
        QTest::newRow("a daily puzzle") << Json{{"options", {{"size", 7}}}, {"daily_day", "2026-12-30"}}
                                        << "daily board fake-game 2026-12-30";
    }
    void open_scores() {
        QFETCH(Json, extra);
        QFETCH(QString, did);
        Opened o(extra);
        auto& screen = o.open();
        QSignalSpy spy(&screen, &gs::GameScreen::open_scores);
        screen.scores_clicked();
        QTRY_COMPARE(spy.count(), 1);
        const auto e = spy.front().front().value<gs::OpenScores>();
        QCOMPARE(e.game_type, std::string("fake-game"));
        QCOMPARE(e.options, Json({{"size", 7}}));
        QCOMPARE(e.daily, extra.contains("daily_day") ? std::optional<std::string>("2026-12-30") : std::nullopt);
        QCOMPARE(o.shell.did, QStringList{did});
    }

    // The new game is asked for with the same type, options and whole table, and names the old one
    // in follows so that the two can be linked.
    void play_again_follows_the_game_shown() {
        Opened o(Json{{"options", {{"size", 7}}}});
        auto& screen = o.open();
        QSignalSpy spy(&screen, &gs::GameScreen::play_again);
        screen.play_again_clicked();
        QTRY_COMPARE(spy.count(), 1);
        const auto e = spy.front().front().value<gs::PlayAgain>();
        QCOMPARE(e.follows, std::string("g-1"));
        QCOMPARE(e.game_type, std::string("fake-game"));
        QCOMPARE(e.options, Json({{"size", 7}}));
        QCOMPARE(e.seats.size(), 3u);
        // Seats are compared through the player's own seat(), so the order of the table is kept as
        // well.
        QCOMPARE(e.seats[1], screen.state()->players[1].seat());
        QCOMPARE(o.shell.did, QStringList{R"(create fake-game seats=3 options={"size":7} follows=g-1)"});
    }

    // The shell clears the offer first; the screen stays open either way.
    void answering_a_play_again_offer_data() {
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("did");
        // The reply is an enum carried as an int, so the column needs no metatype; the test casts
        // it back.
        QTest::newRow("accept") << int(Answer::Accept) << "accept g-2";
        QTest::newRow("decline") << int(Answer::Decline) << "decline g-2";
    }
    void answering_a_play_again_offer() {
        QFETCH(int, reply);
        QFETCH(QString, did);
        Opened o;
        auto& screen = o.open();
        QSignalSpy spy(&screen, &gs::GameScreen::answer_again);
        screen.again_answered(Answer(reply));  // no offer: nothing to answer
        // An event would arrive late, so the loop must run before a count of zero means anything.
        QTest::qWait(20);
        QCOMPARE(spy.count(), 0);
        screen.set_again(Again{"g-2", "fake-game", "Bob"});
        screen.again_answered(Answer(reply));
        QTRY_COMPARE(spy.count(), 1);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(spy.front().front().value<gs::AnswerAgain>(), (gs::AnswerAgain{Again{"g-2", "fake-game", "Bob"}, Answer(reply)}));
        QCOMPARE(o.shell.did, QStringList{did});
        QVERIFY(o.shell.open_screen);
        // The offer is gone from the screen after either reply, though the screen itself is still
        // open.
        QVERIFY(!Probe::again(*o.shell.open_screen));
    }

    // Accepting keeps the player in the game. Declining or withdrawing ends it for them: the shell
    // notes the game as answered, closes the screen and reloads the list, which makes two entries
    // in did instead of one.
    void answering_the_invitation_data() {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("stays_open");
        QTest::newRow("accept") << int(Answer::Accept) << true;
        QTest::newRow("decline") << int(Answer::Decline) << false;
        QTest::newRow("withdraw") << int(Answer::Withdraw) << false;
    }
    void answering_the_invitation() {
        QFETCH(int, reply);
        QFETCH(bool, stays_open);
        Opened o;
        auto& screen = o.open();
        QSignalSpy spy(&screen, &gs::GameScreen::answer_invitation);
        screen.invitation_answered(Answer(reply));
        QTRY_COMPARE(o.shell.did.size(), stays_open ? 1 : 2);
        QCOMPARE(o.shell.did.front(), QString("reply g-1 %1").arg(reply));
        // In the closing rows the screen is already destroyed, so the checks from here on read the
        // shell and the spy, not the reference.
        QCOMPARE(bool(o.shell.open_screen), stays_open);
        QCOMPARE(o.shell.answered.contains("g-1"), !stays_open);
        if (stays_open) QCOMPARE(spy.front().front().value<gs::AnswerInvitation>(), (gs::AnswerInvitation{"g-1", Answer(reply)}));
        else QCOMPARE(o.shell.did.back(), QString("games reloaded"));
    }

    // Three calls in a row, and did lists them in the same order: queued events keep the order
    // they were sent in.
    void blocking_and_settings() {
        Opened o;
        auto& screen = o.open();
        QSignalSpy settings(&screen, &gs::GameScreen::open_settings);
        screen.block_confirmed("p-cid");
        screen.settings_link(gs::OpenSettings::Game);
        screen.settings_link(gs::OpenSettings::App);
        QTRY_COMPARE(o.shell.did.size(), 3);
        QCOMPARE(o.shell.did, (QStringList{"block p-cid", "settings of fake-game", "settings"}));
        // The spy listens to the settings signal alone, so its first entry is the game link and
        // not the block.
        QCOMPARE(settings.front().front().value<gs::OpenSettings>(), gs::OpenSettings::Game);
    }

    // Escape closes a panel, then offers the table the key, then leaves the game.
    void escape_leaves_when_nothing_else_is_open() {
        Opened o;
        // Set before opening, so the screen starts with the rules panel open and the first escape
        // has something to close.
        o.fx.desk.edit().set_device("side_panel", Json("rules"));
        auto& screen = o.open();
        QSignalSpy spy(&screen, &gs::GameScreen::leave_game);
        screen.escape(true);
        QCOMPARE(Probe::panel(screen), gs::Panel::None);
        // Makes the table use up the key. The second escape therefore ends there and the game is
        // not left.
        made->takes_keys = true;
        screen.escape(true);
        QCOMPARE(made->keys.size(), 1u);
        QCOMPARE(made->keys.front().key, std::string("escape"));
        QTest::qWait(20);
        QCOMPARE(spy.count(), 0);
        // Focus in one of the screen's inputs: the table is not asked.
        screen.escape(false);
        QCOMPARE(made->keys.size(), 1u);
        // Leaving destroys the screen, so nothing after this may use the reference.
        QTRY_VERIFY(!o.shell.open_screen);
        QCOMPARE(o.shell.did, QStringList{"games reloaded"});
    }

    // An equal offer draws nothing; presence always draws.
    void values_the_shell_pushes() {
        Opened o;
        auto& screen = o.open();
        QSignalSpy drawn(&screen, &gs::GameScreen::changed);
        // There is no offer yet, so an empty one is equal to what the screen holds.
        screen.set_again(std::nullopt);
        QTest::qWait(20);
        QCOMPARE(drawn.count(), 0);
        screen.set_again(Again{"g-2", "fake-game", "Bob"});
        QTRY_COMPARE(drawn.count(), 1);
        screen.set_again(Again{"g-2", "fake-game", "Bob"});
        QTest::qWait(20);
        QCOMPARE(drawn.count(), 1);
        // Passes the set the screen already has, so this draw cannot come from a changed value.
        screen.set_online(Probe::online(screen));
        QTRY_COMPARE(drawn.count(), 2);
        screen.set_here({"p-bob"});
        QTRY_COMPARE(drawn.count(), 3);
        QCOMPARE(Probe::here(screen), std::set<std::string>{"p-bob"});
    }

    // The live channel through the shell: a reconnect reloads, a loss empties presence.
    void the_live_channel_reaches_the_screen() {
        Opened o;
        o.shell.online = {"p-bob"};
        o.shell.here["g-1"] = {"p-bob"};
        auto& screen = o.open();
        QCOMPARE(Probe::here(screen), std::set<std::string>{"p-bob"});
        // Presence is only known through the live channel, so both sets are emptied at once; the
        // checks do not wait.
        o.shell.hear({morvane_api::live::LiveEvent::Disconnected{}});
        QVERIFY(Probe::online(screen).empty());
        QVERIFY(Probe::here(screen).empty());
        o.shell.hear({morvane_api::live::LiveEvent::Connected{}});
        // The load starts inside hear(). The count of 2 below includes the one made when the game
        // opened.
        QVERIFY(Probe::fetch_task(screen).running());
        QTRY_COMPARE(o.fx.asked(STATE), 2);
        // A reconnect loads even when nothing newer was heard.
        QTRY_VERIFY(!Probe::fetch_task(screen).running());
        // The earlier load has finished by now, so a third request can only come from this
        // reconnect.
        o.shell.hear({morvane_api::live::LiveEvent::Connected{}});
        QTRY_COMPARE(o.fx.asked(STATE), 3);
        o.shell.hear({morvane_api::live::LiveEvent::Hint{{morvane_api::live::Hint::Draft{"g-1", "p-bob", Json{{"at", 1}}}}}});
        // The hint names a player id and the table is given a seat: Bob is second, so p-bob
        // becomes seat 1.
        QCOMPARE(made->watched.back().first, std::optional<protocol::Seat>(1));
    }

    // Reported players come with the screen, kept in no slot.
    void reported_players_arrive_with_the_screen() {
        Opened o;
        // Replaced before opening, because the reports are loaded as part of it.
        o.fx.server.answer("GET", "/games/g-1/reports", ok(Json{{"reported", Json::array({"p-cid"})}}));
        auto& screen = o.open();
        QTRY_COMPARE(Probe::reported(screen), std::set<std::string>{"p-cid"});
    }

    // The list of moves: one row per described move; lighting and choosing reach the table.
    void the_list_of_moves() {
        Opened o;
        auto& screen = o.open();
        screen.open_moves(120);
        QVERIFY(!screen.moves_menu());  // the table describes none
        // This move has a type of its own, which the posted body below repeats as move_type. The
        // second choice has no detail text, so both forms of a row appear.
        const Json drop = {{"type", "drop"}, {"column", 1}};
        made->choices = {{"Column 1", QString("lowest hole"), drop}, {"Column 2", std::nullopt, Json{{"column", 2}}}};
        // Stands for a replay in progress. Moves cannot be chosen from a past position, so the
        // menu stays shut until this is cleared.
        Probe::replaying(screen).emplace();
        screen.open_moves(120);
        QVERIFY(!screen.moves_menu());
        Probe::replaying(screen).reset();
        screen.open_moves(120);
        auto* menu = screen.moves_menu();
        QVERIFY(menu);
        QVERIFY(menu->has_search());
        QCOMPARE(menu->placeholder(), QString("Find a Move"));
        // Rows follow the order of the table's choices, so row 0 is Column 1 in the checks below.
        QCOMPARE(menu->entries().size(), 2u);
        QCOMPARE(menu->entries()[0].row()->detail_, std::optional<QString>("lowest hole"));
        // The first move is current as the menu opens, and lit on the table.
        QCOMPARE(menu->highlighted(), std::optional<std::size_t>(0));
        QCOMPARE(made->lit, (std::vector<std::optional<Json>>{drop}));
        screen.open_moves(120);
        QCOMPARE(screen.moves_menu(), menu);  // one at a time
        menu->light(1);
        menu->light(std::nullopt);
        // The old light is put out before the next is lit. Going from row 0 to row 1 adds an empty
        // entry and then column 2; leaving the rows adds one more empty entry. The table never has
        // two moves lit by the menu.
        QCOMPARE(made->lit, (std::vector<std::optional<Json>>{drop, std::nullopt, Json{{"column", 2}}, std::nullopt}));
        o.fx.server.answer("POST", "/move", ok(Json{{"ok", true}}));
        menu->choose(0);
        QTRY_COMPARE(o.fx.asked("/move"), 1);
        // Compared as text, so the order of the keys counts too. The whole move goes into data,
        // its type included.
        QCOMPARE(QString(o.fx.to("/move").front().body),
                 QString(R"({"game_id":"g-1","move_type":"drop","data":{"type":"drop","column":1}})"));
        QTRY_VERIFY(!screen.moves_menu());
    }

    // Presses of the action bar that reach the table.
    void action_bar_presses() {
        Opened o;
        auto& screen = o.open();
        // Set after opening: the screen reads the offered actions from the table when a press
        // arrives, not from a copy taken at the start.
        made->offered = {{"Resign", "resign", protocol::Weight::Normal}};
        screen.clicked({gs::Press::Prompt{"resign"}});
        QCOMPARE(Probe::asking(screen), std::optional<std::string>("resign"));
        QVERIFY(Probe::touched(screen));  // Ann is on turn
        screen.clicked({gs::Press::Close{}});
        QVERIFY(!Probe::asking(screen));
        screen.clicked({gs::Press::Prompt{"resign"}});
        // Running the action also closes its question, with no separate press of Close.
        screen.clicked({gs::Press::Run{"resign"}});
        QVERIFY(!Probe::asking(screen));
        // A question asked for before the state settles opens once it has.
        Probe::pending_action(screen) = "resign";
        screen.fetch();
        QTRY_COMPARE(Probe::asking(screen), std::optional<std::string>("resign"));
        QVERIFY(!Probe::pending_action(screen));
        // A settle that no longer finds the action closes the question.
        made->offered.clear();
        // The question from the step above is still open here; the reload finds no resign on offer
        // any more.
        screen.fetch();
        QTRY_VERIFY(!Probe::asking(screen));
    }

    // A scene's move and question wait for the game to show, and once it does they
    // reach the table at once, without another load.
    void a_scenes_move_and_question() {
        Opened o;
        // open() is not used because it waits for the position, and this test needs the time
        // before it is shown.
        o.shell.open_game("g-1", "fake-game");
        auto& screen = *o.shell.open_screen;
        made->offered = {{"Resign", "resign", protocol::Weight::Normal}};
        screen.stage_when_settled("e4");
        screen.ask_when_shown("resign");
        // The staged move is held by the screen: the table exists already but has not been given
        // it.
        QVERIFY(made->stages.empty());
        QTRY_VERIFY(Probe::position_shown(screen));
        QCOMPARE(made->stages, std::vector<std::string>{"e4"});
        QCOMPARE(Probe::asking(screen), std::optional<std::string>("resign"));
        screen.clicked({gs::Press::Close{}});
        // The game is showing now, so both calls take effect inside the call, and the checks do
        // not wait.
        screen.stage_when_settled("d4");
        screen.ask_when_shown("resign");
        QCOMPARE(made->stages, (std::vector<std::string>{"e4", "d4"}));
        QCOMPARE(Probe::asking(screen), std::optional<std::string>("resign"));
        // An action the table does not offer asks nothing.
        screen.clicked({gs::Press::Close{}});
        screen.ask_when_shown("draw");
        QVERIFY(!Probe::asking(screen));
        // An unknown action is dropped, not kept; left waiting, it could open a question after a
        // later load.
        QVERIFY(!Probe::pending_action(screen));
    }
};

QTEST_MAIN(GameScreenEvents)
#include "tst_game_screen_events.moc"

// The header bar: which items show, the friends badge, the your-turn list and its
// glow, the account menu and the filter dropdowns, and the filter row's logic.

#include <QTemporaryDir>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/header/bar.h"
#include "morvane/header/filters.h"
#include "morvane/header/header.h"
#include "morvane/header/menus.h"
#include "morvane/header/pulse.h"
#include "morvane/stars/stars.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Game;
using morvane_api::types::Player;
using morvane_api::types::PlayerRef;
namespace header = morvane::header;
namespace filters = morvane::header::filters;
namespace settings = morvane_kit::settings;

namespace {

// Builds a game in which the player "me" has the first seat and the others follow in the order
// given. Only "bo" gets a name of his own, "Bo"; the rest are called by their id. An empty on_turn
// leaves nobody to move, as the finished games below use it, and updated decides the order in
// lists that put the newest first.
Game game(std::string id, std::string type, std::string on_turn, std::int64_t updated,
          std::vector<std::string> others = {"bo"}) {
    Game g;
    g.id = std::move(id);
    g.game_type = std::move(type);
    g.players.push_back(PlayerRef{.id = "me", .name = "Ann"});
    for (auto& o : others) g.players.push_back(PlayerRef{.id = o, .name = o == "bo" ? "Bo" : o});
    g.current_player = std::move(on_turn);
    g.updated_at = updated;
    return g;
}

// A shell with a signed-in player whose settings file is the test's own.
struct Home {
    // The order of the members matters: the shell comes last, so it is destroyed before the
    // fixture and the folder it works with. The folder and its settings file go with the test.
    Fixture f;
    QTemporaryDir dir;
    std::filesystem::path file;
    std::unique_ptr<Shell> shell;

    explicit Home(bool admin = false) {
        f.server.answer("GET", "/players", data("[]"));
        file = std::filesystem::path(dir.path().toStdString()) / "settings.json";
        // The file doesn't exist yet, so the store starts empty, and what the shell saves goes to
        // this path, where saved_filter() reads it back.
        f.desk.edit() = settings::Store::load(file);
        auto setup = f.setup();
        // The shell runs on the fixture's clock, so a test can move time on by a known amount, as
        // the star test does.
        setup.clock = &f.clock;
        shell = std::make_unique<Shell>(f.client(), f.desk.context, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // Signs the player in by hand once the shell has settled, so that its own start can't
        // overwrite the value. The notify() after it tells the views.
        session().own_player = Player{.id = "me", .name = "Ann", .admin = admin};
        shell->notify();
    }
    Shell::Session& session() { return ShellProbe::session(*shell); }
    header::Header& bar() { return *shell->header_view(); }
    // Sets the games and lets the views follow.
    void games(std::vector<Game> active, std::vector<Game> finished = {}) {
        session().games = std::move(active);
        session().other_games = std::move(finished);
        settle();
    }
    // Runs the event loop twice, so that work queued during the first round is done as well before
    // a test looks at the views.
    void settle() {
        shell->notify();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Loads the file afresh instead of asking the store in memory, so a match proves that the
    // filter was written. With nothing saved the result is a bare null, which differs from the
    // object with three nulls that a cleared filter leaves.
    Json saved_filter() const {
        const auto store = settings::Store::load(file);
        const auto* v = store.device("home_filter");
        return v ? *v : Json();
    }
};

// The stamps rise with the number, so the last game is the newest: of three games, g2 with 1002
// comes first in the list.
std::vector<Game> waiting_games(int n) {
    std::vector<Game> out;
    for (int i = 0; i < n; ++i) out.push_back(game("g" + std::to_string(i), "chess", "me", 1000 + i));
    return out;
}

// Separators appear as "--", so a comparison checks the grouping of the rows along with their
// names.
QStringList labels(const morvane_kit::dropdown::Menu& menu) {
    QStringList out;
    for (const auto& e : menu.entries) out << (e.row() ? e.row()->label : QString("--"));
    return out;
}

QStringList checked(const morvane_kit::dropdown::Menu& menu) {
    QStringList out;
    for (const auto& e : menu.entries)
        if (e.row() && e.row()->checked_) out << e.row()->label;
    return out;
}

// Runs the action of the first row with this label that has one. QFAIL marks the test as failed
// but leaves just this helper, so the calling test goes on to its next line.
void choose(const morvane_kit::dropdown::Menu& menu, const QString& label, morvane_kit::Context& context) {
    for (const auto& e : menu.entries)
        if (e.row() && e.row()->label == label && e.row()->on_choose_) return (*e.row()->on_choose_)(context);
    QFAIL(qPrintable("no row " + label));
}

}  // namespace

// Qt Test keeps its columns as variants, so both types must be known to the meta-type system. The
// macro has to stand outside any namespace and before the code that uses the types.
Q_DECLARE_METATYPE(morvane::header::Facts)
Q_DECLARE_METATYPE(morvane::header::Shows)

class HeaderBarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // ---- what shows

    void items_show_by_state_data() {
        // Facts not named in a row keep their defaults, while Shows is filled by position, in the
        // order the comment below gives. A new member in the middle of Shows would shift the
        // values of each row.
        QTest::addColumn<header::Facts>("facts");
        QTest::addColumn<header::Shows>("shows");
        using F = header::Facts;
        using S = header::Shows;
        // home, game type, offline, game items, update, your turn, friends, account
        QTest::newRow("signed out") << F{.offline = true, .needing = 2, .offer = true, .waiting = 3}
                                    << S{false, false, false, false, false, false, true, false};
        // Waiting games and the offline mark do count once a player is signed in; the row above
        // has both and shows neither.
        QTest::newRow("signed in, offline, waiting")
            << F{.signed_in = true, .offline = true, .waiting = 3} << S{true, false, true, false, false, true, true, true};
        // The friends page covers the game, so the game type and the game's items go, although the
        // game is still open.
        QTest::newRow("game open with the friends page in front")
            << F{.signed_in = true, .game_screen = true, .friends_shown = true}
            << S{true, false, false, false, false, false, true, true};
        // The daily board hides the game's items but leaves the game type, unlike the friends page
        // in the row above.
        QTest::newRow("daily board over a game") << F{.signed_in = true, .game_screen = true, .daily_page = true}
                                                 << S{true, true, false, false, false, false, true, true};
        QTest::newRow("game open") << F{.signed_in = true, .game_screen = true}
                                   << S{true, true, false, true, false, false, true, true};
        // The update page leaves home, the offline mark and the account. Two games wait and one
        // type needs an update, yet neither gets its button here.
        QTest::newRow("update page open") << F{.signed_in = true, .update_shown = true, .offline = true,
                                               .game_screen = true, .needing = 1, .waiting = 2}
                                          << S{true, false, true, false, false, false, false, true};
        // With an outdated app even the offline mark goes, which the update page alone would keep.
        // An offer and two waiting games change nothing: home and account are what is left.
        QTest::newRow("offline while outdated")
            << F{.signed_in = true, .outdated = true, .offline = true, .game_screen = true, .offer = true, .waiting = 2}
            << S{true, false, false, false, false, false, false, true};
        // The counterpart of the rows before: the offer does bring the update item when no update
        // page is open and the app isn't outdated.
        QTest::newRow("an offer alone") << F{.signed_in = true, .offer = true}
                                        << S{true, false, false, false, true, false, true, true};
    }
    void items_show_by_state() {
        QFETCH(header::Facts, facts);
        QFETCH(header::Shows, shows);
        const auto got = header::shows(facts);
        // Compared member by member, so a failure names the item that is wrong.
        QCOMPARE(got.home, shows.home);
        QCOMPARE(got.game_type, shows.game_type);
        QCOMPARE(got.offline, shows.offline);
        QCOMPARE(got.game_items, shows.game_items);
        QCOMPARE(got.update, shows.update);
        QCOMPARE(got.your_turn, shows.your_turn);
        QCOMPARE(got.friends, shows.friends);
        QCOMPARE(got.account, shows.account);
    }

    void update_and_offer_never_show_together() {
        // Works on the shell's own list of types through a reference, so the entries added here,
        // and their removal further down, need just a settle() to reach the views.
        Home home;
        // Two built-in types need a newer app, one type this client has no table for.
        auto& types = ShellProbe::game_types(*home.shell);
        for (const char* key : {"chess", "go", "no-such-game"}) {
            morvane_api::types::GameType t;
            t.key = key;
            t.name = key;
            t.answer = morvane_api::types::Answer::Update;
            types.push_back(t);
        }
        home.settle();
        QVERIFY(home.bar().update_shown());
        auto* view = home.shell->update_header();
        QCOMPARE(view->button_id(), QString("update-header"));
        // Three types ask for an update, but the one without a table here isn't counted, which
        // makes 2.
        QCOMPARE(view->badge(), QString("2"));
        // Without them the offer would show; the bar gives it no needing count.
        types.clear();
        home.settle();
        QVERIFY(!home.bar().update_shown());
        // Neither of the two may stay once the types are gone: the bar drops its update state and
        // the header view hides as well.
        QVERIFY(!view->shown());
    }

    void the_friends_badge_sums_unread_chats_and_requests() {
        morvane::friends::Circle circle;
        QCOMPARE(header::friends_badge(circle), 0u);
        morvane_api::types::Friend bo;
        bo.chat_unread = 2;
        circle.friends.push_back(bo);
        morvane_api::types::Group group;
        group.chat_unread = 1;
        circle.groups.push_back(group);
        circle.requests.received.emplace_back();
        // Two unread messages from the friend, one from the group and one received request: 2 + 1
        // + 1 = 4. A request counts as one, whatever it holds.
        QCOMPARE(header::friends_badge(circle), 4u);

        Home home;
        home.session().circle = circle;
        home.settle();
        QCOMPARE(home.bar().friends_badge_text(), QString("4"));
    }

    void back_without_a_game_still_reloads_and_redraws() {
        // Overrides the loading with a counter, so the test sees the call itself and doesn't
        // depend on a reply from the server.
        struct Counting : Shell {
            using Shell::Shell;
            int loads = 0;
            void load_games() override { ++loads; }
        };
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        Counting shell(f.client(), f.desk.context, f.setup());
        QTRY_VERIFY(ShellProbe::settled(shell));
        // Delivers what is still queued from the shell's start. Otherwise the spy below could
        // count a signal that back() didn't cause.
        QCoreApplication::processEvents();
        QSignalSpy changed(&shell, &Shell::changed);
        shell.header_view()->back();
        QCOMPARE(shell.loads, 1);
        QTRY_COMPARE(changed.count(), 1);
    }

    // ---- the your-turn list

    void the_list_shows_eight_and_counts_all_data() {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("all");
        // The rows stop at eight while the text gives the full count. A single game gets a
        // sentence without a number.
        QTest::newRow("twelve") << 12 << 8 << "All 12 on home";
        QTest::newRow("one") << 1 << 1 << "See it on home";
    }
    void the_list_shows_eight_and_counts_all() {
        QFETCH(int, waiting);
        QFETCH(int, rows);
        QFETCH(QString, all);
        Home home;
        auto games = waiting_games(waiting);
        // Its stamp of 5000 is the newest, so if it were let in it would come first and break the
        // checks on the count and on the first key.
        games.push_back(game("mine", "chess", "bo", 5000));  // not the player's move
        home.games(games);
        QVERIFY(home.bar().your_turn_shown());
        QCOMPARE(home.bar().your_turn_count(), QString::number(waiting));
        home.shell->toggle_waiting();
        home.settle();
        QVERIFY(home.bar().waiting_open());
        const auto* model = home.bar().waiting_rows();
        QCOMPARE(model->count(), rows);
        QCOMPARE(model->items().front().values.value("elementId").toString(), QString("waiting-turn-0"));
        // Element ids go by place in the list and not by game: with twelve waiting, the last of
        // the eight rows is waiting-turn-7, while the first row holds the game g11.
        QCOMPARE(model->items().back().values.value("elementId").toString(), "waiting-turn-" + QString::number(rows - 1));
        // Newest wait first.
        QCOMPARE(model->items().front().key, "g" + QString::number(waiting - 1));
        QCOMPARE(model->items().front().values.value("opponents").toString(), QString("Bo"));
        QCOMPARE(home.bar().waiting_all(), all);
    }

    void the_button_with_nothing_waiting_leaves_the_list_closed() {
        Home home;
        home.games({game("mine", "chess", "bo", 5000)});
        QVERIFY(!home.bar().your_turn_shown());
        // The press must leave the session's flag unset, not just hide the list. A flag left on
        // would open the list by itself as soon as a game waits.
        home.bar().toggleWaiting();
        QVERIFY(!home.session().waiting_open);
        QVERIFY(!home.bar().waiting_open());
    }

    void a_press_outside_closes_and_a_second_does_nothing() {
        Home home;
        home.games(waiting_games(2));
        home.bar().toggleWaiting();
        QVERIFY(home.session().waiting_open);
        home.bar().pressedOutside();
        QVERIFY(!home.session().waiting_open);
        // Uses up the change caused by the first press, so that the spy made next counts the
        // second press alone.
        home.settle();
        QSignalSpy changed(home.shell.get(), &Shell::changed);
        home.bar().pressedOutside();
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        // The button toggles open and shut, and so does ctrl-j's call on the window's root.
        home.bar().toggleWaiting();
        home.bar().toggleWaiting();
        QVERIFY(!home.session().waiting_open);
        // Goes through the base class on purpose, so the call takes the virtual path the window
        // uses. The list is closed at this point, so the first call opens it and the second shuts
        // it.
        morvane::RootView& root = *home.shell;
        root.toggle_waiting();
        QVERIFY(home.session().waiting_open);
        root.toggle_waiting();
        QVERIFY(!home.session().waiting_open);
    }

    void an_entry_closes_the_list_and_opens_its_game() {
        Home home;
        home.games(waiting_games(3));
        home.bar().toggleWaiting();
        // Row 0 is the newest game, g2, and not the first one that was added.
        home.bar().pressWaiting(0);
        QVERIFY(!home.session().waiting_open);
        QVERIFY(home.shell->showing_game("g2"));
    }

    void see_all_goes_home_with_the_turn_list_and_saves() {
        Home home;
        home.games(waiting_games(3));
        // A page is opened first, so that the test can tell that going home closes it.
        home.session().settings_shown = true;
        home.bar().toggleWaiting();
        home.bar().pressAll();
        QVERIFY(!home.session().waiting_open);
        QVERIFY(!home.session().settings_shown);
        QCOMPARE(home.session().list_filter, std::optional(morvane::shell::ListFilter::Turn));
        // The filter is saved as a whole: the parts not in use are written as null and not left
        // out.
        QCOMPARE(home.saved_filter(), (Json{{"list", "turn"}, {"game_type", nullptr}, {"friend", nullptr}}));
    }

    // ---- the glow

    void the_glow_plays_once_for_each_new_pulse() {
        // The pulse is tried by itself, with a clock that moves only when told to. It needs no
        // window, and the test calls frame() where a drawn frame would.
        kit_fixture::Desk desk;
        morvane_kit::FakeClock clock;
        header::TurnPulse pulse(desk.context, clock);
        QVERIFY(!pulse.animating());  // 0 after start: no glow
        pulse.set_pulse(1);
        QVERIFY(pulse.animating());
        QCOMPARE(pulse.element_id(), QString("your-turn-pulse-1"));
        // Half way after 600 ms, so the glow lasts 1200 ms. The second step of 600 ms reaches the
        // end, and the frame after it clears the shadows.
        clock.advance(std::chrono::milliseconds(600));
        pulse.frame();
        QCOMPARE(pulse.progress(), 0.5);
        QCOMPARE(pulse.shadows().size(), 1);
        clock.advance(std::chrono::milliseconds(600));
        pulse.frame();
        QVERIFY(!pulse.animating());
        QVERIFY(pulse.shadows().isEmpty());
        // The same counter does not replay it; the next one does.
        pulse.set_pulse(1);
        QVERIFY(!pulse.animating());
        pulse.set_pulse(2);
        QVERIFY(pulse.animating());
    }

    void the_glow_never_plays_with_motion_off() {
        kit_fixture::Desk desk;
        desk.motion.reduce = true;
        morvane_kit::FakeClock clock;
        header::TurnPulse pulse(desk.context, clock);
        pulse.set_pulse(1);
        QVERIFY(!pulse.animating());
        pulse.frame();
        QVERIFY(pulse.shadows().isEmpty());
        // Turned off mid-pulse, it stops at the next frame.
        desk.motion.reduce = false;
        // Takes a new number, since a repeated one starts nothing whether motion is on or off.
        pulse.set_pulse(2);
        QVERIFY(pulse.animating());
        desk.motion.reduce = true;
        pulse.frame();
        QVERIFY(!pulse.animating());
    }

    void the_bar_hands_the_shells_pulse_on() {
        Home home;
        home.games(waiting_games(1));
        // Jumps from 0 straight to 3: the glow starts because the number is new, not because it
        // went up by one.
        home.session().turn_pulse = 3;
        home.settle();
        QCOMPARE(home.bar().pulse()->element_id(), QString("your-turn-pulse-3"));
        QVERIFY(home.bar().pulse()->animating());
    }

    // ---- the account menu

    void the_account_menu_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("player") << false
                                << QStringList{"Your Profile", "Settings", "Sign out", "--", "Check for updates", "morvane"};
        // An operator gets the same rows as a player, with Admin and a separator put in front of
        // them.
        QTest::newRow("operator") << true
                                  << QStringList{"Admin", "--", "Your Profile", "Settings", "Sign out", "--",
                                                 "Check for updates", "morvane"};
    }
    void the_account_menu() {
        QFETCH(bool, admin);
        QFETCH(QStringList, entries);
        Home home(admin);
        const auto menu = header::menus::account(*home.shell, admin);
        QCOMPARE(labels(menu), entries);
        QCOMPARE(menu.entries.back().row()->detail_, std::optional<QString>("0.39.0"));
    }

    void account_rows_act_on_the_shell() {
        Home home(true);
        auto& ctx = home.f.desk.context;
        // One menu serves the whole test, so its rows have to act on the shell as it is when they
        // are chosen, not as it was when the menu was built.
        const auto menu = header::menus::account(*home.shell, true);
        choose(menu, "Admin", ctx);
        QVERIFY(home.session().admin_shown);
        choose(menu, "Settings", ctx);
        QVERIFY(home.session().settings_shown);
        // Opening one page has to close the one before it; the checks after each choice look at
        // both.
        QVERIFY(!home.session().admin_shown);
        choose(menu, "Your Profile", ctx);
        // A default Who stands for the player's own profile, so the row needs no id.
        QCOMPARE(home.session().profile_who, std::optional(morvane::shell::Who{}));
        choose(menu, "morvane", ctx);
        QVERIFY(home.session().whats_new_shown);
        QVERIFY(!home.session().profile_who);
        QVERIFY(!home.session().settings_shown);
        // Comes last because it takes the player away. The wait is needed since signing out isn't
        // required to be done when the call returns.
        choose(menu, "Sign out", ctx);
        QTRY_VERIFY(!home.session().own_player);
    }

    void a_row_chosen_after_the_shell_is_gone_does_nothing() {
        Home home;
        const auto menu = header::menus::account(*home.shell, false);
        // The menu outlives the shell here, so its actions may not rely on a bare pointer to it.
        // There is nothing to compare: the test passes when the choice returns. The context still
        // lives, as it belongs to the fixture.
        home.shell.reset();
        choose(menu, "Settings", home.f.desk.context);
    }

    // ---- the filter dropdowns

    void the_type_dropdown_checks_the_chosen_row_and_saves_at_once() {
        Home home;
        home.games({game("a", "chess", "bo", 1), game("b", "go", "bo", 2)});
        auto& ctx = home.f.desk.context;
        auto* row = home.shell->filter_row();
        QCOMPARE(checked(row->type_menu()), QStringList{"All games"});
        QCOMPARE(labels(row->type_menu()), (QStringList{"All games", "chess", "go"}));
        choose(row->type_menu(), "go", ctx);
        QCOMPARE(home.session().type_filter, std::optional<std::string>("go"));
        // Read before settle(), so the choice must be on disk as soon as the action returns,
        // without waiting for the views to be refreshed.
        QCOMPARE(home.saved_filter(), (Json{{"list", nullptr}, {"game_type", "go"}, {"friend", nullptr}}));
        home.settle();
        QCOMPARE(checked(row->type_menu()), QStringList{"go"});
        QCOMPARE(row->type_label(), QString("go"));
        // Going back to all games saves a null for the type and keeps the entry in the file.
        choose(row->type_menu(), "All games", ctx);
        QCOMPARE(home.session().type_filter, std::nullopt);
        QCOMPARE(home.saved_filter(), (Json{{"list", nullptr}, {"game_type", nullptr}, {"friend", nullptr}}));
    }

    void the_friend_dropdown_keeps_the_type_filter() {
        Home home;
        morvane_api::types::Friend bo, cy, di;
        bo.id = "bo", bo.name = "Bo";
        cy.id = "cy", cy.name = "Cy";
        di.id = "di", di.name = "Di";
        // Neither by name nor in the order of the games, so the labels below can match only if the
        // menu follows this list.
        home.session().circle.friends = {di, cy, bo};
        home.session().type_filter = "chess";
        home.games({game("a", "chess", "bo", 1), game("b", "go", "bo", 2, {"cy"})}, {game("c", "chess", "", 3, {"di", "bo"})});
        auto& ctx = home.f.desk.context;
        auto* row = home.shell->filter_row();
        // Friend-list order; a friend in two games once.
        QCOMPARE(labels(row->friend_menu()), (QStringList{"All Friends", "Di", "Cy", "Bo"}));
        choose(row->friend_menu(), "Bo", ctx);
        home.settle();
        QCOMPARE(home.saved_filter(), (Json{{"list", nullptr}, {"game_type", "chess"}, {"friend", "bo"}}));
        QCOMPARE(checked(row->friend_menu()), QStringList{"Bo"});
        // The type and the friend apply together, over running and finished games alike: a and c
        // are chess with Bo, b is go with Cy, which gives 2 of 3.
        QCOMPARE(row->summary(), QString("2 of 3 Games, with Bo"));
    }

    void a_filter_naming_what_is_gone_checks_no_row() {
        Home home;
        home.session().type_filter = "mahjong";
        home.session().friend_filter = "zed";
        home.games({game("a", "chess", "bo", 1)});
        auto* row = home.shell->filter_row();
        // One game would be too few for the row to show; the filter that is set brings it up, so
        // the player has a way to clear it.
        QVERIFY(row->shown());
        QVERIFY(checked(row->type_menu()).isEmpty());
        // An unknown type is shown by its raw key, whereas an unknown friend falls back to the
        // general label and is left out of the sentence.
        QCOMPARE(row->type_label(), QString("mahjong"));
        QCOMPARE(row->friend_label(), QString("All Friends"));
        QCOMPARE(row->summary(), QString("0 of 1 Game"));
    }

    // ---- the filter row

    void the_row_shows_from_nine_games_data() {
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("section");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("clear");
        // The threshold lies between 8 and 9 games. A chosen section shows the row at any count,
        // even with no game at all, and brings the clear button with it.
        QTest::newRow("8 games") << 8 << false << false << false;
        QTest::newRow("9 games") << 9 << false << true << false;
        QTest::newRow("8 games, a section alone") << 8 << true << true << true;
        QTest::newRow("none, a section alone") << 0 << true << true << true;
    }
    void the_row_shows_from_nine_games() {
        QFETCH(int, games);
        QFETCH(bool, section);
        QFETCH(bool, shown);
        QFETCH(bool, clear);
        Home home;
        if (section) home.session().list_filter = morvane::shell::ListFilter::Waiting;
        // Games go in turn to the running and the finished list, so nine become five and four. The
        // row appears only if both lists are added together.
        std::vector<Game> active, finished;
        for (int i = 0; i < games; ++i)
            (i % 2 ? finished : active).push_back(game("g" + std::to_string(i), "chess", "bo", i));
        home.games(active, finished);
        auto* row = home.shell->filter_row();
        QCOMPARE(row->shown(), shown);
        QCOMPARE(row->clear_shown(), clear);
        QCOMPARE(row->summary(), QString());  // a section alone has no sentence
    }

    void clear_writes_three_nulls() {
        Home home;
        home.session().list_filter = morvane::shell::ListFilter::Turn;
        home.session().type_filter = "chess";
        home.session().friend_filter = "bo";
        home.games({game("a", "chess", "bo", 1)});
        home.shell->filter_row()->clear();
        QCOMPARE(home.saved_filter(), (Json{{"list", nullptr}, {"game_type", nullptr}, {"friend", nullptr}}));
        home.settle();
        // With the filters gone the single game is below the threshold again, so the whole row
        // hides and not just its clear button.
        QVERIFY(!home.shell->filter_row()->shown());
        QCOMPARE(home.shell->filter_row()->type_label(), QString("All games"));
    }

    void type_options_sort_by_name_in_byte_order() {
        std::vector<Game> games{game("1", "go", "", 0),       game("2", "chess", "", 0), game("3", "checkers", "", 0),
                                game("4", "go", "", 0),       game("5", "abalone", "", 0), game("6", "chess", "", 0)};
        // Holds pointers into the vector above, so that vector may not grow or go away while the
        // list is in use.
        filters::Games list;
        for (const auto& g : games) list.push_back(&g);
        const std::map<std::string, std::string, std::less<>> names{
            {"go", "Go"}, {"chess", "Chess"}, {"checkers", "Checkers"}, {"abalone", "abalone"}};
        // The lookup reads the result of find() unchecked, so each type in the games above needs
        // an entry in names. The transparent std::less<> lets it search with a string_view.
        const auto options = filters::type_options(list, [&](std::string_view k) { return names.find(k)->second; });
        QStringList got;
        for (const auto& o : options) got << QString::fromStdString(o.label);
        // Six games give four options, each type once. In byte order capitals come before small
        // letters, so "abalone" lands after "Go".
        QCOMPARE(got, (QStringList{"Checkers", "Chess", "Go", "abalone"}));
    }

    void the_summary_takes_its_form_from_the_total_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("1 of 12") << 12 << "" << "1 of 12 Games";
        QTest::newRow("1 of 1") << 1 << "" << "1 of 1 Game";
        QTest::newRow("with a friend") << 10 << "Bo" << "1 of 10 Games, with Bo";
    }
    void the_summary_takes_its_form_from_the_total() {
        QFETCH(int, total);
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        // Exactly one game is go and the rest are chess, so the count in front stays 1 whatever
        // the total. The choice between "Game" and "Games" must then come from the total: 12 gives
        // the plural, 1 the singular.
        std::vector<Game> games{game("0", "go", "", 0)};
        for (int i = 1; i < total; ++i) games.push_back(game(std::to_string(i), "chess", "", 0));
        filters::Games list;
        for (const auto& g : games) list.push_back(&g);
        // The friend's name is passed without a friend to filter by, so it adds its words to the
        // sentence and leaves the count alone.
        const auto got = filters::summary(list, std::string("go"), std::nullopt,
                                          name.isEmpty() ? std::nullopt : std::optional(name.toStdString()));
        // A missing sentence turns into "-", which fails the comparison with a readable text.
        QCOMPARE(QString::fromStdString(got.value_or("-")), sentence);
        QCOMPARE(filters::summary(list, std::nullopt, std::nullopt, std::nullopt), std::nullopt);
    }

    // ---- the start card's stored choices

    void the_start_card_choices_are_stored() {
        Home home;
        auto& ctx = home.f.desk.context;
        home.f.desk.edit().set_player("me");
        QVERIFY(!filters::start_card_list(ctx));
        filters::set_start_card_list(true, ctx);
        QVERIFY(filters::start_card_list(ctx));
        filters::set_start_card_list(false, ctx);
        QVERIFY(!filters::start_card_list(ctx));
        // Switching off removes the entry instead of storing false, so the file keeps no value
        // that equals the default.
        QVERIFY(!settings::stored({"app", "start_card"}, ctx));

        filters::set_start_card_kind(morvane::shell::CardKind::Alone, ctx);
        QCOMPARE(settings::stored({"app", "start_card_kind"}, ctx), std::optional<Json>("alone"));
        QCOMPARE(filters::start_card_kind(ctx), morvane::shell::CardKind::Alone);
        filters::set_start_card_kind(morvane::shell::CardKind::All, ctx);
        // All is the default kind and, like the switch above, is kept by having no entry.
        QVERIFY(!settings::stored({"app", "start_card_kind"}, ctx));
        // An unknown kind reads as all and stays in the file.
        settings::set_stored({"app", "start_card_kind"}, Json("Alone"), ctx);
        QCOMPARE(filters::start_card_kind(ctx), morvane::shell::CardKind::All);
        QVERIFY(settings::stored({"app", "start_card_kind"}, ctx));

        // The switch on the start card also drops the start flow's pick.
        home.session().picked_type = "chess";
        home.session().reveal_pick = true;
        home.shell->choose_card_kind(morvane::shell::CardKind::WithOthers);
        QCOMPARE(settings::stored({"app", "start_card_kind"}, ctx), std::optional<Json>("with_others"));
        QVERIFY(!home.session().picked_type);
        QVERIFY(!home.session().reveal_pick);
    }

    void a_star_button_toggles_and_keeps_the_oldest_first() {
        Home home;
        auto& ctx = home.f.desk.context;
        home.f.desk.edit().set_player("me");
        home.shell->toggle_star("go");
        // Sets the two stamps five seconds apart. By name chess would come before go, so the order
        // below can come only from the age of the stars.
        home.f.clock.advance(std::chrono::seconds(5));
        home.shell->toggle_star("chess");
        QCOMPARE(morvane::stars::starred_in(ctx), (std::vector<std::string>{"go", "chess"}));
        // The stamp is the wall clock's, in milliseconds.
        QCOMPARE(settings::stored({"app", "starred", "go"}, ctx), std::optional<Json>(Json(std::int64_t{1798675200000})));
        home.shell->toggle_star("go");
        QCOMPARE(morvane::stars::starred_in(ctx), std::vector<std::string>{"chess"});
        // Taking a star away deletes its entry, so starring the game again would give it a new
        // stamp.
        QVERIFY(!settings::stored({"app", "starred", "go"}, ctx));
    }

    void seat_counts_start_at_two_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("rows");
        // A minimum of 1 still starts at two players, while a minimum of 3 starts at three. The
        // row for any number comes before both.
        QTest::newRow("1 to 4") << 1 << 4 << QStringList{"Any number of players", "2 players", "3 players", "4 players"};
        QTest::newRow("3 to 6") << 3 << 6
                                << QStringList{"Any number of players", "3 players", "4 players", "5 players", "6 players"};
    }
    void seat_counts_start_at_two() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QStringList, rows);
        morvane_api::types::GameType type;
        type.min_players = std::uint32_t(min);
        type.max_players = std::uint32_t(max);
        morvane_api::types::OpenSearch current;
        current.game_type = "chess";
        // Has to lie within the range of each data row, since the test looks up the row for this
        // count further down.
        current.players = 4;
        const auto choices = filters::player_choices(current, type);
        QStringList got;
        for (const auto& c : choices) got << QString::fromStdString(c.label);
        QCOMPARE(got, rows);
        QVERIFY(!choices.front().search.players);
        QVERIFY(!filters::checked(choices.front(), current));
        // Row 0 is any number, so the count 4 sits at 4 - max(2, min) + 1. A minimum of 1 gives 4
        // - 2 + 1 = 3 and a minimum of 3 gives 4 - 3 + 1 = 2; both rows read "4 players".
        QVERIFY(filters::checked(choices[std::size_t(4 - std::max(2, min) + 1)], current));
        // A choice carries a whole search with one thing changed, so the game type of the current
        // search must still be in it.
        QCOMPARE(choices.back().search.game_type, std::optional<std::string>("chess"));
    }

    void start_option_choices_compare_values_as_json() {
        morvane_api::types::OpenSearch current;
        current.game_type = "chess";
        // The clock is stored as 1.0 and offered as the whole number 1. The two must count as
        // equal, or the label would fall back to "Clock: any".
        current.options = Json{{"clock", 1.0}, {"castle", true}};
        const std::vector<filters::OptionValue> values{{"A day", Json(1)}, {"A week", Json(7)}};
        QCOMPARE(filters::option_label(current, "clock", "Clock", values), std::string("A day"));
        const auto choices = filters::option_choices(current, "clock", "Clock", values);
        // The two values and, in front of them, the row that takes the option out of the search.
        QCOMPARE(choices.size(), std::size_t(3));
        QCOMPARE(choices[0].label, std::string("Clock: any"));
        QVERIFY(!choices[0].search.options.contains("clock"));
        QVERIFY(choices[0].search.options.contains("castle"));  // the other options stay
        QCOMPARE(choices[2].search.options["clock"], Json(7));
        current.options.erase("clock");
        QCOMPARE(filters::option_label(current, "clock", "Clock", values), std::string("Clock: any"));
        // The choices were made before the clock was erased and hold searches of their own, so it
        // is the changed current search that now matches the first of them.
        QVERIFY(filters::checked(choices[0], current));
        QVERIFY(!filters::checked(choices[1], current));
    }
};

QTEST_MAIN(HeaderBarTest)
#include "tst_header_bar.moc"

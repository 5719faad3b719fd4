// Opening a game on the shell's real game screen against the fake server, the screen's
// events and the shell's answers to them, the back step, links, the jump to the
// longest wait, the pull gesture, the window title and the presence report.

#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <fstream>
#include <sstream>

#include "morvane-api/client/live/channel.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/settings/store.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/friends/friends_page.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/tests/game_screen_fixture.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/your_turn/queue.h"

using namespace shell_fixture;
using morvane::shell::GameTypeMenu;
using morvane::shell::Pull;
using morvane::shell::PullEvent;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane::shell::Who;
using morvane_api::json::Json;
using morvane_api::types::Game;
using morvane_api::types::GameType;
using morvane_api::types::Player;
namespace gs = morvane::game_screen;
namespace live = morvane_api::live;
using Probe = gs::GameScreenProbe;

namespace {

// The macro has to be a string literal, since it is joined to the "/" at compile time. A file that
// cannot be opened gives empty bytes and no error here, so a wrong name shows up later, as a game
// that does not load.
QByteArray fixture(const char* name) {
    std::ifstream file(std::string(FIXTURES_FOURINAROW "/") + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return QByteArray::fromStdString(text.str());
}

// One plain start option and one house rule, so that a test can see the two told apart: the screen
// must receive pop_out alone. The tests also count on the two strengths and the non-empty rules
// path.
GameType four_in_a_row() {
    GameType t;
    t.key = "four-in-a-row";
    t.name = "Four in a Row";
    t.rules = "rules/four.md";
    morvane_api::types::StartOption standard;
    standard.key = "variant";
    morvane_api::types::StartOption house;
    house.key = "pop_out";
    house.house_rule = true;
    t.start_options = {standard, house};
    t.strengths = {{"easy", "Easy"}, {"hard", "Hard"}};
    return t;
}

// The defaults make a game that waits for Ann: her turn, two players, no winner. The players are
// always Ann and Bob, so a test that needs a stranger's game replaces them afterwards. The update
// time counts for the order of the your-turn queue.
Game game(std::string id, std::string type, std::string on_turn = "p-ann", std::int64_t updated = 1000) {
    Game g;
    g.id = std::move(id);
    g.game_type = std::move(type);
    g.players = {{.id = "p-ann", .name = "Ann"}, {.id = "p-bob", .name = "Bob"}};
    g.current_player = std::move(on_turn);
    g.updated_at = updated;
    return g;
}

// A shell with Ann signed in, her lists loaded, and the game state on the server.
struct Opened {
    Fixture f;
    std::unique_ptr<Shell> shell;
    Shell::Session* s = nullptr;

    // The server's answers come first because the shell starts loading as soon as it is made. The
    // "middle" state answers every game opened, whatever its id, while the replay and reports
    // answers belong to g-41.
    Opened() {
        f.answer_empty_lists();
        f.server.answer("POST", "/games/state", data(fixture("middle")));
        f.server.answer("GET", "/games/g-41/replay", data(R"({"players":[],"steps":[]})"));
        f.server.answer("GET", "/games/g-41/reports", data(R"({"reported":[]})"));
        f.server.answer("GET", "/players", data("[]"));
        auto setup = f.setup();
        setup.clock = &f.clock;
        shell = f.make("tok", std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s = &ShellProbe::session(*shell);
        s->own_player = Player{.id = "p-ann", .name = "Ann"};
        // Written after the shell has settled, so the empty lists loaded at the start cannot wipe
        // this game. The flag below counts as well: links are held until the games are loaded.
        s->games = {game("g-41", "four-in-a-row")};
        s->games_loaded = true;
        ShellProbe::game_types(*shell) = {four_in_a_row()};
    }
    gs::GameScreen* screen() const { return shell->open_screen(); }
    // Counts the requests for the active games since the shell was made, its first load included.
    // Tests therefore compare with a number taken earlier, never with zero.
    int loads() const {
        int n = 0;
        for (const auto& r : f.server.requests()) n += r.path == "/games/active";
        return n;
    }
};

}  // namespace

class ShellOpeningTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Software rendering lets the tests run without a graphics device. Qt wants the choice
        // made before the first window exists, and initTestCase runs ahead of the test functions.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Several tests compare English texts word for word, so the language must not depend on
        // the machine.
        morvane_kit::text::set_language("en");
    }

    void opening_builds_and_configures_the_screen() {
        Opened o;
        o.s->circle.friends = {{.id = "p-bob", .name = "Bob"}};
        o.s->circle.blocked.push_back({});
        o.s->circle.blocked.back().id = "p-blocked";
        // Both are online, but p-blocked is also on the blocked list, so the screen must be told
        // of p-bob alone. The map below is keyed by game id, and the screen gets only the set of
        // its own game.
        o.s->online = {"p-bob", "p-blocked"};
        o.s->here = {{"g-41", {"p-bob"}}};
        o.s->whats_new_shown = true;
        o.shell->open_game("g-41", "four-in-a-row");
        auto* screen = o.screen();
        QVERIFY(screen);
        QCOMPARE(screen->game_id(), std::string("g-41"));
        QCOMPARE(screen->protocol().name, std::string_view("four-in-a-row"));
        QVERIFY(!o.s->whats_new_shown);
        QCOMPARE(Probe::opened_name(*screen), std::string("Four in a Row"));
        // No value means that the rules are still on their way. An empty text would mean that the
        // type has none, which the next test covers.
        QCOMPARE(Probe::rules(*screen), std::nullopt);
        QCOMPARE(Probe::house_rules(*screen).size(), std::size_t(1));
        QCOMPARE(Probe::house_rules(*screen).front().key, std::string("pop_out"));
        QVERIFY(Probe::game_type(*screen) && Probe::game_type(*screen)->name == "Four in a Row");
        QCOMPARE(Probe::strengths(*screen).size(), std::size_t(2));
        QCOMPARE(Probe::circle(*screen).friends.size(), std::size_t(1));
        // Blocked players are not seen online.
        QCOMPARE(Probe::online(*screen), (std::set<std::string>{"p-bob"}));
        QCOMPARE(Probe::here(*screen), (std::set<std::string>{"p-bob"}));
        o.shell->settle();
        QCOMPARE(o.shell->page_kind(), QString("game"));
        QTRY_VERIFY(!screen->loading());
        // The number comes from the "middle" fixture, so it shows that the state loaded from the
        // server has reached the screen.
        QCOMPARE(screen->state()->sequence, 12u);
    }

    // Rules still on their way show as loading; a type without rules shows none.
    void a_type_without_rules_waits_for_nothing() {
        Opened o;
        ShellProbe::game_types(*o.shell).front().rules.clear();
        o.shell->open_game("g-41", "four-in-a-row");
        QVERIFY(o.screen());
        // A set but empty text tells the screen that there is nothing to wait for. That is why
        // has_rules() is true here although there is no text to read.
        QCOMPARE(Probe::rules(*o.screen()), std::optional(QString()));
        QVERIFY(o.screen()->has_rules());
    }

    void a_type_missing_from_the_catalogue_still_opens_under_its_key() {
        Opened o;
        // With no entry to look up, the key stands in for the name and the lists taken from the
        // catalogue stay empty. The screen can still open because its protocol does not come from
        // the catalogue.
        ShellProbe::game_types(*o.shell).clear();
        o.shell->open_game("g-41", "four-in-a-row");
        QVERIFY(o.screen());
        QCOMPARE(Probe::opened_name(*o.screen()), std::string("four-in-a-row"));
        QVERIFY(Probe::house_rules(*o.screen()).empty());
        QCOMPARE(Probe::game_type(*o.screen()), std::nullopt);
        QCOMPARE(Probe::rules(*o.screen()), std::nullopt);  // the catalogue may bring them
        QVERIFY(Probe::here(*o.screen()).empty());
    }

    void a_second_game_releases_the_first_with_its_subscriptions() {
        Opened o;
        o.shell->open_game("g-41", "four-in-a-row");
        // QPointer turns null when its object is deleted, so the test can hold the old screen
        // without keeping it alive and can wait for it to go.
        QPointer<gs::GameScreen> first = o.screen();
        o.shell->open_game("g-41", "four-in-a-row");
        QPointer<gs::GameScreen> second = o.screen();
        QVERIFY(first != second);
        // The old screen's events reach nobody, even before it is gone.
        if (first) emit first->leave_game({});
        QCOMPARE(o.shell->open_screen(), second.data());
        QTRY_VERIFY(first.isNull());
        QVERIFY(second);
    }

    void a_finished_rows_replay_opens_the_game_on_its_replay() {
        Opened o;
        // Replaces the replay without steps that Opened registered. The steps come from a fixture
        // and are pasted in as raw JSON.
        o.f.server.answer("GET", "/games/g-41/replay",
                          data("{\"players\":[{\"id\":\"p-ann\",\"name\":\"ann\"},{\"id\":\"p-bob\",\"name\":\"bob\"}],"
                               "\"steps\":" + fixture("steps") + "}"));
        o.shell->dashboard_view()->replay("g-41", "four-in-a-row");
        QVERIFY(o.screen());
        QTRY_VERIFY(Probe::replaying(*o.screen()).has_value());
        // A row whose game left the lists opens nothing and replays nothing.
        o.s->game_screen.reset();
        o.shell->dashboard_view()->replay("g-gone", "four-in-a-row");
        QVERIFY(!o.screen());
    }

    void what_is_never_opened_data() {
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<QString>("type");
        QTest::newRow("a type outside the registry") << true << "noughts";
        QTest::newRow("signed out") << false << "four-in-a-row";
    }
    void what_is_never_opened() {
        QFETCH(bool, signed_in);
        QFETCH(QString, type);
        Opened o;
        // A game is opened first, so a refused type has something it could wrongly replace. The
        // pointer comparison below shows that the very same screen is still in place.
        o.shell->open_game("g-41", "four-in-a-row");
        auto* open = o.screen();
        // Clearing the player by hand does not go through a real sign-out, so the screen is
        // removed here too and the expected pointer becomes null.
        if (!signed_in) {
            o.s->own_player.reset();
            o.s->game_screen.reset();
            open = nullptr;
        }
        o.s->whats_new_shown = true;
        o.shell->open_game("g-9", type.toStdString());
        QCOMPARE(o.screen(), open);
        // The what's-new page closes even when no game opens, in both cases.
        QVERIFY(!o.s->whats_new_shown);
    }

    void a_row_of_a_game_gone_from_the_lists_opens_nothing() {
        Opened o;
        // A row carries an id that may be out of date, so it is looked up in the lists before
        // anything opens. The same click on g-41, which is listed, does open the screen.
        o.shell->row_clicked("g-gone", "four-in-a-row");
        QVERIFY(!o.screen());
        o.shell->row_clicked("g-41", "four-in-a-row");
        QVERIFY(o.screen());
    }

    void the_screen_events_have_their_answers_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("screen_stays");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("reloads");
        // An empty page name stands for the game itself, which the test then checks by its kind.
        // The last column says whether the active games are loaded again.
        QTest::newRow("app settings") << "settings-app" << true << "settings" << false;
        QTest::newRow("the game type's page") << "settings-game" << true << "game-four-in-a-row" << false;
        QTest::newRow("leave") << "leave" << false << "dashboard" << true;
        // The answer itself goes out too; its end reloads the lists.
        QTest::newRow("accept keeps the game") << "accept" << true << "" << true;
        QTest::newRow("decline closes it") << "decline" << false << "dashboard" << true;
        QTest::newRow("withdraw closes it") << "withdraw" << false << "dashboard" << true;
    }
    void the_screen_events_have_their_answers() {
        QFETCH(QString, event);
        QFETCH(bool, screen_stays);
        QFETCH(QString, page);
        QFETCH(bool, reloads);
        Opened o;
        o.shell->open_game("g-41", "four-in-a-row");
        QPointer<gs::GameScreen> screen = o.screen();
        // The screen's own loading has to be over before the event is sent and before the load
        // count is taken.
        QTRY_VERIFY(!screen->loading());
        const int loads = o.loads();
        using morvane::invitation::Reply;
        if (event == "settings-app") screen->settings_link(gs::OpenSettings::App);
        if (event == "settings-game") screen->settings_link(gs::OpenSettings::Game);
        if (event == "leave") emit screen->leave_game({});
        if (event == "accept") emit screen->answer_invitation({"g-41", Reply::Accept});
        if (event == "decline") emit screen->answer_invitation({"g-41", Reply::Decline});
        if (event == "withdraw") emit screen->answer_invitation({"g-41", Reply::Withdraw});
        QTest::qWait(20);
        QCOMPARE(o.screen() != nullptr, screen_stays);
        // The session lets go of the screen at once, but the object may be deleted a little later,
        // hence the second, waiting check through the QPointer.
        if (!screen_stays) QTRY_VERIFY(screen.isNull());
        o.shell->settle();
        if (!page.isEmpty()) QCOMPARE(o.shell->page(), page);
        else QCOMPARE(o.shell->page_kind(), QString("game"));
        if (reloads) QTRY_VERIFY(o.loads() > loads);
        else QCOMPARE(o.loads(), loads);
        // The event names double as the last part of the path, so "decline" has to arrive at
        // /games/g-41/invitation/decline.
        if (event == "accept" || event == "decline" || event == "withdraw")
            QTRY_VERIFY(std::ranges::any_of(o.f.server.requests(), [&](const auto& r) {
                return r.method == "POST" && r.path == "/games/g-41/invitation/" + event;
            }));
    }

    // The offer to play again, answered on the screen, goes to its new game.
    void the_screens_play_again_answer_goes_out() {
        Opened o;
        // The open game is g-41, while the answer names g-42, which is in neither list. The
        // request must carry the new game's id, and the shell notes that id as answered.
        o.f.server.answer("POST", "/games/g-42/invitation/decline", morvane_testing::no_data());
        o.shell->open_game("g-41", "four-in-a-row");
        QPointer<gs::GameScreen> screen = o.screen();
        QTRY_VERIFY(!screen->loading());
        emit screen->answer_again({{"g-42", "four-in-a-row", "Bo"}, morvane::invitation::Reply::Decline});
        QTRY_VERIFY(std::ranges::any_of(o.f.server.requests(), [](const auto& r) {
            return r.method == "POST" && r.path == "/games/g-42/invitation/decline";
        }));
        QVERIFY(o.s->answered.contains("g-42"));
    }

    void a_new_friendship_replaces_the_circle() {
        Opened o;
        o.shell->open_game("g-41", "four-in-a-row");
        morvane::friends::Circle circle;
        // The event carries the complete new circle, and the session takes it over whole. The
        // changed signal has to follow so that whatever shows friends is drawn again.
        circle.friends = {{.id = "p-bob", .name = "Bob"}};
        QSignalSpy changed(o.shell.get(), &Shell::changed);
        emit o.screen()->befriended({circle});
        QCOMPARE(o.s->circle.friends.size(), std::size_t(1));
        QTRY_VERIFY(!changed.isEmpty());
    }

    void a_failure_of_the_screen_becomes_an_error_toast() {
        Opened o;
        o.shell->open_game("g-41", "four-in-a-row");
        // The text goes to the session first and becomes a toast when the shell settles, so the
        // list is read after that.
        emit o.screen()->error_notice("The move was not sent");
        o.shell->settle();
        const auto& toasts = o.shell->toast_list();
        QVERIFY(std::ranges::any_of(toasts, [](const auto& t) { return t.text == "The move was not sent"; }));
    }

    // ---- the back step, one case per row, in its order of precedence
    void the_back_step_closes_the_topmost_thing_data() {
        QTest::addColumn<QString>("open");    // what is open, comma-separated
        QTest::addColumn<QString>("closed");  // what one step closes
        // Most rows open a thing together with one that ranks below it, and together they give the
        // order. For example "daily,scores" and "scores,game" put the daily board above the scores
        // and the scores above the game. Only the named thing may close.
        QTest::newRow("update page") << "update,settings" << "update";
        QTest::newRow("another player's profile") << "profile,settings" << "profile";
        QTest::newRow("own profile as others see it") << "preview" << "preview";
        QTest::newRow("house rules") << "house-rules,game-page" << "house-rules";
        QTest::newRow("game type page") << "game-page,settings" << "game-page";
        QTest::newRow("settings") << "settings,friends" << "settings";
        QTest::newRow("friends over a game") << "friends,game" << "friends";
        QTest::newRow("admin section") << "admin-section" << "admin-section";
        QTest::newRow("admin page") << "admin,daily" << "admin";
        QTest::newRow("daily board") << "daily,scores" << "daily";
        QTest::newRow("scores") << "scores,game" << "scores";
        QTest::newRow("game screen") << "game,info" << "game";
        QTest::newRow("info") << "info,rules" << "info";
        QTest::newRow("rules") << "rules,browsing" << "rules";
        QTest::newRow("browsing") << "browsing" << "browsing";
    }
    void the_back_step_closes_the_topmost_thing() {
        QFETCH(QString, open);
        QFETCH(QString, closed);
        Opened o;
        auto& s = *o.s;
        const QStringList parts = open.split(',');
        // The game is opened before the page flags are set, because opening one closes pages: the
        // what's-new page goes that way in an earlier test.
        if (parts.contains("game")) o.shell->open_game("g-41", "four-in-a-row");
        for (const auto& p : parts) {
            if (p == "update") o.shell->update().check_now();
            if (p == "profile") s.profile_who = Who{Who::Kind::Player, "p-bob"};
            if (p == "preview") s.profile_who = Who{Who::Kind::Preview, {}};
            if (p == "house-rules") s.house_rules_page = "four-in-a-row";
            if (p == "game-page") s.game_page = "four-in-a-row";
            if (p == "settings") s.settings_shown = true;
            if (p == "friends") s.friends_shown = true;
            // Sets the operator right and the page flag together, since the admin page is meant
            // for operators.
            if (p == "admin" || p == "admin-section") s.admin_shown = s.own_player->admin = true;
            if (p == "admin-section") s.admin_section = "reports";
            if (p == "daily") s.daily_page = morvane::shell::DailyPage{"sudoku", "2026-12-31"};
            if (p == "scores") s.scores_page = morvane::shell::ScoresPage{};
            if (p == "info") s.info_page = "chess";
            if (p == "rules") s.rules_page = "chess";
            if (p == "browsing") s.browsing = true;
        }
        QVERIFY(!o.shell->update().shown() || parts.contains("update"));
        o.shell->go_back();
        QTest::qWait(10);
        const auto is_open = [&](const QString& p) {
            if (p == "update") return o.shell->update().shown();
            if (p == "profile") return s.profile_who.has_value();
            // A preview counts as open only while the profile is of the kind Preview. One step
            // back turns it into the player's own profile, so this gives false although a profile
            // is still shown.
            if (p == "preview") return s.profile_who && s.profile_who->kind == Who::Kind::Preview;
            if (p == "house-rules") return s.house_rules_page.has_value();
            if (p == "game-page") return s.game_page.has_value();
            if (p == "settings") return s.settings_shown;
            if (p == "friends") return s.friends_shown;
            if (p == "admin") return s.admin_shown;
            if (p == "admin-section") return s.admin_section.has_value();
            if (p == "daily") return s.daily_page.has_value();
            if (p == "scores") return s.scores_page.has_value();
            if (p == "game") return o.shell->open_screen() != nullptr;
            if (p == "info") return s.info_page.has_value();
            if (p == "rules") return s.rules_page.has_value();
            if (p == "browsing") return s.browsing;
            return false;
        };
        // A part must be open exactly when it is not the one to close, so closing two things at
        // once fails just as closing none does.
        for (const auto& p : parts) QVERIFY2(is_open(p) == (p != closed), qPrintable(p));
        if (closed == "preview") QVERIFY(s.profile_who && s.profile_who->kind == Who::Kind::Own);
        // Leaving a section goes back to the admin page, not out of it, so a second step would be
        // needed to close the page.
        if (closed == "admin-section") QVERIFY(s.admin_shown);
    }

    void the_back_step_does_nothing_while_outdated_or_signed_out() {
        Opened o;
        o.s->settings_shown = true;
        // The update page covers everything from here on, so the back step must not change a page
        // hidden behind it.
        ShellProbe::client(*o.shell).mark_app_outdated();
        o.shell->go_back();
        QVERIFY(o.s->settings_shown);
        // A second shell is needed because the first stays outdated, which would hide whether
        // being signed out blocks the step too.
        Opened p;
        p.s->own_player.reset();
        p.s->settings_shown = true;
        p.shell->go_back();
        QVERIFY(p.s->settings_shown);
    }

    void the_game_type_page_makes_the_covered_table_leave() {
        Opened o;
        o.shell->open_game("g-41", "four-in-a-row");
        // The second argument asks for the keyboard focus in the field for the player's own name
        // of the type. The game screen stays open beneath the page, so the step back lands on the
        // table.
        o.shell->show_game_page("four-in-a-row", true);
        QCOMPARE(o.s->game_page, std::optional<std::string>("four-in-a-row"));
        QVERIFY(o.s->focus_own_name);
        o.shell->settle();
        QCOMPARE(o.shell->page(), QString("game-four-in-a-row"));
        // The type page is not one of the pages that hide the open game's type.
        QCOMPARE(o.shell->open_game_type(), std::optional<std::string>("four-in-a-row"));
        o.shell->go_back();
        o.shell->settle();
        QCOMPARE(o.shell->page_kind(), QString("game"));
    }

    // ---- links
    void a_link_waits_for_the_first_clean_load() {
        Opened o;
        // Until the games are loaded the shell cannot tell which of them are the player's, so even
        // a link to the settings waits. Setting the flag does not follow the link by itself: the
        // test follows it a second time, and then the waiting slot is emptied.
        o.s->games_loaded = false;
        o.shell->follow_link({morvane::app_link::Route::Settings{}});
        QVERIFY(!o.s->settings_shown);
        QVERIFY(ShellProbe::route(*o.shell));
        o.s->games_loaded = true;
        o.shell->follow_link({morvane::app_link::Route::Settings{}});
        QVERIFY(o.s->settings_shown);
        QCOMPARE(ShellProbe::route(*o.shell), std::nullopt);
    }

    void links_open_what_they_name_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::newRow("friends") << "friends" << "friends";
        QTest::newRow("friend chat") << "friend" << "friends";
        QTest::newRow("own profile") << "profile" << "profile";
        QTest::newRow("settings") << "settings" << "settings";
        // An empty page name means that a game screen is expected, and the id after the colon is
        // the one it must show.
        QTest::newRow("an active game") << "game:g-41" << "";
        QTest::newRow("a finished game") << "game:g-old" << "";
    }
    void links_open_what_they_name() {
        QFETCH(QString, link);
        QFETCH(QString, page);
        Opened o;
        auto old = game("g-old", "four-in-a-row");
        // A winner makes the game finished, and it sits in the other list. The link has to search
        // both lists to find it.
        old.winners = {"p-bob"};
        o.s->other_games = {old};
        using R = morvane::app_link::Route;
        // Starts as the friends link; the lines below replace it for the other cases.
        R route{R::Friends{}};
        if (link == "friend") route = {R::Friend{"p-bob"}};
        if (link == "profile") route = {R::Profile{}};
        if (link == "settings") route = {R::Settings{}};
        if (link.startsWith("game:")) route = {R::Game{link.mid(5).toStdString()}};
        o.shell->follow_link(route);
        o.shell->settle();
        if (page.isEmpty()) {
            QVERIFY(o.screen());
            QCOMPARE(QString::fromStdString(o.screen()->game_id()), link.mid(5));
        } else {
            QCOMPARE(o.shell->page(), page);
        }
        // The friends page made by that settle takes the chat to open.
        if (link == "friend") {
            // Settling creates the friends page and hands it the chat, after which the session no
            // longer holds it. Without that handover the same chat could be opened again by a
            // later settle.
            auto* friends_page = qobject_cast<morvane::friends::Friends*>(o.shell->friends_page());
            QVERIFY(friends_page);
            QCOMPARE(friends_page->pending_open(), std::optional<std::string>("p-bob"));
            QVERIFY(!o.s->friend_chat);
        }
    }

    void a_link_to_a_game_not_the_players_is_ignored_with_a_toast() {
        Opened o;
        auto foreign = game("g-x", "four-in-a-row");
        // The game is in the list, but Ann is not among its players. Being listed is therefore not
        // enough: the players decide whether a link may open a game.
        foreign.players = {{.id = "p-cy", .name = "Cy"}, {.id = "p-bob", .name = "Bob"}};
        o.s->games.push_back(foreign);
        // Has to exist before the link is followed, since it collects only what is logged while it
        // lives.
        log_capture::Capture logs;
        o.shell->follow_link({morvane::app_link::Route::Game{"g-x"}});
        QVERIFY(!o.screen());
        o.shell->settle();
        QVERIFY(std::ranges::any_of(o.shell->toast_list(), [](const auto& t) {
            return t.text.startsWith("That game is not one of yours as Ann.");
        }));
        QVERIFY(std::ranges::any_of(logs.records, [](const auto& r) {
            return r.text.find("a link to a Game that is not the Player's is ignored") != std::string::npos &&
                   r.text.find("g-x") != std::string::npos;
        }));
    }

    void open_target_opens_games_and_chats() {
        Opened o;
        o.shell->open_target(morvane::notify::Target::game("g-41", "four-in-a-row"));
        QVERIFY(o.screen());
        o.shell->open_target(morvane::notify::Target::friend_of("p-bob"));
        QVERIFY(o.s->friends_shown);
        // Nothing has settled yet, so the chat is still in the session and not with the friends
        // page.
        QCOMPARE(o.s->friend_chat, std::optional<std::string>("p-bob"));
    }

    void removing_a_game_drops_it_from_both_lists() {
        Opened o;
        // The id "a" stands twice in this list, once as chess and once as go. Removing goes by id
        // alone and takes both, which leaves "b" here and "c" in the other list.
        o.s->games = {game("a", "chess"), game("b", "chess"), game("a", "go")};
        o.s->other_games = {game("a", "chess"), game("c", "chess")};
        o.shell->remove_game("a");
        QCOMPARE(o.s->games.size(), std::size_t(1));
        QCOMPARE(o.s->other_games.size(), std::size_t(1));
        o.shell->remove_game("zz");
        QCOMPARE(o.s->games.size(), std::size_t(1));
    }

    // ---- the your-turn queue
    void the_queue_keeps_the_games_waiting_for_the_player_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("waits");
        QTest::newRow("my turn") << "turn" << true;
        QTest::newRow("their turn") << "theirs" << false;
        QTest::newRow("won") << "won" << false;
        QTest::newRow("with outcomes") << "outcomes" << false;
        QTest::newRow("alone") << "alone" << false;
        QTest::newRow("unanswered invitation, their turn") << "invited" << true;
        QTest::newRow("invitation I started") << "started" << false;
        QTest::newRow("invitation I accepted, my turn") << "accepted" << false;
        QTest::newRow("on_turn decides over current_player") << "on_turn" << false;
        QTest::newRow("the open game") << "open" << false;
    }
    void the_queue_keeps_the_games_waiting_for_the_player() {
        QFETCH(QString, kind);
        QFETCH(bool, waits);
        // A game starts out on Ann's turn and would wait for her. The lines below change one thing
        // each, so a case shows what that one thing does to the result.
        Game g = game("g", "chess", kind == "theirs" || kind == "invited" ? "p-bob" : "p-ann");
        if (kind == "won") g.winners = {"p-bob"};
        if (kind == "outcomes") g.outcomes["p-ann"] = morvane_api::types::Outcome::Won;
        if (kind == "alone") g.players = {{.id = "p-ann", .name = "Ann"}};
        // An invitation follows its own rule and ignores the turn. It waits for Ann as long as
        // somebody else sent it and she has not accepted, even when Bob is on turn. Once she has
        // accepted it no longer waits, although the turn is hers.
        if (kind == "invited" || kind == "started" || kind == "accepted") {
            g.invitation.emplace();
            g.invitation->started_by = kind == "started" ? "p-ann" : "p-bob";
            if (kind == "accepted") g.invitation->accepted = {"p-ann"};
        }
        // The game still names Ann as its current player. The separate list names Bob alone and
        // takes precedence, so the game does not wait for her.
        if (kind == "on_turn") g.on_turn = std::vector<std::string>{"p-bob"};
        const std::vector<Game> games{g};
        // The game already on screen is left out, since there is no need to call the player to it.
        const auto open = kind == "open" ? std::optional<std::string_view>("g") : std::nullopt;
        QCOMPARE(morvane::your_turn::waiting(games, "p-ann", open).size(), std::size_t(waits ? 1 : 0));
    }

    void the_queue_puts_the_newest_wait_first_and_the_jump_takes_the_oldest() {
        Opened o;
        auto turned = game("t", "four-in-a-row");
        turned.turn.emplace();
        // The start of the turn counts before the update time: by its update at 1000 this game
        // would come second, but its turn began at 500 and puts it last.
        turned.turn->started_at = morvane_api::json::Timestamp{date::sys_seconds{std::chrono::seconds{500}}, 0};
        // Equal times: ids ascending, a prefix first.
        o.s->games = {game("b", "four-in-a-row", "p-ann", 900), turned, game("ab", "four-in-a-row", "p-ann", 900),
                      game("a", "four-in-a-row", "p-ann", 900), game("n", "four-in-a-row", "p-ann", 2000),
                      game("x", "four-in-a-row", "p-bob", 1)};
        QStringList order;
        for (const auto* g : o.shell->waiting_turns()) order << QString::fromStdString(g->id);
        // The update times are 2000 for n and 900 for a, ab and b, followed by t at 500. Game x is
        // missing because Bob is on turn.
        QCOMPARE(order, (QStringList{"n", "a", "ab", "b", "t"}));
        o.s->waiting_open = true;
        // The jump takes the back of the list, here t, and shuts the waiting panel. Of the games
        // with equal times the last by id goes first, so the next one is b.
        o.shell->jump_to_longest();
        QVERIFY(!o.s->waiting_open);
        QCOMPARE(o.screen()->game_id(), std::string("t"));
        // The open game leaves the queue; the next jump takes the next oldest.
        QCOMPARE(o.shell->waiting_turns().back()->id, std::string("b"));
        o.shell->jump_to_longest();
        QCOMPARE(o.screen()->game_id(), std::string("b"));
    }

    void the_jump_does_nothing_without_waiting_games() {
        Opened o;
        o.s->games = {game("x", "four-in-a-row", "p-bob")};
        o.s->waiting_open = true;
        o.shell->jump_to_longest();
        QVERIFY(!o.screen());
        // With nothing to jump to the panel is left as it was, unlike after a jump that opens a
        // game.
        QVERIFY(o.s->waiting_open);
        // Without a player nobody's turn can be told, so the queue is empty whatever the lists
        // hold.
        o.s->own_player.reset();
        QVERIFY(o.shell->waiting_turns().empty());
    }

    // ---- pull to refresh
    void the_pull_gesture_refreshes_past_64_px_data() {
        QTest::addColumn<QString>("steps");  // phase letter and delta, "l" for lines
        QTest::addColumn<QString>("state");  // at the end
        QTest::addColumn<bool>("refresh");
        // The movements add up from the start: 10 + 30 + 20 + 5 is 65 and refreshes, while an end
        // of 3 gives 63 and does not. Four lines count 16 px each and reach 64 exactly, which is
        // enough.
        QTest::newRow("long enough") << "s10 m30 m20 e5" << "refreshing" << true;
        QTest::newRow("one short") << "s10 m30 m20 e3" << "idle" << false;
        QTest::newRow("four lines are 64 px") << "s0 m4l e0" << "refreshing" << true;
        QTest::newRow("started upwards") << "s-5 m100 e10" << "idle" << false;
        QTest::newRow("scrolled down") << "S10 m100 e10" << "idle" << false;
        // After 10 - 50 the distance is held at zero, so the 60 that follows is counted from there
        // and still falls short of 64.
        QTest::newRow("never below zero") << "s10 m-50 m60 e0" << "idle" << false;
        QTest::newRow("cancelled") << "s10 m100 c0" << "idle" << false;
        QTest::newRow("not a gesture") << "g10" << "idle" << false;
        QTest::newRow("pulling") << "s10 m30" << "pulling" << false;
        // A pull begun away from the top stays ignored until it ends, and only then is the state
        // idle again, as the case "scrolled down" shows.
        QTest::newRow("ignored until it ends") << "S10 m30" << "ignored" << false;
    }
    void the_pull_gesture_refreshes_past_64_px() {
        QFETCH(QString, steps);
        QFETCH(QString, state);
        QFETCH(bool, refresh);
        Opened o;
        const int loads = o.loads();
        // Each step is taken by copy because it is cut down while being read: "m4l" loses its
        // phase letter and then the "l", and leaves 4 with lines set.
        for (QString step : steps.split(' ')) {
            PullEvent e;
            const QChar phase = step[0];
            step.remove(0, 1);
            if (step.endsWith('l')) {
                e.lines = true;
                step.chop(1);
            }
            e.dy = step.toDouble();
            if (phase == 's' || phase == 'S') e.phase = PullEvent::Phase::Started;
            // The capital S is a start like the small one, except that the page is not scrolled to
            // its top.
            if (phase == 'S') e.at_top = false;
            if (phase == 'm') e.phase = PullEvent::Phase::Moved;
            if (phase == 'e') e.phase = PullEvent::Phase::Ended;
            if (phase == 'c') e.phase = PullEvent::Phase::Cancelled;
            if (phase == 'g') e.gesture = false;
            o.shell->pull_step(e);
        }
        using S = Pull::State;
        const S want = state == "refreshing" ? S::Refreshing
                       : state == "pulling"  ? S::Pulling
                       : state == "ignored"  ? S::Ignored
                                             : S::Idle;
        QCOMPARE(int(o.shell->pull().state), int(want));
        // The distance so far is 10 from the start and 30 from the move.
        if (state == "pulling") QCOMPARE(o.shell->pull().distance, 40.f);
        if (refresh) {
            // A second pull while refreshing changes nothing; asked before the load can
            // have ended, which a fast loopback answer does within the wait below.
            o.shell->pull_step({PullEvent::Phase::Started, 10});
            QCOMPARE(int(o.shell->pull().state), int(S::Refreshing));
            QTRY_VERIFY(o.loads() > loads);
            // The state goes back to idle only in a settle after the load has ended, so the task
            // is awaited first.
            QTRY_VERIFY(!o.s->games_task.running());
            o.shell->settle();
            QCOMPARE(int(o.shell->pull().state), int(S::Idle));
        } else {
            QTest::qWait(10);
            QCOMPARE(o.loads(), loads);
        }
    }

    // ---- the game type menu and the open game's type
    void the_game_type_menu_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("house_rules");
        QTest::addColumn<bool>("rules");
        QTest::newRow("built in with house rules and rules") << "four-in-a-row" << true << true;
        QTest::newRow("not built in, house rules on offer") << "noughts" << false << false;
        QTest::newRow("not in the catalogue") << "chess" << false << false;
        QTest::newRow("built in, no house rules, no rules") << "go" << false << false;
    }
    void the_game_type_menu() {
        QFETCH(QString, key);
        QFETCH(bool, house_rules);
        QFETCH(bool, rules);
        Opened o;
        // This type has a house rule to offer but is not in the registry, so the menu must offer
        // none. The type go is the opposite case: it is built in but has neither house rules nor
        // rules. No entry is added for chess, which makes it the type the catalogue does not know.
        auto noughts = four_in_a_row();
        noughts.key = "noughts";
        noughts.rules.clear();
        GameType go;
        go.key = "go";
        go.name = "Go";
        ShellProbe::game_types(*o.shell).push_back(noughts);
        ShellProbe::game_types(*o.shell).push_back(go);
        const GameTypeMenu menu = o.shell->game_type_menu(key.toStdString());
        QCOMPARE(menu.offers_house_rules, house_rules);
        QCOMPARE(menu.has_rules, rules);
    }

    void the_open_game_type_is_hidden_by_pages_in_front() {
        Opened o;
        QCOMPARE(o.shell->open_game_type(), std::nullopt);
        o.shell->open_game("g-41", "four-in-a-row");
        QCOMPARE(o.shell->open_game_type(), std::optional<std::string>("four-in-a-row"));
        o.s->settings_shown = true;
        QCOMPARE(o.shell->open_game_type(), std::nullopt);
        // Cleared again so that the profile alone has to hide the game's type in the last check.
        o.s->settings_shown = false;
        o.s->profile_who = Who{};
        QCOMPARE(o.shell->open_game_type(), std::nullopt);
    }

    // ---- the window title and the presence report
    void the_title_follows_the_open_game_and_its_own_name() {
        Opened o;
        QQuickWindow window;
        o.shell->set_window(&window);
        o.shell->settle();
        QCOMPARE(window.title(), QString("morvane"));
        o.f.desk.edit().set_player("p-ann");
        // The player's own name for the type goes before the catalogue's "Four in a Row", so the
        // title must say "Connect".
        o.f.desk.edit().record({"app", "game_names", "four-in-a-row"}, Json("Connect"));
        o.shell->open_game("g-41", "four-in-a-row");
        o.shell->settle();
        QCOMPARE(window.title(), QString("Connect · morvane"));
        // Unchanged titles are not given again.
        window.setTitle("set elsewhere");
        // The shell remembers the title it gave last and compares with that, not with what the
        // window shows. An unchanged title is therefore not set again, and the foreign one
        // survives.
        o.shell->settle();
        QCOMPARE(window.title(), QString("set elsewhere"));
        // The settings page hides the type of the open game, so the title falls back to the plain
        // one although the game is still open.
        o.s->settings_shown = true;
        o.shell->settle();
        QCOMPARE(window.title(), QString("morvane"));
        // The window is declared after the shell's holder and is destroyed first, so the shell
        // must let go of its pointer before that.
        o.shell->set_window(nullptr);
    }

    void presence_is_reported_once_per_change_and_only_with_a_sender() {
        Opened o;
        auto [sender, receiver] = live::channel<live::Signal>();
        // Empties the channel on each call, so a result holds what was sent since the call before.
        // Signals of other kinds are skipped, and a report without a game reads "none".
        const auto sent = [&receiver] {
            QStringList out;
            while (auto signal = receiver.try_receive())
                if (const auto* here = std::get_if<live::Signal::Here>(&signal->kind))
                    out << (here->game_id ? QString::fromStdString(*here->game_id) : QString("none"));
            return out;
        };
        // No sender: opening and closing report nothing.
        o.shell->open_game("g-41", "four-in-a-row");
        // The shell settles twice here and in the steps below, as it would over two frames. A
        // report repeated without a change would show up as a second entry.
        o.shell->settle();
        o.shell->settle();
        QVERIFY(sent().isEmpty());
        // Once a sender exists, the game open then is reported, once over two frames.
        o.shell->set_typist(live::Typist(sender));
        o.shell->settle();
        o.shell->settle();
        QCOMPARE(sent(), (QStringList{"g-41"}));
        // Closing the game is a change of its own and is reported, with no game id in the signal.
        o.s->game_screen.reset();
        o.shell->settle();
        o.shell->settle();
        QCOMPARE(sent(), (QStringList{"none"}));
        // A new channel forgets what was told.
        o.shell->open_game("g-41", "four-in-a-row");
        o.shell->settle();
        // Giving a typist counts as a new channel even though the sender is the same one. The open
        // game is told again, so g-41 appears once from the settle before and once from the one
        // after.
        o.shell->set_typist(live::Typist(sender));
        o.shell->settle();
        QCOMPARE(sent(), (QStringList{"g-41", "g-41"}));
    }
};

// The test class is declared in this source file and uses Q_OBJECT, so the moc result has to be
// included at the end, where the class is already known.
QTEST_MAIN(ShellOpeningTest)
#include "tst_shell_opening.moc"

// The start-up scene against the fake server: opened once by the first games load
// with its kind's action, a game that is in neither list logged and left unopened,
// readiness judged by kind (and held back by a running load and by logos still on
// their way), "scene_ready" written once, the signed-out scenes, and the scene's own
// scroll of the page body.

#include <fstream>
#include <sstream>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "morvane/app.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/friends/friends_page.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/pictures/marks.h"
#include "morvane/start/service.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace scene = morvane::scene;
namespace update = morvane::update;

namespace {

QByteArray game_json(const char* id, const char* on_turn) {
    return QByteArray("{\"id\":\"") + id +
           "\",\"game_type\":\"chess\",\"players\":[{\"id\":\"me\",\"name\":\"Me\"},{\"id\":\"bo\",\"name\":\"Bo\"}],"
           "\"updated_at\":5,\"sequence\":1,\"current_player\":\"" +
           on_turn + "\"}";
}

QByteArray type_json(const char* key, const char* name, const char* extra = "") {
    return QByteArray("\"") + key + "\":{\"key\":\"" + key + "\",\"name\":\"" + name +
           "\",\"description\":\"\",\"min_players\":2,\"max_players\":2" + extra + "}";
}

// Games g1 (the player's turn) and g2 (finished); chess and reversi.
void answer_lists(Fixture& f, QByteArray types = "{" + type_json("chess", "Chess") + "," +
                                                 type_json("reversi", "Reversi") + "}") {
    f.server.answer("GET", "/games/active", data("{\"a\":" + game_json("g1", "me") + "}"));
    f.server.answer("GET", "/games/completed", data("{\"b\":" + game_json("g2", "bo") + "}"));
    f.server.answer("GET", "/open-games/mine", data("[]"));
    f.server.answer("GET", "/game-types", data(types));
    f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
    f.server.answer("GET", "/open-games/counts", data("{}"));
    // Today's chess puzzle is g1; the daily board and the high scores of chess.
    f.server.answer("GET", "/game-types/chess/daily", data(R"({"game_type":"chess","day":"2026-12-31","game_id":"g1"})"));
    f.server.answer("GET", "/game-types/chess/daily-board",
                    data(R"({"game_type":"chess","day":"2026-12-30","today":false,"solved":3,"rows":[]})"));
    f.server.answer("GET", "/game-types/chess/high-score-boards", data("[{}]"));
    f.server.answer("POST", "/high-score-board", data(R"({"game_type":"chess","options":{},"minimum_games":3,"rows":[]})"));
    // Every profile asked for, and the own profile's extras.
    f.server.answer("POST", "/players/profile", data(R"({"name":"Bo","player_code":"BO-7"})"));
    f.server.answer("GET", "/players/name", data(R"({"name":"Me"})"));
    f.server.answer("GET", "/players/picture", data(R"({"picture":"initial","offered":[],"path":""})"));
    f.server.answer("GET", "/players/stats", data(R"({"stats":[]})"));
    // The friends page's own lists.
    f.server.answer("GET", "/beta-invites", data("[]"));
    f.server.answer("GET", "/invite-links", data("[]"));
    f.server.answer("GET", "/players/shared", data("[]"));
}

int told(const log_capture::Capture& logs) {
    int n = 0;
    for (const auto& r : logs.of("morvane::shell")) n += r.text == "scene_ready" || r.text.starts_with("scene_ready ");
    return n;
}

// The failure a scene was told shown with; empty when it showed what it asked for.
std::string told_failure(const log_capture::Capture& logs) {
    for (const auto& r : logs.of("morvane::shell"))
        if (r.text.starts_with("scene_ready ")) return r.text.substr(12);
    return {};
}

bool logged(const log_capture::Capture& logs, const std::string& text) {
    for (const auto& r : logs.records)
        if (r.text.find(text) != std::string::npos) return true;
    return false;
}

QQuickItem* find_item(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted) {
    if (wanted(item)) return item;
    for (auto* child : item->childItems())
        if (auto* found = find_item(child, wanted)) return found;
    return nullptr;
}

// A shell with the player set by hand, in a shown window of its own, the scene staged.
struct Staged {
    Fixture f;
    std::unique_ptr<Shell> shell;
    QQuickWindow window;

    explicit Staged(std::optional<scene::Scene> staged, bool lists = true) {
        f.server.answer("GET", "/players", data("[]"));
        if (lists) answer_lists(f);
        auto setup = f.setup();
        setup.scene = std::move(staged);
        shell = std::make_unique<Shell>(f.client("tok"), f.desk.context, std::move(setup));
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
        session().own_player = Player{.id = "me", .name = "Me"};
        session().own_player->admin = true;  // the admin scene is an operator's
        session().load_failure.reset();
        window.resize(400, 300);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("no window");
        shell->set_window(&window);
    }
    ~Staged() { shell->set_window(nullptr); }
    Shell::Session& session() { return ShellProbe::session(*shell); }
    bool load() {
        shell->load_games();
        return QTest::qWaitFor([&] { return !session().games_task.running(); });
    }
};

}  // namespace

class ShellScenesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ::unsetenv("MORVANE_SMOKE");
        morvane_kit::text::set_language("en");
    }

    // Each kind opens its page with the first load and is told shown, or, for the pages
    // whose views are not loaded here (the admin without its statistics), never.
    void opens_each_kind_and_tells_it_shown_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");  // the page the shell chose after the load
        QTest::addColumn<bool>("shown");
        QTest::newRow("dashboard") << "dashboard" << "dashboard" << true;
        QTest::newRow("all games") << "browse" << "all-games" << true;
        QTest::newRow("settings") << "settings" << "settings" << true;
        QTest::newRow("what's new") << "home" << "whats-new" << true;
        QTest::newRow("your-turn list") << "waiting_turns" << "dashboard" << true;
        QTest::newRow("info page") << "changes chess" << "info" << true;
        QTest::newRow("house rules") << "house_rules chess" << "house-rules" << true;
        QTest::newRow("open seats") << "open_seats type=chess name=Bo" << "open-seats" << true;
        QTest::newRow("daily row") << "daily_row chess" << "dashboard" << true;
        QTest::newRow("daily row that fails") << "daily_row reversi" << "dashboard" << true;
        QTest::newRow("daily board") << "daily_board chess 2026-12-30" << "daily" << true;
        QTest::newRow("high scores") << "scores chess" << "scores" << true;
        QTest::newRow("update offered") << "update_offer" << "dashboard" << true;
        QTest::newRow("newest version") << "updating" << "update" << true;
        QTest::newRow("app outdated") << "outdated" << "update" << true;
        QTest::newRow("game not found") << "game_at nowhere" << "dashboard" << false;
        QTest::newRow("players page, signed in") << "unopened" << "dashboard" << false;
        QTest::newRow("friends") << "friends" << "friends" << true;
        QTest::newRow("own profile") << "profile" << "profile" << true;
        QTest::newRow("own profile by its id") << "profile me" << "profile" << true;
        QTest::newRow("another player's profile") << "profile bo" << "profile-bo" << true;
        // Nothing answers the statistics here: the page says so, and that is shown.
        QTest::newRow("admin section") << "admin invites" << "admin-invites" << true;
    }
    void opens_each_kind_and_tells_it_shown() {
        QFETCH(QString, text);
        QFETCH(QString, page);
        QFETCH(bool, shown);
        const auto staged = scene::scene_from(text.toStdString());
        QVERIFY(staged);
        log_capture::Capture logs;
        Staged t(staged);
        QTest::qWait(150);
        QVERIFY(!t.shell->scene_opened());
        QCOMPARE(told(logs), 0);  // nothing before the scene is opened
        QVERIFY(t.load());
        QVERIFY(t.shell->scene_opened());
        QTRY_COMPARE(t.shell->page(), page);
        if (shown) {
            QTRY_COMPARE(told(logs), 1);
            QVERIFY(t.shell->scene_ready());
            if (page == "friends") QCOMPARE(told_failure(logs), std::string());
        } else {
            QTest::qWait(400);
            QCOMPARE(told(logs), 0);
            QVERIFY(!t.shell->scene_ready());
        }
    }

    // A page that cannot load is shown once its failure is, and the log line says why,
    // so that the automation ends instead of waiting.
    void a_page_that_fails_is_shown_with_its_failure_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("daily board") << "daily_board chess 2026-12-30" << QByteArray("GET") << "/game-types/chess/daily-board";
        QTest::newRow("high scores' tabs") << "scores chess" << QByteArray("GET") << "/game-types/chess/high-score-boards";
        QTest::newRow("high scores' board") << "scores chess" << QByteArray("POST") << "/high-score-board";
        QTest::newRow("admin statistics") << "admin" << QByteArray("GET") << "/admin/stats";
        QTest::newRow("open seats") << "open_seats type=chess" << QByteArray("GET") << "/open-games/search";
        QTest::newRow("friends' invitations") << "friends" << QByteArray("GET") << "/beta-invites";
    }
    void a_page_that_fails_is_shown_with_its_failure() {
        QFETCH(QString, text);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        const auto staged = scene::scene_from(text.toStdString());
        QVERIFY(staged);
        log_capture::Capture logs;
        Staged t(staged);
        t.f.server.answer(method, path, refusal("game_unavailable"));
        QVERIFY(t.load());
        QTRY_COMPARE(told(logs), 1);
        QCOMPARE(told_failure(logs), std::string("failed=\"This game cannot be read right now\""));
        QTest::qWait(200);
        QCOMPARE(told(logs), 1);
    }

    // A replay that cannot be had is shown once its screen says why, with the reason
    // in the log line: a game without steps, or a replay the server refused.
    void a_replay_that_fails_is_shown_with_its_failure_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("failure");
        QTest::newRow("no steps") << false << "No Move has been made yet";
        QTest::newRow("refused") << true << "This game cannot be read right now";
    }
    void a_replay_that_fails_is_shown_with_its_failure() {
        QFETCH(bool, refused);
        QFETCH(QString, failure);
        log_capture::Capture logs;
        Staged t(scene::Scene{scene::ReplayAt{"g-41", 0}}, false);
        answer_lists(t.f, "{" + type_json("four-in-a-row", "Four in a Row") + "}");
        const QByteArray four = R"({"id":"g-41","game_type":"four-in-a-row","players":[{"id":"me","name":"Me"},)"
                                R"({"id":"bo","name":"Bo"}],"updated_at":5,"sequence":12,"current_player":"me"})";
        t.f.server.answer("GET", "/games/active", data("{\"a\":" + four + "}"));
        std::ifstream file(std::string(FIXTURES_FOURINAROW) + "/middle.json");
        std::stringstream state;
        state << file.rdbuf();
        t.f.server.answer("POST", "/games/state", data(QByteArray::fromStdString(state.str())));
        t.f.server.answer("GET", "/games/g-41/replay",
                          refused ? refusal("game_unavailable") : data(R"({"players":[],"steps":[]})"));
        QVERIFY(t.load());
        QVERIFY(t.shell->showing_game("g-41"));
        QTRY_COMPARE(told(logs), 1);
        QCOMPARE(told_failure(logs), "failed=\"" + failure.toStdString() + "\"");
        QVERIFY(!t.shell->open_screen()->replaying());
    }

    // A game scene shows what it names: the rules, the gear, the question asked. A
    // question the table does not offer now is told with its reason, not as shown.
    void a_game_scene_shows_what_it_names_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("resignable");  // the state offers resigning
        QTest::addColumn<QString>("shows");
        QTest::addColumn<std::string>("failure");
        QTest::newRow("rules") << "game_at g-41 display_a" << true << "rules" << std::string();
        QTest::newRow("gear") << "game_at g-41 display_b" << true << "gear" << std::string();
        QTest::newRow("question") << "game_at g-41 question=resign" << true << "question" << std::string();
        QTest::newRow("question not offered now") << "game_at g-41 question=resign" << false << ""
                                                  << std::string("failed=\"the game does not offer resign now\"");
        QTest::newRow("question of no action") << "game_at g-41 question=castle" << true << ""
                                               << std::string("failed=\"the game does not offer castle now\"");
        QTest::newRow("rules come before the question") << "game_at g-41 display_a question=castle" << true << "rules"
                                                        << std::string();
    }
    void a_game_scene_shows_what_it_names() {
        QFETCH(QString, text);
        QFETCH(bool, resignable);
        QFETCH(QString, shows);
        QFETCH(std::string, failure);
        log_capture::Capture logs;
        Staged t(scene::scene_from(text.toStdString()), false);
        answer_lists(t.f, "{" + type_json("four-in-a-row", "Four in a Row") + "}");
        const QByteArray four = R"({"id":"g-41","game_type":"four-in-a-row","players":[{"id":"me","name":"Me"},)"
                                R"({"id":"bo","name":"Bo"}],"updated_at":5,"sequence":12,"current_player":"me"})";
        t.f.server.answer("GET", "/games/active", data("{\"a\":" + four + "}"));
        std::ifstream file(std::string(FIXTURES_FOURINAROW) + "/middle.json");
        std::stringstream text_of_state;
        text_of_state << file.rdbuf();
        auto state = morvane_api::json::Json::parse(text_of_state.str());
        state["players"][0]["id"] = "me";
        state["current_player"] = "me";
        if (!resignable) state["legal_moves"].erase(state["legal_moves"].size() - 1);
        t.f.server.answer("POST", "/games/state", data(QByteArray::fromStdString(state.dump())));
        t.f.server.answer("GET", "/games/g-41/replay", data(R"({"players":[],"steps":[]})"));
        QVERIFY(t.load());
        QVERIFY(t.shell->showing_game("g-41"));
        QTRY_COMPARE(told(logs), 1);
        QCOMPARE(told_failure(logs), failure);
        auto* screen = t.shell->open_screen();
        if (shows == "rules") QCOMPARE(screen->side_panel(), morvane::game_screen::Panel::Rules);
        QCOMPARE(screen->property("gearOpen").toBool(), shows == "gear");
        QCOMPARE(screen->asking(), shows == "question" ? std::optional<std::string>("resign") : std::nullopt);
    }

    // A chat scene opens the chat it names, a friend's by the player id and a group's by
    // the group's id, and is told shown only once that chat is open. An id the circle
    // does not hold (a group's chat has an id of its own) is told with its reason
    // rather than shown as the page without the chat.
    void a_chat_scene_opens_the_chat_it_names_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("friend_chat");
        QTest::addColumn<QString>("group_chat");
        QTest::addColumn<std::string>("failure");
        QTest::newRow("a friend") << "bo" << "bo" << "" << std::string();
        QTest::newRow("a group") << "g1" << "" << "g1" << std::string();
        QTest::newRow("a group's chat") << "c-g1" << "" << "" << std::string("failed=\"no friend or group has the id c-g1\"");
        QTest::newRow("nobody") << "zz" << "" << "" << std::string("failed=\"no friend or group has the id zz\"");
    }
    void a_chat_scene_opens_the_chat_it_names() {
        QFETCH(QString, id);
        QFETCH(QString, friend_chat);
        QFETCH(QString, group_chat);
        QFETCH(std::string, failure);
        log_capture::Capture logs;
        Staged t(scene::Scene{scene::Friends{{scene::FriendsAt::Chat{id.toStdString()}}}});
        t.f.server.answer("GET", "/friends", data(R"([{"id":"bo","name":"Bo","chat_id":"c-bo"}])"));
        t.f.server.answer("GET", "/friends/former", data("[]"));
        t.f.server.answer("GET", "/groups",
                          data(R"([{"id":"g1","name":"Thursday club","members":[{"id":"bo","name":"Bo"}],"chat_id":"c-g1"}])"));
        t.f.server.answer("GET", "/blocks", data("[]"));
        t.f.server.answer("GET", "/friend-requests", data(R"({"received":[],"sent":[],"declined":[]})"));
        for (const char* chat : {"/chats/c-bo", "/chats/c-g1"})
            t.f.server.answer("GET", chat, data(R"({"messages":[],"read_position":0,"unread":0,"games":[]})"));
        QVERIFY(t.load());
        QTRY_COMPARE(t.shell->page(), QString("friends"));
        // The page is up before the circle that holds the chat.
        QTest::qWait(200);
        QCOMPARE(told(logs), 0);
        t.shell->load_circle();
        QTRY_COMPARE(told(logs), 1);
        QCOMPARE(told_failure(logs), failure);
        const auto* page = qobject_cast<const morvane::friends::Friends*>(t.shell->friends_page());
        QVERIFY(page);
        QCOMPARE(QString::fromStdString(page->chatting_with().value_or("")), friend_chat);
        QCOMPARE(QString::fromStdString(page->group_open().value_or("")), group_chat);
    }

    // What the kinds that only set fields leave behind.
    void what_the_scenes_set() {
        {
            Staged t(scene::Scene{scene::UpdateOffer{}});
            QVERIFY(t.load());
            const auto& offer = t.shell->update().offer();
            QVERIFY(offer);
            QCOMPARE(offer->version, std::string("9.9.9"));
            auto* link = dynamic_cast<update::Link*>(t.shell->update().updater().get());
            QVERIFY(link);
            QCOMPARE(link->address(), std::string(morvane::service::download_page));
        }
        {
            Staged t(scene::Scene{scene::Outdated{}});
            QVERIFY(t.load());
            QVERIFY(t.shell->client().app_outdated());
            QVERIFY(t.session().offline);
            QVERIFY(dynamic_cast<update::NotOut*>(t.shell->update().updater().get()));
            QTRY_VERIFY(t.shell->update().step().is<update::Download::NotYetOut>());
        }
        {
            Staged t(scene::Scene{scene::Updating{}});
            QVERIFY(t.load());
            QVERIFY(t.shell->update().shown());
            QVERIFY(t.shell->update().manual());
            QVERIFY(t.shell->update().step().is<update::Download::Current>());
        }
        {
            Staged t(scene::Scene{scene::HouseRules{"chess", true}});
            QVERIFY(!t.f.desk.context.globals().find<morvane::house_rules::Changed>());
            QVERIFY(t.load());
            QVERIFY(t.f.desk.context.globals().find<morvane::house_rules::Changed>());
            QCOMPARE(t.session().house_rules_page.value_or(""), std::string("chess"));
        }
        {
            Staged t(scene::Scene{scene::OpenSeats{"chess", "Bo"}});
            QVERIFY(t.load());
            QTRY_VERIFY(t.session().seats_page && !t.session().seats_page->loading);
            QCOMPARE(t.session().seats_page->search.game_type.value_or(""), std::string("chess"));
            QCOMPARE(t.session().seats_page->search.name, std::string("Bo"));
        }
        {
            Staged t(scene::Scene{scene::Friends{{scene::FriendsAt::Chat{"bo"}}}});
            QVERIFY(t.load());
            QCOMPARE(t.session().friend_chat.value_or(""), std::string("bo"));
            QVERIFY(!t.session().friends_at);  // a chat is opened, never stored
        }
        {
            Staged t(scene::Scene{scene::Friends{{scene::FriendsAt::Entry{"Bo"}}}});
            QVERIFY(t.load());
            QVERIFY(t.session().friends_shown);
            QVERIFY(t.session().friends_at == scene::FriendsAt{scene::FriendsAt::Entry{"Bo"}});
        }
        {
            Staged t(scene::Scene{scene::Profile{"bo"}});
            QVERIFY(t.load());
            QVERIFY(t.session().profile_who == (morvane::shell::Who{morvane::shell::Who::Kind::Player, "bo"}));
        }
        {
            Staged t(scene::Scene{scene::NewGame{.game_type = "chess", .find_name = "Cy", .anyone = true}});
            QVERIFY(t.load());
            QCOMPARE(t.session().picked_type.value_or(""), std::string("chess"));
            // The finder request goes with the first settle that has the type picked.
            QTRY_VERIFY(!t.session().finder_request);
        }
    }

    // The setup's opponent seat and sought player reach the first picker.
    void the_new_game_scene_fills_the_setup_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("anyone") << "new_game chess anyone" << "Anyone";
        QTest::newRow("a sought player") << "new_game chess seat=Bo" << "Bo";
        // One seat, all taken: the sought player replaces the open seat.
        QTest::newRow("both") << "new_game chess anyone seat=Bo" << "Bo";
    }
    void the_new_game_scene_fills_the_setup() {
        QFETCH(QString, text);
        QFETCH(QString, chosen);
        log_capture::Capture logs;
        Staged t(scene::scene_from(text.toStdString()));
        ShellProbe::known_players(*t.shell) = {Player{.id = "me", .name = "Me"}, Player{.id = "bo", .name = "Bo"}};
        QVERIFY(t.load());
        QTRY_VERIFY(t.session().new_game && t.session().new_game->seats.size() > 0);
        auto* first = t.session().new_game->seats.picker(0);
        QTRY_VERIFY(first->chosen());
        QCOMPARE(first->chosen()->label, chosen);
        QVERIFY(!t.session().seat_label);
        QVERIFY(!t.session().sought_seat);
        // With the setup filled and the find-player panel idle, the scene is shown.
        QTRY_COMPARE(told(logs), 1);
    }

    // A game scene looks in the running games, then the finished ones.
    void a_game_scene_opens_a_finished_game() {
        log_capture::Capture logs;
        Staged t(scene::Scene{scene::GameAt{.game_id = "g2"}});
        QVERIFY(t.load());
        QVERIFY(t.shell->showing_game("g2"));
        QVERIFY(!logged(logs, "scene game not found"));
    }

    void a_missing_game_is_logged_and_lost() {
        log_capture::Capture logs;
        Staged t(scene::Scene{scene::ReplayAt{"gone", 0}});
        QVERIFY(t.load());
        QVERIFY(!t.shell->open_screen());
        QVERIFY(logged(logs, "scene game not found game_id=gone"));
        // Not tried again by a later load.
        t.f.server.answer("GET", "/games/active", data("{\"a\":" + game_json("gone", "me") + "}"));
        QVERIFY(t.load());
        QVERIFY(!t.shell->open_screen());
        QTest::qWait(300);
        QCOMPARE(told(logs), 0);
    }

    // A later load leaves the pages as the player left them.
    void a_second_load_opens_nothing() {
        Staged t(scene::Scene{scene::Settings{}});
        QVERIFY(t.load());
        QTRY_COMPARE(t.shell->page(), QString("settings"));
        t.shell->show_settings(false);
        QTRY_COMPARE(t.shell->page(), QString("dashboard"));
        QVERIFY(t.load());
        QTest::qWait(100);
        QCOMPARE(t.shell->page(), QString("dashboard"));
    }

    // Settings and info page count with a game screen open; the plain, all-games,
    // your-turn and update-offer scenes only without one.
    void readiness_with_a_game_screen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("without");
        QTest::addColumn<bool>("with");
        QTest::newRow("dashboard") << "dashboard" << true << false;
        QTest::newRow("all games") << "browse" << true << false;
        QTest::newRow("settings") << "settings" << true << true;
        QTest::newRow("info page") << "changes reversi" << true << true;
        QTest::newRow("your-turn list") << "waiting_turns" << true << false;
        QTest::newRow("update offered") << "update_offer" << true << false;
        QTest::newRow("newest version") << "updating" << true << true;
    }
    void readiness_with_a_game_screen() {
        QFETCH(QString, text);
        QFETCH(bool, without);
        QFETCH(bool, with);
        Staged t(scene::scene_from(text.toStdString()));
        t.f.server.answer("POST", "/games/state", refusal("later"));
        QVERIFY(t.load());
        QTRY_VERIFY(!t.session().games_task.running());
        QCOMPARE(t.shell->scene_shown(), without);
        t.shell->open_game("g2", "chess");
        QVERIFY(t.shell->open_screen());
        QCOMPARE(t.shell->scene_shown(), with);
    }

    // A plain scene waits for the load under way and for the logos still on their way.
    void waits_for_the_load_and_the_logos() {
        log_capture::Capture logs;
        Staged t(scene::Scene{scene::Dashboard{}}, false);
        answer_lists(t.f, "{" + type_json("chess", "Chess", R"(,"logo":"/logos/chess.png")") + "}");
        morvane_testing::Reply slow;
        slow.status = 404;
        slow.delay_ms = 700;
        t.f.server.answer("GET", "/logos/chess.png", slow);
        QVERIFY(t.load());
        QVERIFY(t.shell->logos().loading());
        QTest::qWait(300);
        QCOMPARE(told(logs), 0);
        QTRY_VERIFY(!t.shell->logos().loading());
        QTRY_COMPARE(told(logs), 1);

        // And a load started while the scene is pending holds it back.
        Staged u(scene::Scene{scene::Home{}});  // going home loads the lists again
        log_capture::Capture more;
        u.f.server.answer_once("GET", "/games/active", data("{}"));
        u.f.server.answer_once("GET", "/games/active", data("{}", 700));
        u.shell->load_games();
        QTRY_VERIFY(u.shell->scene_opened());
        QVERIFY(u.session().games_task.running());
        QTest::qWait(300);
        QCOMPARE(told(more), 0);
        QTRY_COMPARE(told(more), 1);
    }

    // Told once, whatever the scene field does afterwards.
    void tells_once_per_run() {
        log_capture::Capture logs;
        Staged t(scene::Scene{scene::Dashboard{}});
        QVERIFY(t.load());
        QTRY_COMPARE(told(logs), 1);
        t.shell->set_scene(scene::Scene{scene::Settings{}});
        t.shell->show_settings(true);
        t.window.update();
        QTest::qWait(300);
        QCOMPARE(told(logs), 1);
        QVERIFY(t.shell->scene_ready());
    }

    // The signed-out scene is shown once the device's offer is on screen: the players
    // page while players are known, else the sign-in window in its place. Nothing is
    // asked of the server for it, and while someone is signed in it never counts.
    void the_players_page_data() {
        QTest::addColumn<bool>("players");  // players are known to the device
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("page_kind");
        QTest::newRow("players known") << true << false << true << "named";
        QTest::newRow("nobody known: the sign-in window") << false << false << true << "sign-in";
        QTest::newRow("signed in") << true << true << false << "named";
    }
    void the_players_page() {
        QFETCH(bool, players);
        QFETCH(bool, signed_in);
        QFETCH(bool, shown);
        QFETCH(QString, page_kind);
        Fixture f;
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        auto setup = f.setup();
        setup.scene = scene::Scene{scene::Unopened{}};
        log_capture::Capture logs;
        auto shell = std::make_unique<Shell>(f.client(), f.desk.context, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        if (players) ShellProbe::known_players(*shell) = {morvane_api::types::Player{.id = "p1", .name = "Ann"}};
        if (signed_in) ShellProbe::session(*shell).own_player = morvane_api::types::Player{.id = "p1", .name = "Ann"};
        QQuickWindow window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shell->set_window(&window);
        shell->notify();
        if (shown) {
            QTRY_COMPARE(told(logs), 1);
        } else {
            QTest::qWait(300);
            QCOMPARE(told(logs), 0);
        }
        QCOMPARE(shell->page_kind(), page_kind);
        if (players && !signed_in) QCOMPARE(shell->page(), QString("players"));
        for (const auto& r : f.server.requests()) QVERIFY(r.path != "/players");
        shell->set_window(nullptr);
    }

    // The scene's scroll moves the named page's body and leaves it there once told.
    void the_scene_scroll_moves_the_page_body() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        // Enough built-in types to fill more than the window.
        QByteArray types = "{";
        for (const char* key : {"augurin", "backgammon", "candlewold", "chess", "draughts", "four-in-a-row",
                                "furrowmead", "go", "kilnbrook", "king", "klondike", "lastcard", "reversi",
                                "rodizid", "runnelby", "saltmere", "sjuan", "skitgubbe", "sudoku", "sueca"}) {
            if (types.size() > 1) types += ",";
            types += type_json(key, key);
        }
        types += "}";
        answer_lists(f, types);
        auto setup = f.setup();
        setup.scene = scene::Scene{scene::Browse{}};
        setup.scroll = scene::Scroll{scene::Scroll::Kind::Bottom, 0};
        auto shell = std::make_unique<Shell>(f.client("tok"), f.desk.context, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        ShellProbe::session(*shell).own_player = Player{.id = "me", .name = "Me"};
        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1000, 600);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        log_capture::Capture logs;
        shell->load_games();
        QTRY_COMPARE(shell->page(), QString("all-games"));
        QTRY_COMPARE(told(logs), 1);
        QQuickItem* body = find_item(window->contentItem(), [](QQuickItem* i) { return i->objectName() == "page-all-games"; });
        QVERIFY(body);
        QQuickItem* flick = find_item(body, [](QQuickItem* i) { return i->inherits("QQuickFlickable"); });
        QVERIFY(flick);
        const double room = flick->property("contentHeight").toDouble() - flick->height();
        QVERIFY(room > 0);
        QCOMPARE(flick->property("contentY").toDouble(), room);
        shell->set_window(nullptr);
    }
};

QTEST_MAIN(ShellScenesTest)
#include "tst_shell_scenes.moc"

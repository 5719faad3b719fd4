// The hosted pages in the real main window, offscreen, against the fake server: the
// dashboard with its friends strip (searching, with a friend's menu open), the sign-in
// window in the shell, the admin page in the shell, and the own profile and another
// player's in the shell; light and dark. The pictures go to shots/.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/friends_strip/strip.h"
#include "morvane/pictures/marks.h"
#include "morvane/profile/profile_page.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/tests/shot_setup.h"
#include "morvane/update/update_views.h"

// Runs one table-driven test, once per scene and theme. Each row puts JSON answers into a fake
// server, builds a shell on it, brings the shell to the scene's state, then opens the QML window,
// checks named items and saves a picture. The order matters: answers go in before the calls that
// ask for them, shell state is set before the window opens, and the picture is taken before clicks
// that leave the page. Replies and page changes arrive through the event loop, hence the polling
// QTRY checks.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
namespace types = morvane_api::types;
using quick_find::find;

namespace {

// The position in this list becomes the player id, so order matters: "Bo Lindqvist" must stay
// first, because the other player's profile is opened as f0 and answered under that name.
const QStringList NAMES = {"Bo Lindqvist", "Cleo", "Dita Marchand", "Eero Salo", "Fatima", "Gus", "Hanna",
                           "Ines", "Jonas", "Kaito", "Lena", "Mira", "Nadia", "Oskar", "Pablo"};

// Builds the array by hand, with a comma before each entry but the first. Entry 0 gives
// {"id":"f0","name":"Bo Lindqvist","online":true}; entries 0, 3, 6, 9 and 12 are online. Names are
// not escaped, so a quote or backslash in one would break the JSON.
QByteArray friends_json() {
    QByteArray out = "[";
    for (int i = 0; i < NAMES.size(); ++i)
        out += QByteArray(i ? "," : "") + R"({"id":"f)" + QByteArray::number(i) + R"(","name":")" + NAMES[i].toUtf8() +
               R"(","online":)" + (i % 3 == 0 ? "true" : "false") + "}";
    return out + "]";
}

void answer_circle(morvane_testing::FakeServer& server, const QByteArray& friends) {
    server.answer("GET", "/friends", data(friends));
    server.answer("GET", "/friends/former", data("[]"));
    server.answer("GET", "/groups", data("[]"));
    server.answer("GET", "/blocks", data("[]"));
    server.answer("GET", "/friend-requests", data(R"({"received":[],"sent":[],"declined":[]})"));
}

// False for a missing item as well as a hidden one, so it can be polled while a page is still
// being built. isVisible also counts hidden parents, but not whether the item is scrolled out of
// view.
bool shown(QQuickItem* root, const char* id) {
    auto* item = find(root, id);
    return item && item->isVisible();
}

// Scene coordinates are what QTest::mouseClick takes for a window. The item must exist; null is
// not handled.
QPoint centre(QQuickItem* item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }

// Two game types for the profiles to name; one is played alone.
const QByteArray GAME_TYPES =
    R"({"chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2},)"
    R"("klondike":{"key":"klondike","name":"Klondike","description":"","min_players":1,"max_players":1}})";

// The own profile's four answers, and another player's profile.
void answer_profiles(morvane_testing::FakeServer& server, bool own) {
    // Both kinds of profile are asked for at the same path, so a row can hold only one of them.
    // The figures agree with each other: 11 won, 8 lost and 1 drawn make 20 played, and 11 of 20
    // is 55 percent.
    server.answer("POST", "/players/profile",
                  data(own ? R"({"name":"Ann","player_code":"ANN-4207","own":true})"
                           : R"({"name":"Bo Lindqvist","player_code":"BO-7731","friend":true,"online":true,)"
                             R"("shows_favorite_games":true,"favorite_games":["chess","klondike"],)"
                             R"("shared_games":[{"id":"g1","game_type":"chess"}],)"
                             R"("stats":[{"game_type":"chess","played":20,"won":11,"lost":8,"drawn":1,"win_rate":55},)"
                             R"({"game_type":"klondike","played":12,"won":5,"win_rate":42,"best_score":900}]})"));
    server.answer("GET", "/players/name", data(R"({"name":"Ann"})"));
    server.answer("GET", "/players/picture", data(R"({"picture":"initial","offered":["gravatar"],"path":""})"));
    server.answer("GET", "/players/stats",
                  data(R"({"stats":[{"game_type":"chess","played":12,"won":7,"lost":4,"drawn":1,"win_rate":58}]})"));
}

}  // namespace

// Qt Test runs the private slots: initTestCase once at the start, then the test once for each row
// made by the slot of the same name ending in _data.
class ShellHostingShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        // Keeps local times in the pictures independent of the machine's time zone.
        qputenv("TZ", "UTC0");
        ::unsetenv("MORVANE_SMOKE");
    }

    void draws_the_hosted_pages_data() {
        // Column names and types must match the QFETCH lines in the test. Seven scenes in two
        // themes make 14 rows, with names such as "strip-menu dark".
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("dark");
        for (const QString scene : {"strip", "strip-menu", "friends", "sign-in", "admin", "profile-own", "profile-theirs"})
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(scene + (dark ? " dark" : " light"))) << scene << dark;
    }
    void draws_the_hosted_pages() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        // The theme is one instance shared by the whole process, so each row sets it for itself
        // before anything is built.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        // The context's theme colours the menus.
        f.desk.appearance.system_dark = dark;
        f.server.answer("GET", "/players", data("[]"));
        f.server.answer("GET", "/players/me",
                        data(scene == "admin" ? R"({"id":"me","name":"Ann","admin":true})" : R"({"id":"me","name":"Ann"})"));
        f.answer_empty_lists();
        answer_circle(f.server, friends_json());
        const bool profile = scene.startsWith("profile");
        if (profile) {
            f.server.answer("GET", "/game-types", data(GAME_TYPES));
            answer_profiles(f.server, scene == "profile-own");
        }
        const bool signed_in = scene != "sign-in";
        // The ternary needs the explicit optional type, since a string literal and nullopt have no
        // common type. Without a token the shell starts signed out.
        auto shell = f.make(signed_in ? std::optional<std::string>("tok") : std::nullopt);
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // A reference into the shell's own session: writes through it change the shell, and later
        // checks read the current values.
        auto& s = ShellProbe::session(*shell);
        if (signed_in) {
            s.own_player = types::Player{.id = "me", .name = "Ann", .admin = scene == "admin"};
            shell->load_circle();
            // The friends arrive through the event loop, which this check keeps turning until the
            // flag is set or the time runs out.
            QTRY_VERIFY(s.circle_loaded);
        }
        // These answers must be in place before show_admin opens the page. Only the stats path
        // gets a body; the others answer with no data.
        if (scene == "admin") {
            for (const char* path : {"/admin/ai-opponent/decisions", "/admin/ai-opponent/usage", "/admin/clients/in-use",
                                     "/admin/email", "/admin/games/activity", "/admin/health", "/admin/invites",
                                     "/admin/invites/summary", "/admin/money", "/admin/pictures/reported",
                                     "/admin/players/activity", "/admin/reports", "/admin/settings/in-use",
                                     "/admin/social/activity", "/admin/strangers/activity", "/admin/subscriptions"})
                f.server.answer("GET", path, morvane_testing::no_data());
            f.server.answer("GET", "/admin/stats", data(R"({"period":"30d"})"));
            shell->show_admin(true);
        }
        if (scene == "friends") {
            f.server.answer("GET", "/beta-invites", data("[]"));
            f.server.answer("GET", "/invite-links", data("[]"));
            f.server.answer("GET", "/players/shared", data("[]"));
            shell->show_friends(true);
        }
        if (profile) {
            shell->load_games();
            // Both conditions are needed: a task that is no longer running may also have ended
            // without any game types, and the profiles take their game names from those.
            QTRY_VERIFY(!s.games_task.running() && !shell->all_game_types().empty());
            shell->show_profile(scene == "profile-own" ? morvane::shell::Who::own() : morvane::shell::Who::player("f0"));
        }
        // Some friends are online: they come first.
        if (signed_in) shell->set_online({"f2", "f5", "f9"});
        shell->notify();

        // Declared after the shell and the fixture, so it is destroyed before them, and the QML
        // goes while the objects it uses still exist.
        QQmlApplicationEngine engine;
        QString error;
        auto* window = shot_setup::open(engine, *shell, QRect(0, 0, 1100, 820), &error);
        QVERIFY2(window, qPrintable(error));
        auto* root = window->contentItem();

        if (scene.startsWith("strip")) {
            QTRY_VERIFY(find(root, "page-dashboard"));
            QTRY_VERIFY(shown(root, "friends-strip"));
            // On the strip the number after "friend-" is a position, not a player id. Cards 0 and
            // 7 exist and 8 does not, so only eight of the fifteen friends show without a search.
            for (const char* id : {"friends-invite", "friends-search", "friend-0", "friend-7", "friends-see-all"})
                QVERIFY2(shown(root, id), id);
            QVERIFY(!find(root, "friend-8"));
            if (scene == "strip-menu") {
                // Searching shows every match; a friend's menu opens over the card.
                shell->friends_strip()->search("a");
                // Eleven of the fifteen names contain an "a", enough to go past the eight cards
                // shown before.
                QTRY_VERIFY(find(root, "friend-8"));
                auto* card = find(root, "friend-1");
                QTest::mouseClick(window, Qt::RightButton, {}, card->mapToScene(QPointF(60, 12)).toPoint());
                // Nothing is polled for the menu itself; this pause gives it time to open before
                // the picture.
                QTest::qWait(150);
            }
        } else if (scene == "friends") {
            QTRY_VERIFY(find(root, "page-friends"));
            QTRY_VERIFY(shown(root, "friends-title"));
            QVERIFY(shown(root, "friends-back"));
            // Here the suffix is the player id, unlike the numbered cards on the strip.
            QTRY_VERIFY(find(root, "friend-f2"));
        } else if (scene == "sign-in") {
            QTRY_COMPARE(shell->page_kind(), QString("sign-in"));
            QTRY_VERIFY(shell->sign_in_window_view());
            QTRY_VERIFY(shown(root, "form-pane") && shown(root, "brand-pane"));
            QVERIFY(!shown(root, "header"));
        } else if (profile) {
            // Another player's page carries the player id in its name, so this also checks that
            // the right player was opened.
            const QString id = scene == "profile-own" ? "page-profile" : "page-profile-f0";
            QTRY_VERIFY(find(root, qPrintable(id)));
            QTRY_VERIFY(shown(root, "profile-page"));
            QTRY_VERIFY(shown(root, "profile-back"));
            const auto* page = qobject_cast<morvane::profile::ProfilePage*>(shell->profile_page());
            // The page and its back button can be there before the answer is; the profile stays
            // empty until it arrives.
            QTRY_VERIFY(page->profile().has_value());
            if (scene == "profile-own") {
                for (const char* name : {"preview-profile", "change-name", "copy-player-id", "picture-initial"})
                    QTRY_VERIFY2(shown(root, name), name);
            } else {
                for (const char* name : {"their-online", "profile-remove-friend", "profile-block", "profile-favorites",
                                         "profile-stats"})
                    QTRY_VERIFY2(shown(root, name), name);
            }
            // A toast still open would otherwise cover part of the picture.
            shot_setup::dismiss_toasts(*shell);
        } else {
            QTRY_VERIFY(find(root, "page-admin"));
            QTRY_VERIFY(shown(root, "admin-back"));
        }
        QTest::qWait(80);
        // Saving returns false when the file can't be written, which fails the row. QImage does
        // not create the folder, so it has to exist. A name looks like
        // shell-hosting-strip-menu-dark.png.
        QVERIFY(window->grabWindow().save(
            QDir(MORVANE_SHOTS_DIR).filePath(QString("shell-hosting-%1-%2.png").arg(scene, dark ? "dark" : "light"))));

        // From here on the light rows also test moving between pages; the dark rows are done once
        // the picture is saved.
        if (scene == "strip" && !dark) {
            // "See all" opens the friends page.
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "friends-see-all")));
            QTRY_VERIFY(s.friends_shown);
        }
        if (scene == "friends" && !dark) {
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "friends-back")));
            // Checks the session flag first and then the page, since the state may change before
            // the QML has built the dashboard.
            QTRY_VERIFY(!s.friends_shown);
            QTRY_VERIFY(find(root, "page-dashboard"));
        }
        if (scene == "admin" && !dark) {
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "admin-back")));
            QTRY_VERIFY(!s.admin_shown);
            QTRY_VERIFY(find(root, "page-dashboard"));
        }
        if (scene == "profile-own" && !dark) {
            // The preview and Back from it, then Back out of the profile.
            shot_setup::click(window, find(root, "preview-profile"));
            QTRY_VERIFY(find(root, "page-profile-preview"));
            // Items are looked up again after every page change, because a pointer found on the
            // previous page may no longer be valid. The first Back leads to the profile, the
            // second to the dashboard.
            QTRY_VERIFY(shown(root, "profile-back"));
            shot_setup::click(window, find(root, "profile-back"));
            QTRY_VERIFY(find(root, "page-profile"));
            QTRY_VERIFY(shown(root, "profile-back"));
            shot_setup::click(window, find(root, "profile-back"));
            QTRY_VERIFY(find(root, "page-dashboard"));
            QVERIFY(!shell->profile_page());
        }
        // The window goes away with the engine while the shell still exists, so the shell lets go
        // of it first.
        shell->set_window(nullptr);
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }
};

// The test class is declared in this source file, so its generated meta-object code has to be
// included below; without it the program would not link.
QTEST_MAIN(ShellHostingShotsTest)
#include "tst_shell_hosting_shots.moc"

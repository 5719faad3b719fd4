/*
 * Draws the real admin page in a window, fed by a local fake server with fixed answers, and saves
 * pictures in the light and dark themes. Page starts the server, registers the answers, then
 * builds a client and an Admin on top of it; a test waits until loaded() is true before it opens
 * the QML scene. The window is then grown to the full content, so that one picture holds it all
 * and later pointer moves land inside it. Besides the pictures, the tests check which items exist,
 * their order, the tips on hover and the switch to a single game type.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include <memory>

#include "morvane-api/client/client.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/admin/admin.h"
#include "morvane/pictures/marks.h"
#include "testing/fake_server.h"
#include "quick_find.h"

// The QML modules are linked in as static plugins, and these macros pull them into the program.
// Without them the imports in PAGE would not resolve.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::admin;
using morvane_testing::Reply;
using morvane_testing::ok;

namespace {

// The smallest window that can host the page. admin is a required property, so it has to be passed
// when the scene is opened, and the objectName is what whole() searches for. The height is a
// starting value that whole() replaces.
const char* PAGE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property Admin admin
    width: 1040; height: 900; visible: true; color: Theme.page
    AdminPage { objectName: "adminPage"; anchors.fill: parent; admin: window.admin }
}
)";


// A day list of `n` days ending on 30 December, each day's figures from `day(i)`.
QByteArray days(int n, const std::function<QByteArray(int)>& day) {
    QByteArray out = "[";
    for (int i = 0; i < n; ++i) {
        // Counts back from the 30th: with n = 14, i = 0 gives the 17th and i = 13 the 30th. n must
        // not exceed 30, or the day drops below 1.
        const int d = 30 - (n - 1 - i);
        // The text from day(i) is pasted straight after the date, so it has to begin with a comma
        // and must not close the object.
        out += (i ? "," : "") + QByteArray(R"({"day":"2026-12-)") + QByteArray::number(d).rightJustified(2, '0') + "\"" +
               day(i) + "}";
    }
    return out + "]";
}
// Also takes comparisons: a bool converts to 0 or 1, which the day lists below use for figures
// that occur on some days.
QByteArray n(int v) { return QByteArray::number(v); }

// The figures agree with each other: 70 finished + 12 claimed + 8 stalled + 30 going = 120
// started, completion is 70 / 120 = 0.583 and drop-out (12 + 8) / 120 = 0.167. Keep that up when
// changing a number. Fields are left out on purpose in places, such as retention in the latest
// weeks, so that the page also draws absent values. The "odd" rule has no entry in the options
// given to Chess below.
const QByteArray STATS = R"({"period":"30d",
  "service":{"now":{"ongoing":48,"stalled":6,"invitations":9,"unavailable":2},
             "started":{"started":120,"finished":70,"claimed":12,"stalled":8,"still_going":30,"completion_rate":0.583,"drop_out_rate":0.167},
             "with_computer":{"games":31,"share":0.26}},
  "accounts":{"total":412,"new":37,"active_players":96,"beta_invites_waiting":14,"beta_invites_joined":22},
  "weekly":[{"week":"2026-11-30","pairs_who_played":21,"games_started_per_active_player":1.4,"retention_after_1_week":0.52,"retention_after_4_weeks":0.31},
            {"week":"2026-12-07","pairs_who_played":26,"games_started_per_active_player":1.6,"retention_after_1_week":0.48,"retention_after_4_weeks":0.29},
            {"week":"2026-12-14","pairs_who_played":24,"games_started_per_active_player":1.2,"retention_after_1_week":0.55},
            {"week":"2026-12-21","pairs_who_played":30,"games_started_per_active_player":1.8}],
  "by_origin":[{"came_from":"direct","made":20,"still_playing_after_30_days":6,"retention_after_30_days":0.3},
               {"came_from":"invite_link","tag":"autumn","made":11,"retention_after_30_days":0.45},
               {"came_from":"newsletter","made":6}],
  "game_types":{
    "chess":{"now":{"ongoing":30,"stalled":4,"invitations":6,"unavailable":1},
             "started":{"started":80,"finished":50,"claimed":8,"stalled":6,"still_going":16,"completion_rate":0.625,"drop_out_rate":0.175},
             "with_computer":{"games":25,"share":0.31},"house_rules":[{"option":"fast","games":20,"share":0.25},{"option":"odd","games":4,"share":0.05}],
             "weekly":[{"week":"2026-12-07","started":18,"drop_out_rate":0.2},{"week":"2026-12-14","started":22,"drop_out_rate":0.15},{"week":"2026-12-21","started":25}]},
    "klondike":{"now":{"ongoing":18,"unavailable":1},"started":{"started":40,"finished":20,"still_going":14,"completion_rate":0.5}}}})";

// Owns the server, the client and the Admin built on it. Members are destroyed in reverse order,
// so the Admin goes first, while the client it was given still exists, and the server goes last.
// Keep the declarations in this order.
struct Page {
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;

    Page() {
        server.start();
        // The address of "/" ends in a slash, which chopped(1) removes, since the paths registered
        // below begin with one.
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made));
        // A bare success with no data, for paths whose content these tests do not look at.
        // loaded() does not wait for them either.
        const Reply none{200, {{"content-type", "application/json"}}, R"({"success":true})"};
        for (const char* path : {"/admin/pictures/reported", "/admin/reports", "/admin/ai-opponent/usage",
                                 "/admin/ai-opponent/decisions", "/admin/invites/summary", "/admin/invites",
                                 "/admin/subscriptions"})
            server.answer("GET", path, none);
        server.answer("GET", "/admin/stats", ok(STATS));
        // The stickiness is made by joining digits after "0.", giving 0.20 to 0.33; that works
        // because 20 + i keeps two digits. The newest cohort has nobody signed up, which tries a
        // total of zero, and the later cohorts lack their day 7 figure.
        server.answer("GET", "/admin/players/activity",
                      ok(R"({"days":)" + days(14, [](int i) {
                             return R"(,"signed_up":)" + n(i % 4) + R"(,"daily":)" + n(20 + i) + R"(,"weekly":)" + n(40 + i) +
                                    R"(,"monthly":)" + n(80 + i) + R"(,"stickiness":0.)" + n(20 + i);
                         }) + R"(,"cohorts":[{"week":"2026-12-07","signed_up":40,"day_1":9,"day_7":6},{"week":"2026-12-14","signed_up":31,"day_1":12},{"week":"2026-12-21","signed_up":0,"day_1":0}],
                         "by_origin":[{"came_from":"direct","signed_up":12,"day_7_retention":0.333},{"came_from":"newsletter","signed_up":5}]})"));
        // "mystery" is not among the games passed to set_known, so the page has to draw a game
        // type it has no name for. It and Klondike also leave out some counts.
        server.answer("GET", "/admin/games/activity",
                      ok(R"({"days":)" + days(14, [](int i) {
                             return R"(,"started":)" + n(5 + i % 5) + R"(,"finished":)" + n(3 + i % 3) + R"(,"claimed":1,"resigned":)" +
                                    n(i % 2) + R"(,"moves":)" + n(120 + 7 * i);
                         }) + R"(,"lengths":{"median_moves":42.5,"median_days":2.26},"answers":{"median_hours":5.5},
                         "game_types":[{"game_type":"chess","started":60,"finished":40,"claimed":6,"resigned":4,"computer_share":0.125},
                                       {"game_type":"klondike","started":30,"finished":18},{"game_type":"mystery","started":2}]})"));
        // Recording starts on 24 December, in the middle of the list: the 17th to the 23rd lie
        // before it, and seven days from the 24th on lie after. Charts therefore meet both
        // uncounted and counted days.
        server.answer("GET", "/admin/strangers/activity",
                      ok(R"({"now":{"waiting":5,"open_seats":7,"oldest_hours":30,"median_hours":6,"kept_out":3,"claims_keep_out":2},
                         "waits":{"recorded_since":"2026-12-24T10:00:00Z","median_seat_hours":0.75},"days":)" +
                         days(14, [](int i) {
                             return R"(,"opened":)" + n(4 + i % 3) + R"(,"begun":3,"ran_out":)" + n(i % 2) +
                                    R"(,"paired":)" + n(2 + i % 4) + R"(,"befriended":)" + n(i % 3) + R"(,"reports":)" + n(i % 2);
                         }) + "}"));
        server.answer("GET", "/admin/social/activity",
                      ok(R"({"now":{"friendships":210,"friend_share":0.46,"groups":18,"median_group_size":4.5},"days":)" +
                         days(14, [](int i) {
                             return R"(,"friends":)" + n(1 + i % 4) + R"(,"game_chat":)" + n(40 + 3 * i) + R"(,"friend_chat":)" +
                                    n(10 + i) + R"(,"group_chat":)" + n(6 + i % 5) + R"(,"reactions":)" + n(9 + i % 7);
                         }) + "}"));
        // Mixes settings of the app with one that belongs to Chess, and values of different sorts:
        // language codes, on/off words and names.
        server.answer("GET", "/admin/settings/in-use",
                      ok(R"({"people":96,"game_emails":61,"settings":[
                           {"scope":"app","key":"language","value":"sv","players":20},{"scope":"app","key":"language","value":"fr","players":6},
                           {"scope":"app","key":"movement","value":"off","players":9},{"scope":"app","key":"notify_turns","value":"false","players":4},
                           {"scope":"app","key":"appearance","value":"dark","players":33},{"scope":"chess","key":"board","value":"walnut","players":12}],
                         "house_rules":[{"game_type":"chess","rule":"fast","players":14}],
                         "start_options":[{"game_type":"chess","option":"clock","value":"day","games":30},{"game_type":"chess","option":"clock","value":"week","games":10}]})"));
        // The counts add up: 40 + 24 = 64 app players, of whom 40 are on the newest version, hence
        // 0.625. Both kinds have an entry with an empty system, since an app and a browser are
        // worded differently there. The web kind has an empty newest version, and its tile must
        // still be drawn.
        server.answer("GET", "/admin/clients/in-use",
                      ok(R"({"recorded_since":"2026-11-03T08:00:00Z","players":90,"kinds":[
                         {"kind":"app","players":64,"newest":"1.4.0","on_newest":0.625,
                          "versions":[{"version":"1.4.0","players":40,"first_seen_at":"2026-12-01T10:00:00Z","last_seen_at":"2026-12-30T22:00:00Z"},
                                      {"version":"1.3.2","players":24,"first_seen_at":"2026-10-06T10:00:00Z","last_seen_at":"2026-12-29T09:00:00Z"}],
                          "systems":[{"os":"linux","players":38},{"os":"windows","players":20},{"os":"","players":6}]},
                         {"kind":"web","players":26,"newest":"","systems":[{"os":"macos","players":14},{"os":"","players":12}],
                          "versions":[{"version":"web-77","players":26,"first_seen_at":"2026-12-20T10:00:00Z","last_seen_at":"2026-12-30T20:00:00Z"}]}]})"));
        // Costs run from 0.30 to 0.43, again by joining digits. New payments fall on every third
        // day of the list, referral months on every fourth and gifts on every fifth, so most days
        // hold zeros.
        server.answer("GET", "/admin/money",
                      ok(R"({"payments_open":true,"paid_limits":false,"referral_months_year":7,
                         "plans":[{"plan":"monthly","provider":"paddle","players":5},{"plan":"yearly","provider":"paddle","players":3},{"plan":"admin_gift","provider":"gift","players":2}],"days":)" +
                         days(14, [](int i) {
                             return R"(,"wren_calls":)" + n(100 + 9 * i) + R"(,"wren_cost_usd":0.)" + n(30 + i) + R"(,"new_paid":)" +
                                    n(i % 3 == 0) + R"(,"referral_months":)" + n(i % 4 == 0) + R"(,"gifts":)" + n(i % 5 == 0);
                         }) + "}"));
        // Six kinds are announced but the days report four: game_claimed and beta_invite have no
        // sent figure at all. The one complaint in the list falls on i = 5, the 22nd.
        server.answer("GET", "/admin/email",
                      ok(R"({"kinds":["game_turn","game_begun","game_claimed","verification","password_reset","beta_invite"],
                         "unsubscribed":11,"complaints":2,"days":)" +
                         days(14, [](int i) {
                             return R"(,"sent":{"game_turn":)" + n(30 + i) + R"(,"game_begun":)" + n(5 + i % 3) +
                                    R"(,"verification":)" + n(2 + i % 2) + R"(,"password_reset":)" + n(i % 2) + R"(},"unsubscribed":)" +
                                    n(i % 3 == 0) + R"(,"complained":)" + n(i == 5);
                         }) + "}"));
        // Chess has 4 refused of 4 + 396 = 400 moves, which is 1 %, and "mystery" has 1 of 10. The
        // second route leaves out its client errors.
        server.answer("GET", "/admin/health",
                      ok(R"({"online_players":23,"connections":31,"days":)" + days(14, [](int i) {
                             return R"(,"requests":)" + n(9000 + 250 * i) + R"(,"server_errors":)" + n(i % 3) +
                                    R"(,"client_errors":)" + n(40 + i) + R"(,"refused_moves":)" + n(i % 4);
                         }) + R"(,"routes":[{"route":"/games","requests":20000,"server_errors":3,"client_errors":97},{"route":"/players/me","requests":90000,"server_errors":2}],
                         "game_types":[{"game_type":"chess","refused":4,"moves":396},{"game_type":"mystery","refused":1,"moves":9}]})"));
        // Comes after the answers are registered, so that no request from the Admin can arrive at
        // a path that has none yet.
        admin = std::make_unique<Admin>(*client, std::nullopt);
        Known chess;
        chess.key = "chess";
        chess.name = "Chess";
        // Chess offers a computer and has a named rule, while Klondike is single-player and in
        // beta, so the two game pages differ in what they can show.
        chess.offers_computer = true;
        chess.rule_options = {{"fast", "Fast games"}};
        Known klondike;
        klondike.key = "klondike";
        klondike.name = "Klondike";
        klondike.single_player = true;
        klondike.beta = true;
        admin->set_known({chess, klondike});
    }

    // True once each of the ten data sets has arrived. Opening the scene earlier could put
    // half-filled sections in the picture.
    bool loaded() const {
        return admin->stats() && admin->activity() && admin->game_activity() && admin->strangers() && admin->social() &&
               admin->settings_use() && admin->clients() && admin->money() && admin->email() && admin->health();
    }
};

using quick_find::find;

// The whole scroll content in one picture: the window grown to it.
QImage whole(scene_shot::Scene& scene) {
    QObject* page = find(scene.root.get(), "adminPage");
    // Sizes the window to the content plus a small margin. The window keeps this height
    // afterwards, which the hover checks rely on: a tile below the window's edge could not receive
    // the pointer.
    scene.window->setHeight(int(page->property("contentHeight").toReal()) + 8);
    // Lets the event loop run, so the new size is laid out and drawn before the picture is taken.
    QTest::qWait(80);
    return scene.window->grabWindow();
}

}  // namespace

class AdminSectionsShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Has to be set before the first window is created. The software renderer needs no
        // graphics hardware.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        // The reported pictures are drawn as faces.
        morvane::ui::register_qml_types();
        // The tip text is compared literally in English further down.
        morvane_kit::text::set_language("en");
    }

    // Shared rows for tests that run once per theme. Qt Test does not run slots ending in _data as
    // tests, so this one is not mistaken for a test of its own.
    void themes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // Every section filled, then the report, in the page's order.
    void draws_the_whole_service_data() { themes_data(); }
    void draws_the_whole_service() {
        QFETCH(bool, dark);
        // The theme is a single shared object that keeps its state between rows, so each row sets
        // it outright, light included.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        // Declared before the scene and so destroyed after it: the QML still refers to the Admin
        // while the window closes.
        Page p;
        // Runs the event loop while it waits, which lets the answers come in.
        QTRY_VERIFY_WITH_TIMEOUT(p.loaded(), 5000);
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_sections.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        const QImage shot = whole(scene);
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(shot, dark ? "admin_sections_dark.png" : "admin_sections_light.png");
        // One tile for each group of figures, and two tiles or tables more for some. The id is
        // passed as the message, so a failure says which one is absent.
        for (const char* id : {"admin-activity-signed-up", "admin-games-started", "admin-strangers-waiting",
                               "admin-social-friendships", "admin-settings-emails", "admin-clients-newest-app",
                               "admin-clients-newest-web", "admin-money-spent", "admin-email-bounces", "admin-health-online",
                               "admin-activity-cohorts", "admin-activity-origins"})
            QVERIFY2(find(scene.root.get(), id), id);
        // The sections stand above the report, the report above the note.
        const auto top = [&](const char* name) { return find(scene.root.get(), name)->mapToScene(QPointF()).y(); };
        QVERIFY(top("admin-health-online") < top("adminReportBlocks"));
        QVERIFY(top("admin-activity-signed-up") < top("admin-games-started"));
        // A tile with a source note opens its tip on hover; the report's tiles have none.
        // The tip of the wrapper that holds the item, when it shows.
        const auto tip_of = [](QQuickItem* item) -> QString {
            // Climbs from the item to the nearest ancestor that has a tip as a direct child. A
            // deeper search would find another tile's tip as soon as it reached a shared ancestor.
            // The result is the tip's text when open, "closed" when it exists but is not showing,
            // and "none" when there is no tip on the way up.
            for (QQuickItem* up = item; up; up = up->parentItem())
                if (QObject* tip = up->findChild<QObject*>("adminSourceTip", Qt::FindDirectChildrenOnly))
                    return tip->property("opened").toBool() ? tip->property("text").toString() : QString("closed");
            return "none";
        };
        QQuickItem* sourced = find(scene.root.get(), "admin-health-online");
        QTest::mouseMove(scene.window, sourced->mapToScene(QPointF(20, 20)).toPoint());
        // The tip opens after a delay, so the comparison is retried until the text appears.
        QTRY_COMPARE(tip_of(sourced), QString("Read live from this server: Players with the app open, one who just left "
                                              "counted for a short grace, and their open live connections."));
        // Searches within the report, so that a tile of the sections above cannot be picked
        // instead.
        QQuickItem* plain = find(find(scene.root.get(), "adminReportBlocks"), "adminTileValue");
        QTest::mouseMove(scene.window, plain->mapToScene(QPointF(4, 4)).toPoint());
        // Past the tips' delay.
        QTest::qWait(700);
        // Checked once, after the full wait. A retried comparison would succeed immediately,
        // before a tip had had time to open. "closed" and not "none" is expected: the tip object
        // exists but must not show.
        QCOMPARE(tip_of(plain), QString("closed"));
        // A click on a game type's row shows it on its own.
        QQuickItem* chess = find(scene.root.get(), "admin-started-chess");
        QVERIFY(chess);
        // Calls activated by name instead of sending a mouse click, so the check does not depend
        // on where the row lies.
        QMetaObject::invokeMethod(chess, "activated");
        QTRY_COMPARE(p.admin->game(), std::optional<std::string>("chess"));
        // The sections stay in the item tree and are merely hidden, so the lookup still has to
        // find them.
        QTRY_VERIFY(!find(scene.root.get(), "adminSections")->isVisible());
    }

    void draws_a_game_type_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("game");
        QTest::newRow("light chess") << false << "chess";
        QTest::newRow("dark chess") << true << "chess";
        QTest::newRow("light klondike") << false << "klondike";
        QTest::newRow("dark klondike") << true << "klondike";
    }
    void draws_a_game_type() {
        QFETCH(bool, dark);
        QFETCH(QString, game);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p;
        QTRY_VERIFY_WITH_TIMEOUT(p.loaded(), 5000);
        // The game is picked before the scene opens, so the page is drawn as a single game from
        // the start. The test above reaches that state by activating a row.
        p.admin->pickGame(game);
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_game_type.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        const QImage shot = whole(scene);
        // Game and theme both go into the name, so the four rows write four different pictures.
        scene_shot::save(shot, QString("admin_game_type_%1_%2.png").arg(game, dark ? "dark" : "light"));
        TEXT_FIT_VERIFY(scene.window);
        // The figures of the whole service must not be found while one game type is shown.
        QVERIFY(!find(scene.root.get(), "admin-health-online"));
    }

private:
    // Shared by all rows, so the import path set in initTestCase holds for each scene, and the
    // engine outlives the scenes opened in the tests.
    QQmlEngine engine_;
};

// Real windows are opened here, so this needs the full application object and not the guiless one.
QTEST_MAIN(AdminSectionsShotsTest)
#include "tst_admin_sections_shots.moc"

/*
 * Draws the real admin page in a QML window and checks its invites section through the item tree.
 * Page feeds an Admin from a fake server with a full set of invite data; each test waits for that
 * data, opens a scene bound to the Admin, finds items by name and acts on them or measures them.
 * The path runs both ways: server data must turn up as rows and bars, and an activated row or a
 * pressed key must turn into the right request. The software renderer and the QML types are set up
 * before a window is made, and one engine serves the scenes of all tests.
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

// Statically linked QML plugins have to be named like this; otherwise the linker may leave them
// out and the imports in PAGE would not resolve.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::admin;
using morvane_testing::Reply;
using morvane_testing::ok;
using morvane_testing::no_data;

namespace {

// The window wants admin as a required property, so the scene has to hand it over on creation. The
// window is tall, yet the section still lies further down and is scrolled to.
const char* PAGE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property Admin admin
    width: 960; height: 1500; visible: true; color: Theme.page
    AdminPage {
        anchors.fill: parent
        admin: window.admin
    }
}
)";



using quick_find::find;

// Gathers the items of that name depth first, in the order of the item tree. isVisible also takes
// the parents into account, so items inside a hidden card are left out.
QList<QQuickItem*> all(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> out;
    if (item->objectName() == name && item->isVisible()) out << item;
    for (QQuickItem* child : item->childItems()) out << all(child, name);
    return out;
}


// Each arg() call fills the lowest placeholder number still left, wherever it stands in the text,
// so the calls must follow the numbers and not the reading order. direct fills %3 twice, as games
// and as direct. It also picks the day: 12 gives 12 % 9 + 1 = 4, so 2026-11-04, and the result
// stays within 1 to 9 to suit the fixed "0" before it.
QByteArray node(const char* name, const char* code, int direct, int total, int active_below, bool active = true) {
    return QStringLiteral("{\"name\":\"%1\",\"player_code\":\"%2\",\"joined_at\":\"2026-11-0%6T10:00:00Z\",\"came_from\":\"direct\","
                          "\"admin\":false,\"games\":%3,\"active\":%7,\"generation\":1,\"direct\":%3,\"total\":%4,"
                          "\"deepest\":2,\"active_below\":%5}")
        .arg(QString::fromUtf8(name), QString::fromUtf8(code))
        .arg(direct)
        .arg(total)
        .arg(active_below)
        .arg(direct % 9 + 1)
        .arg(active ? "true" : "false")
        .toUtf8();
}

// The numbers agree with each other: the generations 14 + 61 + 40 + 13 add up to the 128 players,
// and the origins 9 + 3 + 2 to the 14 of generation 0. Keep them so when changing one.
QByteArray summary() {
    return "{\"players\":128,\"admins\":2,\"generations\":[{\"generation\":0,\"players\":14},{\"generation\":1,\"players\":61},"
           "{\"generation\":2,\"players\":40},{\"generation\":3,\"players\":13}],"
           "\"no_inviter\":[{\"came_from\":\"direct\",\"players\":9},{\"came_from\":\"site_request\",\"players\":3},"
           "{\"came_from\":\"player_invite\",\"players\":2}],"
           "\"top_by_direct\":[" + node("Ann Lindqvist", "K7Q2-M9XD", 12, 30, 11) + "," + node("Bruno", "B8R2-UN0X", 9, 9, 3) + "],"
           "\"top_by_total\":[" + node("Cyrille Marchand", "C3C3-2222", 4, 52, 20) + "," + node("Ann Lindqvist", "K7Q2-M9XD", 12, 30, 11) + "]}";
}

// Two ancestors and three invited players, which is what the row names looked up later count on:
// path rows 0 and 1, and child rows up to 2.
QByteArray place() {
    return "{\"player\":" + node("Ann Lindqvist", "K7Q2-M9XD", 3, 7, 2) + ",\"path\":[" + node("Dita", "D4D4-9KLM", 5, 40, 9) +
           "," + node("Eero Salo", "E5E5-2ABC", 2, 20, 4) + "],\"invited\":[" + node("Fenna", "F6F6-1111", 2, 4, 1) + "," +
           node("Gustav Olander-Berg", "G7G7-2222", 0, 0, 0, false) + "," + node("Hana", "H8H8-3333", 1, 1, 1) + "]}";
}

// Server, client and admin are torn down in reverse order of declaration, so the admin goes first.
struct Page {
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;

    Page() {
        server.start();
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made));
        for (const char* path : {"/admin/ai-opponent/usage", "/admin/ai-opponent/decisions", "/admin/pictures/reported",
                                 "/admin/reports", "/admin/players/activity", "/admin/games/activity",
                                 "/admin/strangers/activity", "/admin/social/activity", "/admin/settings/in-use",
                                 "/admin/clients/in-use", "/admin/money", "/admin/email", "/admin/health",
                                 "/admin/subscriptions"})
            server.answer("GET", path, no_data());
        server.answer("GET", "/admin/stats", ok(R"({"period":"30d"})"));
        server.answer("GET", "/admin/invites/summary", ok(summary()));
        server.answer("GET", "/admin/invites", ok(place()));
        server.answer("GET", "/admin/invites/search",
                      ok("[{\"player\":" + node("Ann Lindqvist", "K7Q2-M9XD", 3, 7, 2) + ",\"path\":[" + node("Dita", "D4D4-9KLM", 5, 40, 9) +
                         "]},{\"player\":" + node("Anneli", "A2A2-4444", 0, 0, 0) + ",\"path\":[]}]"));
        // Created last, because its first loads need the answers set above.
        admin = std::make_unique<Admin>(*client, std::nullopt);
    }
};

}  // namespace

class AdminInvitesShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Has to come before the first window is created. It draws without a graphics card, so the
        // pictures can be taken on a machine that has none.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        morvane::ui::register_qml_types();
        morvane_kit::text::set_language("en");
    }

    void draws_the_invites_section_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void draws_the_invites_section() {
        QFETCH(bool, dark);
        // The theme is one shared instance and keeps its setting after the test, so each row sets
        // it anew.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p;
        // The scene is opened on a page that already holds its data, so the rows looked up below
        // exist from the start.
        QTRY_VERIFY(p.admin->invites().summary && p.admin->invites().place && p.admin->stats());
        p.admin->setInviteSearch("Ann");
        p.admin->search_invites();
        QTRY_VERIFY(p.admin->invites().found);
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_invites.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        QQuickItem* root = scene.window->contentItem();
        // The section sits below the moderation cards; bring it into view.
        QQuickItem* section = find(root, "reach-admin.invites.top_direct-0");
        QVERIFY(section);
        // Climbs from a row in the section to the scrolling area around it. The class is matched
        // by name, as QQuickFlickable is not part of Qt's public C++ headers.
        QObject* flick = nullptr;
        for (QQuickItem* up = section; up && !flick; up = up->parentItem())
            if (up->inherits("QQuickFlickable")) flick = up;
        QVERIFY(flick);
        // The row's position is taken relative to the scrolled content, so it does not depend on
        // the current scroll offset. Taking 420 off leaves the row 420 pixels below the top of the
        // view, with what comes before it in the picture.
        flick->setProperty("contentY", find(root, "reach-admin.invites.top_direct-0")->mapToItem(qobject_cast<QQuickItem*>(flick)->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y() - 420);
        QTest::qWait(80);
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(scene.window->grabWindow(), dark ? "admin_invites_dark.png" : "admin_invites_light.png");

        QVERIFY(find(root, "reach-admin.invites.top_total-1"));
        QVERIFY(find(root, "reach-invite-path-0") && find(root, "reach-invite-path-1"));
        QVERIFY(find(root, "reach-invite-child-2"));
        QVERIFY(find(root, "reach-invite-found-1"));
        QCOMPARE(all(root, "adminGeneration").size(), 4);
        QCOMPARE(find(root, "adminInvitePlayer")->property("text").toString(), QString("Ann Lindqvist"));
        // Three invited players fit without the button. find gives back the item even though it is
        // hidden, so its visibility can be asked.
        QVERIFY(!find(root, "admin-invites-all")->isVisible());
        // The widest generation fills the track.
        qreal widest = 0;
        for (QQuickItem* bar : all(root, "adminGenerationBar")) widest = std::max(widest, bar->width());
        // Generation 1 has the most players, 61, and so sets the scale; the 40 of generation 2
        // come to about 275 on it.
        QCOMPARE(widest, 420.0);
    }

    // A top inviter's row opens that player's place; the card dims while it comes.
    void a_top_inviter_opens_their_place() {
        Page p;
        QTRY_VERIFY(p.admin->invites().summary && p.admin->invites().place && p.admin->stats());
        // The envelope is written out by hand in place of ok(), so that its last field can hold
        // the answer back for 200 ms. That leaves a span in which the search button can be seen
        // disabled.
        p.server.answer("GET", "/admin/invites", {200, {{"content-type", "application/json"}},
                                                  "{\"success\":true,\"data\":" + place() + "}", 200});
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_invites.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 40);
        QQuickItem* root = scene.window->contentItem();
        const int before = p.server.requests().size();
        // Raises the row's signal by name, so the row need not be scrolled into view as a mouse
        // click would require. The first row by total is the player with the code C3C3-2222.
        QMetaObject::invokeMethod(find(root, "reach-admin.invites.top_total-0"), "activated");
        QVERIFY(p.server.wait_for_requests(before + 1));
        QCOMPARE(p.server.requests()[before].url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                 QByteArray("/admin/invites?player_code=C3C3-2222"));
        // The order matters: the button must first be seen disabled and then enabled again.
        // Checking the second alone would pass before anything had happened.
        QTRY_VERIFY(!find(root, "admin-invites-search")->isEnabled());
        QTRY_VERIFY(find(root, "admin-invites-search")->isEnabled());
        QVERIFY(!p.admin->invites_busy());
    }

    // Enter in the search field looks up the trimmed text; a blank one asks nothing.
    void enter_in_the_search_field_searches() {
        Page p;
        QTRY_VERIFY(p.admin->invites().summary && p.admin->invites().place && p.admin->stats());
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_invites.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 40);
        QQuickItem* field = find(scene.window->contentItem(), "admin-invites-field");
        QVERIFY(field);
        // Key presses go to the item that has the focus, so without this the typed text would not
        // reach the field.
        field->forceActiveFocus();
        for (char c : std::string("  ")) QTest::keyClick(scene.window, c);
        const int before = p.server.requests().size();
        QTest::keyClick(scene.window, Qt::Key_Return);
        // Leaves time for an unwanted request to arrive before the count is compared.
        QTest::qWait(50);
        QCOMPARE(p.server.requests().size(), before);
        // Ends in a blank on purpose. The request must carry "Ann%20Lee": the outer blanks are
        // cut, the inner one is kept and encoded.
        for (char c : std::string("Ann Lee ")) QTest::keyClick(scene.window, c);
        // Return together with Control has to search just as Return does alone.
        QTest::keyClick(scene.window, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(p.server.wait_for_requests(before + 1));
        QCOMPARE(p.server.requests()[before].url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                 QByteArray("/admin/invites/search?q=Ann%20Lee"));
        QTRY_VERIFY(find(scene.window->contentItem(), "reach-invite-found-0"));
    }

private:
    // A member and not a local, so that it outlives the scenes, which are locals of the tests and
    // depend on it.
    QQmlEngine engine_;
};

QTEST_MAIN(AdminInvitesShotsTest)
#include "tst_admin_invites_shots.moc"

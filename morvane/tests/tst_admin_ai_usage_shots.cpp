/*
 * Draws the AI usage section of the admin page in light and dark, saves a picture of each, and
 * then uses the same window to check its parts and clicks. A fake server gives Admin one month of
 * figures, and the QML window is opened once these have arrived. The test scrolls to the section,
 * checks the text fit and takes the picture before anything is clicked. After that it follows a
 * tab change and a row click through to the request they send or do not send.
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

// Static QML plugins are left out of the program unless they are named like this, and the imports
// of Morvane and Morvane.Kit in PAGE would then fail.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::admin;
using morvane_testing::Reply;
using morvane_testing::ok;
using morvane_testing::no_data;

namespace {

// The smallest window around AdminPage. The required admin property must be given when the window
// is created, as the test does in its property map.
const char* PAGE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property Admin admin
    width: 1040; height: 1500; visible: true; color: Theme.page
    AdminPage {
        anchors.fill: parent
        admin: window.admin
    }
}
)";



using quick_find::find;

// Collects visible items by name, depth first and in child order, so last() on the result is the
// last bar of the row. An item inside a hidden parent also counts as not visible and is left out.
QList<QQuickItem*> all(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> out;
    if (item->objectName() == name && item->isVisible()) out << item;
    for (QQuickItem* child : item->childItems()) out << all(child, name);
    return out;
}



// Builds the reply of the usage request. The characters and the game types each add up to the
// month's 18650 calls and 62.4 dollars, so keep the sums in step when a number changes.
QByteArray usage() {
    QByteArrayList days;
    const int calls[] = {220, 340, 510, 480, 620, 900, 1000, 760, 640, 700, 810, 590, 430, 380, 510, 560, 650, 720, 980, 1000, 870, 660, 540, 610, 700, 820, 760, 690, 720, 310};
    // Thirty days from 2026-12-02 to 2026-12-31: the day is i + 2, padded to two digits, so i = 0
    // gives 02. The last value, 310, equals today's calls, and two days touch the ceiling of 1000.
    for (int i = 0; i < 30; ++i)
        days << QStringLiteral("{\"day\":\"2026-12-%1\",\"calls\":%2,\"tokens_in\":1,\"tokens_out\":1,\"cost_usd\":0.1}")
                    .arg(i + 2, 2, 10, QChar('0'))
                    .arg(calls[i])
                    .toUtf8();
    return "{\"ceiling\":1000,\"cap_usd\":2.0,\"since\":\"2026-03-01\",\"move_share\":0.82,\"busiest_cap_share\":1.0,"
           "\"today\":{\"calls\":310,\"tokens_in\":412345,\"tokens_out\":35120,\"cost_usd\":1.27},"
           "\"month\":{\"month\":\"2026-12\",\"players\":41,\"at_cap\":2,\"calls\":18650,\"tokens_in\":23456789,\"tokens_out\":1234567,\"cost_usd\":62.4},"
           "\"all\":{\"calls\":120400,\"tokens_in\":151000000,\"tokens_out\":8100000,\"cost_usd\":402.15},"
           "\"days\":[" + days.join(',') + "],"
           "\"months\":[{\"month\":\"2026-10\",\"players\":30,\"at_cap\":0,\"calls\":15002,\"tokens_in\":19000000,\"tokens_out\":990000,\"cost_usd\":48.2},"
           "{\"month\":\"2026-11\",\"players\":36,\"at_cap\":1,\"calls\":17120,\"tokens_in\":21000000,\"tokens_out\":1100000,\"cost_usd\":55.9},"
           "{\"month\":\"2026-12\",\"players\":41,\"at_cap\":2,\"calls\":18650,\"tokens_in\":23456789,\"tokens_out\":1234567,\"cost_usd\":62.4}],"
           "\"characters\":[{\"key\":\"bramble\",\"calls\":9000,\"cost_usd\":31.2},{\"key\":\"wren\",\"calls\":6000,\"cost_usd\":20.1},"
           "{\"key\":\"sorrel\",\"calls\":3000,\"cost_usd\":9.6},{\"key\":\"\",\"calls\":650,\"cost_usd\":1.5}],"
           "\"game_types\":[{\"key\":\"chess\",\"calls\":7000,\"cost_usd\":25},{\"key\":\"go\",\"calls\":5000,\"cost_usd\":17},"
           "{\"key\":\"reversi\",\"calls\":3000,\"cost_usd\":9},{\"key\":\"draughts\",\"calls\":2000,\"cost_usd\":6},"
           "{\"key\":\"sudoku\",\"calls\":1000,\"cost_usd\":3},{\"key\":\"backgammon\",\"calls\":650,\"cost_usd\":2.4}],"
           "\"players\":{\"month\":["
           "{\"player_id\":\"p1\",\"player_code\":\"K7Q2-M9XD\",\"name\":\"Ann Lindqvist\",\"games\":12,\"game_types\":[\"chess\",\"go\"],\"cap_share\":1.0,\"calls\":2100,\"tokens_in\":2600000,\"tokens_out\":140000,\"cost_usd\":2.0},"
           "{\"player_id\":\"p2\",\"player_code\":\"B8R2-UN0X\",\"name\":\"Bruno\",\"games\":5,\"game_types\":[\"reversi\"],\"cap_share\":0.46,\"calls\":980,\"tokens_in\":1200000,\"tokens_out\":64000,\"cost_usd\":0.92}],"
           "\"today\":[{\"player_id\":\"p2\",\"player_code\":\"B8R2-UN0X\",\"name\":\"Bruno\",\"games\":1,\"game_types\":[\"reversi\"],\"cap_share\":0.46,\"calls\":40,\"tokens_in\":52000,\"tokens_out\":3000,\"cost_usd\":0.04}]}}";
}

// Server, client and Admin for one data row. Unlike a window test that reads at once, this
// constructor does not wait for the loads; the test does so before it opens the scene.
struct Page {
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;

    Page() {
        server.start();
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made));
        // Answers are set before Admin is built, so its first requests find them.
        for (const char* path : {"/admin/ai-opponent/decisions", "/admin/pictures/reported", "/admin/invites/summary",
                                 "/admin/invites", "/admin/reports", "/admin/players/activity", "/admin/games/activity",
                                 "/admin/strangers/activity", "/admin/social/activity", "/admin/settings/in-use",
                                 "/admin/clients/in-use", "/admin/money", "/admin/email", "/admin/health",
                                 "/admin/subscriptions"})
            server.answer("GET", path, no_data());
        server.answer("GET", "/admin/stats", ok(R"({"period":"30d"})"));
        server.answer("GET", "/admin/ai-opponent/usage", ok(usage()));
        server.answer("GET", "/admin/players/find",
                      ok(R"({"name":"Ann Lindqvist","player_code":"K7Q2-M9XD","created_at":"2026-03-05T10:00:00Z","picture_uploaded":false})"));
        admin = std::make_unique<Admin>(*client, std::nullopt);
        Known chess;
        chess.key = "chess";
        chess.name = "Chess";
        Known go;
        go.key = "go";
        go.name = "Go";
        // Chess and go get display names. The other game types in the reply are not known here.
        admin->set_known({chess, go});
    }
};

}  // namespace

class AdminAiUsageShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API must be chosen before the first window exists. The software renderer
        // draws without a graphics card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        // Types and import path must be ready before the engine loads PAGE, or its imports and the
        // Admin property would not resolve.
        morvane::ui::register_qml_types();
        morvane_kit::text::set_language("en");
    }

    void draws_the_ai_usage_section_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void draws_the_ai_usage_section() {
        QFETCH(bool, dark);
        // The theme is one shared object. Each row sets it outright, so neither depends on what
        // the row before left behind.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p;
        // Waits for the figures first, so the window opens with its cards and rows filled.
        QTRY_VERIFY(p.admin->ai_usage() && p.admin->stats());
        // The scene is declared after p and therefore destroyed before it, so the window never
        // outlives the Admin it is bound to.
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_ai_usage.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        QQuickItem* root = scene.window->contentItem();
        QQuickItem* first = find(root, "adminAiFigure");
        QVERIFY(first);
        QObject* flick = nullptr;
        // Walks up from the first card to the scrolling area around it. The check goes by class
        // name because that class has no public header.
        for (QQuickItem* up = first; up && !flick; up = up->parentItem())
            if (up->inherits("QQuickFlickable")) flick = up;
        QVERIFY(flick);
        auto* content = flick->property("contentItem").value<QQuickItem*>();
        // Scrolls so that the first card is 80 px below the top edge. The position is taken
        // relative to the scrolled content, so a card at 1200 gives a contentY of 1120.
        flick->setProperty("contentY", first->mapToItem(content, QPointF(0, 0)).y() - 80);
        // Lets the scroll and layout settle before text is measured and the picture is taken.
        QTest::qWait(80);
        TEXT_FIT_VERIFY(scene.window);
        // Saved ahead of the counts below, so there is a picture to look at when one of them
        // fails.
        scene_shot::save(scene.window->grabWindow(), dark ? "admin_ai_usage_dark.png" : "admin_ai_usage_light.png");

        QCOMPARE(all(root, "adminAiFigure").size(), 3);
        QCOMPARE(all(root, "adminAiMeter").size(), 2);  // all time has none
        QCOMPARE(all(root, "adminAiBar").size(), 30);
        // The last of the thirty days is still running, and its bar is drawn fainter.
        QVERIFY(all(root, "adminAiBar").last()->opacity() < 1);
        QVERIFY(find(root, "ai-usage-admin.ai_usage.this_month_tab")->property("highlighted").toBool());
        // Rows count from 0, so this is the second of the month's two players. Today has one
        // player, and the loss of this row shows that the list has changed.
        QVERIFY(find(root, "reach-ai-usage-player-1"));
        // A click on a tab shows that period's players; nothing is asked.
        const int asked = p.server.requests().size();
        // Emits the button's signal directly, so the click does not depend on where the tab is on
        // the screen.
        QMetaObject::invokeMethod(find(root, "ai-usage-admin.ai_usage.today"), "clicked");
        QTRY_VERIFY(!find(root, "reach-ai-usage-player-1"));
        QVERIFY(find(root, "ai-usage-admin.ai_usage.today")->property("highlighted").toBool());
        QCOMPARE(p.server.requests().size(), asked);
        // A row finds its player.
        QMetaObject::invokeMethod(find(root, "reach-ai-usage-player-0"), "activated");
        QVERIFY(p.server.wait_for_requests(asked + 1));
        QCOMPARE(p.server.requests()[asked].url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                 QByteArray("/admin/players/find?player_code=B8R2-UN0X"));
        QTRY_VERIFY(p.admin->found());
        // The server answers each find with Ann, whatever the code. The checks therefore look at
        // the request and the finder's text, not at the name found.
        QCOMPARE(find(root, "admin-finder")->property("text").toString(), QString("B8R2-UN0X"));
    }

private:
    // One engine for both data rows. As a member it outlives the scenes, which are local to the
    // test function.
    QQmlEngine engine_;
};

// The windows need a GUI application, which this main creates before the test object.
QTEST_MAIN(AdminAiUsageShotsTest)
#include "tst_admin_ai_usage_shots.moc"

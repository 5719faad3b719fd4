/*
 * Draws the operator's page in a real QML window against a local fake server and checks what
 * shows, what is hidden and which requests go out. Each test first builds a Page, which holds the
 * server, a client and the Admin model, waits until the model has the records it needs, and only
 * then opens the window over that model. Most tests save a picture in the light and dark themes,
 * then find items by object name and click them by invoking their signals. To test a change of
 * state, a test replaces the server's answer before the click and waits for the model or the item
 * to follow.
 */
#include <algorithm>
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
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/admin/admin.h"
#include "morvane/pictures/marks.h"
#include "testing/fake_server.h"
#include "quick_find.h"

// The QML modules are static plugins. These lines pull them into the program, so that the imports
// in PAGE can be resolved.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::admin;
using morvane_testing::Reply;
using morvane_testing::ok;
using morvane_testing::no_data;

namespace {

// The window counts the page's back signals, so a test can tell a Back that leaves the page from
// one handled inside it. The admin property is required, so the model must be handed over when the
// scene is opened.
const char* PAGE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property Admin admin
    property int backs: 0
    width: 880; height: 720; visible: true; color: Theme.page
    AdminPage {
        objectName: "adminPage"
        anchors.fill: parent
        admin: window.admin
        onBack: window.backs += 1
    }
}
)";


// The rows differ in what the paid-time card must do with them: g1 is a gift that can be ended, g2
// carries a customer id and so shows no end button, p1 gives the single past-due mark, and f1, on
// beta_year, has no end button item.
const QByteArray PAID = R"({"monthly":3,"yearly":1,"past_due":1,"gift":2,"accounts":[
    {"id":"f1","name":"Tester","player_code":"T1","provider":"gift","plan":"beta_year","paid_until":"2027-01-01T00:00:00Z"},
    {"id":"g1","name":"Cyrille Marchand","player_code":"C3PO-77QX","provider":"gift","plan":"month","paid_until":"2026-02-28T09:00:00Z"},
    {"id":"g2","name":"Dita","player_code":"D4D4-9KLM","provider":"gift","plan":"year","paid_until":"2027-01-31T00:00:00Z","paddle_customer_id":"ctm_01hv8x2c7q"},
    {"id":"p1","name":"Eero Salo","player_code":"E5E5-2ABC","provider":"paddle","plan":"month","status":"past_due","paid_until":"2026-01-05T00:00:00Z"}]})";

using quick_find::find;

// Walks the visual tree depth first, the item itself before its children. Hidden items are
// returned too, so a caller that counts what the operator sees must filter the list with shown().
QList<QQuickItem*> all(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> out;
    if (item->objectName() == name) out << item;
    for (QQuickItem* child : item->childItems()) out << all(child, name);
    return out;
}

// Scene coordinates let items with different parents be compared. The item must not be null.
QRectF scene_rect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// A missing item counts as not shown, so !shown(find(...)) also passes when nothing has that name.
// isVisible() takes hidden ancestors into account, but the opacity read here is the item's own,
// not a faded parent's.
bool shown(QQuickItem* item) { return item && item->isVisible() && item->opacity() > 0; }

// The members are destroyed in reverse order: the model first, then the client it was made from,
// then the server. Tests declare their Page before the scene, so the window is gone before the
// model it shows.
struct Page {
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;

    // The flags choose the statistics' answer: stats_fail wins over stats_answer, and with neither
    // set the reply comes so late that the page stays in its loading state. sections_fail breaks
    // the activity and money records and leaves the statistics alone.
    explicit Page(bool stats_answer, bool stats_fail = false, bool sections_fail = false) {
        server.start();
        // The server's url for "/" ends in a slash, which is cut here to give the client a base
        // address without one.
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made));
        // Sections a test doesn't care about get an empty answer, so they don't add failures of
        // their own to section_failures().
        for (const char* path : {"/admin/pictures/reported", "/admin/reports", "/admin/ai-opponent/usage",
                                 "/admin/ai-opponent/decisions", "/admin/invites/summary", "/admin/invites",
                                 "/admin/players/activity", "/admin/games/activity", "/admin/strangers/activity",
                                 "/admin/social/activity", "/admin/settings/in-use", "/admin/clients/in-use",
                                 "/admin/money", "/admin/email", "/admin/health"})
            server.answer("GET", path, no_data());
        // This must come after the loop, because it replaces two of its answers. The two fail
        // differently: a 500 with an HTML body reads as an answer the app cannot read, while a
        // well-formed refusal with the code game_unavailable gets a message of its own.
        if (sections_fail) {
            server.answer("GET", "/admin/players/activity",
                          {500, {{"content-type", "text/html"}}, "<html>down</html>"});
            server.answer("GET", "/admin/money",
                          {200, {{"content-type", "application/json"}},
                           R"({"success":false,"code":"game_unavailable","error":"x"})"});
        }
        server.answer("GET", "/admin/subscriptions", ok(PAID));
        // The same player is found whatever code is asked for. Her created_at of 2026-03-05 is
        // what the page shows as "Account made 5 March 2026", and picture_uploaded brings the
        // button that removes the picture.
        server.answer("GET", "/admin/players/find",
                      ok(R"({"name":"Ann Lindqvist","player_code":"K7Q2-M9XD","created_at":"2026-03-05T10:00:00Z","picture_uploaded":true})"));
        if (stats_fail)
            server.answer("GET", "/admin/stats", {500, {{"content-type", "text/html"}}, "<html>Internal Server Error</html>"});
        else if (stats_answer)
            server.answer("GET", "/admin/stats", ok(R"({"period":"30d"})"));
        else
            server.answer("GET", "/admin/stats", {200, {{"content-type", "application/json"}}, R"({"success":true})", 5000});
        // The answers above have to be in place by now: tests wait for paid() or stats() without
        // asking for them, so the first requests follow from making and filling the model here.
        admin = std::make_unique<Admin>(*client, std::nullopt);
        // The key is what pickGame("chess") names, and the name is what the page's title then
        // shows.
        Known chess;
        chess.key = "chess";
        chess.name = "Chess";
        chess.beta = true;
        admin->set_known({chess});
    }
};

}  // namespace

// Picture tests set the shared theme themselves at their start, so none depends on the theme the
// test before it left behind.
class AdminFrameShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first window is made. The software renderer
        // draws without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        // The reported pictures are drawn as faces.
        morvane::ui::register_qml_types();
        // The tests compare whole English sentences, so the language is fixed before a page is
        // drawn.
        morvane_kit::text::set_language("en");
    }

    // Qt Test looks for rows in a slot named after the test with _data added, so each picture test
    // has a small slot that forwards here. Slots ending in _data are not run as tests themselves.
    void themes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // Before the first statistics: the head, the finder and the loading line.
    void draws_the_page_while_it_loads_data() { themes_data(); }
    void draws_the_page_while_it_loads() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p(false);
        // Waiting for the paid accounts means the model has begun to receive records, while the
        // statistics are still out.
        QTRY_VERIFY(p.admin->paid());
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_page.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        scene_shot::save(scene.window->grabWindow(), dark ? "admin_page_loading_dark.png" : "admin_page_loading_light.png");
        TEXT_FIT_VERIFY(scene.window, .stubs = true);
        QVERIFY(shown(find(scene.root.get(), "adminLoading")));
        QVERIFY(!shown(find(scene.root.get(), "adminStats")));
        QCOMPARE(find(scene.root.get(), "adminLoading")->property("text").toString(), QString("Loading the stats"));
        // The picker sits at the head's right end, the title at its left.
        const QRectF picker = scene_rect(find(scene.root.get(), "adminPeriods"));
        const QRectF title = scene_rect(find(scene.root.get(), "adminTitle"));
        // In the 880 wide window the picker must end at 864 or before, which leaves a margin of at
        // least 16.
        QVERIFY(picker.right() <= scene.window->width() - 16);
        QVERIFY(picker.left() > title.right());
        // Centres less than 4 apart mean that the two stand on one line, though their heights may
        // differ.
        QVERIFY(std::abs(picker.center().y() - title.center().y()) < 4);
        QVERIFY(find(scene.root.get(), "30d")->property("highlighted").toBool());
        QVERIFY(!find(scene.root.get(), "7d")->property("highlighted").toBool());
        // The whole-service Back goes to the shell.
        QMetaObject::invokeMethod(find(scene.root.get(), "admin-back"), "clicked");
        // The signal runs its handlers directly on this thread, so the count is already up and no
        // waiting is needed.
        QCOMPARE(scene.root->property("backs").toInt(), 1);
    }

    // Statistics that failed: why, and "Try again" in the loading line's place; the
    // button asks again.
    void draws_the_page_whose_statistics_failed_data() { themes_data(); }
    void draws_the_page_whose_statistics_failed() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p(false, true);
        // Both are awaited, so the picture shows the failure beside a filled paid-time card and
        // not a page still half loaded.
        QTRY_VERIFY(p.admin->paid() && p.admin->stats_failure());
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_page.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        scene_shot::save(scene.window->grabWindow(), dark ? "admin_page_failed_dark.png" : "admin_page_failed_light.png");
        TEXT_FIT_VERIFY(scene.window, .stubs = true);
        QVERIFY(!shown(find(scene.root.get(), "adminLoading")));
        QVERIFY(shown(find(scene.root.get(), "adminStatsFailed")));
        // Its own heading, right above it, so it never reads as the last section's.
        auto* heading = find(scene.root.get(), "adminStatsFailedTitle");
        QVERIFY(shown(heading));
        QCOMPARE(heading->property("text").toString(), QString("GAMES AND ACCOUNTS"));
        QVERIFY(heading->mapToScene({0, 0}).y() < find(scene.root.get(), "adminStatsFailed")->mapToScene({0, 0}).y());
        QCOMPARE(find(scene.root.get(), "admin-stats-again-text")->property("text").toString(),
                 QString("The server sent an answer the app cannot read"));
        auto* again = find(scene.root.get(), "admin-stats-again");
        QVERIFY(shown(again));
        // The count is taken before the click, so that exactly one more request afterwards proves
        // the button asks for the statistics alone and doesn't reload the other sections.
        const int asked = int(p.server.requests().size());
        p.server.answer("GET", "/admin/stats", ok(R"({"period":"30d"})"));
        QMetaObject::invokeMethod(again, "clicked");
        QTRY_VERIFY(p.admin->stats_shown());
        QCOMPARE(int(p.server.requests().size()), asked + 1);
        QTRY_VERIFY(!shown(find(scene.root.get(), "adminStatsFailed")));
        QVERIFY(!shown(find(scene.root.get(), "adminStatsFailedTitle")));
    }

    // Sections whose records failed keep their titles, with why and a Try again that
    // asks for that record again.
    void draws_the_sections_that_failed_data() { themes_data(); }
    void draws_the_sections_that_failed() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p(true, false, true);
        // Waiting for exactly two failures makes sure both broken sections are in before the
        // window opens, and that no other section failed.
        QTRY_VERIFY(p.admin->stats() && p.admin->section_failures().size() == 2);
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_page.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        QQuickItem* root = scene.window->contentItem();
        QQuickItem* activity = find(root, "admin-activity-again");
        QQuickItem* money = find(root, "admin-money-again");
        QVERIFY(shown(activity) && shown(money));
        QCOMPARE(find(root, "admin-activity-again-text")->property("text").toString(),
                 QString("The server sent an answer the app cannot read"));
        QCOMPARE(find(root, "admin-money-again-text")->property("text").toString(),
                 QString("This game cannot be read right now"));
        // Climbs from the button to the nearest Flickable around it. The class is matched by name
        // because its C++ header is not a public one.
        QObject* flick = nullptr;
        for (QQuickItem* up = activity; up && !flick; up = up->parentItem())
            if (up->inherits("QQuickFlickable")) flick = up;
        QVERIFY(flick);
        auto* content = flick->property("contentItem").value<QQuickItem*>();
        // Scrolls until the button lies 80 below the top of the view, which leaves room for its
        // section's title: a button at 1200 in the content gives a contentY of 1120.
        flick->setProperty("contentY", activity->mapToItem(content, QPointF(0, 0)).y() - 80);
        QTest::qWait(80);
        scene_shot::save(scene.window->grabWindow(), dark ? "admin_sections_failed_dark.png" : "admin_sections_failed_light.png");
        TEXT_FIT_VERIFY(scene.window, .stubs = true);

        // Only the money record is mended. An empty answer is enough to end the failure, since
        // money() then holds a value.
        p.server.answer("GET", "/admin/money", no_data());
        QMetaObject::invokeMethod(money, "clicked");
        QTRY_VERIFY(p.admin->money().has_value());
        // The button must leave the item tree and not merely be hidden, while the activity section
        // keeps its own button and still has no record.
        QTRY_VERIFY(!find(root, "admin-money-again"));
        QVERIFY(find(root, "admin-activity-again"));
        QVERIFY(!p.admin->activity());
    }

    // A found player with the gift buttons, the paid-time card, and the report's note.
    void draws_the_finder_and_the_paid_card_data() { themes_data(); }
    void draws_the_finder_and_the_paid_card() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p(true);
        QTRY_VERIFY(p.admin->paid() && p.admin->stats());
        // The player is found before the window opens, so the first picture already has the result
        // and the gift buttons in it.
        p.admin->setFinderText("K7Q2-M9XD");
        p.admin->find();
        QTRY_VERIFY(p.admin->found());
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_page.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        scene_shot::save(scene.window->grabWindow(), dark ? "admin_page_found_dark.png" : "admin_page_found_light.png");
        TEXT_FIT_VERIFY(scene.window, .stubs = true);
        QVERIFY(!shown(find(scene.root.get(), "adminLoading")));
        QVERIFY(shown(find(scene.root.get(), "adminStats")));
        QVERIFY(shown(find(scene.root.get(), "admin-give-month")));
        QVERIFY(shown(find(scene.root.get(), "admin-give-year")));
        QVERIFY(shown(find(scene.root.get(), "admin-remove-found-picture")));
        QCOMPARE(find(scene.root.get(), "adminFoundMade")->property("text").toString(), QString("Account made 5 March 2026"));
        // Only the gift the operators gave can be ended; the Paddle id shows instead.
        QVERIFY(shown(find(scene.root.get(), "admin-end-gift-g1")));
        QVERIFY(!shown(find(scene.root.get(), "admin-end-gift-g2")));
        int past_due = 0;
        // Rows may carry a mark that is not visible, so only shown marks are counted. Of the four
        // accounts only p1 is past_due, which gives 1.
        for (QQuickItem* mark : all(scene.window->contentItem(), "adminPastDue")) past_due += shown(mark) ? 1 : 0;
        QCOMPARE(past_due, 1);
        // Here the item must not exist at all, which is stricter than the check for g2, where a
        // hidden button would pass as well.
        QVERIFY(!find(scene.root.get(), "admin-end-gift-f1"));
        // The operator's gift disables every gift button until its answer.
        p.server.answer("POST", "/admin/subscriptions/gift", {200, {{"content-type", "application/json"}}, R"({"success":true})", 300});
        QMetaObject::invokeMethod(find(scene.root.get(), "admin-give-month"), "clicked");
        // The gift's reply is held back so that the disabled state can be seen. The click was on
        // the month's button, yet the year's and the end-gift button are disabled too, and the
        // reply enables them again.
        QTRY_VERIFY(!find(scene.root.get(), "admin-give-year")->isEnabled());
        QVERIFY(!find(scene.root.get(), "admin-end-gift-g1")->isEnabled());
        QTRY_VERIFY(find(scene.root.get(), "admin-give-year")->isEnabled());
    }

    // The game mode's head, and the old figures dimmed while another period loads.
    void draws_the_head_of_a_game_while_a_period_loads_data() { themes_data(); }
    void draws_the_head_of_a_game_while_a_period_loads() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p(true);
        QTRY_VERIFY(p.admin->stats());
        // The quick first answer has already been taken in, so this late one applies to the
        // requests that follow. The old figures then stay on the page while the picture is taken.
        p.server.answer("GET", "/admin/stats", {200, {{"content-type", "application/json"}}, R"({"success":true})", 5000});
        p.admin->pickGame("chess");
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_page.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 40);
        QMetaObject::invokeMethod(find(scene.root.get(), "7d"), "clicked");
        QTRY_VERIFY(find(scene.root.get(), "7d")->property("highlighted").toBool());
        QTest::qWait(40);
        scene_shot::save(scene.window->grabWindow(), dark ? "admin_page_game_dark.png" : "admin_page_game_light.png");
        TEXT_FIT_VERIFY(scene.window, .stubs = true);
        QCOMPARE(find(scene.root.get(), "adminTitle")->property("text").toString(), QString("Chess"));
        // The finder belongs to the whole service's page and must not show in a game's.
        QVERIFY(!shown(find(scene.root.get(), "admin-find")));
        QCOMPARE(find(scene.root.get(), "adminReport")->opacity(), 0.5);
        // "admin-report" goes back to the whole service without a request; the week's
        // request is counted once it is in, which on a busy machine is after the click.
        QTRY_VERIFY(std::ranges::any_of(p.server.requests(), [](const morvane_testing::Request& r) {
            return r.path == "/admin/stats" && r.query_value("period") == "7d";
        }));
        const int asked = p.server.requests().size();
        QMetaObject::invokeMethod(find(scene.root.get(), "admin-report"), "clicked");
        QTRY_COMPARE(find(scene.root.get(), "adminTitle")->property("text").toString(), QString("Admin"));
        QCOMPARE(p.server.requests().size(), asked);
        // Unlike "admin-back" on the whole-service page, this button is handled inside the page,
        // so the shell hears nothing.
        QCOMPARE(scene.root->property("backs").toInt(), 0);
    }

    // Enter in the field finds, with or without the modifier, what was typed.
    void enter_in_the_finder_finds_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::NoModifier);
        QTest::newRow("Ctrl+Enter") << int(Qt::ControlModifier);
    }
    void enter_in_the_finder_finds() {
        QFETCH(int, modifiers);
        Page p(true);
        // The first records are awaited so that their requests are not mistaken for the one Enter
        // makes.
        QTRY_VERIFY(p.admin->paid() && p.admin->stats());
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_page.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 40);
        QQuickItem* field = find(scene.root.get(), "admin-finder");
        // Key events go to the item with active focus, so without this the typed text would not
        // reach the field.
        field->forceActiveFocus();
        for (char c : std::string(" ab c ")) QTest::keyClick(scene.window, c);
        // The count is also the index of the next request, as the list starts at zero: with 17 in,
        // the one Enter makes is requests()[17].
        const int before = p.server.requests().size();
        QTest::keyClick(scene.window, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QVERIFY(p.server.wait_for_requests(before + 1));
        // Scheme and authority are removed because the server's address is not part of what is
        // tested. The typed " ab c " is trimmed at both ends, and its inner space is sent as %20,
        // giving ab%20c.
        QCOMPARE(p.server.requests()[before].url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                 QByteArray("/admin/players/find?player_code=ab%20c"));
        QTRY_VERIFY(p.admin->found());
        // The trimming applies to the request only, and the field keeps the text as it was typed.
        QCOMPARE(field->property("text").toString(), QString(" ab c "));
    }

private:
    // One engine serves the scenes of all the tests and outlives them, since each scene is local
    // to its test. As a member it is made after the application object that QTEST_MAIN creates,
    // which it needs.
    QQmlEngine engine_;
};

QTEST_MAIN(AdminFrameShotsTest)
#include "tst_admin_frame_shots.moc"

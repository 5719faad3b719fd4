/*
 * Opens the real admin page in a software-rendered window against a local fake server, saves
 * pictures of its moderation cards and checks what the cards show and how their buttons behave.
 * Each test builds a Page, which scripts the server's answers and then creates the Admin that
 * begins loading them. The test waits until the records it needs are there, opens the QML scene on
 * that Admin and looks items up by object name. Language and theme are global state, so they are
 * set before the scene is made.
 */
#include <optional>
#include <QBuffer>
#include <QPainter>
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

// The QML modules are linked in statically, and without these imports the linker could drop their
// plugins, leaving the imports in PAGE unresolved.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::admin;
using morvane_testing::Reply;
using morvane_testing::ok;
using morvane_testing::no_data;

namespace {

// The admin property is required, so the scene cannot be created unless the caller passes an Admin
// as an initial property. The width of 880 also bounds the check on how far right the buttons
// reach.
const char* PAGE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property Admin admin
    width: 880; height: 1320; visible: true; color: Theme.page
    AdminPage {
        anchors.fill: parent
        admin: window.admin
    }
}
)";


// A round-ish portrait: two colours, so a picture shows apart from an avatar.
QByteArray portrait() {
    // The width of 64 is what the card test looks for to tell this picture from an avatar, so
    // change both together.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor("#3f75d6"));
    QPainter painter(&image);
    painter.setBrush(QColor("#f0a13a"));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(16, 8, 32, 32));
    painter.drawRect(QRectF(8, 44, 48, 20));
    // Painting has to finish before the image is read for encoding.
    painter.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// The first path is answered with a PNG and the second with a 404, so the list holds one picture
// that loads and one that fails, in that order.
const QByteArray PICTURES = R"([
    {"name":"Ann Lindqvist","player_code":"K7Q2-M9XD","picture":"/pictures/ann.png","reports":3,"first_reported_at":"2026-12-01T10:00:00Z"},
    {"name":"Bruno","player_code":"B8R2-UN0X","picture":"/pictures/gone.png","reports":1,"first_reported_at":"2026-12-02T10:00:00Z"}])";

// Only the second report carries kept_out. Row 0 therefore offers the keep-out choices and row 1
// the button that lifts one; the tests rely on this order.
const QByteArray REPORTS = R"([
    {"id":"r1","game_id":"g1","game_type":"chess","reason":"never_moves","note":"Gone for a week in every game","at":"2026-12-29T10:00:00Z",
     "reporter":{"name":"Bo","player_code":"B0B0-1111"},"reported":{"name":"Cyrille Marchand","player_code":"C3C3-2222"},"earlier":2},
    {"id":"r2","game_id":"g2","game_type":"go","reason":"other","at":"2026-12-28T10:00:00Z",
     "reporter":{"name":"Dita","player_code":"D4D4-9KLM"},"reported":{"name":"Eero Salo","player_code":"E5E5-2ABC"},
     "kept_out":{"since":"2026-12-20T10:00:00Z","until":"2027-01-19T10:00:00Z","reason":"claims"}}])";

// Four moves of chess and one of go: one chess move more than the card shows, and a second game to
// give a second heading.
const QByteArray DECISIONS = R"([
    {"game_id":"g1","game_type":"chess","sequence":14,"character":"bramble","chosen":{"type":"move","from":"e7","to":"e5"},"reason":"Meets the centre at once.","created_at":"2026-12-30T18:05:00Z"},
    {"game_id":"g1","game_type":"chess","sequence":16,"character":"bramble","chosen":{"type":"move","from":"g8","to":"f6"},"created_at":"2026-12-30T18:09:00Z"},
    {"game_id":"g3","game_type":"chess","sequence":3,"character":"sorrel","chosen":{"type":"move","from":"c7","to":"c5"},"reason":"A sharp answer.","created_at":"2026-12-30T19:00:00Z"},
    {"game_id":"g4","game_type":"chess","sequence":9,"character":"wren","chosen":{"type":"move","from":"d2","to":"d4"},"created_at":"2026-12-30T19:30:00Z"},
    {"game_id":"g5","game_type":"go","sequence":41,"character":"wren","chosen":{"type":"place","at":"q16"},"reason":"Takes the last open corner.","created_at":"2026-12-30T20:00:00Z"}])";

using quick_find::find;

// Walks the tree depth first, an item before its children, so the result follows the order of
// childItems and can be indexed by row. Items that are hidden, themselves or through a parent, are
// left out.
QList<QQuickItem*> all(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> out;
    if (item->objectName() == name && item->isVisible()) out << item;
    for (QQuickItem* child : item->childItems()) out << all(child, name);
    return out;
}

// Items under different parents have different local coordinates; in scene coordinates their edges
// can be compared directly.
QRectF scene_rect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// So many reports, none kept out, each with its three keep-out choices.
QByteArray many_reports(int count) {
    // The comma goes before each entry but the first, so a count of 0 gives a valid empty list,
    // "[]".
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (i > 0) out += ",";
        // The raw strings are cut where the number goes in: for i = 5 the entry has id "r5", game
        // "g5", name "Player 5" and code "P5".
        out += R"({"id":"r)" + n + R"(","game_id":"g)" + n + R"(","game_type":"chess","reason":"other","at":"2026-12-28T10:00:00Z",)" +
               R"("reporter":{"name":"Bo","player_code":"B0B0-1111"},"reported":{"name":"Player )" + n +
               R"(","player_code":"P)" + n + R"("},"earlier":0})";
    }
    return out + "]";
}

// Members are destroyed in reverse order, so the Admin goes before the client it was built on, and
// the client before the server.
struct Page {
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;

    // Every answer is scripted before the Admin is created, because creating it starts the loads.
    explicit Page(const QByteArray& reports = REPORTS) {
        server.start();
        // The url ends in the slash that was passed in; chopped(1) takes it off to leave the bare
        // origin.
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made));
        for (const char* path : {"/admin/ai-opponent/usage", "/admin/invites/summary", "/admin/invites",
                                 "/admin/players/activity", "/admin/games/activity", "/admin/strangers/activity",
                                 "/admin/social/activity", "/admin/settings/in-use", "/admin/clients/in-use",
                                 "/admin/money", "/admin/email", "/admin/health", "/admin/subscriptions"})
            server.answer("GET", path, no_data());
        // Statistics need a record: an answer without data counts as a failure for them, and the
        // tests' wait for stats() would run out.
        server.answer("GET", "/admin/stats", ok(R"({"period":"30d"})"));
        server.answer("GET", "/admin/pictures/reported", ok(PICTURES));
        server.answer("GET", "/pictures/ann.png", {200, {{"content-type", "image/png"}}, portrait()});
        server.answer("GET", "/pictures/gone.png", {404, {}, {}});
        server.answer("GET", "/admin/reports", ok(reports));
        server.answer("GET", "/admin/ai-opponent/decisions", ok(DECISIONS));
        admin = std::make_unique<Admin>(*client, std::nullopt);
        // Only chess is made known, so go has no display name and its heading falls back to the
        // key "go".
        Known chess;
        chess.key = "chess";
        chess.name = "Chess";
        admin->set_known({chess});
    }
};

}  // namespace

class AdminModerationShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API must be chosen before the first window exists. The software renderer
        // draws without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        // The reported pictures are drawn as faces.
        morvane::ui::register_qml_types();
        morvane_kit::text::set_language("en");
    }
    // Runs after each test function and data row, failed ones too, so Swedish cannot leak into a
    // test that compares English texts.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // In Swedish a report's choices are wider: they go under the report rather than
    // push its lines past the card.
    void draws_the_reports_in_swedish() {
        // The theme is a singleton that cleanup() does not reset, so a test whose picture depends
        // on it sets it first.
        morvane_kit::ui::Theme::instance()->set_dark(false);
        morvane_kit::text::set_language("sv");
        Page p;
        // The grab happens once, so the records behind the cards must be in before the scene
        // opens.
        QTRY_VERIFY(p.admin->pictures() && p.admin->reports() && p.admin->decisions() && p.admin->stats());
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_moderation.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        scene_shot::save(scene.window->grabWindow(), "admin_moderation_sv_light.png");
        TEXT_FIT_VERIFY(scene.window, .stubs = true);
    }

    void draws_the_moderation_cards_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void draws_the_moderation_cards() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Page p;
        QTRY_VERIFY(p.admin->pictures() && p.admin->reports() && p.admin->decisions() && p.admin->stats());
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_moderation.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 80);
        // Each theme has its own file name, otherwise the second row would overwrite the first
        // row's picture.
        scene_shot::save(scene.window->grabWindow(), dark ? "admin_moderation_dark.png" : "admin_moderation_light.png");
        TEXT_FIT_VERIFY(scene.window, .stubs = true);
        QQuickItem* root = scene.window->contentItem();

        // The downloaded picture shows; the one that failed shows the avatar.
        QCOMPARE(p.admin->images().size(), std::size_t(1));
        // Faces come in the order of PICTURES: index 0 is the picture that was served, index 1 the
        // one that got the 404 and so has a null image.
        const auto faces = all(root, "adminPictureFace");
        QCOMPARE(faces.size(), 2);
        QVERIFY(faces[0]->property("picture").value<QImage>().width() == 64);
        QVERIFY(faces[1]->property("picture").value<QImage>().isNull());
        QVERIFY(find(root, "admin-keep-picture-0") && find(root, "admin-remove-picture-1"));
        QCOMPARE(find(root, "admin-remove-picture-0")->property("variant").toString(), QString("danger"));

        // The report not kept out has its three choices in order; the kept one only
        // lets in again.
        QQuickItem* week = find(root, "admin-keep-out-0-7");
        QQuickItem* month = find(root, "admin-keep-out-0-30");
        QQuickItem* good = find(root, "admin-keep-out-0-0");
        // The names end in the row and the number of days; 0 days stands for good.
        QVERIFY(week && month && good);
        QVERIFY(scene_rect(week).right() <= scene_rect(month).left());
        QVERIFY(scene_rect(month).right() <= scene_rect(good).left());
        QCOMPARE(good->property("variant").toString(), QString("danger"));
        QCOMPARE(good->property("text").toString(), QString("For good"));
        // Row 1 is already kept out, so the lookup for its seven-day button must come back null.
        QVERIFY(!find(root, "admin-keep-out-1-7"));
        QVERIFY(find(root, "admin-lift-1"));
        // The last button must end at least 16 pixels before the window's right edge, at 864 or
        // less for a width of 880.
        QVERIFY(scene_rect(good).right() <= scene.window->width() - 16);
        const auto kept = all(root, "adminReportKept");
        QCOMPARE(kept.size(), 1);
        // Built from the report's kept_out: the reason "claims" and the until date 2027-01-19,
        // shown without its year.
        QCOMPARE(kept[0]->property("text").toString(), QString("Kept out for claims until 19 January"));

        // Three of the four chess moves, then the one of go, under their headings.
        QCOMPARE(all(root, "adminDecision").size(), 4);
        const auto headings = all(root, "adminDecisionHeading");
        QCOMPARE(headings.size(), 2);
        QCOMPARE(headings[0]->property("text").toString(), QString("Chess"));
        QCOMPARE(headings[1]->property("text").toString(), QString("go"));
    }

    // "For good" sends 0 days and holds every keep-out button until the list is back.
    void a_keep_out_click_holds_the_buttons() {
        Page p;
        QTRY_VERIFY(p.admin->reports() && p.admin->stats());
        // The answer waits long enough for a busy machine to look at the held buttons.
        p.server.answer("POST", "/admin/keep-outs", {200, {{"content-type", "application/json"}}, R"({"success":true})", 1500});
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_moderation.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 40);
        QQuickItem* root = scene.window->contentItem();
        // The reports' rows are made again when they reload, so a button can be briefly absent.
        auto enabled = [&](const char* name) -> std::optional<bool> {
            // A missing button gives nullopt, which equals neither true nor false, so the QTRY
            // comparisons keep polling until the row is back.
            QQuickItem* item = find(root, name);
            return item ? std::optional(item->isEnabled()) : std::nullopt;
        };
        // The count before the click is also the index of the first request after it, which is how
        // the POST is picked out below.
        const int before = p.server.requests().size();
        // Emits the button's signal directly, so no mouse position or scrolling is involved.
        QMetaObject::invokeMethod(find(root, "admin-keep-out-0-0"), "clicked");
        QTRY_COMPARE(enabled("admin-lift-1"), std::optional(false));
        QTRY_COMPARE(enabled("admin-keep-out-0-7"), std::optional(false));
        // The hold covers keep-outs only; the picture buttons stay usable meanwhile.
        QTRY_COMPARE(enabled("admin-keep-picture-0"), std::optional(true));
        QVERIFY(p.server.wait_for_requests(before + 1));
        QCOMPARE(p.server.requests()[before].body, QByteArray(R"({"player_code":"C3C3-2222","days":0})"));
        // The buttons return only after the 1500 ms answer and the reload that follows, so this
        // waits longer than the usual five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(enabled("admin-lift-1"), std::optional(true), 10000);
        QCOMPARE(p.server.requests().last().path, QString("/admin/reports"));
    }

    // Six hundred reports make about a screenful of rows; Tab walks their buttons past
    // what was in sight, each brought into the page's view.
    void a_long_report_list_makes_only_the_rows_in_sight() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Page p(many_reports(600));
        QTRY_VERIFY(p.admin->reports() && p.admin->stats());
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/admin_moderation.qml", {{"admin", QVariant::fromValue(p.admin.get())}}, 40);
        QQuickItem* root = scene.window->contentItem();
        auto* list = find(root, "admin-report-rows");
        QVERIFY(list);
        auto* view = list->property("view").value<QQuickItem*>();
        const auto made = [&] {
            int n = 0;
            // Counts visible rows only, as a view may hold on to hidden ones for reuse.
            for (auto* row : view->property("contentItem").value<QQuickItem*>()->childItems()) n += row->isVisible() ? 1 : 0;
            return n;
        };
        QTRY_VERIFY(made() > 0);
        // Of 600 reports fewer than 40 rows may exist; the message shows the real count on
        // failure.
        QVERIFY2(made() < 40, qPrintable(QString::number(made())));
        auto* page = list->property("scroller").value<QQuickItem*>();
        QVERIFY(page);

        QQuickItem* first = nullptr;
        // The lookup is repeated inside the condition because the row may not have been made yet.
        QTRY_VERIFY((first = find(root, "admin-keep-out-0-7")));
        first->forceActiveFocus(Qt::TabFocusReason);
        for (int row = 0; row < 40; ++row)
            for (const int days : {7, 30, 0}) {
                // This button already has the focus, so 40 rows of three buttons take 119 presses
                // of Tab.
                if (row == 0 && days == 7) continue;
                // A frame goes by before each Tab, giving the list time to make rows for the place
                // the page has scrolled to.
                QVERIFY(quick_find::next_frame(scene.window));
                QTest::keyClick(scene.window, Qt::Key_Tab);
                const QString name = QString("admin-keep-out-%1-%2").arg(row).arg(days);
                QTRY_COMPARE(scene.window->activeFocusItem()->objectName(), name);
                // Only a 1 by 1 square at the button's top left corner is mapped, so the check
                // asks that this corner be in the page's visible height, not the whole button.
                const QRectF box = scene.window->activeFocusItem()->mapRectToItem(page, QRectF(0, 0, 1, 1));
                QVERIFY2(box.top() < page->height() && box.bottom() > 0, qPrintable(name));
            }
        // The page moved by more than a window's height, so the walk did leave what was first in
        // sight.
        QVERIFY(page->property("contentY").toDouble() > scene.window->height());
        // Still under 40 after the walk: rows left behind must not pile up.
        QVERIFY(made() < 40);
    }

private:
    // Shared by all tests; the scenes are locals in the slots, so they are gone before the engine
    // is.
    QQmlEngine engine_;
};

QTEST_MAIN(AdminModerationShotsTest)
#include "tst_admin_moderation_shots.moc"

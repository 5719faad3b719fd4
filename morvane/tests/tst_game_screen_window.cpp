// The game screen in offscreen windows, with the real Four in a row and Reversi tables
// and a settings store on a file: the side panel's pages, widths and tips as stored,
// the edge drag, the gear's press order, the keys that reach the table, the error
// notice, and the shots of the screen's looks.

#include <QFont>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <fstream>
#include <sstream>

#include "game_screen_fixture.h"
#include "game_screen_shell.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;
using game_screen_shell::StandInShell;
namespace settings = morvane_kit::settings;

namespace {

constexpr auto STATE = "/games/state";

const char* SCENE = R"(
import QtQuick
import Morvane
import Morvane.Kit
Window {
    id: window
    required property GameScreenModel model
    property bool dark: false
    width: 1200; height: 800; visible: true
    color: Theme.page
    Component.onCompleted: Theme.dark = dark
    GameScreen {
        id: screen
        anchors.fill: parent
        screen: window.model
        TextInput { objectName: "field"; width: 10; height: 10; opacity: 0; Accessible.role: Accessible.EditableText; Accessible.name: "field" }
    }
}
)";

// The screen under a header that holds the switcher, full and compact.
const char* HEADER_SCENE = R"(
import QtQuick
import Morvane
import Morvane.Kit
Window {
    id: window
    required property GameScreenModel model
    property bool dark: false
    width: 1200; height: 800; visible: true
    color: Theme.page
    Component.onCompleted: Theme.dark = dark
    Rectangle {
        id: header
        width: parent.width; height: 56
        color: Theme.surface
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
        GamePanelSwitcher { objectName: "compact-switcher"; compact: true; screen: window.model; x: 16; anchors.verticalCenter: parent.verticalCenter }
        GamePanelSwitcher { objectName: "switcher"; screen: window.model; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter }
    }
    GameScreen { y: header.height; width: parent.width; height: parent.height - header.height; screen: window.model }
}
)";

// Reads a whole JSON file from a folder given by a build macro. A file that cannot be opened reads
// as empty text, so a wrong name shows up in the parse and not here.
Json fixture(const char* folder, const char* name) {
    std::ifstream file(std::string(folder) + "/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// Searches the QObject tree by objectName and returns the first match, hidden or not, or null.
// Callers that need a visible item must check that themselves or use the lookup below.
QQuickItem* find(QQuickWindow* window, const char* name) { return window->findChild<QQuickItem*>(name); }
// The shown item of that name, where the view holds several.
QQuickItem* shown(QQuickWindow* window, const char* name) {
    // isVisible is the effective state: an item under a hidden parent counts as hidden even if its
    // own flag is set.
    for (auto* item : window->findChildren<QQuickItem*>(name))
        if (item->isVisible()) return item;
    return nullptr;
}

// The shown button with this element id, delegates included.
QQuickItem* button_in(QQuickItem* item, const QString& id) {
    // A hidden item hides its children too, so the whole branch can be skipped.
    if (!item->isVisible()) return nullptr;
    // An item without an elementId property gives an invalid variant, whose string is empty, so it
    // does not match a real id.
    if (item->property("elementId").toString() == id) return item;
    // Goes through the visual children, not the QObject children, since items made by a view or
    // repeater need not be QObject children of the window. The search is depth first and the first
    // match wins.
    for (auto* child : item->childItems())
        if (auto* found = button_in(child, id)) return found;
    return nullptr;
}
// Null means that no visible item has the id at this moment. Tests poll this both to wait for a
// button to appear and to see that one has gone, so the result should be looked up again after the
// layout changes.
QQuickItem* button(QQuickWindow* window, const QString& id) { return button_in(window->contentItem(), id); }

// Clicks the item's centre, mapped to window coordinates at the time of the call. The item must
// therefore have its final size and place first; one that has not been laid out yet has its centre
// at the wrong spot. A null item marks the test as failed but returns only from this helper.
void click(QQuickWindow* window, QQuickItem* item, Qt::MouseButton b = Qt::LeftButton) {
    QVERIFY(item);
    QTest::mouseClick(window, b, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}

// A desk whose store is a file in a temporary folder, Ann signed in.
struct Stored {
    // The folder is deleted with this object, so it has to be declared before whatever keeps
    // writing to the file and so be destroyed after it.
    QTemporaryDir dir;
    std::filesystem::path file() const { return std::filesystem::path(dir.path().toStdString()) / "settings.json"; }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first. A slot whose
// name ends in _data supplies the rows for the slot of the same name, which then runs once per
// row. Tests build their own desk, server and shell, so settings and recorded requests do not pass
// from one to the next.
class GameScreenWindow : public QObject {
    Q_OBJECT
private slots:
    // The graphics API can only be chosen before the first window is made, so it is set here. The
    // software renderer draws without a GPU. The import path is where the QML modules sit in the
    // resources.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    // Page switches, closing, widths and tips, as the device and player settings keep them.
    void the_panel_keeps_its_page_and_width() {
        Stored stored;
        Fixture fx;
        // The file-backed store replaces the desk's own before the player and the width are
        // written, otherwise those values would go into the store that is being replaced.
        fx.desk.edit() = settings::Store::load(stored.file());
        fx.desk.edit().set_player("p-ann");
        fx.desk.edit().set_device("side_panel_width", Json(150));
        fx.server.answer("POST", STATE, ok(fixture(FIXTURES_FOURINAROW, "middle")));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        // A stored width below the floor opens at 220.
        QCOMPARE(screen.panel_width(), 220.0);
        QTRY_VERIFY(!screen.loading());
        turn();
        // The tips open by themselves on the rules page, the device keeps nothing of it.
        QVERIFY(screen.tips_shown());
        QCOMPARE(screen.side_panel(), gs::Panel::Rules);
        // Opening by itself is not a choice of the player: the page is shown, but the side_panel
        // key stays absent until an item is pressed.
        QVERIFY(!fx.desk.store().device("side_panel"));
        // Switching to the chat closes the card and marks the tips seen.
        screen.panel_item(0);
        QVERIFY(!screen.tips_shown());
        // The mark is kept per game type, the last part of the path being the type's key, so
        // having seen these tips says nothing about another game's.
        QCOMPARE(*fx.desk.store().stored({"app", "tips_seen", "four-in-a-row"}), Json(true));
        QCOMPARE(*fx.desk.store().device("side_panel"), Json("chat"));
        // The selected item closes the panel and removes the key.
        screen.panel_item(0);
        QCOMPARE(screen.side_panel(), gs::Panel::None);
        QVERIFY(!fx.desk.store().device("side_panel"));
        screen.panel_item(1);
        QCOMPARE(*fx.desk.store().device("side_panel"), Json("rules"));
        // Widths: rounded, and 260 removes the key.
        screen.set_width(300.4f);
        QCOMPARE(*fx.desk.store().device("side_panel_width"), Json(300));
        // 260 is the width the panel has when nothing is stored, so an absent key and a reset
        // panel mean the same thing.
        screen.set_width(260);
        QVERIFY(!fx.desk.store().device("side_panel_width"));
        // The file holds what the store kept.
        std::ifstream file(stored.file());
        std::stringstream text;
        text << file.rdbuf();
        // The last press opened the rules, so that is the page the file must hold. The same stored
        // value is what the next screen opens with.
        QVERIFY(text.str().find("\"rules\"") != std::string::npos);

        // The next screen of the game type does not open the tips again.
        shell.open_game("g-42", "four-in-a-row");
        QTRY_VERIFY(!shell.open_screen->loading());
        turn();
        // The page itself is open again, from the stored value, but without the tips card. That is
        // also why the first escape below has a page to close.
        QVERIFY(!shell.open_screen->tips_shown());
        // Escape closes the panel, then (the table not taking it) leaves the game.
        shell.open_screen->escape(true);
        QCOMPARE(shell.open_screen->side_panel(), gs::Panel::None);
        shell.open_screen->escape(false);
        turn();
        // Leaving is carried out by the shell, which notes the reload of the games list, so the
        // test waits for that note instead of asking the screen.
        QTRY_VERIFY(shell.did.contains("games reloaded"));
    }

    // The numbers are gs::Panel values: 0 is the chat, 1 the rules and 2 no page. The columns are
    // the page open before, the item pressed and the page open after.
    void panel_rules_data() {
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("after");
        QTest::newRow("closed, rules") << 2 << 1 << 1;
        QTest::newRow("chat, rules") << 0 << 1 << 1;
        QTest::newRow("rules, chat") << 1 << 0 << 0;
        QTest::newRow("chat, chat closes") << 0 << 0 << 2;
        QTest::newRow("rules, rules closes") << 1 << 1 << 2;
    }
    void panel_rules() {
        QFETCH(int, open);
        QFETCH(int, item);
        // Pressing the item of the open page closes it, and another item takes its place: rules
        // open (1) and rules pressed (1) gives 2, while chat pressed (0) gives 0.
        QTEST(int(gs::panel::clicked(gs::Panel(open), gs::Panel(item))), "after");
    }

    // The rows cover the two ways a drag is paid for. With grows set, the window widens with the
    // panel up to the given room: 150 px to the right with 100 px of room makes the panel 260 +
    // 150 = 410 and the window only 1400 + 100 = 1500. Without it the window stays put and the
    // table gives way.
    void width_steps_data() {
        QTest::addColumn<bool>("grows");
        QTest::addColumn<float>("room");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("window");
        QTest::addColumn<float>("min_table");
        QTest::addColumn<float>("dx");
        QTest::addColumn<float>("panel");
        QTest::addColumn<float>("new_window");
        QTest::newRow("left below the floor") << false << 0.f << 260.f << 1400.f << 560.f << -100.f << 220.f << 1400.f;
        QTest::newRow("100 px of room, 150 right") << true << 100.f << 260.f << 1400.f << 560.f << 150.f << 410.f
                                                   << 1500.f;
        // The drag asks for 260 + 300 = 560, but the table must keep 806 of the 1200 px. That
        // leaves 394, and 44 px more are held back, so the panel stops at 350.
        QTest::newRow("a 1200 window caps at 350") << false << 0.f << 260.f << 1200.f << 806.f << 300.f << 350.f
                                                   << 1200.f;
        // The drag asks for 160 and the floor stops the panel at 220. It has lost only 40 px, so
        // the window gives up 40 as well, 1400 to 1360, and not the full 100 of the drag.
        QTest::newRow("narrowing shrinks the window only to the floor")
            << true << 50.f << 260.f << 1400.f << 560.f << -100.f << 220.f << 1360.f;
        QTest::newRow("reset from 400") << false << 0.f << 400.f << 1400.f << 560.f << -140.f << 260.f << 1400.f;
    }
    void width_steps() {
        QFETCH(bool, grows);
        QFETCH(float, room);
        QFETCH(float, start);
        QFETCH(float, window);
        QFETCH(float, min_table);
        QFETCH(float, dx);
        const auto s = gs::panel::step({grows, room, 0, start, window, 800}, dx, min_table, 2);
        QTEST(s.panel_width, "panel");
        QTEST(s.window_width, "new_window");
        // These two do not depend on the row. A width is rounded to whole pixels before it is
        // kept, and 260 gives no value at all, which is what makes the store drop the key.
        QCOMPARE(gs::panel::kept_width(220.4f), std::optional<std::int64_t>(220));
        QCOMPARE(gs::panel::kept_width(260), std::nullopt);
    }

    // The last argument is the stored seen mark, null when there is none. Only a stored true keeps
    // the tips shut: false, or a value of the wrong type such as the text "yes", counts as not
    // seen. Either flag being set, or a count of 0, keeps them shut whatever is stored.
    void tips_rule() {
        const Json yes(true), no(false), text("yes");
        QVERIFY(gs::panel::tips_open(false, false, 3, nullptr));
        QVERIFY(!gs::panel::tips_open(false, false, 3, &yes));
        QVERIFY(gs::panel::tips_open(false, false, 3, &no));
        QVERIFY(gs::panel::tips_open(false, false, 3, &text));
        QVERIFY(!gs::panel::tips_open(true, false, 3, nullptr));
        QVERIFY(!gs::panel::tips_open(false, true, 3, nullptr));
        QVERIFY(!gs::panel::tips_open(false, false, 0, nullptr));
    }

    // With 100 the limit is 800 - 100 - 24 = 676. With 700 the same sum would leave 76, so the
    // floor of 160 holds. With no value the result is 696, the same as a value of 80 would give.
    void gear_limits() {
        QCOMPARE(gs::gear::limit(800, 100.f), 676.0);
        QCOMPARE(gs::gear::limit(800, 700.f), 160.0);
        QCOMPARE(gs::gear::limit(800, std::nullopt), 696.0);
    }

    void table_look_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("look");
        QTest::newRow("four in a row") << "four-in-a-row" << true;
        QTest::newRow("reversi") << "reversi" << false;
    }
    void table_look() {
        QFETCH(QString, game);
        kit_fixture::Desk desk;
        // Opens the game's real table straight from the registry, with no screen, server or
        // window. The desk is declared first so that its context outlives the table.
        auto handle = morvane::games::find(game.toStdString())->open(desk.context);
        QTEST(handle->table_look(), "look");
    }

    // A press on the gear toggles and stops; a press elsewhere closes it and still works.
    void the_gear_press_order() {
        Fixture fx;
        seen(fx);
        fx.server.answer("POST", STATE, ok(fixture(FIXTURES_FOURINAROW, "middle")));
        fx.server.answer("POST", "/move", ok(Json{{"ok", true}}));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        auto scene = open_scene(screen);
        QTRY_VERIFY(!screen.loading());
        // The bar's gear is made once the table is laid out, later on a busy machine.
        QQuickItem* gear = nullptr;
        // The lookup is repeated on every poll, since the button may not exist yet. A width above
        // 0 is needed too, because the click aims at the middle of the item.
        QTRY_VERIFY_WITH_TIMEOUT((gear = button(scene.window, "settings")) && gear->width() > 0, 15000);
        click(scene.window, gear);
        QTRY_VERIFY(screen.gear_open());
        QTRY_VERIFY(find(scene.window, "settings-panel")->isVisible());
        QTest::qWait(50);
        scene_shot::save(scene.window->grabWindow(), "game-screen-gear-open.png");
        // On the gear again: closed, and it stays closed.
        click(scene.window, gear, Qt::RightButton);
        QTRY_VERIFY(!screen.gear_open());
        // Waits before checking again: if one press were handled both as a press outside the panel
        // and as a press on the gear, the panel would close and then open again.
        QTest::qWait(50);
        QVERIFY(!screen.gear_open());
        // Open, then a press on the board closes it and plays the column.
        click(scene.window, gear);
        QTRY_VERIFY(screen.gear_open());
        auto* loader = find(scene.window, "game-board");
        // The objectName belongs to the loader; the board is the item it has loaded, and that is
        // what carries the cell size.
        QQuickItem* board = qvariant_cast<QQuickItem*>(loader->property("item"));
        const double cell = board->property("cell").toDouble();
        // Aims at the middle of the seventh column's top cell: 10 px of margin, then six and a
        // half cells across and half a cell down. With cells of 80 px that is the point 530, 50 on
        // the board.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, board->mapToScene({10 + 6.5 * cell, 10 + 0.5 * cell}).toPoint());
        QTRY_VERIFY(!screen.gear_open());
        // Exactly one move request shows that the press which closed the panel also reached the
        // board, and reached it once.
        QTRY_COMPARE(fx.to("/move").size(), 1);
        // A link closes it and asks for the settings page.
        click(scene.window, gear);
        QTRY_VERIFY(screen.gear_open());
        QTRY_VERIFY(button(scene.window, "app-settings"));
        click(scene.window, button(scene.window, "app-settings"));
        QTRY_VERIFY(shell.did.contains("settings"));
        QVERIFY(!screen.gear_open());
    }

    // The open panel stays under its gear when a layout change moves the gear: the
    // window narrowing (the main column re-centred) and widening again.
    void the_gear_panel_follows_its_gear() {
        Fixture fx;
        seen(fx);
        fx.server.answer("POST", STATE, ok(fixture(FIXTURES_FOURINAROW, "middle")));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        auto scene = open_scene(screen, false, 1400);
        QTRY_VERIFY(!screen.loading());
        // The bar's gear is made once the table is laid out, later on a busy machine.
        QQuickItem* gear = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((gear = button(scene.window, "settings")) && gear->width() > 0, 15000);
        click(scene.window, gear);
        auto* panel = find(scene.window, "settings-panel");
        QTRY_VERIFY(panel->isVisible());
        // Compares the top right corners: the panel's must lie 44 px below the gear's, within half
        // a pixel. Both are mapped anew on each call, so the check can be polled while the layout
        // settles.
        const auto under_gear = [&] {
            const QPointF g = gear->mapToScene({gear->width(), 0});
            const QPointF p = panel->mapToScene({panel->width(), 0});
            return qAbs(g.x() - p.x()) < 0.5 && qAbs(g.y() + 44 - p.y()) < 0.5;
        };
        QTRY_VERIFY(under_gear());
        const double before = gear->mapToScene({0, 0}).x();
        for (int width : {1000, 1300}) {
            scene.window->setWidth(width);
            // Waits until the gear has left the place it had at 1400 px. Without this the next
            // check could pass on the old layout, before the resize took effect.
            QTRY_VERIFY(qAbs(gear->mapToScene({0, 0}).x() - before) > 1);
            QTRY_VERIFY2(under_gear(), qPrintable(QString("at width %1").arg(width)));
        }
    }

    // "m" opens the moves only while the screen holds the focus and without modifiers.
    void keys_reach_the_table_only_from_the_screen() {
        Fixture fx;
        seen(fx);
        fx.server.answer("POST", STATE, ok(fixture(FIXTURES_FOURINAROW, "middle")));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        auto scene = open_scene(screen);
        QTRY_VERIFY(!screen.loading());
        auto* focus = find(scene.window, "game-focus");
        focus->forceActiveFocus();
        QTRY_VERIFY(focus->hasActiveFocus());
        QTest::keyClick(scene.window, Qt::Key_M, Qt::ControlModifier);
        turn();
        QVERIFY(!screen.moves_menu());
        auto* field = find(scene.window, "field");
        // The field is a child of the screen, so this shows that a key typed into a text input
        // inside the screen is not taken as a shortcut.
        field->forceActiveFocus();
        QTest::keyClick(scene.window, Qt::Key_M);
        turn();
        QVERIFY(!screen.moves_menu());
        focus->forceActiveFocus();
        // The same key now works. This also gives the two checks above their meaning, as they
        // would pass just as well if the key never did anything.
        QTest::keyClick(scene.window, Qt::Key_M);
        QTRY_VERIFY(screen.moves_menu());
        QTest::qWait(50);
        scene_shot::save(scene.window->grabWindow(), "game-screen-moves-menu.png");
    }

    // Dragging the edge changes the panel's width; a double-click resets it.
    void the_edge_drag() {
        Fixture fx;
        seen(fx);
        // Stored before the game opens, so that the panel, and with it the edge to drag, is there
        // from the start.
        fx.desk.edit().set_device("side_panel", Json("rules"));
        fx.server.answer("POST", STATE, ok(fixture(FIXTURES_FOURINAROW, "middle")));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        auto scene = open_scene(screen);
        QTRY_VERIFY(!screen.loading());
        auto* edge = find(scene.window, "panel-edge");
        QTRY_VERIFY(edge && edge->isVisible() && edge->width() > 0);
        QTest::qWait(50);
        const QPoint at = edge->mapToScene(edge->boundingRect().center()).toPoint();
        QTest::mousePress(scene.window, Qt::LeftButton, {}, at);
        QVERIFY(screen.dragging());
        // Moves in steps of 5 px, as a hand would, always measured from the point of the press.
        // The total is 40, so the panel goes from 260 to 300.
        for (int dx = 5; dx <= 40; dx += 5) QTest::mouseMove(scene.window, at + QPoint(dx, 0));
        QTest::mouseRelease(scene.window, Qt::LeftButton, {}, at + QPoint(40, 0));
        QVERIFY(!screen.dragging());
        QCOMPARE(screen.panel_width(), 300.0);
        QCOMPARE(*fx.desk.store().device("side_panel_width"), Json(300));
        QTRY_COMPARE(screen.sizes().side_w, 300.f);
        // The edge has moved with the panel, so its place has to be mapped again; the old point is
        // 40 px off.
        const QPoint again = edge->mapToScene(edge->boundingRect().center()).toPoint();
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, again);
        QTRY_COMPARE(screen.panel_width(), 260.0);
        QVERIFY(!fx.desk.store().device("side_panel_width"));
    }

    // A failure after the first state is told once and forgotten.
    void an_error_after_the_first_state_is_told_once() {
        Fixture fx;
        seen(fx);
        fx.server.answer_once("POST", STATE, ok(fixture(FIXTURES_FOURINAROW, "middle")));
        // The single answer above is used up by the first load, so the fetches after it are
        // refused.
        fx.server.answer("POST", STATE, refused("game_unavailable", "no"));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        QStringList told;
        connect(&screen, &gs::GameScreen::error_notice, this, [&told](const QString& m) { told << m; });
        auto scene = open_scene(screen);
        QTRY_VERIFY(!screen.loading());
        screen.fetch();
        QTRY_COMPARE(told.size(), 1);
        // The failure goes out as a notice only. The screen does not enter its error state, so the
        // table already loaded stays on view.
        QVERIFY(!screen.error());
        turn();
        QCOMPARE(told.size(), 1);
        QVERIFY(!find(scene.window, "game-error")->isVisible());
    }

    // The looks, kept as shots.
    void shots_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rules");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("file");
        QTest::newRow("four in a row") << "four-in-a-row" << 1200 << false << false << "game-screen-fourinarow.png";
        QTest::newRow("four in a row, rules") << "four-in-a-row" << 1200 << true << false
                                              << "game-screen-fourinarow-rules.png";
        QTest::newRow("four in a row, rules, dark") << "four-in-a-row" << 1200 << true << true
                                                    << "game-screen-fourinarow-rules-dark.png";
        QTest::newRow("reversi") << "reversi" << 1200 << false << false << "game-screen-reversi.png";
        QTest::newRow("reversi, rules") << "reversi" << 1200 << true << false << "game-screen-reversi-rules.png";
        QTest::newRow("reversi, dark") << "reversi" << 1200 << false << true << "game-screen-reversi-dark.png";
        QTest::newRow("panel only at 800") << "four-in-a-row" << 800 << true << false
                                           << "game-screen-panel-only.png";
    }
    void shots() {
        QFETCH(QString, game);
        QFETCH(int, width);
        QFETCH(bool, rules);
        QFETCH(bool, dark);
        Fixture fx;
        seen(fx);
        if (rules) fx.desk.edit().set_device("side_panel", Json("rules"));
        const bool reversi = game == "reversi";
        Json state = fixture(reversi ? FIXTURES_REVERSI : FIXTURES_FOURINAROW, "middle");
        fx.server.answer("POST", STATE, ok(state));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        // Pictures and raw HTML point at the fake server: the rules view fetches neither.
        const std::string pictures = fx.base();
        shell.rules[game.toStdString()] = QString::fromStdString(
            "## How to play\n\nTake turns. <b>Markup</b> shows as written.\n\n- A line of your pieces wins.\n"
            "- A full board ends the game.\n\n![the board](" + pictures + "/pic.png) <img src=\"" + pictures +
            "/raw.png\">\n\nMore in the [help pages](https://morvane.app/help).");
        // A game type with a single house rule, off by default, gives the rules page a house rules
        // line to show. The text of that line is checked after the shot.
        morvane_api::types::GameType type;
        type.key = game.toStdString();
        type.name = reversi ? "Reversi" : "Four in a row";
        morvane_api::types::StartOption rule;
        rule.key = "quick";
        rule.label = "Quick";
        rule.description = "Quick turns";
        rule.type = "toggle";
        rule.default_value = false;
        rule.house_rule = true;
        type.start_options = {rule};
        shell.game_types = {type};
        shell.open_game("g-41", game.toStdString());
        auto& screen = *shell.open_screen;
        auto scene = open_scene(screen, dark, width);
        QTRY_VERIFY(!screen.loading());
        QTest::qWait(150);
        // At 800 px there is no side column to look for. At 1200 px it must be visible when the
        // rules were stored as open, and otherwise exactly when the screen's own sizes call for
        // one.
        if (width == 800) QVERIFY(find(scene.window, "panel-only")->isVisible());
        else QCOMPARE(find(scene.window, "side-column")->isVisible(), rules || screen.sizes().side_column);
        QFETCH(QString, file);
        // The board is drawn as wide as the table tells the screen, inside the main
        // column, under the bar.
        auto* board = qvariant_cast<QQuickItem*>(find(scene.window, "game-board")->property("item"));
        QVERIFY(board);
        if (width != 800) {
            QCOMPARE(board->width(), double(*screen.table().wide()));
            auto* column = find(scene.window, "main-column");
            const QRectF b = board->mapRectToScene(board->boundingRect());
            const QRectF c = column->mapRectToScene(column->boundingRect());
            QVERIFY2(b.left() >= c.left() - 0.5 && b.right() <= c.right() + 0.5, qPrintable(QString::number(b.right())));
            auto* area = find(scene.window, "table-area");
            QCOMPARE(b.top(), area->mapToScene({0, 0}).y());
        }
        scene_shot::save(scene.window->grabWindow(), file);
        // The view can hold several items of these names, so the visible one is asked for.
        if (rules) {
            QVERIFY(shown(scene.window, "rules-text"));
            QVERIFY(shown(scene.window, "house-rules"));
            QCOMPARE(shown(scene.window, "house-rules")->property("text").toString(), "Standard rules");
        }
        // Checked after the picture is taken, when the rules have already been drawn, so a fetch
        // started by drawing them would count too.
        QCOMPARE(fx.asked("/pic.png") + fx.asked("/raw.png"), 0);
        scene.window->setProperty("dark", false);
        // The theme outlives the window, and the scene reads its dark property only on completion,
        // so the singleton has to be set back directly.
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    // A question and a stalled game's claim confirmation, on the recording table.
    void bar_shots() {
        Fixture fx;
        fx.server.answer_once("POST", STATE, ok(state(3, "p-bob",
            Json{{"turn", {{"started_at", "2026-01-01T00:00:00Z"}, {"stalls_at", "2026-01-02T00:00:00Z"},
                           {"stalled", true}}}})));
        auto screen = fx.open();
        // The fixture makes the table while opening the screen, so the pointer can be read only
        // after open.
        auto* table = made;
        // An offer is the label, the id and the weight. The id is what the button lookups below
        // search for.
        table->offered = {{"Resign", "resign", protocol::Weight::Quiet}, {"Offer a draw", "draw", protocol::Weight::Normal}};
        table->headline_text = "Bob's turn: the game waits for a move in the third column of the second row";
        auto scene = open_scene(*screen, false, 900);
        QTRY_VERIFY(!screen->loading());
        QTest::qWait(100);
        click(scene.window, button(scene.window, "claim"));
        QTRY_VERIFY(button(scene.window, "claim-yes"));
        // While the claim is being confirmed the bar fits on one row. Turning it down brings back
        // the offers and the long headline, which need two.
        QTRY_VERIFY(!screen->two_rows());
        QTest::qWait(100);
        scene_shot::save(scene.window->grabWindow(), "game-screen-claim.png");
        click(scene.window, button(scene.window, "claim-no"));
        QTRY_VERIFY(button(scene.window, "resign"));
        QTRY_VERIFY(screen->two_rows());
        // Pressed once the two-row layout stands.
        QTRY_VERIFY(button(scene.window, "resign")->mapToScene({0, 0}).x() < 900);
        click(scene.window, button(scene.window, "resign"));
        QTRY_VERIFY(button(scene.window, "ask-yes"));
        QTest::qWait(100);
        QVERIFY(screen->two_rows());
        // The height left for the table is less than the window's 800 px, because the bar takes
        // its share.
        QVERIFY(screen->sizes().fit_h < 800);
        scene_shot::save(scene.window->grabWindow(), "game-screen-two-rows-question.png");
        click(scene.window, button(scene.window, "ask-no"));
        QTRY_VERIFY(!button(scene.window, "ask-yes"));
    }

    // The header's items switch the page and hand the keyboard back to the screen; the
    // chat's badge shows while the chat is not the page shown.
    void the_header_switcher_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void the_header_switcher() {
        QFETCH(bool, dark);
        Fixture fx;
        seen(fx);
        fx.server.answer("POST", STATE, ok(fixture(FIXTURES_FOURINAROW, "middle")));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, HEADER_SCENE, "qrc:/window/header.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}, {"dark", dark}});
        QTRY_VERIFY(!screen.loading());
        // The chat's first page sets the unread count too; set it once that has come.
        QTRY_VERIFY(screen.chat_loaded());
        screen.set_unread(12);
        auto* switcher = find(scene.window, "switcher");
        QTRY_COMPARE(switcher->childItems().size(), 3);  // two items and the repeater
        // Looks only among this switcher's own children. The header also holds the compact
        // switcher, so a search of the whole window could return an item of the wrong one.
        auto item = [&](const char* id) {
            for (auto* child : switcher->childItems())
                if (child->objectName() == id) return child;
            // The cast gives both returns the same type, without which the lambda's return type
            // could not be deduced.
            return static_cast<QQuickItem*>(nullptr);
        };
        auto* field = find(scene.window, "game-focus");
        QVERIFY(item("panel-chat") && item("panel-rules"));
        // Until the row is laid out both items can sit at the same x, and a click meant for one
        // could land on the other.
        QTRY_VERIFY(item("panel-rules")->x() > item("panel-chat")->x());
        click(scene.window, item("panel-rules"));
        QCOMPARE(screen.side_panel(), gs::Panel::Rules);
        // The click must not leave the focus in the header, or the table's shortcut keys would
        // stop working after a page switch.
        QTRY_VERIFY(field->hasActiveFocus());
        auto badge = [&] { return item("panel-chat")->findChild<QQuickItem*>("chat-badge"); };
        QTRY_VERIFY(badge()->isVisible());
        QTest::qWait(100);
        scene_shot::save(scene.window->grabWindow(), dark ? "game-screen-header-dark.png" : "game-screen-header.png");
        click(scene.window, item("panel-chat"));
        QCOMPARE(screen.side_panel(), gs::Panel::Chat);
        QTRY_VERIFY(!badge()->isVisible());
        click(scene.window, item("panel-chat"));
        QCOMPARE(screen.side_panel(), gs::Panel::None);
        // Needed after the dark row, since the theme is shared with the tests that follow.
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    // The bar moves between one and two rows as the headline grows and shrinks, without
    // a layout loop and with every button inside the window. Bob's turn: through the
    // player's own turn the rows stay put.
    void the_bar_switches_rows_cleanly() {
        // Qt Quick reports a layout loop only as a warning about polish, which would otherwise
        // pass unnoticed. It is set before the scene opens so that the first layout is covered as
        // well.
        QTest::failOnWarning(QRegularExpression("[Pp]olish"));
        Fixture fx;
        fx.server.answer_once("POST", STATE, ok(state(3, "p-bob")));
        auto screen = fx.open();
        auto* table = made;
        table->offered = {{"Resign", "resign", protocol::Weight::Quiet}, {"Offer a draw", "draw", protocol::Weight::Normal}};
        auto scene = open_scene(*screen, false, 900);
        QTRY_VERIFY(!screen->loading());
        const QString long_line = "Your turn: the game waits for a move in the third column of the second row";
        // Returns false instead of failing, because it is polled: a button may be missing for a
        // moment while the bar is laid out again.
        auto inside = [&] {
            for (const char* id : {"draw", "resign", "settings"}) {
                auto* b = button(scene.window, id);
                if (!b) return false;
                const QRectF r = b->mapRectToScene(b->boundingRect());
                if (r.left() < 0 || r.right() > scene.window->width()) return false;
            }
            return true;
        };
        // Several rounds, so that each switch also starts from the layout the previous one left
        // behind.
        for (int round = 0; round < 3; ++round) {
            table->headline_text = long_line;
            // Setting the text alone changes only the table's data; notify is what tells the
            // screen to read it again.
            table->notify();
            QTRY_VERIFY(screen->two_rows());
            QTRY_VERIFY(inside());
            table->headline_text = "Your turn";
            table->notify();
            QTRY_VERIFY(!screen->two_rows());
            QTRY_VERIFY(inside());
        }
    }

    // A headline that grows past the bar's width (a move staged on the board) keeps the
    // bar's height, so the table stays where the player is pointing.
    void a_longer_headline_keeps_the_table_in_place() {
        Fixture fx;
        fx.server.answer_once("POST", STATE, ok(state(3)));
        auto screen = fx.open();
        auto* table = made;
        table->offered = {{"Resign", "resign", protocol::Weight::Quiet}, {"Offer a draw", "draw", protocol::Weight::Normal}};
        const QString line = "Your turn: the game waits for a move in the third column";
        table->headline_text = line;
        table->notify();
        auto scene = open_scene(*screen, false, 900);
        QTRY_VERIFY(!screen->loading());
        auto* area = find(scene.window, "table-area");
        auto* headline = find(scene.window, "game-headline");
        QVERIFY(area && headline);
        const auto top = [&] { return area->mapToScene({0, 0}).y(); };
        QTRY_VERIFY(screen->two_rows());
        QTest::qWait(100);
        const qreal before = top();
        QCOMPARE(headline->parentItem()->height(), 32.);
        // Longer than the whole bar is wide.
        table->headline_text = line + ", or a pass, or a draw offered to the other players at this table";
        table->notify();
        QTRY_COMPARE(headline->property("text").toString(), table->headline_text);
        // The expected result is that nothing moves, which a polling check would accept at once. A
        // fixed wait gives a wrong layout the time to appear.
        QTest::qWait(200);  // measured, and laid out again
        QVERIFY(screen->two_rows());
        QCOMPARE(top(), before);
        QCOMPARE(headline->parentItem()->height(), 32.);
        // Set small on two lines, whole.
        QCOMPARE(headline->property("font").value<QFont>().pixelSize(), 14);
        // Together with the unchanged 32 px height, this shows that the longer text was fitted by
        // a smaller font and a second line, not by cutting it off.
        QVERIFY(!headline->property("truncated").toBool());
    }

private:
    // Without these marks the tips would open by themselves on the rules page, changing the
    // panel's state and the layout the tests measure. The player is set first, since the marks are
    // kept for a player. It has to run before the game is opened.
    static void seen(Fixture& fx) {
        fx.desk.edit().set_player("p-ann");
        fx.desk.edit().record({"app", "tips_seen", "four-in-a-row"}, Json(true));
        fx.desk.edit().record({"app", "tips_seen", "reversi"}, Json(true));
    }
    // Opens the scene and then sets the size, replacing the 1200 by 800 written in the QML; the
    // short wait lets the resize take effect. The scene holds only a pointer to the screen, so
    // callers declare it after the screen and it goes away first.
    scene_shot::Scene open_scene(gs::GameScreen& screen, bool dark = false, int width = 1200) {
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/window/scene.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}, {"dark", dark}});
        scene.window->setWidth(width);
        scene.window->setHeight(800);
        QTest::qWait(20);
        return scene;
    }
    // Kept for the whole run, so it outlives the scenes the tests open on it.
    QQmlEngine engine_;
};

// Supplies main with the application object that windows need. As the class is declared in a
// source file and not in a header, its moc file has to be included after it.
QTEST_MAIN(GameScreenWindow)
#include "tst_game_screen_window.moc"

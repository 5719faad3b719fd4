// The seat picker, the your-turn badge with its glow and the seat hover card in an
// offscreen window: choosing a seat with the keyboard through the menu's search, and
// the pictures of each in light and dark, written to shots/.

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/pictures/marks.h"
#include "morvane/seats/seat_picker.h"
#include "morvane/your_turn/turn_glow.h"

// Statically linked QML modules have to be named like this. Without it the linker may drop their
// plugins, and the imports in the QML below would fail.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::seats;
using morvane_api::types::Character;
namespace kui = morvane_kit::ui;

namespace {

// firstSeat, secondSeat and thirdSeat are context properties. A test sets all three before
// creating the window, even if it uses only one.
const char* SEATS = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    width: 440; height: 720; visible: true; color: Theme.page
    Column {
        x: 16; y: 16; spacing: 12
        SeatSelect { objectName: "first"; picker: firstSeat; width: 320 }
        SeatSelect { objectName: "second"; picker: secondSeat; width: 320 }
        SeatSelect { objectName: "third"; picker: thirdSeat; width: 320 }
    }
}
)";

// The badge lies over the button's right padding, which grows with the badge's width, so "150"
// does not run into the text. All three buttons share one glow and so show the same moment of the
// pulse.
const char* TURN = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    width: 520; height: 110; visible: true; color: Theme.page
    Row {
        x: 28; y: 32; spacing: 36
        Repeater {
            model: ["1", "12", "150"]
            Button {
                required property string modelData
                text: "Your turn"
                variant: "outline"
                rightPadding: Theme.rem * 0.5 + badge.implicitWidth + Theme.rem * 0.5
                TurnGlow { glow: turnGlow }
                TurnBadge {
                    id: badge
                    count: modelData
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.rem * 0.5
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
)";

// The seat ends at x 500 in a window 520 wide, so a card starting at the seat's left edge has
// little room. In this raw C++ string the \n stays two characters, and QML turns it into a line
// break.
const char* HOVER = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    width: 520; height: 260; visible: true; color: Theme.page
    Rectangle {
        objectName: "seatLine"
        x: 330; y: 120; width: 170; height: 36; radius: 6
        color: Theme.surface; border.color: Theme.line
        Text { anchors.centerIn: parent; text: "Open seat"; color: Theme.ink }
        SeatHover {
            objectName: "hover"
            text: "Waiting for a second player\nChess · a day a move\nStarted by <b>Ann</b>\n"
        }
    }
}
)";

SeatRow person(QString name, std::string id, kui::Palette palette, morvane::ui::Image image = {}) {
    return {std::move(name), Face::person(std::move(id)), std::move(image), palette};
}

// Listed in the picker's own order: open seat, computers, people. Only Ann gets the picture, so
// the others show what is drawn without one. Two names begin with "Bo" for the search test, and
// the last one holds markup to show how such a name is displayed.
std::vector<SeatRow> candidates(kui::Palette p, morvane::ui::Image picture = {}) {
    return {{"Anyone", Face::anyone(), {}, p},
            {"Computer", Face::computer(), {}, p},
            {"Wren (AI)", Face::of(Character::Wren), {}, p},
            {"Bramble (AI)", Face::of(Character::Bramble), {}, p},
            person("Ann", "p-ann", p, std::move(picture)),
            person("Bo Lindqvist", "p-bo", p),
            person("Bobby", "p-bobby", p),
            person("<i>Zoë</i> & friends", "p-zoe", p)};
}

// Searches depth first through the visual children and returns the first match, or null. Where
// several items share a name, as the tags in the three seats do, the topmost seat's item is found.
QQuickItem* find(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, name)) return found;
    return nullptr;
}

}  // namespace

// The shots are written but not compared with anything; the checks cover choice, visibility and
// the hover card's place.
class SeatsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be set before the first window is made. The software renderer
        // needs no GPU, so windows can be grabbed offscreen.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        // Saving an image does not create folders, so the target has to exist first.
        QDir().mkpath(MORVANE_SHOTS_DIR);
    }
    // Runs after each test and each data row. The theme is one shared instance, so a dark run
    // would otherwise colour whatever comes next.
    void cleanup() { kui::Theme::instance()->set_dark(false); }

    void a_seat_is_chosen_with_the_keyboard_through_the_search() {
        kit_fixture::Desk desk;
        // The pickers are declared before the engine and the window so that they are destroyed
        // after them, as QML bindings still refer to them until then.
        SeatPicker first(candidates(kui::LIGHT), desk.context), second({}, desk.context), third({}, desk.context);
        // The first argument becomes the trigger's object name, by which it is found below, and
        // the prefix of "seat-0-clear"; the second is the text shown while nothing is chosen.
        first.set_shown("seat-0", "Choose player 2");
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        engine.rootContext()->setContextProperty("firstSeat", &first);
        engine.rootContext()->setContextProperty("secondSeat", &second);
        engine.rootContext()->setContextProperty("thirdSeat", &third);
        QQmlComponent component(&engine);
        // The URL gives the inline source a base address and a name for error messages.
        component.setData(SEATS, QUrl("qrc:/seats.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* trigger = find(window->contentItem(), "seat-0");
        QVERIFY(trigger);
        QCOMPARE(trigger->property("text").toString(), QString("Choose player 2"));
        QVERIFY(!find(window->contentItem(), "seat-0-clear")->isVisible());

        trigger->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(trigger->property("menuOpen").toBool());
        QQuickItem* field = nullptr;
        // The assignment sits inside the retried condition because the field may not exist yet
        // when it is first looked up. Typing has to wait for its focus too, as keys go to the
        // focused item.
        QTRY_VERIFY((field = find(window->contentItem(), "searchField")) && field->hasActiveFocus());
        // "bo" also finds Bramble, whose line reads "Bold and cheerful".
        for (char c : std::string("bo")) QTest::keyClick(window, c);
        QCOMPARE(field->property("text").toString(), QString("bo"));
        // The menu hears each edit after the field's own update.
        QTest::qWait(20);
        // The matches are Bramble, Bo Lindqvist and Bobby, with the first one current at the
        // start, so two steps down reach Bobby.
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!trigger->property("menuOpen").toBool());
        QVERIFY(first.chosen());
        // The id is compared because it names the person for certain, where a label could be
        // shared.
        QCOMPARE(QString::fromStdString(first.chosen()->face.player_id), QString("p-bobby"));
        QTRY_COMPARE(find(trigger, "seatName")->property("text").toString(), QString("Bobby"));
        QVERIFY(find(window->contentItem(), "seat-0-clear")->isVisible());
        QVERIFY(!find(trigger, "seatPlaceholder")->isVisible());
    }

    void shots_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void shots() {
        QFETCH(bool, dark);
        // Light or dark is set in several places that must agree: the QML theme here, the palette
        // carried by the rows, and the desk's appearance and settings below. Otherwise pictures of
        // one appearance would stand on a page of the other.
        kui::Theme::instance()->set_dark(dark);
        const kui::Palette p = kui::palette(dark);
        const QString suffix = dark ? "_dark.png" : "_light.png";
        // One flat colour makes the cached picture easy to tell from a drawn letter in the shots.
        QImage red(24, 24, QImage::Format_ARGB32);
        red.fill(QColor(0xc2, 0x3d, 0x27));
        auto picture = std::make_shared<const morvane::ui::Picture>(red);
        kit_fixture::Desk desk;
        desk.appearance.system_dark = dark;
        desk.context.globals().install(morvane_kit::settings::Theme{dark});

        {  // The pickers: a character with its tag, a person, an empty seat; one menu open.
            // Each part has its own scope, so its window and engine are gone before the next part
            // starts.
            SeatPicker first(candidates(p, picture), desk.context), second(candidates(p, picture), desk.context),
                third(candidates(p, picture), desk.context);
            first.set_shown("seat-0", "Choose player 2");
            second.set_shown("seat-1", "Choose player 3");
            third.set_shown("seat-2", "Choose player 4");
            // The label is the full "Wren (AI)"; the shorter "Wren" is only how the trigger shows
            // it.
            first.choose("Wren (AI)");
            second.choose("Ann");
            QQmlEngine engine;
            engine.addImportPath("qrc:/qt/qml");
            engine.rootContext()->setContextProperty("firstSeat", &first);
            engine.rootContext()->setContextProperty("secondSeat", &second);
            engine.rootContext()->setContextProperty("thirdSeat", &third);
            QQmlComponent component(&engine);
            component.setData(SEATS, QUrl("qrc:/seats.qml"));
            std::unique_ptr<QObject> root(component.create());
            QVERIFY2(root, qPrintable(component.errorString()));
            auto* window = qobject_cast<QQuickWindow*>(root.get());
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::qWait(50);
            QVERIFY(find(window->contentItem(), "seatAiTag")->isVisible());
            window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("seats_triggers" + suffix));

            auto* trigger = find(window->contentItem(), "seat-2");
            // Emits the trigger's clicked signal directly, so no mouse position is needed.
            QMetaObject::invokeMethod(trigger, "clicked");
            QTRY_VERIFY(trigger->property("menuOpen").toBool());
            QTest::qWait(80);
            window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("seats_menu" + suffix));
        }
        {  // The your-turn button at three counts, its glow half-way through a pulse.
            // The glow reads the time through a lambda that refers to `now`, so the test moves the
            // clock itself and each run catches the same moment of the pulse.
            const auto start = std::chrono::steady_clock::time_point{};
            auto now = start;
            morvane::your_turn::Glow glow(desk.context, [&] { return now; });
            glow.set_colour(p.amber);
            // Pulsing starts while the clock is still at `start`; only then does time move on by
            // half a cycle. frame() has to come after that for the glow to take up the new time.
            glow.set_pulsing(true);
            now += morvane::your_turn::GLOW_CYCLE / 2;
            glow.frame();
            QQmlEngine engine;
            engine.addImportPath("qrc:/qt/qml");
            engine.rootContext()->setContextProperty("turnGlow", &glow);
            QQmlComponent component(&engine);
            component.setData(TURN, QUrl("qrc:/turn.qml"));
            std::unique_ptr<QObject> root(component.create());
            QVERIFY2(root, qPrintable(component.errorString()));
            auto* window = qobject_cast<QQuickWindow*>(root.get());
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::qWait(50);
            window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("your_turn_badges" + suffix));
        }
        {  // A hover card opened by a seat near the right edge.
            QQmlEngine engine;
            engine.addImportPath("qrc:/qt/qml");
            QQmlComponent component(&engine);
            component.setData(HOVER, QUrl("qrc:/hover.qml"));
            std::unique_ptr<QObject> root(component.create());
            QVERIFY2(root, qPrintable(component.errorString()));
            auto* window = qobject_cast<QQuickWindow*>(root.get());
            QVERIFY(QTest::qWaitForWindowExposed(window));
            auto* hover = find(window->contentItem(), "hover");
            // Opened by a call instead of by hovering, so no pointer movement or delay plays a
            // part.
            QMetaObject::invokeMethod(hover, "open");
            QTRY_VERIFY(hover->property("shown").toBool());
            QTest::qWait(50);
            // The card is looked up among the window's QObject children, as find() walks visual
            // items only.
            auto* card = root->findChild<QObject*>("seatHoverCard");
            QVERIFY(card);
            const double x = card->property("x").toDouble(), y = card->property("y").toDouble();
            const double w = card->property("width").toDouble(), h = card->property("height").toDouble();
            QCOMPARE(w, 340.0);
            // From the seat's left edge at 330, a card 340 wide would end at 670, past the window.
            // It is moved left to keep a margin of 8, so it spans 172 to 512.
            QCOMPARE(x + w, 520.0 - 8);
            // The card hangs 4 below the seat, at 160. With the bottom margin of 8 it may be at
            // most 92 high.
            QCOMPARE(y, 120.0 + 36 + 4);
            QVERIFY(y + h <= 260 - 8);
            window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("seat_hover" + suffix));
        }
    }
};

QTEST_MAIN(SeatsWindowTest)
#include "tst_seats_window.moc"

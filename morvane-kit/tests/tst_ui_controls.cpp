// The kit's controls as the player and assistive technology meet them: the gallery
// drawn in both appearances at scale 1 and 2, the accessibility tree of the gallery,
// the wheel's travel and the contrast of the controls' outlines.

#include <QAccessible>
#include <QDir>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/scroll_handle.h"
#include "morvane-kit/ui/theme.h"

// The plugin is linked in statically, and nothing else here refers to it by symbol; without this
// line the module's types may not be registered and the scene's import would fail.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit::ui;

namespace {

// The window shows itself, which open() relies on when it waits for exposure. Its colour is bound
// to Theme.page, so set_dark() decides what surrounds the controls.
const char* SCENE = R"(
import QtQuick
import Morvane.Kit
Window {
    width: 1040; height: 780; visible: true
    color: Theme.page
    ControlsGallery { objectName: "gallery" }
}
)";

// Every accessible node under `at`, keyed by the object name of its object.
void walk(QAccessibleInterface* at, QHash<QString, QAccessibleInterface*>& named, QList<QAccessibleInterface*>& all,
          int depth = 0) {
    // A null interface ends its branch, and the depth limit stops the recursion should a tree ever
    // lead back into itself.
    if (!at || depth > 64) return;
    all << at;
    // If two objects share a name, the later one replaces the earlier in the hash, while the list
    // keeps both. Nodes without a name are reachable only through the list.
    if (QObject* o = at->object(); o && !o->objectName().isEmpty()) named.insert(o->objectName(), at);
    for (int i = 0; i < at->childCount(); ++i) walk(at->child(i), named, all, depth + 1);
}

}  // namespace

// Tests that need the gallery call open() for a fresh window with its dialog showing, then reach
// controls by object name: find() for items, walk() for accessible nodes. The QML engine and the
// Theme instance are shared between tests, the windows are not.
class TestUiControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first window is made. Software rendering
        // lets the shots be taken without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(MORVANE_SHOTS_DIR);
        // The import is looked up below this resource root, so Morvane.Kit is found under
        // Morvane/Kit there.
        engine_.addImportPath("qrc:/qt/qml");
    }

    void the_off_outline_stands_out_from_the_page_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void the_off_outline_stands_out_from_the_page() {
        QFETCH(bool, dark);
        const Palette p = palette(dark);
        // The outline of an off switch, an empty box and an unchosen radio.
        QVERIFY2(contrast(p.muted, p.page) >= 3, qPrintable(QString::number(contrast(p.muted, p.page))));
        QVERIFY(contrast(p.muted, p.surface) >= 3);
        // The hairline of the plain buttons would not do.
        QVERIFY(contrast(p.line, p.page) < 3);
    }

    void contrast_is_symmetric_and_spans_one_to_twenty_one() {
        // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so black and
        // white give 1.05 / 0.05 = 21 and equal colours give 1.
        QCOMPARE(contrast(0x000000, 0xffffff), 21.0);
        QCOMPARE(contrast(0x777777, 0x777777), 1.0);
        QCOMPARE(contrast(0x1a62bf, 0xf4f1ea), contrast(0xf4f1ea, 0x1a62bf));
        QVERIFY(qAbs(contrast(0x767676, 0xffffff) - 4.54) < 0.01);
    }

    void wheel_travel_data() {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QPointF>("travel");
        QTest::newRow("a notch away from the user scrolls up three lines")
            << QPoint(0, 120) << QPoint() << false << 3 << QPointF(0, -60);
        QTest::newRow("a notch towards the user scrolls down")
            << QPoint(0, -120) << QPoint() << false << 3 << QPointF(0, 60);
        QTest::newRow("the platform's line count") << QPoint(0, -120) << QPoint() << false << 5 << QPointF(0, 100);
        QTest::newRow("a fine wheel's part of a notch") << QPoint(0, -30) << QPoint() << false << 3 << QPointF(0, 15);
        QTest::newRow("a touchpad's pixels are taken as they are")
            << QPoint(0, -120) << QPoint(-7, -33) << false << 3 << QPointF(7, 33);
        QTest::newRow("shift turns the wheel sideways") << QPoint(0, -120) << QPoint() << true << 3 << QPointF(60, 0);
        QTest::newRow("a sideways touchpad stroke stays sideways with shift")
            << QPoint() << QPoint(-12, 0) << true << 3 << QPointF(12, 0);
    }
    void wheel_travel() {
        QFETCH(QPoint, angle);
        QFETCH(QPoint, pixel);
        QFETCH(bool, shift);
        QFETCH(int, lines);
        QFETCH(QPointF, travel);
        // The full name is needed: inside the class, a bare wheel_travel would mean this slot.
        QCOMPARE(morvane_kit::ui::wheel_travel(angle, pixel, shift, lines), travel);
    }

    // A view takes a wheel's travel only when it can move along its main axis.
    void takes_travel_data() {
        QTest::addColumn<QPointF>("travel");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QPointF>("max");
        QTest::addColumn<bool>("takes");
        // These are the largest offsets on each axis, so a 0 means the view cannot move that way.
        // The larger part of the travel picks the axis that decides: (-2, 40) counts as vertical
        // and is refused when max.y is 0, even though offset 10 leaves room to move sideways.
        const QPointF sideways_only(400, 0), both(400, 300);
        QTest::newRow("down, in a view that scrolls only sideways") << QPointF(0, 60) << QPointF(10, 0) << sideways_only << false;
        QTest::newRow("down with a wobble, sideways only") << QPointF(-2, 40) << QPointF(10, 0) << sideways_only << false;
        QTest::newRow("sideways, sideways only") << QPointF(60, 0) << QPointF(10, 0) << sideways_only << true;
        QTest::newRow("back sideways at the start") << QPointF(-60, 0) << QPointF(0, 0) << sideways_only << false;
        QTest::newRow("sideways past the end") << QPointF(60, 0) << QPointF(400, 0) << sideways_only << false;
        QTest::newRow("down, both ways") << QPointF(0, 60) << QPointF(0, 0) << both << true;
        QTest::newRow("a slant, both ways") << QPointF(30, 40) << QPointF(0, 0) << both << true;
        QTest::newRow("up at the top") << QPointF(0, -60) << QPointF(0, 0) << both << false;
        // Vertical again decides, and offset 300 is already the maximum; the 5 sideways does not
        // make the view take the travel, though x has room.
        QTest::newRow("down at the bottom") << QPointF(5, 60) << QPointF(0, 300) << both << false;
        QTest::newRow("no travel") << QPointF() << QPointF(10, 10) << both << false;
    }
    void takes_travel() {
        QFETCH(QPointF, travel);
        QFETCH(QPointF, offset);
        QFETCH(QPointF, max);
        QTEST(morvane_kit::ui::takes_travel(travel, offset, max), "takes");
    }

    void gallery_shots_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void gallery_shots() {
        QFETCH(bool, dark);
        auto window = open(dark);
        QVERIFY(window);
        // Gives the event loop a little time to draw the opened dialog before the picture is
        // taken.
        QTest::qWait(60);
        const QImage shot = window->grabWindow();
        // The picture is in device pixels while items are measured in logical ones. At ratio 2 the
        // 1040 wide window gives a shot 2080 wide, and the file name gets "-2x" so that it does
        // not overwrite the shot at scale 1.
        const qreal s = window->devicePixelRatio();
        const QString file =
            QString("controls-%1%2.png").arg(dark ? "dark" : "light", s > 1 ? QString("-%1x").arg(s) : QString());
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(file)));
        QCOMPARE(shot.width(), qRound(window->width() * s));

        const Palette p = palette(dark);
        // Takes a point in the item's own logical coordinates, maps it to the window and scales it
        // to the shot. Alpha is masked off so that the result compares directly with a palette
        // number.
        const auto pixel = [&](QQuickItem* item, QPointF at) {
            return shot.pixelColor((item->mapToScene(at) * s).toPoint()).rgb() & 0xffffff;
        };
        // The off switch's outline as drawn: its left edge, at mid height.
        auto* off = find(window.get(), "switch-off");
        QVERIFY(off);
        // Searched from the switch and not from the window, since other switches in the gallery
        // may have a track of the same name.
        auto* track = named(off, "switchTrack");
        QVERIFY(track);
        const std::uint32_t edge = pixel(track, QPointF(0.5, track->height() / 2));
        QVERIFY2(contrast(edge, p.page) >= 3, qPrintable(QString::number(edge, 16)));
        // A primary button's fill is the accent of the appearance, its label the page.
        auto* primary = find(window.get(), "button-primary-default-plain");
        // Four pixels in from the left edge, at mid height, is meant to hit the fill and not the
        // label. The ghost buttons below are sampled at the same place.
        QCOMPARE(pixel(primary, QPointF(4, primary->height() / 2)), p.amber);
        // Loading keeps the width; hovered and plain buttons differ in fill.
        QCOMPARE(find(window.get(), "button-primary-default-loading")->width(), primary->width());
        auto* ghost = find(window.get(), "button-ghost-default-plain");
        auto* lit = find(window.get(), "button-ghost-default-hovered");
        QCOMPARE(pixel(ghost, QPointF(4, ghost->height() / 2)), p.page);
        QVERIFY(pixel(lit, QPointF(4, lit->height() / 2)) != p.page);
        // Small buttons are lower than default ones.
        QVERIFY(find(window.get(), "button-default-small-plain")->height() < primary->height());
        // The open dialog's title and buttons are on the picture, inside the window.
        auto* keep = find(window.get(), "dialog-keep");
        QVERIFY(keep && keep->isVisible());
        // Both rectangles are in logical pixels, so the check holds at either scale without using
        // the ratio.
        const QRectF box = keep->mapRectToScene(keep->boundingRect());
        QVERIFY(QRectF(0, 0, window->width(), window->height()).contains(box));
    }

    // The same shots again in a run of this program at scale 2.
    void gallery_at_scale_two() {
        // Skips when the whole program was itself started with a scale factor, as another run
        // would add nothing.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) QSKIP("already the run at another scale");
        QProcess run;
        // The scale factor is read when the application object starts, hence the separate process.
        // It inherits the rest of the environment, so a chosen platform plugin stays in force.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", "2");
        run.setProcessEnvironment(env);
        // Errors and output go into one stream, so readAll() below shows why the other run failed.
        run.setProcessChannelMode(QProcess::MergedChannels);
        // Naming the function runs just gallery_shots, with both its light and dark rows.
        run.start(QCoreApplication::applicationFilePath(), {"gallery_shots"});
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitCode() == 0, run.readAll().constData());
        // The suffix comes from the ratio measured in the window, so a file of this name is only
        // written by a run whose ratio really was 2.
        QVERIFY(QFile::exists(QDir(MORVANE_SHOTS_DIR).filePath("controls-light-2x.png")));
    }

    void accessibility_tree_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("state");  // letters: d disabled, c checked, k checkable, p password
        QTest::newRow("a button") << "button-primary-default-plain" << int(QAccessible::Button) << "Primary" << "";
        QTest::newRow("a disabled button")
            << "button-danger-small-disabled" << int(QAccessible::Button) << "Danger" << "d";
        QTest::newRow("a loading button keeps its name")
            << "button-outline-default-loading" << int(QAccessible::Button) << "Outline" << "";
        QTest::newRow("an icon button is named by its tip") << "button-round" << int(QAccessible::Button) << "Done" << "";
        QTest::newRow("a field") << "input-empty" << int(QAccessible::EditableText) << "Search" << "";
        QTest::newRow("a masked field") << "input-masked" << int(QAccessible::EditableText) << "Password" << "p";
        QTest::newRow("a ticked box") << "checkbox-on" << int(QAccessible::CheckBox) << "Show hints" << "kc";
        QTest::newRow("an empty box") << "checkbox-off" << int(QAccessible::CheckBox) << "Quiet table" << "k";
        // Role -1 means that no single role is required; the test then accepts a check box or a
        // button.
        QTest::newRow("a switch that is on") << "switch-on" << -1 << "Sounds" << "kc";
        QTest::newRow("a switch that is off") << "switch-off" << -1 << "Animations" << "k";
        QTest::newRow("the radio group") << "radio" << int(QAccessible::Grouping) << "Computer speed" << "";
        QTest::newRow("the chosen radio") << "radio-1" << int(QAccessible::RadioButton) << "Brisk" << "kc";
        QTest::newRow("another radio") << "radio-2" << int(QAccessible::RadioButton) << "Instant" << "k";
        QTest::newRow("a dialog button") << "dialog-delete" << int(QAccessible::Button) << "Delete" << "";
    }
    void accessibility_tree() {
        QFETCH(QString, element);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, state);
        auto window = open(false);
        QVERIFY(window);
        QHash<QString, QAccessibleInterface*> named;
        QList<QAccessibleInterface*> all;
        walk(QAccessible::queryAccessibleInterface(window.get()), named, all);
        QAccessibleInterface* node = named.value(element);
        QVERIFY2(node, qPrintable(element + " is not in the tree"));
        // A switch is a toggle button or a check box, as the platform names it.
        if (role >= 0) QCOMPARE(int(node->role()), role);
        else QVERIFY(node->role() == QAccessible::CheckBox || node->role() == QAccessible::Button);
        QCOMPARE(node->text(QAccessible::Name), name);
        const QAccessible::State st = node->state();
        // Applies to the very next check only, so it must stay directly before the disabled
        // comparison. Should Qt begin to report the state, the unexpected pass is counted as a
        // failure and shows that this line can go.
        if (state.contains('d')) QEXPECT_FAIL("", "Qt 6.4 puts no disabled state on a Quick item's node", Continue);
        QCOMPARE(bool(st.disabled), state.contains('d'));
        QCOMPARE(bool(st.checked), state.contains('c'));
        QCOMPARE(bool(st.checkable), state.contains('k'));
        QCOMPARE(bool(st.passwordEdit), state.contains('p'));
        // The dialog itself is in the tree, named by its title.
        QVERIFY(std::any_of(all.begin(), all.end(), [](QAccessibleInterface* i) {
            return i->role() == QAccessible::Dialog && i->text(QAccessible::Name) == "Delete this game?";
        }));
    }

    void a_masked_field_gives_no_text_to_the_bus() {
        auto window = open(false);
        QVERIFY(window);
        QHash<QString, QAccessibleInterface*> named;
        QList<QAccessibleInterface*> all;
        walk(QAccessible::queryAccessibleInterface(window.get()), named, all);
        QAccessibleInterface* node = named.value("input-masked");
        QVERIFY(node);
        // A client can read a field through these strings or through the text interface, so both
        // ways are checked. A node without a text interface passes the second check, as it offers
        // no text there.
        for (auto t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
            QVERIFY2(!node->text(t).contains("hunter"), qPrintable(node->text(t)));
        if (QAccessibleTextInterface* text = node->textInterface())
            QVERIFY2(!text->text(0, text->characterCount()).contains("hunter"),
                     qPrintable(text->text(0, text->characterCount())));
    }

    void the_press_action_skips_a_loading_or_disabled_button_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("clicks");
        QTest::newRow("plain") << "button-default-default-plain" << 1;
        QTest::newRow("loading") << "button-default-default-loading" << 0;
        QTest::newRow("disabled") << "button-default-default-disabled" << 0;
    }
    void the_press_action_skips_a_loading_or_disabled_button() {
        QFETCH(QString, element);
        QFETCH(int, clicks);
        auto window = open(false);
        QVERIFY(window);
        QQuickItem* button = find(window.get(), element);
        QVERIFY(button);
        // The signal is given by its text form because clicked() is declared by the button's type,
        // which this code sees only as a QQuickItem.
        QSignalSpy clicked(button, SIGNAL(clicked()));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
        QVERIFY(node && node->actionInterface());
        // Invokes the action as an assistive client would, with no mouse event involved, so the
        // button itself has to refuse while loading or disabled.
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Lets anything queued by the press arrive first; otherwise a count of 0 could merely be
        // too early.
        QCoreApplication::processEvents();
        QCOMPARE(clicked.count(), clicks);
    }

    // Runs after every test function and data row, since open() changes the shared Theme and the
    // next test should start light.
    void cleanup() { Theme::instance()->set_dark(false); }

private:
    // Searches depth first, beginning with the given item itself, and returns the first match or
    // null. It follows visual children, so objects that are not items are not found.
    static QQuickItem* named(QQuickItem* in, const QString& name) {
        if (in->objectName() == name) return in;
        for (QQuickItem* child : in->childItems())
            if (QQuickItem* found = named(child, name)) return found;
        return nullptr;
    }
    // The warning puts the missing name in the log, which a bare null check in the caller would
    // not.
    static QQuickItem* find(QQuickWindow* window, const QString& name) {
        QQuickItem* found = named(window->contentItem(), name);
        if (!found) qWarning() << "no item" << name;
        return found;
    }

    // Returns an exposed window with the dialog open, or null if any step fails, so callers check
    // the result first. The appearance is set before the scene is created, so its bindings start
    // with the right colours. The caller's pointer owns the window and closes it at the end of the
    // test; the component may go earlier.
    std::shared_ptr<QQuickWindow> open(bool dark) {
        Theme::instance()->set_dark(dark);
        QQmlComponent component(&engine_);
        // Beside the gallery, so that its file is found.
        component.setData(SCENE, QUrl::fromLocalFile(QUICK_TEST_SOURCE_DIR "/gallery_window.qml"));
        // Null both when the QML fails to load and when its root is not a window.
        std::shared_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            qWarning() << component.errorString();
            return nullptr;
        }
        if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
        // Searches the QObject tree, unlike find(), which sees only visual items.
        QObject* dialog = window->findChild<QObject*>("dialog");
        if (!dialog) {
            qWarning() << "no dialog in the gallery";
            return nullptr;
        }
        QMetaObject::invokeMethod(dialog, "open");
        // Opening may take several frames, so this waits for the property; a shot or a tree read
        // sooner could miss the dialog.
        if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); })) return nullptr;
        return window;
    }

    // Shared by every window, and as a member it outlives those held by the tests.
    QQmlEngine engine_;
};

// Written out instead of using the QTest macro, to switch accessibility on between creating the
// application and the first window. The arguments are passed on to qExec, which is what lets
// gallery_at_scale_two() ask for a single function.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The tree is only built for a client that listens, as a screen reader does.
    QAccessible::setActive(true);
    // Built after the application, because its QML engine member needs one to exist.
    TestUiControls test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_controls.moc"

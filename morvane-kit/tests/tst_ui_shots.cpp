// Renders open menus offscreen and writes them as PNGs into the build tree's shots/
// folder, so anyone can look at them; checks the sizes and colours a picture shows.

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "kit_fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/theme.h"

// Shows a sample menu in a real window through a Dropdown and the DropdownPanel that reads it,
// grabs the window as an image, saves it and compares single pixels with the palette. The data
// rows run the same steps for the light and dark themes, at the top level and inside a submenu. A
// second test opens a menu too long for the panel and checks that the list scrolls. The tests
// share one QML engine, and initTestCase must run first because it picks the renderer, creates the
// output folder and sets the import path.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit::dropdown;
using morvane_kit::ui::Theme;

namespace {

// Row positions matter here: menu() enters the submenu by index and looks up the separator by
// index, so adding or moving a row means changing those numbers too.
Menu sample() {
    std::vector<Row> colours{Row("Amber"), Row("Teal").checked(), Row("Slate")};
    Menu sub = Menu{}.rows(std::move(colours));
    Menu m = Menu{}.search("Find a move").heading("Openings");
    m = std::move(m).row(Row("Queen's gambit").detail("d4 d5 c4").badge("Classic"));
    m = std::move(m).row(Row("Sicilian").checked());
    m = std::move(m).row(Row("Colour").submenu(std::move(sub)));
    m = std::move(m).separator().row(Row("Undo last move").hint("U"));
    m = std::move(m).row(Row("Offer draw").disabled());
    m = std::move(m).row(Row("Resign").danger());
    return m;
}

// Depth-first search through the visual tree, starting with the given item itself; nullptr when
// nothing matches. It follows childItems() because delegates made by a view have a visual parent
// but need not be QObject children of it, where findChild would look.
QQuickItem* item_named(QQuickItem* in, const QString& name) {
    if (in->objectName() == name) return in;
    for (QQuickItem* child : in->childItems())
        if (QQuickItem* found = item_named(child, name)) return found;
    return nullptr;
}

// The panel's position, 40 and 30, is repeated in the pixel lookup of menu(); change both
// together. The window leaves page colour visible even beside the widest allowed panel: 40 + 340 +
// 30 = 410, still inside 420.
const char* SCENE = R"(
import QtQuick
import Morvane.Kit
Window {
    id: w
    required property Dropdown vm
    width: 420; height: 560; visible: true
    color: Theme.page
    DropdownPanel { objectName: "panel"; x: 40; y: 30; vm: w.vm }
}
)";

}  // namespace

class TestUiShots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The renderer has to be chosen before the first window is created; the software one needs
        // no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // QImage::save does not create missing folders.
        QDir().mkpath(MORVANE_SHOTS_DIR);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void menu_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("submenu");
        QTest::addColumn<QString>("file");
        // Index of the separator in the level shown. At the top the heading is 0, the three rows
        // after it are 1 to 3, and the separator is 4. The submenu's own rows contain no
        // separator, yet its open level has one at 1.
        QTest::addColumn<int>("separator");
        QTest::newRow("light") << false << false << "menu-light.png" << 4;
        QTest::newRow("dark") << true << false << "menu-dark.png" << 4;
        QTest::newRow("submenu light") << false << true << "submenu-light.png" << 1;
        QTest::newRow("submenu dark") << true << true << "submenu-dark.png" << 1;
    }
    void menu() {
        QFETCH(bool, dark);
        QFETCH(bool, submenu);
        QFETCH(QString, file);
        QFETCH(int, separator);
        // The theme object outlives a data row, so the mode is set on each run; the desk's
        // settings get the same value so that the two agree.
        Theme::instance()->set_dark(dark);
        kit_fixture::Desk desk;
        desk.context.globals().install(morvane_kit::settings::Theme{.dark = dark});
        // Declared before the window's root object, so it is destroyed after it: the scene holds a
        // plain pointer to this view model.
        Dropdown vm(sample(), desk.context, 0);
        // Index 3 is "Colour", the row that carries the submenu.
        if (submenu) vm.enter(3);

        QQmlComponent component(&engine_);
        component.setData(SCENE, QUrl("qrc:/shots.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"vm", QVariant::fromValue(&vm)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* panel = window->findChild<QQuickItem*>("panel");
        QVERIFY(panel);
        QCoreApplication::processEvents();
        QTest::qWait(50);

        const QImage shot = window->grabWindow();
        // Saved before the checks below, so a wrong size or colour still leaves a picture to look
        // at.
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(file)));

        // Width and height within the menu's rules.
        QVERIFY(panel->width() >= 200 && panel->width() <= 340);
        QVERIFY(panel->height() <= 400);
        const auto p = morvane_kit::ui::palette(dark);
        const qreal s = shot.width() / window->width();
        // Turns a point in the panel into a picture pixel and drops the alpha byte, to match the
        // palette's plain RGB numbers. At scale 2, panel point (10, 0.5) becomes pixel (100, 61).
        const auto at = [&](double x, double y) { return shot.pixelColor(int((40 + x) * s), int((30 + y) * s)).rgb() & 0xffffff; };
        // The surface inside the panel, the page outside it, the border at its edge.
        QCOMPARE(at(panel->width() - 6, 44), p.surface);
        QCOMPARE(at(panel->width() + 30, panel->height() / 2), p.page);
        // The border's one pixel row is blended from the box's shared picture, so within a level or two.
        QVERIFY2(pixels::near(at(panel->width() / 2, 0.5), p.line, 2), qPrintable(pixels::hex(at(panel->width() / 2, 0.5))));
        // The highlighted row's fill: the checked row at the top level, Teal in the level.
        const int lit = vm.highlighted_index();
        QVERIFY(lit >= 0);
        auto* row = item_named(panel, "dropdown-row" + QString::number(lit));
        QVERIFY(row);
        // Mapping through the row takes in its place in the list and any scrolling.
        const QPointF corner = row->mapToItem(panel, QPointF(row->width() - 40, 4));
        QCOMPARE(at(corner.x(), corner.y()), p.well);
        // The separator runs from border to border, across the list's padding.
        auto* line = item_named(panel, "dropdown-row" + QString::number(separator));
        QVERIFY(line);
        const double y = line->mapToItem(panel, QPointF(0, 4.5)).y();
        // At scale 1 the first two points fall on the panel's pixel columns 1 and 2, just inside a
        // one pixel border, and the last two mirror them on the right.
        for (double x : {1.5, 2.5, panel->width() / 2, panel->width() - 2.5, panel->width() - 1.5})
            QCOMPARE(at(x, y), p.line);
        QCOMPARE(at(panel->width() / 2, y + 2), p.surface);
    }

    void checked_row_in_a_long_menu_is_scrolled_into_view() {
        Theme::instance()->set_dark(false);
        kit_fixture::Desk desk;
        Menu m;
        // Only row 25 of 30 is checked, far enough down that the list must leave its top to show
        // it.
        for (int i = 1; i <= 30; ++i) m = std::move(m).row(Row(QString("Row %1").arg(i)).checked(i == 25));
        Dropdown vm(std::move(m), desk.context, 0);
        QQmlComponent component(&engine_);
        component.setData(SCENE, QUrl("qrc:/shots.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"vm", QVariant::fromValue(&vm)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* panel = window->findChild<QQuickItem*>("panel");
        auto* list = item_named(panel, "dropdownRows");
        QVERIFY(list);
        // Scrolling may happen after the window is exposed, so this retries while events run
        // instead of reading the position once.
        QTRY_VERIFY(list->property("contentY").toDouble() > 0);
        QCOMPARE(panel->height(), vm.heightLimit(window->height()));
        QTest::qWait(30);
        QVERIFY(window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("menu-long-light.png")));
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(TestUiShots)
#include "tst_ui_shots.moc"

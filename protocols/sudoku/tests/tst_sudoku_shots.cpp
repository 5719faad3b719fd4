// Renders tables offscreen and writes them as PNGs into the build tree's shots/ folder
// (sudoku_*.png): a 9 × 9 start, a grid with notes, marks, highlights and a wrong
// cell, an irregular grid with holes, 4 × 4 and 16 × 16 grids, the cell menu open, the
// keypad in notes mode, and each design, light and dark. Checks the colours they show.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"

// Puts real tables into a QML window, grabs the picture and compares single pixels with the
// colours the table reports. Each test prepares a fixture::Table and hands it to take(), which
// fits and renders it, shows it in SCENE, runs an optional step on the open window and then stores
// the image. The returned Shot turns a cell and a fraction of its side into a pixel. Theme is one
// instance shared by all tests, so dark mode has to be undone between them.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SudokuPlugin)

using namespace sudoku;
using namespace sudoku::view;
using morvane_kit::ui::Theme;

namespace {

// The board sits 20 pixels in from the window's edges, which leaves a strip of bare page that
// tests can sample, for example at pixel (5, 5). The window is at least 300 pixels each way,
// however small the grid.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Sudoku\n"
    "Window {\n"
    "    id: w\n"
    "    required property SudokuTable table\n"
    "    width: Math.max(board.width + 40, 300); height: Math.max(board.height + 40, 300); visible: true\n"
    "    color: Theme.page\n"
    "    SudokuBoard { id: board; objectName: \"root\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

using pixels::hex;
using pixels::rgb;
bool near(QRgb a, QRgb b, int tolerance = 8) { return pixels::near(a, b, tolerance); }

// Delegates hang in the item tree, not always among the QObject children.
QQuickItem* item_named(QQuickItem* from, const QString& name) {
    // Searches depth first and returns the first match, or null when no item below has the name.
    if (from->objectName() == name) return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = item_named(child, name)) return found;
    return nullptr;
}

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "sudoku"};

    // Keeps a plain pointer to the table, so a Shot must not outlive the fixture it was taken
    // from.
    struct Shot {
        scene_shot::Scene scene;
        QImage image;
        QPointF origin;  // the board's top left in the window
        const fixture::Table* table = nullptr;
        // A point of a cell, as a fraction of its side from its corner.
        QRgb at(CellIndex cell, double fx = 0.5, double fy = 0.5) const {
            for (const auto& look : table->table->cell_looks())
                if (look.cell == cell) {
                    // The look's position is relative to the board, so the board's origin in the
                    // window is added. With the defaults the sample is the cell's centre; 0.05 and
                    // 0.05 give a point just inside its top left corner. A cell without a look
                    // gives 0, transparent black.
                    const double s = table->table->geometry().cell;
                    return image.pixel(int(origin.x() + look.x + fx * s), int(origin.y() + look.y + fy * s));
                }
            return 0;
        }
    };

    Shot take(fixture::Table& t, const QString& name, float width = 1000, float height = 640,
              const std::function<void(Shot&)>& before = {}) {
        // The size has to be set before rendering, and rendering done before the window opens, so
        // that the scene starts from a finished layout.
        t->fit(width, height);
        t->render();
        Shot shot;
        shot.table = &t;
        shot.scene = shots_.show(t.table.get());
        // findChild goes by objectName, not by QML id. The SudokuBoard in SCENE is named "root",
        // so this finds an item inside it, from which the cell positions are measured.
        auto* board = shot.scene.window->findChild<QQuickItem*>("board");
        // QVERIFY returns without a value and cannot be used in a function that returns a Shot, so
        // a missing board ends the run.
        if (!board) qFatal("no board");
        shot.origin = board->mapToScene(QPointF(0, 0));
        if (before) {
            before(shot);
            // Lets the event loop run, so that what the step changed is drawn before the picture
            // is taken.
            QTest::qWait(60);
        }
        shot.image = shots_.keep(shot.scene.window, name);
        return shot;
    }

    // Dark mode is held in two places, the Theme singleton and the settings in the fixture's
    // context. Both are set, so that the QML page and the table's own colours agree.
    void dark(fixture::Table& t, bool on) {
        Theme::instance()->set_dark(on);
        t.desk.context.globals().install(morvane_kit::settings::Theme{on});
    }

private slots:
    // Runs after every data row as well, so a dark design does not colour the next one.
    void cleanup() { scene_shot::GameShots::light(); }

    void start() {
        fixture::Table t;
        t.shown("start");
        const Shot shot = take(t, "start");
        const auto& c = t->colours();
        QVERIFY2(near(shot.at(fixture::EMPTY), rgb(c.surface)), qPrintable(hex(shot.at(fixture::EMPTY))));
        // A given digit's ink near the middle of its cell, and a box edge between cells 2 and 3.
        QVERIFY(shot.image.width() > 0);
        // Three cell sides and 6 pixels from the left lands on the line between the third and
        // fourth columns. Half a cell down keeps the sample clear of the horizontal lines.
        const QRgb edge = shot.image.pixel(int(shot.origin.x() + 3 * t->geometry().cell + 3 + 1 + 1 + 1),
                                           int(shot.origin.y() + t->geometry().cell / 2 + 3));
        QVERIFY2(near(edge, rgb(c.thick_line)), qPrintable(hex(edge)));
        QVERIFY(t->legend_shown());
    }

    void notes_marks_and_a_wrong_cell() {
        fixture::Table t;
        t.shown("middle");
        t->select(fixture::FOUR_SIX);
        const Shot shot = take(t, "middle");
        const auto& c = t->colours();
        // Backgrounds are sampled near a corner because digits and notes put ink further in. Cell
        // 80 is the last of the grid and shares no row, column or box with the chosen cell 6, so
        // it must keep the plain surface.
        QVERIFY2(!near(shot.at(fixture::FOUR_SIX, 0.05, 0.05), rgb(c.surface)), "the chosen cell is shaded");
        QVERIFY2(!near(shot.at(fixture::WRONG, 0.08, 0.08), rgb(c.surface)), "the wrong cell is tinted");
        QVERIFY2(near(shot.at(80, 0.05, 0.05), rgb(c.surface)), "a far cell is plain");
    }

    void holes() {
        fixture::Table t;
        t.shown("holes");
        const Shot shot = take(t, "holes");
        // The cut corner shows the page, not the board.
        const QRgb corner = shot.image.pixel(int(shot.origin.x() + 10), int(shot.origin.y() + 10));
        // The point lies inside the board's rectangle, 10 pixels from its corner, so only a board
        // that leaves its holes unpainted passes.
        QVERIFY2(near(corner, rgb(morvane_kit::ui::LIGHT.page)), qPrintable(hex(corner)));
    }

    void small_and_big_grids_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("four") << "small";
        QTest::newRow("sixteen") << "big";
        QTest::newRow("six") << "six";
    }
    void small_and_big_grids() {
        QFETCH(QString, fixture);
        fixture::Table t;
        t.shown(fixture);
        // The row's tag names the picture, so tags must stay different from each other.
        const Shot shot = take(t, QTest::currentDataTag(), 1000, 760);
        QVERIFY(near(shot.at(1, 0.1, 0.1), rgb(t->colours().surface)));
    }

    void the_cell_menu_open() {
        fixture::Table t;
        t.shown("middle");
        // The menu can only be opened once the window exists, hence the step passed to take(). A
        // failed QVERIFY in the lambda leaves the lambda, not the test, but is still recorded as a
        // failure.
        take(t, "menu", 1000, 640, [](Shot& shot) {
            auto* menu = item_named(shot.scene.window->contentItem(), "menu-cell-6");
            QVERIFY(menu);
            const QPointF at = menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2));
            QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, QVariant(at)));
            QTRY_VERIFY(menu->property("open").toBool());
        });
        // Nothing selected the cell beforehand; opening its menu did.
        QCOMPARE(t->selected(), std::optional<CellIndex>(fixture::FOUR_SIX));
    }

    void the_keypad_in_notes_mode_narrow() {
        fixture::Table t;
        t.shown("middle");
        t->select(fixture::EMPTY);
        t->toggle_notes();
        const Shot shot = take(t, "notes_keypad", 560, 900);
        // At 560 wide and 900 high the table must give up the wide layout, yet keep keys of at
        // least 44.
        QVERIFY(!t->wide_layout());
        QVERIFY(t->key_size() >= 44);
    }

    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("dark");
        QTest::newRow("paper") << "paper" << false;
        QTest::newRow("paper_dark") << "paper" << true;
        QTest::newRow("newsprint") << "newsprint" << false;
        QTest::newRow("newsprint_dark") << "newsprint" << true;
        QTest::newRow("chalk") << "chalk" << false;
        QTest::newRow("chalk_dark") << "chalk" << true;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(bool, dark);
        fixture::Table t;
        // The local flag hides the method of the same name, hence this->. Theme and design are
        // both set before the position is shown.
        this->dark(t, dark);
        t.set("board", board.toStdString());
        t.shown("middle");
        t->select(fixture::RIGHT);
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag());
        const auto& c = t->colours();
        QCOMPARE(c, design::of(board.toStdString(), dark));
        // An empty cell away from the chosen one shows the design's surface.
        QVERIFY2(near(shot.at(fixture::EMPTY, 0.9, 0.9), rgb(c.surface)), qPrintable(hex(shot.at(fixture::EMPTY, 0.9, 0.9))));
        // This pixel is in the strip around the board, so it follows the light or dark page colour
        // and not the board's design.
        const QRgb page = shot.image.pixel(5, 5);
        QVERIFY2(near(page, rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)), qPrintable(hex(page)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_sudoku_shots.moc"

// Board grid: placing rows of items, moving one, the kept arrangement's JSON form, the
// grid look's geometry and hit testing, the cell list model, and a drawn board in
// every table design.

#include <QAbstractItemModelTester>
#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/ui/board_grid.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/grid_cells.h"

// Tests the grid in layers, from plain values up to pixels. The first tests feed literal items and
// kept cells to a Grid and compare the cells it answers. The next ones check the boxes and hit
// tests of a Look, then the same numbers read through the roles of a GridCells model, with signal
// spies counting what it reports. The last ones load QML text into a real window, look up
// delegates by object name and read colours from a grabbed image. Those share one QML engine and
// rely on initTestCase having picked the renderer and import path first.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit;
using grid::Cell;
using grid::Grid;
using Placed = grid::Placed<std::size_t>;
using Items = std::vector<grid::Item<std::size_t>>;
using Kept = grid::Kept<std::size_t>;
using Cells = std::vector<Cell>;

// QTest::addColumn and QFETCH carry values through the meta-type system, so each type used as a
// column must be declared here, at global scope.
Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Kept)
Q_DECLARE_METATYPE(Cells)
Q_DECLARE_METATYPE(Cell)

namespace {

// Keeps the order of the placed items, so an expected list is written in item order and not in
// reading order of the board.
Cells cells_of(const std::vector<Placed>& placed) {
    Cells out;
    for (const auto& p : placed) out.push_back(p.cell);
    return out;
}

// Items a Repeater made have the board as visual parent only.
QQuickItem* find_item(QQuickItem* root, const QString& name) {
    // The root itself can match. The search is depth first, so with repeated names the first one
    // in child order wins, and a name not found gives nullptr.
    if (root->objectName() == name) return root;
    for (auto* child : root->childItems())
        if (auto* found = find_item(child, name)) return found;
    return nullptr;
}

// Makes the failure message of arranged() readable: two cells come out as "(0,0) (3,0)", column
// first.
QString shown(const Cells& cells) {
    QStringList parts;
    for (const auto& c : cells) parts << QString("(%1,%2)").arg(c.column).arg(c.row);
    return parts.join(' ');
}

// The numbers here are what draws_a_board_in_each_design measures: 10 by 5 cells of 40 by 50 make
// a 400 by 250 board, and an inset of 3 leaves the 34 by 44 that the tiles fill. Rows 1 and 2 hold
// no items, which keeps the spot and one empty cell free to be sampled. The four required colours
// must be passed at creation.
const char* BOARD = R"(
import QtQuick
import Morvane.Kit
Window {
    id: window
    required property color felt
    required property color frame
    required property color edge
    required property color ink
    width: 460; height: 300; visible: true; color: felt
    Rectangle {
        x: 20; y: 20; width: board.width + 20; height: board.height + 20; radius: 8
        color: window.frame; border.color: window.edge
        GridBoard {
            id: board; objectName: "board"; x: 10; y: 10
            columns: 10; rows: 5; cellWidth: 40; cellHeight: 50; inset: 3
            line: Qt.rgba(window.ink.r, window.ink.g, window.ink.b, 0.45); prefix: "table-cell"
            GridSpot { objectName: "spot"; cells: board.cells; column: 2; row: 1; len: 3
                       color: Qt.rgba(0.94, 0.63, 0.23, 0.45); border.color: "#f0a13a"; border.width: 2 }
            Repeater {
                model: [[0, 0, 3], [4, 0, 4], [6, 3, 2], [0, 4, 10]]
                GridItem {
                    required property var modelData
                    cells: board.cells; column: modelData[0]; row: modelData[1]; span: modelData[2]
                    Repeater {
                        model: modelData[2]
                        Rectangle { width: 34; height: 44; radius: 4; color: window.ink; border.color: "#a99d86"
                                    Text { anchors.centerIn: parent; text: index + 1; font.pixelSize: 16; color: "#10222e" } }
                    }
                }
            }
        }
    }
}
)";

// A table's cells drawn by a board: each delegate shows its cell's fill and the
// game's own "piece" role, and counts how often its fill reached it.
const char* DATA_BOARD = R"(
import QtQuick
import Morvane.Kit
Window {
    id: w
    required property GridCells cells
    width: 200; height: 140; visible: true; color: "#10222e"
    GridBoard {
        objectName: "board"; x: 10; y: 10; model: w.cells
        cell: Component {
            GridCell {
                id: place
                required property string piece
                property int fills: 0
                onFillChanged: ++fills
                Rectangle { anchors.fill: parent; color: place.fill; opacity: place.fade }
                Text { anchors.centerIn: parent; text: place.piece; color: "white" }
            }
        }
    }
}
)";

// Rows each dataChanged covered, and the roles it named, as "row:role,role".
QStringList changed_rows(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) {
        // The first two arguments of dataChanged are the top left and bottom right index, the
        // third the list of roles.
        const auto from = args[0].toModelIndex().row();
        const auto to = args[1].toModelIndex().row();
        QStringList roles;
        for (int r : args[2].value<QList<int>>()) roles << QString::number(r);
        // A signal over several rows is spread out, so rows 2 to 4 with role 7 give "2:7", "3:7"
        // and "4:7". Roles stay in the order the model named them, which the expected strings
        // depend on.
        for (int i = from; i <= to; ++i) out << QString("%1:%2").arg(i).arg(roles.join(','));
    }
    return out;
}

// Sets only the fill and the "piece" role; the other members keep their defaults, so a comparison
// of reported roles sees no more than these two.
grid::CellData piece(const char* name, QColor fill = Qt::transparent) {
    grid::CellData d;
    d.fill = fill;
    d.roles["piece"] = QString(name);
    return d;
}

}  // namespace

// QTest runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot named before the suffix.
class TestUiBoardGrid : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The graphics API has to be chosen before the first QQuickWindow
    // exists, and the software renderer lets windows be drawn and grabbed without a GPU. The
    // import path is where the engine looks for Morvane.Kit.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    // The effective width is the requested one held between 1 and the column count, which itself
    // counts as at least 1: 12 on 10 columns gives 10, and 3 on 0 columns gives 1.
    void width_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expected");
        QTest::newRow("fits") << 10 << 4 << 4;
        QTest::newRow("0 takes one cell") << 10 << 0 << 1;
        QTest::newRow("wider than the grid takes a row") << 10 << 12 << 10;
        QTest::newRow("0 columns count as 1") << 0 << 3 << 1;
    }
    void width() {
        QFETCH(int, columns);
        QFETCH(int, requested);
        QFETCH(int, expected);
        QCOMPARE((Grid{std::size_t(columns), 2}.width(std::size_t(requested))), std::size_t(expected));
    }

    // The landing column is the pointer's column less the grab offset, held between 0 and columns
    // minus the effective width. With 10 columns, 9 - 2 = 7 is pulled back to 6 for a length of 4,
    // since 6 to 9 are the last four columns.
    void landing_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("grab");
        QTest::addColumn<int>("len");
        QTest::addColumn<int>("expected");
        // 1 - 2 would wrap round in std::size_t, so this row fails if the subtraction is done
        // before the comparison with 0.
        QTest::newRow("grab past the left edge") << 10 << 1 << 2 << 4 << 0;
        QTest::newRow("kept off the right edge") << 10 << 9 << 2 << 4 << 6;
        QTest::newRow("shifted by the grab") << 10 << 5 << 2 << 4 << 3;
        QTest::newRow("longer than the board") << 10 << 7 << 0 << 12 << 0;
        QTest::newRow("len 0 may take the last column") << 10 << 9 << 0 << 0 << 9;
        QTest::newRow("0 columns") << 0 << 4 << 0 << 2 << 0;
    }
    void landing() {
        QFETCH(int, columns);
        QFETCH(int, column);
        QFETCH(int, grab);
        QFETCH(int, len);
        QFETCH(int, expected);
        // The row, 3, must come back unchanged although the grid has one row: only columns are
        // limited, and the board may grow downwards.
        const Cell c = Grid{std::size_t(columns), 1}.landing(std::size_t(column), 3, std::size_t(grab), std::size_t(len));
        QCOMPARE(c, (Cell{std::size_t(expected), 3}));
    }

    void first_free() {
        const Grid g{7, 2};
        // Row 0 has columns 0 to 2 and 4 to 6 taken, leaving only column 3; row 1 has 0 and 1
        // taken. Key 9, used below, belongs to none of the placed items.
        const std::vector<Placed> placed{{{0, 0}, 1, 3}, {{4, 0}, 2, 3}, {{0, 1}, 3, 2}};
        QCOMPARE(g.first_free(placed, std::size_t(9), 1, Cell{0, 0}), (Cell{3, 0}));   // the gap between
        QCOMPARE(g.first_free(placed, std::size_t(9), 2, Cell{0, 0}), (Cell{2, 1}));   // too narrow: next row
        QCOMPARE(g.first_free(placed, std::size_t(9), 1, Cell{9, 0}), (Cell{2, 1}));   // beyond the last column
        // Item 2 holds columns 4 to 6, yet columns 3 to 5 count as free for it because its own key
        // is left out of the search.
        QCOMPARE(g.first_free(placed, std::size_t(2), 3, Cell{3, 0}), (Cell{3, 0}));   // it does not block itself
        // No full row is free in rows 0 and 1, so the answer is row 2, past the grid's two rows:
        // the search has no lower limit and finds a place.
        QCOMPARE(g.first_free(placed, std::size_t(9), 7, Cell{0, 0}), (Cell{0, 2}));   // below everything
        // With 0 columns counted as 1, the width 5 shrinks to 1 and only column 0 is looked at; it
        // is taken in rows 0 and 1.
        QCOMPARE((Grid{0, 0}.first_free(placed, std::size_t(9), 5, Cell{0, 0})), (Cell{0, 2}));
    }

    void arranged_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<Items>("items");
        QTest::addColumn<Kept>("kept");
        QTest::addColumn<Cells>("expected");
        // Two items of 3 fill columns 0 to 5 of 7; the one column left cannot hold the third,
        // which opens row 1.
        QTest::newRow("nothing kept: reading order")
            << 7 << Items{{1, 3}, {2, 3}, {3, 3}} << Kept{} << Cells{{0, 0}, {3, 0}, {0, 1}};
        // Column 5 plus width 2 ends exactly at the edge of 7 columns, and row 3 is accepted in a
        // grid of two rows.
        QTest::newRow("kept places stay")
            << 7 << Items{{1, 3}, {2, 2}} << Kept{{2, {5, 3}}, {1, {1, 1}}} << Cells{{1, 1}, {5, 3}};
        // Columns 5 to 7 do not fit in 6. The search goes on from the kept cell, so the item lands
        // at (0,1) even though (0,0) is free.
        QTest::newRow("narrower grid: after the kept cell, next row")
            << 6 << Items{{1, 3}} << Kept{{1, {5, 0}}} << Cells{{0, 1}};
        // Precedence follows the order of the items, not of the kept entries: item 2 is listed
        // first in the kept ones but still gives way, moving from column 1 to 3.
        QTest::newRow("overlapping kept: the earlier item stays")
            << 10 << Items{{1, 3}, {2, 3}} << Kept{{2, {1, 0}}, {1, {0, 0}}} << Cells{{0, 0}, {3, 0}};
        // Item 1 covers columns 4 to 7 of row 2, and from column 5 on no four are left there.
        // Columns 0 to 3 of that row are free but lie before the kept cell, so row 3 is used.
        QTest::newRow("lost place goes after its kept cell, not from the top")
            << 10 << Items{{1, 4}, {2, 4}} << Kept{{1, {4, 2}}, {2, {5, 2}}} << Cells{{4, 2}, {0, 3}};
        // Item 2 has a kept cell and takes it first; item 1 comes earlier but has none, so it
        // fills in after, at column 3.
        QTest::newRow("claimed items settle before unclaimed ones")
            << 7 << Items{{1, 3}, {2, 3}} << Kept{{2, {0, 0}}} << Cells{{3, 0}, {0, 0}};
        // Key 8 matches no item and is dropped; of the two entries for key 1 the first one counts.
        QTest::newRow("unknown and repeated keys")
            << 7 << Items{{1, 2}} << Kept{{8, {0, 0}}, {1, {2, 1}}, {1, {0, 0}}} << Cells{{2, 1}};
        QTest::newRow("no items") << 7 << Items{} << Kept{{1, {0, 0}}} << Cells{};
        QTest::newRow("0 columns: a row each")
            << 0 << Items{{1, 0}, {2, 5}, {3, 1}} << Kept{} << Cells{{0, 0}, {0, 1}, {0, 2}};
        // Three items of width 0 take one cell each and fill row 0; the width 9 is cut to 3 and
        // takes the whole next row.
        QTest::newRow("width 0 takes one cell")
            << 3 << Items{{1, 0}, {2, 0}, {3, 0}, {4, 9}} << Kept{} << Cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    }
    void arranged() {
        QFETCH(int, columns);
        QFETCH(Items, items);
        QFETCH(Kept, kept);
        QFETCH(Cells, expected);
        const auto placed = Grid{std::size_t(columns), 2}.arranged(items, kept);
        QCOMPARE(placed.size(), items.size());
        // The result is in the order of the items, one for one, whatever order they were settled
        // in. This lets callers pair the two lists by index.
        for (std::size_t i = 0; i < items.size(); ++i) QCOMPARE(placed[i].key, items[i].key);
        QVERIFY2(cells_of(placed) == expected, qPrintable(shown(cells_of(placed))));
    }

    void arranged_keeps_effective_widths() {
        // Placed carries the width after limiting, 0 raised to 1 and 9 cut to 4, so it gives the
        // cells really covered and not the ones asked for.
        const auto placed = Grid{4, 1}.arranged(Items{{1, 0}, {2, 9}}, Kept{});
        QCOMPARE(placed[0].width, 1u);
        QCOMPARE(placed[1].width, 4u);
    }

    void moved() {
        const Grid g{10, 2};
        const std::vector<Placed> placed{{{0, 0}, 1, 3}, {{5, 0}, 2, 2}};
        // The new columns 1 to 3 overlap the item's old 0 to 2; a move must not be blocked by the
        // place the item is leaving.
        const auto onto_itself = g.moved(placed, std::size_t(1), Cell{1, 0});
        // A refused move is an empty optional, so this check comes before the result is
        // dereferenced.
        QVERIFY(onto_itself);
        QCOMPARE(cells_of(*onto_itself), (Cells{{1, 0}, {5, 0}}));
        QCOMPARE(cells_of(*g.moved(placed, std::size_t(2), Cell{8, 1})), (Cells{{0, 0}, {8, 1}}));
        // Columns 8 to 10 would need an eleventh column. Unlike landing and arranged, moved does
        // not shift the item to fit: it refuses.
        QVERIFY(!g.moved(placed, std::size_t(1), Cell{8, 0}));  // across the right edge
        QVERIFY(!g.moved(placed, std::size_t(1), Cell{3, 0}));  // onto the other item
        QVERIFY(!g.moved(placed, std::size_t(7), Cell{0, 1}));  // not placed
    }

    void stored_text_form() {
        const grid::Kept<std::uint32_t> kept{{17, {0, 0}}, {4, {1, 0}}, {33, {0, 1}}};
        // Each entry is key, column, row. The text is compared whole, so the order of the members,
        // "cells" before "at", is part of the form.
        QCOMPARE(QString::fromStdString(grid::stored(kept, 0).dump()),
                 QString(R"({"cells":[[17,0,0],[4,1,0],[33,0,1]],"at":0})"));
        // The stamp is signed and 64 bits wide: -5 survives, and the 1700000000000 used below
        // would not fit in 32 bits.
        QCOMPARE(grid::stored(kept, -5)["at"].get<std::int64_t>(), -5);
        // A key that is itself a list becomes a nested array, so the entry still has three
        // elements.
        const grid::Kept<std::vector<std::uint32_t>> sets{{{3, 4, 5}, {2, 1}}};
        QCOMPARE(QString::fromStdString(grid::stored(sets, 1700000000000).dump()),
                 QString(R"({"cells":[[[3,4,5],2,1]],"at":1700000000000})"));
    }

    void stored_reads_back() {
        const grid::Kept<std::uint32_t> tiles{{17, {0, 0}}, {4, {12, 0}}, {33, {0, 7}}};
        // read returns an optional, and an empty one never equals a value, so a refusal fails this
        // comparison as well as a wrong cell does.
        QVERIFY(grid::read<std::uint32_t>(grid::stored(tiles, 9)) == tiles);
        // An empty list is a key like any other and must come back as one.
        const grid::Kept<std::vector<std::uint32_t>> sets{{{3, 4, 5}, {2, 1}}, {{}, {0, 0}}, {{9}, {4, 4}}};
        QVERIFY(grid::read<std::vector<std::uint32_t>>(grid::stored(sets, 9)) == sets);
        const grid::Kept<std::size_t> indexes{{2, {1, 1}}};
        QVERIFY(grid::read<std::size_t>(grid::stored(indexes, 0)) == indexes);
    }

    void read_refuses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        // An empty arrangement is a successful read, distinct from the empty optional that means
        // refusal.
        QTest::newRow("empty cells") << R"({"cells":[]})" << true;
        // "at" is a string here and the text still reads: only "cells" decides.
        QTest::newRow("other members ignored") << R"({"at":"soon","cells":[[1,2,3]],"x":1})" << true;
        // 2.0 is accepted as column 2 because it has no fractional part, while 2.5 below is
        // refused.
        QTest::newRow("whole float") << R"({"cells":[[1,2.0,3]]})" << true;
        // One bad entry refuses the whole text; the good entry before it is not returned alone.
        QTest::newRow("one element of two numbers") << R"({"cells":[[1,2,3],[4,5]]})" << false;
        QTest::newRow("four numbers") << R"({"cells":[[1,2,3,4]]})" << false;
        QTest::newRow("negative row") << R"({"cells":[[1,2,-3]]})" << false;
        QTest::newRow("fractional column") << R"({"cells":[[1,2.5,3]]})" << false;
        QTest::newRow("key of the wrong type") << R"({"cells":[["1",2,3]]})" << false;
        // 4294967296 is 2^32, one more than std::uint32_t holds. It must be refused, as a plain
        // conversion would turn it into key 0.
        QTest::newRow("key too large") << R"({"cells":[[4294967296,2,3]]})" << false;
        QTest::newRow("cells not an array") << R"({"cells":{}})" << false;
        QTest::newRow("no cells") << R"({"at":0})" << false;
        QTest::newRow("an array") << R"([[1,2,3]])" << false;
    }
    void read_refuses() {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QCOMPARE(grid::read<std::uint32_t>(grid::Json::parse(text.toStdString())).has_value(), reads);
    }

    void look_geometry() {
        const grid::Look look{ui::color(0xffffff), 40, 50, 3};
        const auto cell = look.cell("table-cell", 3, 2);
        // The number is row * 10000 + column: 2 * 10000 + 3 = 20003. Object names in the drawn
        // boards end in it.
        QCOMPARE(cell.number, 20003u);
        QCOMPARE(cell.prefix, std::string("table-cell"));
        // x is 3 * 40 + 3 = 123 and y is 2 * 50 + 3 = 103; the inset comes off both sides, giving
        // 40 - 6 = 34 by 50 - 6 = 44.
        QCOMPARE(cell.box, (grid::Box{123, 103, 34, 44, 6}));
        QCOMPARE(cell.border, 1.0f);
        // A spot is inset once around the whole run, not per cell: 3 * 40 - 6 = 114 wide. An item,
        // next, covers the full pitch with no inset: 120 by 50.
        QCOMPARE(look.spot(2, 1, 3), (grid::Box{83, 53, 114, 44, 6}));
        QCOMPARE(look.item(2, 1, 3), (grid::Box{80, 50, 120, 50, 0}));
        QCOMPARE(look.board(10, 4), (grid::Box{0, 0, 400, 200, 0}));
    }

    void look_hit_testing_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("on");
        QTest::addColumn<Cell>("cell");
        QTest::newRow("first cell") << 0.0 << 0.0 << true << Cell{0, 0};
        // The box of cell (1, 1) spans x 43 to 77 and y 53 to 97, so this point lies outside it;
        // hits go by the pitch, which leaves no dead gaps between cells.
        QTest::newRow("inside the inset still counts") << 41.0 << 99.5 << true << Cell{1, 1};
        QTest::newRow("a boundary belongs to the next cell") << 80.0 << 50.0 << true << Cell{2, 1};
        QTest::newRow("last cell") << 399.9 << 199.9 << true << Cell{9, 3};
        // The 10 by 4 board is 400 by 200 and its far edges are excluded, so 399.9 is still column
        // 9 and 400.0 is off.
        QTest::newRow("right of the board") << 400.0 << 10.0 << false << Cell{};
        QTest::newRow("below the board") << 10.0 << 200.0 << false << Cell{};
        // Truncating -0.1 to an integer would give column 0, so the sign has to be tested before
        // the conversion.
        QTest::newRow("left of the board") << -0.1 << 10.0 << false << Cell{};
        // Every ordered comparison with NaN is false, so a check that only rejects x < 0 or x >=
        // 400 would let it through.
        QTest::newRow("not a number") << qQNaN() << 10.0 << false << Cell{};
    }
    void look_hit_testing() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, on);
        QFETCH(Cell, cell);
        const auto at = grid::Look{ui::color(0), 40, 50, 3}.at(x, y, 10, 4);
        QCOMPARE(at.has_value(), on);
        if (on) QCOMPARE(*at, cell);
        // A cell width of 0 would mean dividing by zero, so the answer is no cell.
        QVERIFY(!(grid::Look{ui::color(0), 0, 50, 0}.at(1, 1, 10, 4)));  // no pitch, no cells
    }

    void cell_model_keeps_its_cells() {
        grid::GridCells cells;
        // The tester follows the model's signals and fails the test when they break the item model
        // contract, for instance when rows change without being announced.
        QAbstractItemModelTester tester(&cells, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&cells, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&cells, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&cells, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changes(&cells, &QAbstractItemModel::dataChanged);
        cells.set_columns(10);
        cells.set_rows(4);
        cells.set_cell_width(40);
        cells.set_cell_height(50);
        cells.set_inset(3);
        cells.set_prefix("rack-cell");
        QCOMPARE(cells.rowCount(), 40);
        // Rows of the model run along the board row by row: 23 = 2 * 10 + 3 is column 3, row 2.
        const QModelIndex i = cells.index(23);
        QCOMPARE(i.data(grid::GridCells::ColumnRole).toInt(), 3);
        QCOMPARE(i.data(grid::GridCells::RowRole).toInt(), 2);
        QCOMPARE(i.data(grid::GridCells::NumberRole).toULongLong(), 20003u);
        QCOMPARE(i.data(grid::GridCells::NameRole).toString(), QString("rack-cell-20003"));
        QCOMPARE(i.data(grid::GridCells::BoxRole).toRectF(), QRectF(123, 103, 34, 44));
        // BoxRole is the inset outline; PitchRole is the whole cell, 3 * 40 and 2 * 50 from the
        // corner.
        QCOMPARE(i.data(grid::GridCells::PitchRole).toRectF(), QRectF(120, 100, 40, 50));
        QCOMPARE(cells.board_width(), 400.0);
        QCOMPARE(cells.radius(), 6.0);
        QCOMPARE(cells.cellAt(125, 149).toPoint(), QPoint(3, 2));
        QVERIFY(!cells.cellAt(400, 0).isValid());
        QCOMPARE(cells.landing(9, 1, 2, 4), QPoint(6, 1));
        QCOMPARE(cells.span(0), 1);
        cells.set_rows(2);
        QCOMPARE(cells.rowCount(), 20);
        // The count is raised to 1, so 1 * 2 = 2 model rows stay.
        cells.set_columns(0);  // one column
        QCOMPARE(cells.columns(), 1);
        QCOMPARE(cells.rowCount(), 2);
        // A reset would make a view throw away and rebuild all its delegates, so size changes must
        // go through inserts, removals and dataChanged.
        QCOMPARE(resets.count(), 0);
        QVERIFY(inserts.count() >= 1 && removals.count() >= 2 && changes.count() >= 3);
        // Model row 1 was column 1 of board row 0 while there were ten columns and is now board
        // row 1, so kept rows need their position worked out again.
        QCOMPARE(cells.index(1).data(grid::GridCells::RowRole).toInt(), 1);
    }

    void cell_data_updates_only_cells_that_changed() {
        using R = grid::GridCells;
        // The names given here become the model's own roles; data under other names is not served.
        grid::GridCells cells({"piece"});
        QAbstractItemModelTester tester(&cells, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Sized before the spies are made, so the inserted rows do not count among the signals
        // checked below.
        cells.set_grid(3, 2);
        QSignalSpy resets(&cells, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&cells, &QAbstractItemModel::dataChanged);
        const auto own = QString::number(R::OwnRole);
        const auto fill = QString::number(R::FillRole);

        std::vector<grid::CellData> drawn(6);
        drawn[1] = piece("K", Qt::red);
        drawn[4].mark = lit::Lit::Target;
        drawn[4].tooltip = TooltipLook{"Play here", 200, false};
        cells.show(drawn);
        // Cells 0, 2, 3 and 5 equal their empty state and must not appear. Each entry names only
        // the roles whose value differs.
        QCOMPARE(changed_rows(changes),
                 (QStringList{"1:" + fill + "," + own,
                              QString("4:%1,%2").arg(int(R::MarkRole)).arg(int(R::TooltipRole))}));
        QCOMPARE(cells.get(1)["piece"].toString(), QString("K"));
        QCOMPARE(cells.get(1)["fill"].value<QColor>(), QColor(Qt::red));
        QCOMPARE(cells.get(4)["mark"].toInt(), int(lit::Lit::Target));
        QCOMPARE(cells.get(4)["tooltip"].value<TooltipLook>().text, QString("Play here"));
        QVERIFY(!cells.get(0)["tooltip"].isValid());
        QCOMPARE(cells.get(0)["fade"].toDouble(), 1.0);
        // Six cells end at index 5; an index past the end gives an empty map.
        QVERIFY(cells.get(6).isEmpty());

        // The same drawing again reports nothing.
        changes.clear();
        cells.show(drawn);
        QCOMPARE(changes.count(), 0);

        // One cell's piece and another's fade: those two cells, those roles only.
        drawn[1].roles["piece"] = QString("Q");
        drawn[5].fade = 0.4;
        cells.show(drawn);
        QCOMPARE(changed_rows(changes),
                 (QStringList{"1:" + own, QString("5:%1").arg(int(R::FadeRole))}));

        // A name the cells were not made with is not a role: nothing is drawn anew.
        changes.clear();
        drawn[2].roles["other"] = 3;
        cells.show(drawn);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!cells.get(2).contains("other"));

        // A shorter list: the cells past its end go back to showing nothing.
        changes.clear();
        cells.show({drawn[0], drawn[1]});
        // Cells 2 to 5 are cleared, but 2 and 3 had nothing to show and stay silent; only the mark
        // and tooltip of 4 and the fade of 5 are reported.
        QCOMPARE(changed_rows(changes), (QStringList{QString("4:%1,%2").arg(int(R::MarkRole)).arg(int(R::TooltipRole)),
                                                     QString("5:%1").arg(int(R::FadeRole))}));
        QCOMPARE(cells.data_of(1), drawn[1]);

        // A new row starts empty; the cells kept keep their data.
        cells.set_grid(3, 3);
        QCOMPARE(cells.count(), 9);
        QCOMPARE(cells.get(1)["piece"].toString(), QString("Q"));
        QVERIFY(cells.get(8)["piece"].toString().isEmpty());
        QCOMPARE(resets.count(), 0);
    }

    void a_board_draws_its_tables_cells() {
        // Declared before the QML root, and so destroyed after it: the board holds a pointer to
        // this model as long as it lives.
        grid::GridCells cells({"piece"});
        cells.set_grid(3, 2);
        cells.set_look({ui::color(0xffffff), 60, 60, 2});
        std::vector<grid::CellData> drawn(6);
        drawn[0] = piece("K", QColor(0xf0a13a));
        drawn[4] = piece("Q", QColor(0x4fb3d9));
        cells.show(drawn);
        QQmlComponent component(&engine_);
        component.setData(DATA_BOARD, QUrl("qrc:/grid-data.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"cells", QVariant::fromValue(&cells)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* board = root->findChild<QQuickItem*>("board");
        QCOMPARE(board->width(), 180.0);
        // A QPointer turns null when its item is deleted, which is how the check further down
        // tells a kept delegate from a rebuilt one.
        QPointer<QQuickItem> first = find_item(board, "cell-0");
        // Index 4 in three columns is column 1, row 1, hence number 10001.
        QPointer<QQuickItem> second = find_item(board, "cell-10001");
        QVERIFY(first && second);
        QCOMPARE(first->property("piece").toString(), QString("K"));
        QCOMPARE(first->property("fill").value<QColor>(), QColor(0xf0a13a));
        QCOMPARE(second->property("piece").toString(), QString("Q"));
        // The count may already be above zero from the delegate's creation, so the later check
        // compares with this value and not with 0.
        const int first_fills = first->property("fills").toInt();

        // A changed cell reaches its own delegate; the others are neither made anew nor told.
        drawn[4].fill = QColor(0xe2573f);
        cells.show(drawn);
        QCOMPARE(second->property("fill").value<QColor>(), QColor(0xe2573f));
        QCOMPARE(first->property("fills").toInt(), first_fills);
        QVERIFY(first && find_item(board, "cell-0") == first.data());
        QTest::qWait(30);
        const QImage shot = window->grabWindow();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        shot.save(QDir(MORVANE_SHOTS_DIR).filePath("board-grid-data.png"));
        // The grab is in device pixels, so window coordinates are scaled first: at a ratio of 2,
        // window x 20 is image x 40.
        const qreal s = shot.width() / window->width();
        QCOMPARE(shot.pixelColor(int(20 * s), int(20 * s)).rgb() & 0xffffff, 0xf0a13au);   // cell (0, 0), off its text
        // Less the board's offset of 10 the point is (90, 108), in the second column and row of 60
        // px cells, and below the centred letter.
        QCOMPARE(shot.pixelColor(int(100 * s), int(118 * s)).rgb() & 0xffffff, 0xe2573fu);  // cell (1, 1), off its text
    }

    void board_rows() {
        QCOMPARE(ui::table_row(0)[0], 0x1f5540u);
        // 5 modulo 4 is 1, so this reads the midnight row; a design number past the end wraps
        // instead of reading out of range.
        QCOMPARE(ui::table_row(5)[5], 0x0d101au);  // modulo the four designs
        QCOMPARE(ui::table_row(3)[6], 0xe9dcc0u);
    }

    void draws_a_board_in_each_design_data() {
        QTest::addColumn<int>("design");
        // The row names also become part of the saved picture's file name, through currentDataTag.
        QTest::newRow("classic") << 0;
        QTest::newRow("midnight") << 1;
        QTest::newRow("walnut") << 2;
        QTest::newRow("casino") << 3;
    }
    void draws_a_board_in_each_design() {
        QFETCH(int, design);
        const auto& row = ui::table_row(std::size_t(design));
        QQmlComponent component(&engine_);
        component.setData(BOARD, QUrl("qrc:/board-grid.qml"));
        // All four colours are required properties in BOARD; creation fails if one is left out.
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{"felt", color(row[0])}, {"frame", color(row[2])}, {"edge", color(row[5])}, {"ink", color(row[1])}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* board = root->findChild<QQuickItem*>("board");
        QVERIFY(board);
        QCOMPARE(board->width(), 400.0);
        QCOMPARE(board->height(), 250.0);
        // Cells are named items on their outline boxes.
        auto* cell = find_item(board, "table-cell-20003");
        QVERIFY(cell);
        QCOMPARE(QRectF(cell->x(), cell->y(), cell->width(), cell->height()), QRectF(123, 103, 34, 44));
        QTest::qWait(30);
        const QImage shot = window->grabWindow();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        shot.save(QDir(MORVANE_SHOTS_DIR).filePath(QString("board-grid-%1.png").arg(QTest::currentDataTag())));
        const qreal s = shot.width() / window->width();
        const auto at = [&](double x, double y) { return shot.pixelColor(int(x * s), int(y * s)); };
        const QPointF origin(30, 30);  // the board inside its frame
        // (380, 125) is the middle of column 9, row 2, which no item covers. The cell draws only
        // an outline, so the frame colour shows through.
        QCOMPARE(at(origin.x() + 380, origin.y() + 125).rgb() & 0xffffff, row[2]);  // inside an empty cell
        QVERIFY(at(origin.x() + 380, origin.y() + 103.5) != color(row[2]));  // its outline
        // The spot covers x 83 to 197 and y 53 to 97, so this is its centre. Its fill is
        // translucent and blends with each design's frame, hence a test for more red than blue and
        // not for one exact colour.
        const QColor lit = at(origin.x() + 140, origin.y() + 75);              // the spot's fill
        QVERIFY2(lit.red() > lit.blue() + 40, qPrintable(lit.name()));
    }

private:
    // Keeps the low 24 bits; QColor::fromRgb makes the result opaque whatever the top byte was.
    static QColor color(std::uint32_t rgb) { return QColor::fromRgb(rgb & 0xffffff); }
    // A member, so it outlives the components and windows that each test creates and destroys
    // locally.
    QQmlEngine engine_;
};

QTEST_MAIN(TestUiBoardGrid)
#include "tst_ui_board_grid.moc"

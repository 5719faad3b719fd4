// The grid's geometry from its layout: names, arrow steps over holes, the cells a cell
// sees, diagonal units, and the check that refuses a grid that cannot be drawn.

#include <QTest>

#include <algorithm>

#include "fixture.h"
#include "protocols/sudoku/src/lib/layout.h"

using namespace sudoku;

namespace {

// Builds the usual 9 × 9 grid, with both long diagonals as extra units on request. Cells are added
// row by row, so a cell's index is row * 9 + column, and the tests below rely on that.
Layout classic(bool diagonals = false) {
    Layout l{9, 9, 9, 9, {}, {}};
    // Boxes are numbered like cells, left to right and then down: row 4, column 7 gives (4 / 3) *
    // 3 + 7 / 3 = 5.
    for (std::uint64_t r = 0; r < 9; ++r)
        for (std::uint64_t c = 0; c < 9; ++c) l.cells.push_back({r, c, (r / 3) * 3 + c / 3});
    for (std::uint64_t i = 0; i < 9; ++i) {
        std::vector<CellIndex> row, column, box;
        for (std::uint64_t k = 0; k < 9; ++k) {
            row.push_back(i * 9 + k);
            column.push_back(k * 9 + i);
            // The first part picks the row and the second the column. For box 5 and k = 4 that is
            // (3 + 1) * 9 + 2 * 3 + 1 = 43, which is row 4, column 7.
            box.push_back(((i / 3) * 3 + k / 3) * 9 + (i % 3) * 3 + k % 3);
        }
        l.units.push_back(row);
        l.units.push_back(column);
        l.units.push_back(box);
    }
    if (diagonals) {
        std::vector<CellIndex> down, up;
        // Collects 0, 10 and so on to 80 going down, and 8, 16 and so on to 72 for the other
        // diagonal.
        for (std::uint64_t i = 0; i < 9; ++i) {
            down.push_back(i * 9 + i);
            up.push_back(i * 9 + 8 - i);
        }
        l.units.push_back(down);
        l.units.push_back(up);
    }
    return l;
}

// Row 3 lacks its cell at column 4.
Layout with_hole() {
    Layout l = classic();
    // Erasing cell 31 moves each later cell down by one, so the old cell 32 becomes 31. The units
    // still hold the old numbers and would name the wrong cells, so they are dropped.
    l.cells.erase(l.cells.begin() + 3 * 9 + 4);
    l.units.clear();
    return l;
}

std::size_t count(const std::vector<bool>& flags) { return std::ranges::count(flags, true); }

// Fills both lists with 0, which means no digit. The list lengths are given apart from the layout
// so that a test can make them disagree or match an emptied grid.
View view_of(Layout layout, std::size_t givens, std::size_t entries) {
    View v;
    v.layout = std::move(layout);
    v.givens.assign(givens, 0);
    v.entries.assign(entries, 0);
    return v;
}

}  // namespace

// These tests call the layout functions on grids built above; only the 4 × 4 test reads a fixture.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void cells_are_named_by_row_and_column_from_one() {
        const Layout l = classic();
        QCOMPARE(cell_name(l, 0), std::string("R1C1"));
        QCOMPARE(cell_name(l, 44), std::string("R5C9"));
        QCOMPARE(cell_name(l, 80), std::string("R9C9"));
        // An index past the last cell gives an empty name and no error.
        QCOMPARE(cell_name(l, 81), std::string());
    }

    void steps_data() {
        QTest::addColumn<bool>("holed");
        QTest::addColumn<quint64>("from");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("to");  // -1: none
        QTest::newRow("left from the corner") << false << 0ull << 0 << -1 << -1;
        QTest::newRow("up from the corner") << false << 0ull << -1 << 0 << -1;
        QTest::newRow("no wrap past the right edge") << false << 8ull << 0 << 1 << -1;
        QTest::newRow("down") << false << 0ull << 1 << 0 << 9;
        QTest::newRow("down from the last row") << false << 76ull << 1 << 0 << -1;
        QTest::newRow("from no cell") << false << 81ull << 0 << 1 << -1;
        // Row 3, column 3 is cell 30; the hole at column 4 is jumped to column 5 (cell 31
        // once the hole's cell is gone).
        QTest::newRow("over a hole") << true << 30ull << 0 << 1 << 31;
        // Cell 22 is row 2, column 4. The hole lies right below it, so the step lands in row 4,
        // whose cell 40 has become 39.
        QTest::newRow("down over a hole") << true << 22ull << 1 << 0 << 39;
    }
    void steps() {
        QFETCH(bool, holed);
        QFETCH(quint64, from);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, to);
        const Layout l = holed ? with_hole() : classic();
        const auto got = step(l, from, rows, columns);
        // Whether there is a target is compared first; the optional is only read when one is
        // expected.
        QCOMPARE(got.has_value(), to >= 0);
        if (to >= 0) QCOMPARE(*got, CellIndex(to));
    }

    void a_cell_sees_its_row_column_box_and_diagonals() {
        // 8 in the row, 8 in the column and the 4 of the box that lie in neither. The cell itself
        // is not counted.
        QCOMPARE(count(seen_from(classic(), 0)), 20u);
        QCOMPARE(count(seen_from(classic(), 40)), 20u);
        QVERIFY(!seen_from(classic(), 40)[40]);
        // The centre lies on both diagonals: 12 more cells outside its box.
        QCOMPARE(count(seen_from(classic(true), 40)), 32u);
        QCOMPARE(count(seen_from(classic(), 81)), 0u);
    }

    void diagonal_units_are_found_from_the_places() {
        const Layout plain = classic();
        QVERIFY(std::ranges::none_of(plain.units, [&](const auto& u) { return crosses(plain, u); }));
        std::size_t on = 0;
        const Layout diagonal = classic(true);
        for (CellIndex i = 0; i < 81; ++i) {
            QVERIFY(!on_diagonal(plain, i));
            if (on_diagonal(diagonal, i)) ++on;
        }
        QCOMPARE(on, 17u);
        QVERIFY(!crosses(plain, {}));
        // Cell 40 lies on both diagonals, but one cell does not make a unit diagonal. With 900
        // ignored, the next case also has just one real cell, while 8 and 16 are two on the same
        // diagonal.
        QVERIFY(!crosses(plain, {40}));
        QVERIFY(!crosses(plain, {40, 900}));  // members that are no cells are left out
        QVERIFY(crosses(plain, {8, 16, 900}));
    }

    void a_four_by_four_grid_passes() {
        auto view = decode_view(fixture::position("small").state);
        QVERIFY(view);
        auto checked = View::checked(*view);
        QVERIFY(checked);
        QCOMPARE(cell_name(checked->layout, 15), std::string("R4C4"));
        // On four by four a cell sees 3 in its row, 3 in its column and 1 more in its box.
        QCOMPARE(count(seen_from(checked->layout, 5)), 7u);
    }

    void grids_that_cannot_be_drawn_are_refused_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("message");
        const QString drawn = "a layout of %1 cells in %2 rows and %3 columns with %4 digits cannot be drawn";
        QTest::newRow("ten digits") << 0 << drawn.arg(81).arg(9).arg(9).arg(10);
        QTest::newRow("no digits") << 1 << drawn.arg(81).arg(9).arg(9).arg(0);
        QTest::newRow("no cells") << 2 << drawn.arg(0).arg(9).arg(9).arg(9);
        // Cells run from 0 to 80, so 81 is the first index that names none. The message gives only
        // the grid's sizes, so this row and the next expect the same text.
        QTest::newRow("a unit names cell 81") << 3 << drawn.arg(81).arg(9).arg(9).arg(9);
        QTest::newRow("a cell below the last row") << 4 << drawn.arg(81).arg(9).arg(9).arg(9);
        QTest::newRow("33 columns") << 5 << drawn.arg(81).arg(9).arg(33).arg(9);
        QTest::newRow("no rows") << 6 << drawn.arg(0).arg(0).arg(9).arg(9);
        QTest::newRow("80 entries") << 7 << QString("a grid of 81 givens and 80 entries is not 81 cells");
    }
    void grids_that_cannot_be_drawn_are_refused() {
        QFETCH(int, change);
        QFETCH(QString, message);
        View v = view_of(classic(), 81, 81);
        switch (change) {
        case 0: v.layout.digits = 10; break;
        case 1: v.layout.digits = 0; break;
        // The givens and entries are emptied along with the cells. Otherwise their lengths would
        // disagree with the layout too, and the test would not show that a grid without cells is
        // refused by itself.
        case 2: v.layout.cells.clear(); v.layout.units.clear(); v = view_of(v.layout, 0, 0); break;
        case 3: v.layout.units[0].push_back(81); break;
        case 4: v.layout.cells[80].row = 9; break;
        // The cells still fit within the columns, so it is the column count alone that is refused.
        case 5: v.layout.columns = 33; break;
        case 6: v.layout.rows = 0; v.layout.cells.clear(); v.layout.units.clear(); v = view_of(v.layout, 0, 0); break;
        case 7: v.entries.pop_back(); break;
        }
        const auto checked = View::checked(v);
        QVERIFY(!checked);
        QCOMPARE(QString::fromStdString(checked.error()), message);
    }

    // The check covers what drawing depends on and passes other odd values through unchanged:
    // notes for only three cells, a wrong cell 900 that does not exist and a given of 42.
    void the_check_leaves_the_rest_alone() {
        View v = view_of(classic(), 81, 81);
        v.notes.assign(3, {7});
        v.wrong = {900};
        v.givens[0] = 42;
        const auto checked = View::checked(v);
        QVERIFY(checked);
        QCOMPARE(*checked, v);
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_sudoku_layout.moc"

// What the board and keypad draw: line widths and underlays at box edges and holes, the
// cell and key sizes for the room given, each cell's digit, notes, marks and
// highlights, the keys' counts and dimming, the legend, and the design previews.

#include <QtTest>

#include <algorithm>

#include "fixture.h"
#include "morvane-kit/settings/apply.h"
#include "protocols/sudoku/src/settings/settings.h"

using namespace sudoku;
using namespace sudoku::view;

namespace {

// Looks a cell up by its index in the table's drawn cells. A hole's look has no cell, so it equals
// no index and cannot be returned here. A missing cell ends the whole run through qFatal, which is
// why no return follows it. The result is a reference, so the tests look a cell up again after a
// render and do not keep it across one.
const CellLook& look(const fixture::Table& t, CellIndex cell) {
    for (const auto& l : t.table->cell_looks())
        if (l.cell == cell) return l;
    qFatal("no cell %llu", static_cast<unsigned long long>(cell));
}

// Counts the looks whose highlight is exactly this opacity. The == on doubles is deliberate: the
// opacity names the kind of highlight, so a nearby value must not count.
std::size_t lit(const fixture::Table& t, double opacity) {
    return std::ranges::count_if(t.table->cell_looks(), [&](const CellLook& l) { return l.highlight == opacity; });
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. Each test builds its own Table, so no choice, size or setting carries over.
// shown() puts a position on the table; after a later select(), fit(), set() or theme change the
// tests call render() before they read the looks, colours or geometry again.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void box_edges_are_thick_and_the_rest_thin() {
        fixture::Table t;
        t.shown("start");
        const Frame& f = t->frame_lines();
        const std::vector<float> widths{3, 1, 1, 3, 1, 1, 3, 1, 1, 3};
        QCOMPARE(f.column_lines, widths);
        QCOMPARE(f.row_lines, widths);
        const float s = t->geometry().cell;
        // The lines take 4 × 3 + 6 × 1 = 18, and the rest of the board is nine cells.
        QCOMPARE(t->geometry().board_width, 9 * s + 18);
        QCOMPARE(t->geometry().board_height, 9 * s + 18);
        QVERIFY(t->full());
        // Underlays reach over thin lines to the same box, never over box edges.
        QCOMPARE(look(t, 0).under_width, s + 1);
        // Cell 2 is the last column of its box, so its underlay stops at the cell's own width.
        // Cell 18 does the same downwards, being in the last row of its box.
        QCOMPARE(look(t, 2).under_width, s);
        QCOMPARE(look(t, 18).under_height, s);
        QCOMPARE(look(t, 9).under_height, s + 1);
        // A full grid needs no backdrop behind single cells; the test with holes below checks the
        // other case.
        QVERIFY(!look(t, 0).backdrop);
        // Cell 10 is in column 1: the outer edge of 3, one cell and a thin line of 1 come before
        // it.
        QCOMPARE(look(t, 10).x, s + 3 + 1);
    }

    void a_line_that_borders_a_hole_is_thick_along_its_length() {
        fixture::Table t;
        t.shown("holes");
        const Frame& f = t->frame_lines();
        // The corners are cut away at columns 0–1 and 7–8: the lines beside them border holes.
        // Lines 1 and 8 run between two holes or two cells of one box all along: thin.
        QCOMPARE(f.column_lines, (std::vector<float>{3, 1, 3, 3, 1, 1, 3, 3, 1, 3}));
        QCOMPARE(f.row_lines, (std::vector<float>{3, 1, 3, 3, 1, 1, 3, 3, 1, 3}));
        QVERIFY(!t->full());
        const auto holes = std::ranges::count_if(t->cell_looks(), [](const CellLook& l) { return !l.cell; });
        // Four corners of 2 × 2 cells are missing. Holes still have an entry among the looks, only
        // without a cell.
        QCOMPARE(holes, 16);
        // With holes, each real cell brings its own backdrop and a hole gets none, so the
        // background shows through it.
        for (const auto& l : t->cell_looks()) QCOMPARE(l.backdrop, l.cell.has_value());
    }

    // Each row gives a fixture, the size offered to the table, and the geometry expected from it.
    // In the narrow row the width decides: 600 less 32 leaves 568, and nine cells of 61 with 18 of
    // lines take 567, while cells of 62 would need 576.
    void geometry_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("k");
        QTest::addColumn<float>("cell");
        QTest::newRow("wide") << "start" << 1200.f << 900.f << true << 3 << 72.f;
        QTest::newRow("narrow") << "start" << 600.f << 900.f << false << 3 << 61.f;
        QTest::newRow("narrow at 1000 × 900") << "start" << 1000.f << 900.f << false << 3 << 72.f;
        QTest::newRow("tiny: never below 22") << "start" << 200.f << 200.f << false << 3 << 22.f;
        QTest::newRow("huge: never above 72") << "small" << 3000.f << 2000.f << true << 2 << 72.f;
        QTest::newRow("six digits") << "six" << 1088.f << 686.f << true << 3 << 72.f;
    }
    void geometry() {
        QFETCH(QString, fixture);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(bool, wide);
        QFETCH(int, k);
        QFETCH(float, cell);
        fixture::Table t;
        // The size is set before the position is shown, so the first drawing already uses it and
        // no further render is needed.
        t->fit(width, height);
        t.shown(fixture);
        QCOMPARE(t->geometry().wide, wide);
        QCOMPARE(int(t->geometry().k), k);
        QCOMPARE(t->geometry().cell, cell);
    }

    // The cell is chosen for the room the keypad leaves, so the grid is whole wherever the
    // smallest cell fits: in the sizes a game screen gives it with its side panel open
    // (1120 x 860, 1120 x 800 and 1280 x 800 windows) and across the sizes around them.
    void the_grid_fits_the_room_the_keys_leave_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("nine digits") << "start";
        QTest::newRow("six digits") << "six";
        QTest::newRow("four digits") << "small";
    }
    void the_grid_fits_the_room_the_keys_leave() {
        QFETCH(QString, fixture);
        fixture::Table t;
        t.shown(fixture);
        // Calls the geometry function directly, without drawing, which keeps a sweep of 149 widths
        // by 53 heights quick. The steps of 7 and 11 make the sizes vary in their remainders, so
        // rounding errors of a pixel can show up.
        for (float w = 360; w <= 1400; w += 7)
            for (float h = 320; h <= 900; h += 11) {
                const auto g = sudoku::view::geometry(t->view()->layout, Frame::of(t->view()->layout), {w, h});
                // At the smallest cell the board may be larger than its room and scrolls instead,
                // so such sizes prove nothing here.
                if (g.cell <= MIN_CELL) continue;
                QVERIFY2(!g.overflows(), qPrintable(QString("%1 x %2: board %3 x %4 in %5 x %6")
                                                        .arg(w)
                                                        .arg(h)
                                                        .arg(g.board_width)
                                                        .arg(g.board_height)
                                                        .arg(g.room_width)
                                                        .arg(g.room_height)));
            }
    }

    void a_board_that_does_not_fit_scrolls() {
        fixture::Table t;
        t->fit(200, 200);
        t.shown("start");
        // Even at the smallest cell of 22 the board is 9 × 22 + 18 = 216 wide, more than the room
        // of 168.
        QVERIFY(t->overflows());
        QCOMPARE(t->room_width(), 200.0 - 32);
        // The same table grows with its position still shown, so this checks that overflowing is
        // worked out afresh and does not stick.
        t->fit(1088, 686);
        t->render();
        QVERIFY(!t->overflows());
    }

    void narrow_keys_are_never_narrower_than_44_px() {
        for (const float width : {300.f, 420.f, 600.f, 1000.f}) {
            fixture::Table t;
            t->fit(width, 1200);
            t.shown("start");
            const Geometry& g = t->geometry();
            QVERIFY(!g.wide);
            // A key under 44 is accepted only where g.p is already 1.
            QVERIFY2(g.key >= 44 || g.p == 1, qPrintable(QString::number(width)));
            // Adding g.p - 1 before the division rounds up: if g.p were 4, (9 + 3) / 4 gives 3
            // rows, the last of them not filled.
            QCOMPARE(g.key_rows, (9 + g.p - 1) / g.p);
        }
    }

    void the_chosen_cell_its_digit_and_its_peers_are_shaded() {
        fixture::Table t;
        t.shown("middle");
        t->select(fixture::RIGHT);  // holds the player's digit
        t->render();
        const Digit d = t->view()->shown(fixture::RIGHT);
        QCOMPARE(look(t, fixture::RIGHT).highlight, 0.32);
        // The strongest shade belongs to the chosen cell alone; other cells with its digit must
        // not get it.
        QCOMPARE(lit(t, 0.32), 1u);
        // Every other cell showing the digit at 0.2, peers among them too; the rest of the peers at 0.08.
        std::size_t same = 0;
        // Compares what the cells show, so givens and the player's entries count alike, wrong ones
        // too.
        for (CellIndex i = 0; i < 81; ++i)
            if (i != fixture::RIGHT && t->view()->shown(i) == d) ++same;
        QCOMPARE(lit(t, 0.2), same);
        // A cell has 8 peers in its row, 8 in its column and 4 more in its box, 20 in all. Fewer
        // may be lit at 0.08, because a peer showing the same digit takes 0.2 instead.
        QVERIFY(lit(t, 0.08) > 0 && lit(t, 0.08) <= 20);
        // The settings go off one after the other, so each check sees one kind of shading vanish.
        // The chosen cell's own shade depends on neither.
        t.set("highlight_peers", false);
        t->render();
        QCOMPARE(lit(t, 0.08), 0u);
        t.set("highlight_same", false);
        t->render();
        QCOMPARE(lit(t, 0.2), 0u);
        QCOMPARE(lit(t, 0.32), 1u);
    }

    void notes_with_the_chosen_digit_are_bold() {
        fixture::Table t;
        t.shown("middle");
        // A given 4 somewhere: choose it, and the note 4 of cell 6 turns bold.
        CellIndex four = 81;
        // 81 is one past the last cell and stands for "none found". If several givens are 4 the
        // last one is kept; any of them would do.
        for (CellIndex i = 0; i < 81; ++i)
            if (t->view()->given(i) && t->view()->shown(i) == 4) four = i;
        QVERIFY(four < 81);
        t->select(four);
        t->render();
        const auto& notes = look(t, fixture::FOUR_SIX).notes;
        // The list has one slot for each digit, found or not, so digit d sits at index d - 1: 4 at
        // 3 and 6 at 5. A digit that is not noted leaves its slot with empty text, which keeps the
        // others in place.
        QCOMPARE(notes.size(), 9u);
        QCOMPARE(notes[3].text, QString("4"));
        QVERIFY(notes[3].bold);
        QCOMPARE(notes[3].colour, t->colours().entry_ink);
        QCOMPARE(notes[5].text, QString("6"));
        QVERIFY(!notes[5].bold);
        QCOMPARE(notes[5].colour, t->colours().muted_ink);
        QVERIFY(notes[0].text.isEmpty());
    }

    void digits_take_their_ink_by_what_they_are() {
        fixture::Table t;
        t.shown("middle");
        const auto& c = t->colours();
        QCOMPARE(look(t, fixture::GIVEN).digit_colour, c.given_ink);
        QCOMPARE(look(t, fixture::GIVEN).digit_weight, 700);
        QCOMPARE(look(t, fixture::RIGHT).digit_colour, c.entry_ink);
        QCOMPARE(look(t, fixture::WRONG).digit_colour, c.wrong_ink);
        QVERIFY(look(t, fixture::WRONG).wrong);
        QCOMPARE(look(t, fixture::HINTED).digit_colour, c.hint_ink);
        // Centre marks are drawn as one string joined by a slash, and the cell has no digit beside
        // them.
        QCOMPARE(look(t, fixture::CENTRED).centre, QString("3/7"));
        QVERIFY(look(t, fixture::CENTRED).digit.isEmpty());
        // A cell with a digit has no note slots at all, unlike a noted cell, whose nine slots
        // exist even when blank.
        QVERIFY(look(t, fixture::RIGHT).notes.empty());
        // Given, the player's own, and what a cell is on a diagonal, as tooltips.
        QCOMPARE(look(t, fixture::GIVEN).tooltip->text, QString("A given digit: it cannot be changed."));
        QCOMPARE(look(t, fixture::RIGHT).tooltip->text, QString("Your digit: you may change or clear it."));
        QVERIFY(!look(t, fixture::EMPTY).tooltip);
    }

    void a_revealed_solution_fills_the_empty_and_wrong_cells() {
        fixture::Table t;
        t.shown("gave_up");
        const auto& c = t->colours();
        const View& v = *t->view();
        // The solution is optional and is read here without a check, so the fixture must be a
        // position that carries one.
        QCOMPARE(look(t, fixture::EMPTY).digit, QString::number((*v.solution)[fixture::EMPTY]));
        QCOMPARE(look(t, fixture::EMPTY).digit_colour, c.muted_ink);
        QCOMPARE(look(t, fixture::EMPTY).digit_weight, 400);
        QVERIFY(look(t, fixture::EMPTY).notes.empty());
        // A wrong entry is replaced by the solution's digit and loses its wrong ink; it looks just
        // like a filled empty cell.
        QCOMPARE(look(t, fixture::WRONG).digit, QString::number((*v.solution)[fixture::WRONG]));
        QCOMPARE(look(t, fixture::WRONG).digit_colour, c.muted_ink);
        // A right digit keeps its own ink.
        QCOMPARE(look(t, fixture::RIGHT).digit_colour, c.entry_ink);
        QVERIFY(!t->keypad_shown());
    }

    void diagonal_cells_are_tinted_and_explained() {
        fixture::Table t;
        t.shown("diagonal");
        const auto on = std::ranges::count_if(t->cell_looks(), [](const CellLook& l) { return l.diagonal; });
        // Two diagonals of nine cells share the centre: 9 + 9 - 1.
        QCOMPARE(on, 17);
        // The given's own sentence comes first and the diagonal's is added after it, hence
        // endsWith. Cell 8, the top right corner, has only the diagonal's sentence.
        QVERIFY(look(t, fixture::GIVEN).tooltip->text.endsWith("On a long diagonal, which also holds each digit once."));
        QCOMPARE(look(t, 8).tooltip->text, QString("On a long diagonal, which also holds each digit once."));
    }

    void keys_count_what_is_left_and_dim_what_cannot_be_played() {
        fixture::Table t;
        t.shown("middle");
        const View& v = *t->view();
        const auto& keys = t->key_looks();
        QCOMPARE(keys.size(), 9u);
        for (const auto& key : keys) {
            std::uint64_t placed = 0;
            // Adds 1 for each cell showing the key's digit, right or wrong.
            for (CellIndex i = 0; i < 81; ++i) placed += v.shown(i) == key.digit;
            // Wrong entries can put a digit on the board more than nine times. The count is
            // unsigned, so 9 - 10 would wrap to a huge number; the expected value stays at 0
            // instead.
            QCOMPARE(key.left, placed >= 9 ? 0 : 9 - placed);
            QCOMPARE(key.opacity, key.left == 0 ? 0.15 : 0.55);  // no cell chosen
        }
        t->select(fixture::EMPTY);
        t->render();
        for (const auto& key : t->key_looks()) QCOMPARE(key.opacity, key.left == 0 ? 0.15 : 1.0);
        // A digit placed `each` times is complete whatever the moves.
        t.shown("won");
        for (const auto& key : t->key_looks()) QCOMPARE(key.opacity, 0.15);
    }

    void the_legend_lists_the_keys_beside_a_wide_board() {
        fixture::Table t;
        t.shown("six");
        QVERIFY(t->legend_shown());
        QCOMPARE(t->legend()->count(), 6);
        const auto& rows = t->legend()->items();
        // The cap follows the grid's digits, so six digits read 1–6.
        QCOMPARE(rows[0].values["cap"].toString(), QString("1–6"));
        QCOMPARE(rows[3].values["cap"].toString(), QString("Delete"));
        QCOMPARE(rows[5].values["what"].toString(), QString("More on a cell"));
        QCOMPARE(t->legend_width(), 3 * t->key_size() + 16);
        // At 400 wide the layout turns narrow and the legend goes, but the keypad must stay.
        t->fit(400, 900);
        t->render();
        QVERIFY(!t->legend_shown());
        QVERIFY(t->keypad_shown());
    }

    void designs_follow_the_setting_and_paper_the_appearance() {
        fixture::Table t;
        t.shown("start");
        QCOMPARE(t->colours(), design::PAPER_LIGHT);
        t.set("board", "chalk");
        t->render();
        QCOMPARE(t->colours(), design::CHALK);
        // Chalk is set just before, so this shows that an unknown name falls back to paper and
        // does not keep the last design.
        t.set("board", "unknown");
        t->render();
        QCOMPARE(t->colours(), design::PAPER_LIGHT);
        // The board setting is still unknown here, so the fallback to paper also follows the dark
        // theme.
        t.desk.context.globals().install(morvane_kit::settings::Theme{true});
        t->render();
        QCOMPARE(t->colours(), design::PAPER_DARK);
    }

    void previews_draw_a_grid_corner_in_the_designs_light_colours() {
        QCOMPARE(settings::preview_of(0).surface, 0xfffdf8u);
        QCOMPARE(settings::preview_of(1).surface, 0xe9e6deu);
        QCOMPARE(settings::preview_of(2).surface, 0x22382eu);
        const auto paper = settings::preview_of(0);
        QCOMPARE(paper.border, 0x10222eu);
        QCOMPARE(paper.lines.size(), 5u);
        QCOMPARE(paper.lines[1].x, 30.0);
        QCOMPARE(paper.lines[1].width, 2.0);
        QCOMPARE(paper.lines[1].colour, 0x10222eu);
        QCOMPARE(paper.lines[0].width, 1.0);
        QCOMPARE(paper.lines[0].colour, 0xd8d0c0u);
        // A third has no exact decimal form, so the value is compared with a tolerance.
        QVERIFY(std::abs(paper.lines[3].y - 13.333) < 0.01);
        QCOMPARE(paper.digits.size(), 4u);
        QCOMPARE(paper.digits[1].colour, 0x2f5fb3u);
    }
};

// Starts a GUI application, which the drawn table needs; the layout and record tests do without
// one. The .moc include must follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBoard)
#include "tst_sudoku_board.moc"

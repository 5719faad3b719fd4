// What the board draws and what a press on it means, read from the table's drawing
// model: cell sizes, legal targets and their marks, the hover preview, presses,
// the winning ring and newest-disc dot, since glows and tooltips, and the inert
// board of a replayed step.

#include <QtTest>

#include "fixture.h"

using namespace fourinarow;
using namespace fourinarow::view;
using fixture::j;
using morvane_kit::protocol::Played;

namespace {

// Lists the matching cells as "column,row" in the board's order, row by row from the top. Expected
// strings must keep that order, so 2,2 comes before 1,4.
QString cells_where(const Board& board, const std::function<bool(const CellLook&)>& test) {
    QStringList out;
    for (const auto& cell : board.cells)
        if (test(cell)) out << QString("%1,%2").arg(cell.at.column).arg(cell.at.row);
    return out.join(' ');
}

QString groups(const Board& board) {
    QStringList out;
    for (const auto& target : board.targets) out << QString::fromStdString(target.group);
    return out.join(' ');
}

// Gives "none" both for a cell without a tooltip and for one that is not on the board.
QString tip(const Board& board, Cell at) {
    const auto* cell = board.at(at);
    return cell && cell->tooltip ? cell->tooltip->text : QString("none");
}

}  // namespace

// Tests that need a table build their own, so what they share is the global text language.
// Settings are mostly changed before the position is shown, so that the first drawing already uses
// them.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void cell_size_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("expected");
        // The height alone would allow (686 - 22) / 6, about 110, so this row checks an upper
        // limit of 96.
        QTest::newRow("7 by 6 in the first room") << 7 << 6 << 1088.f << 686.f << 96.f;
        QTest::newRow("3 by 3 may grow to 200") << 3 << 3 << 1088.f << 686.f << 200.f;
        // The result agrees with (400 - 22) / 6 = 63, with the same 22 that wide() adds to the
        // board's width.
        QTest::newRow("limited by the height") << 7 << 6 << 1088.f << 400.f << 63.f;
        QTest::newRow("never below 28") << 7 << 6 << 100.f << 100.f << 28.f;
        // Zero must not end in a division by zero. The expected 178 equals (200 - 22) / 1, as if
        // there were one row.
        QTest::newRow("no columns or rows") << 0 << 0 << 300.f << 200.f << 178.f;
    }
    void cell_size() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, expected);
        // Qualified because this test method has the same name as the function it calls.
        QCOMPARE(view::cell_size(columns, rows, {width, height}), expected);
    }

    void legal_columns_are_targets_with_marks_in_their_landing_holes() {
        fixture::Table t;
        const Board& board = t.shown("middle");
        QCOMPARE(board.cell, 96.f);
        QCOMPARE(board.cells.size(), std::size_t(42));
        // Column 3 is missing because it is full.
        QCOMPARE(groups(board), QString("column-0 column-1 column-2 column-4 column-5 column-6"));
        // Rows count from 0 at the top. Column 0 is empty, so its disc lands in row 5; column 2
        // holds three discs, so the next one lands in row 2.
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.mark == Lit::Target; }),
                 QString("2,2 1,4 4,4 5,4 0,5 6,5"));
        QCOMPARE(cells_where(board, [](const CellLook& c) { return !c.group.empty(); }),
                 QString("2,2 1,4 4,4 5,4 0,5 6,5"));
        QCOMPARE(board.at({1, 4})->group, std::string("column-1"));
        // Empty holes are rimmed at 0.55, discs with their side's colours.
        QCOMPARE(board.at({0, 0})->fill, 0x163d2eu);
        QCOMPARE(board.at({0, 0})->edge_opacity, 0.55);
        QCOMPARE(board.at({1, 5})->fill, 0xfffaf0u);
        QCOMPARE(board.at({2, 5})->edge, 0x9a9083u);
    }

    void without_highlighting_the_marks_go_but_the_targets_stay() {
        fixture::Table t;
        t.set("highlight_legal_moves", false);
        const Board& board = t.shown("middle");
        QVERIFY(!t->highlight());
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.mark != Lit::Plain; }), QString());
        QCOMPARE(board.targets.size(), std::size_t(6));
        // The pointer is at the top of column 0 while the preview appears in row 5. It needs a
        // target but no highlighting.
        t->hover(0, 0);
        t->render();
        QVERIFY(t->board().at({0, 5})->preview);
    }

    void hovering_a_column_previews_its_landing_hole_only() {
        fixture::Table t;
        t.shown("middle");
        t->hover(2, 0);
        // Drawing by hand makes the check independent of when notify() gets round to a redraw.
        t->render();
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.preview.has_value(); }), QString("2,2"));
        QCOMPARE(*t->board().at({2, 2})->preview, 0xfffaf0u);  // x to move
        t->hover(3, 5);  // full
        t->render();
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.preview.has_value(); }), QString());
        t.shown("waiting");  // o to move, but not us: nothing is a target
        t->hover(0, 5);
        t->render();
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.preview.has_value(); }), QString());
        auto p = fixture::position("middle");
        // Only the side to move changes, the legal moves stay. The preview must then take the o
        // colour, which shows that it follows the view's next side.
        p.state["next"] = "o";
        QVERIFY(t->show(p));
        t->render();
        // No new hover is needed: show() leaves the hovered cell alone, so the pointer still
        // counts as being on 0,5.
        QCOMPARE(*t->board().at({0, 5})->preview, 0x1f1b18u);
        t->unhover();
        t->render();
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.preview.has_value(); }), QString());
    }

    void a_press_anywhere_in_a_legal_column_drops_at_once() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &InARowTable::played);
        t.shown("middle");
        // Neither press may send anything: a full column has no target, and a negative column is
        // refused outright.
        t->press(3, 5);  // full column
        t->press(-1, 0);
        QCOMPARE(played.count(), 0);
        t->press(4, 0);  // the top of column 4
        QCOMPARE(played.count(), 1);
        // The move carries the column only; the row that was pressed is dropped.
        QCOMPARE(played.at(0).at(0).value<Played>().value, j(R"({"type":"drop","column":4})"));
        t->render();
        // send() emptied the legal moves, so the next drawing has no targets, marks or previews.
        QVERIFY(t->board().targets.empty());
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.mark != Lit::Plain || c.preview; }),
                 QString());
        // Column 5 was legal a moment ago, but one move has already left for this position.
        t->press(5, 0);
        QCOMPARE(played.count(), 1);
    }

    void three_in_a_row_plays_on_the_square_pressed() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &InARowTable::played);
        const Board& board = t.shown("three");
        QVERIFY(!board.drops);
        QCOMPARE(board.cell, 200.f);
        // Seven of the nine squares are targets; 0,0 and 1,1 are taken. Here each target is a
        // single cell, so both coordinates count.
        QCOMPARE(groups(board), QString("cell-1-0 cell-2-0 cell-0-1 cell-2-1 cell-0-2 cell-1-2 cell-2-2"));
        t->hover(0, 0);  // taken
        t->render();
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.preview.has_value(); }), QString());
        t->hover(2, 1);
        t->render();
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.preview.has_value(); }), QString("2,1"));
        QCOMPARE(tip(t->board(), {2, 1}), QString("Place your disc here."));
        t->press(1, 1);
        QCOMPARE(played.count(), 0);
        t->press(2, 1);
        QCOMPARE(played.at(0).at(0).value<Played>().value, j(R"({"type":"place","column":2,"row":1})"));
    }

    void a_lit_move_is_marked_where_its_disc_would_go() {
        fixture::Table t;
        t.shown("middle");
        // light() reads only the choice's value, so the label can stay empty.
        const morvane_kit::protocol::Choice four{"", std::nullopt, j(R"({"type":"drop","column":4})")};
        t->light(&four);
        t->render();
        // The lit move names column 4, and its mark goes to the landing hole 4,4, in place of the
        // ordinary target mark.
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.mark == Lit::Held; }), QString("4,4"));
        t.set("highlight_legal_moves", false);
        t->render();
        // Switching the highlighting off removes the target marks but must keep the lit one.
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.mark != Lit::Plain; }), QString("4,4"));
        QCOMPARE(lit_cell(*t->view(), Move{Drop{3}}), std::nullopt);  // full
        QCOMPARE(lit_cell(*t->view(), Move{Resign{}}), std::nullopt);
    }

    void the_winning_line_gets_a_ring_and_the_newest_disc_a_dot_until_then() {
        fixture::Table t;
        const Board& middle = t.shown("middle");
        // The dot sits on the newest disc, and no ring is drawn while nobody has won.
        QCOMPARE(cells_where(middle, [](const CellLook& c) { return c.dot.has_value(); }), QString("5,5"));
        QCOMPARE(*middle.at({5, 5})->dot, 0xf4efe6u);  // the o dot on felt
        QCOMPARE(cells_where(middle, [](const CellLook& c) { return c.ring; }), QString());
        const Board& won = t.shown("won");
        QCOMPARE(cells_where(won, [](const CellLook& c) { return c.ring; }), QString("3,5 4,5 5,5 6,5"));
        // Once the line is complete the ring replaces the dot, so the two do not appear together.
        QCOMPARE(cells_where(won, [](const CellLook& c) { return c.dot.has_value(); }), QString());
        QCOMPARE(tip(won, {4, 5}), QString("Part of the line that won the Game."));
    }

    void tooltips_explain_discs_and_targets() {
        fixture::Table t;
        // The board design also decides the side names: this one says red and yellow where the
        // default says white and black.
        t.set("board", "classic");
        const Board& board = t.shown("middle");
        QCOMPARE(tip(board, {1, 5}), QString("A red disc."));
        QCOMPARE(tip(board, {2, 5}), QString("A yellow disc."));
        QCOMPARE(tip(board, {0, 5}), QString("Your disc drops here, to the lowest free hole of the column."));
        // This hole is empty but is not where a disc would land, so it explains nothing.
        QCOMPARE(tip(board, {0, 4}), QString("none"));
        QCOMPARE(board.at({0, 5})->tooltip->max_width, 360.0);
    }

    // Columns from the left, rows from the bottom, as the move list counts them.
    void cells_are_spoken_by_place_and_content_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("spoken");
        // The board counts rows from the top and speech from the bottom: row 5 of six is spoken as
        // 6 - 5 = 1, and column 1 as 2.
        QTest::newRow("a red disc") << "en" << 1 << 5 << "column 2, row 1: red disc";
        QTest::newRow("a yellow disc") << "en" << 2 << 5 << "column 3, row 1: yellow disc";
        QTest::newRow("an empty hole at the top") << "en" << 0 << 0 << "column 1, row 6: empty";
        QTest::newRow("in Italian") << "it" << 1 << 5 << "colonna 2, riga 1: pedina rossa";
        QTest::newRow("in Portuguese") << "pt" << 0 << 0 << "coluna 1, linha 6: vazia";
    }
    void cells_are_spoken_by_place_and_content() {
        QFETCH(QString, language);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, spoken);
        morvane_kit::text::set_language(language.toStdString());
        fixture::Table t;
        t.set("board", "classic");
        const Board& board = t.shown("middle");
        const QString got = board.at({std::uint64_t(column), std::uint64_t(row)})->spoken;
        // The language is global and a failing QCOMPARE returns at once, so it is set back before
        // the comparison. Otherwise one failure would spill into the tests after it.
        morvane_kit::text::set_language("en");
        QCOMPARE(got, spoken);
        // The board view reads it as a role of the cell.
        const int index = row * board.columns + column;
        // For column 1, row 5 the index is 5 * 7 + 1 = 36. The cell keeps the words of the frame
        // already drawn, although the language has been set back since.
        QCOMPARE(t->cells()->get(index).value("spoken").toString(), spoken);
    }

    void discs_placed_since_my_turn_glow_and_name_their_mover() {
        fixture::Table t;
        auto pasts = fixture::steps();
        pasts[2].seat = std::nullopt;  // a step without a known mover
        // The steps may arrive before the position, because show() does not touch them.
        t->recent(pasts);
        const Board& board = t.shown("waiting");
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.glow; }), QString("3,4 3,5 4,5"));
        QCOMPARE(tip(board, {3, 4}), QString("A white disc.\nbob did this since your turn"));
        // This disc glows like the others, but without a known mover the tooltip has no second
        // line.
        QCOMPARE(tip(board, {4, 5}), QString("A black disc."));
        // A mark on an empty hole draws nothing.
        t->recent({fixture::steps()[0]});
        auto p = fixture::position("start");
        QVERIFY(t->show(p));
        t->render();
        QCOMPARE(cells_where(t->board(), [](const CellLook& c) { return c.glow; }), QString());
    }

    // Ann's last move won: the steps handed in as recent are from before it, and the
    // board marks nothing but the winning four.
    void a_finished_board_marks_its_end_alone() {
        fixture::Table t;
        t->recent(fixture::steps());
        const Board& board = t.shown("won");
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.ring; }), QString("3,5 4,5 5,5 6,5"));
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.glow || c.dot.has_value(); }), QString());
        // The recent steps include this disc, yet on a finished board its tooltip does not name
        // the mover.
        QCOMPARE(tip(board, {3, 4}), QString("A black disc."));
    }

    void a_replayed_step_is_drawn_inert() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &InARowTable::played);
        t->recent(fixture::steps());
        t.shown("middle");
        // Column 4 tells the two boards apart: the disc would land in row 4 on the live one, but
        // in row 5 on the replayed one, where the column is still empty.
        const morvane_kit::protocol::Choice four{"", std::nullopt, j(R"({"type":"drop","column":4})")};
        t->light(&four);
        // A hovered cell and a lit move are set before the replay starts, to see what each of them
        // still draws during it.
        t->hover(4, 0);
        QVERIFY(t->replay(fixture::steps()[1]));
        t->render();
        const Board& board = t->board();
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.disc.has_value(); }), QString("3,4 3,5"));
        QVERIFY(board.targets.empty());
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.glow || c.preview || !c.group.empty(); }),
                 QString());
        // The lit mark and the dot follow the replayed board.
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.mark != Lit::Plain; }), QString("4,5"));
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.dot.has_value(); }), QString("3,4"));
        // Column 0 is legal in the live position, so it is the replay that holds this press back.
        t->press(0, 0);
        QCOMPARE(played.count(), 0);
        QVERIFY(t->replay(std::nullopt));
        t->render();
        // The live targets return without a new show(), so replaying must leave the legal moves in
        // place.
        QCOMPARE(t->board().targets.size(), std::size_t(6));
    }

    void short_rows_are_empty_holes() {
        fixture::Table t;
        auto p = fixture::position("start");
        // Two short rows stand in for six full ones. The holes they leave out, and the four rows
        // that are absent, must read as empty.
        p.state["board"] = j(R"(["x", "o.x"])");
        QVERIFY(t->show(p));
        t->render();
        const Board& board = t->board();
        QCOMPARE(board.cells.size(), std::size_t(42));
        QCOMPARE(cells_where(board, [](const CellLook& c) { return c.disc.has_value(); }), QString("0,0 0,1 2,1"));
        // Column 0 has discs in its top rows but is still offered, since the targets come from the
        // position's legal moves.
        QCOMPARE(groups(board), QString("column-0 column-1 column-2 column-3 column-4 column-5 column-6"));
        QCOMPARE(placed(*t->view()), (std::vector<Cell>{{0, 0}, {0, 1}, {2, 1}}));
    }

    void nothing_to_draw_without_a_view() {
        fixture::Table t;
        t->render();
        QVERIFY(t->board().cells.empty());
        QVERIFY(!t->has_board());
        // The first position fails to parse, so there is no earlier view to fall back on and the
        // board stays empty.
        QVERIFY(!t->show(fixture::position("unreadable")));
        t->render();
        QVERIFY(t->board().cells.empty());
    }

    void the_view_model_rows_follow_the_board() {
        fixture::Table t;
        t.shown("middle");
        QCOMPARE(t->cells()->count(), 42);
        QCOMPARE(t->targets()->count(), 6);
        // Index 5 * 7 + 5 = 40 is cell 5,5, the newest disc, which is why it has a dot.
        const QVariantMap last = t->cells()->get(5 * 7 + 5);
        QCOMPARE(last["column"].toInt(), 5);
        QCOMPARE(last["hasDot"].toBool(), true);
        QCOMPARE(last["dot"].value<QColor>(), morvane_kit::color(0xf4efe6, 0.8));
        const QVariantMap hole = t->cells()->get(0);
        QCOMPARE(hole["edge"].value<QColor>(), morvane_kit::color(0x1f130a, 0.55));
        // A drop target stands for its whole column, so the view can react to any cell in it.
        QCOMPARE(t->targets()->get(0)["whole"].toBool(), true);
        QCOMPARE(t->frame_light(), morvane_kit::color(0x4a301c));
        // The cells touch without a gap, so the box of cell 5,5 starts at five cell sizes both
        // ways: 480 at a size of 96.
        QCOMPARE(QRectF(t->cells()->get(5 * 7 + 5)["box"].toRectF()).topLeft(), QPointF(5 * t->cell_size(), 5 * t->cell_size()));

        // Hovering a column redraws its landing hole alone.
        QSignalSpy changes(t->cells(), &QAbstractItemModel::dataChanged);
        // Both spies start after the first drawing, so they count only what the hover causes.
        QSignalSpy resets(t->cells(), &QAbstractItemModel::modelReset);
        t->hover(1, 0);
        // No frame is drawn by hand here. The wait lets the event loop deliver the redraw that
        // hover() asked for.
        QTRY_VERIFY(!changes.isEmpty());
        QCOMPARE(changes.count(), 1);
        // Column 1 lands in row 4, so the one changed row is 4 * 7 + 1 = 29.
        QCOMPARE(changes[0][0].toModelIndex().row(), 4 * 7 + 1);
        QCOMPARE(changes[0][1].toModelIndex().row(), 4 * 7 + 1);
        // A reset would make the view rebuild all its cells for a single preview.
        QCOMPARE(resets.count(), 0);
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
QTEST_MAIN(TestBoard)
#include "tst_fourinarow_board.moc"

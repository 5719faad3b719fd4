// The board's geometry and what a frame draws: cells of every position, routes,
// spot outlines, the drawing order, the cell size, pieces with their rings, dimming,
// marks and hints, the die, the dot, goal counters, labels and the own-yard ring, and
// the pieces in flight on the test's clock.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/rodizid/src/view/geometry.h"
#include "protocols/rodizid/src/view/pawn.h"

using namespace rodizid;
using namespace rodizid::view;
using morvane_kit::protocol::Played;

namespace {

// Column first, then row: "0,4" is the fifth row of the first column. The expected strings in the
// data rows are written in this form.
QString cell(Cell c) { return QString("%1,%2").arg(c.column).arg(c.row); }

// The points stay in travel order, so one string comparison checks a route's length, its corners
// and its direction. Whole-numbered points print without decimals, as in "1,1 0,4".
QString path(const std::vector<glide::At>& points) {
    QStringList out;
    for (const auto& p : points) out << QString("%1,%2").arg(p.x).arg(p.y);
    return out.join(' ');
}

// Writes seat.piece@column,row x count, so "1.2@7,6x1" is seat 1's piece 2 standing alone in
// column 7, row 6. The vector's own order is kept, which lets a comparison check the drawing order
// too.
QString entries(const Board& board) {
    QStringList out;
    for (const auto& e : board.entries) out << QString("%1.%2@%3x%4").arg(e.seat).arg(e.piece).arg(cell(e.cell)).arg(e.count);
    return out.join(' ');
}

}  // namespace

// Qt Test runs the private slots as tests and calls a slot once for each row of its _data partner.
// Tests that need a table build their own, so positions, settings and clock time do not leak
// between them.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. Spoken texts are compared in English below,
    // so a language switched in one test must not reach the next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void cells_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("red start") << 0 << 0 << 0 << "0,4";
        QTest::newRow("blue start") << 1 << 0 << 0 << "6,0";
        QTest::newRow("yellow start") << 2 << 0 << 0 << "10,6";
        QTest::newRow("green start") << 3 << 0 << 0 << "4,10";
        QTest::newRow("red last loop square") << 0 << 0 << 39 << "0,5";
        QTest::newRow("red column in") << 0 << 0 << 40 << "1,5";
        QTest::newRow("red column end") << 0 << 0 << 43 << "4,5";
        QTest::newRow("red home") << 0 << 0 << 44 << "5,5";
        // Positions above 44 stay on the goal cell instead of running off the board.
        QTest::newRow("past home") << 1 << 2 << 60 << "5,5";
        QTest::newRow("green column end") << 3 << 0 << 43 << "5,6";
        QTest::newRow("yellow 5") << 2 << 0 << 5 << "6,7";
        // Positions count from the colour's own start, and blue's start is loop square 10. So 35
        // is square (10 + 35) mod 40 = 5, which is (4, 3), also red's position 5.
        QTest::newRow("blue 35") << 1 << 0 << 35 << "4,3";
        QTest::newRow("blue yard piece 2") << 1 << 2 << -1 << "8,2";
        QTest::newRow("green yard piece 1") << 3 << 1 << -1 << "2,8";
        QTest::newRow("any negative is the yard") << 3 << 1 << -9 << "2,8";
        // The colour wraps at four: 5 gives the same yard cell as colour 1, two rows up, so a
        // colour out of range still has a place on the board.
        QTest::newRow("colour 5 as blue") << 5 << 2 << -1 << "8,2";
    }
    void cells() {
        QFETCH(int, colour);
        QFETCH(int, piece);
        QFETCH(int, position);
        QFETCH(QString, expected);
        // The position stays signed because negative values mean the yard; colour and piece are
        // unsigned.
        QCOMPARE(cell(cell_of(std::uint64_t(colour), std::uint64_t(piece), position)), expected);
    }

    // Each quarter of the loop is the one before turned a quarter turn clockwise.
    void the_loop_turns_by_quarters() {
        // Stopping at 30 keeps i + 10 within the 40 squares while the last quarter is still
        // reached as b.
        for (std::uint64_t i = 0; i < 30; ++i) {
            const Cell a = loop_square(i), b = loop_square(i + 10);
            // A clockwise turn about the centre (5, 5) takes (column, row) to (10 - row, column).
            // Red's start (0, 4) becomes (6, 0), blue's start.
            QCOMPARE(cell(b), cell({10 - a.row, a.column}));
        }
    }

    void routes_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        // A route begins with the cell the piece stands on, then has one point per position: yard,
        // 0, 1, 2.
        QTest::newRow("out of the yard") << 0 << 0 << -1 << 2 << "1,1 0,4 1,4 2,4";
        QTest::newRow("into the home column") << 0 << 1 << 38 << 41 << "0,6 0,5 1,5 2,5";
        // A knocked piece does not walk back round the loop. The route is just its old cell and
        // its yard cell, so it flies straight there.
        QTest::newRow("knocked home") << 1 << 3 << 12 << -1 << "8,6 9,2";
        // Even without movement a route has two points, so it still has a start and an end to
        // interpolate between.
        QTest::newRow("standing") << 2 << 0 << 7 << 7 << "6,9 6,9";
        QTest::newRow("round the corner") << 0 << 0 << 3 << 6 << "3,4 4,4 4,3 4,2";
        QTest::newRow("into the goal") << 3 << 0 << 42 << 44 << "5,7 5,6 5,5";
    }
    void routes() {
        QFETCH(int, colour);
        QFETCH(int, piece);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        QCOMPARE(path(route(std::uint64_t(colour), std::uint64_t(piece), from, to)), expected);
    }

    void spot_outlines() {
        const auto square = spot_corners(false, 3, 4, 30);
        // At 30 a cell, column 3 and row 4 put the top left corner at (90, 120). The corners run
        // clockwise from there.
        QCOMPARE(square, (std::vector<QPointF>{{90, 120}, {120, 120}, {120, 150}, {90, 150}}));
        const auto round = spot_corners(true, 3, 4, 30);
        QCOMPARE(round.size(), std::size_t{32});
        // The centre is (105, 135) and the radius 0.42 of a cell, 12.6. Point 0 lies to the right;
        // point 8 of 32 is a quarter turn on and lies below, as y grows downwards.
        QVERIFY(qFuzzyCompare(round[0].x(), 117.6) && qFuzzyCompare(round[0].y(), 135.0));
        QVERIFY(qFuzzyCompare(round[8].x(), 105.0) && qFuzzyCompare(round[8].y(), 147.6));
    }

    void pips_of_each_value() {
        QCOMPARE(pips(1), (std::vector<std::pair<int, int>>{{1, 1}}));
        QCOMPARE(pips(6).size(), std::size_t{6});
        // Values off the die still draw a face: 0 and 7 both fall back to the six.
        QCOMPARE(pips(0), pips(6));
        QCOMPARE(pips(7), pips(6));
        const auto body = pawn_body(50).boundingRect();
        QVERIFY(qAbs(body.left() - 12) < 0.6 && qAbs(body.top() - 25) < 0.01);
    }

    void cell_sizes_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("cell");
        // The tighter side decides: 11 cells of 34 take 374 of the 400 in height, while the width
        // of 600 alone would allow 52, as the "no height" row shows.
        QTest::newRow("600 x 400") << 600.f << 400.f << 34.f;
        // 25 is the smallest cell. Eleven of them need 275, so a board given 100 overflows its
        // room rather than shrinking further.
        QTest::newRow("100 x 100") << 100.f << 100.f << 25.f;
        // 64 is the largest cell, so the board stops growing at 704 however much room there is.
        QTest::newRow("2000 x 2000") << 2000.f << 2000.f << 64.f;
        // NaN stands for a side that is not known and puts no limit on the size.
        QTest::newRow("no height") << 600.f << std::numeric_limits<float>::quiet_NaN() << 52.f;
        QTest::newRow("no room at all") << std::numeric_limits<float>::quiet_NaN() << 1.f << 25.f;
    }
    void cell_sizes() {
        QFETCH(float, width);
        QFETCH(float, height);
        // This local hides the cell() helper for the rest of the function.
        QFETCH(float, cell);
        QCOMPARE(cell_size({width, height}), cell);
    }

    void pieces_stand_in_drawing_order() {
        fixture::Table t;
        const auto& board = t.shown("middle");
        // Home pieces are not drawn; the rest by row, then column.
        QCOMPARE(entries(board), QString("0.0@1,1x1 0.1@6,2x1 0.2@2,5x1 1.2@7,6x1 1.0@8,8x1 1.1@9,8x1 1.3@9,9x1"));
        // Strictly ascending, so besides the order this proves that no two entries share a cell.
        for (std::size_t i = 1; i < board.entries.size(); ++i) QVERIFY(board.entries[i - 1].cell < board.entries[i].cell);
        QCOMPARE(board.entries.size(), std::size_t{7});
        // at() gives null for a cell without an entry, so the pointer is checked before it is
        // read.
        const Entry* yellow = board.at({7, 6});
        QVERIFY(yellow);
        QCOMPARE(yellow->seat, std::uint64_t{1});
        QCOMPARE(yellow->piece, std::uint64_t{2});
    }

    void rings_dimming_and_hints() {
        fixture::Table t;
        const auto& board = t.shown("middle");
        const Entry* yard = board.at({1, 1});
        QVERIFY(yard->mine && yard->playable);
        QCOMPARE(yard->opacity, 1.0);
        QCOMPARE(yard->spoken, QString("Your piece. In the yard, waiting to come out onto the start square. "
                                       "Your throw can move it."));
        const Entry* column = board.at({2, 5});
        QVERIFY(column->mine && !column->playable);
        // Dimming is for the viewer's own pieces that the throw cannot move. Bob's pieces are not
        // playable either but keep full opacity, as checked below.
        QCOMPARE(column->opacity, 0.55);
        QVERIFY(column->spoken.contains("home column"));
        const Entry* theirs = board.at({7, 6});
        QCOMPARE(theirs->opacity, 1.0);
        QVERIFY(theirs->moved);
        QCOMPARE(theirs->spoken, QString("bob's piece. On the loop: a piece of another colour that lands here knocks "
                                         "it back to the yard. Moved last."));
        // With highlighting off the rings stay and nothing is dimmed.
        t.set("highlight_legal_moves", false);
        // A changed setting shows in the board only after the next render.
        t->render();
        QVERIFY(t->board().at({1, 1})->playable);
        QCOMPARE(t->board().at({2, 5})->opacity, 1.0);
    }

    void nothing_dims_before_the_throw() {
        fixture::Table t;
        const auto& board = t.shown("to_throw");
        for (const auto& e : board.entries) {
            // Without a throw no piece can move, yet the viewer's own pieces must not be dimmed
            // for that. Dimming depends on there being a throw to use, not on playable alone.
            QVERIFY(!e.playable);
            QCOMPARE(e.opacity, 1.0);
        }
    }

    void a_stack_is_one_entry() {
        fixture::Table t;
        const auto& board = t.shown("block");
        // Red's position 5 is cell (4, 3). Both pieces there share one entry, which carries piece
        // number 0 and a count of 2.
        const Entry* stack = board.at(cell_of(0, 0, 5));
        QCOMPARE(stack->count, std::uint64_t{2});
        QCOMPARE(stack->piece, std::uint64_t{0});
        QVERIFY(stack->spoken.endsWith("Two pieces together: a block no piece may pass or land on."));
    }

    void die_dot_and_counters() {
        fixture::Table t;
        // A copy, not a reference: the variable is assigned again for each later position.
        auto board = t.shown("middle");
        QCOMPARE(cell(board.die->cell), QString("3,3"));
        QCOMPARE(board.die->value, std::uint8_t{6});
        QCOMPARE(board.die->opacity, 1.0);
        // The dot marks the square the last move left. Seat 1's piece 2 now stands on (7, 6),
        // yellow's position 3, and came from its start square, position 0.
        QCOMPARE(cell(board.dot->cell), cell(cell_of(2, 2, 0)));
        QCOMPARE(board.dot->colour, 0xe8b021u);
        // A seat gets a counter only once it has a piece home. Seat 0 has three entries and one
        // piece home; all four of seat 1's pieces are still on the board.
        QCOMPARE(board.counters.size(), std::size_t{1});
        QCOMPARE(board.counters[0].colour, std::uint64_t{0});
        QCOMPARE(board.counters[0].count, std::uint64_t{1});
        board = t.shown("knocked");
        QCOMPARE(board.die->opacity, 0.45);  // the throw of the seat that moved on
        board = t.shown("won");
        QCOMPARE(board.die->opacity, 0.45);
        QCOMPARE(cell(board.dot->cell), cell(cell_of(0, 3, 42)));
        QCOMPARE(board.counters.size(), std::size_t{2});
        QCOMPARE(board.counters[1].count, std::uint64_t{1});
        // A piece brought out of the yard leaves no dot.
        auto out = fixture::position("middle");
        out.state["last"] = fixture::j(R"({"seat": 1, "piece": 2, "from": -1, "to": 0})");
        QVERIFY(!t.shown(std::move(out)).dot);
    }

    void resigned_seats_draw_nothing() {
        fixture::Table t;
        const auto& board = t.shown("four");
        for (const auto& e : board.entries) QVERIFY(e.seat != 1);
        // Cid's two home pieces count; nothing of Bob's does.
        QCOMPARE(board.counters.size(), std::size_t{2});
        // The resigned seat loses its pieces and its counter but keeps its label, faded.
        QCOMPARE(board.labels[1].opacity, 0.6);
    }

    void labels_and_the_own_ring() {
        fixture::Table t;
        auto board = t.shown("middle");
        QCOMPARE(board.labels.size(), std::size_t{2});
        QCOMPARE(board.labels[0].text, QString("You"));
        QCOMPARE(board.labels[1].text, QString("bob"));
        const double c = board.cell;
        // Bob's yard has its die cell in the label's row: the label keeps out of it.
        QCOMPARE(board.labels[1].x, 8 * c + 2);
        QCOMPARE(board.labels[1].y, 7 * c + 6);
        QCOMPARE(board.labels[1].width, 2.5 * c - 2);
        QCOMPARE(board.labels[0].x, 0.5 * c);
        QCOMPARE(board.labels[0].width, 3 * c);
        // Red and yellow sit here; each label keeps clear of the die its seat throws.
        const QPointF dice[] = {{3, 3}, {7, 7}};
        for (std::size_t s = 0; s < 2; ++s) {
            const auto& label = board.labels[s];
            // The drawn face is inset by 0.11 of a cell on each side. Red's label ends at 3.5c,
            // beyond the face's left edge at 3.11c, so there it is the vertical gap that keeps
            // them apart.
            const QRectF face = QRectF(dice[s] * c, QSizeF(c, c)).adjusted(0.11 * c, 0.11 * c, -0.11 * c, -0.11 * c);
            QVERIFY(!QRectF(label.x, label.y, label.width, label.height).intersects(face));
        }
        QCOMPARE(board.labels[0].fill, 0x10222eu);
        QCOMPARE(board.labels[1].fill_opacity, 0.92);
        QCOMPARE(board.ring->size, 4 * c);
        QCOMPARE(board.ring->radius, 0.4 * c);
        t.set("board", "fia");
        t->render();
        // board is a copy of an earlier frame, so it has to be fetched again after the render.
        board = t->board();
        // A radius far beyond half the ring's size rounds it into a circle, to match the round
        // spots of this design.
        QCOMPARE(board.ring->radius, 9999.0);
        QCOMPARE(board.ring->x, c - 0.2 * c - 3);
        // A watcher sees no ring, no "You" and no playable pieces.
        board = t.shown("middle", "p-eve");
        QVERIFY(!board.ring);
        QCOMPARE(board.labels[0].text, QString("ann"));
        for (const auto& e : board.entries) QVERIFY(!e.playable);
        // While a step replays, the viewer's own yard has no ring and its name.
        t.shown("middle");
        // The replay starts from the position shown just before, with Ann as the viewer again, so
        // the missing ring is due to the replay and not to a watcher's view.
        QVERIFY(t->replay(fixture::steps()[1]));
        t->render();
        QVERIFY(!t->board().ring);
        QCOMPARE(t->board().labels[0].text, QString("ann"));
        // Dimming stops as well: in this position the home-column piece would otherwise be drawn
        // at 0.55.
        for (const auto& e : t->board().entries) QVERIFY(!e.playable && !e.glow && e.opacity == 1.0);
    }

    void a_mark_with_a_note_glows() {
        fixture::Table t;
        auto steps = fixture::steps();
        // The steps are handed over before the position is shown, so the first frame already
        // carries their marks.
        t->recent({steps[5]});
        auto position = fixture::position("middle");
        // Ann's piece 0 back in the yard, as Bob left it.
        t.shown(std::move(position));
        const Entry* knocked = t->board().at({1, 1});
        QVERIFY(knocked->glow);
        QVERIFY(knocked->hint.contains("bob"));
        // The note belongs to the hint; the spoken text stays a description of the piece and its
        // square.
        QVERIFY(!knocked->spoken.contains("since"));
        // A step without a known mover marks without a note: no glow.
        steps[5].seat.reset();
        // The new list replaces the old one. The table has to be given the changed step again,
        // since resetting the seat in the local vector does not reach it.
        t->recent({steps[5]});
        t->render();
        QVERIFY(!t->board().at({1, 1})->glow);
    }

    void pieces_glide_along_their_routes() {
        fixture::Table t;
        t.shown("before_knock");
        t.shown("knocked");
        // Glides come from the difference between two positions shown in turn, here the moving
        // piece and the one it knocks home.
        QVERIFY(t->animating());
        // Both glides start at once and last 0.3 s; the gliding pieces leave their cells.
        QVERIFY(!t->board().at({6, 2}));
        QCOMPARE(t->board().flying.size(), std::size_t{2});
        // The mover goes from loop square 8 at (4, 0) to square 12 at (6, 2), four steps. Two
        // steps, half the way, end on (6, 0).
        QCOMPARE(t->board().flying[0].x, 4.0);
        QCOMPARE(t->board().flying[0].y, 0.0);
        t.clock.advance(std::chrono::milliseconds(150));
        t->render();
        // Half way in time is half way along the route: the corner at (6, 0).
        QVERIFY(qAbs(t->board().flying[0].x - 6.0) < 1e-4 && qAbs(t->board().flying[0].y - 0.0) < 1e-4);
        t.clock.advance(std::chrono::milliseconds(150));
        t->render();
        // The end is inclusive: at exactly 0.3 s the glides are over and the pieces are back in
        // their cells.
        QVERIFY(!t->animating());
        QVERIFY(t->board().flying.empty());
        QVERIFY(t->board().at({6, 2}));
        QVERIFY(t->board().at({9, 9}));
    }

    void a_second_update_waits_for_the_first() {
        fixture::Table t;
        t.shown("before_knock");
        t.shown("knocked");
        t.clock.advance(std::chrono::milliseconds(100));
        t.shown("block");
        const auto& tracks = t->glide().tracks();
        // Times count from the first glide's start. The second update came at 0.1 s but its glide
        // is queued to 0.3 s, when the first ends, so it runs until 0.46 s.
        QCOMPARE(tracks.back().start, 0.3f);
        QCOMPARE(tracks.back().duration, 0.16f);
        t.clock.advance(std::chrono::milliseconds(350));
        t->render();
        QVERIFY(t->animating());  // until 0.46 s
        // 0.1 + 0.35 s was just short of the end at 0.46 s; another 0.02 s passes it.
        t.clock.advance(std::chrono::milliseconds(20));
        t->render();
        QVERIFY(!t->animating());
    }

    void motion_off_jumps() {
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown("before_knock");
        t.shown("knocked");
        QVERIFY(!t->animating());
        QVERIFY(t->board().flying.empty());
        // The mover is in its new cell in the very first frame after the update.
        QVERIFY(t->board().at({6, 2}));
    }

    void the_first_position_does_not_glide() {
        fixture::Table t;
        t.shown("knocked");
        // There is no earlier position to glide from, even though this one follows a knock.
        QVERIFY(!t->animating());
    }

    void clicks_send_only_playable_pieces_once() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("middle");
        // Four clicks that must send nothing: another seat's piece, the viewer's own piece that
        // the throw cannot move, a negative seat, and a piece number no seat has.
        t->click(1, 2);
        t->click(0, 2);
        t->click(-1, 0);
        t->click(0, 7);
        QVERIFY(spy.isEmpty());
        t->click(0, 0);
        // A second click on the same piece, before any new position is shown, must not send the
        // move twice.
        t->click(0, 0);
        QCOMPARE(spy.size(), 1);
        // Compared as text, so the order of the keys counts as well: "type" comes first.
        QCOMPARE(QString::fromStdString(spy[0][0].value<Played>().value.dump()), QString(R"({"type":"move","piece":0})"));
    }
};

// The class is defined in this .cpp, so the .moc include below must stay: it supplies the
// meta-object code that Q_OBJECT asks for.
QTEST_MAIN(TestBoard)
#include "tst_rodizid_board.moc"

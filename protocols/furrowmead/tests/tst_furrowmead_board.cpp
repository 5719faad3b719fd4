// What a frame of the board shows, from fixture positions: the layout at the unit's
// bounds, the season track, the large croft's highlights and their precedence, the
// other crofts, the card panel, the totals and the explanation pane; and the board's
// input: clicks on ringed squares, chips, hovers and the dragged shape.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace furrowmead;
using namespace furrowmead::view;
using morvane_kit::protocol::Position;

namespace {

// Writes each cell as row,column with a space between cells, keeping the order of the list, so
// comparing two such texts also compares order. An empty list gives an empty string.
QString cells_text(const Cells& cells) {
    QStringList out;
    for (const auto& cell : cells) out << QString("%1,%2").arg(cell.row).arg(cell.column);
    return out.join(' ');
}

// The inverse of cells_text. SkipEmptyParts lets an empty text give no cells. Each pair needs its
// comma, because parts[1] is read unchecked, and toULongLong turns a number it can't parse into 0.
Cells cells_of(const QString& text) {
    Cells out;
    for (const auto& pair : text.split(' ', Qt::SkipEmptyParts)) {
        const auto parts = pair.split(',');
        out.push_back({parts[0].toULongLong(), parts[1].toULongLong()});
    }
    return out;
}

// Lays the patch over a fixture position one top-level key at a time. A key's value is replaced
// whole, not merged, so a patch that gives "wishes" must list every wish the test needs.
Position edited(const char* fixture, const char* patch) {
    auto position = fixture::position(fixture);
    const Json changes = Json::parse(patch);
    for (const auto& [key, value] : changes.items()) position.state[key] = value;
    return position;
}

// The squares of the large croft with this highlight, row by row.
QString highlighted(const Board& board, Highlight highlight) {
    Cells out;
    // Squares are stored row by row, SIDE to a row. With 11 to a side, index 48 becomes row 4,
    // column 4.
    for (std::size_t i = 0; i < board.squares.size(); ++i)
        if (board.squares[i].highlight == highlight) out.push_back({i / SIDE, i % SIDE});
    return cells_text(out);
}

// One string per chip, key:label, then * if it is selected and $ if it brings a coin. A chip with
// both reads *$, in that order.
QStringList chips(const Board& board) {
    QStringList out;
    for (const auto& chip : board.card.chips)
        out << chip.key + ":" + chip.label + (chip.selected ? "*" : "") + (chip.coin ? "$" : "");
    return out;
}

// One string per line of the pane. The right-hand text follows a bar, and a line without it gets
// no bar.
QStringList pane(const Board& board) {
    QStringList out;
    for (const auto& line : board.pane) out << line.text + (line.right.isEmpty() ? "" : " | " + line.right);
    return out;
}

}  // namespace

// QtTest runs each slot ending in _data first, then calls the slot of the same name once per row.
// Each test builds its own table, so no choice, focus or placement passes from one to the next.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // The expected texts are English. QtTest calls this after every test function and every data
    // row, so a language set in one can't reach the next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // Each expected place is a multiple of the unit: the croft starts at 0.25 and 2.05 units and
    // is 11 wide, the side column is at 11.75 and the others at 13.45. At 39 that makes 9.75,
    // 79.95, 429, 458.25 and 524.55. Changing one proportion means changing all three rows.
    void layout_at_the_unit_bounds_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<double>("unit");
        QTest::addColumn<QRectF>("croft");
        QTest::addColumn<QPointF>("side");
        QTest::addColumn<double>("others");
        QTest::newRow("the first room") << 1088.0f << 686.0f << 39.0 << QRectF(9.75, 79.95, 429, 429) << QPointF(458.25, 79.95) << 524.55;
        // 300 / 20.5 is about 14.6, but the unit stops at 22, so the board is 451 wide and
        // overflows the room it was given.
        QTest::newRow("too small") << 300.0f << 300.0f << 22.0 << QRectF(5.5, 45.1, 242, 242) << QPointF(258.5, 45.1) << 295.9;
        QTest::newRow("too large") << 2000.0f << 2000.0f << 52.0 << QRectF(13, 106.6, 572, 572) << QPointF(611, 106.6) << 699.4;
    }
    void layout_at_the_unit_bounds() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(double, unit);
        QFETCH(QRectF, croft);
        QFETCH(QPointF, side);
        QFETCH(double, others);
        fixture::Table t;
        // The room is set before the position is shown, because the board that shown returns is
        // read with no further render.
        t->fit(width, height);
        const Board& board = t.shown("start");
        QCOMPARE(board.unit, unit);
        // QCOMPARE allows doubles a tiny relative difference, so these products need not match to
        // the last bit.
        QCOMPARE(board.width, 20.5 * unit);
        QCOMPARE(board.height, 16.7 * unit);
        QCOMPARE(board.croft_rect, croft);
        QCOMPARE(board.side, side);
        QCOMPARE(board.others, others);
    }

    // Rendering with no position must leave the board equal to a default one, not half filled.
    void nothing_before_a_state() {
        fixture::Table t;
        t->render();
        QCOMPARE(t->board(), Board{});
        QVERIFY(!t->has_board());
    }

    void the_season_track_data() {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QStringList>("boxes");  // name letters | status | fill running finished
        QTest::newRow("a new game") << QByteArray("{}") << QStringList{
            "Spring A + B | Time 0 of 6 | 0 r", "Summer B + C | Lasts to time 7 | 0 ", "Autumn C + D | Lasts to time 8 | 0 ",
            "Winter D + A | Lasts to time 9 | 0 "};
        // Time 9 is past the threshold of 6, so the text stops at 6 of 6 and the fill at 1 rather
        // than 1.5.
        QTest::newRow("time past the threshold") << QByteArray(R"({"time":9})") << QStringList{
            "Spring A + B | Time 6 of 6 | 1 r", "Summer B + C | Lasts to time 7 | 0 ", "Autumn C + D | Lasts to time 8 | 0 ",
            "Winter D + A | Lasts to time 9 | 0 "};
        // The fill is time over threshold, so a threshold of 0 needs its own answer, which is 0.
        // The patch has one season, and one box is drawn.
        QTest::newRow("a threshold of 0") << QByteArray(R"({"seasons":[[0,[5]]]})") << QStringList{"Spring B | Time 0 of 0 | 0 r"};
        // Seat 0's spring entry adds up as 3 + 0 + 5 for the wishes, plus 2, minus 1, which is 9.
        // Summer's fill is 3 / 7.
        QTest::newRow("summer, spring scored") << QByteArray(R"({"season":1,"time":3,"scored":[[[[3,0,5],2,1]],[],[]]})")
            << QStringList{"Spring A + B | Scored 9 | 1 f", "Summer B + C | Time 3 of 7 | 0.428571 r",
                           "Autumn C + D | Lasts to time 8 | 0 ", "Winter D + A | Lasts to time 9 | 0 "};
        // The scores are listed by seat, then by season. Seat -1 falls back to seat 0, so spring
        // shows 3 and not seat 1's 7. The running season keeps its fill but shows how long it
        // lasts instead of the current time.
        QTest::newRow("a watcher sees seat 0") << QByteArray(R"({"seat":-1,"season":1,"time":3,"scored":[[[[3],0,0]],[[[7],0,0]],[]]})")
            << QStringList{"Spring A + B | Scored 3 | 1 f", "Summer B + C | Lasts to time 7 | 0.428571 r",
                           "Autumn C + D | Lasts to time 8 | 0 ", "Winter D + A | Lasts to time 9 | 0 "};
        // Once the game is over every box is full and finished, whatever the season number says. A
        // season without a score has an empty status, hence the two spaces between the bars.
        QTest::newRow("over") << QByteArray(R"({"over":true,"season":1,"scored":[[[[1],0,0]],[],[]]})") << QStringList{
            "Spring A + B | Scored 1 | 1 f", "Summer B + C |  | 1 f", "Autumn C + D |  | 1 f", "Winter D + A |  | 1 f"};
    }
    void the_season_track() {
        QFETCH(QByteArray, patch);
        QFETCH(QStringList, boxes);
        fixture::Table t;
        const Board& board = t.shown(edited("start", patch.constData()));
        QStringList out;
        // arg writes a double with six significant digits, so 3 / 7 reads 0.428571. A box that is
        // neither running nor finished ends in a space, which the expected rows must keep.
        for (const auto& box : board.seasons)
            out << QString("%1 %2 | %3 | %4 %5").arg(box.name, box.letters, box.status).arg(box.fill)
                       .arg(QString(box.running ? "r" : "") + (box.finished ? "f" : ""));
        QCOMPARE(out, boxes);
    }

    void ringed_squares_cover_every_anchor() {
        QCOMPARE(cells_text(covered(cells_of("0,0 0,1"), cells_of("0,0"))), QString("0,0 0,1"));
        // The two anchors give 2,3 3,3 and 3,3 4,3. The shared square is listed once.
        QCOMPARE(cells_text(covered(cells_of("2,3 3,3"), cells_of("0,0 1,0"))), QString("2,3 3,3 4,3"));
        // The second cell would fall on row 11, off the grid, so the whole placement is dropped,
        // including 10,3, which is on it.
        QCOMPARE(cells_text(covered(cells_of("10,3"), cells_of("0,0 1,0"))), QString());
        QCOMPARE(cells_text(covered(cells_of("1,1"), {})), QString());
    }

    void the_croft_on_the_drawing_turn() {
        fixture::Table t;
        const Board& fresh = t.shown("start");
        QVERIFY(fresh.target);
        // The L's four placements in the hole never cover its top-right square.
        QCOMPARE(highlighted(fresh, Highlight::ringed), QString("2,2 2,3 3,2 3,3 3,4 4,2 4,3 4,4"));
        QVERIFY(!fresh.at(2, 4).ringed);
        // A square outside the hole, such as 0,5, carries no ring.
        QVERIFY(fresh.at(2, 2).ringed && !fresh.at(0, 5).ringed);
        QVERIFY(fresh.at(6, 6).steading);
        QCOMPARE(int(fresh.at(0, 0).code), 7);
        // Neither the click nor the crop choice redraws the board, so render must follow before it
        // is read. The L covers its anchor, the square below it and the one to the right of that:
        // 3,3 4,3 4,4.
        t->clicked({3, 3});
        t->choose_crop(1);
        t->render();
        const Board& placed = t->board();
        QCOMPARE(highlighted(placed, Highlight::preview), QString("3,3 4,3 4,4"));
        QCOMPARE(int(placed.at(4, 4).code), 3);  // kale, the chosen crop
        QVERIFY(placed.at(4, 4).ringed);          // a preview square still takes clicks
        // The eight ringed squares less the three under the preview. The highlight holds one value
        // and preview wins, while the separate ringed flag stays set.
        QCOMPARE(highlighted(placed, Highlight::ringed), QString("2,2 2,3 3,2 3,4 4,2"));
    }

    void lit_beats_ringed_and_fresh() {
        fixture::Table t;
        t.shown(edited("start", R"({"last":{"card":3,"cells":[[2,2],[9,9]],"crop":"kale"},"happened":[["bracken-crook",[[10,10]]]],
            "wishes":[["copses",0,[],1,[[2,2],[2,3],[9,9]]]]})"));
        // Puts the focus on the first wish, whose last list holds the squares to light. The
        // position is then shown again to draw a board with that focus.
        t->stage("wish-0");
        const Board& board = t.shown(edited("start", R"({"last":{"card":3,"cells":[[2,2],[9,9]],"crop":"kale"},"happened":[["bracken-crook",[[10,10]]]],
            "wishes":[["copses",0,[],1,[[2,2],[2,3],[9,9]]]]})"));
        // 2,2 is at once ringed, freshly covered and lit, 2,3 is ringed and lit, and 9,9 is fresh
        // and lit. All three read lit, which leaves only 10,10 from the bracken event as fresh.
        QCOMPARE(highlighted(board, Highlight::lit), QString("2,2 2,3 9,9"));
        QCOMPARE(highlighted(board, Highlight::fresh), QString("10,10"));
        QCOMPARE(highlighted(board, Highlight::ringed), QString("3,2 3,3 3,4 4,2 4,3 4,4"));
    }

    void watching_and_replaying_show_no_highlights_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<int>("croft");
        QTest::addColumn<QString>("others");
        QTest::newRow("a watcher") << "start" << QByteArray(R"({"seat":-1})") << false << 0 << "1 2";
        QTest::newRow("seat 1") << "start" << QByteArray(R"({"seat":1})") << false << 1 << "0 2";
        QTest::newRow("a replay step") << "start" << QByteArray("{}") << true << 0 << "1 2";
    }
    // The focus is staged before the replay step and the render, so the checks below also show
    // that a focus lights no square here.
    void watching_and_replaying_show_no_highlights() {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, patch);
        QFETCH(bool, replay);
        QFETCH(int, croft);
        QFETCH(QString, others);
        fixture::Table t;
        t.shown(edited(fixture.toUtf8().constData(), patch.constData()));
        t->stage("bracken");
        if (replay) QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        const Board& board = t->board();
        QCOMPARE(board.croft, std::size_t(croft));
        QStringList seats;
        for (const auto& other : board.crofts) seats << QString::number(other.seat);
        QCOMPARE(seats.join(' '), others);
        if (croft == 1) return;  // seat 1 draws too, but with no card of its own in this state
        QVERIFY(!board.target);
        for (const auto& square : board.squares) QCOMPARE(int(square.highlight), int(Highlight::none));
        QVERIFY(board.totals.empty());
        // 2,2 is ringed when seat 0 plays from this fixture, so the click would place the shape on
        // a live turn.
        t->click_square(2, 2);
        QVERIFY(!t->placed());
    }

    void the_other_crofts() {
        fixture::Table t;
        // The viewer's own croft is left out of the list, so crofts[0] is seat 1 and reads the
        // second done flag, and crofts[1] is seat 2, past the end of that list.
        const Board& waiting = t.shown(edited("waiting", R"({"done":[true,false],"out":[false,false,true]})"));
        QCOMPARE(waiting.crofts.size(), std::size_t{2});
        QCOMPARE(waiting.crofts[0].name, QString("bob"));
        QVERIFY(!waiting.crofts[0].done);
        QVERIFY(waiting.crofts[1].done);  // no done entry
        QVERIFY(waiting.crofts[1].out);
        const Board& over = t.shown("over");
        for (const auto& other : over.crofts) QVERIFY(!other.done);
    }

    void the_card_panel_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("header");  // title | time | steading
        QTest::addColumn<QStringList>("chips");
        // With nothing chosen, the last option and the first crop are selected. The coin mark
        // belongs to the small shape alone.
        QTest::newRow("a coin, then the big shape") << "start" << "" << "Barley rig | Time 2 | "
            << QStringList{"option-0:Small shape$", "option-1:Big shape*", "crop-0:barley*", "crop-1:kale", "turn:Turn (R)", "mirror:Mirror (F)"};
        // Coin options of the same label are numbered. The staged crop-7 doesn't exist on a card
        // with one crop, so woodlot stays selected.
        QTest::newRow("two coins first") << "next_card" << "crop-7" << "Copse | Time 1 | "
            << QStringList{"option-0:Small shape 1$", "option-1:Small shape 2$", "option-2:Big shape*", "crop-0:woodlot*", "turn:Turn (R)", "mirror:Mirror (F)"};
        QTest::newRow("one cell: no turning") << "start" << "option-0+crop-1" << "Barley rig | Time 2 | "
            << QStringList{"option-0:Small shape*$", "option-1:Big shape", "crop-0:barley", "crop-1:kale*"};
        // A single square of any crop has no shape to pick or turn, so only crop chips appear, and
        // the steading line is filled in.
        QTest::newRow("single squares") << "single" << "" << "One square, any crop | Time 2 | Steading card: cover an old steading"
            << QStringList{"crop-0:pasture*", "crop-1:barley", "crop-2:kale", "crop-3:woodlot", "crop-4:water"};
        QTest::newRow("one option") << "pass" << "" << "Hillside | Time 2 | "
            << QStringList{"option-0:The shape*", "crop-0:pasture*", "turn:Turn (R)", "mirror:Mirror (F)"};
    }
    void the_card_panel() {
        QFETCH(QString, fixture);
        QFETCH(QString, stage);
        QFETCH(QString, header);
        QFETCH(QStringList, chips);
        fixture::Table t;
        t.shown(fixture);
        t->stage(stage.toStdString());
        t->render();
        const CardPanel& card = t->board().card;
        QVERIFY(card.in_play);
        QCOMPARE(card.title + " | " + card.time + " | " + card.steading, header);
        // The fetched variable chips hides the helper of the same name, so the helper needs the
        // leading colons.
        QCOMPARE(::chips(t->board()), chips);
        // 0.45 of a unit of 39, the same in every row whatever the size of the shape.
        QCOMPARE(card.cell, 17.55);
    }

    void the_card_panel_without_a_card() {
        fixture::Table t;
        QCOMPARE(t.shown("waiting").card.message, QString("No card to draw now"));
        QCOMPARE(t.shown("over").card.message, QString("The game is over"));
        t.shown("start");
        // The start position has a card in play, but a replay step hides it and shows the same
        // message as waiting does.
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        QVERIFY(!t->board().card.in_play);
        QCOMPARE(t->board().card.message, QString("No card to draw now"));
    }

    void chips_change_the_choice_and_keep_a_fitting_placement() {
        fixture::Table t;
        t.shown("next_card");
        t->clicked({3, 2});
        t->render();
        // The mirrored shape still fits at 3,2, so the placement stays. The first turn makes a
        // shape that doesn't fit there, and the placement is cleared instead of moved.
        t->click_chip("mirror");
        QCOMPARE(cells_text({*t->placed()}), QString("3,2"));
        t->click_chip("turn");
        QVERIFY(!t->placed());
        t->click_chip("turn");
        t->click_chip("turn");
        // The fourth turn in all brings the count round to 0.
        t->click_chip("turn");
        QCOMPARE(t->turns(), std::uint64_t{0});
        t->click_chip("option-0");
        QCOMPARE(t->option_index(), std::uint64_t{0});
        // Redraws the chips for the one-cell option. The turn chip is gone from that board, so the
        // next click on it does nothing.
        t->render();
        t->click_chip("turn");  // not shown for one cell
        QCOMPARE(t->turns(), std::uint64_t{0});
        // The card has no tenth crop, so the choice stays at the first.
        t->click_chip("crop-9");
        QCOMPARE(t->crop_index(), std::uint64_t{0});
    }

    void clicks_on_ringed_squares_place_the_shape() {
        fixture::Table t;
        t.shown("start");
        t->click_square(0, 5);  // drawn, not ringed
        QVERIFY(!t->placed());
        // Of the four placements only the one anchored at 3,3 covers 4,4, so a click on a covered
        // square selects the anchor and not the square itself.
        t->click_square(4, 4);
        QCOMPARE(cells_text({*t->placed()}), QString("3,3"));
        // Row -1 and column 11 lie off the grid. Such clicks are ignored and leave the earlier
        // placement alone.
        t->click_square(-1, 3);
        t->click_square(3, 11);
        QCOMPARE(cells_text({*t->placed()}), QString("3,3"));
    }

    void the_square_under_the_pointer_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("square");
        // The grid starts at 100, 50 with squares of 39. The result is row first, so 2.5 across
        // and 0.2 down is 0,2.
        QTest::newRow("2.5 squares across, 0.2 down") << 100.0 + 2.5 * 39 << 50.0 + 0.2 * 39 << "0,2";
        QTest::newRow("the top-left corner") << 100.0 << 50.0 << "0,0";
        QTest::newRow("the last square") << 100.0 + 429 - 0.01 << 50.0 + 429 - 0.01 << "10,10";
        // The far edges are exclusive. At exactly 429 across, the division would give column 11,
        // one past the last.
        QTest::newRow("the right edge is off") << 100.0 + 429 << 60.0 << "none";
        QTest::newRow("left of the grid") << 99.9 << 60.0 << "none";
        // Every ordered comparison with NaN is false, and converting it to an integer is
        // undefined, so it has to be refused before a square is worked out.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 60.0 << "none";
    }
    void the_square_under_the_pointer() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, square);
        const auto at = square_under(x, y, 100, 50, 429, 429, 39);
        QCOMPARE(at ? QString("%1,%2").arg(at->first).arg(at->second) : QString("none"), square);
    }

    void dragging_the_shape_over_the_croft() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->lifted_look().isEmpty());
        // Takes hold of the shape by its cell at row 1, column 1. That offset is taken off the
        // square under the pointer to find the anchor.
        t->lift(1, 1);
        QCOMPARE(cells_text({*t->grip()}), QString("1,1"));
        // The lifted picture: each cell's offset, in squares, from the held corner.
        t->render();
        QStringList offsets;
        // x is the column and y the row, the reverse of the order in cells_text. Less the held
        // cell, the L's cells 0,0 1,0 1,1 become -1,-1 -1,0 0,0.
        for (const auto& cell : t->lifted_look())
            offsets << QString("%1,%2").arg(cell.toMap()["x"].toInt()).arg(cell.toMap()["y"].toInt());
        // The extra parentheses keep the commas inside the braces from splitting the arguments of
        // the QCOMPARE macro.
        QCOMPARE(offsets, (QStringList{"-1,-1", "-1,0", "0,0"}));
        const double s = t->board().unit;
        t->drag_over(5.5 * s, 5.5 * s, 0, 0, 11 * s, 11 * s);  // over [5, 5]: the corner at [4, 4]
        // The shape doesn't fit at 4,4, so it lands on 3,3, the closest of its four anchors.
        QCOMPARE(cells_text({*t->placed()}), QString("3,3"));
        t->drag_over(-1, 5 * s, 0, 0, 11 * s, 11 * s);  // off the croft aims at nothing
        QVERIFY(!t->placed());
        // The pointer is over row 3, column 2, which aims at row 2, column 1. The closest anchor
        // is 2,2.
        t->drag_over(2.5 * s, 3.5 * s, 0, 0, 11 * s, 11 * s);
        QCOMPARE(cells_text({*t->placed()}), QString("2,2"));
        // Letting go ends the grip but keeps the placement, so the choice outlasts the drag.
        t->drop();
        QVERIFY(!t->grip());
        QCOMPARE(cells_text({*t->placed()}), QString("2,2"));
        // Without a lifted shape a move over the croft is stale.
        t->drag_over(5.5 * s, 5.5 * s, 0, 0, 11 * s, 11 * s);
        QCOMPARE(cells_text({*t->placed()}), QString("2,2"));
    }

    void totals_under_the_wishes() {
        fixture::Table t;
        const Board& board = t.shown(edited("start", R"({"coins":5,"bracken":[[1,1],[2,2],[3,3]]})"));
        QCOMPARE(board.totals.size(), std::size_t{2});
        QCOMPARE(board.totals[0].label + " " + board.totals[0].value, QString("Coins +5"));
        // Three bracken squares cost one point each. The sign is the Unicode minus U+2212, not a
        // hyphen.
        QCOMPARE(board.totals[1].label + " " + board.totals[1].value, QString("Bracken \u22123"));
        QCOMPARE(board.wishes.size(), std::size_t{4});
        // The u suffix gives the literal the unsigned type of accent, since QCOMPARE wants both
        // sides to have one type. A wish that the running season doesn't score has the plain
        // colour, as C does here.
        QCOMPARE(board.wishes[0].accent, 0xf0a13au);  // spring scores A and B
        QCOMPARE(board.wishes[2].accent, 0xb5a687u);
        QCOMPARE(board.wishes[0].points, QString("+4"));
        QVERIFY(!board.wishes[1].focused);
        t->stage("wish-1");
        t->render();
        QVERIFY(t->board().wishes[1].focused);
        // A watcher sees no points; a finished game lights no wish.
        QCOMPARE(t.shown(edited("start", R"({"seat":-1})")).wishes[0].points, QString());
        for (const auto& wish : t.shown("over").wishes) QCOMPARE(wish.accent, 0xb5a687u);
    }

    void the_pane_without_a_focus() {
        fixture::Table t;
        // With no focus the pane picks its text from the position: this hint at the start, what
        // happened after an event, or the table of scores after a season.
        QCOMPARE(pane(t.shown("start")), QStringList{"Rest the pointer on a season, a wish, the card or a crop to see what it "
                                                     "means. Drag the card's shape onto your croft, or click a ringed square."});
        QCOMPARE(pane(t.shown("next_card")).first(), QString("Bracken crept onto your croft from a corner."));
        // Each row adds the wish points and coins and takes off bracken: 3 + 0 + 2 − 1 = 4. cid
        // has no wish points, so that row starts with an empty part before the coins.
        QCOMPARE(pane(t.shown("waiting")), (QStringList{"Spring scored", "ann | 3 + 0 + coins 2 − bracken 1 = 4",
                                                        "bob | 5 + 1 + coins 0 − bracken 0 = 6",
                                                        "cid |  + coins 2 − bracken 0 = 2"}));
        t->hover("wish-0", true);
        t->render();
        QCOMPARE(t->board().pane.front().text, QString("A Busy columns · Spring, Winter"));
        QVERIFY(t->board().pane.front().bold);
        // Leaving the wish clears the focus, and the next render brings the table of scores back.
        t->hover("wish-0", false);
        t->render();
        QCOMPARE(t->board().pane.front().text, QString("Spring scored"));
    }

    void hovering_chips_and_panels() {
        fixture::Table t;
        t.shown("start");
        t->hover("card", true);
        // The chip lies within the card, so both are hovered at once and the later, inner one
        // wins. Leaving the chip must return to the card, not to an empty focus.
        t->hover("crop-1", true);
        t->render();
        QCOMPARE(pane(t->board()), QStringList{"Kale counts for B Kale yards, D Shelter belt."});
        t->hover("crop-1", false);
        t->render();
        QCOMPARE(pane(t->board()).size(), 2);  // the card again
        t->hover("card", false);
        QVERIFY(!t->focus());
        t->hover("season-2", true);
        QCOMPARE(t->focus(), std::optional<Focus>(Focus::season(2)));
        // A new hover takes the focus although the season was never left.
        t->hover("coins", true);
        QCOMPARE(t->focus(), std::optional<Focus>(Focus::coins()));
        t->hover("crop-5", true);  // no such chip
        QCOMPARE(t->focus(), std::optional<Focus>(Focus::coins()));
    }
};

// Supplies a main with a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestBoard)
#include "tst_furrowmead_board.moc"

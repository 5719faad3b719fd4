// The table as the game screen drives it: positions and replay steps, the viewer's
// choice of option, crop, turns, mirror and placement, the one drawing that may leave
// per position, actions, keys and automation steps, headlines, tags, standings,
// details, the explanation pane, and the width it asks for, also through its handle.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/furrowmead/src/lib/protocol.h"
#include "protocols/furrowmead/src/lib/texts.h"

using namespace furrowmead;
using namespace furrowmead::view;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;

namespace {

// Lists the moves the table sent, one JSON text per signal in the order they were emitted.
// Comparing with a list checks the number of sends together with their content.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// Writes each action as name:label:weight, so one comparison covers what is offered, its text, its
// weight and the order. The name is passed with its length, so nothing depends on a terminating
// zero.
QStringList actions_of(const std::vector<morvane_kit::protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions)
        out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size())) + ":" + a.label + ":" +
                   QString::number(int(a.weight));
    return out;
}

// Writes cells as "row,column" pairs in the order given, so comparisons of the text check order as
// well.
QString cells_text(const Cells& cells) {
    QStringList out;
    for (const auto& cell : cells) out << QString("%1,%2").arg(cell.row).arg(cell.column);
    return out.join(' ');
}

// Gives "none" for no cell, which lets one string column in a table hold both a square and its
// absence.
QString cell_text(const std::optional<Cell>& cell) { return cell ? cells_text({*cell}) : QString("none"); }

// The reverse of cells_text, with empty text giving no cells. Callers that take the first cell of
// the result must therefore pass at least one pair.
Cells cells_of(const QString& text) {
    Cells out;
    for (const auto& pair : text.split(' ', Qt::SkipEmptyParts)) {
        const auto parts = pair.split(',');
        out.push_back({parts[0].toULongLong(), parts[1].toULongLong()});
    }
    return out;
}

// The fixture's position with some of its state replaced.
Position edited(const char* fixture, const char* patch) {
    auto position = fixture::position(fixture);
    const Json changes = Json::parse(patch);
    // Replaces whole top-level values; nothing is merged inside them, so a patch for the card has
    // to give the full card. The legal moves of the fixture stay as they were, even when the new
    // state no longer suits them.
    for (const auto& [key, value] : changes.items()) position.state[key] = value;
    return position;
}

morvane_kit::protocol::KeyStroke stroke(const char* key) { return {key}; }

}  // namespace

// The slots drive the table as the game screen would: show a position, change the choice by calls
// or automation steps, then read back its answers or the moves it sent. A slot ending in _data
// supplies the rows for the slot it is named after, and each row builds its own table so that no
// choice carries over.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each row, also when a check failed half way, so a test that
    // switched to French cannot change the texts the next one expects.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // With nothing shown yet, each question still has an answer: the game's name as headline,
    // empty lists, no values, the first palette, and a room of 1088 by 686. The screen may ask
    // before the first position arrives.
    void before_the_first_position() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString("Furrowmead"));
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        QVERIFY(!t->standings());
        QVERIFY(!t->player_detail(0));
        QVERIFY(!t->wide());
        QCOMPARE(t->caption(), QString());
        QVERIFY(!t->key(stroke("enter")));
        QVERIFY(t->explanation().isEmpty());
        QCOMPARE(t->palette(), settings::FIRST_PALETTE);
        QCOMPARE(t->space(), (std::pair<float, float>{1088, 686}));
    }

    // The fixed data the game is registered with. The least width of 473 is also the floor that
    // wide() keeps to in the test of widths further down.
    void the_protocol_record() {
        QCOMPARE(PROTOCOL.name, std::string_view("furrowmead"));
        QCOMPARE(PROTOCOL.version, std::string_view("0.2.0"));
        QCOMPARE(PROTOCOL.seats, std::size_t{6});
        QCOMPARE(PROTOCOL.min_width, 473.0f);
        QCOMPARE(PROTOCOL.min_height, 389.4f);
        QCOMPARE(PROTOCOL.explanations.size(), std::size_t{10});
        QCOMPARE(PROTOCOL.settings.size(), std::size_t{1});
        QCOMPARE(PROTOCOL.settings[0].choices->key, std::string_view("board"));
        QCOMPARE(PROTOCOL.text("furrowmead.board.drystone", "fr"), std::string("Pierre sèche"));
    }

    // The option a new card starts on: the first without a coin.
    void a_new_card_resets_the_choice_data() {
        // Each option is a key, its cells and whether it gives a coin. When each option gives a
        // coin, or there are none, the start falls back to 0, so the index may point at nothing
        // when the list is empty.
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("option");
        QTest::newRow("coin, then big") << QByteArray(R"([["dot",[[0,0]],true],["ell",[[0,0],[1,0]],false]])") << 1;
        QTest::newRow("two coins, then big") << QByteArray(R"([["a",[[0,0]],true],["b",[[0,0]],true],["c",[[0,0]],false]])") << 2;
        QTest::newRow("every option a coin") << QByteArray(R"([["a",[[0,0]],true],["b",[[0,0]],true]])") << 0;
        QTest::newRow("no options") << QByteArray("[]") << 0;
    }
    void a_new_card_resets_the_choice() {
        QFETCH(QByteArray, options);
        QFETCH(int, option);
        fixture::Table t;
        t.shown("start");
        // The turn, the mirror and the second crop move the choice off its starting values first,
        // so that a reset can be told from a choice nobody touched.
        t->turned();
        t->mirrored();
        t->choose_crop(1);
        const std::string patch = R"({"card":{"index":20,"key":"yard","time":1,"crops":["kale"],"options":)" +
                                  options.toStdString() + R"(,"steading":false}})";
        // Card 20 is not the card 7 of the start position, which is what makes it a new card. The
        // legal draws are still those for card 7, so they have no say in the option it starts on.
        t.shown(edited("start", patch.c_str()));
        QCOMPARE(t->turns(), std::uint64_t{0});
        QVERIFY(!t->mirror());
        QCOMPARE(t->crop_index(), std::uint64_t{0});
        QCOMPARE(t->option_index(), std::uint64_t(option));
    }

    // Where the legal draws leave the plain shape or the first crop no place, the first
    // choice is a shape and crop that some draw uses, so the board rings a place at once.
    void a_new_card_starts_on_a_drawable_choice_data() {
        // Each draw is written as card index, option index and crop name. The card has a small
        // dot, a big ell and a small pip, in barley or kale, so the plain start is option 1 and
        // crop 0.
        QTest::addColumn<QByteArray>("draws");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("crop");
        QTest::addColumn<bool>("walked");
        QTest::newRow("the big shape drawable") << QByteArray(R"([[2, 1, "barley"], [2, 0, "kale"]])") << 1 << 0 << false;
        QTest::newRow("only the small shape") << QByteArray(R"([[2, 0, "barley"], [2, 0, "kale"]])") << 0 << 0 << false;
        QTest::newRow("only the second small shape, in kale") << QByteArray(R"([[2, 2, "kale"]])") << 2 << 1 << false;
        // Two choices can be drawn, the big shape in kale and the dot in barley. The big shape is
        // kept and the crop gives way, so the option without a coin matters more than the first
        // crop.
        QTest::newRow("the big shape in kale only") << QByteArray(R"([[2, 1, "kale"], [2, 0, "barley"]])") << 1 << 1 << false;
        // Draws for another card count as no draws, so the plain start stays, as it does in the
        // next row with an empty list.
        QTest::newRow("draws of another card") << QByteArray(R"([[7, 0, "kale"]])") << 1 << 0 << false;
        QTest::newRow("no draw") << QByteArray("[]") << 1 << 0 << false;
        // The card has been shown before without moves and so already has its plain choice. That
        // choice must still be corrected when the same card comes again with its draws.
        QTest::newRow("only the second small shape, in kale, once offered")
            << QByteArray(R"([[2, 2, "kale"]])") << 2 << 1 << true;
        QTest::newRow("the big shape in kale only, once offered") << QByteArray(R"([[2, 1, "kale"], [2, 0, "barley"]])") << 1
                                                                  << 1 << true;
    }
    void a_new_card_starts_on_a_drawable_choice() {
        QFETCH(QByteArray, draws);
        QFETCH(int, option);
        QFETCH(int, crop);
        QFETCH(bool, walked);
        const char* card = R"({"card":{"index":2,"key":"yard","time":1,"crops":["barley","kale"],"options":[)"
                           R"(["dot",[[0,0]],true],["ell",[[0,0],[1,0]],false],["pip",[[0,0]],true]],"steading":false}})";
        // The state comes from the fixture, but its moves are cleared so that the draws of the row
        // are the only ones offered.
        Position p = edited("start", card);
        p.moves.clear();
        // Each draw covers the single square 2,2, even those for the two-cell ell. The starting
        // choice is thus found from option and crop alone, without matching cells to the shape.
        for (const auto& d : Json::parse(draws.constData()))
            p.moves.push_back(Json{{"type", "draw"}, {"card", d[0]}, {"option", d[1]}, {"cells", Json::parse("[[2,2]]")},
                                   {"crop", d[2]}});
        fixture::Table t;
        // Walked through missed moves, the card shows first without the moves offered.
        if (walked) {
            // A copy is stripped and shown first, because the full position is still needed for
            // the second showing.
            Position bare = p;
            bare.moves.clear();
            t.shown(std::move(bare));
        }
        t.shown(std::move(p));
        QCOMPARE(t->option_index(), std::uint64_t(option));
        QCOMPARE(t->crop_index(), std::uint64_t(crop));
    }

    // What the viewer chose belongs to the card and lasts as long as its index stays the same; a
    // placement and the held cell belong to one position and go with the next one. Keeping a
    // placement over a new state could leave it on squares that have since been drawn.
    void the_same_card_keeps_the_choice_and_a_new_state_drops_the_placement() {
        fixture::Table t;
        t.shown("start");
        QCOMPARE(t->option_index(), std::uint64_t{1});
        t->turned();
        t->mirrored();
        t->choose_crop(1);
        t->clicked({2, 2});
        t->hold(Cell{0, 0});
        QVERIFY(t->placed());
        // Only the time differs, so this is a new state with the same card.
        t.shown(edited("start", R"({"time":1})"));
        QCOMPARE(t->turns(), std::uint64_t{1});
        QVERIFY(t->mirror());
        QCOMPARE(t->crop_index(), std::uint64_t{1});
        QCOMPARE(t->option_index(), std::uint64_t{1});
        QVERIFY(!t->placed());
        QVERIFY(!t->grip());
        // The card goes: the choice starts over.
        t.shown("waiting");
        // Without a card the option goes to 0, not to the 1 that this card started on, since there
        // is no list of options to pick from.
        QCOMPARE(t->turns(), std::uint64_t{0});
        QVERIFY(!t->mirror());
        QCOMPARE(t->crop_index(), std::uint64_t{0});
        QCOMPARE(t->option_index(), std::uint64_t{0});
    }

    // The state and the moves of a position are taken in separately. If the state fails to read,
    // the last good one stays on view while the moves are replaced, so the two may disagree and a
    // placement has to be checked against the moves before it can be sent.
    void a_state_that_does_not_read_keeps_the_drawing_but_takes_the_moves() {
        fixture::Table t;
        t.shown("start");
        t->clicked({3, 3});
        QVERIFY(t->wanted());
        // Calls show directly to get at its result, because this position is expected to fail.
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `seat`"));
        // Card 7 is still the one on view, while the four legal moves are those that came with the
        // unreadable state.
        QCOMPARE(t->view()->card->index, std::uint64_t{7});
        QCOMPARE(t->legal().size(), std::size_t{4});
        // The kept placement is measured against the new moves, which do not hold it.
        QVERIFY(t->placed());
        QVERIFY(!t->wanted());
        QCOMPARE(actions_of(t->actions()), QStringList{"resign:Resign:2"});
        QSignalSpy played(t.table.get(), &FurrowmeadTable::played);
        // The placement is still drawn, but no legal move matches it, so neither the action nor
        // the enter key sends anything.
        t->act("draw");
        QVERIFY(!t->key(stroke("enter")));
        QCOMPARE(played.count(), 0);
    }

    // Anchors as "row,column" of the shape's top-left, in row-major order.
    void anchors_of_the_choice_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("anchors");
        // The hole covers rows 2 to 4 and columns 2 to 4. The L needs two rows and two columns, so
        // its top-left can be at row 2 or 3 and column 2 or 3, four places in all; the dot below
        // fits all nine squares.
        QTest::newRow("the L in the hole") << "start" << "" << "0,0 1,0 1,1" << "2,2 2,3 3,2 3,3";
        QTest::newRow("the L turned, in kale") << "start" << "turn+crop-1" << "0,0 0,1 1,0" << "2,2 2,3 3,2 3,3";
        QTest::newRow("the coin dot") << "start" << "option-0" << "0,0" << "2,2 2,3 2,4 3,2 3,3 3,4 4,2 4,3 4,4";
        // An option or crop beyond the list is ignored and the choice stays as it was, instead of
        // going to the last entry or to none.
        QTest::newRow("an option beyond the last") << "start" << "option-9" << "0,0 1,0 1,1" << "2,2 2,3 3,2 3,3";
        QTest::newRow("a crop beyond the last") << "start" << "crop-7" << "0,0 1,0 1,1" << "2,2 2,3 3,2 3,3";
        QTest::newRow("the tee") << "next_card" << "" << "0,0 0,1 0,2 1,1" << "2,2 3,2";
        // Turned, the tee is three rows high and two wide, so it fits at 2,2 and 2,3. Its first
        // cell is 0,1: an anchor is the corner of the box round the shape and need not be a cell
        // of it.
        QTest::newRow("the tee turned") << "next_card" << "turn" << "0,1 1,0 1,1 2,1" << "2,2 2,3";
        QTest::newRow("the tee mirrored") << "next_card" << "mirror" << "0,0 0,1 0,2 1,1" << "2,2 3,2";
        // With single squares the shape is one cell, so turning and mirroring leave it and its
        // anchors alone.
        QTest::newRow("single squares, pasture") << "single" << "turn+mirror" << "0,0" << "3,3 3,4 7,1";
        QTest::newRow("single squares, water") << "single" << "crop-4" << "0,0" << "3,3 3,4 7,1";
        // The card still has a shape to show, but no draw is legal, so there are no anchors. With
        // no card at all, in the next row, the shape is empty too.
        QTest::newRow("no drawing at all") << "pass" << "" << "0,0 0,1 0,2 1,0 1,2" << "";
        QTest::newRow("no card") << "waiting" << "" << "" << "";
    }
    // Shows the fixture, applies the automation steps if there are any, and then reads the shape
    // and its anchors, which follow the current option, crop, turns and mirror.
    void anchors_of_the_choice() {
        QFETCH(QString, fixture);
        QFETCH(QString, stage);
        QFETCH(QString, shape);
        QFETCH(QString, anchors);
        fixture::Table t;
        t.shown(fixture);
        t->stage(stage.toStdString());
        QCOMPARE(cells_text(t->shape()), shape);
        QCOMPARE(cells_text(t->anchors()), anchors);
    }

    // When no shape of the card fits, the legal draws are single squares: all five crops are
    // offered instead of the card's, and no option is chosen. The next card brings back its own
    // crops.
    void single_squares_offer_every_crop() {
        fixture::Table t;
        t.shown("single");
        QVERIFY(t->single());
        QCOMPARE(t->crops(), (std::vector<std::string>{"pasture", "barley", "kale", "woodlot", "water"}));
        QVERIFY(!t->chosen_option());
        t->clicked({7, 1});
        // The move is written without an option key, since a single square does not come from one
        // of the card's shapes.
        QCOMPARE(QString::fromStdString(write_move(*t->wanted()).dump()),
                 QString(R"({"type":"draw","card":11,"cells":[[7,1]],"crop":"pasture"})"));
        t.shown("start");
        QVERIFY(!t->single());
        QCOMPARE(t->crops(), (std::vector<std::string>{"barley", "kale"}));
        // A card that can only be passed is not the single-square case, though no shape of it fits
        // either.
        t.shown("pass");
        QVERIFY(!t->single());
    }

    // A click puts the shape's first cell on the square when that is legal, else picks
    // the first legal placement that covers it.
    void a_click_on_the_croft_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("placed");
        QTest::newRow("first cell on the square") << "start" << "" << "2,3" << "2,3";
        // The placement at 2,2 comes earlier and also covers 3,3, with its last cell. The one that
        // starts on the clicked square is taken all the same, so a click lands where the viewer
        // pointed.
        QTest::newRow("first cell wins over an earlier cover") << "start" << "" << "3,3" << "3,3";
        // The shape cannot start at 4,4. Of the four anchors only 3,3 covers that square, with the
        // cells 3,3 4,3 4,4.
        QTest::newRow("the first anchor covering it") << "start" << "" << "4,4" << "3,3";
        // After three turns the first cell is 0,1, so starting on 4,2 would put the anchor at 4,1,
        // which is not legal. The first placement covering 4,2 is the one at 3,2, with the cells
        // 3,3 4,2 4,3.
        QTest::newRow("first cell at column 1") << "start" << "turn+turn+turn" << "4,2" << "3,2";
        // Putting the first cell on column 0 would need an anchor at column -1. Cells are
        // unsigned, so that subtraction has to be caught before it wraps; the answer is no
        // placement.
        QTest::newRow("first cell at column 1, square left of it") << "start" << "turn+turn+turn" << "4,0" << "none";
        QTest::newRow("a drawn square") << "start" << "" << "0,5" << "none";
        QTest::newRow("off the croft") << "start" << "" << "11,3" << "none";
        QTest::newRow("no card") << "waiting" << "" << "3,3" << "none";
    }
    void a_click_on_the_croft() {
        QFETCH(QString, fixture);
        QFETCH(QString, stage);
        QFETCH(QString, square);
        QFETCH(QString, placed);
        fixture::Table t;
        t.shown(fixture);
        t->stage(stage.toStdString());
        // In the rows with the unturned L this puts a placement down first, so "none" there means
        // that a click on a useless square takes the old placement away.
        t->clicked({2, 2});
        t->clicked(cells_of(square).front());
        QCOMPARE(cell_text(t->placed()), placed);
    }

    void the_nearest_anchor_data() {
        // The target is signed and may lie off the croft, since a shape's corner can be dragged
        // past its edge. Ties go to the smaller row and then the smaller column whatever the order
        // of the list, so the shape does not jump about when two places are equally near.
        QTest::addColumn<QString>("anchors");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("nearest");
        QTest::newRow("the nearest") << "2,2 5,5 9,9" << 6 << 4 << "5,5";
        // Both anchors are one row and one column away from 3,3. The one in row 2 wins although it
        // is listed second.
        QTest::newRow("ties go to the smaller row") << "4,2 2,4" << 3 << 3 << "2,4";
        QTest::newRow("then the smaller column") << "3,4 3,2" << 3 << 3 << "3,2";
        QTest::newRow("three at one distance") << "4,2 2,4 2,2" << 3 << 3 << "2,2";
        QTest::newRow("left of and above the croft") << "0,3 3,0" << -2 << -2 << "0,3";
        // The offsets to 0,0 are 2147483647 in each direction, and adding two of those overflows
        // 32 bits. The distance has to be worked out in a wider type for 10,10 to come out as
        // nearer.
        QTest::newRow("far away") << "0,0 10,10" << 2147483647 << 2147483647 << "10,10";
        QTest::newRow("none") << "" << 1 << 1 << "none";
    }
    void the_nearest_anchor() {
        QFETCH(QString, anchors);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, nearest);
        QCOMPARE(cell_text(view::nearest(cells_of(anchors), {row, column})), nearest);
    }

    // The anchor aimed at is the square under the pointer minus the held cell, and the legal
    // anchor nearest to it is taken. Leaving the croft clears the placement, and coming back sets
    // one again.
    void dragging_snaps_to_the_nearest_anchor() {
        fixture::Table t;
        t.shown("start");
        t->hold(Cell{1, 1});  // the L's corner
        // Holding 1,1 over 5,5 aims at 4,4, and the nearest of the four anchors is 3,3.
        t->carried(Target{5, 5});
        QCOMPARE(cell_text(t->placed()), QString("3,3"));
        // This aims at -1,-1, so the difference has to be signed; it snaps to 2,2.
        t->carried(Target{0, 0});
        QCOMPARE(cell_text(t->placed()), QString("2,2"));
        t->carried(std::nullopt);  // off the croft
        QVERIFY(!t->placed());
        // With 1,1 held, 4,3 aims at exactly 3,2. With nothing held, further down, the same square
        // aims at 4,3 itself and snaps to 3,3.
        t->carried(Target{4, 3});
        QCOMPARE(cell_text(t->placed()), QString("3,2"));
        t->hold(std::nullopt);
        t->carried(Target{4, 3});
        QCOMPARE(cell_text(t->placed()), QString("3,3"));
        // There are no anchors to snap to here, so carrying the shape over the croft leaves
        // nothing placed.
        t.shown("pass");
        t->carried(Target{4, 3});
        QVERIFY(!t->placed());
    }

    void a_change_that_makes_the_placement_illegal_clears_it_data() {
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("placed");
        QTest::newRow("turned, still fits") << "2,2" << "turn" << "2,2";
        // Lying flat the tee fits at 2,2 and 3,2, turned at 2,2 and 2,3. A placement at 3,2
        // therefore goes with the turn, while the one at 2,2 in the row above stays.
        QTest::newRow("turned, no longer fits") << "3,2" << "turn" << "none";
        QTest::newRow("mirrored, still fits") << "3,2" << "mirror" << "3,2";
        QTest::newRow("the small shape") << "3,2" << "option-0" << "3,2";
        // The crop is beyond the card's list, so the step changes nothing and the placement stays.
        QTest::newRow("a crop the card lacks") << "3,2" << "crop-3" << "3,2";
    }
    // Places the tee, checks that it is there, and then applies one change. The placement is kept
    // by its anchor and has to be legal for the new shape and crop to survive.
    void a_change_that_makes_the_placement_illegal_clears_it() {
        QFETCH(QString, square);
        QFETCH(QString, change);
        QFETCH(QString, placed);
        fixture::Table t;
        t.shown("next_card");
        t->clicked(cells_of(square).front());
        QCOMPARE(cell_text(t->placed()), square);
        t->stage(change.toStdString());
        QCOMPARE(cell_text(t->placed()), placed);
    }

    // Sending a drawing empties the legal moves at once, without waiting for the server. That is
    // what keeps a double click from sending it twice, and it takes away the placement and the
    // other actions until the next position is shown.
    void the_drawing_leaves_once() {
        fixture::Table t;
        t.shown("start");
        QSignalSpy played(t.table.get(), &FurrowmeadTable::played);
        QCOMPARE(actions_of(t->actions()), QStringList{"resign:Resign:2"});
        t->clicked({3, 3});
        // The draw action appears only while a legal placement is there, and comes before resign.
        QCOMPARE(actions_of(t->actions()), (QStringList{"draw:Draw it here:0", "resign:Resign:2"}));
        QCOMPARE(t->headline(), QString("Spring: press Draw to draw it there"));
        t->act("draw");
        t->act("draw");
        QCOMPARE(sent(played), QStringList{R"({"type":"draw","card":7,"option":1,"cells":[[3,3],[4,3],[4,4]],"crop":"barley"})"});
        QVERIFY(t->legal().empty());
        QVERIFY(!t->placed());
        QVERIFY(t->actions().empty());
        // Resigning through act needs a legal resign move as well, and none are left, so the count
        // stays at one.
        t->act("resign");
        QCOMPARE(played.count(), 1);
    }

    void keys_data() {
        // The word place among the keys stands for a click on 2,2, not for a key, and is marked
        // with a dash. The other marks are y for a key the table took and n for one it left to the
        // screen.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("keys");     // pressed in order
        QTest::addColumn<QString>("handled");  // one letter per key
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<QString>("sent");
        // Enter is refused when there is nothing to send, so the screen is free to use the key
        // itself.
        QTest::newRow("enter with nothing placed") << "start" << "enter" << "n" << 0 << false << "";
        QTest::newRow("r four times") << "start" << "r r r r" << "yyyy" << 0 << false << "";
        QTest::newRow("r and f") << "start" << "r f" << "yy" << 1 << true << "";
        QTest::newRow("other keys") << "start" << "t escape space" << "nnn" << 0 << false << "";
        QTest::newRow("no card") << "waiting" << "r f enter" << "nnn" << 0 << false << "";
        // The second enter finds the legal moves gone and is not handled; the text of the two
        // sends joined together would show it if a second one had left.
        QTest::newRow("placed, then enter twice") << "start" << "place enter enter" << "-yn" << 0 << false
                                                  << R"({"type":"draw","card":7,"option":1,"cells":[[2,2],[3,2],[3,3]],"crop":"barley"})";
        // The turn keeps the anchor at 2,2, and the cells sent are those of the turned shape, not
        // the ones that were there when it was placed.
        QTest::newRow("placed, turned, enter") << "start" << "place r enter" << "-yy" << 1 << false
                                               << R"({"type":"draw","card":7,"option":1,"cells":[[2,2],[2,3],[3,2]],"crop":"barley"})";
    }
    void keys() {
        QFETCH(QString, fixture);
        QFETCH(QString, keys);
        QFETCH(QString, handled);
        QFETCH(int, turns);
        QFETCH(bool, mirror);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown(fixture);
        QSignalSpy played(t.table.get(), &FurrowmeadTable::played);
        QString answers;
        for (const auto& key : keys.split(' ')) {
            if (key == "place") {
                t->clicked({2, 2});
                answers += '-';
                continue;
            }
            answers += t->key(stroke(key.toUtf8().constData())) ? 'y' : 'n';
        }
        QCOMPARE(answers, handled);
        QCOMPARE(t->turns(), std::uint64_t(turns));
        QCOMPARE(t->mirror(), mirror);
        // The column is fetched into a local variable named sent, which hides the helper; the
        // leading colons reach the function.
        QCOMPARE(::sent(played).join(""), sent);
    }

    void automation_steps_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("state");  // option crop turns mirror placed focus
        // The state is checked as one line: option, crop, turns, mirror, placement and focus. The
        // at step works like a click, so 3,4 is covered by the placement at 2,3 with the cells 2,3
        // 3,3 3,4.
        QTest::newRow("option, crop, at") << "option-1+crop-0+at-3-4" << "1 0 0 0 2,3 -";
        // The plus sign separates steps, so this splits into "option-", "0", "crop-" and "1". None
        // of them is a whole step, and the choice stays at its start of option 1 and crop 0.
        QTest::newRow("a plus sign ends the step") << "option-+0+crop-+1" << "1 0 0 0 none -";
        QTest::newRow("turns and mirror") << "turn+turn+mirror" << "1 0 2 1 none -";
        QTest::newRow("a crop that is a letter") << "crop-x" << "1 0 0 0 none -";
        QTest::newRow("an at with one number") << "at-3" << "1 0 0 0 none -";
        QTest::newRow("a word that is no step") << "plough" << "1 0 0 0 none -";
        QTest::newRow("an empty number") << "option-" << "1 0 0 0 none -";
        QTest::newRow("card") << "card" << "1 0 0 0 none card";
        QTest::newRow("bracken") << "bracken" << "1 0 0 0 none bracken";
        QTest::newRow("a wish") << "wish-2" << "1 0 0 0 none wish2";
        QTest::newRow("a season") << "season-3" << "1 0 0 0 none season3";
        QTest::newRow("a crop hint") << "hint-crop-kale" << "1 0 0 0 none crop:kale";
        QTest::newRow("the last focus stays") << "card+wish-1" << "1 0 0 0 none wish1";
    }
    // Steps that are incomplete or unknown are skipped without an error, and the rest of the
    // choice stays as it was.
    void automation_steps() {
        QFETCH(QString, steps);
        QFETCH(QString, state);
        fixture::Table t;
        t.shown("start");
        QSignalSpy changed(t.table.get(), &FurrowmeadTable::changed);
        // Gives the signal from showing the position time to arrive, and goes on whether or not it
        // came. Clearing the spy then leaves only what the steps cause to be counted.
        QVERIFY(changed.wait(100) || true);
        changed.clear();
        t->stage(steps.toStdString());
        QString focus = "-";
        if (const auto& f = t->focus()) {
            switch (f->kind) {
            case Focus::Kind::card: focus = "card"; break;
            case Focus::Kind::bracken: focus = "bracken"; break;
            case Focus::Kind::coins: focus = "coins"; break;
            case Focus::Kind::wish: focus = QString("wish%1").arg(f->index); break;
            case Focus::Kind::season: focus = QString("season%1").arg(f->index); break;
            case Focus::Kind::crop: focus = "crop:" + QString::fromStdString(f->crop); break;
            }
        }
        QCOMPARE(QString("%1 %2 %3 %4 %5 %6")
                     .arg(t->option_index())
                     .arg(t->crop_index())
                     .arg(t->turns())
                     .arg(int(t->mirror()))
                     .arg(cell_text(t->placed()), focus),
                 state);
        // Several steps in one call are announced by one signal, which may come later from the
        // event loop, so the check waits for it. It also comes for rows whose steps change
        // nothing.
        QTRY_COMPARE(changed.count(), 1);
    }

    // Offers both ways out of a card that cannot be drawn and follows them through a replay. While
    // a step is on view no actions are offered and pass is refused, but resign still goes out,
    // since it concerns the live game.
    void pass_and_resign() {
        fixture::Table t;
        t.shown("pass");
        QSignalSpy played(t.table.get(), &FurrowmeadTable::played);
        QCOMPARE(actions_of(t->actions()), (QStringList{"pass:Pass: no empty square:0", "resign:Resign:2"}));
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->actions().empty());
        t->act("pass");
        QCOMPARE(played.count(), 0);
        t->act("resign");
        QCOMPARE(sent(played), QStringList{R"({"type":"resign"})"});
        // Shown again because sending the resignation used up the legal moves, and without them
        // the pass below could not be sent.
        t.shown("pass");
        QVERIFY(t->replay(std::nullopt));
        t->act("pass");
        QCOMPARE(sent(played).last(), QString(R"({"type":"pass","card":12})"));
        // A name that is no action is ignored, so the count stays at two.
        t->act("plough");
        QCOMPARE(played.count(), 2);
    }

    // A choice made elsewhere on the screen is sent on unchanged. Unlike the draw action it does
    // not empty the legal moves: both are still there afterwards.
    void play_choice_sends_the_value_as_given() {
        fixture::Table t;
        t.shown("pass");
        QSignalSpy played(t.table.get(), &FurrowmeadTable::played);
        t->play_choice({QString(), std::nullopt, Json::parse(R"({"type":"pass","card":12})")});
        QCOMPARE(sent(played), QStringList{R"({"type":"pass","card":12})"});
        QCOMPARE(t->legal().size(), std::size_t{2});
    }

    void replay_captions_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the viewer's own drawing") << 0 << "ann drew kale";
        // The caption for someone else's drawing leaves out the crop, while the viewer's own names
        // it.
        QTest::newRow("another's drawing keeps its crop") << 1 << "bob drew a card";
        QTest::newRow("a pass") << 2 << "cid passed: no empty square";
        QTest::newRow("a resignation") << 3 << "bob resigned";
    }
    void replay_captions() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("start");
        // A placement is set first to show that going into a replay clears it, so it cannot be
        // sent from a past position.
        t->clicked({3, 3});
        QVERIFY(t->replay(fixture::steps()[step]));
        QCOMPARE(t->caption(), caption);
        QVERIFY(!t->placed());
    }

    // During a replay the answers come from the step's state and the viewer cannot play. A live
    // position that arrives in the meantime is stored without disturbing the step, and it is what
    // the table shows once the replay ends.
    void a_replay_step_answers_from_its_own_state() {
        fixture::Table t;
        t.shown("start");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[0]));
        // The step's viewer still had a card, but a replay never asks for it.
        QCOMPARE(t->headline(), QString("Spring drawn: waiting for bob and others"));
        QVERIFY(t->actions().empty());
        // The shape and anchors are empty during a step, so even turning, which needs no legal
        // move, is not handled.
        QVERIFY(!t->key(stroke("r")));
        QVERIFY(t->shape().empty());
        QVERIFY(t->anchors().empty());
        // A step that does not read reports its error and leaves the earlier step on view, as its
        // caption shows.
        const auto bad = t->replay(steps[4]);
        QVERIFY(!bad);
        QCOMPARE(bad.error(), QString("missing field `season`"));
        QCOMPARE(t->caption(), QString("ann drew kale"));
        // New live states are taken in meanwhile.
        t.shown("pass");
        QCOMPARE(t->caption(), QString("ann drew kale"));
        // No step means back to the live game. The actions are those of the position that came in
        // during the replay, not those of the one shown before it.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(actions_of(t->actions()), (QStringList{"pass:Pass: no empty square:0", "resign:Resign:2"}));
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("headline");
        QTest::newRow("a card") << "start" << QByteArray("{}") << "Spring: draw your card (time 0 of 6)";
        // A season past the last takes the name of the last, Winter, while its time limit is
        // looked up in the list, is not found and reads 0.
        QTest::newRow("a season beyond the list") << "start" << QByteArray(R"({"season":6,"time":3})") << "Winter: draw your card (time 3 of 0)";
        QTest::newRow("two waiting") << "waiting" << QByteArray("{}") << "Summer drawn: waiting for bob and others";
        QTest::newRow("one waiting") << "waiting" << QByteArray(R"({"done":[true,true,false]})") << "Summer drawn: waiting for cid";
        // The viewer's own entry in the done list is passed over when naming who is still drawing,
        // so only cid is waited for although seat 0 is not done either.
        QTest::newRow("the viewer's own seat does not wait") << "waiting" << QByteArray(R"({"done":[false,true,false]})") << "Summer drawn: waiting for cid";
        QTest::newRow("nobody waiting") << "waiting" << QByteArray(R"({"done":[true,true,true]})") << "Summer: the crofters are drawing";
        QTest::newRow("a watcher") << "waiting" << QByteArray(R"({"seat":-1})") << "Summer: the crofters are drawing";
        // There are three crofts, so seat 3 has none and is treated like a watcher, who gets the
        // neutral text.
        QTest::newRow("a seat beyond the crofts") << "waiting" << QByteArray(R"({"seat":3})") << "Summer: the crofters are drawing";
        QTest::newRow("a shared win") << "over" << QByteArray("{}") << "ann and cid share the win with 39";
        // Winners are named in the order the server lists their seats, 2, 0, 1, not in seat order.
        QTest::newRow("three share") << "over" << QByteArray(R"({"winner_seats":[2,0,1],"scores":[40,40,40]})") << "cid and ann and bob share the win with 40";
        QTest::newRow("one winner") << "over" << QByteArray(R"({"winner_seats":[1]})") << "bob wins with 25";
        // A seat with no name and no score still gives a full sentence, with "A player" and 0 in
        // their places.
        QTest::newRow("a winner beyond the scores") << "over" << QByteArray(R"({"winner_seats":[5]})") << "A player wins with 0";
        QTest::newRow("no winner") << "over" << QByteArray(R"({"winner_seats":[]})") << "The game is over";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, patch);
        QFETCH(QString, headline);
        fixture::Table t;
        t.shown(edited(fixture.toUtf8().constData(), patch.constData()));
        QCOMPARE(t->headline(), headline);
    }

    // One tag carries the season's name while the game runs; a season past the last is again
    // called Winter, and a finished game has no tag.
    void tags_name_the_season() {
        fixture::Table t;
        t.shown("start");
        QCOMPARE(t->tags().size(), std::size_t{1});
        QCOMPARE(t->tags()[0].text, QString("Spring"));
        t.shown(edited("start", R"({"season":5})"));
        QCOMPARE(t->tags()[0].text, QString("Winter"));
        t.shown("over");
        QVERIFY(t->tags().empty());
    }

    // Each round is a season and holds one value per seat, while the totals are the scores from
    // the state.
    void standings_per_season() {
        fixture::Table t;
        t.shown("over");
        const auto standings = t->standings();
        QVERIFY(standings);
        QCOMPARE(standings->totals, (std::vector<std::int64_t>{39, 25, 39}));
        QCOMPARE(standings->rounds.size(), std::size_t{4});
        QCOMPARE(standings->rounds[0].label, QString("Spring"));
        QCOMPARE(standings->rounds[0].values, (std::vector<std::int64_t>{4, 6, 2}));
        QCOMPARE(standings->rounds[3].label, QString("Winter"));
        QCOMPARE(standings->rounds[3].values, (std::vector<std::int64_t>{10, 6, 9}));
        QVERIFY(standings->columns.empty() && !standings->total_label && !standings->plain);
        // Lists of lengths 2, 3 and 1: three rounds, the third for the second seat only.
        t.shown(edited("over", R"({"scored":[[[[1],0,0],[[2],0,0]],[[[3],0,0],[[4],0,0],[[5],1,0]],[[[6],0,2]]]})"));
        const auto short_lists = t->standings();
        QCOMPARE(short_lists->rounds.size(), std::size_t{3});
        QCOMPARE(short_lists->rounds[2].values, (std::vector<std::int64_t>{0, 6, 0}));
        QCOMPARE(short_lists->rounds[0].values, (std::vector<std::int64_t>{1, 3, 4}));
    }

    void player_details_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("detail");  // "-": none
        QTest::newRow("drawn this season") << "waiting" << QByteArray("{}") << 0 << "4 points · season drawn";
        QTest::newRow("still drawing") << "waiting" << QByteArray("{}") << 1 << "6 points";
        QTest::newRow("one point") << "waiting" << QByteArray(R"({"scores":[4,1,2]})") << 1 << "1 point";
        // The done list has no entry for seat 2, and a missing entry counts as done.
        QTest::newRow("a done list too short") << "waiting" << QByteArray(R"({"done":[true]})") << 2 << "2 points · season drawn";
        // A resigned player's detail is that one word; points and season are left out.
        QTest::newRow("resigned") << "over" << QByteArray("{}") << 1 << "Resigned";
        QTest::newRow("over") << "over" << QByteArray("{}") << 2 << "39 points · season drawn";
        // A seat outside the out list has no detail, nor has one without a score in the next row.
        // The player mark is there in both cases.
        QTest::newRow("beyond the out list") << "over" << QByteArray("{}") << 3 << "-";
        QTest::newRow("beyond the scores") << "over" << QByteArray(R"({"scores":[1]})") << 2 << "-";
    }
    void player_details() {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, patch);
        QFETCH(int, seat);
        QFETCH(QString, detail);
        fixture::Table t;
        t.shown(edited(fixture.toUtf8().constData(), patch.constData()));
        QCOMPARE(t->player_detail(std::size_t(seat)).value_or("-"), detail);
        QVERIFY(t->player_mark(std::size_t(seat)));
    }

    // The plural rule belongs to the language: 0 takes the singular in French and the plural in
    // English. The text is made at each call, so switching the language is enough, without showing
    // the position again.
    void french_details_count_zero_as_one() {
        fixture::Table t;
        t.shown(edited("waiting", R"({"scores":[0,0,0]})"));
        morvane_kit::text::set_language("fr");
        QCOMPARE(t->player_detail(1), std::optional<QString>("0 point"));
        morvane_kit::text::set_language("en");
        QCOMPARE(t->player_detail(1), std::optional<QString>("0 points"));
    }

    // The name of the design is reported only for those other than croft. An unknown setting
    // counts as croft and so gives nothing, and no position has to be shown for the answer.
    void board_design_covers_the_table_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("covered");
        QTest::newRow("croft") << "croft" << "-";
        QTest::newRow("moorland") << "moorland" << "Moorland";
        QTest::newRow("drystone") << "drystone" << "Drystone";
        QTest::newRow("unknown") << "heath" << "-";
    }
    void board_design_covers_the_table() {
        QFETCH(QString, design);
        QFETCH(QString, covered);
        fixture::Table t;
        t.set("board", design.toStdString());
        QCOMPARE(t->table_covered().value_or("-"), covered);
    }

    // The palette is written as six colours in hex; the third is the board and the fifth an empty
    // square. Under croft the first four change with the app's theme while the last two stay the
    // same.
    void the_palette_follows_design_and_theme_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("palette");
        QTest::newRow("croft, walnut") << "croft" << "walnut" << "2e1c10 22140b 6b4a2f 120a05 e8e0cc b5a687";
        QTest::newRow("croft, midnight") << "croft" << "midnight" << "2b3145 1d2233 1c2740 0d101a e8e0cc b5a687";
        QTest::newRow("moorland, casino") << "moorland" << "casino" << "6a5670 2e2432 4a3b4f 1a141c e6dfd3 a395a6";
        QTest::newRow("drystone") << "drystone" << "classic" << "5f6a72 2a3136 3f4a52 161b1f d9d6cf 7d776b";
        // Designs are matched by exact spelling, so Moorland with a capital is unknown and gets
        // the croft colours.
        QTest::newRow("an unknown design") << "Moorland" << "classic" << "4a301c 3b2616 1f5540 1f130a e8e0cc b5a687";
    }
    void the_palette_follows_design_and_theme() {
        QFETCH(QString, design);
        QFETCH(QString, theme);
        QFETCH(QString, palette);
        fixture::Table t;
        t.set("board", design.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("start");
        QStringList colours;
        // Pads each colour to six digits, or 0d101a would come out as d101a and the texts would
        // not match.
        for (const auto c : t->palette()) colours << QString("%1").arg(c, 6, 16, QChar('0'));
        QCOMPARE(colours.join(' '), palette);
    }

    // Each line of the pane for the focus set by the automation step.
    void explanations_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("lines");
        const QByteArray none = "{}";
        // A wish explains itself in up to three lines: its letter, name and the seasons that score
        // it; the rule with its points; and what the viewer's own croft earns from it now.
        QTest::newRow("a wish") << "start" << none << "wish-0" << QStringList{
            "A Busy columns · Spring, Winter",
            "2 points for each column with 8 or more drawn squares. Cairns and bracken count as drawn.",
            "Your croft gives 4 points now. The squares that count are lit."};
        // The singular is used for the points and for the squares that count, each by its own
        // number.
        QTest::newRow("a wish of one point") << "start" << none << "wish-2" << QStringList{
            "C Mill lade · Summer, Autumn", "1 point for each barley square beside water.",
            "Your croft gives 1 point now. The square that counts is lit."};
        // A watcher has no croft, so the third line is left out.
        QTest::newRow("a wish a watcher sees") << "start" << QByteArray(R"({"seat":-1})") << "wish-1" << QStringList{
            "B Kale yards · Spring, Summer", "3 points for each kale field of 3 or more squares."};
        QTest::newRow("a wish no season scores") << "start" << QByteArray(R"({"seasons":[[6,[1]]]})") << "wish-0"
            << QStringList{"A Busy columns · ",
                           "2 points for each column with 8 or more drawn squares. Cairns and bracken count as drawn.",
                           "Your croft gives 4 points now. The squares that count are lit."};
        // Letters start over after four, so the wish at index 4 is A again.
        QTest::newRow("a fifth wish is lettered A") << "start"
            << QByteArray(R"({"wishes":[["copses",0,[],0,[]],["copses",0,[],0,[]],["copses",0,[],0,[]],["copses",0,[],0,[]],["hill-grazing",0,[],2,[]]],"seasons":[]})")
            << "wish-4" << QStringList{"A Hill grazing · ", "2 points for each cairn with pasture beside it.",
                                       "Your croft gives 2 points now. The squares that count are lit."};
        QTest::newRow("a wish out of range") << "start" << none << "wish-4" << QStringList{};
        QTest::newRow("the card") << "start" << none << "card" << QStringList{
            "Draw one of its shapes, turned or mirrored, in one of its crops. Time +2.",
            "The small shape gives a coin: 1 point each season."};
        // The patch here is an empty byte array, not an empty object, and the test body then takes
        // the fixture as it is. There is no coin line, because no coin can be earned.
        QTest::newRow("a card without coins") << "single" << QByteArray() << "card" << QStringList{
            "No shape of this card fits, so you draw a single square of any crop."};
        QTest::newRow("no card") << "waiting" << none << "card" << QStringList{};
        QTest::newRow("a crop two wishes count") << "start" << none << "hint-crop-kale" << QStringList{
            "Kale counts for B Kale yards, D Shelter belt."};
        QTest::newRow("a crop no wish counts") << "start" << none << "hint-crop-pasture" << QStringList{
            "No wish of this Game counts pasture, but every drawn square helps fill rows and ring cairns."};
        QTest::newRow("a season") << "start" << none << "season-1" << QStringList{
            "Summer scores B Kale yards, C Mill lade, and lasts until the time on your cards reaches 7."};
        // Wish 9 does not exist and is dropped from the sentence; wish 3 is still named.
        QTest::newRow("a season listing a wish out of range") << "start" << QByteArray(R"({"seasons":[[5,[9,3]]]})")
            << "season-0" << QStringList{"Spring scores D Shelter belt, and lasts until the time on your cards reaches 5."};
        QTest::newRow("a season out of range") << "start" << none << "season-4" << QStringList{};
        QTest::newRow("bracken") << "start" << none << "bracken" << QStringList{
            "Each empty square beside bracken costs 1 point every season: 2 now, lit on your croft. Fill them to stop the cost."};
        // With one square the sentence ends with "Fill it" instead of "Fill them".
        QTest::newRow("one square of bracken") << "start" << QByteArray(R"({"bracken":[[9,10]]})") << "bracken" << QStringList{
            "Each empty square beside bracken costs 1 point every season: 1 now, lit on your croft. Fill it to stop the cost."};
        QTest::newRow("nothing") << "start" << none << "" << QStringList{};
    }
    void explanations() {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, patch);
        QFETCH(QString, focus);
        QFETCH(QStringList, lines);
        fixture::Table t;
        // An empty text is not JSON and could not be parsed as a patch, so such a row skips the
        // editing.
        t.shown(patch.isEmpty() ? fixture::position(fixture) : edited(fixture.toUtf8().constData(), patch.constData()));
        t->stage(focus.toStdString());
        QCOMPARE(t->explanation(), lines);
    }

    void coins_and_counts_by_language() {
        fixture::Table t;
        t.shown("next_card");
        // The focus on the coins is set by hovering, as the pointer would do it. The three
        // arguments are the element's focus, the focus to go back to, and whether the pointer is
        // coming or leaving.
        t->hovering(Focus::coins(), std::nullopt, true);
        QCOMPARE(t->explanation(), QStringList{"You hold 1 coin, worth 1 point every season: coins come from small shapes "
                                               "with a coin, and from cairns with no empty square beside them."});
        // An empty list is kept apart from one square: 0 takes the plural in English, while the
        // same focus read in French takes the singular.
        t.shown(edited("start", R"({"bracken":[]})"));
        t->stage("bracken");
        QVERIFY(t->explanation().at(0).contains("0 now") && t->explanation().at(0).endsWith("Fill them to stop the cost."));
        morvane_kit::text::set_language("fr");
        QVERIFY(t->explanation().at(0).endsWith("Remplissez-la pour arrêter le coût."));
        t->stage("hint-crop-water");
        QCOMPARE(t->explanation(), QStringList{"Eau compte pour C Bief du moulin."});
    }

    // Leaving an element puts back its fallback only if the focus is still its own. The element
    // entered may report before the one left does, and a late leave would otherwise wipe out the
    // new focus.
    void hovering_puts_back_the_fallback_only_for_its_own_focus() {
        fixture::Table t;
        t.shown("start");
        const Focus kale = Focus::crop_named("kale");
        t->hovering(Focus::card(), std::nullopt, true);
        t->hovering(kale, Focus::card(), true);
        QCOMPARE(t->focus(), std::optional<Focus>(kale));
        // The crop chip lies on the card, so leaving it returns to the card, and its two lines are
        // shown again.
        t->hovering(kale, Focus::card(), false);
        QCOMPARE(t->focus(), std::optional<Focus>(Focus::card()));
        QCOMPARE(t->explanation().size(), 2);
        // Another element took the focus before this one was left: it stays.
        t->hovering(Focus::wish(1), std::nullopt, true);
        // The card is left only now, after the pointer reached wish 1. The focus is no longer the
        // card's, so nothing changes.
        t->hovering(Focus::card(), std::nullopt, false);
        QCOMPARE(t->focus(), std::optional<Focus>(Focus::wish(1)));
        // Same kind but another index, so this is not the focus that is set either.
        t->hovering(Focus::wish(2), std::nullopt, false);
        QCOMPARE(t->focus(), std::optional<Focus>(Focus::wish(1)));
        t->hovering(Focus::wish(1), std::nullopt, false);
        QVERIFY(!t->focus());
        // Focuses are equal only when kind, index and crop agree; the comparison on leaving rests
        // on this.
        QVERIFY(!(Focus::crop_named("kale") == Focus::crop_named("water")));
        QVERIFY(Focus::season(2) == Focus::season(2));
        QVERIFY(!(Focus::season(2) == Focus::wish(2)));
    }

    void lit_squares_data() {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("lit");
        QTest::newRow("a wish") << QByteArray("{}") << "wish-1" << "2,0 3,0 4,0";
        // Squares come in the order the season lists its wishes: 5,5 of wish 2 first, then 0,1 and
        // 1,1 of wish 0. Wish 7 does not exist and is skipped, and the result is not sorted by
        // row.
        QTest::newRow("a season's wishes in its order") << QByteArray(R"({"seasons":[[6,[2,7,0]]]})") << "season-0" << "5,5 0,1 1,1";
        QTest::newRow("bracken") << QByteArray("{}") << "bracken" << "9,10 10,9";
        QTest::newRow("the card") << QByteArray("{}") << "card" << "";
        QTest::newRow("a wish out of range") << QByteArray("{}") << "wish-9" << "";
        // What is lit is lit on the viewer's own croft, so a watcher sees nothing lit, even for a
        // wish that has squares.
        QTest::newRow("a watcher") << QByteArray(R"({"seat":-1})") << "wish-1" << "";
    }
    void lit_squares() {
        QFETCH(QByteArray, patch);
        QFETCH(QString, focus);
        QFETCH(QString, lit);
        fixture::Table t;
        t.shown(edited("start", patch.constData()));
        t->stage(focus.toStdString());
        QCOMPARE(cells_text(t->lit()), lit);
    }

    // The squares belong to the live croft and would be wrong on the croft of an earlier step, so
    // none are lit during a replay.
    void nothing_is_lit_while_replaying() {
        fixture::Table t;
        t.shown("start");
        t->stage("wish-1");
        QVERIFY(!t->lit().empty());
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->lit().empty());
    }

    // Breaks down the latest scored season, one line per seat: the points of each wish, plus
    // coins, minus bracken. Before any season is scored there is nothing to give.
    void the_latest_season_scored() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(!t->breakdown());
        t.shown("waiting");
        const auto spring = t->breakdown();
        QVERIFY(spring);
        QCOMPARE(spring->heading, QString("Spring scored"));
        // For ann 3 + 0 + 2 - 1 makes 4, which is also her value in the standings for Spring. The
        // scores of cid hold no wishes, so that line begins directly with the joining plus sign.
        QCOMPARE(spring->lines, (std::vector<ScoredLine>{{0, "ann", "3 + 0 + coins 2 − bracken 1 = 4"},
                                                         {1, "bob", "5 + 1 + coins 0 − bracken 0 = 6"},
                                                         {2, "cid", " + coins 2 − bracken 0 = 2"}}));
        // Seats 0 and 2 have two seasons scored and seat 1 only one. The latest is the second,
        // Summer, and seat 1 is left out rather than shown with 0, so a line's position is not its
        // seat.
        t.shown(edited("waiting", R"({"scored":[[[[1],0,0],[[2],0,0]],[[[3],0,0]],[[[4],0,0],[[5],1,0]]]})"));
        const auto summer = t->breakdown();
        QCOMPARE(summer->heading, QString("Summer scored"));
        QCOMPARE(summer->lines.size(), std::size_t{2});
        QCOMPARE(summer->lines[1].seat, std::uint64_t{2});
        QCOMPARE(summer->lines[1].text, QString("5 + coins 1 − bracken 0 = 6"));
    }

    void the_width_for_the_room_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("wide");
        QTest::newRow("1100 by 640") << 1100.0f << 640.0f << 780.5f;
        QTest::newRow("1000 by 520") << 1000.0f << 520.0f << 616.5f;
        // The room is narrower than the least width, yet 473 is still asked for; it is the same
        // figure as in the protocol record. At the other end the width stops at 1088, however
        // large the room.
        QTest::newRow("300 by 200") << 300.0f << 200.0f << 473.0f;
        QTest::newRow("400 by 300") << 400.0f << 300.0f << 473.0f;
        QTest::newRow("2000 by 2000") << 2000.0f << 2000.0f << 1088.0f;
        QTest::newRow("3000 by 2000") << 3000.0f << 2000.0f << 1088.0f;
        // A height that is not a number makes ordinary comparisons come out false and spreads
        // through arithmetic, so it needs care on the way. The width still has to be a usable
        // number, here 780.5.
        QTest::newRow("no height") << 800.0f << std::numeric_limits<float>::quiet_NaN() << 780.5f;
    }
    void the_width_for_the_room() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, wide);
        fixture::Table t;
        // The room is given before any position. No width is asked for until there is a board to
        // show, but the room is remembered and used as soon as one arrives.
        t->fit(width, height);
        QVERIFY(!t->wide());
        t.shown("start");
        QCOMPARE(t->wide(), std::optional<float>(wide));
        // The board itself is drawn 22 narrower than the width asked for, so the two figures have
        // to be changed together.
        QCOMPARE(t.shown("start").width + 22, double(wide));
    }

    // What the game screen sees through the handle on the test's clock.
    void the_handle_sends_after_the_update() {
        fixture::Table t;
        // The handle takes over the table in the next statement, which leaves the fixture's own
        // pointer empty. This plain pointer is kept to look at the table afterwards and is valid
        // as long as the handle owns it.
        FurrowmeadTable* table = t.table.get();
        morvane_kit::protocol::TableHandle handle(std::move(t.table));
        QVERIFY(handle.show(fixture::position("start")));
        QStringList heard;
        QObject receiver;
        // The callback writes to heard by reference. The list and the receiver are declared before
        // the subscription, so they outlive it.
        const auto subscription = handle.on_played(&receiver, [&](const Played& p) {
            heard << QString::fromStdString(p.value.dump());
        });
        handle.stage("at-2-2");
        // The key is answered at once, but the move reaches the listener only from the event loop.
        // A listener can therefore show a new position without doing so in the middle of the
        // table's own update.
        QVERIFY(handle.key(stroke("enter")));
        QVERIFY(heard.isEmpty());  // not within the call
        QTRY_COMPARE(heard, QStringList{R"({"type":"draw","card":7,"option":1,"cells":[[2,2],[3,2],[3,3]],"crop":"barley"})"});
        QVERIFY(!handle.key(stroke("enter")));
        QVERIFY(!handle.key(stroke("q")));
        QVERIFY(handle.settled());
        QVERIFY(handle.table_look());
        // Names are matched exactly, so a capital or a trailing space is refused, and so is pass,
        // which this position does not offer. Resign can still be asked for although the drawing
        // has gone out.
        QVERIFY(handle.ask("resign"));
        QVERIFY(!handle.ask("Resign"));
        QVERIFY(!handle.ask("resign "));
        QVERIFY(!handle.ask("pass"));
        handle.fit(1100, 640);
        QCOMPARE(handle.wide(), std::optional<float>(780.5f));
        // Read through the plain pointer to show that fit on the handle reached the table itself,
        // with both numbers unchanged.
        QCOMPARE(table->space(), (std::pair<float, float>{1100, 640}));
        QVERIFY(handle.replay(fixture::steps()[2]));
        QCOMPARE(handle.caption(), QString("cid passed: no empty square"));
        QVERIFY(!handle.table_covered());
    }
};

// Starts the tests without a GUI application. Nothing here opens a window; the pictures of the
// board are checked in a separate test.
QTEST_GUILESS_MAIN(TestTable)
#include "tst_furrowmead_table.moc"

// Building the turn with the table's own operations: drops of a tile or a marked group
// to every kind of spot, the rearrangement a drop makes, splitting a run and joining
// it again, joining from the left, drops on the felt, on the rack and of whole sets,
// marking, the dragging state, and staging texts.
//
// The "runs" position: red 4-5-6-7 (41-44) at column 2 and the nines 31-33 at column
// 10 of row 0, on a grid of 24 × 7; ann holds tiles 1 to 10 (1-3 red 5, 6, 7).

#include <QCoreApplication>
#include <QTest>

#include "morvane-kit/motion/timers.h"
#include "protocols/tilerummy/tests/fixture.h"

using namespace tilerummy;
using namespace tilerummy::view;
namespace protocol = morvane_kit::protocol;
using morvane_api::json::Json;
using morvane_kit::grid::Cell;

// QTest keeps each data column value in a QVariant, so Spot must be known to Qt's meta-type system
// before addColumn<Spot> and QFETCH can carry it. The macro has to stand outside any namespace,
// hence the full name.
Q_DECLARE_METATYPE(tilerummy::view::Spot)

namespace {

// One table under test, with everything it sends out recorded. Member order matters: the handle is
// built from t, table refers into the handle, and the subscriptions come after the vectors they
// fill, so they are destroyed before them.
struct Host : QObject {
    fixture::Table t;
    protocol::TableHandle handle{std::make_unique<TileRummyTable>(t.desk.context, t.clock)};
    // The cast is unchecked and relies on the handle having been given a TileRummyTable one line
    // up. The reference is usable as long as the handle keeps that view.
    TileRummyTable& table = *static_cast<TileRummyTable*>(handle.view());
    std::vector<protocol::Draft> drafts;
    std::vector<protocol::Played> played;
    morvane_kit::Subscription a = handle.on_draft(this, [this](const protocol::Draft& d) { drafts.push_back(d); });
    morvane_kit::Subscription b = handle.on_played(this, [this](const protocol::Played& p) { played.push_back(p); });

    // The position is shown from the constructor's body, because name_ and me_ are the last
    // members and are not yet set while the ones above are being built.
    explicit Host(const QString& name = "runs", std::string_view me = "p-ann") : name_(name), me_(me) { show_again(); }
    // Loads the named position afresh and shows it, so a test can change a setting first and then
    // see the table come up under it. Recorded drafts are dropped at the end; played keeps its
    // entries.
    void show_again() {
        auto p = fixture::position(name_, me_);
        // The state's seat must agree with the position's own me. Without a me the key is erased,
        // not left holding some seat.
        if (p.me) p.state["seat"] = *p.me;
        else p.state.erase("seat");
        // p is moved away here and must not be read afterwards. A refused position aborts the
        // whole run, since no check after it would mean anything.
        if (!handle.show(std::move(p))) qFatal("show");
        // Events are delivered before the clearing, so that a draft caused by showing the position
        // cannot arrive later and be counted as the test's own.
        deliver();
        drafts.clear();
    }
    QString name_;
    std::string me_;
    // Pumps the event loop three times, which gives work queued by one handler a further round to
    // run in.
    static void deliver() {
        for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    }
    // The working table as lists of ids.
    QString sets() const {
        // Commas join the tiles of a set and spaces join the sets, so "41,42 44" is two sets.
        // Order counts on both levels: a set's place in this text is the index that EndOfSet and
        // InSet take.
        QStringList out;
        for (const auto& set : table.draft().sets) {
            QStringList ids;
            for (const auto& tile : set) ids << QString::number(tile.id);
            out << ids.join(',');
        }
        return out.join(' ');
    }
    // Gives the draft's own rack order, which is not the arrangement in cells that shown_cells()
    // reports. Tiles coming back from the table appear at the end.
    QString rack() const {
        QStringList ids;
        for (const auto& tile : table.draft().rack) ids << QString::number(tile.id);
        return ids.join(',');
    }
    // Where each set of the working table lies.
    QString cells() const {
        // Column first, then row, with the entries parallel to those of sets(): in "2:0 10:0" the
        // second set starts at column 10 of row 0.
        QStringList out;
        for (const auto& at : table.places()) out << QString("%1:%2").arg(at.col).arg(at.row);
        return out.join(' ');
    }
};

// The working table and rack of a fresh "runs" position as seen by ann. Tests compare with these
// to show that a refused or undone change left nothing behind.
const QString RUNS = "41,42,43,44 31,32,33";
const QString RACK = "1,2,3,4,5,6,7,8,9,10";

}  // namespace

// Qt Test runs a slot once for every row of the slot with the same name plus _data. Tests that
// need a table build their own Host, so marks, settings and zoom do not leak from one row or test
// into the next.
class TileRummyTurn : public QObject {
    Q_OBJECT
private slots:
    void a_tile_goes_to_its_spot_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<Spot>("spot");
        QTest::addColumn<QString>("sets");  // empty: refused
        QTest::addColumn<QString>("cells");
        QTest::newRow("end of a set") << 1 << Spot(EndOfSet{0}) << "41,42,43,44,1 31,32,33" << "2:0 10:0";
        // InSet names the set and then the position the tile will take: position 2 puts tile 1 in
        // front of 43.
        QTest::newRow("inside a set") << 1 << Spot(InSet{0, 2}) << "41,42,1,43,44 31,32,33" << "2:0 10:0";
        // The nines are three tiles, so position 3 is just behind the last one and still accepted.
        // InSet{0, 5} further down is one beyond the end of the four reds and is refused.
        QTest::newRow("position at the end appends") << 1 << Spot(InSet{1, 3}) << "41,42,43,44 31,32,33,1"
                                                     << "2:0 10:0";
        // The new set is last in the list although it lies first on the grid. A single tile fits
        // at column 0 because column 1 stays free before the run at column 2.
        QTest::newRow("a new set") << 1 << Spot(NewSet{}) << "41,42,43,44 31,32,33 1" << "2:0 10:0 0:0";
        QTest::newRow("a new set in the middle") << 1 << Spot(NewSetInMiddle{}) << "41,42,43,44 1 31,32,33"
                                                 << "2:0 0:0 10:0";
        // The position is counted while 42 is still in the set: 4 means behind 44 in 41,42,43,44.
        // Once 42 is taken out, that is index 3 of the remaining tiles.
        QTest::newRow("within its own set, its old slot counted") << 42 << Spot(InSet{0, 4})
                                                                  << "41,43,44,42 31,32,33" << "2:0 10:0";
        QTest::newRow("back into its own place") << 42 << Spot(InSet{0, 1}) << RUNS << "2:0 10:0";
        // Taking 44 off the end leaves 4-5-6, still without a gap, so the set stays in one piece.
        // Compare the split test, where 42 comes out of the middle.
        QTest::newRow("the end tile to a new set, no split") << 44 << Spot(NewSet{}) << "41,42,43 31,32,33 44"
                                                             << "2:0 10:0 0:0";
        // A group shares one number and has no sequence to break, so even its middle tile comes
        // out without leaving two parts.
        QTest::newRow("out of a group, no split") << 32 << Spot(NewSet{}) << "41,42,43,44 31,33 32"
                                                  << "2:0 10:0 0:0";
        // The two sets have indices 0 and 1, so 2 is the first index that names no set.
        QTest::newRow("a set past the end") << 1 << Spot(EndOfSet{2}) << "" << "";
        QTest::newRow("a position past the end") << 1 << Spot(InSet{0, 5}) << "" << "";
        QTest::newRow("a rack tile to the rack") << 1 << Spot(Rack{}) << "" << "";
        // Tile 41 lay on the table when the turn began, so it may be rearranged there but not
        // taken into the hand.
        QTest::newRow("a table tile to the rack") << 41 << Spot(Rack{}) << "" << "";
        QTest::newRow("no such tile") << 999 << Spot(NewSet{}) << "" << "";
    }
    void a_tile_goes_to_its_spot() {
        QFETCH(int, tile);
        QFETCH(Spot, spot);
        QFETCH(QString, sets);
        QFETCH(QString, cells);
        Host h;
        // Tile 5 is marked but not the one dropped, so its mark has to outlive both an accepted
        // and a refused drop.
        h.table.mark(5, false);
        const auto marks = h.table.marks();
        const auto layout = h.table.table_layout();
        h.table.drop_tile(std::uint32_t(tile), spot);
        // Pending events are delivered before either branch looks at drafts; otherwise the check
        // for none could pass merely because a draft was still waiting.
        h.deliver();
        // A refusal must leave no trace: sets, rack, stored layout and marks all equal what they
        // were before the drop, and no candidate goes out.
        if (sets.isEmpty()) {
            QCOMPARE(h.sets(), RUNS);
            QCOMPARE(h.rack(), RACK);
            QCOMPARE(h.table.table_layout(), layout);
            QCOMPARE(h.table.marks(), marks);
            QVERIFY(h.drafts.empty());
            return;
        }
        QCOMPARE(h.sets(), sets);
        QCOMPARE(h.cells(), cells);
        // One candidate goes out for checking per accepted change.
        QCOMPARE(h.drafts.size(), h.table.changed_draft() ? 1u : 0u);
        QVERIFY(h.table.marks().marked(5));
    }

    void a_run_splits_and_joins_again() {
        Host h;
        // Without 42 the run would read 4, 6, 7, so it becomes two sets. That shifts the indices:
        // the nines move from 1 to 2 and the lifted tile is set 3.
        h.table.drop_tile(42, NewSet{});
        QCOMPARE(h.sets(), QString("41 43,44 31,32,33 42"));
        // 4 stays, 6-7 where they were, the cell between empty.
        QCOMPARE(h.cells(), QString("2:0 4:0 10:0 0:0"));
        // The table remembers which two parts came from one run, by the ids on either side of the
        // gap. This is what lets a later drop between them join both.
        QCOMPARE(h.table.split_pairs(), (std::vector<SplitPair>{{{41}, {43, 44}}}));
        // Dropped at the end of the left part: one set again at the left part's cell.
        h.table.drop_tile(42, EndOfSet{0});
        // Adding 42 to set 0 would by itself give 41,42. The remembered pair brings 43,44 along,
        // and the separate set of 42 disappears as it empties.
        QCOMPARE(h.sets(), QString("41,42,43,44 31,32,33"));
        QCOMPARE(h.cells(), QString("2:0 10:0"));
    }

    void a_rack_tile_fills_the_gap_from_the_right_part() {
        Host h;
        h.table.drop_tile(43, NewSet{});
        QCOMPARE(h.sets(), QString("41,42 44 31,32,33 43"));
        // Joining goes by position and not by fit: the gap was left by 43, a red 6, yet a red 7
        // closes it and the set reads 4, 5, 7, 7.
        h.table.drop_tile(3, InSet{1, 0});  // the red 7 in front of the right part
        QCOMPARE(h.sets(), QString("41,42,3,44 31,32,33 43"));
        QCOMPARE(h.cells().split(' ').front(), QString("2:0"));
    }

    void a_moved_part_no_longer_joins_across() {
        Host h;
        h.table.drop_tile(42, NewSet{});
        // Set 1 is the right part 43,44, taken from 4:0 to 4:3. Once it has been moved away, the
        // same drop that rejoined the run earlier extends the left part alone.
        h.table.move_set(1, 4, 3);
        QCOMPARE(h.cells(), QString("2:0 4:3 10:0 0:0"));
        h.table.drop_tile(42, EndOfSet{0});
        QCOMPARE(h.sets(), QString("41,42 43,44 31,32,33"));
    }

    void a_marked_group_moves_as_one() {
        Host h;
        // The marks are set out of order on purpose, and the false means a plain mark, not one
        // that extends a range as with shift.
        for (int id : {3, 1, 2}) h.table.mark(id, false);
        const Tile pressed = h.table.draft().rack[1];  // tile 2
        const auto [payload, ids] = h.table.dragged(pressed, 40);
        // A clean run goes low to high, whichever tile was pressed.
        QCOMPARE(ids, (std::vector<std::uint32_t>{1, 2, 3}));
        // The payload is led by the lowest tile of the run, so its tile is 1 although 2 was
        // pressed; the other two travel in rest.
        QCOMPARE(payload.tile.id, 1u);
        QCOMPARE(payload.rest.size(), 2u);
        h.table.carry_start(payload, ids);
        QCOMPARE(h.table.carrying(), std::optional<std::uint32_t>(1));
        // Tile 2 is named while 1 leads the carry: dropping one member of the carried group takes
        // them all. The drop then ends the carry and clears the marks.
        h.table.drop_tile(2, NewSet{});
        QCOMPARE(h.sets(), QString("41,42,43,44 31,32,33 1,2,3"));
        QVERIFY(h.table.marks().ids.empty());
        QVERIFY(!h.table.carrying() && h.table.carried_ids().empty());
        // Back to the rack: the whole group came from it.
        h.table.carry_start(payload, ids);
        h.table.drop_tile(1, Rack{});
        QCOMPARE(h.sets(), RUNS);
        // The group returns behind the tiles that stayed, and not to its former places at the
        // front.
        QCOMPARE(h.rack(), QString("4,5,6,7,8,9,10,1,2,3"));
    }

    void a_group_with_a_table_tile_stays_off_the_rack() {
        Host h;
        h.table.mark(41, false);
        h.table.mark(1, false);
        const auto [payload, ids] = h.table.dragged(h.table.draft().rack[0], 40);
        // 41 is a red 4 and 1 a red 5, so the ids come low to high here too, although the rack
        // tile was the one pressed.
        QCOMPARE(ids, (std::vector<std::uint32_t>{41, 1}));
        h.table.carry_start(payload, ids);
        h.table.drop_tile(1, NewSet{});
        QCOMPARE(h.sets(), QString("42,43,44 31,32,33 41,1"));
        h.table.carry_start(payload, ids);
        // The group is refused as a whole. Tile 1 came from the rack and could go back alone, but
        // 41 belonged to the table at the start of the turn, and the group is not divided.
        h.table.drop_tile(41, Rack{});
        QCOMPARE(h.sets(), QString("42,43,44 31,32,33 41,1"));
        // An unmarked tile pressed while others are marked goes alone.
        h.table.mark(5, false);
        const auto six = std::find_if(h.table.draft().rack.begin(), h.table.draft().rack.end(),
                                      [](const Tile& t) { return t.id == 6; });
        QCOMPARE(h.table.dragged(*six, 40).second, (std::vector<std::uint32_t>{6}));
    }

    void a_tile_dropped_on_empty_felt_is_pinned_there() {
        Host h;
        h.table.drop_tile_at(1, 12, 3);
        QCOMPARE(h.sets(), QString("41,42,43,44 31,32,33 1"));
        QCOMPARE(h.cells(), QString("2:0 10:0 12:3"));
        // A pinned place is stored under the ids of the set's tiles together with its cell, and
        // not under the set's index.
        QCOMPARE(h.table.table_layout().front(), (layout::SetPlace{{1}, {12, 3}}));
        // A group is pinned only as a set of exactly the carried tiles.
        for (int id : {2, 3}) h.table.mark(id, false);
        // Tile 1 has left the rack, so rack[0] is now tile 2, one of the two marked tiles.
        const auto [payload, ids] = h.table.dragged(h.table.draft().rack[0], 40);
        h.table.carry_start(payload, ids);
        h.table.drop_tile_at(2, 0, 5);
        QCOMPARE(h.cells(), QString("2:0 10:0 12:3 0:5"));
    }

    void a_tile_joins_a_set_from_the_left() {
        Host h;
        // The arguments are the tile, the set and the cell it is dropped on. The set's start moves
        // from column 2 to column 1, so the four tiles already lying there keep their cells.
        h.table.join_from_the_left(1, 0, 1, 0);
        QCOMPARE(h.sets(), QString("1,41,42,43,44 31,32,33"));
        QCOMPARE(h.cells(), QString("1:0 10:0"));
        // Refused while looking back: nothing changes.
        Host back;
        // Replaying an earlier step puts the table into looking back, where the same call as above
        // must change neither sets nor cells.
        QVERIFY(back.handle.replay(fixture::steps()[0]));
        back.table.join_from_the_left(1, 0, 1, 0);
        QCOMPARE(back.sets(), RUNS);
        QCOMPARE(back.cells(), QString("2:0 10:0"));
    }

    void a_drop_on_the_table_finds_its_cell_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("sets");
        QTest::addColumn<QString>("cells");
        // Tiles of 39: cells 42.9 wide and 66.3 high.
        QTest::newRow("on a set's cells: its end") << 150.0f << 20.0f << true << "41,42,43,44,1 31,32,33" << "2:0 10:0";
        // 60 / 42.9 is 1.4, so the point lies in column 1, directly before the run that starts at
        // 2. The set's start moves to that column.
        QTest::newRow("just left of a set: its front") << 60.0f << 20.0f << true << "1,41,42,43,44 31,32,33"
                                                       << "1:0 10:0";
        // The cell after a set's last tile is the set's own room: the tile lands there.
        QTest::newRow("just right of a set: its end, in that cell") << 300.0f << 20.0f << true
                                                                   << "41,42,43,44,1 31,32,33" << "2:0 10:0";
        // Column 7 begins at 300.3, so x = 300 above still counts as column 6, the run's own room,
        // while 320 falls in column 7 and opens a set.
        QTest::newRow("two right of a set: a new set there") << 320.0f << 20.0f << true
                                                            << "41,42,43,44 31,32,33 1" << "2:0 10:0 7:0";
        // 650 / 42.9 is 15.2 and 210 / 66.3 is 3.2, which gives column 15, row 3.
        QTest::newRow("empty felt: a new set there") << 650.0f << 210.0f << true << "41,42,43,44 31,32,33 1"
                                                     << "2:0 10:0 15:3";
        QTest::newRow("left of the content") << -5.0f << 20.0f << false << RUNS << "2:0 10:0";
        // The frame runs from 0 up to but not including 1056, so its right edge counts as outside
        // and the drop is not taken.
        QTest::newRow("on the right edge") << 1056.0f << 20.0f << false << RUNS << "2:0 10:0";
    }
    void a_drop_on_the_table_finds_its_cell() {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(bool, taken);
        QFETCH(QString, sets);
        QFETCH(QString, cells);
        Host h;
        // The bounds must be known before the drop, because the point is checked against them
        // before it is turned into a cell.
        h.table.set_frame_bounds({0, 0, 1056, 474});
        QCOMPARE(h.table.drop_on_table(1, x, y), taken);
        QCOMPARE(h.sets(), sets);
        QCOMPARE(h.cells(), cells);
    }

    // The board's own free cells: the end of the set whose last tile stands just left,
    // the front of the set just right, or else a new set where the tile is dropped.
    void a_drop_on_a_free_cell_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("sets");
        QTest::addColumn<QString>("cells");
        // A place is written as cell:column:row. The run fills columns 2 to 5, which makes 6 the
        // cell right behind it; the nines start at 10, so 9 is the one just before them.
        QTest::newRow("right after a set's last tile") << "cell:6:0" << "41,42,43,44,1 31,32,33" << "2:0 10:0";
        QTest::newRow("one cell further") << "cell:7:0" << "41,42,43,44 31,32,33 1" << "2:0 10:0 7:0";
        QTest::newRow("just left of a set") << "cell:9:0" << "41,42,43,44 1,31,32,33" << "2:0 9:0";
        QTest::newRow("free felt") << "cell:7:2" << "41,42,43,44 31,32,33 1" << "2:0 10:0 7:2";
    }
    void a_drop_on_a_free_cell() {
        QFETCH(QString, place);
        QFETCH(QString, sets);
        QFETCH(QString, cells);
        Host h;
        h.table.set_frame_bounds({0, 0, 1056, 474});
        h.table.render();
        h.table.drop_tile_on(1, place);
        QCOMPARE(h.sets(), sets);
        QCOMPARE(h.cells(), cells);
    }

    void frame_points_and_cells() {
        Host h;
        h.table.set_frame_bounds({10, 20, 100, 50});
        // Pointer positions are turned into positions within the frame by taking off its origin:
        // (10, 20) becomes (0, 0). With a width of 100 starting at 10, x = 110 is the first point
        // outside.
        QCOMPARE(h.table.frame_pointer(10, 20), (std::optional<std::pair<float, float>>{{0, 0}}));
        QVERIFY(!h.table.frame_pointer(110, 30));
        // Comparisons with NaN are false, so a check that merely looked for "too far left" or "too
        // far right" would let it through. It has to yield no point.
        QVERIFY(!h.table.frame_pointer(std::nanf(""), 30));
        // Points above or left of the content are held to the first cell instead of giving a
        // negative one.
        QCOMPARE(h.table.cell_under(-30, -30), (Cell{0, 0}));
        QVERIFY(h.table.on_felt(10, 10));
        // 100 / 42.9 lies in column 2, where tile 41 stands, while (10, 10) is in the empty column
        // 0.
        QVERIFY(!h.table.on_felt(100, 10));
        // Zoomed in: the scroll and scale count.
        h.table.stage("zoomed");
        // At scale 2 a cell is 85.8 wide, so the same x of 100 now lies in column 1.
        QCOMPARE(h.table.cell_under(100, 10), (Cell{1, 0}));
    }

    void whole_sets_move_on_the_grid_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("grab");
        QTest::addColumn<QString>("cells");
        QTest::newRow("to a free row") << 0 << 2 << 0 << "2:0 0:2";
        // The pointer is in column 5 but holds the second tile, so the set starts one column
        // earlier, at 4.
        QTest::newRow("held by its second tile") << 5 << 2 << 1 << "2:0 4:2";
        // The nines then fill columns 20 to 22, and column 23 stays free behind them.
        QTest::newRow("past the last column, kept on the grid") << 23 << 1 << 0 << "2:0 20:1";
        // Column 3 of row 0 is under the red run, so the nines stay where they were; neither set
        // gives way.
        QTest::newRow("onto the other set") << 3 << 0 << 0 << "2:0 10:0";
    }
    void whole_sets_move_on_the_grid() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, grab);
        QFETCH(QString, cells);
        Host h;
        // Hold the nines over the cell, then drop them.
        const float pitch = 1.1f * 39, height = 1.7f * 39;
        h.table.hold(pitch * float(column) + 5, height * float(row) + 5, {0, 0, 1056, 474}, 1, std::uint64_t(grab));
        // While held, the drag records the pointer's own cell. The grabbed tile and the grid's
        // edge are taken into account at the drop: 23 is recorded here, and 20 comes out.
        QCOMPARE(h.table.set_drag(), (SetDrag{0, 1, std::uint64_t(column), std::uint64_t(row), std::uint64_t(grab)}));
        h.table.drop_set(1);
        QCOMPARE(h.cells(), cells);
        // State 2 means no set is being dragged. Returning to it makes the second drop below do
        // nothing.
        QCOMPARE(h.table.set_drag().state, 2u);
        QCOMPARE(h.sets(), RUNS);
        // A set drop without its drag state does nothing.
        h.table.drop_set(1);
        QCOMPARE(h.cells(), cells);
    }

    void holding_a_set_outside_the_area_clears_the_drag() {
        Host h;
        h.table.hold(100, 10, {0, 0, 1056, 474}, 1, 0);
        QCOMPARE(h.table.set_drag().state, 0u);
        QVERIFY(h.table.pointer_inside());
        h.table.hold(1056, 10, {0, 0, 1056, 474}, 1, 0);  // the right edge is outside
        QCOMPARE(h.table.set_drag().state, 2u);
        QVERIFY(!h.table.pointer_inside());
        h.table.carry(50, 60, {10, 20, 100, 100});
        QVERIFY(h.table.pointer_inside());
        // The pointer is kept relative to the area it was given with: (50, 60) less the origin
        // (10, 20) is (40, 40).
        QCOMPARE(h.table.pointer(), (std::pair<float, float>{40, 40}));
    }

    void rack_drops_follow_the_rack_order_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");  // the order afterwards
        QTest::newRow("own order: placed") << "own" << 4 << 0 << 0 << "own";
        // A chosen column has no meaning in a sorted rack, so placing a tile within its row
        // switches the setting to the player's own order and keeps the cell.
        QTest::newRow("sorted, within the row: becomes own") << "number" << 7 << 3 << 0 << "own";
        QTest::newRow("sorted, to another row: stays sorted") << "number" << 7 << 0 << 1 << "number";
    }
    void rack_drops_follow_the_rack_order() {
        QFETCH(QString, order);
        QFETCH(int, tile);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, after);
        Host h;
        h.t.set("rack_order", order.toStdString());
        h.table.drop_on_rack(std::uint32_t(tile), std::uint64_t(column), std::uint64_t(row));
        QCOMPARE(QString(morvane_kit::settings::chosen(settings::RACK_ORDER, h.t.desk.context).data()), after);
        const auto cells = h.table.shown_cells();
        const auto at = std::find_if(cells.begin(), cells.end(), [&](const rack::TilePlace& p) { return p.id == std::uint32_t(tile); });
        QCOMPARE(at->cell.row, std::size_t(row));
        // The column is checked for the own order alone; in a rack that stays sorted, the sorting
        // decides it and just the row follows the drop.
        if (after == "own") QCOMPARE(at->cell.column, std::size_t(column));
        QVERIFY(!h.t.record("racks").is_null());
    }

    void a_tile_from_the_table_returns_to_a_rack_cell() {
        Host h;
        h.t.set("rack_order", "own");
        h.table.drop_tile(1, NewSet{});
        // One call does two things: it takes the tile off the table into the rack, which empties
        // its set, and places it in the given cell.
        h.table.drop_on_rack(1, 0, 0);
        QCOMPARE(h.sets(), RUNS);
        const auto cells = h.table.shown_cells();
        QCOMPARE(std::find_if(cells.begin(), cells.end(), [](const rack::TilePlace& p) { return p.id == 1; })->cell, (Cell{0, 0}));
        // A tile of the table at the start of the turn stays on the table.
        h.table.drop_on_rack(41, 0, 0);
        QCOMPARE(h.sets(), RUNS);
    }

    void marking_follows_what_may_move_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("table");
        QTest::newRow("own turn") << "runs" << false << true;
        QTest::newRow("another's turn") << "waiting" << false << false;
        QTest::newRow("looking back") << "runs" << true << false;
    }
    void marking_follows_what_may_move() {
        QFETCH(QString, fixture);
        QFETCH(bool, back);
        QFETCH(bool, table);
        Host h(fixture);
        // The local string named fixture does not hide the namespace, because a name before :: is
        // looked up among namespaces and types alone.
        if (back) QVERIFY(h.handle.replay(fixture::steps()[0]));
        const std::uint32_t on_table = h.table.draft().sets[0][0].id;
        h.table.mark(int(on_table), false);
        QCOMPARE(h.table.marks().marked(on_table), table);
        QCOMPARE(h.table.tiles_movable(), table);
        // Rack tiles stay markable and movable in all three rows, even in another's turn or while
        // looking back; the limits concern the table's tiles.
        h.table.mark(1, false);
        QVERIFY(h.table.marks().marked(1));
        QVERIFY(h.table.rack_movable());
    }

    void shift_runs_from_the_table_into_the_rack() {
        Host h;
        h.t.set("rack_order", "own");
        h.show_again();
        h.table.mark(33, false);
        // The last table tile, then the first rack tile of the rack's first row.
        const auto order = h.table.mark_order();
        // The marking order lists the table first. Its 4 + 3 tiles take indices 0 to 6, so 33 is
        // at 6 and index 7 is the first rack tile.
        const auto first_rack = order[7];
        h.table.mark(int(first_rack), true);
        QCOMPARE(h.table.marks().ids, (std::vector<std::uint32_t>{33, first_rack}));
        // A watcher has no rack to drag.
        Host watcher("runs", "p-cy");
        QVERIFY(!watcher.table.rack_movable());
    }

    void staging_texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sets");
        QTest::addColumn<QString>("cells");
        // Commands are joined by +, their parts by -, and the tiles of one set by a dot. The nines
        // end at column 12, so the first new set starts at 14 and fills up to 16, and the next
        // starts at 18, each with one free column before it.
        QTest::newRow("order") << "order-1.2.3-4.5.6" << "41,42,43,44 31,32,33 1,2,3 4,5,6" << "2:0 10:0 14:0 18:0";
        QTest::newRow("order, a part skipped") << "order-1.x.3" << "41,42,43,44 31,32,33 1,3" << "2:0 10:0 7:0";
        // front puts the tile first and leaves the set's start at its cell, whereas join-left
        // below moves the start one column left, from 10 to 9.
        QTest::newRow("front") << "front-7-0" << "7,41,42,43,44 31,32,33" << "2:0 10:0";
        QTest::newRow("front without a set") << "front-7-" << RUNS << "2:0 10:0";
        QTest::newRow("front without a tile") << "front--0" << RUNS << "2:0 10:0";
        QTest::newRow("end") << "end-7-1" << "41,42,43,44 31,32,33,7" << "2:0 10:0";
        // The unreadable part is passed over and the numbers close up: set 1, column 4, row 1. Two
        // numbers alone are too few, and nothing moves.
        QTest::newRow("move, a part skipped") << "move-1-x-4-1" << RUNS << "2:0 4:1";
        QTest::newRow("move with two numbers") << "move-1-4" << RUNS << "2:0 10:0";
        // An unknown command is skipped without stopping the ones behind it: tile 8 still arrives.
        QTest::newRow("the middle command unknown") << "front-7-0+bogus+end-8-1" << "7,41,42,43,44 31,32,33,8"
                                                    << "2:0 10:0";
        // 7a is not read as 7; the part is dropped as a whole, and the command lacks a number.
        QTest::newRow("a letter in a number") << "end-7a-1" << RUNS << "2:0 10:0";
        QTest::newRow("join from the left") << "join-left-7-1" << "41,42,43,44 7,31,32,33" << "2:0 9:0";
        QTest::newRow("laying two") << "laying-two" << "41,42,43,44 1,2 31,32,33" << "2:0 7:0 10:0";
        QTest::newRow("wrong") << "wrong" << "41,42,43,44 31,32,33 1" << "2:0 10:0 0:0";
        QTest::newRow("rejoin") << "rejoin-42" << RUNS << "2:0 10:0";
        QTest::newRow("back") << "order-1+back-1" << RUNS << "2:0 10:0";
        QTest::newRow("drop at") << "drop-at-1-5-6" << "41,42,43,44 31,32,33 1" << "2:0 10:0 5:6";
        QTest::newRow("new-marked without marks") << "new-marked" << RUNS << "2:0 10:0";
        // The range mark extends from 2 to 3. Two tiles do not fit before column 2 with a free
        // cell between, so they go to column 7, between the sets.
        QTest::newRow("new-marked") << "mark-2+markto-3+new-marked" << "41,42,43,44 31,32,33 2,3" << "2:0 10:0 7:0";
    }
    void staging_texts() {
        QFETCH(QString, text);
        QFETCH(QString, sets);
        QFETCH(QString, cells);
        Host h;
        h.t.set("rack_order", "own");
        h.show_again();
        h.handle.stage(text.toStdString());
        QCOMPARE(h.sets(), sets);
        QCOMPARE(h.cells(), cells);
    }

    void staging_holds_zooms_and_asks() {
        Host h;
        h.handle.stage("zoomed+tile-held");
        QCOMPARE(h.table.zoom(), (zoom::Zoom{0, 0, 2.0f}));
        QCOMPARE(h.table.carrying(), std::optional<std::uint32_t>(1));
        QVERIFY(h.table.lift_held());
        h.table.carry_ended();  // a held lift survives the drawing
        QVERIFY(h.table.carrying());
        h.handle.stage("joining-left-5-1");
        // The nines start at 10, so a tile about to join them from the left hovers over column 9.
        QCOMPARE(h.table.hover_cell(), std::optional(Cell{9, 0}));
        h.handle.stage("set-held-over");
        QCOMPARE(h.table.set_drag(), (SetDrag{1, 1, 2, 0, 0}));
        h.handle.stage("penalty-asked");
        QVERIFY(h.table.penalty_asked());
        // Staging the penalty question first lays 44 as its own set, so that the table differs
        // from the start of the turn.
        QCOMPARE(h.sets(), QString("41,42,43 31,32,33 44"));
        // A table of single tiles has nothing to take off.
        Host singles("start");
        singles.handle.stage("order-1-2+penalty-asked");
        QVERIFY(!singles.table.penalty_asked());
        // "rack-arranged" keeps the rack every time.
        Host racked;
        racked.handle.stage("rack-arranged");
        // The last tile (13 black, at the end of row 1) goes first in row 0; the tile
        // then at column 2 moves on to column 4.
        const auto& kept = *racked.table.rack_cells();
        QVERIFY(std::find(kept.begin(), kept.end(), rack::TilePlace{8, {0, 0}}) != kept.end());
        QVERIFY(std::find(kept.begin(), kept.end(), rack::TilePlace{9, {4, 0}}) != kept.end());
        // The stored rack is erased so that the second staging has to write it again, although the
        // arrangement it makes is already in place.
        racked.t.desk.edit().root["players"]["p"]["games"]["tile-rummy"].erase("racks");
        racked.handle.stage("rack-arranged");
        QVERIFY(!racked.t.record("racks").is_null());
    }

    void insertion_places_over_a_set() {
        const float p = 40;
        const auto places = drop_places(0, 3, p, 3 * p, 30);
        // The first two numbers are the first and last insertion position, both included: 0 to 3
        // gives four places for three tiles.
        QCOMPARE(places.size(), 4u);
        QCOMPARE(places[0], (Place{0, 0, 20, 0.9f}));
        // With a pitch of 40 the end places are half as wide as the inner ones: 0 to 20, then 20
        // to 60, and the last from 100 to 120. Each inner place is centred on the border between
        // two tiles.
        QCOMPARE(places[1], (Place{1, 20, 40, 40}));
        QCOMPARE(places[3], (Place{3, 100, 20, 120 - 0.9f}));
        QVERIFY(drop_places(2, 1, p, 3 * p, 30).empty());
        // An unusable total width does not spoil the first place, which takes its width from the
        // pitch: 40 / 2.
        QCOMPARE(drop_places(0, 0, p, std::nanf(""), 30)[0].width, 20.0f);
    }

    void edge_scrolling_steps_the_zoomed_table_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("ox");  // the offset after two ticks
        QTest::addColumn<float>("oy");
        // The band is 36 wide: 800 - 36 is 764, which itself is still outside it. Each tick moves
        // the offset by 14, so two ticks give 28.
        QTest::newRow("the right band") << 765.0f << 300.0f << 28.0f << 0.0f;
        QTest::newRow("just inside the band's edge") << 764.0f << 300.0f << 0.0f << 0.0f;
        QTest::newRow("the bottom-right corner") << 790.0f << 590.0f << 28.0f << 28.0f;
        // The scrolling task does run in this row, but an offset of 0 cannot go lower.
        QTest::newRow("the left band at offset 0") << 35.0f << 300.0f << 0.0f << 0.0f;
    }
    void edge_scrolling_steps_the_zoomed_table() {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, ox);
        QFETCH(float, oy);
        Host h;
        morvane_kit::FakeTimers timers(h.t.clock);
        // The fake timers follow the Host's clock, so ticks come from advancing it and not from
        // real waiting. They must be in place before the carry can start a task.
        h.table.set_timers(timers);
        h.table.stage("zoomed");
        const Bounds area{0, 0, 800, 600};
        const auto [payload, ids] = h.table.dragged(h.table.draft().rack[0], 40);
        h.table.carry_start(payload, ids);
        // Entering straight into a band does not scroll: the pointer must first have
        // been away from every edge.
        h.table.carry(x, y, area);
        QVERIFY(!h.table.edging());
        h.table.carry(400, 300, area);
        h.table.carry(x, y, area);
        h.table.carry(x, y, area);  // no second task
        // The last condition covers the left band, where the task runs although no offset changes.
        QCOMPARE(h.table.edging(), ox != 0 || oy != 0 || x < 36);
        // Two ticks of 30 ms.
        h.t.clock.advance(std::chrono::milliseconds(60));
        QCOMPARE(h.table.zoom().x, ox);
        QCOMPARE(h.table.zoom().y, oy);
        // The carry ends: the task stops at its next tick.
        h.table.drop_tile(payload.tile.id, NewSet{});
        h.t.clock.advance(std::chrono::milliseconds(30));
        QVERIFY(!h.table.edging());
        // Besides the flag, no timer may stay behind that would fire later.
        QCOMPARE(timers.waiting(), 0u);
    }

    void edge_scrolling_holds_at_the_content_edge_and_never_at_scale_one() {
        Host h;
        morvane_kit::FakeTimers timers(h.t.clock);
        h.table.set_timers(timers);
        const Bounds area{0, 0, 800, 600};
        h.table.carry_start(h.table.dragged(h.table.draft().rack[0], 40).first, {1});
        h.table.carry(400, 300, area);
        h.table.carry(790, 300, area);
        QVERIFY(!h.table.edging());  // the table fits
        h.table.stage("zoomed");
        // The pointer was already away from the edges during this carry, so it need not visit the
        // middle again after zooming.
        h.table.carry(790, 300, area);
        // Sixty ticks of 14 would give 840. The content at scale 2 is 1600 wide in an area of 800,
        // so the offset is held at 800.
        h.t.clock.advance(std::chrono::milliseconds(30 * 60));
        QCOMPARE(h.table.zoom().x, 800.0f);
    }

    void gestures_pan_and_zoom_about_the_pointer() {
        Host h;
        h.table.set_frame(400, 300);
        h.table.wheel(0, 120, true, 200, 150);
        // 120 upwards with zooming on gives a factor of 1.25. The point under the pointer stays
        // put: 200 * 1.25 - 200 is 50, and 150 * 1.25 - 150 is 37.5.
        QCOMPARE(h.table.zoom(), (zoom::Zoom{50, 37.5f, 1.25f}));
        h.table.wheel(-20, -10, false, 0, 0);
        // Without zooming the wheel scrolls, and its deltas are subtracted: 50 + 20 and 37.5 + 10.
        QCOMPARE(h.table.zoom(), (zoom::Zoom{70, 47.5f, 1.25f}));
        h.table.pan(1000, 1000);  // held at the top left
        QCOMPARE(h.table.zoom(), (zoom::Zoom{0, 0, 1.25f}));
        h.table.pinch(10, 0, 0);
        // 1.25 * 10 would be 12.5; the scale is held at 4.
        QCOMPARE(h.table.zoom().scale, 4.0f);
        h.table.pinch(0, 0, 0);  // no factor: nothing
        QCOMPARE(h.table.zoom().scale, 4.0f);
        // At 2.5 the cell under a frame point counts the scroll.
        h.table.stage("zoomed");
        // Staging put the zoom back to scale 2 at offset 0, so a factor of 1.25 gives exactly 2.5,
        // and pinching about (0, 0) leaves the offset alone.
        h.table.pinch(1.25, 0, 0);
        QCOMPARE(h.table.zoom().scale, 2.5f);
        const float t = 39 * 2.5f;
        QCOMPARE(h.table.cell_under(1.1f * t * 3 + 1, 1.7f * t + 1), (Cell{3, 1}));
        // Column 2 of row 0 is covered by tile 41, while the first cell is free.
        QVERIFY(!h.table.felt_at(1.1f * t * 2 + 1, 1));
        QVERIFY(h.table.felt_at(1, 1));
    }

    void set_kinds() {
        const Tile r5{1, Colour::red, 5}, b5{2, Colour::blue, 5}, r6{3, Colour::red, 6}, b6{4, Colour::blue, 6};
        const Tile j{5, std::nullopt, std::nullopt, true}, r9{6, Colour::red, 9};
        // 0 stands for tiles of one number and 1 for one colour in sequence; a joker fits in with
        // either. 2 is the answer when neither holds, or when a single plain tile, or none, leaves
        // it open.
        QCOMPARE(kind({r5, b5, j}), 0u);
        QCOMPARE(kind({r5, r6}), 1u);
        QCOMPARE(kind({r5, b6}), 2u);
        QCOMPARE(kind({j, r9}), 2u);
        QCOMPARE(kind({j, j}), 2u);
    }
};

// Starts the tests under a QCoreApplication, which needs no display but still provides the event
// loop that deliver() pumps.
QTEST_GUILESS_MAIN(TileRummyTurn)
#include "tst_tilerummy_turn.moc"

// The rules helpers that guide input: set values and the opening count, marks with
// Shift ranges, the laid order of a group, rack arrangements and their stored form,
// the table layout of sets, the pruning of per-game records, and the zoom steps.

#include <QTest>

#include "protocols/tilerummy/src/lib/layout.h"
#include "protocols/tilerummy/src/lib/marks.h"
#include "protocols/tilerummy/src/lib/rack.h"
#include "protocols/tilerummy/src/settings/settings.h"

using namespace tilerummy;
using morvane_api::json::Json;
using morvane_kit::grid::Cell;

namespace {

Json j(const char* text) { return Json::parse(text); }

// Builds a numbered tile. The arguments follow the order of the fields, with the joker flag last.
Tile n(std::uint32_t id, Colour c, std::uint8_t number) { return {id, c, number, false}; }
Tile joker(std::uint32_t id) { return {id, std::nullopt, std::nullopt, true}; }

// A set written as "r5 j b13": colour letter and number, or j for a joker.
Set set_of(const QString& text) {
    // Ids count up from 100 in the order written, jokers included: "r5 j b13" gives 100, 101 and
    // 102. Tests that expect ids from here rely on that.
    Set out;
    std::uint32_t id = 100;
    for (const auto& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (word == "j") {
            out.push_back(joker(id++));
            continue;
        }
        const QChar c = word[0];
        // Each letter other than r, b and g ends up as black, so black has no letter of its own to
        // check for.
        const Colour colour = c == 'r' ? Colour::red : c == 'b' ? Colour::blue : c == 'g' ? Colour::green : Colour::black;
        // The number is what follows the colour letter: "b13" gives 13.
        out.push_back(n(id++, colour, static_cast<std::uint8_t>(word.mid(1).toInt())));
    }
    return out;
}

// Each triple is id, column, row. The order of the list is kept, and it matters, since the tests
// also compare the order in which tiles are returned.
rack::Arrangement cells(std::initializer_list<std::tuple<std::uint32_t, std::size_t, std::size_t>> list) {
    rack::Arrangement out;
    for (const auto& [id, c, r] : list) out.push_back({id, {c, r}});
    return out;
}

// All tiles are red and get the number id % 13 + 1, so ids 1 to 12 give 2 to 13 and sort in the
// order of their ids. Id 13 would wrap to 1 and break that.
std::vector<Tile> tiles(std::initializer_list<std::uint32_t> ids) {
    std::vector<Tile> out;
    for (auto id : ids) out.push_back(n(id, Colour::red, static_cast<std::uint8_t>(id % 13 + 1)));
    return out;
}

}  // namespace

// The tests hand small hand-made racks, sets and layouts to the helpers and compare the whole
// result. Tests with a _data slot run once per row of it. set_of, cells and tiles above keep the
// input short; their fixed numbering is what makes the expected ids readable.
class TileRummyRules : public QObject {
    Q_OBJECT
private slots:
    // ("k" = black, as the blue "b" is taken)
    void sets_are_worth_their_run_or_group_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QList<int>>("values");  // empty: no valid set
        QTest::newRow("two tiles") << "r5 r6" << QList<int>{};
        // The joker stands between 1 and 3 and so counts as 2.
        QTest::newRow("a run") << "r1 j r3 r4" << QList<int>{1, 2, 3, 4};
        // As a run this would need 14 and 15, which don't exist, so just the group of 13s is left.
        QTest::newRow("13 and two jokers: a group, not a run to 15") << "k13 j j" << QList<int>{13, 13, 13};
        // Here both readings are possible: the run 11 + 12 + 13 = 36 and the group 3 x 13 = 39.
        // The higher one wins.
        QTest::newRow("jokers before 13: the group's 39 beats the run's 36") << "j j k13" << QList<int>{13, 13, 13};
        QTest::newRow("jokers before 5: the group's 15 beats 12") << "j j r5" << QList<int>{5, 5, 5};
        // The same tiles as in the row before, laid the other way round: the run is now 5 + 6 + 7
        // = 18 against 15 for the group.
        QTest::newRow("jokers after 5: the run's 18 beats 15") << "r5 j j" << QList<int>{5, 6, 7};
        // The run 1 + 2 + 3 and the group 2 + 2 + 2 are both worth 6, and the values tell which
        // one was chosen.
        QTest::newRow("a tie goes to the group") << "j r2 j" << QList<int>{2, 2, 2};
        // The joker would have to be a 0, and a group is ruled out because 1 and 2 differ.
        QTest::newRow("a run would start at 0") << "j r1 r2" << QList<int>{};
        QTest::newRow("four colours of one number") << "r7 b7 g7 k7" << QList<int>{7, 7, 7, 7};
        // There are four colours, so a fifth tile can't belong to a group, not even as a joker.
        QTest::newRow("five never a group") << "r7 b7 g7 k7 j" << QList<int>{};
        QTest::newRow("a colour twice") << "r7 r7 b7" << QList<int>{};
        QTest::newRow("colours mixed in a run") << "r5 b6 r7" << QList<int>{};
    }
    void sets_are_worth_their_run_or_group() {
        QFETCH(QString, set);
        QFETCH(QList<int>, values);
        // The replaced letter changes no colour: k and x both reach the last case in set_of, which
        // is black.
        const auto got = worths(set_of(set.replace('k', 'x')));
        // An empty list in the row means that no value at all may come back, which is not the same
        // as a value of zero.
        QCOMPARE(got.has_value(), !values.isEmpty());
        if (got) {
            QList<int> list;
            for (auto v : *got) list << int(v);
            QCOMPARE(list, values);
        }
    }

    void the_opening_counts_marked_tiles_from_the_own_rack() {
        // A run worth 5 + 6 + 7 on the table, an invalid pair, and a rack 9.
        const std::vector<Set> sets{{n(1, Colour::red, 5), joker(2), n(3, Colour::red, 7)},
                                    {n(4, Colour::blue, 3), n(5, Colour::blue, 9)}};
        const std::vector<Tile> rack{n(6, Colour::green, 9)};
        // Tiles 3 and 5 are left out, so each marked trio below holds one tile that must not
        // count: 5 + 6 = 11 without the 7 of tile 3, and 3 + 9 = 12 without the 9 of tile 5.
        const std::vector<std::uint32_t> own{1, 2, 4, 6};
        QCOMPARE(opening_value(sets, rack, own, {}), 0u);
        // The joker counts at its place in the run; tile 3 is not the player's.
        QCOMPARE(opening_value(sets, rack, own, {1, 2, 3}), 11u);
        // The pair is no set: its tiles count their numbers.
        QCOMPARE(opening_value(sets, rack, own, {4, 5, 6}), 12u);
    }

    void clicks_toggle_and_shift_marks_a_range() {
        const std::vector<std::uint32_t> order{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        // clicked() returns new marks and leaves the old ones as they were, so the result has to
        // be assigned.
        Marks m = Marks{}.clicked(15, false, order);
        QCOMPARE(m.ids, (std::vector<std::uint32_t>{15}));
        QCOMPARE(m.anchor, std::optional<std::uint32_t>(15));
        // Shift marks from the anchor 15 back to 12. Tile 15 is marked already and isn't added
        // twice; the new ones follow in the order of the row, not from the anchor outwards.
        m = m.clicked(12, true, order);
        QCOMPARE(m.ids, (std::vector<std::uint32_t>{15, 12, 13, 14}));
        // The anchor is still 15 and not the tile clicked last, so this range runs from 15 to 19.
        // The marks of the first range stay.
        m = m.clicked(19, true, order);
        QCOMPARE(m.ids, (std::vector<std::uint32_t>{15, 12, 13, 14, 16, 17, 18, 19}));
        QCOMPARE(m.anchor, std::optional<std::uint32_t>(15));
        // Unmarking a tile that is not the anchor still drops the anchor; Shift then
        // acts as a plain click.
        m = m.clicked(13, false, order);
        QVERIFY(!m.anchor && !m.marked(13));
        // Without an anchor there is no range to mark: 10 alone is marked and becomes the new
        // anchor.
        m = m.clicked(10, true, order);
        QCOMPARE(m.anchor, std::optional<std::uint32_t>(10));
        QCOMPARE(m.ids.back(), 10u);
        QCOMPARE(m.clicked(10, true, order), m);  // on the anchor itself: nothing
        // A Shift-click on a tile outside the order toggles it.
        m = m.clicked(99, true, order);
        QVERIFY(m.marked(99));
        QCOMPARE(m.anchor, std::optional<std::uint32_t>(99));
    }

    // Both ways of narrowing keep the order in which the tiles were marked, so within({3, 1})
    // still gives 1, 3. The anchor survives only while its own tile stays marked, and an unknown
    // id such as 7 is ignored.
    void marks_narrow_and_drop() {
        const Marks m{{1, 2, 3}, 3};
        QCOMPARE(m.within({1, 2}), (Marks{{1, 2}, std::nullopt}));
        QCOMPARE(m.within({3, 1}), (Marks{{1, 3}, 3}));
        QCOMPARE(m.without({2}), (Marks{{1, 3}, 3}));
        QCOMPARE(m.without({3, 7}), (Marks{{1, 2}, std::nullopt}));
    }

    void a_group_is_laid_as_a_clean_run_or_in_mark_order_data() {
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QList<int>>("laid");
        QTest::newRow("red 7 5 6 laid low to high") << "r7 r5 r6" << QList<int>{101, 102, 100};
        // In mark order the ids are 100 for the 7, 101 for the 5 and 102 for the 6, so low to high
        // gives 101, 102, 100.
        QTest::newRow("a joker keeps mark order") << "r5 r6 j" << QList<int>{100, 101, 102};
        QTest::newRow("two colours keep mark order") << "r5 b6 r7" << QList<int>{100, 101, 102};
    }
    void a_group_is_laid_as_a_clean_run_or_in_mark_order() {
        QFETCH(QString, tiles);
        QFETCH(QList<int>, laid);
        const Set set = set_of(tiles);
        QList<int> got;
        // The ids are passed in the order written, so that order stands for the order of marking.
        for (auto id : laid_order(ids_of(set), set)) got << int(id);
        QCOMPARE(got, laid);
        // Unmarked tiles stay behind.
        QCOMPARE(laid_order({set[0].id}, set).size(), 1u);
    }

    void sorted_cells_put_half_rounded_up_in_the_top_row() {
        // Five tiles split into three above and two below. The helper's numbers rise with the ids,
        // so the sorted order is 1 to 5.
        const auto five = rack::sorted_cells(tiles({1, 2, 3, 4, 5}), false);
        QCOMPARE(five, cells({{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 0, 1}, {5, 1, 1}}));
        QCOMPARE(rack::sorted_cells(tiles({1}), false), cells({{1, 0, 0}}));
        QVERIFY(rack::sorted_cells({}, false).empty());
    }

    void sorting_keeps_rows_and_fills_new_tiles_below_twenty() {
        rack::Arrangement full;
        std::vector<Tile> rack;
        // Fills row 0 with twenty tiles, the number from which a row takes no new ones.
        for (std::uint32_t k = 0; k < 20; ++k) {
            full.push_back({k, {k, 0}});
            rack.push_back(n(k, Colour::red, 1));
        }
        for (std::uint32_t k = 0; k < 3; ++k) {
            full.push_back({20 + k, {k, 1}});
            rack.push_back(n(20 + k, Colour::blue, 1));
        }
        // Tile 99 is on the rack but has no cell yet, so sorting has to find a row for it.
        rack.push_back(n(99, Colour::black, 2));
        auto sorted = rack::sorted_rows(full, rack, false);
        const auto placed = std::find_if(sorted.begin(), sorted.end(), [](const rack::TilePlace& p) { return p.id == 99; });
        // Row 0 is full with twenty tiles and row 1 holds three, so the new tile goes to row 1.
        QCOMPARE(placed->cell.row, 1u);
        // Seventeen more tiles in columns 3 to 19 bring row 1 to twenty as well, which leaves row
        // 2 for tile 99.
        for (std::uint32_t k = 0; k < 17; ++k) {
            full.push_back({30 + k, {3 + k, 1}});
            rack.push_back(n(30 + k, Colour::green, 1));
        }
        sorted = rack::sorted_rows(full, rack, false);
        const auto third = std::find_if(sorted.begin(), sorted.end(), [](const rack::TilePlace& p) { return p.id == 99; });
        QCOMPARE(third->cell.row, 2u);
        // Every row is packed from column 0 in sort order.
        QCOMPARE(rack::sorted_rows(cells({{5, 4, 1}, {3, 9, 1}}), tiles({3, 5}), false), cells({{3, 0, 1}, {5, 1, 1}}));
    }

    void kept_adds_new_tiles_to_the_shorter_row() {
        // Rows of equal size: the new tile goes to row 0 after its last column.
        QCOMPARE(rack::kept(cells({{1, 0, 0}, {2, 3, 1}}), tiles({1, 2, 9}), false),
                 cells({{1, 0, 0}, {2, 3, 1}, {9, 1, 0}}));
        // Row 1 shorter; a tile gone from the rack is dropped.
        QCOMPARE(rack::kept(cells({{1, 0, 0}, {2, 1, 0}, {7, 5, 1}}), tiles({1, 2, 9}), false),
                 cells({{1, 0, 0}, {2, 1, 0}, {9, 0, 1}}));
    }

    void a_dropped_tile_pushes_its_run_right() {
        // Row 0 has tiles at columns 2, 3 and 4, a gap at 5 and a tile at 6. The gap is what ends
        // a push.
        const auto start = cells({{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 6, 0}, {5, 2, 1}});
        // Column 0 is free, so nothing has to move.
        QCOMPARE(rack::placed(start, 9, 0, 0), cells({{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 6, 0}, {5, 2, 1}, {9, 0, 0}}));
        // Tiles 1, 2 and 3 each move one column and the last of them fills the gap at 5, so tile 4
        // at column 6 stays.
        QCOMPARE(rack::placed(start, 9, 2, 0), cells({{1, 3, 0}, {2, 4, 0}, {3, 5, 0}, {4, 6, 0}, {5, 2, 1}, {9, 2, 0}}));
        // A tile placed again leaves its old cell.
        QCOMPARE(rack::placed(start, 4, 2, 1), cells({{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {5, 3, 1}, {4, 2, 1}}));
        // Two tiles need two columns: 9 and 8 take 3 and 4, and tiles 2 and 3 move to 5 and 6. The
        // one gap isn't enough this time, so tile 4 moves on to 7.
        QCOMPARE(rack::placed_all(start, {9, 8}, 3, 0),
                 cells({{1, 2, 0}, {2, 5, 0}, {3, 6, 0}, {4, 7, 0}, {5, 2, 1}, {9, 3, 0}, {8, 4, 0}}));
    }

    void laying_out_resolves_claims_on_one_cell() {
        const auto placed = rack::laid_out({3, 2}, rack::in_row_all(cells({{1, 0, 0}}), {7, 8}, 1));
        // No tile may get lost when claims collide, so all three are still there.
        QCOMPARE(placed.size(), 3u);
        // The later claim on (0, 1) moves on to the next free cell.
        QCOMPARE(placed[1].key, 8u);
        QCOMPARE(placed[1].cell, (Cell{0, 1}));
        QCOMPARE(placed[2].key, 7u);
        QCOMPARE(placed[2].cell, (Cell{1, 1}));
        // A cell beyond the columns moves to the next row.
        const auto wide = rack::laid_out({2, 2}, cells({{1, 5, 0}, {2, 0, 0}}));
        QCOMPARE(wide[0].cell, (Cell{0, 1}));
    }

    void racks_read_their_stored_forms_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("reads");
        // A cell is written as id, column, row. The "at" beside it is not part of the arrangement.
        QTest::newRow("cells") << R"({"cells": [[4, 1, 0], [5, 0, 1]], "at": 3})" << true;
        // In the rows form the place in the list is the column: 4 and 6 get columns 0 and 1 of row
        // 0, and 5 gets column 0 of row 1.
        QTest::newRow("two rows") << R"({"rows": [[4, 6], [5]]})" << true;
        QTest::newRow("three rows") << R"({"rows": [[4], [5], [6]]})" << false;
        // Columns are unsigned, so -1 has to fail instead of turning into a huge column.
        QTest::newRow("bad cell") << R"({"cells": [[4, -1, 0]]})" << false;
        QTest::newRow("not an object") << "[1]" << false;
    }
    void racks_read_their_stored_forms() {
        QFETCH(QString, entry);
        QFETCH(bool, reads);
        const auto read = rack::read(Json::parse(entry.toStdString()));
        QCOMPARE(read.has_value(), reads);
        // The tag is a plain C string; comparing it with a QString compares the text and not the
        // addresses.
        if (QTest::currentDataTag() == QString("two rows")) QCOMPARE(*read, cells({{4, 0, 0}, {6, 1, 0}, {5, 0, 1}}));
    }

    void stored_records_round_trip() {
        const auto arrangement = cells({{4, 1, 0}, {5, 0, 1}});
        // Writing adds the time under "at", which reading passes over, so the arrangement comes
        // back equal.
        const Json stored = rack::stored(arrangement, 77);
        QCOMPARE(QString::fromStdString(stored.dump()), QString(R"({"cells":[[4,1,0],[5,0,1]],"at":77})"));
        QCOMPARE(rack::read(stored), std::optional(arrangement));
        const Json drawn = rack::stored_drawn({3, 9}, 5);
        QCOMPARE(QString::fromStdString(drawn.dump()), QString(R"({"drawn":[3,9],"at":5})"));
        QCOMPARE(rack::read_drawn(drawn), (std::vector<std::uint32_t>{3, 9}));
        // A bad list of drawn tiles reads as an empty one, while a bad arrangement gives no value.
        QVERIFY(rack::read_drawn(j(R"({"drawn": "x"})")).empty());
    }

    void stale_games_are_all_but_the_eleven_newest_others_data() {
        QTest::addColumn<int>("others");
        QTest::addColumn<QStringList>("stale");
        QTest::newRow("eleven others") << 11 << QStringList{};
        // Twelve others are one too many for the eleven that are kept, and g0 has the lowest time.
        QTest::newRow("twelve others: the oldest") << 12 << QStringList{"g0"};
        // Thirteen of the fourteen have a time, g0 to g12. The newest eleven are g2 to g12, which
        // leaves g1 and g0, and an entry without a time ranks behind them all.
        QTest::newRow("fourteen others") << 14 << QStringList{"g1", "g0", "g-no-time"};
    }
    void stale_games_are_all_but_the_eleven_newest_others() {
        QFETCH(int, others);
        QFETCH(QStringList, stale);
        Json kind = Json::object();
        // The current game gets the oldest time there is, so it would be the first to go if it
        // weren't exempt.
        kind["current"] = {{"at", 0}};
        const int timed = others == 14 ? others - 1 : others;
        for (int k = 0; k < timed; ++k) kind["g" + std::to_string(k)] = {{"at", 100 + k}};
        if (others == 14) kind["g-no-time"] = Json::object();
        QStringList got;
        for (const auto& id : rack::stale(kind, "current")) got << QString::fromStdString(id);
        QCOMPARE(got, stale);
        QVERIFY(rack::stale(j("[]"), "current").empty());
    }

    void drawn_tiles_follow_the_players_own_draws() {
        View before;
        before.seat = 0;
        before.rack = tiles({1, 2});
        before.last = Last{1, "play", 3};
        View after = before;
        after.rack = tiles({1, 2, 7});
        after.last = Last{0, "draw", 0};
        // The last move is a draw by seat 0, the player's own, so the tile that is new on the rack
        // is the drawn one.
        QCOMPARE(rack::drawn(&before, after, {}), (std::vector<std::uint32_t>{7}));
        // Another player's turn keeps what was remembered and still on the rack.
        View later = after;
        later.last = Last{1, "pass", 0};
        // Tile 9 was remembered but is no longer on the rack, so it is dropped.
        QCOMPARE(rack::drawn(&after, later, {7, 9}), (std::vector<std::uint32_t>{7}));
        // Without a previous view the remembered tiles are filtered.
        QCOMPARE(rack::drawn(nullptr, after, {2, 9}), (std::vector<std::uint32_t>{2}));
    }

    void sets_claim_their_kept_places_by_shared_tiles() {
        const morvane_kit::grid::Grid g{10, 4};
        const std::vector<Set> sets{{n(1, Colour::red, 1), n(2, Colour::red, 2)}, {n(3, Colour::red, 3), n(4, Colour::red, 4)}};
        // Both share one tile with the entry: the first listed claims it.
        const layout::Layout kept{{{2, 3}, {5, 1}}};
        const auto placed = layout::placed(g, sets, kept);
        QCOMPARE(placed[0].cell, (Cell{5, 1}));
        // The second set finds its entry taken and gets the first free place instead.
        QCOMPARE(placed[1].cell, (Cell{0, 0}));
        // Two tiles take three columns, one more than the set holds.
        QCOMPARE(placed[0].width, 3u);
        // An entry whose tiles are all gone claims nothing; an empty set takes one cell,
        // a long one the whole row.
        const std::vector<Set> other{{}, Set(12, n(9, Colour::blue, 1))};
        const auto free = layout::placed(g, other, kept);
        QCOMPARE(free[0].width, 1u);
        QCOMPARE(free[1].width, 10u);
        // The empty set holds the first cell of row 0, so ten columns are free only from row 1 on.
        QCOMPARE(free[1].cell, (Cell{0, 1}));
    }

    void a_dragged_set_lands_within_the_grid() {
        const morvane_kit::grid::Grid g{10, 4};
        const std::vector<layout::Placed> placed{{{2, 0}, 0, 4}, {{6, 1}, 1, 3}};
        // The landing stays at the left edge, column 0, and never goes below it.
        QCOMPARE(*layout::landing(g, placed, 0, 1, 2, 3), (layout::Landing{0, 2, 4, true}));
        // The set is four columns wide in a grid of ten, so 6 is the last column where it fits.
        QCOMPARE(*layout::landing(g, placed, 0, 9, 2, 0), (layout::Landing{6, 2, 4, true}));
        // Columns 5 to 8 would cover the other set, which holds 6 to 8 in row 1. The landing is
        // still returned, but marked as not free.
        QCOMPARE(*layout::landing(g, placed, 0, 5, 1, 0), (layout::Landing{5, 1, 4, false}));
        // There is no set with index 5, so there is nothing to land.
        QVERIFY(!layout::landing(g, placed, 5, 0, 0, 0));
    }

    void layouts_follow_joins_and_lifts() {
        const layout::Layout start{{{1, 2, 3}, {4, 0}}, {{7}, {0, 1}}};
        const Set target{n(1, Colour::red, 1), n(2, Colour::red, 2), n(3, Colour::red, 3)};
        // Tile 9 goes in front and the entry takes the given cell. The other entry is left alone.
        QCOMPARE(layout::joined(start, target, 9, {3, 0}),
                 (layout::Layout{{{9, 1, 2, 3}, {3, 0}}, {{7}, {0, 1}}}));
        const Set reordered{n(2, Colour::red, 2), n(1, Colour::red, 1), n(3, Colour::red, 3)};
        // The entry is found by its tiles in their exact order; with 2 ahead of 1 none matches,
        // and the layout comes back unchanged.
        QCOMPARE(layout::joined(start, reordered, 9, {3, 0}), start);
        // Taking the first tile off moves the entry from column 4 to 5, so tiles 2 and 3 stay
        // where they lie.
        QCOMPARE(layout::lifted_from(start, 1), (layout::Layout{{{2, 3}, {5, 0}}, {{7}, {0, 1}}}));
        // Lifting the last tile of an entry removes the entry, so none is left without tiles.
        QCOMPARE(layout::lifted_from(start, 7), (layout::Layout{{{1, 2, 3}, {4, 0}}}));
    }

    void stored_layouts_keep_their_base() {
        const layout::Layout mine{{{1, 2}, {4, 0}}};
        const layout::Layout base{{{1, 2}, {0, 0}}};
        const Json entry = layout::stored(mine, 9, base);
        // "on" holds the layout this one was based on, in the same form as "cells": the ids, then
        // column and row.
        QCOMPARE(QString::fromStdString(entry.dump()), QString(R"({"cells":[[[1,2],4,0]],"at":9,"on":[[[1,2],0,0]]})"));
        QCOMPARE(layout::read(entry), std::optional(mine));
        QCOMPARE(layout::read_on(entry), std::optional(base));
        // Without a base nothing can be read back as one, so the two cases can be told apart.
        QVERIFY(!layout::read_on(layout::stored(mine, 9, std::nullopt)));
    }

    void trials_travel_as_arrangements_and_name_what_is_tried() {
        const std::vector<Set> base{{n(1, Colour::red, 1), n(2, Colour::red, 2)}, {n(3, Colour::blue, 5), n(4, Colour::blue, 6)}};
        const std::vector<At> at{{0, 0}, {4, 0}};
        // The arrangement starts without places; the loop below adds one for each set, in the same
        // order as the sets.
        Arranging trial{layout::arranging(base), {}};
        for (const auto& a : at) trial.at.push_back({{a.col, a.row}});
        const auto [sets, places] = layout::watched(trial);
        QCOMPARE(sets, base);
        QCOMPARE(places, layout::shared(base, at));
        QVERIFY(layout::trying(base, base).empty());
        // Swapping tiles between sets tries both; reordering within a set tries nothing.
        const std::vector<Set> swapped{{n(1, Colour::red, 1), n(4, Colour::blue, 6)}, {n(3, Colour::blue, 5), n(2, Colour::red, 2)}};
        // Just 2 and 4 changed places, but all tiles of both sets are listed, in their new order,
        // because each set as a whole has changed.
        QCOMPARE(layout::trying(base, swapped), (std::vector<std::uint32_t>{1, 4, 3, 2}));
        const std::vector<Set> reordered{{n(2, Colour::red, 2), n(1, Colour::red, 1)}, base[1]};
        QVERIFY(layout::trying(base, reordered).empty());
        const std::vector<layout::Placed> placed{{{3, 1}, 1, 3}};
        // What is sent is the cell alone, without the index and the width.
        QCOMPARE(layout::sent(placed, 2), (std::vector<At>{{3, 1}}));
    }

    void zoom_steps_stay_between_one_and_four_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("factor");
        QTest::addColumn<float>("scaled");
        QTest::addColumn<float>("ox");
        QTest::addColumn<float>("oy");
        // The point in the middle of the frame stays put: 200 x 1.25 - 200 = 50 across and 150 x
        // 1.25 - 150 = 37.5 down.
        QTest::newRow("in about the centre") << 1.0f << 0.0f << 0.0f << 1.25f << 1.25f << 50.0f << 37.5f;
        // Keeping the centre would give (400 + 200) x 0.8 - 200 = 280, but at 1.6 the content
        // reaches only 400 x 1.6 - 400 = 240 past the frame. Down it is 180 in place of 210.
        QTest::newRow("out, clamped") << 2.0f << 400.0f << 300.0f << 0.8f << 1.6f << 240.0f << 180.0f;
        // The scale can't go below 1, and at 1 the content just fills the frame, so the offset
        // returns to 0.
        QTest::newRow("out from one") << 1.0f << 10.0f << 10.0f << 0.8f << 1.0f << 0.0f << 0.0f;
        // 3.5 x 1.25 would be 4.375. The offset has to follow the scale that is really reached, 4,
        // or the centre would drift.
        QTest::newRow("never past four") << 3.5f << 0.0f << 0.0f << 1.25f << 4.0f << 200.0f / 3.5f * 4 - 200 << 150.0f / 3.5f * 4 - 150;
    }
    void zoom_steps_stay_between_one_and_four() {
        QFETCH(float, scale);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, factor);
        QFETCH(float, scaled);
        QFETCH(float, ox);
        QFETCH(float, oy);
        // The point is the centre, 200 and 150, of a frame of 400 by 300. QCOMPARE allows floats a
        // small difference, which the divided values need.
        const auto z = zoom::Zoom{x, y, scale}.by(factor, 200, 150, 400, 300);
        QCOMPARE(z.scale, scaled);
        QCOMPARE(z.x, ox);
        QCOMPARE(z.y, oy);
        // No frame yet: the offset stays at 0.
        QCOMPARE(zoom::Zoom{}.by(1.25f, 0, 0, 0, 0), (zoom::Zoom{0, 0, 1.25f}));
    }

    void designs_are_chosen_by_name() {
        QCOMPARE(settings::palette_of("wood").body, 0xD2A96Fu);
        QCOMPARE(settings::palette_of("celadon").rim, 0x6F9474u);
        // A name that is not known gives the default palette and no error.
        QCOMPARE(settings::palette_of("marble"), settings::Palette{});
    }
};

// These helpers need no window either, so a plain application without GUI is enough to run them.
QTEST_GUILESS_MAIN(TileRummyRules)
#include "tst_tilerummy_rules.moc"

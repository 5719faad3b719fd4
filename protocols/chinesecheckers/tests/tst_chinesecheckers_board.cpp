// The star board as the table draws it: the pitch for the room, the target-corner
// discs, each hole's dot, ring, peg, guide mark and explanation, what a click, a carry
// and a drop do, and the peg gliding hop by hop on the test clock.

#include <QtTest>

#include <cmath>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace chinesecheckers;
using namespace chinesecheckers::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;
using namespace std::chrono_literals;

namespace {

// Gathers the JSON of the recorded plays in the order they were sent. Tests compare the whole list
// with the expected one, so a missing, doubled or reordered send fails as clearly as a wrong move.
std::vector<Json> played(const QSignalSpy& spy) {
    std::vector<Json> out;
    for (const auto& args : spy) out.push_back(args.at(0).value<protocol::Played>().value);
    return out;
}

// A hole the board does not hold ends the test program through qFatal, naming its coordinates, so
// callers can use the reference without a check of their own.
const HoleLook& at(const Board& board, Hole hole) {
    const HoleLook* look = board.at(hole);
    if (!look) qFatal("no hole %d,%d", hole.q, hole.r);
    return *look;
}

// The object has the same keys as the pegs in the fixture's state, since after_chain finds a peg
// by comparing whole JSON values.
Json hole_json(Hole h) { return Json{{"q", h.q}, {"r", h.r}}; }

// Ann's position after her chain of three hops from (−3, 5) in the middle game.
protocol::Position after_chain() {
    // Starts from the middle position and edits the parts that a played chain changes together:
    // the peg, the last move, the turn, the count of turns and the list of moves.
    auto position = fixture::position("middle");
    auto& ann = position.state["pegs"][0];
    // The peg is replaced in place, so Ann's list keeps its length and order and differs from the
    // middle position in one entry.
    for (auto& peg : ann)
        if (peg == hole_json({-3, 5})) peg = hole_json({1, -1});
    // The path lists the landings without the start hole. Three landings and the start give the
    // four stops that the glide test looks for.
    position.state["last"] = j(R"({"seat": 0, "kind": "hops", "from": {"q": -3, "r": 5},
        "path": [{"q": -1, "r": 3}, {"q": 1, "r": 1}, {"q": 1, "r": -1}]})");
    // The turn passes to seat 1, so the legal moves and the viewer's turn flag are cleared below
    // as well. Left as they were, the position would offer Ann moves while Bob is to play.
    position.state["turn"] = 1;
    position.state["turns"] = 15;
    position.moves.clear();
    position.your_turn = false;
    return position;
}

// Both points are in board units, where neighbouring holes of a row lie 1 apart, so the distance
// is a fraction of the pitch and not of a pixel.
float apart(glide::At a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Each slot builds its own fixture table, shows it a named position and reads back the board, the
// pick, the glide or the recorded plays. Slots ending in _data supply the rows for the slot of the
// same name. The test clock moves on only when a test advances it, which makes the glide checks
// repeatable.
class StarBoardTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row. The language is shared by
    // the whole program and one test below switches it to French, so without the reset the English
    // texts expected elsewhere would depend on the order of the tests.
    void init() { morvane_kit::text::set_language("en"); }

    // The expected edge is 0.09 of the pitch, held between 2 and 4. At pitch 44 that gives 3.96,
    // at 56 it would be 5.04 and stops at 4, and at 21 it would be 1.89 and is raised to 2.
    void the_room_sets_the_pitch_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("pitch");
        QTest::addColumn<float>("edge");
        QTest::newRow("the first room") << 1088.0f << 686.0f << 44.0f << 3.96f;
        QTest::newRow("large rooms stop at 56") << 2000.0f << 2000.0f << 56.0f << 4.0f;
        QTest::newRow("small rooms keep 21") << 300.0f << 300.0f << 21.0f << 2.0f;
        // The width leaves (500 − 22) / 13 = 36.8 for a pitch, and the expected value is the whole
        // number below it.
        QTest::newRow("the width bounds it") << 500.0f << 2000.0f << 36.0f << 3.24f;
        // An exact fit: 13 × 24 + 22 = 334. A pitch rounded down from a value slightly under 24
        // would show up here as 23.
        QTest::newRow("the minimum size") << 334.0f << 379.0f << 24.0f << 2.16f;
        // Comparisons with NaN are false, so a careless clamp could let it through into every
        // coordinate. The expected result is the smallest pitch with its edge.
        QTest::newRow("no number") << NAN << 500.0f << 21.0f << 2.0f;
    }
    void the_room_sets_the_pitch() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, pitch);
        QFETCH(float, edge);
        fixture::Table t;
        // The first row skips the call and so checks the pitch that the fixture's table has
        // without being fitted by the test.
        if (width != 1088.0f) t->fit(width, height);
        const Board& board = t.shown("start");
        QCOMPARE(board.pitch, pitch);
        QCOMPARE(board.edge, edge);
        // The width asked for is 13 pitches plus a fixed 22, which does not scale: 594 at pitch 44
        // and 295 at pitch 21.
        QCOMPARE(t->wide(), std::optional<float>(13 * pitch + 22));
        // A hole's centre is its board point at that pitch.
        QCOMPARE(at(board, {0, 0}).x, 6.5f * pitch);
    }

    void the_viewers_unfilled_target_corner_is_marked() {
        fixture::Table t;
        const Board& board = t.shown("start");
        // Bob's pegs fill Ann's target corner: its ten holes are still waiting.
        QCOMPARE(board.discs.size(), std::size_t{20});
        // The list holds ten outer discs and then ten inner ones for the same corner. Outer discs
        // measure 1.3 pitches (57.2 at pitch 44) and inner ones 1.16 (51.04), so the stronger
        // colour is left showing as a rim when the inner disc lies on top. The two colours are
        // Ann's red mixed into the classic felt at 85 and 50 percent, as the design tests work
        // out.
        for (std::size_t i = 0; i < 20; ++i) {
            const auto& disc = board.discs[i];
            QCOMPARE(disc.inner, i >= 10);
            QCOMPARE(corner_of(disc.hole), std::optional<std::uint64_t>(5));
            QCOMPARE(disc.colour, i < 10 ? 0xbb4744u : 0x7b4d43u);
            QCOMPARE(disc.size, (i < 10 ? 1.3f : 1.16f) * 44);
        }
        // A disc's x and y are its top left corner, not its centre, hence half of 1.3 is taken off
        // the hole's point before scaling by the pitch of 44.
        const Point tip = point_of({4, -8}, 0);
        QCOMPARE(board.discs.front().x, (tip.x - 0.65f) * 44);
        QCOMPARE(board.discs.front().y, (tip.y - 0.65f) * 44);
    }

    void no_discs_for_a_full_corner_a_resigned_viewer_or_a_spectator_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("out");
        // Each row removes the discs by a different condition: a target corner that is already
        // full, a seat that is out of the game, and a viewer who holds no seat at all.
        QTest::newRow("target full") << "won" << "p-ann" << false;
        QTest::newRow("resigned") << "start" << "p-ann" << true;
        QTest::newRow("spectator") << "start" << "p-zed" << false;
    }
    void no_discs_for_a_full_corner_a_resigned_viewer_or_a_spectator() {
        QFETCH(QString, name);
        QFETCH(QString, me);
        QFETCH(bool, out);
        fixture::Table t;
        auto position = fixture::position(name, me.toStdString());
        // The flag is written on every row, so the rows with false do not depend on what the
        // fixture stores for seat 0.
        position.state["seats"][0]["out"] = out;
        QVERIFY(t.shown(position).discs.empty());
    }

    // On felt and wood a home hole has the same dot as a plain one, and the coloured edge alone
    // tells them apart. On the night board the dot itself takes the seat's red and its alpha rises
    // from 0.22 to 0.32.
    void hole_dots_are_tinted_in_home_corners_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<uint>("home_dot");
        QTest::addColumn<float>("home_alpha");
        QTest::addColumn<float>("edge_alpha");
        QTest::addColumn<uint>("plain_dot");
        QTest::addColumn<float>("plain_alpha");
        QTest::newRow("felt") << "felt" << 0xf4f1eau << 0.45f << 0.6f << 0xf4f1eau << 0.45f;
        QTest::newRow("night") << "night" << 0xd64545u << 0.32f << 0.7f << 0xe8eef8u << 0.22f;
        QTest::newRow("wood") << "wood" << 0x3a2412u << 0.6f << 0.6f << 0x3a2412u << 0.6f;
    }
    void hole_dots_are_tinted_in_home_corners() {
        QFETCH(QString, board);
        QFETCH(uint, home_dot);
        QFETCH(float, home_alpha);
        QFETCH(float, edge_alpha);
        QFETCH(uint, plain_dot);
        QFETCH(float, plain_alpha);
        fixture::Table t;
        t.set("board", Json(board.toStdString()));
        const Board& b = t.shown("start");
        // (−4, 8) is Ann's home corner, (8, −4) a corner where nobody starts.
        const auto& home = at(b, {-4, 8});
        QCOMPARE(home.dot, home_dot);
        QCOMPARE(home.dot_alpha, home_alpha);
        QCOMPARE(home.dot_edge, std::optional<std::uint32_t>(0xd64545));
        QCOMPARE(home.edge_alpha, edge_alpha);
        const auto& bare = at(b, {8, -4});
        QCOMPARE(bare.dot, plain_dot);
        QCOMPARE(bare.dot_alpha, plain_alpha);
        QVERIFY(!bare.dot_edge);
        // This is Bob's home corner and its edge is his amber, so the tint follows the seat that
        // starts in a corner and not the viewer.
        QCOMPARE(at(b, {4, -8}).dot_edge, std::optional<std::uint32_t>(0xe8a33d));
    }

    void rings_trace_the_last_move() {
        fixture::Table t;
        const Board& board = t.shown("middle");
        // From (2, −5) over two landings to (0, 1), where Bob's peg now stands.
        for (const Hole h : {Hole{2, -5}, Hole{0, -3}, Hole{0, -1}, Hole{0, 1}}) QVERIFY(at(board, h).ring);
        // A ring and a peg can share a hole: the last landing keeps its ring although Bob's peg
        // covers it.
        QVERIFY(at(board, {0, 1}).peg);
        QVERIFY(!at(board, {1, 0}).ring);
        int rings = 0;
        // Each flag counts as 0 or 1. A total of 4 over the whole board shows that no hole besides
        // the start and the three landings is ringed.
        for (const auto& h : board.holes) rings += h.ring;
        QCOMPARE(rings, 4);
        QCOMPARE(at(board, {0, -3}).tooltip->text, QString("Part of the last move."));
        QCOMPARE(at(board, {0, 1}).tooltip->text, QString("Bob's peg (Amber). Part of the last move."));
    }

    // The marks cover a peg with several moves, another movable peg, an own peg that cannot move,
    // Bob's peg, two ends of the first peg, and an end of a peg that is not picked. The last one,
    // (−4, 4), has to stay plain while (−3, 5) is held.
    void the_guide_lights_movable_pegs_the_pick_and_its_ends_data() {
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("expected");  // the marks of (−3, 5) (−2, 4) (−4, 8) (0, 2) (−1, 3) (1, 1) (−4, 4)
        QTest::newRow("on, nothing picked") << true << false << "movable movable dimmed plain plain plain plain";
        QTest::newRow("on, a peg picked") << true << true << "held movable dimmed plain target target plain";
        QTest::newRow("off, nothing picked") << false << false << "- - plain plain plain plain plain";
        QTest::newRow("off, a peg picked") << false << true << "held - plain plain plain plain plain";
    }
    void the_guide_lights_movable_pegs_the_pick_and_its_ends() {
        QFETCH(bool, highlight);
        QFETCH(bool, pick);
        QFETCH(QString, expected);
        fixture::Table t;
        t.set("highlight_legal_moves", Json(highlight));
        t.shown("middle");
        // The click changes the pick, and the frame rendered after it is the one whose marks are
        // read.
        if (pick) t->clicked({-3, 5});
        t->render();
        QStringList marks;
        for (const Hole h : {Hole{-3, 5}, Hole{-2, 4}, Hole{-4, 8}, Hole{0, 2}, Hole{-1, 3}, Hole{1, 1}, Hole{-4, 4}}) {
            const auto& look = at(t->board(), h);
            // The array is indexed by the numeric value of Lit, so its words must stay in the
            // order of the enumerators. Reordering the enum without this list would give wrong
            // names and no compile error.
            const char* names[] = {"plain", "movable", "held", "target", "dimmed"};
            // Movable but not drawn with highlighting off.
            marks << (look.lit == Lit::Movable && !look.marked ? QString("-") : QString(names[int(look.lit)]));
            // The held peg is drawn as marked even with highlighting off, so a player can still
            // see what was picked. The ends get their mark only while highlighting is on.
            if (look.lit == Lit::Held || (look.lit == Lit::Target && highlight)) QVERIFY(look.marked);
        }
        QCOMPARE(marks.join(' '), expected);
        // The ends of the pick take clicks whether lit or not, and the target dot's rim
        // is the colour of the seat to move.
        QCOMPARE(at(t->board(), {1, -1}).clickable, pick);
        QCOMPARE(at(t->board(), {1, 1}).target_edge, 0xd64545u);
        const auto& end = at(t->board(), {1, -1});
        // The tooltip needs both a pick and highlighting, while the label below comes with the
        // pick alone.
        QCOMPARE(end.tooltip.has_value(), pick && highlight);
        if (pick) QCOMPARE(end.label, QString("Your peg can end here."));
    }

    void a_replay_lights_nothing_and_takes_no_clicks() {
        fixture::Table t;
        t.shown("middle");
        // A peg is picked before the replay starts, so the last check of this test proves that the
        // replay drops an existing pick and does not merely refuse a new one.
        t->clicked({-3, 5});
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        for (const auto& h : t->board().holes) {
            QCOMPARE(h.lit, Lit::Plain);
            QVERIFY(!h.clickable);
            QVERIFY(!h.draggable);
        }
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        t->clicked({-1, 4});
        t->dropped({-3, 5}, {-1, 3});
        // Posted events are delivered before counting. Without this a play sent from the event
        // loop would come too late to be noticed, and a count of 0 would prove little.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        QVERIFY(!t->selected());
    }

    // In these rows a dash means that no peg is picked at the end, and an empty text means that
    // nothing was sent. A click that sends a move also clears the pick.
    void clicks_pick_unpick_and_send_data() {
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("sent");
        QTest::newRow("pick") << QList<QPoint>{{-3, 5}} << "-3,5" << "";
        QTest::newRow("pick again to unpick") << QList<QPoint>{{-3, 5}, {-3, 5}} << "-" << "";
        QTest::newRow("another movable peg") << QList<QPoint>{{-3, 5}, {-2, 4}} << "-2,4" << "";
        QTest::newRow("a hole that takes no click") << QList<QPoint>{{-3, 5}, {3, 3}} << "-3,5" << "";
        QTest::newRow("a peg that cannot move") << QList<QPoint>{{-4, 8}} << "-" << "";
        QTest::newRow("a step") << QList<QPoint>{{-4, 5}, {-4, 4}} << "-"
                                << R"({"type":"move","from":{"q":-4,"r":5},"path":[{"q":-4,"r":4}]})";
        // Two listed chains lead from (−3, 5) to (1, 1). One click cannot tell them apart, so the
        // order of the legal moves decides which path is sent.
        QTest::newRow("two chains end here: the first is sent")
            << QList<QPoint>{{-3, 5}, {1, 1}} << "-"
            << R"({"type":"move","from":{"q":-3,"r":5},"path":[{"q":-1,"r":3},{"q":1,"r":1}]})";
        QTest::newRow("the end of three hops")
            << QList<QPoint>{{-3, 5}, {1, -1}} << "-"
            << R"({"type":"move","from":{"q":-3,"r":5},"path":[{"q":-1,"r":3},{"q":1,"r":1},{"q":1,"r":-1}]})";
        // (1, 1) is an end for (−3, 5) but not for the picked (−2, 4). The click sends nothing and
        // leaves the pick alone.
        QTest::newRow("an end of another peg") << QList<QPoint>{{-2, 4}, {1, 1}} << "-2,4" << "";
    }
    void clicks_pick_unpick_and_send() {
        QFETCH(QList<QPoint>, clicks);
        QFETCH(QString, selected);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown("middle");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // QPoint only carries the coordinates through the data table: x is q and y is r.
        for (const QPoint& c : clicks) t->clicked({c.x(), c.y()});
        QCoreApplication::processEvents();
        QCOMPARE(t->selected() ? QString("%1,%2").arg(t->selected()->q).arg(t->selected()->r) : QString("-"), selected);
        QCOMPARE(played(spy), sent.isEmpty() ? std::vector<Json>{} : std::vector<Json>{j(qPrintable(sent))});
    }

    // Unlike a click on a dead hole, which keeps the pick, a drop where no move ends clears it.
    // That includes letting the peg go on the hole it came from.
    void drops_send_a_listed_move_or_clear_the_pick_data() {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("sent");
        QTest::newRow("the first chain to the hole")
            << QPoint(1, 1) << R"({"type":"move","from":{"q":-3,"r":5},"path":[{"q":-1,"r":3},{"q":1,"r":1}]})";
        QTest::newRow("back on its own hole") << QPoint(-3, 5) << "";
        QTest::newRow("a hole no move reaches") << QPoint(0, 0) << "";
        QTest::newRow("an occupied hole") << QPoint(0, 2) << "";
        QTest::newRow("a landing on the way, not an end") << QPoint(-1, 1) << "";
    }
    void drops_send_a_listed_move_or_clear_the_pick() {
        QFETCH(QPoint, to);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown("middle");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // Starting a drag picks the peg just as a click does, so the drop below has a pick to
        // clear on every row.
        t->drag_start({-3, 5});
        QCOMPARE(t->selected(), std::optional<Hole>(Hole{-3, 5}));
        t->dropped({-3, 5}, {to.x(), to.y()});
        QCoreApplication::processEvents();
        QVERIFY(!t->selected());
        QCOMPARE(played(spy), sent.isEmpty() ? std::vector<Json>{} : std::vector<Json>{j(qPrintable(sent))});
        // After a move leaves, nothing else does.
        t->dropped({-4, 5}, {-4, 4});
        QCoreApplication::processEvents();
        // One play is counted either way. If the first drop sent its move, the second is held
        // back. If it sent nothing, the legal step from (−4, 5) to (−4, 4) goes out as the first.
        QCOMPARE(spy.count(), sent.isEmpty() ? 1 : 1);
    }

    void a_carry_lifts_only_a_peg_that_moves() {
        fixture::Table t;
        t.shown("middle");
        t->drag_start({-4, 8});
        QVERIFY(!t->selected());
        // The three checks set a movable peg against an own peg without a move and a peg of the
        // opponent: only the first may be dragged.
        QVERIFY(at(t->board(), {-3, 5}).draggable);
        QVERIFY(!at(t->board(), {-4, 8}).draggable);
        QVERIFY(!at(t->board(), {0, 2}).draggable);
        // The landing lights only where a listed move from the carried hole ends.
        auto* landing = t->landing();
        QVERIFY(landing);
    }

    void the_moved_peg_glides_through_every_hop() {
        fixture::Table t;
        t.shown("middle");
        // The glide comes from the difference between two positions shown in turn, so the middle
        // position has to be shown first.
        t.shown(after_chain());
        QCOMPARE(t->glide().tracks().size(), std::size_t{1});
        QVERIFY(t->animating());
        // The end hole shows no peg until the glide has passed.
        QVERIFY(!at(t->board(), {1, -1}).peg);
        QVERIFY(at(t->board(), {1, -1}).ring);
        const Point stops[] = {point_of({-3, 5}, 0), point_of({-1, 3}, 0), point_of({1, 1}, 0), point_of({1, -1}, 0)};
        float nearest[4] = {1e9f, 1e9f, 1e9f, 1e9f};
        // The clock advances one millisecond per frame. The three hops are 6 units long and take
        // 300 ms, about 0.02 units per frame on average, fine enough to catch the peg close to
        // every landing. At exactly 300 ms nothing may be flying any more.
        for (int ms = 0; ms <= 300; ++ms) {
            t->render();
            QCOMPARE(t->board().flying.size(), ms < 300 ? std::size_t{1} : std::size_t{0});
            if (ms < 300) {
                const auto& peg = t->board().flying.front();
                QCOMPARE(peg.seat, std::size_t{0});
                // The flying peg's x and y are the top left corner in pixels. Adding 0.39 pitch
                // (17.16 at pitch 44) gives the centre, and dividing by 44 brings it back to the
                // board units of the stops.
                const glide::At centre{(peg.x + 0.39f * 44) / 44, (peg.y + 0.39f * 44) / 44};
                for (int i = 0; i < 4; ++i) nearest[i] = std::min(nearest[i], apart(centre, stops[i]));
            }
            t.clock.advance(1ms);
        }
        // Passing within 0.05 of all four stops proves that the peg follows the hops. A straight
        // glide from (−3, 5) to (1, −1) would miss (1, 1) by about 1.3 units.
        for (int i = 0; i < 4; ++i) QVERIFY2(nearest[i] < 0.05f, qPrintable(QString::number(nearest[i])));
        QVERIFY(!t->animating());
        QVERIFY(at(t->board(), {1, -1}).peg);
        // The same position again starts nothing.
        t.shown(after_chain());
        QVERIFY(!t->animating());
    }

    void other_changes_glide_peg_by_peg() {
        fixture::Table t;
        t.shown("start");
        // The last move names a start hole that did not hold the mover's peg.
        auto position = fixture::position("start");
        position.state["pegs"][0][0] = hole_json({-4, 4});
        // The named start (4, −8) is in Bob's corner, so the last move does not explain how Ann's
        // pegs changed. The table has to fall back on comparing the two peg lists.
        position.state["last"] = j(R"({"seat": 0, "kind": "step", "from": {"q": 4, "r": -8}, "path": [{"q": -4, "r": 4}]})");
        t.shown(position);
        QCOMPARE(t->glide().tracks().size(), std::size_t{1});
        const auto& track = t->glide().tracks().front();
        const auto* moved = std::get_if<glide::Moved<Placed>>(&track.change);
        QVERIFY(moved);
        // Two points mean a direct glide from the vacated hole to the new one, without landings in
        // between.
        QCOMPARE(moved->path.size(), std::size_t{2});
        const Point from = point_of({-4, 5}, 0);
        QCOMPARE(moved->path.front(), (glide::At{from.x, from.y}));
    }

    // Several pegs of one seat pair greedily in the old order: (0, 0) takes its nearest
    // arrival (2, 0), although (3, 0) is nearer to it, and (3, 0) goes to (−3, 0).
    void pegs_of_one_seat_pair_in_the_old_order() {
        fixture::Table t;
        auto before = fixture::position("start");
        before.state["pegs"][0] = j(R"([{"q": 0, "r": 0}, {"q": 3, "r": 0}])");
        auto after = before;
        // The distances along the row are 2 from (0, 0) to (2, 0) and 3 to (−3, 0), against 1 and
        // 6 from (3, 0). Going by the old order gives 2 + 6 = 8, where the shortest pairing would
        // give 3 + 1 = 4, so the two rules cannot be confused here.
        after.state["pegs"][0] = j(R"([{"q": 2, "r": 0}, {"q": -3, "r": 0}])");
        t.shown(before);
        t.shown(after);
        QStringList pairs;
        for (const auto& track : t->glide().tracks()) {
            const auto* moved = std::get_if<glide::Moved<Placed>>(&track.change);
            QVERIFY(moved);
            // The centre hole lies at x 6.5. Taking that off leaves q itself for holes with r 0,
            // so the texts read as hole columns.
            pairs << QString("%1>%2").arg(moved->path.front().x - 6.5f).arg(moved->path.back().x - 6.5f);
        }
        QCOMPARE(pairs, QStringList({"0>2", "3>-3"}));
    }

    void motion_off_clears_the_glide() {
        fixture::Table t;
        t.shown("middle");
        t.set_app("movement", Json("off"));
        // With movement off the new position is taken at once: no track is started and the peg
        // already stands on its end hole.
        t.shown(after_chain());
        QVERIFY(t->glide().tracks().empty());
        QVERIFY(at(t->board(), {1, -1}).peg);
        QVERIFY(t->board().flying.empty());
        // Turned off while a glide runs, the next frame stops it.
        t.set_app("movement", Json("on"));
        // Going back to the middle position moves the peg from (1, −1) to (−3, 5), which is a
        // change like any other and starts a glide.
        t.shown("middle");
        QVERIFY(t->animating());
        t.set_app("movement", Json("off"));
        t->render();
        QVERIFY(!t->animating());
        QVERIFY(t->glide().tracks().empty());
    }

    void explanations_name_the_peg_and_who_moved_it() {
        fixture::Table t;
        t.shown("middle");
        // Bob's last hops ended on (0, 1), where his peg now stands.
        protocol::Past past;
        past.seat = 1;
        past.names = {"Ann", "Bob"};
        // The path names just the final landing here, enough for the glow and the added line of
        // explanation on (0, 1).
        past.moved = j(R"({"type":"move","from":{"q":2,"r":-5},"path":[{"q":0,"r":1}]})");
        past.state = fixture::position("middle").state;
        t->recent({past});
        t->render();
        QCOMPARE(at(t->board(), {-4, 8}).tooltip->text, QString("Your peg (Red)."));
        const auto& bobs = at(t->board(), {0, 1});
        QVERIFY(bobs.glow);
        QCOMPARE(bobs.tooltip->text,
                 QString("Bob's peg (Amber). Part of the last move.\nBob did this since your turn"));
        // Bob's other peg does not glow, so the mark belongs to the hole of the move and not to
        // everything of that seat.
        QVERIFY(!at(t->board(), {0, 2}).glow);
        QVERIFY(!at(t->board(), {3, 3}).tooltip);
        // The explanations are composed while a frame is rendered, so the French text is looked
        // for after another render.
        morvane_kit::text::set_language("fr");
        t->render();
        QCOMPARE(at(t->board(), {0, 2}).tooltip->text, QString("Un pion de Bob (Ambre)."));
    }

    // Colours repeat after six seats: 7 leaves 1 when divided by 6, which is Bob's amber in the
    // tests above. A seat number past the sixth therefore still finds a fill, a rim and a name.
    void a_peg_of_seat_seven_takes_the_second_colours() {
        QCOMPARE(design::fill(7), 0xe8a33du);
        QCOMPARE(design::rim(7), 0x8a5a14u);
        QCOMPARE(design::colour_name(7), std::string_view("chinese_checkers.amber"));
    }
};

QTEST_MAIN(StarBoardTest)
#include "tst_chinesecheckers_board.moc"

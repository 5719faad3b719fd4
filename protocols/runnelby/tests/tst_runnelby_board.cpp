// What the table draws, as plain values: the unit from the room, the pools round the
// basin and what in them takes a click, the viewer's board with its lit rows, stones,
// tally marks and glows, the strip of other boards, the round summary and the designs.

#include <QSignalSpy>
#include <set>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/runnelby/src/settings/settings.h"

using namespace runnelby;
using namespace runnelby::view;
using fixture::j;
using morvane_kit::protocol::Position;
using namespace std::chrono_literals;

namespace {

// Merges a JSON patch into a copy of a fixture's state. Objects merge key by key, but an array
// replaces the old one whole: a patch with one pool leaves one pool, and a scores list of two
// entries is really that short.
Position with(const QString& name, const char* patch, std::string_view me = "p-ann") {
    Position p = fixture::position(name, me);
    p.state.merge_patch(j(patch));
    return p;
}

// Gives the first item with the key, or null. The pointer leads into the given vector, so it holds
// only as long as that vector is unchanged. Several tests follow it unchecked, and a renamed key
// then shows up as a crash, not as a failed comparison.
template <class T>
const T* find(const std::vector<T>& items, const std::string& key) {
    for (const auto& item : items)
        if (item.key == key) return &item;
    return nullptr;
}

// Keeps the order in which the scene lists its areas, so the comparisons also pin that order.
QStringList keys_of(const std::vector<Area>& areas, std::string_view prefix) {
    QStringList out;
    for (const auto& a : areas)
        if (a.key.starts_with(prefix)) out << QString::fromStdString(a.key);
    return out;
}

bool close(float a, float b) { return qAbs(a - b) < 0.01f; }

}  // namespace

// Qt runs each private slot as a test; a slot ending in _data fills the rows for the slot of the
// same name, and QFETCH must name a column with its exact type. Tests that need a table build
// their own, so picks and settings do not carry over. Unless a test calls fit, the unit is 56
// pixels, which is why 56 appears in the expected places and sizes.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Qt calls this after each test and each data row. The language is global, and expected texts
    // such as "Basin" and "Round 2" are English.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void the_unit_fits_the_room_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("unit");
        // The scene is 19 units wide and 11 high. At 56 it takes 1064 by 616 pixels; 57 would need
        // 1083, which is still under 1088, so the rows also pin some space kept free around the
        // scene.
        QTest::newRow("the default room") << 1088.f << 686.f << 56.f;
        QTest::newRow("rounded down, then held at 20") << 400.f << 300.f << 20.f;
        // The lower bound wins over fitting: at 20 the scene needs 380 by 220 pixels, more than
        // this room has.
        QTest::newRow("too small for 20") << 300.f << 200.f << 20.f;
        QTest::newRow("held at 60") << 2000.f << 1000.f << 60.f;
        // 1000 / 19 rounds down to 52 and 462 / 11 is 42, yet 51 and 40 are expected, again
        // because of the space kept free.
        QTest::newRow("the width decides") << 1000.f << 1000.f << 51.f;
        QTest::newRow("the height decides") << 2000.f << 462.f << 40.f;
    }
    void the_unit_fits_the_room() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, unit);
        fixture::Table t;
        // The room is set before the position is shown, because shown renders at once with the
        // unit then in force.
        t->fit(width, height);
        const Scene& s = t.shown("start");
        QCOMPARE(s.unit, unit);
        QCOMPARE(s.width, 19 * unit);
        QCOMPARE(s.height, 11 * unit);
    }

    // Rendering without a position must work and leave an empty scene with the starting palette.
    void nothing_to_draw_before_a_state() {
        fixture::Table t;
        t->render();
        QVERIFY(!t->scene().shown);
        QCOMPARE(t->stones()->count(), 0);
        QCOMPARE(t->palette(), FIRST_PALETTE);
    }

    void pools_sit_on_a_circle_from_the_top_data() {
        QTest::addColumn<QString>("pools");
        QTest::addColumn<QList<QPointF>>("at");  // in the ring area
        // The places are the top left corners of pools 95.2 wide, on a circle of radius 162.4
        // round (210, 210). Pool k of five stands 72k degrees clockwise from the top: x = 162.4 +
        // 162.4 sin(72k), y = 162.4 - 162.4 cos(72k). For k = 1 that is 162.4 + 154.45 = 316.85
        // and 162.4 - 50.18 = 112.22.
        QTest::newRow("five") << "[[0],[1],[2],[3],[4]]"
                              << QList<QPointF>{{162.4, 0}, {316.85, 112.22}, {257.86, 293.78}, {66.94, 293.78}, {7.95, 112.22}};
        QTest::newRow("one, above the basin") << "[[0]]" << QList<QPointF>{{162.4, 0}};
        QTest::newRow("none") << "[]" << QList<QPointF>{};
    }
    void pools_sit_on_a_circle_from_the_top() {
        QFETCH(QString, pools);
        QFETCH(QList<QPointF>, at);
        fixture::Table t;
        const Scene& s = t.shown(with("start", ("{\"pools\": " + pools.toStdString() + "}").c_str()));
        // The basin is always the first disc, even without pools, so pool i is disc i + 1.
        QCOMPARE(s.discs.size(), std::size_t(at.size() + 1));
        QCOMPARE(s.discs[0].key, std::string("basin"));
        // The basin starts at 14 + 112 = 126 and is 196 wide, which puts its centre at 224, or 210
        // inside the ring area.
        QVERIFY(close(s.discs[0].x, 0.25f * 56 + 2 * 56) && close(s.discs[0].size, 3.5f * 56));
        for (int i = 0; i < at.size(); ++i) {
            const Disc& d = s.discs[std::size_t(i) + 1];
            // The ring area begins a quarter unit, 14 pixels, into the scene. The tolerance is
            // wider than in close because the table gives the places to two decimals.
            QVERIFY2(qAbs(d.x - 14 - at[i].x()) < 0.05 && qAbs(d.y - 14 - at[i].y()) < 0.05,
                     qPrintable(QString("%1: %2, %3").arg(i).arg(d.x - 14).arg(d.y - 14)));
            QVERIFY(close(d.size, 1.7f * 56));
        }
    }

    void stones_fill_a_pool_row_by_row() {
        fixture::Table t;
        const Scene& s = t.shown(with("start", R"({"pools": [[3, 1, 4]]})"));
        const Disc& pool = s.discs[1];
        const float u = 56;
        // Two columns and two rows centred in a pool of 1.7 units: 0.31 margin, 0.5 stone, 0.08
        // gap, 0.5 stone, 0.31 margin. The third stone starts the second row.
        const QList<QPointF> places{{0.31 * u, 0.31 * u}, {0.89 * u, 0.31 * u}, {0.31 * u, 0.89 * u}};
        for (int k = 0; k < 3; ++k) {
            const Stone* stone = find(s.stones, "pool-stone-0-" + std::to_string(k));
            // A failed QVERIFY leaves the test function, so the lines below never follow a null
            // pointer.
            QVERIFY(stone);
            QVERIFY(qAbs(stone->x - pool.x - places[k].x()) < 0.01 && qAbs(stone->y - pool.y - places[k].y()) < 0.01);
            QVERIFY(close(stone->size, 0.5f * u));
            QVERIFY(stone->shadow);
        }
    }

    // Room for four: from five on, three stones and a count of the rest.
    void a_crowded_pool_shows_three_and_a_count_data() {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("shown");  // the places in the list of the stones drawn
        QTest::addColumn<QString>("more");   // "": no count
        QTest::newRow("four fit") << "[0,0,1,1]" << "0 1 2 3" << "";
        // The first three stones would all be colour 0 and hide colour 1. So each colour gets its
        // first stone, places 0 and 4, and the next stone in the list, place 1, fills the third
        // spot; 6 - 3 leaves "+3".
        QTest::newRow("six of two colours") << "[0,0,0,0,1,1]" << "0 1 4" << "+3";
        QTest::newRow("five of three colours") << "[2,2,3,4,4]" << "0 2 3" << "+2";
        QTest::newRow("seven of one colour") << "[1,1,1,1,1,1,1]" << "0 1 2" << "+4";
    }
    void a_crowded_pool_shows_three_and_a_count() {
        QFETCH(QString, pool);
        QFETCH(QString, shown);
        QFETCH(QString, more);
        fixture::Table t;
        // The same pool is laid out twice, so that keys built from the contents alone would
        // collide in the identity check below.
        const std::string pools = "{\"pools\": [" + pool.toStdString() + ", " + pool.toStdString() + "]}";
        const Scene& s = t.shown(with("start", pools.c_str()));
        QStringList drawn;
        // The prefix is 13 characters long; what remains is the stone's place in the pool's list.
        for (const auto& stone : s.stones)
            if (stone.key.starts_with("pool-stone-0-")) drawn << QString::fromStdString(stone.key.substr(13));
        QCOMPARE(drawn.join(' '), shown);
        const Label* count = find(s.labels, "pool-more-0");
        QCOMPARE(count ? count->text : QString(), more);
        // Every stone and click area keeps an identity of its own.
        QStringList keys;
        for (const auto& stone : s.stones) keys << QString::fromStdString(stone.key);
        for (const auto& area : s.targets) keys << QString::fromStdString(area.key);
        // If two keys were equal, removing duplicates would make the list shorter than the stones
        // and areas together.
        keys.removeDuplicates();
        QCOMPARE(keys.size(), int(s.stones.size() + s.targets.size()));
        // Every colour the pool holds is drawn, as long as there are no more than three.
        std::set<std::uint64_t> colours, drawn_colours;
        for (const auto& c : j(pool.toUtf8().constData())) colours.insert(c.get<std::uint64_t>());
        for (const auto& stone : s.stones)
            if (stone.key.starts_with("pool-stone-0-")) drawn_colours.insert(*stone.colour);
        QCOMPARE(drawn_colours.size(), std::min<std::size_t>(colours.size(), 3));
    }

    void the_basin_shows_each_colour_once_data() {
        QTest::addColumn<QString>("basin");
        QTest::addColumn<QString>("groups");  // colour×count
        QTest::addColumn<float>("stone");     // in units
        QTest::addColumn<float>("box");
        // Groups come in order of colour, not in the order of the list: 3, 1, 3, 0 becomes one 0,
        // one 1 and two 3s.
        QTest::newRow("three colours") << "[3,1,3,0]" << "0×1 1×1 3×2" << 0.5f << 2.45f;
        // Five colours get smaller stones, 21.28 pixels instead of 28, in a wider box, 166.6
        // instead of 137.2. The rows do not test four colours, so they leave open where the change
        // happens.
        QTest::newRow("all five") << "[4,3,2,1,0,0]" << "0×2 1×1 2×1 3×1 4×1" << 0.38f << 2.975f;
        QTest::newRow("empty") << "[]" << "" << 0.5f << 2.45f;
    }
    void the_basin_shows_each_colour_once() {
        QFETCH(QString, basin);
        QFETCH(QString, groups);
        QFETCH(float, stone);
        QFETCH(float, box);
        fixture::Table t;
        const Scene& s = t.shown(with("start", ("{\"basin\": " + basin.toStdString() + "}").c_str()));
        QStringList got;
        for (const auto& g : s.basin) got << QString("%1×%2").arg(g.colour).arg(g.count);
        QCOMPARE(got.join(' '), groups);
        QVERIFY(close(s.basin_stone, stone * 56));
        QVERIFY(close(s.basin_box, box * 56));
        // The patch touches only the stones, so the token of the start position must still be in
        // the basin, even when it holds no stones.
        QVERIFY(s.basin_token);
        QCOMPARE(t->basin_groups()->count(), int(s.basin.size()));
        QCOMPARE(t->basin().value("label").toString(), QString("Basin"));
    }

    // The basin holds the same colour as the picked stones of pool 1. A ring must follow the
    // source as well as the colour, so the basin's group stays plain.
    void only_the_picked_stones_are_ringed() {
        fixture::Table t;
        t.shown(with("start", R"({"basin": [4, 4]})"));
        t->stage("pool-1-4");
        // Staging alone leaves the scene as it was drawn; the ring is looked for after a new
        // render.
        t->render();
        QStringList ringed;
        for (const auto& stone : t->scene().stones)
            if (stone.ring) ringed << QString::fromStdString(stone.key);
        QCOMPARE(ringed, QStringList({"pool-stone-1-0", "pool-stone-1-1"}));
        QVERIFY(std::none_of(t->scene().basin.begin(), t->scene().basin.end(), [](const BasinGroup& g) { return g.ring; }));
    }

    void stones_take_clicks_where_a_legal_take_backs_them_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("replaying");
        QTest::addColumn<QStringList>("picks");
        // The key names the source and the colour, here pool 0 and colour 1, and not the row the
        // take would go to.
        QTest::newRow("one legal colour") << "one_take" << false << QStringList{"pick-pool-0-1"};
        QTest::newRow("off turn") << "waiting" << false << QStringList{};
        QTest::newRow("while replaying") << "middle" << true << QStringList{};
    }
    void stones_take_clicks_where_a_legal_take_backs_them() {
        QFETCH(QString, fixture);
        QFETCH(bool, replaying);
        QFETCH(QStringList, picks);
        // The local string named fixture does not hide the namespace: a name before :: is looked
        // up among namespaces and types only.
        fixture::Table t;
        Position p = fixture::position(fixture == "one_take" ? "middle" : fixture);
        // The list of legal moves is replaced, so the one complete take is all that may turn
        // stones into targets. The basin must stay without clicks in each row of the table.
        if (fixture == "one_take") {
            // Also one from a pool without its number: it matches no stone.
            p.moves = {j(R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":2})"),
                       j(R"({"type":"take","from":"pool","colour":0,"into":"ballast"})")};
        }
        // The steps are written out instead of calling shown, because the replay has to start
        // between showing the position and rendering it.
        QVERIFY(t->show(p));
        if (replaying) QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        QCOMPARE(keys_of(t->scene().targets, "pick-"), picks);
        QVERIFY(std::none_of(t->scene().basin.begin(), t->scene().basin.end(),
                             [](const BasinGroup& g) { return g.clickable; }));
    }

    void the_own_board_lights_what_takes_the_pick_data() {
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("nothing picked") << "p-ann" << "" << QStringList{};
        // Rows come before the ballast because the test joins the two lists of keys in that order.
        // The same pick gives a spectator nothing.
        QTest::newRow("rows and the ballast") << "p-ann" << "pool-0-1" << QStringList{"row-0-2", "row-0-4", "ballast-0"};
        QTest::newRow("the ballast alone") << "p-ann" << "pool-3-4" << QStringList{"ballast-0"};
        QTest::newRow("a spectator") << "p-zed" << "pool-0-1" << QStringList{};
    }
    void the_own_board_lights_what_takes_the_pick() {
        QFETCH(QString, me);
        QFETCH(QString, stage);
        QFETCH(QStringList, lit);
        fixture::Table t;
        t.shown("middle", me.toStdString());
        t->stage(stage.toStdString());
        t->render();
        QStringList got = keys_of(t->scene().targets, "row-") + keys_of(t->scene().targets, "ballast-");
        QCOMPARE(got, lit);
        // Runs only for the row of the data table that lights row 2; in the others the area is
        // absent.
        if (const Area* row = find(t->scene().targets, "row-0-2")) {
            // The frame lies just outside the row's three slots.
            QVERIFY(close(row->frame_x, 8.35f * 56 + 2 * 56 - 2) && close(row->frame_width, 3 * 56));
            // The click area spans all five columns, 280 pixels, while the frame covers just the
            // three slots at the right, 168 pixels.
            QVERIFY(row->framed && close(row->width, 5 * 56));
        }
    }

    // The viewer di sits at seat 3, whose board is removed. The table must then fall back to seat
    // 0 for display, but must not let this viewer play on somebody else's board.
    void a_seat_beyond_the_boards_sees_seat_0_without_clicks() {
        fixture::Table t;
        Position p = with("middle", "{}", "p-di");
        // A merge patch cannot drop one element of an array, so the board is erased directly.
        p.state["boards"].erase(3);
        QVERIFY(t->show(p));
        t->stage("pool-0-1");
        t->render();
        QCOMPARE(t->scene().shown_seat, std::size_t(0));
        QVERIFY(!t->scene().interactive);
        QVERIFY(keys_of(t->scene().targets, "row-").isEmpty());
    }

    void loading_rows_fill_from_the_right_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("filled");
        // Row 2 has slots 0, 1 and 2, and the first stone goes into slot 2. A count of 9 must stop
        // at the three slots, and a colour of -1 draws nothing whatever the count.
        QTest::newRow("one stone in row 2") << R"({"colour": 1, "count": 1})" << "2";
        QTest::newRow("more than it holds") << R"({"colour": 1, "count": 9})" << "0 1 2";
        QTest::newRow("no colour") << R"({"colour": -1, "count": 2})" << "";
        QTest::newRow("empty") << R"({"colour": 3, "count": 0})" << "";
    }
    void loading_rows_fill_from_the_right() {
        QFETCH(QString, row);
        QFETCH(QString, filled);
        fixture::Table t;
        Position p = fixture::position("start");
        // Only this row is replaced. A patch would have to carry the whole list of boards, since
        // arrays are not merged.
        p.state["boards"][0]["rows"][2] = j(row.toUtf8().constData());
        const Scene& s = t.shown(p);
        QStringList got;
        for (const auto& stone : s.stones)
            if (stone.key.starts_with("loading-0-2-")) got << QString::fromStdString(stone.key.substr(12));
        QCOMPARE(got.join(' '), filled);
        if (filled == "2") {
            const Stone* stone = find(s.stones, "loading-0-2-2");
            const Square* slot = find(s.squares, "slot-0-2-2");
            // Rows are aligned right over five columns, so the last slot of row 2 stands in column
            // 4: 467.6 + 224 = 691.6.
            QVERIFY(close(slot->x, 8.35f * 56 + 4 * 56));
            // The stone is 44.8 wide and centred 26 pixels from the slot's left edge.
            QVERIFY(close(stone->size, 0.8f * 56) && close(stone->x + stone->size / 2, slot->x + 26));
        }
    }

    // The viewer is ann, so seat 0 has the large board and the other seats have small ones. The
    // same kinds of square are compared on both.
    void small_boards_leave_out_the_fine_marks() {
        fixture::Table t;
        const Scene& s = t.shown("scored");
        const auto& p = t->palette();
        // Large: faint marks on empty squares, costs, and the tally's badge.
        QVERIFY(find(s.squares, "quay-0-4-0")->mark);
        QCOMPARE(find(s.squares, "quay-0-4-0")->fill, p[2]);
        QVERIFY(find(s.labels, "cost-0-0"));
        // The cost is written with the minus sign U+2212; a plain hyphen would fail here.
        QCOMPARE(find(s.labels, "cost-0-6")->text, QString("\u22123"));
        // Small: none of them, and the squares in the slot colours.
        const Square* small = find(s.squares, "quay-1-4-0");
        QVERIFY(!small->mark);
        QCOMPARE(small->fill, p[4]);
        QCOMPARE(small->rim, p[5]);
        QCOMPARE(find(s.squares, "quay-1-0-2")->rim, BADGE);  // a stone, not tallied now
        QVERIFY(!find(s.labels, "cost-1-0"));
        // Freshly tallied squares keep the white rim at either size. Only the badge with the
        // points is left out on a small board.
        QCOMPARE(find(s.squares, "quay-2-0-1")->rim, 0xFFFFFFu);  // tallied: white even small
        QVERIFY(find(s.squares, "quay-2-0-1")->badge.isEmpty());
    }

    // The last tally stays on the boards until the first take of the next round.
    void the_tally_stays_while_it_is_fresh_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<bool>("fresh");
        QTest::newRow("just scored") << "{}" << true;
        // Each of the next three rows changes one sign that a new round has begun: an emptied
        // pool, a stone in the basin, the token gone. Any one of them is enough to end the tally.
        QTest::newRow("a pool taken") << R"({"pools": [[], [1], [2]]})" << false;
        QTest::newRow("stones in the basin") << R"({"basin": [1]})" << false;
        QTest::newRow("the token taken") << R"({"token_in_basin": false})" << false;
        // After the end no further round can begin, so stones in the basin no longer hide the last
        // tally.
        QTest::newRow("the game over") << R"({"over": true, "basin": [1]})" << true;
    }
    void the_tally_stays_while_it_is_fresh() {
        QFETCH(QString, patch);
        QFETCH(bool, fresh);
        fixture::Table t;
        const Scene& s = t.shown(with("scored", patch.toUtf8().constData()));
        const Square* set = find(s.squares, "quay-0-0-3");
        QCOMPARE(set->rim == 0xFFFFFFu, fresh);
        QCOMPARE(set->badge, fresh ? QString("+5") : QString());
        // A stone that was not part of the tally keeps its ordinary rim in either case.
        QCOMPARE(find(s.squares, "quay-0-0-0")->rim, t->palette()[3]);
    }

    void the_takes_since_glow_data() {
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("recent");  // the recent steps handed over
        QTest::addColumn<QStringList>("glowing");
        // Cy took three slate into row 0, two of them over onto the ballast.
        QTest::newRow("the take on show") << "p-ann" << false
                                          << QStringList{"loading-2-0-0", "ballast-stone-2-1", "ballast-stone-2-2"};
        QTest::newRow("not the viewer's own") << "p-cy" << false << QStringList{};
        QTest::newRow("a recent list that ends elsewhere") << "p-ann" << true
                                                           << QStringList{"loading-2-0-0", "ballast-stone-2-1", "ballast-stone-2-2"};
    }
    void the_takes_since_glow() {
        QFETCH(QString, me);
        QFETCH(bool, recent);
        QFETCH(QStringList, glowing);
        fixture::Table t;
        // The steps go in before the position is shown. Their last take is not the one that the
        // middle position records, so the glow must fall back to the position's own take, as
        // placed_since does, and match the row without steps.
        if (recent) t->recent(fixture::steps());
        const Scene& s = t.shown("middle", me.toStdString());
        QStringList got;
        for (const auto& stone : s.stones)
            if (stone.glow) got << QString::fromStdString(stone.key);
        QCOMPARE(got, glowing);
    }

    void the_strip_holds_the_other_seats_data() {
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QStringList>("headers");  // seat: name score
        QTest::newRow("seat 2 of four") << "p-cy" << "{}" << QStringList{"0: ann 17", "1: bob 9", "3: di 0"};
        // A spectator has no seat, so the large board shows seat 0 and the strip begins with seat
        // 1.
        QTest::newRow("a spectator") << "p-zed" << "{}" << QStringList{"1: bob 9", "2: cy 5", "3: di 0"};
        // Seats beyond the end of the scores list read as 0. The negative score has a plain hyphen
        // here, unlike the signed numbers of the summary.
        QTest::newRow("a negative score, a short list") << "p-ann" << R"({"scores": [1, -7]})"
                                                        << QStringList{"1: bob -7", "2: cy 0", "3: di 0"};
    }
    void the_strip_holds_the_other_seats() {
        QFETCH(QString, me);
        QFETCH(QString, patch);
        QFETCH(QStringList, headers);
        fixture::Table t;
        const Scene& s = t.shown(with("middle", patch.toUtf8().constData(), me.toStdString()));
        QStringList got;
        for (const auto& h : s.headers) got << QString("%1: %2 %3").arg(h.seat).arg(h.name, h.score);
        QCOMPARE(got, headers);
        const float u = 56;
        // The first header starts at the large board's left edge, 467.6. The next is one small
        // board of 3.105 units and a gap of 0.45 further on: 467.6 + 199.08 = 666.68.
        QVERIFY(close(s.headers[0].x, 8.35f * u) && close(s.headers[1].x, 8.35f * u + 3.105f * u + 0.45f * u));
        QVERIFY(close(s.headers[0].y, 8.05f * u) && close(s.headers[0].height, 0.5f * u - 2));
        QCOMPARE(s.headers[0].mark, morvane_kit::seat::mark(s.headers[0].seat, 12));
    }

    // The first header belongs to seat 1, because seat 0 is the viewer's. Its header, squares and
    // stones all fade to the same 0.45, while seat 2 stays full.
    void a_resigned_player_is_faint() {
        fixture::Table t;
        const Scene& s = t.shown(with("middle", R"({"out": [false, true, false, false]})"));
        QCOMPARE(s.headers[0].opacity, 0.45f);
        QCOMPARE(find(s.squares, "quay-1-0-0")->opacity, 0.45f);
        QCOMPARE(find(s.squares, "quay-2-0-0")->opacity, 1.0f);
        QCOMPARE(find(s.stones, "quay-stone-1-0-2")->opacity, 0.45f);
    }

    void one_board_has_no_strip() {
        fixture::Table t;
        Position p = fixture::position("start");
        // Json::array makes sure the result is a list with one board; a bare brace list round a
        // single value can be taken as that value itself.
        p.state["boards"] = Json::array({p.state["boards"][0]});
        QVERIFY(t.shown(p).headers.empty());
    }

    // What is remembered is the heading, not a plain yes or no: showing the same position again
    // keeps the summary hidden, and "Round 3" brings it back.
    void the_summary_goes_away_on_a_click_until_the_heading_changes() {
        fixture::Table t;
        QVERIFY(!t.shown("scored").summary.empty());
        t->dismiss();
        t->render();
        QVERIFY(t->scene().summary.empty());
        QCOMPARE(t->dismissed(), std::optional<QString>("Round 2"));
        QVERIFY(t.shown("scored").summary.empty());
        // The one tally in the patch replaces the whole list. Its round is what the heading is
        // made from.
        const Scene& next = t.shown(with("scored", R"({"tallies": [{"round": 3, "placed": [], "points": 0}]})"));
        QCOMPARE(next.summary.front(), QString("Round 3"));
        // The box starts at the same height as the strip, 450.8, and is 439.6 by 151.2 pixels. It
        // ends at 10.75 units, a quarter unit above the scene's lower edge.
        QVERIFY(close(next.summary_y, 8.05f * 56) && close(next.summary_width, 7.85f * 56) &&
                close(next.summary_height, 2.7f * 56));
        QVERIFY(close(next.summary_font, 0.24f * 56));
    }

    void the_switch_turns_the_summary_off() {
        fixture::Table t;
        t.set("round_summary", false);
        QVERIFY(t.shown("scored").summary.empty());
        t.set("round_summary", true);
        // The changed setting has to take effect on the next render, without the position being
        // shown again.
        t->render();
        QVERIFY(!t->scene().summary.empty());
    }

    void designs_choose_the_palette_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<uint>("felt");
        QTest::addColumn<uint>("frame");
        QTest::newRow("nothing stored") << "" << "" << 0x1F5540u << 0x4A301Cu;
        // Only the brook follows the board theme. The slate and sandstone rows name a theme too,
        // and must keep their own colours in spite of it.
        QTest::newRow("brook on walnut") << "brook" << "walnut" << 0x6B4A2Fu << 0x2E1C10u;
        QTest::newRow("slate on any theme") << "slate" << "casino" << 0x3D434Au << 0x5C646Du;
        QTest::newRow("sandstone") << "sandstone" << "midnight" << 0x8A6238u << 0x6B4A2Au;
        // An unknown name falls back to the brook and still follows the theme, so midnight's
        // colours are expected instead of the defaults.
        QTest::newRow("an unknown design is the brook") << "marble" << "midnight" << 0x1C2740u << 0x2B3145u;
    }
    void designs_choose_the_palette() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(uint, felt);
        QFETCH(uint, frame);
        fixture::Table t;
        // Both settings are stored before the position is shown. The first row stores neither and
        // so tests the defaults.
        if (!board.isEmpty()) t.set("board", board.toStdString());
        if (!theme.isEmpty()) t.set_app("board_theme", theme.toStdString());
        t.shown("middle");
        // Entry 8 of the palette is the felt and entry 0 the frame.
        QCOMPARE(t->palette()[8], felt);
        QCOMPARE(t->palette()[0], frame);
        QCOMPARE(t->felt(), morvane_kit::color(felt));
    }

    void previews_differ_only_in_colour() {
        const auto brook = settings::preview_of(0);
        QCOMPARE(brook.fill, 0x1F5540u);
        QCOMPARE(brook.edge, 0x3B2616u);
        QCOMPARE(brook.pool_start, 0x5FA8C9u);
        // Three rows of three cells, stored row by row: the cell at row r and column c has index
        // 3r + c, so row 1, column 1 is cell 4.
        QCOMPARE(brook.cells.size(), std::size_t(9));
        QCOMPARE(brook.cells[0].fill, 0xD9A441u);  // ochre at row 0, column 0
        QCOMPARE(brook.cells[2].fill, 0xB5523Bu);  // rust at row 0, column 2
        QCOMPARE(brook.cells[4].fill, 0x6E9A4Bu);  // moss at row 1, column 1
        QCOMPARE(brook.cells[1].fill, 0xCFC6B4u);
        // Cells stand 9 apart from a first corner at (32, 7). Cell 5 is row 1, column 2: 32 + 18 =
        // 50 and 7 + 9 = 16.
        QVERIFY(close(brook.cells[5].x, 32 + 18) && close(brook.cells[5].y, 7 + 9));
        for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
            const auto other = settings::preview_of(i);
            QCOMPARE(other.cells.size(), brook.cells.size());
            for (std::size_t c = 0; c < brook.cells.size(); ++c)
                QVERIFY(close(other.cells[c].x, brook.cells[c].x) && close(other.cells[c].y, brook.cells[c].y));
            // The stones keep their colours in each design; the places are compared above, and
            // only the ground may differ.
            QCOMPARE(other.cells[0].fill, brook.cells[0].fill);
            QVERIFY(other.fill != brook.fill);
        }
        QCOMPARE(settings::preview_of(1).fill, 0x3D434Au);
        QCOMPARE(settings::preview_of(2).cells[1].rim, 0x9A7C52u);
    }

    // Reads the settings from the desk's context with nothing stored, so no position has to be
    // shown.
    void a_fresh_installation_chooses_the_brook_and_the_summary() {
        fixture::Table t;
        QCOMPARE(morvane_kit::settings::chosen(settings::BOARD, t.desk.context), std::string_view("brook"));
        QVERIFY(settings::round_summary(t.desk.context));
    }

    void new_stones_are_drawn_fading_while_frames_run() {
        fixture::Table t;
        t.shown("middle");
        // The first position appears at full strength at once; only stones that are new against a
        // drawn position fade in.
        QVERIFY(!t->animating());
        Position next = fixture::position("middle");
        next.state["boards"][0]["rows"][2] = j(R"({"colour": 2, "count": 1})");
        const Scene& s = t.shown(next);
        QCOMPARE(find(s.stones, "loading-0-2-2")->opacity, 0.0f);
        // This stone was already there in the earlier position, so it must not start again from 0.
        QCOMPARE(find(s.stones, "loading-0-3-1")->opacity, 1.0f);
        QVERIFY(t->animating());
        // The fixture's clock is moved by hand, so the test does not wait. A fade takes 300 ms in
        // even steps: 0.5 after 150 ms and 1 after 300 ms.
        t.clock.advance(150ms);
        t->frame();
        QVERIFY(qAbs(find(t->scene().stones, "loading-0-2-2")->opacity - 0.5f) < 1e-3f);
        t.clock.advance(150ms);
        t->frame();
        QCOMPARE(find(t->scene().stones, "loading-0-2-2")->opacity, 1.0f);
        QVERIFY(!t->animating());
    }

    void motion_switched_off_ends_running_fades() {
        fixture::Table t;
        t.shown("middle");
        Position next = fixture::position("middle");
        next.state["boards"][0]["rows"][2] = j(R"({"colour": 2, "count": 1})");
        t.shown(next);
        QVERIFY(t->animating());
        t.set_app("movement", "off");
        // The clock has not moved since the fade began, so full opacity can only come from the
        // setting and not from time that has passed.
        t->frame();
        QVERIFY(!t->animating());
        QCOMPARE(find(t->scene().stones, "loading-0-2-2")->opacity, 1.0f);
    }

    void a_replay_draws_the_past() {
        fixture::Table t;
        // Shows first that the live position lacks this stone; finding it afterwards proves that
        // the past is drawn.
        QVERIFY(find(t.shown("middle").stones, "loading-2-1-0") == nullptr);
        QVERIFY(t->replay(fixture::steps()[2]));
        t->render();
        QVERIFY(find(t->scene().stones, "loading-2-1-0"));
        QVERIFY(find(t->scene().stones, "ballast-stone-2-0"));
        QCOMPARE(find(t->scene().labels, "cost-0-0")->text, QString("\u22121"));
        // The past cannot be played on, so nothing in it takes a click.
        QVERIFY(t->scene().targets.empty());
    }
};

// Supplies main, which sets up the application object and runs the slots. The test class is
// declared in this .cpp, so its moc output has to be included after it; without it the class's
// meta-object would be missing at link time.
QTEST_MAIN(TestBoard)
#include "tst_runnelby_board.moc"

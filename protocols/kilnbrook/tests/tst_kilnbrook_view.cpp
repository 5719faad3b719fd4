// What a frame draws, as rows: the map fitted to the towns, pipes and where their cost
// badges find room, houses as wedges, the market's furnaces and fuels, the companies'
// panels and when chips stand in for them, the map designs, and the table as the game
// screen reaches it through its handle.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/text/text.h"
#include "protocols/kilnbrook/src/lib/protocol.h"
#include "protocols/kilnbrook/src/settings/settings.h"

using namespace kilnbrook;
using namespace kilnbrook::view;
using fixture::j;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;

namespace {

// The name serves as the id as well. Tests that care only about positions leave it at T, so their
// towns share one id.
Town town_at(float x, float y, const char* name = "T") {
    Town t;
    t.id = name;
    t.name = name;
    t.x = x;
    t.y = y;
    return t;
}

// The position is taken by value, so the patch changes only this copy. A merge patch goes into
// nested objects key by key but replaces arrays whole: {"auction":{"leader_seat":9}} keeps the
// auction's other fields, while {"towns":[]} drops all the towns.
Position with_state(Position position, const char* patch) {
    position.state.merge_patch(j(patch));
    return position;
}

// The pointer leads into the given vector and is null when no card has the number. Callers use it
// unchecked, so they must ask for numbers that the fixture holds.
const Card* card_of(const std::vector<Card>& cards, std::uint32_t number) {
    for (const auto& c : cards)
        if (c.furnace.number == number) return &c;
    return nullptr;
}

// Needs a drawing that has a map, since it reads d.map without asking. The pointer leads into that
// drawing, so the tests look a town up again after each render instead of keeping it.
const MapTown* town_of(const Drawing& d, const char* id) {
    for (const auto& t : d.map->towns)
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace

// Most tests follow one path: a fixture table is shown a named position, a pick, click or replay
// changes what it holds, render() rebuilds the drawing, and the checks read drawing(). Without the
// render() call they would still read the drawing made before the change. The geometry and
// stepping helpers are called directly, with no table.
class TestView : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { morvane_kit::text::set_language("en"); }

    void the_map_fits_its_room_data() {
        QTest::addColumn<QList<QPointF>>("towns");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("label");
        // A lone town has no spread to fit, so the scale stops at its cap of 1.6. The margin
        // follows as 44 * 1.6 = 70.4, while the radius and label size stop at their upper limits
        // of 14 and 12.
        QTest::newRow("one town") << QList<QPointF>{{5, 5}} << QSizeF(1100, 640) << 1.6 << 70.4 << 14.0 << 12.0;
        // The width decides: 1000 plus a margin of 44 on both sides is 1088 map units for 784
        // pixels, a scale of about 0.72. The radius is 11 times that, 7.926, and the label would
        // be 7.2 but is held at 8.
        QTest::newRow("a line") << QList<QPointF>{{0, 0}, {1000, 0}} << QSizeF(1100, 640) << 784.0 / 1088
                                << 44 * 784.0 / 1088 << 7.926 << 8.0;
        // The tighter direction wins. The width would allow 784 / 608 = 1.29, but the height
        // allows only 470 / 398 = 1.18, so that is the scale, with a radius of 11 and a label of
        // 10 times it.
        QTest::newRow("wide and tall") << QList<QPointF>{{0, 0}, {520, 310}} << QSizeF(1100, 640) << 470.0 / 398
                                       << 44 * 470.0 / 398 << 12.99 << 11.81;
        // Every lower limit at once: the budget is raised to 200 by 200, the scale stops at 0.05,
        // and the margin, radius and label are held at 28, 7 and 8 where the scale alone would
        // give 2.2, 0.55 and 0.5.
        QTest::newRow("tiny room") << QList<QPointF>{{0, 0}, {100000, 100000}} << QSizeF(100, 100) << 0.05 << 28.0
                                   << 7.0 << 8.0;
    }
    void the_map_fits_its_room() {
        QFETCH(QList<QPointF>, towns);
        QFETCH(QSizeF, size);
        QFETCH(double, scale);
        QFETCH(double, margin);
        QFETCH(double, radius);
        QFETCH(double, label);
        std::vector<Town> list;
        for (const auto& p : towns) list.push_back(town_at(float(p.x()), float(p.y())));
        // The frame is fitted to what the strip of companies leaves over, here at its smallest
        // height, and not to the whole window.
        const auto budget = budgets({float(size.width()), float(size.height())}, STRIP_MIN);
        const Frame f = frame_of(list, budget);
        // The expected values are rounded, hence the tolerances. The message prints the value
        // found, which a bare QVERIFY would not show.
        QVERIFY2(qAbs(f.scale - scale) < 1e-3, qPrintable(QString::number(f.scale)));
        QVERIFY2(qAbs(f.margin - margin) < 1e-2, qPrintable(QString::number(f.margin)));
        QVERIFY2(qAbs(f.radius - radius) < 1e-2, qPrintable(QString::number(f.radius)));
        QVERIFY2(qAbs(f.label - label) < 1e-2, qPrintable(QString::number(f.label)));
        // With no spread in either direction the box is just its margins, so it has to be square.
        if (towns.size() == 1) QCOMPARE(f.box_width(), f.box_height());
        // Towns on one horizontal line add no height, which leaves the upper and lower margins
        // alone.
        if (list.size() == 2 && list[1].y.value == 0.0f) QCOMPARE(f.box_height(), 2 * f.margin);
    }

    void budgets_hold_their_floor() {
        // The width loses 316 and the height loses the strip's 158 plus 12 more: 1100 - 316 = 784
        // and 640 - 170 = 470.
        QCOMPARE(budgets({1100, 640}, 158), (std::pair<float, float>{784, 470}));
        // Here both subtractions would go below zero; each side is held at 200 instead.
        QCOMPARE(budgets({100, 90}, 158), (std::pair<float, float>{200, 200}));
    }

    void cost_spots_data() {
        QTest::addColumn<QList<QRectF>>("rects");
        QTest::addColumn<QPointF>("expected");  // (-1, -1): none
        QTest::newRow("no rectangles") << QList<QRectF>{} << QPointF(50, 0);
        // The name covers x from 41 to 59, across the middle of the pipe. Spots at 40 and 60 would
        // still overlap it, so the badge goes to 30, on the side of the pipe's first end.
        QTest::newRow("a name at the middle") << QList<QRectF>{{41, -10, 18, 20}} << QPointF(30, 0);
        // The name starts at 59, just where a badge centred on 50 ends. Edges that only meet do
        // not count as an overlap, so the badge keeps the middle.
        QTest::newRow("touching edges") << QList<QRectF>{{59, -10, 18, 20}} << QPointF(50, 0);
        QTest::newRow("nowhere") << QList<QRectF>{{0, -10, 100, 20}} << QPointF(-1, -1);
    }
    void cost_spots() {
        QFETCH(QList<QRectF>, rects);
        QFETCH(QPointF, expected);
        std::vector<Rect> list;
        for (const auto& r : rects)
            list.push_back({float(r.left()), float(r.top()), float(r.width()), float(r.height())});
        const auto spot = cost_spot(list, {0, 0}, {100, 0});
        // No free spot is an empty optional. It is turned into (-1, -1), a point off the pipe, so
        // that one column can hold both outcomes.
        QCOMPARE(spot.value_or(QPointF(-1, -1)), expected);
    }

    void wedges() {
        const double pi = 3.14159265358979;
        // Screen y grows downwards, so -pi/2 points to the top and rising angles run clockwise. A
        // full turn leaves the centre out; otherwise the outline would have a cut from the rim to
        // the middle.
        const auto disc = wedge({10, 10}, 5, -pi / 2, 3 * pi / 2);
        QCOMPARE(disc.size(), 33u);  // 32 arc steps, no centre
        QVERIFY(qAbs(disc.front().y() - 5) < 1e-9);  // from the top
        // A third of a turn is 10.67 of the 32 steps, rounded up to 11. That makes 12 points on
        // the arc, and with the centre 13.
        const auto third = wedge({10, 10}, 5, -pi / 2, -pi / 2 + 2 * pi / 3);
        QCOMPARE(third.size(), 13u);  // the centre, then 11 steps
        QCOMPARE(third.front(), QPointF(10, 10));
        QVERIFY(third.back().x() > 10);  // clockwise on screen: to the right first
        // Seat 7 is beyond the six seats of the protocol record and still gets a colour.
        QCOMPARE(seat_colour(7), 0x4FB3D9u);
    }

    void steps_data() {
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("five");
        const QList<int> bids{10, 11, 12, 15, 20};
        // The big step looks for at least five more: 12 + 5 = 17, and the first listed value from
        // there on is 20. The small steps go to the neighbours, 11 and 15.
        QTest::newRow("middle") << bids << 12 << 11 << 15 << 20;
        // At an end of the list a step stays where it is instead of wrapping round.
        QTest::newRow("top") << bids << 20 << 15 << 20 << 20;
        QTest::newRow("bottom") << bids << 10 << 10 << 11 << 15;
        // Nothing is as high as 3 + 5 = 8, so the big step settles for the highest value, 4.
        QTest::newRow("short") << QList<int>{3, 4} << 3 << 3 << 4 << 4;
        // Neighbours go by value and not by place in the list: below 5 comes 2, although it stands
        // after it.
        QTest::newRow("unsorted") << QList<int>{5, 2, 9} << 5 << 2 << 9 << 9;
    }
    void steps() {
        QFETCH(QList<int>, list);
        QFETCH(int, current);
        QFETCH(int, down);
        QFETCH(int, up);
        QFETCH(int, five);
        std::vector<std::uint32_t> l(list.begin(), list.end());
        const auto c = static_cast<std::uint32_t>(current);
        QCOMPARE(int(step_down(l, c)), down);
        QCOMPARE(int(step_up(l, c)), up);
        QCOMPARE(int(step_up_five(l, c)), five);
        QCOMPARE(step_up_five({4294967295u}, 4294967295u), 4294967295u);  // no overflow
    }

    void strip_rows() {
        // Without any company the strip still keeps its least height, so the map's budget does not
        // grow past it.
        QCOMPARE(strip_height({}, 1000), 158.0f);
        // Two panels of 300 fit into 700 and the third starts a new row: 150 + 150, and 16 for the
        // spacing.
        QCOMPARE(strip_height({{300, 150}, {300, 150}, {300, 150}}, 700), 316.0f);
        // A panel wider than the room still gets a row, to itself. The two chips share the next
        // one, so the height is 150 + 32 + 16 = 198, each row being as high as its tallest item.
        QCOMPARE(strip_height({{500, 150}, {100, 32}, {100, 32}}, 400), 198.0f);
        QCOMPARE(strip_lines({{500, 150}, {100, 32}, {100, 32}}, 400), (std::vector<std::size_t>{0, 1, 1}));
        QCOMPARE(strip_lines({{300, 150}, {300, 150}, {300, 150}}, 700), (std::vector<std::size_t>{0, 0, 1}));
        // Short badges share a least width of 64; only a longer one, such as the 14 characters
        // below, widens the card.
        QCOMPARE(furnace_wide("2 coal"), 64.0f);
        QCOMPARE(furnace_wide("2 abcdefghijkl"), 74.0f);
        QCOMPARE(furnace_wide("3 carvão"), 64.0f);
    }

    void compact_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("chips");
        QTest::newRow("the map is large enough") << "build" << "p-ann" << QSizeF(1100, 640) << false << "";
        // A small map is not enough by itself: chips come in only if they also save rows, and at
        // 1100 wide they would save none.
        QTest::newRow("small map, one row anyway") << "six" << "p-ann" << QSizeF(1100, 640) << false << "";
        // The viewer's own company, at index 0, keeps its full panel when the others shrink to
        // chips.
        QTest::newRow("small map, chips save rows") << "six" << "p-ann" << QSizeF(700, 640) << true << "1 2 3 4 5";
        // This viewer owns none of the companies, so no panel is kept back and all six become
        // chips.
        QTest::newRow("watching: chips only") << "six" << "p-zed" << QSizeF(700, 640) << true << "0 1 2 3 4 5";
    }
    void compact() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QSizeF, size);
        QFETCH(bool, compact);
        QFETCH(QString, chips);
        fixture::Table t;
        // The size has to be set before the position is shown, because it decides how that drawing
        // is laid out.
        t->fit(float(size.width()), float(size.height()));
        const Drawing& d = t.shown(fixture, me.toStdString());
        QCOMPARE(d.compact, compact);
        QStringList found;
        for (const auto& e : d.companies)
            if (e.chip) found << QString::number(e.index);
        QCOMPARE(found.join(' '), chips);
        // The strip is measured again from the item sizes for the expected mode, so the height in
        // the drawing must agree with the choice between chips and panels.
        const auto sizes = t->strip(t->view()->companies, compact);
        QCOMPARE(d.strip, strip_height(sizes, float(size.width())));
    }

    void compact_is_off_without_towns_or_with_only_the_own_company() {
        fixture::Table t;
        t->fit(700, 640);
        // The patch swaps the whole towns array for an empty one. With no map to make room for,
        // chips have no purpose, even at a width where this fixture otherwise uses them.
        t.shown(with_state(fixture::position("six"), R"({"towns":[]})"));
        QVERIFY(!t->compact(*t->view()));
        QVERIFY(!t->drawing().map);
        QCOMPARE(t->drawing().offered.size(), 4u);  // the market still shows
        Position one = fixture::position("six");
        // Only the first company is left, the viewer's own, and that one never becomes a chip.
        one.state["companies"] = Json::array({one.state["companies"][0]});
        t.shown(one);
        QVERIFY(!t->compact(*t->view()));
    }

    void the_map_draws_towns_pipes_and_prices() {
        fixture::Table t;
        const Drawing& d = t.shown("build");
        QVERIFY(d.map);
        const auto& m = *d.map;
        // A pipe with an end that is not among the towns is left out, and the others are still
        // drawn.
        QCOMPARE(m.pipes.size(), 11u);  // c–zz names no town
        const Frame& f = m.frame;
        // The frame starts at the smallest town coordinates, which need not be zero. Ashby lies on
        // the left edge, so its centre is one margin in, and it is 20 units below the top, hence
        // 20 * scale + margin.
        QCOMPARE(f.min_x, 40.0f);
        QCOMPARE(f.min_y, 20.0f);
        const MapTown* ashby = town_of(d, "a");
        QCOMPARE(ashby->centre, QPointF(f.margin, 20 * f.scale + f.margin));
        // The ring marks a town where the viewer's company has a house, which also rules out
        // building there again, so no price is shown.
        QVERIFY(ashby->ring && !ashby->buildable && !ashby->price);
        const MapTown* corfe = town_of(d, "c");
        QVERIFY(corfe->buildable && !corfe->ring);
        QCOMPARE(corfe->price, std::optional<std::uint32_t>(18));
        QVERIFY(!town_of(d, "h")->ring);  // cai's house alone
        // The houses are listed by seat, one entry for each company in the town.
        QCOMPARE(town_of(d, "e")->houses, (std::vector<std::uint64_t>{0, 1, 2}));
        // The first pipe's badge sits free on its middle; the labels are the names' room.
        QCOMPARE(m.pipes[0].spot, (m.pipes[0].a + m.pipes[0].b) / 2);
        QVERIFY(m.pipes[0].free);
        // The label's room is estimated from the number of letters, five in Ashby, at 0.6 of the
        // label size each, plus 6. The badges are kept clear of this rectangle.
        QCOMPARE(ashby->label.width, 5 * f.label * 0.6f + 6);

        t->pick_town("c");
        t->render();
        QVERIFY(town_of(t->drawing(), "c")->chosen);
        // While looking back: no prices, no clicks, the pick kept.
        QVERIFY(t->replay(fixture::steps()[0]));
        t->pick_town("c");
        t->render();
        QVERIFY(!town_of(t->drawing(), "c")->price);
        QVERIFY(town_of(t->drawing(), "c")->chosen);
        // A watcher has no rings.
        fixture::Table w;
        const Drawing& seen = w.shown("build", "p-zed");
        for (const auto& town : seen.map->towns) QVERIFY(!town.ring);
    }

    // A pipe's badge moves along it off a town's name; with no room it stays at the
    // middle, drawn above the towns.
    void badges_keep_off_the_names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("free");
        // The pipe runs from x 70.4 to 710.4 with its middle at 390.4. The name covers that, so
        // the badge moves to four tenths of the way: 70.4 + 0.4 * 640 = 326.4.
        QTest::newRow("under the middle") << "Middleton" << 326.4 << true;
        // Sixty wide letters leave no free spot on the pipe, so the badge returns to the middle
        // and is marked as not free.
        QTest::newRow("all along") << QString(60, QChar('w')) << 390.4 << false;
    }
    void badges_keep_off_the_names() {
        QFETCH(QString, name);
        QFETCH(double, x);
        QFETCH(bool, free);
        // The third town stands just above the middle of the pipe but is not one of its ends, so
        // its name is what gets in the badge's way.
        Json towns = j(R"([{"id":"a","name":"A","x":0,"y":0},{"id":"b","name":"B","x":400,"y":0},
                           {"id":"m","name":"M","x":200,"y":-12}])");
        towns[2]["name"] = name.toStdString();
        Position p = fixture::position("build");
        p.state["towns"] = towns;
        p.state["pipes"] = j(R"([{"from":"a","to":"b","cost":4}])");
        fixture::Table t;
        const Drawing& d = t.shown(p);
        QCOMPARE(d.map->frame.scale, 1.6f);
        QCOMPARE(d.map->pipes.size(), 1u);
        const Segment& s = d.map->pipes[0];
        QVERIFY2(qAbs(s.spot.x() - x) < 1e-3, qPrintable(QString::number(s.spot.x())));
        // The top of the frame is the third town's y of -12, which puts the pipe at 12 * 1.6 +
        // 70.4 = 89.6.
        QVERIFY(qAbs(s.spot.y() - 89.6) < 1e-3);
        QCOMPARE(s.free, free);
    }

    void marks_glow_on_towns_and_fuel_rows() {
        fixture::Table t;
        t.shown("fuel");
        const auto steps = fixture::steps();
        // Recent steps leave their player's name on what they touched: ann's on a town, bob's on a
        // fuel row. Looking back at a step takes both marks away again.
        t->recent({steps[0], steps[1]});
        t->render();
        QCOMPARE(town_of(t->drawing(), "a")->by, std::optional<QString>("ann"));
        QVERIFY(!town_of(t->drawing(), "b")->by);
        QCOMPARE(t->drawing().fuels[1].by, std::optional<QString>("bob"));
        QVERIFY(!t->drawing().fuels[0].by);
        QVERIFY(t->replay(steps[0]));
        t->render();
        QVERIFY(!town_of(t->drawing(), "a")->by);
        QVERIFY(!t->drawing().fuels[1].by);
    }

    void the_market_offers_what_is_listed() {
        fixture::Table t;
        const Drawing& d = t.shown("auction");
        QCOMPARE(d.pile, QString("Pile: 9"));
        QVERIFY(card_of(d.offered, 7)->clickable && card_of(d.offered, 8)->clickable);
        // Being on offer does not make a furnace clickable; it must also be among what the viewer
        // may choose now.
        QVERIFY(!card_of(d.offered, 9)->clickable);
        QVERIFY(!card_of(d.offered, 7)->selected);
        QCOMPARE(card_of(d.offered, 10)->badge, QString("2 coal or oil"));
        QCOMPARE(card_of(d.offered, 10)->warms, QString("warms 2"));
        QCOMPARE(d.later.size(), 2u);
        QCOMPARE(d.later[0].opacity, 0.75f);
        QVERIFY(!d.later[0].clickable);
        const auto amber = morvane_kit::ui::LIGHT.amber;
        QCOMPARE(card_of(d.offered, 8)->border, amber);
        // The border has three states: a plain line if the card cannot be clicked, faint amber if
        // it can, and full amber once it is picked.
        QCOMPARE(card_of(d.offered, 8)->border_alpha, 0.45f);
        QCOMPARE(card_of(d.offered, 9)->border, morvane_kit::ui::LIGHT.line);
        t->pick_furnace(7);
        t->render();
        QVERIFY(card_of(t->drawing().offered, 7)->selected);
        QCOMPARE(card_of(t->drawing().offered, 7)->border_alpha, 1.0f);

        fixture::Table b;
        // Only the leader's seat is changed, to one that no company has. The bid of 12 stays, and
        // the caption says Someone in place of a name.
        const Drawing& running = b.shown(with_state(fixture::position("bidding"), R"({"auction":{"leader_seat":9}})"));
        QCOMPARE(card_of(running.offered, 7)->caption, std::optional<QString>("12 by Someone"));
        QVERIFY(card_of(running.offered, 7)->selected);
        QVERIFY(!card_of(running.offered, 8)->caption);

        QCOMPARE(d.fuels.size(), 4u);
        QCOMPARE(d.fuels[0].price, QString("from 1"));
        QCOMPARE(d.fuels[0].stock, QString("8 left"));
        QCOMPARE(d.fuels[3].price, QString("sold out"));
    }

    void fuel_rows_show_what_may_be_bought() {
        fixture::Table t;
        const Drawing& d = t.shown("fuel");
        const auto amber = morvane_kit::ui::LIGHT.amber;
        QVERIFY(d.fuels[1].buyable);
        QCOMPARE(d.fuels[1].border, amber);
        QCOMPARE(d.fuels[1].border_alpha, 0.45f);
        QCOMPARE(d.fuels[0].border, morvane_kit::ui::LIGHT.line);
        t->pick_fuel("coal");
        t->render();
        QCOMPARE(t->drawing().fuels[1].border_alpha, 1.0f);
        // Chosen but no longer buyable: still the full accent.
        t.shown(with_state(fixture::position("fuel"), R"({})"));  // same state keeps the pick
        // Looking back makes coal unbuyable without clearing the pick, which separates the two
        // reasons for an amber border.
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        QVERIFY(!t->drawing().fuels[1].buyable);
        QCOMPARE(t->drawing().fuels[1].border, amber);
        QCOMPARE(t->drawing().fuels[1].border_alpha, 1.0f);
        // A kind without texts shows its key, on the teal chip.
        QCOMPARE(QString::fromStdString(KilnbrookTable::fuel_name("gas")), QString("kilnbrook.fuel.gas"));
        QCOMPARE(fuel_colour("gas"), 0x2F8F8Au);
        QCOMPARE(fuel_colour("mixed"), 0x6A4A5Au);
    }

    void company_panels() {
        fixture::Table t;
        const Drawing& d = t.shown("fire");
        QCOMPARE(d.companies.size(), 3u);
        const auto& ann = d.companies[0];
        QCOMPARE(ann.order, std::optional<QString>("#2"));
        QCOMPARE(d.companies[2].order, std::optional<QString>("#1"));
        QCOMPARE(ann.fuel, QString("2 coal, 1 peat"));
        QCOMPARE(d.companies[2].fuel, QString("no fuel held"));
        QVERIFY(!ann.warmed);
        QCOMPARE(d.companies[1].warmed, std::optional<QString>("warmed 3"));
        QVERIFY(ann.furnaces[0].clickable && ann.furnaces[1].clickable);
        // Only the viewer's own furnaces can be clicked, even though the other companies' cards
        // are drawn the same way.
        QVERIFY(!d.companies[1].furnaces[0].clickable);
        QCOMPARE(ann.furnaces[1].opacity, 0.75f);  // just bought
        QCOMPARE(d.companies[2].furnaces[1].badge, QString("no fuel"));
        // The first argument is the company's index, the second the furnace's number and not its
        // place in the list: furnace 3 is the first card.
        t->clickHeld(0, 3);
        t->render();
        const Card& three = t->drawing().companies[0].furnaces[0];
        QVERIFY(three.selected);
        QCOMPARE(three.caption, std::optional<QString>("2 coal"));
        t->clickHeld(1, 4);  // another company's furnace does nothing
        // The count is still 1, from furnace 3; the click on the other company's furnace added
        // nothing.
        QCOMPARE(t->chosen().firing, 1u);
        // While looking back nothing is clickable or fired.
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        for (const auto& c : t->drawing().companies[0].furnaces) QVERIFY(!c.clickable && !c.selected);

        fixture::Table over;
        const Drawing& o = over.shown("over");
        for (const auto& e : o.companies) QVERIFY(e.warmed);
    }

    void chips_open_their_panels() {
        fixture::Table t;
        t->fit(700, 640);
        t.shown("six");
        // Renders before it reads, so each check below sees the effect of the call just above it.
        const auto open = [&] {
            t->render();
            QStringList out;
            for (const auto& e : t->drawing().companies)
                if (e.open) out << QString::number(e.index);
            return out.join(' ');
        };
        t->hoverChip(1, true);
        QCOMPARE(open(), QString("1"));
        t->hoverChip(1, false);
        QCOMPARE(open(), QString());
        t->hoverChip(4, true);
        t->hoverChip(1, false);  // leaving another chip keeps this hover
        QCOMPARE(open(), QString("4"));
        t->hoverChip(4, false);
        // A click pins the panel open. While one is pinned, hovering over 5 is remembered but not
        // shown, and a click on another chip moves the pin.
        t->clickChip(2);
        QCOMPARE(open(), QString("2"));
        t->hoverChip(5, true);
        QCOMPARE(open(), QString("2"));
        t->clickChip(3);
        QCOMPARE(open(), QString("3"));
        // A second click on the pinned chip releases it. The pointer is still over 5, so that
        // panel comes up.
        t->clickChip(3);
        QCOMPARE(open(), QString("5"));  // the hover shows again
    }

    void map_designs() {
        namespace ui = morvane_kit::ui;
        QCOMPARE(settings::map_palette("plain", ui::DARK), ui::DARK);
        // Blueprint and survey bring their own colours and ignore the theme they are given; plain
        // hands the theme back untouched.
        QCOMPARE(settings::map_palette("blueprint", ui::DARK).amber, 0xF0A13Au);
        QCOMPARE(settings::map_palette("blueprint", ui::LIGHT).page, 0x16304Fu);
        QCOMPARE(settings::map_palette("survey", ui::DARK).amber, 0x9A5709u);
        QCOMPARE(settings::map_palette("survey", ui::DARK).ink, 0x3B2A14u);
        // Design names are matched by case. Any other spelling gives the theme's own palette, as
        // plain does.
        QCOMPARE(settings::map_palette("Survey", ui::LIGHT), ui::LIGHT);

        fixture::Table t;
        t.set("board", "survey");
        QCOMPARE(t.shown("build").map->colours.surface, 0xF1E6C8u);
        t.set("board", "SURVEY");
        t->render();
        QCOMPARE(t->drawing().map->colours, ui::LIGHT);

        const auto blueprint = settings::preview_swatch(1);
        QCOMPARE(blueprint.fill, 0x1D3B63u);
        QCOMPARE(blueprint.edge, 0x0F2440u);
        QCOMPARE(blueprint.lines.size(), 3u);
        QCOMPARE(blueprint.lines[0], (morvane_kit::design::Line{14, 10, 30, 1.5f, 0x9FB8D6}));
        QCOMPARE(blueprint.lines[1], (morvane_kit::design::Line{26, 30, 26, 1.5f, 0x9FB8D6}));
        QCOMPARE(blueprint.lines[2], (morvane_kit::design::Line{44, 10, 1.5f, 22, 0x9FB8D6}));
        QCOMPARE(blueprint.discs.size(), 4u);
        QCOMPARE(blueprint.discs[3].x, 48.0f);
        // The preview of "plain" keeps the light colours whatever the theme.
        QCOMPARE(settings::preview_swatch(0).fill, ui::LIGHT.surface);
    }

    void through_the_handle() {
        fixture::Table t;
        // The handle takes the table over, so from here on the test must go through the handle and
        // leave t alone.
        morvane_kit::protocol::TableHandle handle(std::move(t.table));
        QStringList sent;
        QObject receiver;
        auto subscription = handle.on_played(&receiver, [&](const Played& played) {
            sent << QString::fromStdString(played.value.dump());
        });
        QVERIFY(handle.show(fixture::position("auction")));
        // This game has no resigning, so the request is refused. The checks that follow cover the
        // handle's other optional parts, which are empty or absent here.
        QVERIFY(!handle.ask("resign"));
        QVERIFY(!handle.table_look());
        QVERIFY(handle.settled());
        QVERIFY(handle.tools().empty() && handle.turns({}).empty() && handle.described_moves().empty());
        QVERIFY(!handle.result() && !handle.start_caption() && !handle.table_covered());
        QCOMPARE(handle.headline(), QString("Click a furnace on offer to put it up for auction"));
        // A listed move from the game screen's list goes out as it is.
        handle.play_choice({"pass", std::nullopt, j(R"({"type":"pass"})")});
        // The move may reach the receiver only once the event loop runs, so this macro keeps
        // processing events and comparing until the lists match or time runs out.
        QTRY_COMPARE(sent, QStringList{R"({"type":"pass"})"});
        // The protocol record.
        QCOMPARE(PROTOCOL.name, std::string_view("kilnbrook"));
        QCOMPARE(PROTOCOL.version, std::string_view("0.1.5"));
        QCOMPARE(PROTOCOL.seats, std::size_t{6});
        QCOMPARE(PROTOCOL.min_width, 1000.0f);
        QCOMPARE(PROTOCOL.min_height, 520.0f);
        QCOMPARE(PROTOCOL.settings.size(), std::size_t{1});
        QCOMPARE(PROTOCOL.explanations.size(), std::size_t{1});
        // The record's text function has the same fallbacks as the library's: German gives the
        // English wording, and a key from another game comes back unchanged.
        QCOMPARE(QString::fromStdString(PROTOCOL.text("kilnbrook.explain.furnace", "de")).left(9), QString("A furnace"));
        QCOMPARE(QString::fromStdString(PROTOCOL.text("chess.title", "en")), QString("chess.title"));
    }
};

QTEST_MAIN(TestView)
#include "tst_kilnbrook_view.moc"

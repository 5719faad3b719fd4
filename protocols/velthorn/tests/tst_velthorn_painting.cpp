// The painted map: the hash behind every irregularity, the land, lake and trail shapes
// built on it, the marks of a view in painting order and their colours.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <QRegularExpression>

#include "fixture.h"
#include "morvane-api/json/tree.h"
#include "protocols/velthorn/src/art/art.h"
#include "protocols/velthorn/src/painted/marks.h"

using namespace velthorn;
using namespace velthorn::painted;
using fixture::j;

namespace {

// The argument is the whole board list with its brackets. Each shape serves a case of its own:
// "ends" has two separate trails of one edge, "stub" a single one, "pool" water on three sides
// with a spring. The name "none" used further down is not among them.
View view_of(const char* board) {
    auto read = read_view(j((std::string(R"({"tiles": {
        "moor": {"edges": ["moor", "moor", "moor", "moor"]},
        "bay": {"edges": ["lake", "moor", "moor", "moor"], "features": [{"kind": "lake", "edges": [0]}]},
        "pool": {"edges": ["lake", "lake", "lake", "moor"], "features": [{"kind": "lake", "edges": [0, 1, 2], "spring": true}]},
        "ends": {"edges": ["trail", "moor", "trail", "moor"], "features": [{"kind": "trail", "edges": [0]}, {"kind": "trail", "edges": [2]}]},
        "stub": {"edges": ["trail", "moor", "moor", "moor"], "features": [{"kind": "trail", "edges": [0]}]},
        "lodge": {"edges": ["trail", "moor", "moor", "moor"], "features": [{"kind": "lodge"}, {"kind": "trail", "edges": [0]}]}
    }, "turn_seat": 0, "phase": "p", "board": )") + board + "}").c_str()));
    if (!read) qFatal("view: %s", read.error().c_str());
    return *read;
}

// One letter per mark: B bank, M moor, f fleck, S shore, W water, D deep, e trail edge
// line, t trail line, o an end dot, L lodge polygon, s stone, r spring ring.
QString kinds(const std::vector<Mark>& marks) {
    QString out;
    for (const auto& m : marks) {
        if (const auto* f = std::get_if<Fill>(&m)) {
            switch (f->ink.kind) {
            case InkKind::Bank: out += 'B'; break;
            case InkKind::Moor: out += 'M'; break;
            case InkKind::Shore: out += 'S'; break;
            case InkKind::Water: out += 'W'; break;
            case InkKind::Deep: out += 'D'; break;
            default: out += 'L'; break;
            }
        } else if (const auto* l = std::get_if<Line>(&m)) {
            out += l->ink.kind == InkKind::Trail ? 't' : 'e';
        } else if (const auto* d = std::get_if<Dot>(&m)) {
            const auto k = d->ink.kind;
            out += k == InkKind::Stone ? 's' : (k == InkKind::Trail || k == InkKind::TrailEdge) ? 'o' : 'f';
        } else if (std::holds_alternative<Ring>(m)) {
            out += 'r';
        } else {
            out += 'P';
        }
    }
    return out;
}

// A tile has 18 flecks, and a full run of them becomes one F, so two tiles give 36 flecks and FF.
// A tile with fewer leaves single f letters behind and fails the comparison.
QString squeezed(QString kinds) { return kinds.replace(QString(18, 'f'), "F"); }

}  // namespace

class TestPainting : public QObject {
    Q_OBJECT
private slots:
    void noise_is_a_stable_hash_of_the_position() {
        // Both coordinates are whole multiples of 1/64 (1.25 is 80 of them), so adding 0.003 stays
        // within the same step and adding 1/64 reaches the next.
        const float a = noise({1.25f, -3.5f}, 1);
        QCOMPARE(noise({1.25f, -3.5f}, 1), a);
        QVERIFY(a >= 0 && a < 1);
        // Positions within the same 1/64 share a value; salts differ.
        QCOMPARE(noise({1.25f + 0.003f, -3.5f}, 1), a);
        QVERIFY(noise({1.25f, -3.5f}, 2) != a);
        QVERIFY(noise({1.25f + 1.0f / 64, -3.5f}, 1) != a);
        QCOMPARE(noise({std::nanf(""), 0}, 1), noise({0, 0}, 1));
        // Spread over [0, 1): a thousand positions fill every tenth.
        std::array<int, 10> tenths{};
        // The index relies on the noise staying below 1, as a 1 would point past the tenth slot.
        for (int i = 0; i < 1000; ++i) ++tenths[static_cast<std::size_t>(noise({i * 0.37f, i * -0.11f}, 7) * 10)];
        for (int n : tenths) QVERIFY(n > 50);
    }

    void land_is_ragged_only_where_the_map_ends() {
        // The four flags stand for top, right, bottom and left, and are true where no tile lies
        // beyond that side.
        const Points alone = land(2, -1, {true, true, true, true});
        QCOMPARE(alone.size(), std::size_t(32));
        for (std::size_t i = 0; i < 32; ++i) {
            const int side = static_cast<int>(i / 8);
            const Point p = alone[i];
            // The tile covers x from 2 to 3 and y from -1 to 0, with y growing downwards, so each
            // branch is the distance by which a point lies outside its own side. Points run
            // clockwise from the top left corner, eight to a side.
            const float out = side == 0 ? -1 - p.y : side == 1 ? p.x - 3 : side == 2 ? p.y : 2 - p.x;
            QVERIFY2(out >= 0.02f - 1e-5f && out <= 0.08f + 1e-5f, qPrintable(QString::number(i)));
        }
        QCOMPARE(land(2, -1, {true, true, true, true}), alone);
        // Closed on every side: the square grown by exactly 0.02, corners diagonally.
        const Points closed = land(0, 0, {false, false, false, false});
        QVERIFY(qAbs(closed[0].x + 0.02f) < 1e-6 && qAbs(closed[0].y + 0.02f) < 1e-6);
        QVERIFY(qAbs(closed[4].x - 0.5f) < 1e-6 && qAbs(closed[4].y + 0.02f) < 1e-6);
        QVERIFY(qAbs(closed[8].x - 1.02f) < 1e-6 && qAbs(closed[8].y + 0.02f) < 1e-6);
        // Two neighbours both push exactly 0.02 across their shared side.
        const Points left = land(0, 0, {true, false, true, true});
        const Points right = land(1, 0, {true, true, true, false});
        // k starts at 1 because point 0 of a side is a corner, which also belongs to the ragged
        // side next to it.
        for (int k = 1; k < 8; ++k) {
            QVERIFY(qAbs(left[8 + k].x - 1.02f) < 1e-6);
            // The left tile reaches to 1.02 and the right one starts at 0.98, so the two overlap
            // by 0.04 and no gap shows between them.
            QVERIFY(qAbs(right[24 + k].x - 0.98f) < 1e-6);
        }
    }

    void rounded_outlines() {
        const Points whole = rounded(Patch{0, 0, 1, 1, {0, 0, 0, 0}, 0}, 0.05f);
        QCOMPARE(whole.size(), std::size_t(20));
        // Twenty points are five per corner, and with radius 0 the five of a corner fall together.
        // The patch touches every side of the tile, and there the outline stops 0.03 outside it,
        // not 0.05.
        for (int k = 0; k < 5; ++k) QCOMPARE(whole[static_cast<std::size_t>(k)], (Point{-0.03f, -0.03f}));
        QCOMPARE(whole[10], (Point{1.03f, 1.03f}));
        // Floating inside the tile every corner rounds by 0.16 at least.
        const Points inside = rounded(Patch{0.2f, 0.2f, 0.6f, 0.6f, {0, 0, 0, 0}, 0}, 0);
        // The arc of the top left corner runs from the left side to the top: 0.2 + 0.16 = 0.36,
        // first in y and then in x.
        QVERIFY(qAbs(inside[0].x - 0.2f) < 1e-5 && qAbs(inside[0].y - 0.36f) < 1e-5);
        QVERIFY(qAbs(inside[4].x - 0.36f) < 1e-5 && qAbs(inside[4].y - 0.2f) < 1e-5);
        // ... unless the patch is too small for it.
        const Points narrow = rounded(Patch{0.4f, 0.4f, 0.2f, 0.2f, {0, 0, 0, 0}, 0}, 0);
        // The patch is 0.2 wide, so the radius stops at half of that, 0.1, and the arc starts at
        // 0.4 + 0.1.
        QVERIFY(qAbs(narrow[0].y - 0.5f) < 1e-5);
    }

    void dense_curve_and_wobble() {
        QCOMPARE(dense({{0, 0}, {0.1f, 0}}).size(), std::size_t(4));  // 0.1 there and back: 2 + 2
        QCOMPARE(dense({{0.3f, 0.3f}}), (Points{{0.3f, 0.3f}}));
        QVERIFY(dense({}).empty());
        QCOMPARE(curve({0, 0}, {0.5f, 0.5f}, {1, 0}).size(), std::size_t(11));
        // Point 5 of 0 to 10 is the middle of a quadratic curve: x = 0.5 * 0.5 + 0.25 * 1 = 0.5
        // and y = 0.5 * 0.5 = 0.25. The line is pulled towards the middle control point but does
        // not reach it.
        QCOMPARE(curve({0, 0}, {0.5f, 0.5f}, {1, 0})[5], (Point{0.5f, 0.25f}));
        // Points on the tile's edge stay; those inside move, the same way every time.
        const Points w = wobbled({{0, 0.5f}, {0.5f, 0.5f}}, 3, 4, 0.1f);
        // Here x is 0, on the tile's edge, so only the tile's place (3, 4) is added; a wobble
        // there would break the join with the neighbour's outline.
        QCOMPARE(w.front(), (Point{3, 4.5f}));
        bool moved = false;
        for (const auto& p : w) moved = moved || (p.x != 3 && (p.x != 3.5f || p.y != 4.5f));
        QVERIFY(moved);
        QCOMPARE(wobbled({{0, 0.5f}, {0.5f, 0.5f}}, 3, 4, 0.1f), w);
    }

    void trail_lines_data() {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<int>("turn");
        QTest::addColumn<bool>("central");
        QTest::addColumn<QString>("lines");
        // The line starts 0.03 outside the tile and ends after 0.68 of the way to the centre:
        // -0.03 + 0.68 * 0.53 = 0.3304.
        QTest::newRow("stub") << "[0]" << 0 << false << "0.5,-0.03 0.5,0.3304";
        QTest::newRow("to the centre") << "[0]" << 0 << true << "0.5,-0.03 0.5,0.5";
        QTest::newRow("turned") << "[0]" << 1 << true << "1.03,0.5 0.5,0.5";
        QTest::newRow("through") << "[1, 3]" << 0 << false << "curve of 11";
        QTest::newRow("three ways") << "[0, 1, 2]" << 0 << false
                                    << "0.5,-0.03 0.5,0.5 | 1.03,0.5 0.5,0.5 | 0.5,1.03 0.5,0.5";
        QTest::newRow("no edges") << "[]" << 0 << false << "";
    }
    void trail_lines() {
        QFETCH(QString, edges);
        QFETCH(int, turn);
        QFETCH(bool, central);
        QFETCH(QString, lines);
        auto feature = morvane_api::json::read_tree<Feature>(j(("{\"kind\": \"trail\", \"edges\": " + edges + "}").toUtf8().constData()));
        QVERIFY(feature);
        QStringList out;
        for (const auto& line : painted::trail_lines(std::vector<Feature>{*feature}, static_cast<std::uint8_t>(turn), central, {0.5f, 0.5f})) {
            if (line.size() == 11) {
                out << "curve of 11";
                continue;
            }
            QStringList points;
            for (const auto& p : line) points << QString("%1,%2").arg(p.x, 0, 'g', 4).arg(p.y, 0, 'g', 4);
            out << points.join(' ');
        }
        QCOMPARE(out.join(" | "), lines);
    }

    void swayed_keeps_its_ends() {
        QCOMPARE(swayed({{0.5f, 0}, {0.5f, 0.5f}}, 2, 3), (Points{{2.5f, 3}, {2.5f, 3.5f}}));
        const Points c = swayed(curve({0.5f, -0.03f}, {0.5f, 0.5f}, {1.03f, 0.5f}), 1, 1);
        // The inner points may sway and are not checked. The ends are only moved to their tile, as
        // they have to meet the line that goes on in the next one.
        QCOMPARE(c.front(), (Point{1.5f, 0.97f}));
        QVERIFY(qAbs(c.back().x - 2.03f) < 1e-5 && qAbs(c.back().y - 1.5f) < 1e-5);
    }

    void marks_in_painting_order_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("nothing") << "[]" << "";
        QTest::newRow("plain moor") << R"([["moor", 0, 0]])" << "BMF";
        QTest::newRow("no shape: left out") << R"([{"x": 0, "y": 0, "tile": "none", "rotation": 0}])" << "";
        QTest::newRow("bay: no deep water") << R"([["bay", 0, 0]])" << "BMFSW";
        // Three sides and a centre piece make four lake patches, each with a shore and water; the
        // deep water and the spring's ring come after them.
        QTest::newRow("pool: centre, deep water and a spring")
            << R"([["pool", 0, 0]])" << "BMFSSSSWWWWDr";
        // Each trail has an edge line with two end dots and a trail line with two more. Both edge
        // lines come first, so that neither is drawn across the other's trail line.
        QTest::newRow("two dead ends: stones") << R"([["ends", 0, 0]])" << "BMFeooeootootoosss";
        QTest::newRow("one dead end: a stub") << R"([["stub", 0, 0]])" << "BMFeootoo";
        // Each group is painted for both tiles before the next group starts, so the four lodge
        // polygons follow the trail of the second tile as well.
        QTest::newRow("lodge after every trail")
            << R"([["lodge", 0, 0], ["stub", 1, 0]])" << "BBMMFFeooeootootooLLLL";
        QTest::newRow("shores under every water") << R"([["bay", 0, 0], ["bay", 0, 1]])" << "BBMMFFSSWW";
    }
    void marks_in_painting_order() {
        QFETCH(QString, board);
        QFETCH(QString, kinds);
        QString text = board;
        // [name, x, y] rows are shorthand for placed tiles at turn 0.
        static const QRegularExpression row(R"re(\["(\w+)", (-?\d+), (-?\d+)\])re");
        text.replace(row, R"re({"x": \2, "y": \3, "tile": "\1", "rotation": 0})re");
        // The leading :: is needed, as the fetched string hides the function kinds.
        QCOMPARE(squeezed(::kinds(painted::marks(view_of(text.toUtf8().constData())))), kinds);
    }

    void a_shared_side_is_not_ragged() {
        const auto m = painted::marks(view_of(R"([{"x": 0, "y": 0, "tile": "moor", "rotation": 0}, {"x": 1, "y": 0, "tile": "none", "rotation": 0}])"));
        // The neighbour "none" has no shape and paints nothing, so marks 0 and 1 are the bank and
        // land of the moor tile. It still closes the side they share.
        const auto& moor = std::get<Fill>(m[1]);
        QCOMPARE(moor.ink.kind, InkKind::Moor);
        QCOMPARE(moor.points.size(), std::size_t(32));
        for (int k = 1; k < 8; ++k) QVERIFY(qAbs(moor.points[8 + static_cast<std::size_t>(k)].x - 1.02f) < 1e-6);
        // The bank is the land moved down.
        const auto& bank = std::get<Fill>(m[0]);
        QVERIFY(qAbs(bank.points[3].y - moor.points[3].y - 0.05f) < 1e-6);
    }

    void inks_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("stone");
        QTest::addColumn<QString>("colour");
        QTest::newRow("stone 4") << int(InkKind::Stone) << 4 << "#ff776f64";
        QTest::newRow("shadow") << int(InkKind::Shadow) << 0 << "#40000000";
        QTest::newRow("fleck 1") << int(InkKind::Fleck1) << 0 << "#b38a5a8f";
        QTest::newRow("spring") << int(InkKind::Spring) << 0 << "#ffdff3ff";
    }
    void inks() {
        QFETCH(int, kind);
        QFETCH(int, stone);
        QFETCH(QString, colour);
        const QColor c = ink_colour(Ink{static_cast<InkKind>(kind), static_cast<std::uint64_t>(stone)},
                                    settings::palette_of("summer"));
        // This format puts alpha first: the shadow's 40 is 64 of 255, about a quarter. A plain
        // name() would leave alpha out of the comparison.
        QCOMPARE(c.name(QColor::HexArgb), colour);
    }

    void the_art_set_is_empty() {
        for (const char* name : {"moor", "lodge", "spring", "open-post", "ground", "ranger-1", "ranger-5", ""})
            QVERIFY2(!art::picture(name), name);
    }

    void paint_draws_in_the_design_colours() {
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            const std::vector<Mark> marks{Fill{{InkKind::Water}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                          Dot{{InkKind::Trail}, {0.5f, 0.5f}, 0.1f},
                                          Picture{"moor", {0, 0}, 1}};
            paint(painter, marks, [](Point p) { return QPointF(p.x * 100, p.y * 100); }, settings::palette_of("winter"), 100);
        }
        // The picture comes last in the list, but the art set has none named "moor", so the water
        // beneath stays visible.
        QCOMPARE(QColor(image.pixel(10, 10)).name(), QString("#7fb2d4"));
        // The dot's radius of 0.1 is 10 pixels at this scale, so it covers the centre but not the
        // pixel at 10, 10.
        QCOMPARE(QColor(image.pixel(50, 50)).name(), QString("#8c7556"));
    }
};

QTEST_MAIN(TestPainting)
#include "tst_velthorn_painting.moc"

// The state, tile shapes and moves as the server writes them: what reads, the
// reader's message for what does not, the layout and anchors of a tile at each turn,
// and the queries over the legal moves that offer squares, turns and rings.

#include <QtTest>

#include "fixture.h"
#include "morvane-api/json/tree.h"
#include "protocols/velthorn/src/lib/records.h"

using namespace velthorn;
using fixture::j;

Q_DECLARE_METATYPE(velthorn::Patch)

namespace {

constexpr const char* TILES = R"("tiles": {"t": {"edges": ["moor", "trail", "lake", "moor"]}})";

// The text in rest follows the tiles after a comma, so it must begin with a key; the outer braces
// are added here.
std::string doc(const std::string& rest) { return std::string("{") + TILES + ", " + rest + "}"; }
Json docj(const std::string& rest) { return Json::parse(doc(rest)); }

Shape shape_of(const char* text) {
    auto read = morvane_api::json::read_tree<Shape>(j(text));
    if (!read) qFatal("shape: %s", read.error().c_str());
    return *read;
}

// The order is x, y, width, height, then the four radii clockwise from the top left corner, then
// the number of the kind. Four significant digits keep float noise out of the comparison.
QString patch_text(const Patch& p) {
    return QString("%1 %2 %3 %4 r%5,%6,%7,%8 k%9")
        .arg(p.x, 0, 'g', 4).arg(p.y, 0, 'g', 4).arg(p.width, 0, 'g', 4).arg(p.height, 0, 'g', 4)
        .arg(p.radii[0], 0, 'g', 4).arg(p.radii[1], 0, 'g', 4).arg(p.radii[2], 0, 'g', 4).arg(p.radii[3], 0, 'g', 4)
        .arg(p.kind);
}

QStringList patches_text(const Shape& shape, std::uint8_t turn) {
    QStringList out;
    for (const auto& p : shape.patches(turn)) out << patch_text(p);
    return out;
}

QString moves_text(const std::vector<Move>& moves) {
    QStringList out;
    for (const auto& m : moves) out << QString::fromStdString(write_move(m).dump());
    return out.join(' ');
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    // The whole message is compared, not just the failure. Where several keys are missing, the
    // first in the order tiles, board, turn_seat, phase is named, as the first four rows show.
    void states_that_fail_name_the_fault_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << "{}" << "missing field `tiles`";
        QTest::newRow("only tiles") << R"({"tiles": {}})" << "missing field `board`";
        QTest::newRow("no turn seat") << R"({"tiles": {}, "board": []})" << "missing field `turn_seat`";
        QTest::newRow("no phase") << R"({"tiles": {}, "board": [], "turn_seat": 0})" << "missing field `phase`";
        QTest::newRow("not a record") << "3" << "invalid type: integer `3`, expected struct View";
        QTest::newRow("tiles a list") << R"({"tiles": [], "board": [], "turn_seat": 0, "phase": "place"})"
                                      << "invalid type: sequence, expected a map";
        QTest::newRow("null phase") << R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": null})"
                                    << "invalid type: null, expected a string";
        // A key that may be left out does not thereby accept null: drawn and rangers refuse it,
        // while seat, last and resigned_seat take it as none.
        QTest::newRow("null drawn") << R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": "p", "drawn": null})"
                                    << "invalid type: null, expected a string";
        QTest::newRow("null rangers")
            << R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": "p", "rangers": null})"
            << "invalid type: null, expected a sequence";
        // One past the largest u8, 255; the number is refused and not wrapped to 0.
        QTest::newRow("rotation 256")
            << QString::fromStdString(doc(R"("board": [{"x": 0, "y": 0, "tile": "t", "rotation": 256}], "turn_seat": 0, "phase": "p")"))
            << "invalid value: integer `256`, expected u8";
        QTest::newRow("negative turn seat") << R"({"tiles": {}, "board": [], "turn_seat": -1, "phase": "p"})"
                                            << "invalid value: integer `-1`, expected u64";
        QTest::newRow("fraction in points")
            << R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": "p", "points": [1.5]})"
            << "invalid type: floating point `1.5`, expected u32";
        QTest::newRow("x past i32")
            << R"({"tiles": {}, "board": [{"x": 2147483648, "y": 0, "tile": "t", "rotation": 0}], "turn_seat": 0, "phase": "p"})"
            << "invalid value: integer `2147483648`, expected i32";
        QTest::newRow("placed without tile")
            << R"({"tiles": {}, "board": [{"x": 0, "y": 0, "rotation": 0}], "turn_seat": 0, "phase": "p"})"
            << "missing field `tile`";
        QTest::newRow("last without rotation")
            << R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": "p", "last": {"seat": 0, "x": 0, "y": 0, "tile": "t"}})"
            << "missing field `rotation`";
        QTest::newRow("scoring without points")
            << R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": "p", "last": {"seat": 0, "x": 0, "y": 0, "tile": "t", "rotation": 0, "scored": [{"kind": "lake"}]}})"
            << "missing field `points`";
        // Here the last move is written by position: seat, x, y, tile, rotation, a null, then the
        // scorings as kind, points, seats and the flag. A 1 in the flag's place is not taken for
        // true.
        QTest::newRow("complete not a flag")
            << R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": "p", "last": [0, 0, 0, "t", 0, null, [["lake", 2, [], 1]]]})"
            << "invalid type: integer `1`, expected a boolean";
        // Ten elements end just before the phase, the last field a state must have, so the list is
        // too short; array_and_object_forms_read_alike shows that eleven are enough.
        QTest::newRow("array of 10") << R"([null, {}, [], [], [], [], "", 0, [], 0])"
                                     << "invalid length 10, expected struct View with 15 elements";
        QTest::newRow("array of 16")
            << R"([null, {}, [], [], [], [], "", 0, [], 0, "p", null, [], [], null, 1])"
            << "invalid length 16, expected fewer elements in array";
        QTest::newRow("placed of 5")
            << R"({"tiles": {}, "board": [[0, 0, "t", 0, 1]], "turn_seat": 0, "phase": "p"})"
            << "invalid length 5, expected fewer elements in array";
        // Too few and too many lands give different messages: a short list is told the length
        // needed, a long one only that there should be fewer.
        QTest::newRow("three lands")
            << R"({"tiles": {"t": {"edges": ["moor", "moor", "moor"]}}, "board": [], "turn_seat": 0, "phase": "p"})"
            << "invalid length 3, expected an array of length 4";
        QTest::newRow("five lands")
            << R"({"tiles": {"t": {"edges": ["moor", "moor", "moor", "moor", "lake"]}}, "board": [], "turn_seat": 0, "phase": "p"})"
            << "invalid length 5, expected fewer elements in array";
        QTest::newRow("unknown land")
            << R"({"tiles": {"t": {"edges": ["moor", "Moor", "moor", "moor"]}}, "board": [], "turn_seat": 0, "phase": "p"})"
            << "unknown variant `Moor`, expected one of `moor`, `trail`, `lake`";
        // The message offers a map because a name may also be written as the single key of one, as
        // {"lake": null} is for a kind further down.
        QTest::newRow("land a number")
            << R"({"tiles": {"t": {"edges": [1, "moor", "moor", "moor"]}}, "board": [], "turn_seat": 0, "phase": "p"})"
            << "invalid type: integer `1`, expected string or map";
        QTest::newRow("kind map of two")
            << R"({"tiles": {"t": {"edges": ["moor", "moor", "moor", "moor"], "features": [{"kind": {"lake": null, "trail": null}}]}}, "board": [], "turn_seat": 0, "phase": "p"})"
            << "invalid value: map, expected map with a single key";
        QTest::newRow("feature without kind")
            << R"({"tiles": {"t": {"edges": ["moor", "moor", "moor", "moor"], "features": [{"edges": [0]}]}}, "board": [], "turn_seat": 0, "phase": "p"})"
            << "missing field `kind`";
        // In array form a missing kind is reported as a wrong length, not as a missing field as in
        // the row above.
        QTest::newRow("empty feature array")
            << R"({"tiles": {"t": {"edges": ["moor", "moor", "moor", "moor"], "features": [[]]}}, "board": [], "turn_seat": 0, "phase": "p"})"
            << "invalid length 0, expected struct Feature with 3 elements";
        QTest::newRow("edge past u8")
            << R"({"tiles": {"t": {"edges": ["moor", "moor", "moor", "moor"], "features": [{"kind": "trail", "edges": [256]}]}}, "board": [], "turn_seat": 0, "phase": "p"})"
            << "invalid value: integer `256`, expected u8";
    }
    void states_that_fail_name_the_fault() {
        QFETCH(QString, state);
        QFETCH(QString, error);
        const auto read = read_view(j(state.toUtf8().constData()));
        QVERIFY(!read);
        QCOMPARE(QString::fromStdString(read.error()), error);
    }

    void the_least_state_takes_every_default() {
        const auto read = read_view(j(R"({"tiles": {}, "board": [], "turn_seat": 2, "phase": "place", "later": [1]})"));
        QVERIFY2(read, read ? "" : read.error().c_str());
        // The key "later" is unknown to the reader and passed over. Whatever the state leaves out
        // must equal a freshly made View with only these two fields set.
        View expected;
        expected.turn_seat = 2;
        expected.phase = "place";
        QCOMPARE(*read == expected, true);
        // Nulls for the optional keys read as none.
        const auto nulls = read_view(
            j(R"({"seat": null, "tiles": {}, "board": [], "turn_seat": 2, "phase": "place", "last": null, "resigned_seat": null})"));
        QVERIFY(nulls);
        QVERIFY(!nulls->seat && !nulls->last && !nulls->resigned_seat);
    }

    void array_and_object_forms_read_alike() {
        // Both texts hold the same state. In the array form the null in sixth place of the last
        // move stands for a field that the object leaves out, and the scoring stops after its
        // seats, so its flag takes the default. The kind is a map here and plain text there.
        const auto objects = read_view(docj(
            R"("board": [{"x": 3, "y": -2, "tile": "t", "rotation": 1}], "rangers": [{"x": 3, "y": -2, "spot": 1, "seat": 1}], "turn_seat": 1, "phase": "ranger", "last": {"seat": 1, "x": 3, "y": -2, "tile": "t", "rotation": 1, "scored": [{"kind": {"lake": null}, "points": 4, "seats": [1]}]})"));
        const auto arrays = read_view(docj(
            R"("board": [[3, -2, "t", 1]], "rangers": [[3, -2, 1, 1]], "turn_seat": 1, "phase": "ranger", "last": [1, 3, -2, "t", 1, null, [["lake", 4, [1]]]])"));
        QVERIFY2(objects, objects ? "" : objects.error().c_str());
        QVERIFY2(arrays, arrays ? "" : arrays.error().c_str());
        QCOMPARE(*objects == *arrays, true);
        QCOMPARE(objects->board.at(0).y, -2);
        QCOMPARE(objects->last->scored.at(0).kind, Kind::Lake);
        // A whole view by position, up to its phase.
        const auto eleven = read_view(j(R"([7, {}, [], [], [2], [3], "bay", 5, ["x"], 1, "place"])"));
        QVERIFY2(eleven, eleven ? "" : eleven.error().c_str());
        QCOMPARE(eleven->seat, std::optional<std::int64_t>(7));
        QCOMPARE(eleven->drawn, std::string("bay"));
        // The four fields behind the phase are the ones a short array may leave out: 11 + 4 = 15.
        QVERIFY(!eleven->last && eleven->winner_seats.empty() && eleven->out.empty() && !eleven->resigned_seat);
    }

    void a_phase_is_whole_text() {
        const auto read = read_view(j(R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": "Over"})"));
        QVERIFY(read);
        // The reader takes the text as it stands and keeps its capitals, so "Over" reads without
        // an error but does not compare equal to "over".
        QVERIFY(read->phase != "over");
    }

    // The lists may be shorter than the number of seats, so a lookup past the end gives 0 or false
    // instead of failing: supply has one entry here, and seat 1 gets 0.
    void seats_past_the_lists_count_nothing() {
        const auto read = read_view(j(R"({"tiles": {}, "board": [], "turn_seat": 0, "phase": "p", "points": [4], "supply": [2], "out": [true]})"));
        QVERIFY(read);
        QCOMPARE(read->points_of(0), 4u);
        QCOMPARE(read->points_of(5), 0u);
        QCOMPARE(read->supply_of(1), 0u);
        QVERIFY(read->out_of(0));
        QVERIFY(!read->out_of(1));
    }

    // Places and sizes are parts of the tile's side. As the rows show, k0 is lake, k1 trail, k2
    // the hub, k3 and k4 the lodge and k5 the spring.
    void patches_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("turn");
        QTest::addColumn<QStringList>("patches");
        const QString one_trail = R"({"edges": ["trail", "moor", "moor", "moor"], "features": [{"kind": "trail", "edges": [0]}]})";
        // The trail is 0.14 wide around the middle, so it starts at 0.5 - 0.07 = 0.43, and only
        // its inner end is rounded, by half its width.
        QTest::newRow("short trail") << one_trail << 0 << QStringList{"0.43 0 0.14 0.34 r0,0,0.07,0.07 k1"};
        // A quarter turn clockwise: the new x is 1 - y - height = 1 - 0 - 0.34 = 0.66, the new y
        // is the old x, width and height change places, and the radii move on by one corner.
        QTest::newRow("short trail turned") << one_trail << 1 << QStringList{"0.66 0.43 0.34 0.14 r0.07,0,0,0.07 k1"};
        QTest::newRow("turn 5 is turn 1") << one_trail << 5 << QStringList{"0.66 0.43 0.34 0.14 r0.07,0,0,0.07 k1"};
        QTest::newRow("short trail at 2") << one_trail << 2 << QStringList{"0.43 0.66 0.14 0.34 r0.07,0.07,0,0 k1"};
        QTest::newRow("short trail at 3") << one_trail << 3 << QStringList{"0 0.43 0.34 0.14 r0,0.07,0.07,0 k1"};
        const QString two_ends = R"({"edges": ["trail", "moor", "trail", "moor"], "features": [{"kind": "trail", "edges": [0]}, {"kind": "trail", "edges": [2]}]})";
        // Two trails that both end on the tile get a hub between them, a circle of radius 0.1
        // around the centre, listed after the trail patches.
        QTest::newRow("two ends meet at the hub")
            << two_ends << 0
            << QStringList{"0.43 0 0.14 0.34 r0,0,0.07,0.07 k1", "0.43 0.66 0.14 0.34 r0.07,0.07,0,0 k1",
                           "0.4 0.4 0.2 0.2 r0.1,0.1,0.1,0.1 k2"};
        // Both lodge squares are centred: 0.34 + 0.32 / 2 = 0.5 and 0.41 + 0.18 / 2 = 0.5. The hub
        // is dropped although both trails still end here.
        QTest::newRow("a lodge takes the hub's place")
            << R"({"edges": ["trail", "moor", "trail", "moor"], "features": [{"kind": "lodge"}, {"kind": "trail", "edges": [0]}, {"kind": "trail", "edges": [2]}]})"
            << 0
            << QStringList{"0.43 0 0.14 0.34 r0,0,0.07,0.07 k1", "0.43 0.66 0.14 0.34 r0.07,0.07,0,0 k1",
                           "0.34 0.34 0.32 0.32 r0.04,0.04,0.04,0.04 k3", "0.41 0.41 0.18 0.18 r0.03,0.03,0.03,0.03 k4"};
        // Each arm is 0.57 long, half the tile plus half the trail's width, so the two overlap in
        // a square at the bend and leave no notch.
        QTest::newRow("a bend runs past the centre")
            << R"({"edges": ["trail", "trail", "moor", "moor"], "features": [{"kind": "trail", "edges": [0, 1]}]})" << 0
            << QStringList{"0.43 0 0.14 0.57 r0,0,0,0 k1", "0.43 0.43 0.57 0.14 r0,0,0,0 k1"};
        // Opposite sides are joined by a centre piece from 0.12 to 0.88. The strips at the sides
        // are 0.14 deep and so run 0.02 into it.
        QTest::newRow("lake across")
            << R"({"edges": ["lake", "moor", "lake", "moor"], "features": [{"kind": "lake", "edges": [0, 2]}]})" << 0
            << QStringList{"0.12 0.12 0.76 0.76 r0.1,0.1,0.1,0.1 k0", "0.12 0 0.76 0.14 r0,0,0,0 k0",
                           "0.12 0.86 0.76 0.14 r0,0,0,0 k0"};
        // Adjacent sides get no centre piece. Their strips are 0.3 deep and join by overlapping,
        // from 0.7 to 0.88 in x and from 0.12 to 0.3 in y.
        QTest::newRow("lake in a corner")
            << R"({"edges": ["lake", "lake", "moor", "moor"], "features": [{"kind": "lake", "edges": [0, 1]}]})" << 0
            << QStringList{"0.12 0 0.76 0.3 r0,0,0,0 k0", "0.7 0.12 0.3 0.76 r0,0,0,0 k0"};
        // A repeated edge counts twice: the lake is laid out as one with two sides, in square
        // strips 0.3 deep, instead of the rounded 0.26 of a single side.
        QTest::newRow("lake twice on one side")
            << R"({"edges": ["lake", "moor", "moor", "moor"], "features": [{"kind": "lake", "edges": [0, 0]}]})" << 0
            << QStringList{"0.12 0 0.76 0.3 r0,0,0,0 k0", "0.12 0 0.76 0.3 r0,0,0,0 k0"};
        // The edge named first also has its patch first. The spring is that of edge 0, at 0.62,
        // 0.07, turned once: x = 1 - 0.07 - 0.16 = 0.77 and y = 0.62.
        QTest::newRow("the first edge places the spring")
            << R"({"edges": ["lake", "lake", "moor", "moor"], "features": [{"kind": "lake", "edges": [1, 0], "spring": true}]})"
            << 0
            << QStringList{"0.7 0.12 0.3 0.76 r0,0,0,0 k0", "0.12 0 0.76 0.3 r0,0,0,0 k0",
                           "0.77 0.62 0.16 0.16 r0.08,0.08,0.08,0.08 k5"};
        // Lakes come first, then trails, lodges and springs. Here the lodge stands before the
        // trail and the spring belongs to the lake, yet both come after the trail.
        QTest::newRow("groups come in order, not features")
            << R"({"edges": ["lake", "trail", "moor", "moor"], "features": [{"kind": "lake", "edges": [0], "spring": true}, {"kind": "lodge"}, {"kind": "trail", "edges": [1]}]})"
            << 0
            << QStringList{"0.12 0 0.76 0.26 r0,0,0.26,0.26 k0", "0.66 0.43 0.34 0.14 r0.07,0,0,0.07 k1",
                           "0.34 0.34 0.32 0.32 r0.04,0.04,0.04,0.04 k3", "0.41 0.41 0.18 0.18 r0.03,0.03,0.03,0.03 k4",
                           "0.62 0.07 0.16 0.16 r0.08,0.08,0.08,0.08 k5"};
        // Even the spring is dropped, since it takes its place from the first edge.
        QTest::newRow("no edges, no patch")
            << R"({"edges": ["moor", "moor", "moor", "moor"], "features": [{"kind": "lake", "spring": true}, {"kind": "trail"}]})"
            << 0 << QStringList{};
    }
    void patches() {
        QFETCH(QString, shape);
        QFETCH(int, turn);
        QFETCH(QStringList, patches);
        QCOMPARE(patches_text(shape_of(shape.toUtf8().constData()), static_cast<std::uint8_t>(turn)), patches);
    }

    // A spot is the index of a feature in the shape's list, and the point is given in parts of the
    // tile, after the turn.
    void anchors_data() {
        QTest::addColumn<QString>("features");
        QTest::addColumn<int>("spot");
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("at");
        QTest::newRow("lodge") << R"([{"kind": "lodge", "edges": [0]}])" << 0 << 3 << "0.5 0.5";
        QTest::newRow("trail end") << R"([{"kind": "trail", "edges": [0]}])" << 0 << 0 << "0.5 0.2";
        QTest::newRow("trail end on the left") << R"([{"kind": "trail", "edges": [3]}])" << 0 << 0 << "0.2 0.5";
        QTest::newRow("trail through") << R"([{"kind": "trail", "edges": [0, 2]}])" << 0 << 1 << "0.5 0.5";
        // 0.13 is half the depth of 0.26 that a lake on a single side has.
        QTest::newRow("bay") << R"([{"kind": "lake", "edges": [0]}])" << 0 << 0 << "0.5 0.13";
        QTest::newRow("bay turned") << R"([{"kind": "lake", "edges": [0]}])" << 0 << 1 << "0.87 0.5";
        QTest::newRow("bay at turn 5") << R"([{"kind": "lake", "edges": [0]}])" << 0 << 5 << "0.87 0.5";
        // The mean of the two sides' midpoints, (0.5, 0) and (1, 0.5); the next row takes the mean
        // of three in the same way.
        QTest::newRow("corner lake") << R"([{"kind": "lake", "edges": [0, 1]}])" << 0 << 0 << "0.75 0.25";
        QTest::newRow("three sides") << R"([{"kind": "lake", "edges": [0, 1, 2]}])" << 0 << 0 << "0.6667 0.5";
        QTest::newRow("second feature") << R"([{"kind": "lodge"}, {"kind": "trail", "edges": [2]}])" << 1 << 0
                                        << "0.5 0.8";
        QTest::newRow("past the features") << R"([{"kind": "lodge"}, {"kind": "lake"}, {"kind": "trail"}])" << 3 << 0
                                           << "none";
    }
    void anchors() {
        QFETCH(QString, features);
        QFETCH(int, spot);
        QFETCH(int, turn);
        QFETCH(QString, at);
        const Shape shape =
            shape_of((R"({"edges": ["moor", "moor", "moor", "moor"], "features": )" + features + "}").toUtf8().constData());
        const auto p = shape.anchor(static_cast<std::size_t>(spot), static_cast<std::uint8_t>(turn));
        QCOMPARE(p ? QString("%1 %2").arg(p->x, 0, 'g', 4).arg(p->y, 0, 'g', 4) : QString("none"), at);
    }

    void moves_read_in_both_forms_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("read");
        QTest::newRow("place") << R"({"rotation": 1, "x": 3, "type": "place", "y": -2})"
                               << R"({"type":"place","x":3,"y":-2,"rotation":1})";
        QTest::newRow("place array") << R"(["place", 3, -2, 1])" << R"({"type":"place","x":3,"y":-2,"rotation":1})";
        QTest::newRow("ranger array") << R"(["ranger", 0])" << R"({"type":"ranger","spot":0})";
        // An object may hold more keys than the move needs; the array form, three rows on, may not
        // hold more elements.
        QTest::newRow("skip with more keys") << R"({"type": "skip", "why": 1})" << R"({"type":"skip"})";
        QTest::newRow("skip alone") << R"(["skip"])" << R"({"type":"skip"})";
        QTest::newRow("resign") << R"({"type": "resign"})" << R"({"type":"resign"})";
        // The length counts what follows the type, so ["skip", 1] has length 1 and ["place", 1, 2]
        // length 2.
        QTest::newRow("skip and more") << R"(["skip", 1])"
                                       << "invalid length 1, expected struct variant Move::Skip with 0 elements";
        QTest::newRow("capital") << R"({"type": "Place", "x": 0, "y": 0, "rotation": 0})"
                                 << "unknown variant `Place`, expected one of `place`, `ranger`, `skip`, `resign`";
        QTest::newRow("no type") << R"({"x": 0})" << "missing field `type`";
        QTest::newRow("empty array") << "[]" << "missing field `type`";
        QTest::newRow("a number") << "5" << "invalid type: integer `5`, expected internally tagged enum Move";
        QTest::newRow("rotation 256") << R"({"type": "place", "x": 0, "y": 0, "rotation": 256})"
                                      << "invalid value: integer `256`, expected u8";
        QTest::newRow("x past i32") << R"({"type": "place", "x": 2147483648, "y": 0, "rotation": 0})"
                                    << "invalid value: integer `2147483648`, expected i32";
        QTest::newRow("short place") << R"(["place", 1, 2])"
                                     << "invalid length 2, expected struct variant Move::Place with 3 elements";
        QTest::newRow("ranger without spot") << R"({"type": "ranger"})" << "missing field `spot`";
        QTest::newRow("ranger array without spot") << R"(["ranger"])"
                                                   << "invalid length 0, expected struct variant Move::Ranger with 1 element";
    }
    void moves_read_in_both_forms() {
        QFETCH(QString, value);
        QFETCH(QString, read);
        const auto move = read_move(j(value.toUtf8().constData()));
        // One column serves both outcomes: the move written back if it read, or else the error
        // text.
        QCOMPARE(move ? QString::fromStdString(write_move(*move).dump()) : QString::fromStdString(move.error()), read);
    }

    void legal_moves_keep_what_reads_in_order() {
        const auto moves = legal_moves({j(R"({"type": "ranger", "spot": 2})"), j(R"({"type": "Skip"})"),
                                        j(R"(["place", 0, 1, 7])"), j(R"({"type": "ranger"})"), j(R"(["resign"])")});
        // Two of the five do not read, the capital "Skip" and the ranger without a spot. They are
        // dropped without an error and the rest keep their order, so a place in this list need not
        // be the place in the list passed in.
        QCOMPARE(moves_text(moves),
                 QString(R"({"type":"ranger","spot":2} {"type":"place","x":0,"y":1,"rotation":7} {"type":"resign"})"));
        // A turn past 3 stays listed, but no turn query reports it.
        QVERIFY(rotations(moves).empty());
        QVERIFY(turns_at(moves, 0, 1).empty());
        // The 7 is not taken as 7 % 4 = 3, although patches and anchors count turns that way.
        QVERIFY(!turn_to_fit(moves, 0, 1, 3));
        for (std::uint8_t t = 0; t < 4; ++t) QVERIFY(squares(moves, t).empty());
    }

    void queries_over_the_moves() {
        const std::vector<Move> moves{Place{1, 0, 3}, Place{1, 0, 1}, Place{1, 0, 3}, Place{-2, 5, 3},
                                      Post{4},        Post{1},        Post{4},        Skip{}};
        // Turns come sorted and once each, although the moves name 3 first and more than once.
        QCOMPARE(rotations(moves), (std::vector<std::uint8_t>{1, 3}));
        QCOMPARE(turns_at(moves, 1, 0), (std::vector<std::uint8_t>{1, 3}));
        QVERIFY(turns_at(moves, 0, 0).empty());
        // Squares, and spots below, keep the order of the moves and their repeats, so a caller
        // that needs each one once has to drop the others itself.
        QCOMPARE(squares(moves, 3), (std::vector<Square>{{1, 0}, {1, 0}, {-2, 5}}));
        QVERIFY(squares(moves, 0).empty());
        QCOMPARE(spots(moves), (std::vector<std::size_t>{4, 1, 4}));
        QVERIFY(rotations({Skip{}, Resign{}}).empty());
    }

    // The search starts at the given turn, taken by 4, and goes forward one quarter at a time,
    // wrapping from 3 to 0. A turn that already fits is kept.
    void turning_to_fit_data() {
        QTest::addColumn<QList<int>>("fits");
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("fitted");  // -1: none
        QTest::newRow("forward to 3") << QList<int>{1, 3} << 2 << 3;
        QTest::newRow("forward to 1") << QList<int>{1, 3} << 0 << 1;
        QTest::newRow("kept") << QList<int>{1, 3} << 3 << 3;
        // From 1 the search passes 2 and 3 and wraps to 0; it does not take the shorter step back.
        QTest::newRow("three quarters forward") << QList<int>{0} << 1 << 0;
        QTest::newRow("turn 6 starts at 2") << QList<int>{0, 3} << 6 << 3;
        QTest::newRow("wraps past 3") << QList<int>{0, 1} << 3 << 0;
        QTest::newRow("nothing there") << QList<int>{} << 0 << -1;
    }
    void turning_to_fit() {
        QFETCH(QList<int>, fits);
        QFETCH(int, turn);
        QFETCH(int, fitted);
        // This move lies on another square and must not count. If it did, "forward to 3" would
        // stop at 2, and "nothing there" would find a turn.
        std::vector<Move> moves{Place{9, 9, 2}};
        for (int t : fits) moves.push_back(Place{4, -1, static_cast<std::uint8_t>(t)});
        const auto f = velthorn::turn_to_fit(moves, 4, -1, static_cast<std::uint8_t>(turn));
        QCOMPARE(f ? int(*f) : -1, fitted);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_velthorn_records.moc"

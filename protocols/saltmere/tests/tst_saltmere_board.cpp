// The board as one frame draws it, without a window: the scale and the arrangement
// for the room given, the places and looks of the layout's cards, the draft's tiles,
// the towns and their order, the fleet track, the details of the selection, the
// discard pile and the board designs.

#include <QtTest>

#include <QImage>
#include <QPainter>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/text/text.h"
#include "protocols/saltmere/src/settings/settings.h"

using namespace saltmere;
using namespace saltmere::view;
using fixture::j;
using morvane_kit::protocol::Position;

namespace {

// The patch follows JSON merge patch rules: objects merge key by key, but an array in the patch
// replaces the old one whole and a null removes its key. A patch that names "cities" or "offer"
// must therefore spell out everything the test needs from that list.
Position at(const QString& name, const char* patch = nullptr, std::string_view me = "p-ann") {
    Position position = fixture::position(name, me);
    if (patch) position.state.merge_patch(j(patch));
    return position;
}

// The layout of a play position with these places.
Position laid(const char* layout) {
    // Only the layout is replaced; the era, prices and towns stay those of the play fixture, so
    // the new places are drawn in an otherwise complete position.
    Position position = fixture::position("play");
    position.state["layout"] = j(layout);
    return position;
}

// Finds a thing by its key, such as "slot-3", and returns an address inside the given list. The
// pointer holds only until that list is changed, so use it before the next draw. A missing key
// gives null, which callers that dereference at once do not check.
const Thing* in(const std::vector<Thing>& list, const QString& key) {
    for (const auto& t : list)
        if (t.key() == key) return &t;
    return nullptr;
}

// Keeps only the texts, in drawing order, so one comparison covers which chips exist and how they
// are sorted; colours need checks of their own.
QStringList chips(const std::vector<Chip>& list) {
    QStringList out;
    for (const auto& c : list) out << c.text;
    return out;
}

// Reduces things to their labels in list order; a missing, extra or swapped thing shows up as a
// list difference.
QStringList labels(const std::vector<Thing>& list) {
    QStringList out;
    for (const auto& t : list) out << t.label;
    return out;
}

// A header line becomes "Sawmill [Raw goods]" while other lines stay bare, so the expected lists
// also prove which line carries a kind.
QStringList lines(const std::vector<Line>& list) {
    QStringList out;
    for (const auto& l : list) out << (l.kind.isEmpty() ? l.text : l.text + " [" + l.kind + "]");
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot named with _data fills the table for the slot
// of the same name, which then runs once per row and reads its values with QFETCH. Each test
// builds its own table, so no selection or replay carries over.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test and every data row. The expected texts are English, so a
    // language set by one test must not reach the next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void the_scale_unit_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("u");
        QTest::newRow("the measure") << 1040.0f << 520.0f << 1.0f;
        // 2600 / 1040 = 2.5 and 2000 / 520 is about 3.85; the smaller, 2.5, is held to 1.3.
        QTest::newRow("largest") << 2600.0f << 2000.0f << 1.3f;
        // The width decides: 500 / 1040 is about 0.48, which is raised to 0.6 however much height
        // there is.
        QTest::newRow("smallest") << 500.0f << 2000.0f << 0.6f;
        // Here the height decides: 400 / 520 is about 0.77, below the width's 1.0 and inside the
        // limits, so it passes unchanged.
        QTest::newRow("low") << 1040.0f << 400.0f << 400.0f / 520.0f;
        // A side that is not a number must drop out and leave the scale to the other. Both sides
        // are tried because std::min compares with less-than, which is false for NaN, so its
        // result would depend on the argument order.
        QTest::newRow("no height") << 1040.0f << std::nanf("") << 1.0f;
        QTest::newRow("no width") << std::nanf("") << 520.0f << 1.0f;
    }
    void the_scale_unit() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, u);
        QCOMPARE(unit({width, height}), u);
    }

    // The switch to the wide arrangement includes 900 itself, and the drawn width follows the room
    // until it is capped, so 1500 gives 1240.
    void the_arrangement_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<double>("drawn");
        QTest::newRow("just narrow") << 899.9f << false << 899.9;
        QTest::newRow("just wide") << 900.0f << true << 900.0;
        QTest::newRow("beyond the widest") << 1500.0f << true << 1240.0;
    }
    void the_arrangement() {
        QFETCH(float, width);
        QFETCH(bool, wide);
        QFETCH(double, drawn);
        fixture::Table t;
        t->fit(width, 600);
        const Board& b = t.shown("play");
        QCOMPARE(b.wide, wide);
        // Compared as floats because the room arrives as a float: 899.9f widened to double is not
        // close enough to the double 899.9 for QCOMPARE.
        QCOMPARE(float(b.width), float(drawn));
        QCOMPARE(b.height, 600.0);
    }

    // Frames can run before the first position arrives. With no view to draw, the board keeps zero
    // width and empty lists.
    void an_empty_table_draws_nothing() {
        fixture::Table t;
        t->render();
        QCOMPARE(t->board().width, 0.0);
        QVERIFY(t->board().towns.empty() && t->board().area.empty());
    }

    void places_of_the_layout_data() {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<QString>("places");   // key x,y in u
        QTest::addColumn<double>("height");     // in u
        const QByteArray card = R"("card": {"id": "c", "kind": "raw"})";
        // One step in x is 56u and one row is 70u, so x 2 lands at 112 and row 1 at 70. The height
        // is the last row's offset plus one card: 70 + 90 = 160. The key number is the entry's
        // index in the layout.
        QTest::newRow("one row") << QByteArray(R"([{"row": 0, "x": 0, )" + card + R"(}, {"row": 0, "x": 2, )" + card +
                                               R"(}, {"row": 0, "x": 4, )" + card + R"(}, {"row": 1, "x": 1, )" + card + "}]")
                                 << "slot-0 0,0 slot-1 112,0 slot-2 224,0 slot-3 56,70" << 160.0;
        // The smallest x becomes the left edge, so x 5 is drawn at (5 - 2) * 56 = 168. Rows are
        // not shifted: row 3 stays at 210, and the height is 210 + 90 = 300. An entry without a
        // card is drawn as a back.
        QTest::newRow("from the smallest x") << QByteArray(R"([{"row": 0, "x": 2, )" + card + R"(}, {"row": 3, "x": 5}])")
                                             << "slot-0 0,0 back-1 168,210" << 300.0;
        // The taken entry draws nothing but still counts: it holds the left edge at x 0, which
        // puts the other card at 112, and it keeps index 0, so that card is slot-1.
        QTest::newRow("a taken place leaves no gap marker")
            << QByteArray(R"([{"row": 0, "x": 0, "taken": true}, {"row": 0, "x": 2, )" + card + "}]") << "slot-1 112,0" << 90.0;
        // With no places the board still keeps the height of one card, 90u.
        QTest::newRow("empty") << QByteArray("[]") << "" << 90.0;
    }
    void places_of_the_layout() {
        QFETCH(QByteArray, layout);
        QFETCH(QString, places);
        QFETCH(double, height);
        fixture::Table t;
        t->fit(780, 390);  // u = 0.75
        const Board& b = t.shown(laid(layout.constData()));
        QStringList got;
        // Pixels are divided back into u. The scale 0.75 is exact in binary, so whole numbers come
        // out and can be compared as text. Joining the entries in list order checks the drawing
        // order too.
        for (const auto& thing : b.area)
            got << QString("%1 %2,%3").arg(thing.key()).arg(thing.x / 0.75).arg(thing.y / 0.75);
        QCOMPARE(got.join(' '), places);
        QCOMPARE(b.board_height, height * 0.75);
        QCOMPARE(b.board_width, 556 * 0.75);
        for (const auto& thing : b.area) QCOMPARE(thing.width, 108 * 0.75);
    }

    void looks_of_the_layout_cards() {
        fixture::Table t;
        const Board& b = t.shown("play");
        // Free and takeable: a thick border, its price in green.
        const Thing* sawmill = in(b.area, "slot-3");
        // The border width tells a card the viewer can take now (2) from one they cannot (1, as on
        // the covered card below).
        QCOMPARE(sawmill->border_width, 2.0);
        QCOMPARE(sawmill->opacity, 1.0);
        QCOMPARE(sawmill->price, QString("2 coins"));
        QCOMPARE(sawmill->price_colour, 0x1F8A52u);
        QCOMPARE(sawmill->stripe, 0x8A5A3Cu);
        QCOMPARE(sawmill->face, QString("2× Timber"));
        QCOMPARE(sawmill->fill, 0xF7F1E3u);
        // Covered: dimmed, a thin border, the covered explanation, a price it cannot pay.
        const Thing* ropewalk = in(b.area, "slot-2");
        QCOMPARE(ropewalk->border_width, 1.0);
        // A thing's opacity is its own value times its fade-in, so this exact match also requires
        // the fade-in to be complete on the first position shown.
        QCOMPARE(ropewalk->opacity, COVERED_OPACITY);
        QCOMPARE(ropewalk->tooltip, QString("Covered: it becomes free when no card covers it."));
        QCOMPARE(ropewalk->price, QString("no cost through a chain"));
        QCOMPARE(ropewalk->price_colour, 0xC23D27u);
        // No price entry: no price line.
        QCOMPARE(in(b.area, "slot-4")->price, QString());
        // Face down: the society back, not clickable.
        const Thing* back = in(b.area, "back-1");
        QVERIFY(back && !back->clickable);
        QCOMPARE(back->label, QString("Society"));
        QCOMPARE(back->fill, 0x5B3A82u);
        QCOMPARE(back->tooltip, QString("Face down: it turns face up when no card covers it."));
        // Place 0 draws neither a card nor a back, yet the later places keep their own numbers.
        QVERIFY(!in(b.area, "slot-0") && !in(b.area, "back-0"));
        // While a replay step shows, a free card is thin unless picked.
        QVERIFY(t->replay(fixture::steps()[2]));
        t->render();
        QVERIFY(t->board().area.empty());
    }

    void backs_of_the_eras_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("fill");
        QTest::newRow("first era") << 1 << "" << "Era 1" << 0x6B4A2Fu;
        QTest::newRow("second era") << 2 << "era" << "Era 2" << 0x2F4F6Bu;
        // Eras 1 and 2 have colours of their own; any other number tried here, 0 or 3, shares one
        // fallback colour while the label still names the number.
        QTest::newRow("no era") << 0 << "" << "Era 0" << 0x3A2F6Bu;
        QTest::newRow("third era") << 3 << "" << "Era 3" << 0x3A2F6Bu;
        // The society back wins over the era for both label and colour. The match is exact, as the
        // next row shows: "Society" with a capital is treated as an ordinary era 2 back.
        QTest::newRow("society in any era") << 1 << "society" << "Society" << 0x5B3A82u;
        QTest::newRow("not quite society") << 2 << "Society" << "Era 2" << 0x2F4F6Bu;
    }
    void backs_of_the_eras() {
        QFETCH(int, era);
        QFETCH(QString, back);
        QFETCH(QString, label);
        QFETCH(uint, fill);
        fixture::Table t;
        Position p = laid("[]");
        p.state["era"] = era;
        // The entry has no "card", which is what makes it a face-down back. The outer braces form
        // the list of entries, the next pair one object, and the inner pairs its keys and values.
        p.state["layout"] = Json::array({{{"row", 0}, {"x", 0}, {"back", back.toStdString()}}});
        const Board& b = t.shown(std::move(p));
        QCOMPARE(b.area.at(0).label, label);
        QCOMPARE(b.area.at(0).fill, fill);
    }

    void the_draft_shows_the_tiles() {
        fixture::Table t;
        // This room gives a scale of exactly 1, so the sizes below read directly in u.
        t->fit(1040, 520);
        const Board& b = t.shown("start");
        QVERIFY(b.draft);
        QCOMPARE(b.area.size(), std::size_t(4));
        const Thing& first = b.area.at(0);
        QCOMPARE(first.label, QString("Tide Clock"));
        QCOMPARE(first.face, QString("Points\u00A0+3"));
        QCOMPARE(first.cost, QString("Cost: 2× Stone, Glass"));
        // Two tiles share a row: the 556u board less an 8u gap, halved, less 1 more, is 273. The
        // subtraction keeps two tiles and their gap narrower than the board.
        QCOMPARE(first.width, (556.0 - 8) / 2 - 1);
        QCOMPARE(first.border, AMBER);
        // An empty offer is still the draft: there are no tiles, but the board keeps its width so
        // the panels beside it do not depend on the offer.
        const Board& empty = t.shown(at("start", R"({"offer": []})"));
        QVERIFY(empty.area.empty());
        QCOMPARE(empty.board_width, 556.0);
    }

    // The list runs from the upper town to the lower, so the viewer's seat comes second. A watcher
    // without a seat sees the table as seat 0 does.
    void the_viewer_sees_their_town_below_data() {
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("order");
        QTest::newRow("seat 0") << "p-ann" << "1 0";
        QTest::newRow("seat 1") << "p-bob" << "0 1";
        QTest::newRow("watching") << "p-cat" << "1 0";
    }
    void the_viewer_sees_their_town_below() {
        QFETCH(QString, me);
        QFETCH(QString, order);
        fixture::Table t;
        const Board& b = t.shown(fixture::position("play", me.toStdString()));
        QCOMPARE(QString("%1 %2").arg(b.towns.at(0).seat).arg(b.towns.at(1).seat), order);
    }

    void a_town_panel() {
        fixture::Table t;
        const Board& b = t.shown("play");
        // The viewer holds seat 0, so their town is the lower one, at index 1.
        const Town& ann = b.towns.at(1);
        QCOMPARE(ann.name, QString("ann"));
        QVERIFY(ann.on_turn);
        QCOMPARE(ann.border_alpha, 0.9);
        QCOMPARE(ann.colour, morvane_kit::seat::colour(0));
        // The "on turn" chip exists only for the player on turn and comes first; the other town's
        // header below starts with its coins.
        QCOMPARE(chips(ann.header), (QStringList{"on turn", "Coins 5", "Points 11", "Discoveries 1/6", "Compass"}));
        QCOMPARE(chips(ann.goods), QStringList{"Stone 1"});
        QCOMPARE(labels(ann.landmarks), (QStringList{"Tide Clock", "Chain Gate"}));
        QCOMPARE(ann.landmarks.at(1).fill, 0xD8B24Au);  // built: golden
        QCOMPARE(ann.landmarks.at(0).fill_alpha, 0.2);
        QCOMPARE(labels(ann.held), QStringList{"Almanac"});
        QCOMPARE(labels(ann.built), QStringList{"Stone Pit"});
        QCOMPARE(ann.built.at(0).fill, 0x8A5A3Cu);
        const Town& bob = b.towns.at(0);
        QVERIFY(!bob.on_turn);
        QCOMPARE(bob.border_alpha, 0.25);
        QCOMPARE(chips(bob.header), (QStringList{"Coins 1", "Points 7", "Discoveries 0/6"}));
        // Keys must differ between the towns, since a click is looked up by key. Seat 1's first
        // built card is 100 and its second landmark 11, while seat 0's landmarks are 0 and 1.
        QCOMPARE(bob.built.at(0).key(), QString("built-100"));
        QCOMPARE(bob.landmarks.at(1).key(), QString("landmark-11"));
    }

    void goods_landmarks_and_kinds_in_a_town() {
        fixture::Table t;
        // The patch replaces both towns whole, so nothing of the fixture's goods or cards remains,
        // and the second town is an empty object that must still draw. The phase "over" takes the
        // turn away from both players.
        const Board& b = t.shown(at("play", R"({"landmarks_built": 7, "phase": "over",
            "cities": [{"goods": {"timber": 2, "glass": 0, "amber": 1}, "choices": [["timber", "stone"]],
                        "discounts": ["glass"],
                        "landmarks": [{"id": "tide_clock"}, {"id": "chain_gate", "built": true}],
                        "cards": [{"id": "brig", "kind": "Fleet"}]}, {}]})"));
        const Town& ann = b.towns.at(1);
        QVERIFY(!ann.on_turn);
        QCOMPARE(ann.border_alpha, 0.25);
        // Glass at 0 and amber give no chip. A choice lists its goods with a slash, and a discount
        // names the price, so the three sources stay distinguishable.
        QCOMPARE(chips(ann.goods), (QStringList{"Timber 2", "Timber / Stone", "Glass for 1"}));
        // At the limit the unbuilt landmark is lost; the built one stays golden.
        QCOMPARE(labels(ann.landmarks), (QStringList{"Tide Clock (lost)", "Chain Gate"}));
        QCOMPARE(ann.landmarks.at(0).ink, 0x5C6A7Au);
        QCOMPARE(ann.landmarks.at(1).fill, 0xD8B24Au);
        // The kind is matched exactly: "Fleet" with a capital is not known and gets the fallback
        // colour, not the 0xB5402F of the fleet card in the discard test.
        QCOMPARE(ann.built.at(0).fill, 0x4A5560u);
        QVERIFY(b.towns.at(0).header.at(0).text != "on turn");
        // A seat without a town draws an empty panel.
        const Board& none = t.shown(at("play", R"({"cities": []})"));
        QVERIFY(none.towns.at(0).header.empty() && none.towns.at(1).built.empty());
    }

    void the_fleet_track_data() {
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("looks");  // per cell from the left: s0, s1, m(ilestone), c(entre), . (plain); * marker
        // The track runs from -end to end, so 9 gives 2 * 9 + 1 = 19 cells. Position 1 is the cell
        // at index 1 + 9 = 10, just right of the centre. Milestones fall on every third position
        // from the centre, here 3 and 6 on both sides.
        QTest::newRow("nine") << 9 << 1 << 19 << "s0 . . m . . m . . c .* . m . . m . . s1";
        // Position 6 is also a multiple of three, but at the ends the seat colour wins over the
        // milestone.
        QTest::newRow("six") << 6 << -6 << 13 << "s0* . . m . . c . . m . . s1";
        // An end of 0 is raised to 1, so both seat ends and the centre always have a cell: 2 * 1 +
        // 1 = 3.
        QTest::newRow("none") << 0 << 0 << 3 << "s0 c* s1";
        // The end is held to 60, giving 2 * 60 + 1 = 121 cells; without a limit the state's number
        // would decide how much memory a frame takes.
        QTest::newRow("an end past any board") << 1000000000 << 0 << 121 << QString();
        // A position past the end is not moved onto the last cell; no cell gets the marker.
        QTest::newRow("beyond the end") << 9 << 12 << 19 << "s0 . . m . . m . . c . . m . . m . . s1";
    }
    void the_fleet_track() {
        QFETCH(int, end);
        QFETCH(int, track);
        QFETCH(int, cells);
        QFETCH(QString, looks);
        fixture::Table t;
        Position p = fixture::position("play");
        p.state["track_end"] = end;
        p.state["track"] = track;
        const Board& b = t.shown(std::move(p));
        QCOMPARE(int(b.track.size()), cells);
        // The capped row lists no looks, so only its cell count is compared.
        if (looks.isEmpty()) return;
        QStringList got;
        for (const auto& c : b.track) {
            // Colour alone is not enough: the centre and the plain cells are both cream and differ
            // only in alpha, 0.3 against 0.12. A look outside the five becomes "?", which fails
            // the comparison at its place in the row.
            QString look = c.fill == morvane_kit::seat::colour(0) && c.alpha == 0.85   ? "s0"
                           : c.fill == morvane_kit::seat::colour(1) && c.alpha == 0.85 ? "s1"
                           : c.fill == 0xF0A13A && c.alpha == 0.4                       ? "m"
                           : c.fill == CREAM && c.alpha == 0.3                          ? "c"
                           : c.fill == CREAM && c.alpha == 0.12                         ? "."
                                                                                        : "?";
            got << look + (c.marker ? "*" : "");
        }
        QCOMPARE(got.join(' '), looks);
    }

    void the_discard_pile() {
        fixture::Table t;
        const Board& b = t.shown("play");
        QCOMPARE(b.discard_label, QString("Discard pile (1)"));
        QCOMPARE(labels(b.discard), QStringList{"Watch Post"});
        QCOMPARE(b.discard.at(0).fill, 0xB5402Fu);
        // The count stays in the label when the pile is empty.
        QCOMPARE(t.shown(at("play", R"({"discard": []})")).discard_label, QString("Discard pile (0)"));
    }

    void details_of_the_selection_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing") << "play" << "" << QStringList{"Click a card, a landmark or a breakthrough to read it"};
        QTest::newRow("a card that builds a landmark")
            << "play" << "slot-3"
            << QStringList{"Sawmill [Raw goods]", "2× Timber", "Cost: 1 coin", "Carries the mark Wheel",
                           "For you now: 2 coins", "Click a landmark in your town to build it with this card"};
        // With a card picked, a click on a landmark it can build chooses that landmark and keeps
        // the card picked. The details then describe the landmark, with the price for building it.
        QTest::newRow("its chosen landmark")
            << "play" << "slot-3 landmark-0"
            << QStringList{"Tide Clock [Landmark]", "Points\u00A0+3", "Cost: 2× Stone, Glass", "For you now: 3 coins"};
        // The second click on the landmark only undoes that choice; the card is still picked, so
        // its lines return.
        QTest::newRow("chosen again: the card") << "play" << "slot-3 landmark-0 landmark-0"
                                                << QStringList{"Sawmill [Raw goods]", "2× Timber", "Cost: 1 coin",
                                                               "Carries the mark Wheel", "For you now: 2 coins",
                                                               "Click a landmark in your town to build it with this card"};
        // This card has no price entry, as the missing price line on the board shows, so "For you
        // now" is left out.
        QTest::newRow("a card free with a mark")
            << "play" << "slot-4" << QStringList{"Harbour Court [Civic]", "Points\u00A0+5", "Cost: 2× Stone, Glass",
                                                 "Free with the mark Gavel"};
        // With no card picked, the same kind of click picks the landmark itself, and a built one
        // ends with "built" in place of a price.
        QTest::newRow("a built landmark") << "play" << "landmark-1"
                                          << QStringList{"Chain Gate [Landmark]", "Points\u00A0+3",
                                                         "Cost: 2× Stone, Glass", "built"};
        QTest::newRow("a breakthrough") << "play" << "market-1"
                                        << QStringList{"Tide Mills [Breakthrough]",
                                                       "Each landmark you build from now on gives another turn."};
        // The effects line is kept even when it is blank, so the cost is always the third line
        // here.
        QTest::newRow("a card without effects") << "play" << "discard-0"
                                                << QStringList{"Watch Post [Fleet]", "", "Cost: no cost"};
        QTest::newRow("a draft landmark") << "start" << "offer-2"
                                          << QStringList{"Fire Raft [Landmark]", "Points\u00A0+3", "Cost: Iron"};
    }
    void details_of_the_selection() {
        QFETCH(QString, fixture);
        QFETCH(QString, clicks);
        QFETCH(QStringList, lines);
        // The local QString named fixture does not get in the way: before "::" the compiler
        // considers only namespaces, types and templates.
        fixture::Table t;
        t.shown(fixture);
        // The keys are pressed in order with a frame after each, as on screen, so every click
        // meets a board that already shows the selection before it.
        for (const auto& key : clicks.split(' ', Qt::SkipEmptyParts)) {
            t->press(key);
            t->render();
        }
        // The leading "::" is needed because the fetched column is also called lines and hides the
        // helper.
        QCOMPARE(::lines(t->board().details), lines);
    }

    void details_of_a_thing_the_view_lacks() {
        fixture::Table t;
        t.shown("play");
        // Calling click with a Pick skips the lookup by key, so a thing that is not on the board
        // can be selected. The details must then be empty, not the hint shown when nothing is
        // picked.
        t->click(Pick::card("sea_wall"));
        t->render();
        QVERIFY(t->board().details.empty());
        t->click(Pick::breakthrough("sea_charts"));
        t->render();
        QVERIFY(t->board().details.empty());
    }

    // The four colours are the gradient's start and end, the border and the card face, in that
    // order.
    void palettes_of_the_designs_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("colours");
        QTest::newRow("harbour, classic") << "harbour" << "classic" << "4a301c 3b2616 1f130a f7f1e3";
        QTest::newRow("harbour, walnut") << "harbour" << "walnut" << "2e1c10 22140b 120a05 f7f1e3";
        QTest::newRow("harbour, midnight") << "harbour" << "midnight" << "2b3145 1d2233 0d101a f7f1e3";
        QTest::newRow("chart, casino") << "chart" << "casino" << "1f3550 0f1c2c 08101a eef3f8";
        QTest::newRow("driftwood") << "driftwood" << "walnut" << "5e554a 302a24 1a1612 f0ebe0";
        // Design keys are matched with their case: "Chart" does not give the colours of "chart"
        // under the same theme.
        QTest::newRow("another case") << "Chart" << "casino" << "26262b 18181c 0a0a0c f7f1e3";
    }
    void palettes_of_the_designs() {
        QFETCH(QString, design);
        QFETCH(QString, theme);
        QFETCH(QString, colours);
        fixture::Table t;
        t.set("board", design.toStdString());
        t.set_app("board_theme", theme.toStdString());
        const Board& b = t.shown("play");
        // Padding to six digits keeps leading zeros, so 0x08101A reads "08101a" as in the table
        // above.
        const auto hex = [](std::uint32_t c) { return QString("%1").arg(c, 6, 16, QChar('0')); };
        QCOMPARE(QStringList({hex(b.palette.start), hex(b.palette.end), hex(b.palette.border), hex(b.palette.card)})
                     .join(' '),
                 colours);
        QCOMPARE(t->gradient_start(), morvane_kit::color(b.palette.start));
        // The index counts drawn things, not places: place 0 draws nothing and place 1 is a back
        // with its own colour, so index 1 is the first face-up card.
        QCOMPARE(t.shown("play").area.at(1).fill, b.palette.card);
    }

    void previews_show_each_design() {
        const auto paint = [](std::size_t index) {
            QImage image(64, 44, QImage::Format_ARGB32);
            // A new QImage holds undefined pixels, so it is cleared before the preview is painted
            // over it.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            settings::preview(painter, QRectF(0, 0, 64, 44), index);
            return image;
        };
        // The card stripes and faces stand where the design puts them; the felt between.
        for (std::size_t i = 0; i < 3; ++i) {
            const QImage image = paint(i);
            const auto card = design::palette_of(settings::detail::boards[i].key, 0).card;
            // Each sample point is the 2-pixel inset plus an offset within the preview; the three
            // cards stand 18 apart. At 20 below a card's top the point is on its face, at 2 on its
            // stripe. The mask drops the alpha byte, since the design colours have none.
            QCOMPARE(image.pixel(2 + 6 + 7, 2 + 7 + 20) & 0xFFFFFF, card);
            QCOMPARE(image.pixel(2 + 6 + 7, 2 + 7 + 2) & 0xFFFFFF, 0x2F6FB5u);
            QCOMPARE(image.pixel(2 + 24 + 7, 2 + 7 + 2) & 0xFFFFFF, 0xC9941Fu);
            QCOMPARE(image.pixel(2 + 42 + 7, 2 + 7 + 2) & 0xFFFFFF, 0xB5402Fu);
        }
        // The key must be the one the palette test sets, "board", or the player's choice would not
        // reach the table.
        QCOMPARE(settings::SETTINGS[0].choices->key, std::string_view("board"));
        QCOMPARE(settings::SETTINGS[0].choices->game, std::optional<std::string_view>("saltmere"));
    }
};

QTEST_MAIN(TestBoard)
#include "tst_saltmere_board.moc"

// The view and moves as the server sends them: defaults of a minimal view, what reads
// in object and array form, what is refused and with which words, the card lookup,
// and the moves read, written and compared.

#include <QtTest>

#include "protocols/saltmere/src/lib/records.h"

using namespace saltmere;

namespace {

Json j(const QByteArray& text) { return Json::parse(text.toStdString()); }

// A minimal view with one town whose JSON is given, and any further members.
QByteArray with_city(const QByteArray& city, const QByteArray& extra = "") {
    // The extra text goes in right after the closing bracket of "cities" and has to bring its own
    // leading comma. For example, a town of {} with the extra text , "track": -3 gives a view with
    // one default town and a track of -3.
    return R"({"phase": "play", "turn_seat": 0, "cities": [)" + city + "]" + extra + "}";
}

// Writes a move as compact JSON text. The tests compare that text character by character, so the
// order of the members is checked along with their values.
QString rendered(const Move& m) {
    return QString::fromStdString(write_move(m).dump());
}

}  // namespace

// The readers return either a value or an error text, and the tests look at both sides. Most cases
// are data rows: a JSON text in, a short string out. A new rule is usually one more row, plus a
// new branch in the test if it needs another part of the view.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_minimal_view_takes_every_default() {
        // Only phase, turn_seat and cities are given. They are the members a view cannot do
        // without, as the refusal rows further down show one by one.
        const auto read = read_view(j(R"({"phase": "play", "turn_seat": 0, "cities": [{}]})"));
        // The message asks for error() only when the read failed, since a successful result holds
        // no error to ask for.
        QVERIFY2(read, read ? "" : read.error().c_str());
        const View& v = *read;
        // Seats count from 0, so the default has to be -1. With 0, a view that names no seat would
        // look like the first player's.
        QCOMPARE(v.seat, -1);
        QCOMPARE(v.era, 0);
        QVERIFY(v.offer.empty() && v.layout.empty() && v.breakthroughs.empty() && v.discard.empty());
        QCOMPARE(v.track, 0);
        // The track's end, the symbols to win and the landmark limit default to 9, 6 and 7.
        // Zero-initialised fields would not do for these.
        QCOMPARE(v.track_end, 9);
        QCOMPARE(v.symbols_to_win, 6);
        QCOMPARE(v.landmarks_built, 0);
        QCOMPARE(v.landmark_limit, 7);
        QVERIFY(!v.pending);
        QVERIFY(v.prices.cards.empty() && v.prices.landmarks.empty());
        QCOMPARE(v.prices.discard, 0);
        QVERIFY(v.way.empty());
        QVERIFY(v.winner_seats.empty());
        QVERIFY(!v.resigned_seat);
        QVERIFY(!v.last);
        // {} is a whole town.
        QCOMPARE(v.cities.size(), std::size_t(1));
        const City& c = v.cities[0];
        QCOMPARE(c.coins, 0);
        QVERIFY(c.cards.empty() && c.landmarks.empty() && c.breakthroughs.empty());
        QVERIFY(c.goods.empty() && c.kinds.empty() && c.choices.empty() && c.discounts.empty() && c.symbols.empty());
        QCOMPARE(c.points.total, 0);
        QCOMPARE(c.points.track, 0);
    }

    // The check column names the part of the view that the test turns into text, and the expected
    // column holds that text.
    void values_that_read_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        // Coins and track are signed and may be below zero, unlike era, row and winner seats,
        // whose negative values are refused below.
        QTest::newRow("negative coins") << with_city(R"({"coins": -2})") << "coins" << "-2";
        QTest::newRow("negative track") << with_city("{}", R"(, "track": -3)") << "track" << "-3";
        // For these three optional members null means the same as leaving them out. That does not
        // hold for text or lists: a null "way" or "grants" is refused.
        QTest::newRow("nulls as none") << with_city("{}", R"(, "pending": null, "resigned_seat": null, "last": null)")
                                       << "none" << "0 0 0";
        // Members the reader does not know are skipped whatever their value, even a nested list,
        // so a view with additional members still reads.
        QTest::newRow("unknown keys") << with_city(R"({"name": [1, {}], "coins": 4})", R"(, "colour": null)")
                                      << "coins" << "4";
        // The goods come out in key order, rope before stone, although they were sent the other
        // way round.
        QTest::newRow("goods map") << with_city(R"({"goods": {"stone": 2, "rope": 1}})") << "goods" << "rope=1 stone=2";
        // Needs are a list with repeats kept, so two stones and one glass stay three entries.
        QTest::newRow("repeated needs") << with_city(R"({"cards": [{"id": "c", "kind": "raw", "needs": ["stone", "stone", "glass"]}]})")
                                        << "needs" << "stone stone glass";
        // In array form the fields go by position, here id, era and kind. The fields after the
        // last element given take their defaults.
        QTest::newRow("card as array") << with_city(R"({"cards": [["harbour_court", 2, "civic"]]})") << "card"
                                       << "harbour_court 2 civic 0 0";
        QTest::newRow("card with only id and kind") << with_city(R"({"cards": [{"id": "sawmill", "kind": "raw"}]})")
                                                    << "card" << "sawmill 0 raw 0 0";
        // Effect types are not checked against a known list, so an unheard one reads with every
        // other field at its default. Code that uses effects has to cope with types it does not
        // know.
        QTest::newRow("effect with only type") << with_city(R"({"cards": [{"id": "c", "kind": "raw", "effects": [{"type": "unheard"}]}]})")
                                               << "effect" << "unheard 0 0 0 0 - -";
        // When a key is repeated, the last value wins.
        QTest::newRow("later repeated key") << with_city(R"({"coins": 1, "coins": 9})") << "coins" << "9";
        QTest::newRow("slot face down") << with_city("{}", R"(, "layout": [{"row": 1, "x": 3, "card": null, "back": "society"}])")
                                        << "slot" << "1 3 taken=0 free=0 society down";
        // All of a town's fields have defaults, so an empty array is a whole town, just as {} is.
        // An empty effect array is refused below, because an effect needs its type.
        QTest::newRow("empty city array") << with_city("[]") << "coins" << "0";
        QTest::newRow("price {}") << with_city("{}", R"(, "prices": {"cards": {"x": {}}, "discard": 2})") << "price"
                                  << "x 0 0 0 discard 2";
        // The reader does not compare the turn seat with the number of towns. Whoever indexes the
        // towns with it has to check the range first.
        QTest::newRow("turn seat past the towns") << QByteArray(R"({"phase": "play", "turn_seat": 5, "cities": []})")
                                                  << "turn" << "5";
    }
    void values_that_read() {
        QFETCH(QByteArray, json);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        const auto read = read_view(j(json));
        QVERIFY2(read, read ? "" : read.error().c_str());
        const View& v = *read;
        // Stays empty when the check column holds an unknown word, so a misspelt check fails
        // against the expected text.
        QString got;
        // at() throws if the list turned out empty, where a plain index would be undefined.
        if (check == "coins") got = QString::number(v.cities.at(0).coins);
        else if (check == "track") got = QString::number(v.track);
        else if (check == "turn") got = QString::number(v.turn_seat);
        else if (check == "none") got = QString("%1 %2 %3").arg(v.pending.has_value()).arg(v.resigned_seat.has_value()).arg(v.last.has_value());
        else if (check == "goods") {
            QStringList parts;
            for (const auto& [k, n] : v.cities.at(0).goods) parts << QString("%1=%2").arg(QString::fromStdString(k)).arg(n);
            got = parts.join(' ');
        } else if (check == "needs") {
            QStringList parts;
            for (const auto& g : v.cities.at(0).cards.at(0).needs) parts << QString::fromStdString(g);
            got = parts.join(' ');
        } else if (check == "card") {
            const Card& c = v.cities.at(0).cards.at(0);
            // The last number adds up the sizes of four lists, so one 0 shows that needs, effects,
            // grants and free_with are all empty.
            got = QString("%1 %2 %3 %4 %5").arg(QString::fromStdString(c.id)).arg(c.era).arg(QString::fromStdString(c.kind))
                      .arg(c.coins).arg(c.needs.size() + c.effects.size() + c.grants.size() + c.free_with.size());
        } else if (check == "effect") {
            const Effect& e = v.cities.at(0).cards.at(0).effects.at(0);
            // The dashes before the last two fields keep them visible when they are empty: no text
            // for either prints as "- -".
            got = QString("%1 %2 %3 %4 %5 -%6 -%7").arg(QString::fromStdString(e.type)).arg(e.amount).arg(e.coins)
                      .arg(e.goods.size()).arg(e.kinds.size()).arg(QString::fromStdString(e.per))
                      .arg(QString::fromStdString(e.symbol));
        } else if (check == "slot") {
            const Slot& s = v.layout.at(0);
            got = QString("%1 %2 taken=%3 free=%4 %5 %6").arg(s.row).arg(s.x).arg(s.taken).arg(s.free)
                      .arg(QString::fromStdString(s.back)).arg(s.card ? "up" : "down");
        } else if (check == "price") {
            // Reads only the first entry of the price map, so a row with this check has to give at
            // least one card price.
            const auto& [id, p] = *v.prices.cards.begin();
            got = QString("%1 %2 %3 %4 discard %5").arg(QString::fromStdString(id)).arg(p.coins).arg(p.chained)
                      .arg(p.affordable).arg(v.prices.discard);
        }
        QCOMPARE(got, expected);
    }

    // One failure anywhere refuses the whole view, worded as the JSON layer words it (an
    // array with elements beyond the last field: "trailing characters").
    void refusals_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("no phase") << QByteArray(R"({"turn_seat": 0, "cities": []})") << "missing field `phase`";
        QTest::newRow("no cities") << QByteArray(R"({"phase": "play", "turn_seat": 0})") << "missing field `cities`";
        // Both phase and cities are missing, and phase is the one reported. The first missing
        // field in the record's own order decides the message, as with id and kind of an empty
        // card below.
        QTest::newRow("phase named first") << QByteArray(R"({"turn_seat": 0})") << "missing field `phase`";
        QTest::newRow("no turn seat") << QByteArray(R"({"phase": "play", "cities": []})") << "missing field `turn_seat`";
        QTest::newRow("town not a record") << with_city("5") << "invalid type: integer `5`, expected struct City";
        // An empty array is not taken for an empty map, although {} and [] both read as a whole
        // town.
        QTest::newRow("goods not a map") << with_city(R"({"goods": []})") << "invalid type: sequence, expected a map";
        QTest::newRow("prices not a map") << with_city("{}", R"(, "prices": {"cards": [1]})")
                                          << "invalid type: sequence, expected a map";
        QTest::newRow("points not a record") << with_city(R"({"points": "many"})")
                                             << R"(invalid type: string "many", expected struct Points)";
        QTest::newRow("card without kind") << with_city(R"({"cards": [{"id": "c"}]})") << "missing field `kind`";
        QTest::newRow("card without id or kind") << with_city(R"({"cards": [{}]})") << "missing field `id`";
        // The number in the message is the position of the first required field not reached, not
        // the number of elements given. The array has one element; era at position 1 has a
        // default, and kind at position 2 has none, hence 2.
        QTest::newRow("card array too short") << with_city(R"({"cards": [["harbour_court"]]})")
                                              << "invalid length 2, expected struct Card with 8 elements";
        QTest::newRow("effect without type") << with_city(R"({"cards": [{"id": "c", "kind": "raw", "effects": [{}]}]})")
                                             << "missing field `type`";
        // The type is the first field and is required, so the message already stops at position 0.
        QTest::newRow("empty effect array") << with_city(R"({"cards": [{"id": "c", "kind": "raw", "effects": [[]]}]})")
                                            << "invalid length 0, expected struct Effect with 7 elements";
        QTest::newRow("landmark without id") << with_city(R"({"landmarks": [{"built": true}]})") << "missing field `id`";
        // A town has ten fields and the array has eleven elements. Elements beyond the last field
        // are refused in arrays, while unknown members of an object are skipped.
        QTest::newRow("town array too long") << with_city("[0, [], [], [], {}, [], [], [], {}, {}, 1]")
                                             << "trailing characters";
        // One above the largest era that fits, 255. It is refused and not wrapped round to 0.
        QTest::newRow("era above 255") << with_city("{}", R"(, "era": 256)") << "";
        QTest::newRow("negative era") << with_city(R"({"cards": [{"id": "c", "kind": "raw", "era": -1}]})") << "";
        // Fractions are refused and not rounded, both in plain number fields and inside the goods
        // map.
        QTest::newRow("fractional coins") << with_city(R"({"coins": 1.5})") << "";
        QTest::newRow("fractional goods") << with_city(R"({"goods": {"stone": 1.5}})") << "";
        // Leaving a list out gives an empty one, but sending null for it refuses the view.
        QTest::newRow("null grants") << with_city(R"({"cards": [{"id": "c", "kind": "raw", "grants": null}]})") << "";
        QTest::newRow("null effects") << with_city(R"({"cards": [{"id": "c", "kind": "raw", "effects": null}]})") << "";
        QTest::newRow("built as text") << with_city(R"({"landmarks": [{"id": "l", "built": "yes"}]})") << "";
        QTest::newRow("null way") << with_city("{}", R"(, "way": null)") << "";
        QTest::newRow("null winners") << with_city("{}", R"(, "winner_seats": null)") << "";
        QTest::newRow("negative winner") << with_city("{}", R"(, "winner_seats": [-1])") << "";
        QTest::newRow("negative row") << with_city("{}", R"(, "layout": [{"row": -1, "x": 0}])") << "";
        QTest::newRow("slot without x") << with_city("{}", R"(, "layout": [{"row": 0}])") << "missing field `x`";
        QTest::newRow("pending without kind") << with_city("{}", R"(, "pending": {"options": []})") << "missing field `kind`";
        QTest::newRow("last without type") << with_city("{}", R"(, "last": {"seat": 1})") << "missing field `type`";
        // Seat at position 0 has a default, phase at position 1 does not, so an empty array fails
        // at 1.
        QTest::newRow("empty view array") << QByteArray("[]") << "invalid length 1, expected struct View with 20 elements";
        // Seat and phase are given and era at position 2 falls back to its default. The turn seat
        // at position 3 is required, hence 3.
        QTest::newRow("view array of seat and phase") << QByteArray(R"([0, "play"])")
                                                      << "invalid length 3, expected struct View with 20 elements";
        // Twenty valid elements in field order and one more. It also shows the full array form of
        // a view, so a new field has to be added here and in the "20 elements" messages.
        QTest::newRow("view array too long") << QByteArray(R"([0, "play", 1, 0, [], [], [], [], [], 0, 9, 6, 0, 7, null, {}, "", [], null, null, 1])")
                                             << "trailing characters";
        QTest::newRow("view not a record") << QByteArray(R"("play")") << R"(invalid type: string "play", expected struct View)";
    }
    void refusals() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        const auto read = read_view(j(json));
        QVERIFY(!read);
        // Reading the error is valid only after the check above has shown that the read failed.
        const QString got = QString::fromStdString(read.error());
        // An empty expectation only asks for a refusal of the reader's own wording.
        if (error.isEmpty()) QVERIFY2(got.startsWith("invalid "), qPrintable(got));
        else QCOMPARE(got, error);
    }

    void the_card_lookup_prefers_the_layout() {
        // Each card shows one step of the search order. Brig is in the layout and a town with
        // different coins, sawmill in a town and the discard pile, and ropewalk only in the
        // discard pile.
        const auto read = read_view(j(R"({"phase": "play", "turn_seat": 0,
            "layout": [{"row": 0, "x": 0, "taken": true, "card": {"id": "brig", "kind": "fleet", "coins": 1}}],
            "cities": [{"cards": [{"id": "brig", "kind": "fleet", "coins": 2}, {"id": "sawmill", "kind": "raw"}]}],
            "discard": [{"id": "sawmill", "kind": "raw", "coins": 3}, {"id": "ropewalk", "kind": "craft"}]})"));
        QVERIFY(read);
        QCOMPARE(read->card("brig")->coins, 1);  // a taken place is searched too
        // The town's sawmill has no coins member and so reads 0. A 3 here would mean that the
        // discard pile was searched before the towns.
        QCOMPARE(read->card("sawmill")->coins, 0);
        QCOMPARE(QString::fromStdString(read->card("ropewalk")->kind), QString("craft"));
        // Ids are compared exactly, capitals included, and an unknown or empty id finds nothing.
        QVERIFY(!read->card("Brig"));
        QVERIFY(!read->card(""));
    }

    void moves_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("written");  // empty: does not read
        QTest::newRow("draft") << QByteArray(R"({"type": "draft", "landmark": "tide_clock"})")
                               << R"({"type":"draft","landmark":"tide_clock"})";
        // Members are read by name in any order, but written with the type first and then the
        // fields in a fixed order.
        QTest::newRow("card before type") << QByteArray(R"({"card": "sawmill", "type": "build"})")
                                          << R"({"type":"build","card":"sawmill"})";
        // Only the fields that belong to the type are kept, so writing a move back drops all other
        // members.
        QTest::newRow("extra member dropped") << QByteArray(R"({"type": "build", "card": "sawmill", "why": 1})")
                                              << R"({"type":"build","card":"sawmill"})";
        QTest::newRow("resign ignores card") << QByteArray(R"({"type": "resign", "card": "sawmill"})")
                                             << R"({"type":"resign"})";
        QTest::newRow("landmark in order") << QByteArray(R"({"landmark": "tide_clock", "type": "landmark", "card": "sawmill"})")
                                           << R"({"type":"landmark","card":"sawmill","landmark":"tide_clock"})";
        // An empty id still counts as given. The reader checks that the field is there and is
        // text, not that it names a card.
        QTest::newRow("empty field") << QByteArray(R"({"type": "revive", "card": ""})") << R"({"type":"revive","card":""})";
        // In array form the type comes first, then its fields in the order in which they are
        // written: card, then landmark.
        QTest::newRow("array landmark") << QByteArray(R"(["landmark", "sawmill", "tide_clock"])")
                                        << R"({"type":"landmark","card":"sawmill","landmark":"tide_clock"})";
        QTest::newRow("array breakthrough") << QByteArray(R"(["breakthrough", "almanac"])")
                                            << R"({"type":"breakthrough","breakthrough":"almanac"})";
        QTest::newRow("array resign") << QByteArray(R"(["resign"])") << R"({"type":"resign"})";
        QTest::newRow("landmark without landmark") << QByteArray(R"({"type": "landmark", "card": "sawmill"})") << "";
        QTest::newRow("card a number") << QByteArray(R"({"type": "discard", "card": 3})") << "";
        QTest::newRow("card null") << QByteArray(R"({"type": "destroy", "card": null})") << "";
        QTest::newRow("type a number") << QByteArray(R"({"type": 1, "card": "sawmill"})") << "";
        QTest::newRow("type in capitals") << QByteArray(R"({"type": "Build", "card": "sawmill"})") << "";
        QTest::newRow("unknown type") << QByteArray(R"({"type": "pass"})") << "";
        QTest::newRow("no type") << QByteArray(R"({"card": "sawmill"})") << "";
        // An array has to have exactly the length its type asks for: two elements for build and
        // one for resign. Too few and too many are both refused, while an object may carry extra
        // members.
        QTest::newRow("array build alone") << QByteArray(R"(["build"])") << "";
        QTest::newRow("array build too long") << QByteArray(R"(["build", "a", "b"])") << "";
        QTest::newRow("array resign too long") << QByteArray(R"(["resign", "x"])") << "";
        QTest::newRow("empty array") << QByteArray("[]") << "";
        QTest::newRow("a string") << QByteArray(R"("build")") << "";
        QTest::newRow("null") << QByteArray("null") << "";
    }
    void moves() {
        QFETCH(QByteArray, json);
        QFETCH(QString, written);
        const auto move = read_move(j(json));
        // Rows without a written form end here, because a failed read holds no move to write out
        // below.
        if (written.isEmpty()) {
            QVERIFY(!move);
            return;
        }
        QVERIFY2(move, move ? "" : move.error().c_str());
        QCOMPARE(rendered(*move), written);
    }

    void every_move_reads_back_equal() {
        // One move of each type the rows above read. The list is kept by hand, so a new type has
        // to be added here to be covered by the round trip.
        const std::vector<Move> all = {Draft{"tide_clock"}, Build{"sawmill"}, Discard{"sawmill"},
                                       BuildLandmark{"sawmill", "tide_clock"}, TakeBreakthrough{"almanac"},
                                       Destroy{"brig"}, Revive{"watch_post"}, Resign{}};
        for (const auto& move : all) {
            const auto back = read_move(write_move(move));
            QVERIFY(back);
            QCOMPARE(*back, move);
        }
        // The type counts in a comparison even when the fields are the same, and the lines below
        // show that a differing second field or a capital letter also makes two moves unequal.
        QVERIFY(!(Move(Build{"sawmill"}) == Move(Discard{"sawmill"})));
        QVERIFY(!(Move(BuildLandmark{"sawmill", "tide_clock"}) == Move(BuildLandmark{"sawmill", "chain_gate"})));
        QVERIFY(!(Move(Build{"sawmill"}) == Move(Build{"Sawmill"})));
        QVERIFY(Move(Resign{}) == Move(Resign{}));
    }

    void legal_moves_keep_the_good_ones_in_order() {
        // Of the five values, the pass has an unknown type and the 7 is no move at all. Both are
        // left out without an error, and the remaining three keep their order, whether sent as
        // objects or as an array.
        const std::vector<Json> values = {j(R"({"type": "pass"})"), j(R"({"type": "build", "card": "b"})"), j("7"),
                                          j(R"(["discard", "b"])"), j(R"({"type": "resign"})")};
        const auto moves = legal_moves(values);
        // The size comes first because QCOMPARE leaves the function on failure, so the indexes
        // below are not reached with a shorter list.
        QCOMPARE(moves.size(), std::size_t(3));
        QCOMPARE(moves[0], Move(Build{"b"}));
        QCOMPARE(moves[1], Move(Discard{"b"}));
        QCOMPARE(moves[2], Move(Resign{}));
        QVERIFY(legal_moves({}).empty());
        QVERIFY(legal_moves({j("null"), j("[]")}).empty());
        QVERIFY(holds(moves, Discard{"b"}));
        QVERIFY(!holds(moves, Discard{"B"}));
    }
};

// Reading records needs no window, so a main without a GUI application is enough here.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_saltmere_records.moc"

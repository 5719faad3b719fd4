// Palace's wire records: the fourteen-member view with its defaults, shapes and
// failures, the six moves in object and array form, the legal list, the queries on a
// view's seat lists, and the written form of each move.

#include <QTest>

#include "protocols/skitgubbe/src/lib/records.h"

using namespace skitgubbe;
using cards::Suit;

namespace {

// Reads JSON into the game's records and compares the result member by member, or compares the
// error text where reading must fail. Most cases parse the text to a Json tree and pass it to
// decode_view, decode_move or legal_moves; the case about repeated members reads the raw text,
// because a tree has already lost one of them. Moves also go back through encode, so their written
// form is held to the exact text. The helper below parses a literal and throws if it is not JSON.
Json j(const char* text) { return Json::parse(text); }

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void the_smallest_view_takes_every_default() {
        // The turn seat is the only member a view must have.
        const auto v = decode_view(j(R"({"turn_seat": 0})"));
        // error() may only be read when there is no value, so the message is picked by the same
        // test. A failed check returns from the case, which keeps the v-> reads below from running
        // without a view.
        QVERIFY2(v.has_value(), v ? "" : v.error().c_str());
        // Seat -1 stands for a view without a seat of its own, and own() is then empty. Test own()
        // before using it as an index.
        QCOMPARE(v->seat, -1);
        QVERIFY(!v->own());
        QCOMPARE(v->phase, Phase::Swapping);
        QVERIFY(v->hand.empty() && v->cards.empty() && v->up.empty() && v->down.empty() && v->pile.empty());
        QCOMPARE(v->stock, 0u);
        QCOMPARE(v->gone, 0u);
        QVERIFY(!v->last_pile);
        QVERIFY(!v->loser_seat);
    }

    void a_full_view_in_both_forms() {
        const char* object = R"({"seat": 1, "phase": "playing", "hand": [{"suit": "hearts", "rank": 10}],
            "cards": [2, 1], "up": [[null, {"suit": "clubs", "rank": 2}]], "down": [[true, false]],
            "ready": [true, true], "stock": 4, "pile": [{"seat": 0, "card": {"suit": "spades", "rank": 9}, "from": "up"}],
            "last_pile": {"seat": 1, "taken": true, "cards": [{"seat": 1, "card": ["diamonds", 3]}]},
            "gone": 7, "turn_seat": 1, "out": [false, true], "loser_seat": null, "extra": {"ignored": 1}})";
        const auto v = decode_view(j(object));
        QVERIFY2(v.has_value(), v ? "" : v.error().c_str());
        QCOMPARE(*v->own(), 1u);
        QCOMPARE(v->phase, Phase::Playing);
        // The extra parentheses are needed: braces do not shield a comma from the preprocessor,
        // which would split the card into two macro arguments.
        QCOMPARE(v->hand.front(), (Card{Suit::Hearts, 10}));
        QCOMPARE(v->pile.front().from, Source::Up);
        QVERIFY(v->last_pile->taken);
        QCOMPARE(v->last_pile->cards.front().from, Source::Hand);  // "from" defaults to the hand
        QCOMPARE(v->gone, 7u);
        // Seat 9 is beyond the "out" list and reads as not out, so callers need no range check.
        QVERIFY(v->is_out(1) && !v->is_out(0) && !v->is_out(9));
        // The same view as an array of its fourteen members, and cut after "turn_seat".
        const char* array = R"([1, "playing", [{"suit": "hearts", "rank": 10}], [2, 1],
            [[null, {"suit": "clubs", "rank": 2}]], [[true, false]], [true, true], 4,
            [{"seat": 0, "card": {"suit": "spades", "rank": 9}, "from": "up"}],
            {"seat": 1, "taken": true, "cards": [{"seat": 1, "card": ["diamonds", 3]}]}, 7, 1, [false, true], null])";
        const auto a = decode_view(j(array));
        QVERIFY2(a.has_value(), a ? "" : a.error().c_str());
        // The whole views are equal although the object also had an "extra" member, so unknown
        // members are skipped and leave no trace.
        QCOMPARE(*a, *v);
        // In array form the place decides the member. The turn seat is the twelfth, so twelve is
        // the shortest array that reads, and the two after it take their defaults.
        const auto cut = decode_view(j(R"([0, "over", [], [], [], [], [], 0, [], null, 0, 3])"));
        QVERIFY2(cut.has_value(), cut ? "" : cut.error().c_str());
        QCOMPARE(cut->turn_seat, 3u);
        QCOMPARE(cut->phase, Phase::Over);
        // A phase as a one-member object reads the same as its name.
        QCOMPARE(decode_view(j(R"({"turn_seat": 0, "phase": {"over": null}})"))->phase, Phase::Over);
        QVERIFY(!decode_view(j(R"({"turn_seat": 0, "last_pile": null})"))->last_pile);
    }

    void views_that_do_not_read_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no turn seat") << R"({"seat": 0})" << "missing field `turn_seat`";
        QTest::newRow("negative turn seat") << R"({"turn_seat": -1})" << "invalid value";
        // A count must be written as an integer: 3.0 fails although its value is whole.
        QTest::newRow("fractional stock") << R"({"turn_seat": 0, "stock": 3.0})" << "invalid type";
        QTest::newRow("an unknown phase") << R"({"turn_seat": 0, "phase": "dealing"})" << "unknown variant `dealing`";
        // Null is not the same as leaving the member out. A missing phase or seat takes its
        // default, while null fails here and in the next row; "last_pile" and "loser_seat" do
        // accept null.
        QTest::newRow("null phase") << R"({"turn_seat": 0, "phase": null})" << "expected value";
        QTest::newRow("null seat") << R"({"turn_seat": 0, "seat": null})" << "invalid type";
        QTest::newRow("an unknown source")
            << R"({"turn_seat": 0, "pile": [{"seat": 0, "card": {"suit": "clubs", "rank": 2}, "from": "stock"}]})"
            << "unknown variant `stock`";
        QTest::newRow("laid without seat") << R"({"turn_seat": 0, "pile": [{"card": {"suit": "clubs", "rank": 2}}]})"
                                           << "missing field `seat`";
        QTest::newRow("last pile without seat") << R"({"turn_seat": 0, "last_pile": {"taken": true}})"
                                                << "missing field `seat`";
        // Eleven members end just before the turn seat, and the message gives the length that was
        // found.
        QTest::newRow("an array short of turn_seat") << R"([0, "swapping", [], [], [], [], [], 0, [], null, 0])"
                                                     << "invalid length 11";
        // Fifteen members are one more than a view has. The array form is strict about extra
        // members where the object form skips them.
        QTest::newRow("an array too long") << R"([0, "over", [], [], [], [], [], 0, [], null, 0, 3, [], null, 1])"
                                           << "";
        QTest::newRow("a number") << "7" << "invalid type";
    }
    void views_that_do_not_read() {
        QFETCH(QString, value);
        QFETCH(QString, message);
        const auto v = decode_view(Json::parse(value.toStdString()));
        QVERIFY(!v.has_value());
        QVERIFY2(QString::fromStdString(v.error()).contains(message), v.error().c_str());
        // The value comes from a tree that knows no text positions, so the message must not claim
        // a line.
        QVERIFY2(!QString::fromStdString(v.error()).contains(" at line "), v.error().c_str());
    }

    // A tree keeps one of two equal keys; the wire bytes keep both, and neither reads.
    void a_member_given_twice_does_not_read() {
        const auto view = morvane_api::json::read<View>(R"({"turn_seat": 0, "stock": 1, "stock": 2})");
        QVERIFY(!view.has_value());
        QVERIFY(QString::fromStdString(view.error().message).contains("duplicate field `stock`"));
        // The same rule holds for moves, both for the type and for a member of the move.
        QVERIFY(!morvane_api::json::read<Move>(R"({"type": "take", "type": "try"})").has_value());
        QVERIFY(!morvane_api::json::read<Move>(R"({"type": "turn", "slot": 1, "slot": 2})").has_value());
    }

    // A seat's table cards always come back as three slots, however long the list on the wire is.
    void seat_queries_cut_and_pad_to_three() {
        const auto v = decode_view(j(R"({"turn_seat": 0,
            "up": [[{"suit": "hearts", "rank": 5}, null, null, {"suit": "clubs", "rank": 2}]],
            "down": [[true]], "cards": [3, 1]})"));
        QVERIFY(v.has_value());
        const auto up = v->face_up(0);
        QCOMPARE(*up[0], (Card{Suit::Hearts, 5}));
        QVERIFY(!up[1] && !up[2]);
        // The wire has two cards for this seat, but the second is in a fourth slot and is cut off,
        // so the count is 1.
        QCOMPARE(v->up_count(0), 1u);
        // One entry on the wire is filled up with false to three.
        QCOMPARE(v->face_down(0), (std::array<bool, 3>{true, false, false}));
        QCOMPARE(v->down_count(0), 1u);
        // Beyond the lists: nothing.
        QCOMPARE(v->up_count(5), 0u);
        QCOMPARE(v->down_count(5), 0u);
        QCOMPARE(v->held(5), 0u);
    }

    void moves_read_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");  // empty: does not read
        // The members come in another order than they are written. encode puts the type first,
        // then hand, then slot, whatever the order read.
        QTest::newRow("swap") << R"({"slot": 0, "type": "swap", "hand": 2})" << R"({"type":"swap","hand":2,"slot":0})";
        QTest::newRow("swap as array") << R"(["swap", 2, 0])" << R"({"type":"swap","hand":2,"slot":0})";
        // An object may carry members the move does not use, and they are gone from the written
        // form. The array form with the same extra member fails, as a later row shows.
        QTest::newRow("ready ignores members") << R"({"type": "ready", "slot": 1})" << R"({"type":"ready"})";
        // Cards may mix the object and the array form within one list, and both are written as
        // objects.
        QTest::newRow("play") << R"({"type": "play", "cards": [{"suit": "spades", "rank": 7}, ["hearts", 7]]})"
                              << R"({"type":"play","cards":[{"suit":"spades","rank":7},{"suit":"hearts","rank":7}]})";
        QTest::newRow("play as array") << R"(["play", [{"suit": "clubs", "rank": 1}]])"
                                       << R"({"type":"play","cards":[{"suit":"clubs","rank":1}]})";
        QTest::newRow("turn") << R"({"type": "turn", "slot": 1})" << R"({"type":"turn","slot":1})";
        QTest::newRow("try") << R"(["try"])" << R"({"type":"try"})";
        QTest::newRow("take") << R"({"type": "take"})" << R"({"type":"take"})";
        QTest::newRow("swap without slot") << R"({"type": "swap", "hand": 2})" << "";
        QTest::newRow("no type") << R"({"slot": 1})" << "";
        QTest::newRow("unknown type") << R"({"type": "dance"})" << "";
        QTest::newRow("array with a member too many") << R"(["turn", 1, 2])" << "";
        QTest::newRow("array short of a member") << R"(["swap", 1])" << "";
        QTest::newRow("ready array with a member") << R"(["ready", 1])" << "";
        QTest::newRow("negative slot") << R"({"type": "turn", "slot": -1})" << "";
        QTest::newRow("null cards") << R"({"type": "play", "cards": null})" << "";
        QTest::newRow("a number") << "7" << "";
    }
    void moves_read() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        const auto move = decode_move(Json::parse(value.toStdString()));
        if (written.isEmpty()) {
            QVERIFY(!move.has_value());
            return;
        }
        QVERIFY2(move.has_value(), move ? "" : move.error().c_str());
        // The comparison is on the dumped text, so member order counts. Sorted by name, a swap
        // would start with "hand" and fail here.
        QCOMPARE(QString::fromStdString(encode(*move).dump()), written);
    }

    void the_legal_list_keeps_what_reads_in_order() {
        // Entries that do not read are dropped without an error and the rest move up: the turn is
        // fourth in the list given and second in the result. An index into the result is therefore
        // no index into the wire's list.
        const auto moves = legal_moves({j(R"({"type": "take"})"), j(R"({"type": "nothing"})"), j("7"),
                                        j(R"({"type": "turn", "slot": 1})")});
        QCOMPARE(moves.size(), 2u);
        QVERIFY(moves[0].is<Take>());
        QCOMPARE(moves[1].as<Turn>()->slot, 1u);
        QVERIFY(holds(moves, Move{Turn{1}}));
        QVERIFY(!holds(moves, Move{Turn{2}}));
        // An empty list is valid and gives no moves.
        QVERIFY(legal_moves({}).empty());
    }

    // Cards in a play are compared place by place. Code that looks up a play among the legal moves
    // with holds() must therefore build it in the same card order, or the play is not found.
    void plays_are_equal_only_in_the_same_order() {
        const Move a{Play{{Card{Suit::Spades, 7}, Card{Suit::Hearts, 7}}}};
        const Move b{Play{{Card{Suit::Hearts, 7}, Card{Suit::Spades, 7}}}};
        QVERIFY(a != b);
        QVERIFY(a == a);
        QVERIFY((Move{Try{}} == Move{Try{}}));
        // Hand and slot are not interchangeable: the same two numbers the other way round are
        // another move.
        QVERIFY((Move{Swap{1, 2}} != Move{Swap{2, 1}}));
    }
};

// Nothing here draws, so the guiless main is enough and the program needs no display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_skitgubbe_records.moc"

// The game's records in the server's JSON form: views with their defaults, nulls and
// exact pile counts, moves in both forms written back in their key order, the legal
// list that drops what does not read, the bounds of a drawable view, and the small
// rules over them: card names, the hand's order, targets and the chosen move.

#include <QTest>

#include "morvane-kit/text/text.h"
#include "protocols/zovivove/src/lib/records.h"
#include "protocols/zovivove/src/lib/rules.h"

using namespace zovivove;
using morvane_api::json::Json;


namespace {

// A readable view of two seats; `edit` changes it before reading.
Json base() {
    // The two hands sizes and two stocks make two seats, and hands[0] is 2 to match the two cards
    // in hand. Keys such as drawn, fewest and winner_seat are left out, so an unedited view also
    // has to fill in its defaults.
    return Json::parse(R"({"seat":0,"turn_seat":1,"stock_size":20,"hand":[3,0],"hands":[2,5],"stocks":[20,19],
        "stock_tops":[4,9],"discards":[[[],[],[],[]],[[2],[],[],[]]],"building":[[],[1],[],[]],"draw":30})");
}

Json j(const char* text) { return Json::parse(text); }

}  // namespace

// QtTest runs the private slots in turn. A slot ending in _data fills the rows for the slot of the
// same name, which then runs once per row, so the column names and types in each pair must match
// what QFETCH asks for.
class Records : public QObject {
    Q_OBJECT

private slots:
    // Called after each test, also when a check returned early, so the Italian set in card_names
    // does not carry over to the next one.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void moves_read_and_write_back_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::newRow("a build from the stock") << R"({"type":"build","from":"stock","pile":2})"
                                                << R"({"type":"build","from":"stock","pile":2})";
        // A null card or discard counts as absent, and an absent field is left out when written
        // rather than written as null.
        QTest::newRow("nulls are absent") << R"({"type":"build","from":"hand","card":null,"discard":null,"pile":0})"
                                          << R"({"type":"build","from":"hand","pile":0})";
        // The input order is not kept: pile, card, from, type comes back as type, from, card,
        // pile.
        QTest::newRow("keys in the writer's order") << R"({"pile":1,"card":7,"from":"hand","type":"build"})"
                                                    << R"({"type":"build","from":"hand","card":7,"pile":1})";
        // The source may also be an object whose single key names it. The inner discard is then
        // the source, while the outer one is the index 3, and writing turns the source back into a
        // plain string.
        QTest::newRow("the tagged source") << R"({"type":"build","from":{"discard":null},"discard":3,"pile":0})"
                                           << R"({"type":"build","from":"discard","discard":3,"pile":0})";
        // Card 0 is the joker, so zero has to survive as a value and not be taken for an absent
        // card.
        QTest::newRow("a joker discarded") << R"({"type":"discard","card":0,"discard":3})"
                                           << R"({"type":"discard","card":0,"discard":3})";
        // An unknown key does not fail the read; it is dropped and does not come back on writing.
        QTest::newRow("pass with a note") << R"({"type":"pass","note":1})" << R"({"type":"pass"})";
        QTest::newRow("resign") << R"({"type":"resign"})" << R"({"type":"resign"})";
        // By position the array holds type, source, card, discard index and pile. Here the card is
        // null, so 2 is the discard index and 3 the pile, and the move is written in the object
        // form.
        QTest::newRow("the array form") << R"(["build","discard",null,2,3])"
                                        << R"({"type":"build","from":"discard","discard":2,"pile":3})";
        QTest::newRow("an array pass") << R"(["pass"])" << R"({"type":"pass"})";
    }
    void moves_read_and_write_back() {
        QFETCH(QString, given);
        QFETCH(QString, written);
        const auto move = read_move(Json::parse(given.toStdString()));
        QVERIFY2(move, move ? "" : move.error().c_str());
        // Compares the dumped text, not the trees, so a change in key order fails here too.
        QCOMPARE(QString::fromStdString(write_move(*move).dump()), written);
    }

    void moves_that_do_not_read_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("message");
        // The index is required for a discard, unlike in a build, where card and discard may be
        // left out.
        QTest::newRow("a discard without index") << R"({"type":"discard","card":5})" << "missing field `discard`";
        QTest::newRow("no tag") << R"({"kind":"pass"})" << "missing field `type`";
        QTest::newRow("a tag in capitals") << R"({"type":"Pass"})" << "unknown variant `Pass`";
        QTest::newRow("two tags") << R"({"type":"pass","type":"pass"})" << "duplicate field `type`";
        QTest::newRow("a key twice") << R"({"type":"build","from":"stock","pile":1,"pile":2})"
                                     << "duplicate field `pile`";
        QTest::newRow("an unknown source") << R"({"type":"build","from":"deck","pile":1})" << "unknown variant `deck`";
        // 255 is the largest card number that fits a byte, so 256 is refused instead of wrapping
        // round to 0, which would be a joker.
        QTest::newRow("a card past a byte") << R"({"type":"discard","card":256,"discard":0})" << "256";
        QTest::newRow("a negative index") << R"({"type":"discard","card":2,"discard":-1})" << "-1";
        // Four elements where a build has five: the pile at the end is required, and nulls before
        // it do not make up for it.
        QTest::newRow("a short array") << R"(["build","stock",null,null])" << "invalid length";
        QTest::newRow("a number") << "7" << "invalid type";
    }
    void moves_that_do_not_read() {
        QFETCH(QString, given);
        QFETCH(QString, message);
        // Read from text: a tree has no repeated keys to show.
        const auto move = morvane_api::json::read<Move>(given.toStdString());
        QVERIFY(!move);
        // The expected text is only a part of the message, so wording around it may change without
        // breaking a row.
        QVERIFY2(QString::fromStdString(move.error().message).contains(message), move.error().message.c_str());
    }

    void equal_moves() {
        const Move a = Build{Source::Hand, 4, std::nullopt, 2};
        QCOMPARE(a, (Move{Build{Source::Hand, 4, std::nullopt, 2}}));
        // An absent card and card 0 must stay different, or a build that names no card would equal
        // one that lays a joker.
        QVERIFY(!(Move{Build{Source::Hand, std::nullopt, std::nullopt, 0}} == Move{Build{Source::Hand, 0, std::nullopt, 0}}));
    }

    void legal_moves_drop_what_does_not_read() {
        // The middle entry has no discard index and is dropped without failing the list. The other
        // two keep their order, so the stock build moves up to index 1.
        const auto moves = legal_moves({j(R"({"type":"pass"})"), j(R"({"type":"discard","card":5})"),
                                        j(R"({"type":"build","from":"stock","pile":1})")});
        QCOMPARE(moves.size(), std::size_t(2));
        QCOMPARE(moves[0], Move{Pass{}});
        QCOMPARE(moves[1], (Move{Build{Source::Stock, std::nullopt, std::nullopt, 1}}));
    }

    void views_data() {
        QTest::addColumn<QString>("key");
        // The values 256 and 257 are not parsed as JSON: views() takes them as the length of a
        // pile to build.
        QTest::addColumn<QString>("value");  // empty: the key is removed
        QTest::addColumn<QString>("message");  // empty: it reads
        QTest::newRow("no hand") << "hand" << "" << "";
        // Leaving the key out gives the default, but an explicit null does not stand for it. The
        // same goes for drawn below, while winner_seat does accept null.
        QTest::newRow("a null hand") << "hand" << "null" << "invalid type: null";
        QTest::newRow("three building piles") << "building" << "[[],[],[]]" << "expected 4 piles";
        QTest::newRow("five building piles") << "building" << "[[],[],[],[],[]]" << "expected 4 piles";
        // Only the first seat's list is one pile short, so the count of four is checked for each
        // seat's discards and not just for the outer list.
        QTest::newRow("three discard piles") << "discards" << "[[[],[],[]],[[],[],[],[]]]" << "expected 4 piles";
        QTest::newRow("an empty first stock") << "stock_tops" << "[null,7]" << "";
        QTest::newRow("an onlooker") << "seat" << "-1" << "";
        QTest::newRow("no turn") << "turn_seat" << "" << "missing field `turn_seat`";
        QTest::newRow("a null default") << "drawn" << "null" << "invalid type: null";
        QTest::newRow("a null winner") << "winner_seat" << "null" << "";
        QTest::newRow("a card past a byte") << "hand" << "[300]" << "300";
        // One list with seven entries is enough for a refusal, though the other lists still
        // describe two seats.
        QTest::newRow("seven seats") << "stocks" << "[1,1,1,1,1,1,1]" << "too large";
        QTest::newRow("a hand of 257") << "hand" << "257" << "too large";
        QTest::newRow("a pile of 257") << "building" << "257" << "too large";
        // The bound is inclusive: 256 cards in a pile read, 257 do not.
        QTest::newRow("a pile of 256") << "building" << "256" << "";
    }
    void views() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Json state = base();
        const std::string k = key.toStdString();
        if (value.isEmpty()) {
            state.erase(k);
        } else if (value == "256" || value == "257") {
            Json long_pile = Json::array();
            for (int i = 0; i < value.toInt(); ++i) long_pile.push_back(1);
            // The hand is one flat list, while building holds four piles, so there the long one
            // goes first and three empty ones keep the count right.
            if (k == "hand") state[k] = long_pile;
            else state[k] = Json::array({long_pile, Json::array(), Json::array(), Json::array()});
        } else {
            state[k] = Json::parse(value.toStdString());
        }
        const auto view = read_view(state);
        if (message.isEmpty()) {
            QVERIFY2(view, view ? "" : view.error().c_str());
        } else {
            QVERIFY(!view);
            QVERIFY2(QString::fromStdString(view.error()).contains(message), view.error().c_str());
        }
    }

    void a_view_reads_its_defaults_and_seats() {
        Json state = base();
        state.erase("hand");
        state["stock_tops"] = j("[null,7]");
        state["seat"] = -1;
        const auto view = read_view(state);
        QVERIFY(view);
        QVERIFY(view->hand.empty());
        QCOMPARE(view->stock_top(0), std::nullopt);
        QCOMPARE(view->stock_top(1), std::optional<Card>(7));
        // Seat -1 stands for an onlooker and reads as no own seat, not as an index.
        QCOMPARE(view->own(), std::nullopt);
        QVERIFY(!view->drawn && view->fewest.empty() && !view->winner_seat);
        // A seat outside the lists holds nothing.
        QCOMPARE(view->stock(5), std::uint64_t(0));
        // A seat past the end still yields piles that can be indexed, so callers need no bounds
        // check of their own before asking for pile 0.
        QVERIFY(view->discards_of(5)[0].empty());
    }

    void the_first_missing_key_is_named() {
        Json state = base();
        state.erase("hands");
        state.erase("draw");
        // Both hands and draw are gone. The error names hands, the earlier one in the view's key
        // order, and nothing about draw.
        QCOMPARE(QString::fromStdString(read_view(state).error()), QString("missing field `hands`"));
    }

    void the_array_form_takes_defaults_at_the_end() {
        // Ten values in the same order as the keys in base(), from seat to draw. What would follow
        // draw is left off and takes its default.
        const Json state = j(R"([0,1,20,[3],[1,5],[20,19],[4,9],[[[],[],[],[]],[[],[],[],[]]],[[],[],[],[]],30])");
        const auto view = read_view(state);
        QVERIFY2(view, view ? "" : view.error().c_str());
        QCOMPARE(view->draw, std::uint64_t(30));
        // This one stops after the hand. The next value, hands, has no default, so the read fails.
        QVERIFY(!read_view(j(R"([0,1,20,[3]])")));
    }

    // ---- rules

    void card_names() {
        QCOMPARE(card_name(1), std::string("1"));
        QCOMPARE(card_name(12), std::string("12"));
        QCOMPARE(card_name(0), std::string("Joker"));
        // Only the joker has a word to translate; the other cards are named by their number.
        morvane_kit::text::set_language("it");
        QCOMPARE(card_name(0), std::string("Jolly"));
    }

    void hand_order_data() {
        QTest::addColumn<std::vector<int>>("hand");
        QTest::addColumn<bool>("jokers");
        QTest::addColumn<std::vector<int>>("shown");
        // With the flag off, the zeros go last although they are the lowest numbers: 5, 0, 3, 0,
        // 12 becomes 3, 5, 12, 0, 0.
        QTest::newRow("lowest") << std::vector<int>{5, 0, 3, 0, 12} << false << std::vector<int>{3, 5, 12, 0, 0};
        QTest::newRow("jokers first") << std::vector<int>{5, 0, 3, 0, 12} << true << std::vector<int>{0, 0, 3, 5, 12};
        QTest::newRow("empty") << std::vector<int>{} << false << std::vector<int>{};
        QTest::newRow("equal cards") << std::vector<int>{4, 4} << true << std::vector<int>{4, 4};
    }
    void hand_order() {
        QFETCH(std::vector<int>, hand);
        QFETCH(bool, jokers);
        QFETCH(std::vector<int>, shown);
        const std::vector<Card> cards(hand.begin(), hand.end());
        const auto out = sorted(cards, jokers);
        QCOMPARE(std::vector<int>(out.begin(), out.end()), shown);
    }

    void targets_and_chosen() {
        const std::vector<Move> moves = {Build{Source::Stock, {}, {}, 1}, Build{Source::Hand, 4, {}, 2},
                                         Build{Source::Stock, {}, {}, 3}, Build{Source::Hand, 3, {}, 0},
                                         Discard{3, 2}, Build{Source::Discard, {}, {}, 1}, Pass{}, Resign{}};
        // Entries 0 and 2 start at the stock, so their piles 1 and 3 come out in list order. For
        // hand card 3 the build at entry 3 and the discard at entry 4 both count, giving two kinds
        // of target.
        QCOMPARE(targets(moves, Spot::stock()), (std::vector<Target>{Target::pile(1), Target::pile(3)}));
        QCOMPARE(targets(moves, Spot::hand(4)), std::vector<Target>{Target::pile(2)});
        QCOMPARE(targets(moves, Spot::hand(3)), (std::vector<Target>{Target::pile(0), Target::discard(2)}));
        // An absent discard index counts as pile 0.
        QCOMPARE(targets(moves, Spot::discard(0)), std::vector<Target>{Target::pile(1)});
        QCOMPARE(chosen(moves, Spot::hand(3), Target::pile(0)), std::optional<Move>(moves[3]));
        QCOMPARE(chosen(moves, Spot::hand(3), Target::discard(2)), std::optional<Move>(moves[4]));
        QCOMPARE(chosen(moves, Spot::hand(3), Target::pile(1)), std::nullopt);
        // Discard pile 2 is a target only for hand card 3, through entry 4; from the stock no
        // listed move leads there.
        QCOMPARE(chosen(moves, Spot::stock(), Target::discard(2)), std::nullopt);
        // The earlier of two that qualify.
        const std::vector<Move> twice = {Build{Source::Hand, 6, {}, 1}, Build{Source::Hand, 6, {}, 1}};
        // Targets are not made unique: two equal moves give the same pile twice.
        QCOMPARE(targets(twice, Spot::hand(6)).size(), std::size_t(2));
        QCOMPARE(chosen(twice, Spot::hand(6), Target::pile(1)), std::optional<Move>(twice[0]));
        // Only passing and resigning: nothing goes anywhere.
        const std::vector<Move> bare = {Pass{}, Resign{}};
        QVERIFY(targets(bare, Spot::stock()).empty());
        QCOMPARE(chosen(bare, Spot::hand(0), Target::pile(0)), std::nullopt);
    }
};

// Q_OBJECT sits in a .cpp file here, so the generated moc file has to be included after the class
// for its slots to link.
QTEST_MAIN(Records)
#include "tst_zovivove_records.moc"

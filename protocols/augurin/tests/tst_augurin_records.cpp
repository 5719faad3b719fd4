// Reading the server's view and moves, writing moves back in their key order, card
// equality across the variants and the finished trick's hash.

#include <QTest>

#include "cards/finished.h"
#include "fixture.h"
#include "protocols/augurin/src/lib/records.h"

using namespace augurin;
using game_fixture::j;

// Checks the way from server JSON to moves and views and, for moves, back to JSON text. Most tests
// parse a short text, read it with `read_move` or `read_view` and look at either the value or the
// error; views start from a smallest readable state to which one key is added. Card equality and
// the hash of a finished trick are checked on values built directly. The declaration below lets a
// `Move` travel in a `QVariant`, which the data tables need for their `Move` column.
Q_DECLARE_METATYPE(augurin::Move)

namespace {

// Holds just the five keys a view cannot do without: round, rounds, dealer, phase and turn. A new
// required key in the reader has to be added here, or every test that starts from this state
// fails.
Json minimal() { return j(R"({"round": 3, "rounds": 10, "dealer_seat": 1, "phase": "bid", "turn_seat": 2})"); }

// Adds the key or replaces it if present, on a fresh state at each call, so tests do not affect
// one another. Passing `nullptr` stores an explicit null, which the reader may treat differently
// from an absent key.
Json with(const char* key, Json value) {
    Json out = minimal();
    out[key] = std::move(value);
    return out;
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    // The written text is compared as a whole, so the order of keys counts: the type comes first,
    // and the suit comes before the rank whatever order was read. `Json` therefore has to keep
    // insertion order.
    void moves_read_and_write_back_in_key_order_data() {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<Move>("move");
        QTest::addColumn<QString>("written");
        QTest::newRow("bid") << R"({"type":"bid","tricks":3})" << Move(Bid{3}) << R"({"type":"bid","tricks":3})";
        QTest::newRow("trump") << R"({"suit":"hearts","type":"trump"})" << Move(Trump{Suit::Hearts})
                               << R"({"type":"trump","suit":"hearts"})";
        QTest::newRow("numbered") << R"({"type":"play","card":{"rank":7,"suit":"clubs"}})"
                                  << Move(Play{Card::numbered(Suit::Clubs, 7)})
                                  << R"({"type":"play","card":{"suit":"clubs","rank":7}})";
        QTest::newRow("joker") << R"({"type":"play","card":{"star":2}})" << Move(Play{Card::star(2)})
                               << R"({"type":"play","card":{"star":2}})";
        QTest::newRow("pass") << R"({"type":"play","card":{"fool":1}})" << Move(Play{Card::fool(1)})
                              << R"({"type":"play","card":{"fool":1}})";
        QTest::newRow("resign with a stray member") << R"({"type":"resign","note":1})" << Move(Resign{})
                                                    << R"({"type":"resign"})";
        // When a card carries several kinds of members, a complete numbered card is taken first,
        // then a joker, then a pass card. The members that lost are not written back.
        QTest::newRow("numbered wins over the others") << R"({"type":"play","card":{"star":1,"suit":"spades","rank":2}})"
                                                       << Move(Play{Card::numbered(Suit::Spades, 2)})
                                                       << R"({"type":"play","card":{"suit":"spades","rank":2}})";
        QTest::newRow("joker wins over pass") << R"({"type":"play","card":{"fool":1,"star":4}})"
                                              << Move(Play{Card::star(4)}) << R"({"type":"play","card":{"star":4}})";
        // A move may also come as an array with the tag first and its content after it. It is
        // always written back as an object.
        QTest::newRow("array form") << R"(["bid", 5])" << Move(Bid{5}) << R"({"type":"bid","tricks":5})";
        QTest::newRow("array form, a card") << R"(["play", {"fool": 3}])" << Move(Play{Card::fool(3)})
                                            << R"({"type":"play","card":{"fool":3}})";
    }
    void moves_read_and_write_back_in_key_order() {
        QFETCH(QString, wire);
        QFETCH(Move, move);
        QFETCH(QString, written);
        const auto read = read_move(Json::parse(wire.toStdString()));
        // The message asks for `error()` only if the read failed, because a successful result
        // holds no error to return.
        QVERIFY2(read, read ? "" : read.error().c_str());
        QVERIFY(*read == move);
        QCOMPARE(QString::fromStdString(write_move(*read).dump()), written);
    }

    // The rows probe the edges of the number types: 4294967296 is one more than 32 bits hold and
    // 256 one more than a byte holds. Both must be refused rather than cut down, which would turn
    // them into 0. Tags are matched with their exact case.
    void moves_that_do_not_read_data() {
        QTest::addColumn<QString>("wire");
        QTest::newRow("a card without its rank") << R"({"type":"play","card":{"suit":"clubs"}})";
        QTest::newRow("a capital tag") << R"({"type":"Bid","tricks":1})";
        QTest::newRow("no tag") << R"({"kind":"bid","tricks":1})";
        QTest::newRow("a negative bid") << R"({"type":"bid","tricks":-1})";
        QTest::newRow("a bid past 32 bits") << R"({"type":"bid","tricks":4294967296})";
        QTest::newRow("a rank past a byte") << R"({"type":"play","card":{"suit":"clubs","rank":256}})";
        QTest::newRow("an unknown suit") << R"({"type":"trump","suit":"stars"})";
        QTest::newRow("a number") << "7";
        QTest::newRow("a string") << R"("bid")";
        QTest::newRow("null") << "null";
        QTest::newRow("a tag that is a number") << R"({"type":1})";
    }
    void moves_that_do_not_read() {
        QFETCH(QString, wire);
        // All the texts are valid JSON, so the parser accepts them and the refusal comes from
        // `read_move` itself.
        QVERIFY(!read_move(Json::parse(wire.toStdString())));
    }

    // One unreadable entry does not spoil the list: of three moves the bid of -1 is dropped and
    // the other two keep their order. `is_legal` compares the whole move, so joker 1 in the list
    // does not allow joker 2.
    void unreadable_legal_moves_are_left_out_in_order() {
        const auto moves = legal_moves({j(R"({"type":"bid","tricks":1})"), j(R"({"type":"bid","tricks":-1})"),
                                        j(R"({"type":"play","card":{"star":1}})")});
        QCOMPARE(moves.size(), std::size_t(2));
        QVERIFY(moves[0] == Move(Bid{1}));
        QVERIFY(moves[1] == Move(Play{Card::star(1)}));
        QVERIFY(is_legal(moves, Play{Card::star(1)}));
        QVERIFY(!is_legal(moves, Play{Card::star(2)}));
    }

    // Equal numbers are not enough: joker 1, pass card 1 and a numbered card of rank 1 are three
    // different cards.
    void cards_are_equal_by_variant_and_fields() {
        QVERIFY(Card::star(1) != Card::star(2));
        QVERIFY(Card::star(1) != Card::fool(1));
        QVERIFY(Card::numbered(Suit::Clubs, 7) == Card::numbered(Suit::Clubs, 7));
        QVERIFY(Card::numbered(Suit::Clubs, 7) != Card::numbered(Suit::Hearts, 7));
        QVERIFY(Card::numbered(Suit::Spades, 1) != Card::star(1));
    }

    // Keys beyond the five required ones may be absent. Lists are then empty, numbers 0, flags
    // false and optional fields unset, so a lead seat of 0 can also mean that none was sent.
    void the_view_reads_with_its_defaults() {
        const auto v = read_view(minimal());
        QVERIFY2(v, v ? "" : v.error().c_str());
        QVERIFY(!v->own());
        QVERIFY(v->hand.empty() && v->bids.empty() && v->sheet.empty());
        QVERIFY(!v->trump && !v->trump_card && !v->last_trick && !v->resigned_seat);
        QCOMPARE(v->lead_seat, Seat(0));
        QCOMPARE(v->deck, std::uint64_t(0));
        QVERIFY(!v->uneven_bids);
    }

    // An empty text stands for a missing key, since it could not be parsed as JSON. Absent, null
    // and negative seats all make the viewer an onlooker; none of them is a reading error.
    void the_viewer_seat_data() {
        QTest::addColumn<QString>("seat");
        QTest::addColumn<int>("own");  // -1: an onlooker
        QTest::newRow("absent") << "" << -1;
        QTest::newRow("null") << "null" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("seat 2") << "2" << 2;
    }
    void the_viewer_seat() {
        QFETCH(QString, seat);
        QFETCH(int, own);
        const Json state = seat.isEmpty() ? minimal() : with("seat", Json::parse(seat.toStdString()));
        const auto v = read_view(state);
        QVERIFY(v);
        QCOMPARE(v->own() ? int(*v->own()) : -1, own);
    }

    void every_field_reads_by_its_key() {
        const auto game = game_fixture::game("middle");
        const auto v = read_view(game.state);
        QVERIFY2(v, v ? "" : v.error().c_str());
        QCOMPARE(v->own(), std::optional<Seat>(0));
        QCOMPARE(v->hand.size(), std::size_t(5));
        // `hand` keeps the order of the server, with the pass card third. Sorting for display
        // happens elsewhere and must not be expected here.
        QVERIFY(v->hand[2] == Card::fool(1));
        QCOMPARE(v->cards, (std::vector<std::uint64_t>{5, 4, 4, 4}));
        QCOMPARE(v->deck, std::uint64_t(32));
        QCOMPARE(v->round, 5u);
        QCOMPARE(v->rounds, 10u);
        QCOMPARE(v->dealer_seat, Seat(1));
        QCOMPARE(v->phase, std::string("play"));
        QCOMPARE(v->turn_seat, Seat(0));
        QCOMPARE(v->lead_seat, Seat(2));
        QVERIFY(v->trump_card == Card::numbered(Suit::Diamonds, 6));
        // The trump is kept as the text received, and `trump_suit()` turns it into a suit on
        // request. That way a text that names no suit can still be read.
        QCOMPARE(v->trump, std::optional<std::string>("diamonds"));
        QCOMPARE(v->trump_suit(), std::optional<Suit>(Suit::Diamonds));
        QCOMPARE(v->bid(3), std::optional<std::uint32_t>(1));
        QCOMPARE(v->took(1), 1u);
        QCOMPARE(v->trick.size(), std::size_t(2));
        QCOMPARE(v->last_trick->winner, Seat(1));
        QCOMPARE(v->last_trick->cards.size(), std::size_t(4));
        QCOMPARE(v->sheet.size(), std::size_t(4));
        QCOMPARE(v->totals.size(), std::size_t(4));
        QVERIFY(v->uneven_bids);
        QVERIFY(!v->resigned_seat);
    }

    // The error names what was wrong. If two keys are missing, the first in the order of the
    // fields is named, `rounds` before `phase`. An explicit null in `hand` is an error although
    // the key may be absent, and a sheet row needs its own `round`.
    void views_that_do_not_read_name_the_key_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("names");
        QTest::newRow("no round") << R"({"rounds":1,"dealer_seat":0,"phase":"bid","turn_seat":0})" << "`round`";
        QTest::newRow("no rounds and no phase") << R"({"round":1,"dealer_seat":0,"turn_seat":0})" << "`rounds`";
        QTest::newRow("a null hand")
            << R"({"round":1,"rounds":1,"dealer_seat":0,"phase":"bid","turn_seat":0,"hand":null})" << "null";
        QTest::newRow("a phase that is no text")
            << R"({"round":1,"rounds":1,"dealer_seat":0,"phase":3,"turn_seat":0})" << "string";
        QTest::newRow("a row without its round")
            << R"({"round":1,"rounds":1,"dealer_seat":0,"phase":"bid","turn_seat":0,"sheet":[{"bids":[1]}]})"
            << "`round`";
        QTest::newRow("a number") << "3" << "View";
    }
    void views_that_do_not_read_name_the_key() {
        QFETCH(QString, state);
        QFETCH(QString, names);
        const auto v = read_view(Json::parse(state.toStdString()));
        QVERIFY(!v);
        const QString message = QString::fromStdString(v.error());
        QVERIFY2(message.contains(names), qPrintable(message));
        // The word would hint at a position in a text, but the reader works on parsed JSON and has
        // no such position to report.
        QVERIFY2(!message.contains("line"), qPrintable(message));
    }

    // Null is accepted where a value may be missing, as for the trump and single bids, but not for
    // a whole list such as `totals`. A trump of "none" is kept as text and yields no suit.
    void nulls_and_absent_keys_in_the_optional_fields() {
        auto v = read_view(with("trump", nullptr));
        QVERIFY(v && !v->trump);
        v = read_view(with("trump", "none"));
        QVERIFY(v && v->trump == "none" && !v->trump_suit());
        v = read_view(with("bids", j("[2, null, 0]")));
        // A null entry means no bid yet, while 0 is a real bid. The comparison with `0u` holds
        // only if a value is present, so the two cannot be confused.
        QVERIFY(v && !v->bid(1) && v->bid(2) == 0u);
        v = read_view(with("sheet", j(R"([{"round": 4, "bids": [1, 2], "scores": [-10, 20]}])")));
        QVERIFY(v);
        QCOMPARE(v->sheet[0].dealer_seat, Seat(0));
        QCOMPARE(v->sheet[0].trump, std::string());
        QCOMPARE(v->sheet[0].scores, (std::vector<std::int64_t>{-10, 20}));
        QVERIFY(!read_view(with("totals", nullptr)));
    }

    // The entries stand for seat, hand, cards, deck, round, rounds, dealer, phase and turn, in
    // that order. The turn is required, so the array without its ninth entry is refused. Moving a
    // field in the declaration would change what an array means.
    void the_array_form_reads_in_declaration_order() {
        const auto v = read_view(j(R"([1, [], [3, 3], 0, 2, 9, 1, "trump", 0])"));
        QVERIFY2(v, v ? "" : v.error().c_str());
        QCOMPARE(v->own(), std::optional<Seat>(1));
        QCOMPARE(v->phase, std::string("trump"));
        QVERIFY(!read_view(j(R"([1, [], [3, 3], 0, 2, 9, 1, "trump"])")));
        Json long_form = Json::array();
        for (int i = 0; i < 22; ++i) long_form.push_back(nullptr);
        QVERIFY(!read_view(long_form));
    }

    // The hash must depend on content alone, so a copy gives the same value. Each change starts
    // again from `a` to stand alone: another joker number, another kind of card with the same
    // number, and another winner. Leaving one of these out of the hash would make two different
    // tricks look the same.
    void equal_last_tricks_hash_equal_and_different_ones_apart() {
        const LastTrick a{1, {{0, Card::star(1)}, {1, Card::numbered(Suit::Hearts, 5)}}};
        LastTrick b = a;
        QCOMPARE(cards::finished::trick_hash(a), cards::finished::trick_hash(b));
        b.cards[0].card = Card::star(2);
        QVERIFY(cards::finished::trick_hash(a) != cards::finished::trick_hash(b));
        b = a;
        b.cards[0].card = Card::fool(1);
        QVERIFY(cards::finished::trick_hash(a) != cards::finished::trick_hash(b));
        b = a;
        b.winner = 0;
        QVERIFY(cards::finished::trick_hash(a) != cards::finished::trick_hash(b));
    }
};

QTEST_MAIN(TestRecords)
#include "tst_augurin_records.moc"

// The state and moves as the server sends them: reading in both forms, what does not
// read, writing a move, the legal-move list, and the two queries of a state.

#include <QtTest>

#include "fixture.h"
#include "protocols/candlewold/src/lib/records.h"

using namespace candlewold;

namespace {

Json j(const char* text) { return Json::parse(text); }

Json state(const char* name = "auction") { return fixture::position(name).state; }

// A bid carries its weight into the text, so comparing texts also compares the number. The last
// return takes whatever is left, so a new kind of move needs its own case here or it would show up
// as "resign".
QString rendered(const Move& m) {
    if (std::holds_alternative<Add>(m)) return "add";
    if (std::holds_alternative<Ring>(m)) return "ring";
    if (const auto* b = std::get_if<Bidding>(&m)) return QString("bid %1").arg(b->weight);
    if (std::holds_alternative<Pass>(m)) return "pass";
    return "resign";
}

}  // namespace

// Tests of states start from the JSON of a fixture position and change a key or two, so a refusal
// can be put down to that change. Reading gives either a value or an error text, and both sides
// are checked: what comes out, and for some refusals which field the message names. The two forms,
// object and array, follow different rules on extra and absent data, which forms_that_read and
// moves_data pin down.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_whole_state_reads() {
        const auto read = read_view(state());
        // The message may be evaluated on success too, and error() is only valid after a failed
        // read, hence the conditional.
        QVERIFY2(read, read ? "" : read.error().c_str());
        QCOMPARE(read->seats(), std::size_t{3});
        QCOMPARE(read->auction->bids.size(), std::size_t{1});
        QCOMPARE(read->out, (std::vector<bool>{false, false, false}));
        QVERIFY(!read->resigned_seat);
        QCOMPARE(*read->last->weight, 2u);
    }

    void absent_and_null_are_alike() {
        auto with = state();
        auto without = with;
        without.erase("auction");
        // The other copy keeps this key as the fixture has it, which already reads as no seat, so
        // the two views can still be equal.
        without.erase("resigned_seat");
        without.erase("last");
        with["auction"] = nullptr;
        with["last"] = nullptr;
        const auto a = read_view(with), b = read_view(without);
        QVERIFY(a && b);
        QCOMPARE(*a, *b);
        QVERIFY(!a->auction && !a->last);
    }

    void refused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");  // empty: the key is removed
        // An empty message checks only the refusal, since any text contains the empty string.
        QTest::addColumn<QString>("message");
        QTest::newRow("no bag") << "bag" << QByteArray() << "missing field `bag`";
        QTest::newRow("no ended in last") << "last" << QByteArray(R"({"seat": 1, "type": "bid"})") << "missing field `ended`";
        // A turn seat cannot be negative, unlike the seat the state is for, which forms_that_read
        // sets to -1.
        QTest::newRow("turn seat -1") << "turn_seat" << QByteArray("-1") << "";
        // A whole value written as a float is refused: the JSON type counts, not just the number.
        QTest::newRow("candle 2.0") << "candle" << QByteArray("2.0") << "";
        // This is 2^32, one more than an unsigned 32-bit number holds; it must be refused, not
        // wrapped round to 0.
        QTest::newRow("candle too large") << "candle" << QByteArray("4294967296") << "";
        QTest::newRow("out of texts") << "out" << QByteArray(R"(["no"])") << "";
        QTest::newRow("a bid without weight") << "auction" << QByteArray(R"({"auctioneer": 0, "bids": [{"seat": 1}]})")
                                              << "missing field `weight`";
        // A weight in array form has exactly two items, value and face-up flag, so one item and
        // three items both fail.
        QTest::newRow("a short weight array") << "weights" << QByteArray("[[[5]]]") << "";
        QTest::newRow("a long weight array") << "weights" << QByteArray("[[[5, true, 1]]]") << "";
    }
    void refused() {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        auto s = state();
        if (value.isEmpty()) s.erase(key.toStdString());
        else s[key.toStdString()] = Json::parse(value.toStdString());
        const auto read = read_view(s);
        // A failed QVERIFY returns from the test, so error() below is reached only when there is
        // an error to read.
        QVERIFY(!read);
        QVERIFY2(QString::fromStdString(read.error()).contains(message), read.error().c_str());
    }

    void forms_that_read() {
        auto s = state();
        s["seat"] = -1;               // the seat the state is for may be negative
        s["colour"] = "red";          // unknown keys are skipped
        // Both forms of a weight may stand side by side in one seat's list.
        s["weights"] = j("[[[5, true], {\"value\": 2, \"up\": false}]]");
        QVERIFY(read_view(s));
        // The whole state as an array of its 21 values, and no other length.
        Json array = Json::array();
        // Array items are read by position, so this order is part of the format. Indexing with a
        // key the state lacks adds a null, which keeps the length at 21.
        for (const char* key : {"seat", "evening", "evenings", "candle", "candle_length", "block", "block_size",
                                "smallest_lot", "bag", "flames", "weights", "holdings", "scores", "ledger",
                                "turn_seat", "auction", "over", "winner_seats", "out", "resigned_seat", "last"})
            array.push_back(s[key]);
        QVERIFY(read_view(array));
        auto shorter = array;
        // The item dropped is `last`, which an object may leave out; in an array it must be
        // present, if only as null.
        shorter.erase(shorter.end() - 1);
        QVERIFY(!read_view(shorter));
        auto longer = array;
        longer.push_back(1);
        QVERIFY(!read_view(longer));
    }

    void moves_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");  // empty: does not read
        QTest::newRow("bid") << QByteArray(R"({"type":"bid","weight":7})") << "bid 7";
        // Extra keys in an object are skipped, but an array must have exactly the items its move
        // needs, so "array pass with data" is refused.
        QTest::newRow("ring skips weight") << QByteArray(R"({"type":"ring","weight":3})") << "ring";
        QTest::newRow("array bid") << QByteArray(R"(["bid", 5])") << "bid 5";
        QTest::newRow("array pass") << QByteArray(R"(["pass"])") << "pass";
        QTest::newRow("add") << QByteArray(R"({"type":"add"})") << "add";
        QTest::newRow("resign") << QByteArray(R"({"type":"resign"})") << "resign";
        QTest::newRow("bid without weight") << QByteArray(R"({"type":"bid"})") << "";
        QTest::newRow("no type") << QByteArray(R"({"weight":3})") << "";
        QTest::newRow("capital tag") << QByteArray(R"({"type":"Bid","weight":3})") << "";
        QTest::newRow("negative weight") << QByteArray(R"({"type":"bid","weight":-1})") << "";
        QTest::newRow("weight too large") << QByteArray(R"({"type":"bid","weight":4294967296})") << "";
        QTest::newRow("weight 2.0") << QByteArray(R"({"type":"bid","weight":2.0})") << "";
        // The tag alone is no move, even for one that carries no data; it needs the object or the
        // array around it.
        QTest::newRow("bare string") << QByteArray(R"("ring")") << "";
        QTest::newRow("array pass with data") << QByteArray(R"(["pass", 1])") << "";
        QTest::newRow("array bid without weight") << QByteArray(R"(["bid"])") << "";
        QTest::newRow("empty array") << QByteArray("[]") << "";
    }
    void moves() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        const auto read = read_move(Json::parse(input.toStdString()));
        // Returning here keeps the failed result from being dereferenced below.
        if (expected.isEmpty()) {
            QVERIFY(!read);
            return;
        }
        QVERIFY2(read, read ? "" : read.error().c_str());
        QCOMPARE(rendered(*read), expected);
    }

    void unknown_tags_name_the_five() {
        const auto read = read_move(j(R"({"type":"jump"})"));
        QVERIFY(!read);
        const QString message = QString::fromStdString(read.error());
        // The tag sent, "jump", contains neither word, so a message that merely echoed it would
        // not pass.
        QVERIFY2(message.contains("add") && message.contains("resign"), qPrintable(message));
    }

    void writing() {
        // The comparison is on the written text, so it fixes the order of the keys as well as
        // their values.
        QCOMPARE(QString::fromStdString(write_move(Bidding{7}).dump()), QString(R"({"type":"bid","weight":7})"));
        QCOMPARE(QString::fromStdString(write_move(Ring{}).dump()), QString(R"({"type":"ring"})"));
        for (const Move& m : {Move{Add{}}, Move{Ring{}}, Move{Bidding{9}}, Move{Pass{}}, Move{Resign{}}})
            QCOMPARE(*read_move(write_move(m)), m);
        // Without this, the round trip above would prove little for a bid: an equality that
        // ignored the weight would pass even if the weight were lost.
        QVERIFY(!(Move{Bidding{3}} == Move{Bidding{4}}));
    }

    void legal_moves_keep_what_reads() {
        // Five entries go in and three come out: the unknown tag and the bare 7 are dropped
        // without failing the rest, while order and the repeated ring are kept.
        const auto list = j(R"([{"type":"add"}, {"type":"jump"}, {"type":"ring"}, 7, {"type":"ring"}])");
        QStringList out;
        for (const auto& m : legal_moves(std::vector<Json>(list.begin(), list.end()))) out << rendered(m);
        QCOMPARE(out.join(' '), QString("add ring ring"));
    }

    void held_follows_the_goods_order() {
        const auto view = *read_view(state());
        QCOMPARE(view.held(0), (std::vector<std::pair<std::string, std::uint32_t>>{{"saffron", 3}, {"toll", 1}}));
        // Seat 3 is past the last of the three seats and gives an empty list, just as seat 2 does,
        // which exists but holds nothing.
        QVERIFY(view.held(3).empty());
        QVERIFY(view.held(2).empty());
    }

    void tally_matches_exactly() {
        const auto view = *read_view(state());
        // The arguments are evening, seat and source. The entries come back one by one, 4 and 1,
        // and are not summed; the board's tally cell shows them as 5.
        QCOMPARE(view.tally(1, 0, "spices"), (std::vector<std::int32_t>{4, 1}));
        QVERIFY(view.tally(1, 2, "spices").empty());  // "Spices" is another source
        QVERIFY(view.tally(2, 0, "spices").empty());
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc file has to be included
// after it.
QTEST_MAIN(TestRecords)
#include "tst_candlewold_records.moc"

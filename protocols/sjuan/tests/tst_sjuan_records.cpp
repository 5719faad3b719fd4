// Records and moves in the server's form: what reads, what fails with which message,
// how a move is written, and the piles the board derives from the laid cards.

#include <QTest>

#include "fixture.h"
#include "protocols/sjuan/src/lib/records.h"

using namespace sjuan;
using fixture::j;

namespace {

// Takes the rank as an int so a test can pass a plain literal. The cast is needed because a braced
// initializer refuses to narrow an int to std::uint8_t.
Card card(Suit suit, int rank) { return {suit, static_cast<std::uint8_t>(rank)}; }

const char* HEART7 = R"({"suit":"hearts","rank":7})";

// Swaps each "H7" in the shape for the seven of hearts as JSON, so the move rows stay short. The
// search restarts from the front after every replacement; it ends because the inserted text
// contains no "H7" itself. A row that hands over c_str() of the result relies on the temporary
// string living until the end of that statement.
std::string with(const char* shape) {
    std::string out = shape;
    for (std::size_t at; (at = out.find("H7")) != std::string::npos;) out.replace(at, 2, HEART7);
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once per row. The
// error texts are compared whole, so changing a single character in a decoder message fails a row
// here.
class Records : public QObject {
    Q_OBJECT
private slots:
    void view_messages_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");  // empty: reads
        // turn_seat is the one field the object form can't do without; the next row has four other
        // fields and still fails.
        QTest::newRow("only turn_seat") << R"({"turn_seat":2})" << "";
        QTest::newRow("no turn_seat") << R"({"seat":0,"hand":[],"hands":[1],"laid":[]})"
                                      << "missing field `turn_seat`";
        QTest::newRow("unknown key skipped however malformed") << R"({"turn_seat":1,"extra":{"suit":5,"rank":"x"}})" << "";
        // Null counts as absent for these four fields only. The hand and laying rows below show
        // that a field with a plain default may be left out but may not be null.
        QTest::newRow("nulls for the optionals")
            << R"({"seat":null,"owed":null,"given":null,"last":null,"turn_seat":0})" << "";
        QTest::newRow("null hand fails") << R"({"hand":null,"turn_seat":0})" << "invalid type: null, expected a sequence";
        QTest::newRow("null laying fails") << R"({"laying":null,"turn_seat":0})" << "invalid type: null, expected a boolean";
        QTest::newRow("a number") << "5" << "invalid type: integer `5`, expected struct View";
        QTest::newRow("a string") << R"("view")" << R"(invalid type: string "view", expected struct View)";
        // In the array form the fields go by position, and turn_seat is the sixth. Five elements
        // stop just short of it, while six are enough because the later places have defaults, even
        // though the message speaks of 12 elements.
        QTest::newRow("array of five") << "[null,[],[],[],[]]" << "invalid length 5, expected struct View with 12 elements";
        QTest::newRow("array of six") << "[null,[],[],[],[],2]" << "";
        // One element more than the twelve places. Surplus elements are an error in an array,
        // unlike unknown keys in an object, which are skipped.
        QTest::newRow("array of thirteen")
            << "[0,[],[],[],[],2,null,false,null,null,[],[],1]" << "invalid length 13, expected fewer elements in array";
        QTest::newRow("owed array of three") << R"({"turn_seat":0,"owed":[1,2,3]})"
                                             << "invalid length 3, expected fewer elements in array";
        QTest::newRow("owed without to") << R"({"turn_seat":0,"owed":{"from":1}})" << "missing field `to`";
        // Missing fields are reported one at a time in the order from, to: the empty object names
        // `from`, and the row above, which has it, names `to`.
        QTest::newRow("owed empty") << R"({"turn_seat":0,"owed":{}})" << "missing field `from`";
        QTest::newRow("last with seat and kind") << R"({"turn_seat":0,"last":{"seat":1,"kind":"stop"}})" << "";
        // A whole number outside the unsigned range is an invalid value, while the fraction in the
        // next row is an invalid type. The viewer's own seat is signed, so -1 does read there.
        QTest::newRow("negative count") << R"({"turn_seat":0,"hands":[-1]})"
                                        << "invalid value: integer `-1`, expected u64";
        QTest::newRow("fraction seat") << R"({"turn_seat":1.5})" << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("bad suit") << R"({"turn_seat":0,"laid":[{"suit":"stars","rank":7}]})"
                                  << "unknown variant `stars`, expected one of `spades`, `hearts`, `diamonds`, `clubs`";
    }
    void view_messages() {
        QFETCH(QString, state);
        QFETCH(QString, message);
        const auto read = decode_view(j(state.toUtf8().constData()));
        if (message.isEmpty()) {
            QVERIFY2(read.has_value(), read ? "" : read.error().c_str());
        } else {
            // This check comes first because error() may be asked for only when the read failed.
            QVERIFY(!read);
            QCOMPARE(QString::fromStdString(read.error()), message);
        }
    }

    void absent_fields_take_their_defaults() {
        const auto read = decode_view(j(R"({"turn_seat":2,"seat":-1})"));
        QVERIFY(read);
        QCOMPARE(read->turn_seat, 2u);
        QCOMPARE(read->seat, std::optional<std::int64_t>(-1));
        QVERIFY(!read->own());  // a negative seat is a watcher's
        QVERIFY(read->hand.empty() && read->laid.empty() && !read->laying && !read->owed && !read->given && !read->last);
        const auto last = decode_view(j(R"({"turn_seat":0,"last":{"seat":1,"kind":"give"}})"));
        QVERIFY(last && last->last);
        // A last step needs only its seat and kind; card and target stay empty when they are not
        // sent.
        QVERIFY(!last->last->card && !last->last->target);
    }

    void move_messages_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");   // empty: reads as `expected`
        QTest::addColumn<QString>("expected");  // the move written back
        QTest::newRow("play") << with(R"({"type":"play","card":H7})").c_str() << "" << with(R"({"type":"play","card":H7})").c_str();
        // The tag may come after the fields it governs, so the kind can't be assumed known when
        // the card is met. Writing puts the tag first again.
        QTest::newRow("give, tag last") << with(R"({"card":H7,"type":"give"})").c_str() << "" << with(R"({"type":"give","card":H7})").c_str();
        QTest::newRow("play, extra key") << with(R"({"type":"play","card":H7,"seat":3})").c_str() << "" << with(R"({"type":"play","card":H7})").c_str();
        // In object form a key the kind has no use for is dropped, so the move written back is
        // shorter than the one read.
        QTest::newRow("pass with a card") << with(R"({"type":"pass","card":H7})").c_str() << "" << R"({"type":"pass"})";
        QTest::newRow("stop array") << R"(["stop"])" << "" << R"({"type":"stop"})";
        QTest::newRow("play array") << with(R"(["play",H7])").c_str() << "" << with(R"({"type":"play","card":H7})").c_str();
        QTest::newRow("capital tag") << R"({"type":"Play"})"
                                     << "unknown variant `Play`, expected one of `play`, `give`, `pass`, `stop`, `resign`" << "";
        QTest::newRow("give without card") << R"({"type":"give"})" << "missing field `card`" << "";
        QTest::newRow("empty object") << "{}" << "missing field `type`" << "";
        QTest::newRow("empty array") << "[]" << "missing field `type`" << "";
        QTest::newRow("bare string") << R"("pass")" << R"(invalid type: string "pass", expected internally tagged enum Move)" << "";
        QTest::newRow("tag not a string") << R"({"type":3})" << "invalid type: integer `3`, expected variant identifier" << "";
        // In array form the count leaves out the tag: ["resign",1] has length 1 where 0 is
        // expected. A surplus element fails here although a surplus key would be ignored.
        QTest::newRow("resign with an element") << R"(["resign",1])" << "invalid length 1, expected 0 elements in sequence" << "";
        QTest::newRow("give array without card") << R"(["give"])"
                                                 << "invalid length 0, expected struct variant Move::Give with 1 element" << "";
        QTest::newRow("play array, two cards") << with(R"(["play",H7,H7])").c_str()
                                               << "invalid length 2, expected 1 element in sequence" << "";
        QTest::newRow("play, bad card") << R"({"type":"play","card":{"suit":"hearts"}})" << "missing field `rank`" << "";
    }
    void move_messages() {
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        const auto read = decode_move(j(value.toUtf8().constData()));
        if (message.isEmpty()) {
            QVERIFY2(read.has_value(), read ? "" : read.error().c_str());
            // Written in key order, "type" first; reading it gives the same move.
            QCOMPARE(QString::fromStdString(encode(*read).dump()), expected);
            // Compares the whole results, so a failed second read would also show up as a
            // difference.
            QCOMPARE(decode_move(encode(*read)), read);
        } else {
            QVERIFY(!read);
            QCOMPARE(QString::fromStdString(read.error()), message);
        }
    }

    void legal_moves_keep_what_reads() {
        // Entries that don't read are dropped without failing the list: 7 is no move and the play
        // lacks its card, which leaves only the stop.
        const auto moves = legal_moves({j("7"), j(R"({"type":"stop"})"), j(R"({"type":"play"})")});
        QCOMPARE(moves, std::vector<Move>{Move::stop()});
        QVERIFY(legal_moves({}).empty());
        const Card two{Suit::Clubs, 2};
        QVERIFY(holds({Move::play(two), Move::pass()}, Move::pass()));
        // The kind counts as well as the card, so being allowed to play the two of clubs doesn't
        // allow giving it.
        QVERIFY(!holds({Move::play(two)}, Move::give(two)));
    }

    void piles_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("suit");
        // count, top rank, top gone, closed; count 0 for no pile.
        QTest::addColumn<QList<int>>("upper");
        QTest::addColumn<QList<int>>("seven");
        QTest::addColumn<QList<int>>("lower");
        const char* hearts = R"({"turn_seat":0,"laid":[{"suit":"hearts","rank":5},{"suit":"hearts","rank":6},
            {"suit":"hearts","rank":7},{"suit":"hearts","rank":8},{"suit":"hearts","rank":9}],
            "gone":[{"suit":"hearts","rank":10}]})";
        // Above the seven lie 8, 9 and the gone 10, so the count is 3 and the top is the gone 10.
        // Below lie 6 and 5, so the count is 2 and the top is 5.
        QTest::newRow("a gone card on top") << hearts << 1 << QList<int>{3, 10, 1, 0} << QList<int>{1, 7, 0, 0}
                                            << QList<int>{2, 5, 0, 0};
        QTest::newRow("a suit with no card") << hearts << 0 << QList<int>{0} << QList<int>{0} << QList<int>{0};
        // No seven is laid here, yet the piles on both sides exist: each is worked out from its
        // own ranks. The lower one is closed with a count of 1, because reaching the ace closes
        // it, not the number of cards.
        QTest::newRow("closed at the king, closed at the ace")
            << R"({"turn_seat":0,"laid":[{"suit":"clubs","rank":8},{"suit":"clubs","rank":9},{"suit":"clubs","rank":10},
            {"suit":"clubs","rank":11},{"suit":"clubs","rank":12},{"suit":"clubs","rank":13},{"suit":"clubs","rank":1}]})"
            << 3 << QList<int>{6, 13, 0, 1} << QList<int>{0} << QList<int>{1, 1, 0, 1};
        // The card listed twice counts once, and its spot is laid.
        QTest::newRow("laid and gone: laid wins")
            << R"({"turn_seat":0,"laid":[{"suit":"spades","rank":7}],"gone":[{"suit":"spades","rank":7}]})" << 0
            << QList<int>{0} << QList<int>{1, 7, 0, 0} << QList<int>{0};
    }
    void piles() {
        QFETCH(QString, state);
        QFETCH(int, suit);
        QFETCH(QList<int>, upper);
        QFETCH(QList<int>, seven);
        QFETCH(QList<int>, lower);
        const auto view = decode_view(j(state.toUtf8().constData()));
        QVERIFY2(view.has_value(), view ? "" : view.error().c_str());
        const auto piles = view->piles(*cards::suit_at(static_cast<std::size_t>(suit)));
        // Same order as the array piles() returns: above the seven, the seven, below it.
        const QList<int> wanted[] = {upper, seven, lower};
        for (int i = 0; i < 3; ++i) {
            const auto& pile = piles[static_cast<std::size_t>(i)];
            const QList<int>& w = wanted[i];
            // An absent pile's list holds just the 0, so the loop must move on before it reads
            // w[1] to w[3].
            if (w[0] == 0) {
                QVERIFY2(!pile, qPrintable(QString("pile %1 should be absent").arg(i)));
                continue;
            }
            QVERIFY(pile);
            QCOMPARE(int(pile->count), w[0]);
            QCOMPARE(int(pile->top.card.rank), w[1]);
            QCOMPARE(pile->top.spot == Spot::Gone, w[2] == 1);
            QCOMPARE(pile->closed, w[3] == 1);
        }
    }

    void a_pile_lists_farthest_first() {
        const auto view = decode_view(j(R"({"turn_seat":0,"laid":[{"suit":"hearts","rank":6},{"suit":"hearts","rank":4}],
            "gone":[{"suit":"hearts","rank":5}]})"));
        QVERIFY(view);
        // The ranks run outward from the seven, but the result starts at the far end: 4, 5, 6.
        // Ranks 3, 2 and 1 are neither laid nor gone and leave no entry.
        constexpr std::uint8_t lower[] = {6, 5, 4, 3, 2, 1};
        const auto pile = view->pile(Suit::Hearts, lower);
        QCOMPARE(pile, (std::vector<Placed>{{card(Suit::Hearts, 4), Spot::Laid}, {card(Suit::Hearts, 5), Spot::Gone},
                                            {card(Suit::Hearts, 6), Spot::Laid}}));
    }
};

// These tests handle only values and text, so they run without a GUI application or a display.
QTEST_GUILESS_MAIN(Records)
#include "tst_sjuan_records.moc"

// The records as the server sends them: what reads, with which defaults, the reader's
// message for each kind of bad input, moves read in both forms and written with
// "type" first, the legal moves kept in order, and the seating of a game of three.

#include <QtTest>

#include "fixture.h"
#include "protocols/sueca/src/lib/records.h"

using namespace sueca;
using fixture::j;

namespace {

// The object is left open on purpose: it holds the three required fields and no closing brace, so
// a test can add fields before closing it. It is not valid JSON until "}" is appended.
constexpr const char* MINIMAL = R"({"dealer_seat":1,"trump_suit":"hearts","turn_seat":2)";

// Closes MINIMAL after adding fields, so the added text must start with a comma.
// with(",\"target\":1.5") gives the three required fields, then target, then the brace. An error
// in such a row therefore comes from the added field, not from a missing one.
QString with(const char* more) { return QString(MINIMAL) + more + "}"; }

}  // namespace

// Each private slot is one test, and a slot ending in _data fills the rows that the slot of the
// same name runs on. The tables pair an input text with the exact error message, or with an empty
// error when it must read, so rewording a message in the reader breaks rows here. Moves are also
// written out and read back, which ties write_move to read_move.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void the_fixture_positions_read() {
        // The name is passed as the failure message, since the loop runs seven fixtures through
        // one check and the expression alone would not tell which of them failed.
        for (const char* name : {"start", "middle", "middle_bob", "three", "three_bob", "finished", "resigned"})
            QVERIFY2(read_view(fixture::position(name).state), name);
        // The results can be dereferenced without a check from here on: a failed QVERIFY2 returns
        // from the test, so the loop above has already shown that these two positions read.
        const auto three = *read_view(fixture::position("three").state);
        QCOMPARE(three.dead_seat, std::optional<Seat>(2));
        QCOMPARE(three.dead_hand.size(), std::size_t(5));
        QCOMPARE(three.paid.size(), std::size_t(3));
        QCOMPARE(three.game_points, (Sides{{2, 3}}));
        const auto middle = *read_view(fixture::position("middle").state);
        QCOMPARE(middle.last_trick->winner, Seat(1));
        QCOMPARE(middle.last_hand->card_points, (Sides{{70, 50}}));
        // The trick keeps the order of play, so index 1 is the second card laid: seat 2 with the
        // king of hearts.
        QCOMPARE(middle.trick[1], (Laid{2, {cards::Suit::Hearts, 13}}));
    }

    void the_minimal_object_takes_every_default() {
        // Only the closing brace is added, so every field checked below, except turn_seat, was
        // absent from the input and shows its default.
        const auto view = read_view(j((QString(MINIMAL) + "}").toUtf8()));
        QVERIFY(view);
        QVERIFY(!view->seat && !view->trump && !view->last_trick && !view->last_hand && !view->winner);
        QVERIFY(!view->dead_seat && !view->resigned_seat);
        QVERIFY(view->hand.empty() && view->cards.empty() && view->trick.empty() && view->paid.empty());
        QVERIFY(view->results.empty() && view->dead_hand.empty());
        QCOMPARE(view->tricks, Sides{});
        QCOMPARE(view->hand_number, 0u);
        QCOMPARE(view->target, 0u);
        QCOMPARE(view->turn_seat, Seat(2));
        QCOMPARE(view->count(3), std::uint64_t(0));  // a seat past the list holds none
        // The positional form up to the last required field reads the same.
        QCOMPARE(read_view(j(R"([null, [], [], 1, null, "hearts", 2])")), view);
    }

    void reading_rows_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("error");  // empty: reads
        QTest::newRow("not a record") << "5" << "invalid type: integer `5`, expected struct View";
        QTest::newRow("a text") << R"("view")" << R"(invalid type: string "view", expected struct View)";
        QTest::newRow("no required field") << "{}" << "missing field `dealer_seat`";
        QTest::newRow("only the dealer") << R"({"dealer_seat":0})" << "missing field `trump_suit`";
        QTest::newRow("no turn") << R"({"dealer_seat":0,"trump_suit":"clubs"})" << "missing field `turn_seat`";
        // Keys are matched by exact case. "Seat" is not "seat", so its -5 is skipped unread, while
        // a negative number in a real seat field is an error, as the negative seat row shows.
        QTest::newRow("unknown keys skipped, even malformed") << with(R"(,"colour":{"hand":null},"Seat":-5)") << "";
        QTest::newRow("null seat and trump") << with(R"(,"seat":null,"trump":null)") << "";
        // Null is accepted only where a field is optional. The seat and trump of the row above may
        // be null, but a list must be left out to be empty.
        QTest::newRow("null hand") << with(R"(,"hand":null)") << "invalid type: null, expected a sequence";
        QTest::newRow("short sides") << with(R"(,"tricks":[3])") << "invalid length 1, expected an array of length 2";
        QTest::newRow("long sides") << with(R"(,"tricks":[3,4,5])")
                                    << "invalid length 3, expected fewer elements in array";
        QTest::newRow("sides not an array") << with(R"(,"card_points":7)")
                                            << "invalid type: integer `7`, expected an array of length 2";
        QTest::newRow("negative count") << with(R"(,"hand_number":-1)")
                                        << "invalid value: integer `-1`, expected u32";
        // 4294967296 is 2^32, one more than a 32-bit count can hold. It must be refused rather
        // than wrap round to 0, and the next row shows that 2^32 - 1 still reads.
        QTest::newRow("count past 32 bits") << with(R"(,"target":4294967296)")
                                            << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("largest 32-bit count") << with(R"(,"target":4294967295)") << "";
        QTest::newRow("a fraction") << with(R"(,"target":1.5)")
                                    << "invalid type: floating point `1.5`, expected u32";
        // Seats are read as u64 and counts as u32, which is why this message names another type
        // than the negative count row.
        QTest::newRow("negative seat") << R"({"dealer_seat":-2,"trump_suit":"hearts","turn_seat":0})"
                                       << "invalid value: integer `-2`, expected u64";
        QTest::newRow("unknown suit") << R"({"dealer_seat":0,"trump_suit":"stars","turn_seat":0})"
                                      << "unknown variant `stars`, expected one of `spades`, `hearts`, `diamonds`, `clubs`";
        // Inside a last trick the cards default to an empty list, but the winner is required, as
        // the next row shows.
        QTest::newRow("last trick without cards") << with(R"(,"last_trick":{"winner":3})") << "";
        QTest::newRow("last trick without winner") << with(R"(,"last_trick":{"cards":[]})") << "missing field `winner`";
        QTest::newRow("laid without card") << with(R"(,"trick":[{"seat":1}])") << "missing field `card`";
        QTest::newRow("paid without side") << with(R"(,"paid":[{"game_points":1}])") << "missing field `side`";
        // Six values stop just before the turn seat, the last required field. The message gives
        // the full field count, 21, although seven values are enough to read.
        QTest::newRow("a short array") << R"([null, [], [], 1, null, "hearts"])"
                                       << "invalid length 6, expected struct View with 21 elements";
        QTest::newRow("an array too long")
            << R"([null,[],[],1,null,"hearts",2,[],null,0,[0,0],[0,0],[0,0],0,null,[],[],null,null,[],null,7])"
            << "invalid length 22, expected fewer elements in array";
        // All 21 values are present, the longest array that reads. The row above has the same
        // shape with one value more and fails at 22.
        QTest::newRow("a whole array") << R"([0,[],[],1,null,"hearts",2,[],null,0,[0,0],[0,0],[0,0],0,null,[],[],null,null,[],null])"
                                       << "";
    }
    void reading_rows() {
        QFETCH(QString, state);
        QFETCH(QString, error);
        const auto view = read_view(j(state.toUtf8()));
        if (error.isEmpty()) {
            // error() is asked for only when the read failed, because a successful result holds no
            // error to point at.
            QVERIFY2(view, view ? "" : view.error().c_str());
        } else {
            QVERIFY(!view);
            QCOMPARE(QString::fromStdString(view.error()), error);
        }
    }

    void moves_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");  // empty: the error follows
        QTest::addColumn<QString>("error");
        // The expected texts use the object form of a card, whichever form the input had:
        // ["hearts",1] is also written back as this object.
        const QString ace = R"({"suit":"hearts","rank":1})";
        QTest::newRow("type last") << R"({"card":{"suit":"hearts","rank":1},"type":"play"})"
                                   << R"({"type":"play","card":)" + ace + "}" << "";
        // A null seat and a missing seat both read as no seat, and the written move leaves the key
        // out instead of writing null.
        QTest::newRow("null seat") << R"({"type":"play","card":{"suit":"hearts","rank":1},"seat":null})"
                                   << R"({"type":"play","card":)" + ace + "}" << "";
        QTest::newRow("dead seat") << R"({"type":"play","card":{"suit":"hearts","rank":1},"seat":3})"
                                   << R"({"type":"play","card":)" + ace + R"(,"seat":3})" << "";
        // The object form of resign tolerates extra keys, while the array form refuses extra
        // values: ["resign",1] fails further down.
        QTest::newRow("resign ignores fields") << R"({"type":"resign","seat":1})" << R"({"type":"resign"})" << "";
        QTest::newRow("array resign") << R"(["resign"])" << R"({"type":"resign"})" << "";
        // The seat may be left off the array form, so one value after the tag is enough.
        QTest::newRow("array play") << R"(["play",{"suit":"hearts","rank":1}])"
                                    << R"({"type":"play","card":)" + ace + "}" << "";
        QTest::newRow("array play with seat") << R"(["play",["hearts",1],2])"
                                              << R"({"type":"play","card":)" + ace + R"(,"seat":2})" << "";
        QTest::newRow("capital tag") << R"({"type":"Play"})" << ""
                                     << "unknown variant `Play`, expected `play` or `resign`";
        QTest::newRow("tag not a text") << R"({"type":1})" << "" << "invalid type: integer `1`, expected variant identifier";
        QTest::newRow("no card") << R"({"type":"play"})" << "" << "missing field `card`";
        QTest::newRow("empty object") << "{}" << "" << "missing field `type`";
        QTest::newRow("empty array") << "[]" << "" << "missing field `type`";
        QTest::newRow("not a move") << "7" << "" << "invalid type: integer `7`, expected internally tagged enum Move";
        QTest::newRow("resign with more") << R"(["resign",1])" << "" << "invalid length 1, expected 0 elements in sequence";
        // Lengths in these messages do not count the tag. ["play"] has length 0, and the row
        // below, with a card, a seat and a 3 after the tag, has length 3.
        QTest::newRow("play alone") << R"(["play"])" << ""
                                    << "invalid length 0, expected struct variant Move::Play with 2 elements";
        QTest::newRow("play with too much") << R"(["play",["hearts",1],2,3])" << ""
                                            << "invalid length 3, expected 2 elements in sequence";
    }
    void moves() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QFETCH(QString, error);
        const auto move = read_move(j(value.toUtf8()));
        if (!written.isEmpty()) {
            QVERIFY2(move, move ? "" : move.error().c_str());
            const Json out = write_move(*move);
            // The expected text goes through the same parser and dump, so spacing cannot make the
            // two differ, only content and key order.
            QCOMPARE(QString::fromStdString(out.dump()), QString(j(written.toUtf8()).dump().c_str()));
            // "type" must be the first key even though "card" sorts before it, so an object that
            // sorted its keys would fail here.
            QCOMPARE(out.begin().key(), std::string("type"));
            QCOMPARE(read_move(out), move);  // what is written reads back equal
        } else {
            QVERIFY(!move);
            QCOMPARE(QString::fromStdString(move.error()), error);
        }
    }

    void legal_moves_keep_what_reads_in_order() {
        // The 7 and the play without a card do not read and are dropped without an error, which
        // leaves the resignation alone.
        QCOMPARE(legal_moves({j("7"), j(R"({"type":"resign"})"), j(R"({"type":"play"})")}),
                 std::vector<Move>{Resign{}});
        QVERIFY(legal_moves({}).empty());
        const cards::Card ace{cards::Suit::Hearts, 1};
        const std::vector<Move> list{Play{ace, 2}};
        QVERIFY(is_legal(list, Play{ace, 2}));
        QVERIFY(!is_legal(list, Play{ace, std::nullopt}));  // a seat never equals no seat
        QVERIFY(!is_legal(list, Play{ace, 1}));
    }

    void a_game_of_three_seats_the_holder_first_data() {
        QTest::addColumn<int>("dead");
        QTest::addColumn<QList<int>>("seated");
        // The holder sits opposite the dead seat, at (dead + 2) % 4, and comes first; the other
        // two follow in ascending order. For dead seat 1 the holder is 3, then come 0 and 2.
        QTest::newRow("0") << 0 << QList<int>{2, 1, 3};
        QTest::newRow("1") << 1 << QList<int>{3, 0, 2};
        QTest::newRow("2") << 2 << QList<int>{0, 1, 3};
        QTest::newRow("3") << 3 << QList<int>{1, 0, 2};
    }
    void a_game_of_three_seats_the_holder_first() {
        QFETCH(int, dead);
        QFETCH(QList<int>, seated);
        const auto got = seats(static_cast<Seat>(dead));
        QCOMPARE((QList<int>{int(got[0]), int(got[1]), int(got[2])}), seated);
        // With no dead seat all four seats play, in plain seat order.
        QCOMPARE(players(std::nullopt), (std::vector<Seat>{0, 1, 2, 3}));
    }
};

// No window is opened, so a main without a GUI application is enough. The .moc include has to stay
// below, because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_sueca_records.moc"

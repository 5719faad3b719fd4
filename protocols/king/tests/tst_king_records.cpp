// Moves in both directions and the view's records, as the server writes them.

#include <QTest>

#include "morvane-api/json/record.h"
#include "protocols/king/src/lib/records.h"
#include "protocols/king/tests/fixture.h"

using namespace king;
using game_fixture::j;

// Checks how moves and views are read from JSON, and how moves are written back. Records are
// accepted both as objects and as arrays with members in a fixed order, and the two data tables
// feed each form through one checking slot apiece. The remaining slots compare parsed records
// directly, covering defaults, equality and nested records. The last slot reads the shared fixture
// positions, including one that must fail.
Q_DECLARE_METATYPE(Json)

class TestKingRecords : public QObject {
    Q_OBJECT
private slots:
    // The out column is compared as exact text, so it also fixes the order of the written members
    // and which are left out. Input ordered down, tricks, type comes back as type, tricks, down.
    void moves_read_and_write_back_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");  // empty: the value does not read
        QTest::newRow("bid up") << R"({"type":"bid","tricks":5})" << R"({"type":"bid","tricks":5})";
        QTest::newRow("false down dropped") << R"({"type":"bid","tricks":5,"down":false})"
                                            << R"({"type":"bid","tricks":5})";
        QTest::newRow("bid down") << R"({"down":true,"tricks":2,"type":"bid"})" << R"({"type":"bid","tricks":2,"down":true})";
        QTest::newRow("bare choose") << R"({"type":"choose"})" << R"({"type":"choose"})";
        // A null trump counts as absent and is not written back. A null down, a few rows below,
        // makes the whole move fail.
        QTest::newRow("null trump opens") << R"({"type":"choose","trump":null,"auction":true})"
                                          << R"({"type":"choose","auction":true})";
        QTest::newRow("choose down") << R"({"type":"choose","trump":"hearts","down":true})"
                                     << R"({"type":"choose","trump":"hearts","down":true})";
        QTest::newRow("null down fails") << R"({"type":"choose","down":null})" << "";
        QTest::newRow("extra ignored") << R"({"type":"pass","extra":1})" << R"({"type":"pass"})";
        // In the array form the type comes first and the members follow by position. A surplus
        // element is refused, although an extra member in an object is ignored.
        QTest::newRow("array pass") << R"(["pass"])" << R"({"type":"pass"})";
        QTest::newRow("array pass surplus") << R"(["pass",1])" << "";
        // A trailing member may be missing from an array: down is not given here, so it takes its
        // default and is not written.
        QTest::newRow("array bid") << R"(["bid",3])" << R"({"type":"bid","tricks":3})";
        QTest::newRow("array bid surplus") << R"(["bid",3,true,0])" << "";
        QTest::newRow("array choose") << R"(["choose","clubs",true])" << R"({"type":"choose","trump":"clubs","down":true})";
        QTest::newRow("empty array") << "[]" << "";
        QTest::newRow("tag case") << R"({"type":"Play","card":{"suit":"hearts","rank":2}})" << "";
        QTest::newRow("negative tricks") << R"({"type":"bid","tricks":-1})" << "";
        QTest::newRow("fraction") << R"({"type":"bid","tricks":2.5})" << "";
        // 4294967296 is 2^32, one past the largest unsigned 32-bit value. It has to fail rather
        // than wrap round to 0.
        QTest::newRow("too many tricks") << R"({"type":"bid","tricks":4294967296})" << "";
        QTest::newRow("no tricks") << R"({"type":"bid"})" << "";
        QTest::newRow("play") << R"({"card":{"rank":12,"suit":"hearts"},"type":"play"})"
                              << R"({"type":"play","card":{"suit":"hearts","rank":12}})";
        QTest::newRow("play array card") << R"(["play",["spades",1]])" << R"({"type":"play","card":{"suit":"spades","rank":1}})";
        QTest::newRow("play without card") << R"({"type":"play"})" << "";
        QTest::newRow("trump") << R"({"type":"trump","trump":"none"})" << R"({"type":"trump","trump":"none"})";
        QTest::newRow("trump not text") << R"({"type":"trump","trump":3})" << "";
        QTest::newRow("no type") << R"({"trump":"none"})" << "";
        QTest::newRow("number") << "7" << "";
        // These moves carry nothing but their type, so the text written must equal the text read.
        for (const char* unit : {"accept", "refuse", "ultimatum", "decline", "resign"}) {
            const QString m = QStringLiteral(R"({"type":"%1"})").arg(unit);
            QTest::newRow(unit) << m << m;
        }
    }
    // Runs once for each row of the table above. An empty out ends the test early, since there is
    // no move to write.
    void moves_read_and_write_back() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        const auto read = read_move(Json::parse(in.toStdString()));
        if (out.isEmpty()) {
            QVERIFY(!read);
            return;
        }
        // The conditional keeps error() from being called on a read that succeeded.
        QVERIFY2(read, read ? "" : read.error().c_str());
        QCOMPARE(QString::fromStdString(write_move(*read).dump()), out);
    }

    // An absent auction and an explicit false are different moves, so a comparison with the legal
    // list must not blur them. Trump names compare by exact case, and an empty list contains
    // nothing.
    void equality_keeps_absent_apart_from_false() {
        const auto bare = read_move(j(R"({"type":"choose"})"));
        const auto no_auction = read_move(j(R"({"type":"choose","auction":false})"));
        QVERIFY(bare && no_auction);
        QVERIFY(!(*bare == *no_auction));
        QVERIFY(!contains({Trump{"Hearts"}}, Trump{"hearts"}));
        QVERIFY(contains({Pass{}, Trump{"hearts"}}, Trump{"hearts"}));
        QVERIFY(!contains({}, Pass{}));
    }

    // Four entries go in and three come out: the 7 is dropped without failing the rest, and the
    // second pass is kept as a duplicate.
    void legal_list_drops_what_does_not_read_and_keeps_order() {
        const auto moves = legal_moves({j(R"({"type":"pass"})"), j("7"), j(R"({"type":"accept"})"),
                                        j(R"({"type":"pass"})")});
        QCOMPARE(moves.size(), std::size_t(3));
        QVERIFY(moves[0] == Move(Pass{}) && moves[1] == Move(Accept{}) && moves[2] == Move(Pass{}));
    }

    void views_read_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("error");  // a fragment of the message; empty: reads
        QTest::newRow("least object") << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1})" << "";
        // Eight elements reach as far as turn_seat, the last member without a default. The fifth
        // is the hand number, here 1.
        QTest::newRow("least array") << R"([null,[],[],0,1,"tricks","play",1])" << "";
        QTest::newRow("short array") << R"([null,[],[],0])" << "invalid length";
        QTest::newRow("no phase") << R"({"dealer_seat":0,"rule":"tricks","turn_seat":1})" << "phase";
        QTest::newRow("nulls absent")
            << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1,"trump":null,"best_bid":null,"last_trick":null,"buyer_seat":null,"seat":null,"resigned_seat":null})"
            << "";
        // Null stands for absence only in optional members, as the row above shows; a list given
        // as null is an error.
        QTest::newRow("null bids") << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1,"bids":null})"
                                   << "invalid type";
        QTest::newRow("unknown member") << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1,"extra":{"x":1}})"
                                        << "";
        // Totals need exactly four entries, one per seat, so three and five both fail.
        QTest::newRow("three totals") << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1,"totals":[1,2,3]})"
                                      << "invalid length 3";
        QTest::newRow("five totals") << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1,"totals":[1,2,3,4,5]})"
                                     << "invalid length";
        QTest::newRow("negative tricks")
            << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1,"tricks":[0,0,0,-1]})" << "-1";
        QTest::newRow("laid without card")
            << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1,"trick":[{"seat":1}]})" << "card";
        // Arrays may be nested inside an object: a laid card is the seat and then the card, and
        // the card is its suit and then its rank. A last trick of [3] gives only the winner.
        QTest::newRow("laid in arrays")
            << R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1,"trick":[[1,["clubs",3]]],"last_trick":[3]})"
            << "";
    }
    void views_read() {
        QFETCH(QString, in);
        QFETCH(QString, error);
        const auto read = read_view(Json::parse(in.toStdString()));
        if (error.isEmpty()) {
            QVERIFY2(read, read ? "" : read.error().c_str());
        } else {
            QVERIFY(!read);
            // Only a fragment is looked for, so a message may be reworded as long as it still
            // names the member or the fault.
            QVERIFY2(QString::fromStdString(read.error()).contains(error), read.error().c_str());
            // The message carries no line and column: the text read is the client's own.
            QVERIFY(!QString::fromStdString(read.error()).contains("line"));
        }
    }

    // Builds the smallest view in both forms. They differ only in the hand number, which the
    // object leaves at 0 and the array must state as 1, so that one field is changed before the
    // comparison.
    void view_members_take_their_defaults() {
        const auto object = read_view(j(R"({"dealer_seat":0,"rule":"tricks","phase":"play","turn_seat":1})"));
        const auto array = read_view(j(R"([null,[],[],0,1,"tricks","play",1])"));
        QVERIFY(object && array);
        QVERIFY(!object->seat && object->hand.empty() && object->hand_number == 0 && !object->down);
        QCOMPARE(object->totals, Scores{});
        View expected = *object;
        expected.hand_number = 1;
        QCOMPARE(*array, expected);
    }

    // The array [2,null,false,true] is seat, tricks, down and pass, and must equal the object form
    // beside it. The shorter [2] takes defaults for the rest, so it is not a pass.
    void nested_records_in_both_forms() {
        const auto view = read_view(j(R"({"dealer_seat":0,"rule":"tricks","phase":"auction","turn_seat":1,
            "bids":[{"seat":2,"pass":true},[2,null,false,true],[2]],
            "sheet":[[4,"hearts"]],"last_trick":{"winner":3}})"));
        QVERIFY2(view, view ? "" : view.error().c_str());
        const Bid passed{2, std::nullopt, false, true};
        QCOMPARE(view->bids[0], passed);
        QCOMPARE(view->bids[1], passed);
        QCOMPARE(view->bids[2], (Bid{2, std::nullopt, false, false}));
        QCOMPARE(view->sheet[0], (Row{4, "hearts", 0, std::nullopt, 0, false, {}}));
        QVERIFY(view->last_trick && view->last_trick->cards.empty());
    }

    // Reads straight from text through json::read, where both "rule" members are still present.
    // The read must fail and name the member instead of keeping one of the two values.
    void a_repeated_member_is_refused() {
        const auto read = json::read<View>(R"({"dealer_seat":0,"rule":"tricks","rule":"hearts","phase":"play","turn_seat":1})");
        QVERIFY(!read);
        QVERIFY(QString::fromStdString(read.error().message).contains("rule"));
    }

    // Each fixture must read and, unless its game is over, offer at least one legal move. The name
    // is passed as the failure message so that a broken fixture can be told apart.
    void every_fixture_reads() {
        for (const char* name : {"start", "play", "choose", "auction", "answer", "next_hand", "over"}) {
            const auto position = game_fixture::position(name);
            const auto view = read_view(position.state);
            QVERIFY2(view, name);
            QVERIFY2(!legal_moves(position.moves).empty() || position.over, name);
        }
        // Confirms that the fixture meant for failure cases really fails to read.
        QVERIFY(!read_view(game_fixture::position("unreadable").state));
    }
};

QTEST_GUILESS_MAIN(TestKingRecords)
#include "tst_king_records.moc"

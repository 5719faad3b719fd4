// The table in words: replayed steps and their captions, the legal moves described
// for the move list, and the headline in each state of a game.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace draughts;
using namespace draughts::view;
using fixture::j;
using morvane_kit::protocol::Past;
using morvane_kit::protocol::Position;

namespace {

// Shows positions on a fixture table, lays past steps over them with replay, and compares the
// caption, the described moves and the headline with whole sentences. A replayed step covers the
// live position without replacing it, and replaying nothing uncovers it again. The tests call
// shown before replay or clicked, since those act on a table that already has a position. The
// language is shared by the whole process, so it is put back after each test.
Past step(const char* move, const char* state, std::optional<std::size_t> seat = 1) {
    Past past;
    past.seat = seat;
    past.names = {"Ann", "Bo"};
    past.moved = j(move);
    past.state = j(state);
    return past;
}

// The d stands on row 4, column 3, which is d4, and the l on row 5, column 2, which is c3. The
// jump captions below depend on these two squares.
constexpr const char* EIGHT =
    R"({"board":["........","........","........","........","...d....","..l.....","........","........"],"next":"light"})";

}  // namespace

class TestReplay : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, even a failed one. A reset at
    // the end of a test would be skipped when a check fails and leaves early.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void captions_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("last");  // merged into the state; empty: none
        QTest::addColumn<int>("seat");      // -1: none
        QTest::addColumn<QString>("caption");
        QTest::newRow("resigned") << R"({"type":"resign"})" << "" << 1 << "Bo resigned";
        QTest::newRow("a seat past the names") << R"({"type":"resign"})" << "" << 2 << "A player resigned";
        QTest::newRow("no seat") << R"({"type":"offer_draw"})" << "" << -1 << "A player offered a draw";
        QTest::newRow("accepted") << R"({"type":"accept_draw"})" << "" << 0 << "Ann accepted the draw";
        QTest::newRow("a step") << R"({"type":"move","path":[[5,2],[4,3]]})" << "" << 0 << "Ann moved c3–d4";
        // The number taken is the number of jumps, cells minus one: a1, c3, e5 makes 2. The state
        // has no last move and (6,1) is empty, so neither is needed for this count.
        QTest::newRow("three cells take two, whatever the last move says")
            << R"({"type":"move","path":[[7,0],[5,2],[3,4]]})" << "" << 1 << "Bo captured a1×e5, taking 2 pieces";
        // The square between d6 and b4 is (3,2), empty on this board. The capture is known only
        // from the last move, whose path equals the replayed one.
        QTest::newRow("the last move lists one taken")
            << R"({"type":"move","path":[[2,3],[4,1]]})"
            << R"({"last":{"side":"l","path":[[2,3],[4,1]],"captured":[[3,2]]}})" << 1
            << "Bo captured d6×b4, taking 1 piece";
        QTest::newRow("a jump over a piece on the board")
            << R"({"type":"move","path":[[3,4],[5,2]]})" << "" << 0 << "Ann captured e5×c3, taking 1 piece";
        // The last move ends on the same cell but starts elsewhere, so its captured list must not
        // be credited to this step.
        QTest::newRow("a last move of another path takes nothing here")
            << R"({"type":"move","path":[[5,0],[4,1]]})"
            << R"({"last":{"side":"l","path":[[2,3],[4,1]],"captured":[[3,2]]}})" << 0 << "Ann moved a3–b4";
        QTest::newRow("an unreadable move") << R"({"type":"fly"})" << "" << 0 << "";
    }
    void captions() {
        QFETCH(QString, move);
        QFETCH(QString, last);
        QFETCH(int, seat);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("middle");
        QCOMPARE(t->caption(), QString());
        Past past = step(move.toStdString().c_str(), EIGHT, seat < 0 ? std::nullopt : std::optional<std::size_t>(seat));
        // A merge patch adds the last key and leaves board and next as they were.
        if (!last.isEmpty()) past.state.merge_patch(j(last.toStdString().c_str()));
        QVERIFY(t->replay(past));
        QCOMPARE(t->caption(), caption);
        QCOMPARE(t->replayed()->view.board[4], std::string("...d...."));
        QCOMPARE(t->view()->board[4], std::string("...d...."));  // the live board stays underneath
    }

    void french_captions() {
        fixture::Table t;
        t.shown("middle");
        morvane_kit::text::set_language("fr");
        QVERIFY(t->replay(step(R"({"type":"move","path":[[7,0],[5,2],[3,4]]})", EIGHT)));
        QCOMPARE(t->caption(), QString("Bo a pris a1×e5, 2 pièces"));
    }

    void a_replay_that_does_not_read_keeps_the_one_shown() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->replay(fixture::steps()[0]));
        // The state lacks a board, so the replay returns the reader's message and the step shown
        // before stays, caption included.
        const auto failed = t->replay(step(R"({"type":"resign"})", R"({"next":"dark"})"));
        QCOMPARE(failed, (morvane_kit::protocol::Shown(std::unexpected(QString("missing field `board`")))));
        QCOMPARE(t->caption(), QString("ann moved c3–d4"));
        Past huge = step(R"({"type":"resign"})", EIGHT);
        huge.state["board"] = Json::array();
        // The board becomes 21 rows of one square each while the rest of the state stays readable.
        // This is refused too, and again the earlier step remains.
        for (int i = 0; i < 21; ++i) huge.state["board"].push_back(".");
        QVERIFY(!t->replay(huge));
        QCOMPARE(t->caption(), QString("ann moved c3–d4"));
        // Replaying nothing is a success: it ends the replay and clears the caption.
        QVERIFY(t->replay(std::nullopt));
        QVERIFY(!t->replayed());
        QCOMPARE(t->caption(), QString());
    }

    void described_moves() {
        fixture::Table t;
        QVERIFY(t->described_moves().empty());
        t.shown("capture");
        const auto choices = t->described_moves();
        QCOMPARE(choices.size(), std::size_t(3));  // the draw offer and resignation are actions
        QCOMPARE(choices[0].label, QString("b2 × d4 × b6"));
        // Three cells are two jumps, hence "takes 2". A plain step has no detail at all, as
        // checked below for d4 to c5.
        QCOMPARE(choices[0].detail, std::optional<QString>("takes 2"));
        QCOMPARE(choices[0].value, j(R"({"type":"move","path":[{"row":6,"col":1},{"row":4,"col":3},{"row":2,"col":1}]})"));
        QCOMPARE(choices[2].label, QString("f2 × h4"));
        t.shown("middle");
        const auto steps = t->described_moves();
        QCOMPARE(steps.size(), std::size_t(8));
        QCOMPARE(steps[0].label, QString("d4 to c5"));
        QCOMPARE(steps[0].detail, std::nullopt);
        morvane_kit::text::set_language("sv");
        // The position is not shown again after the language changes, so labels have to be worded
        // on each call and not stored.
        QCOMPARE(t->described_moves()[0].label, QString("d4 till c5"));
        QVERIFY(t->replay(fixture::steps()[1]));
        // During a replay the list is empty, although the live position underneath still has its
        // moves.
        QVERIFY(t->described_moves().empty());
    }

    void four_cell_captures_take_three() {
        fixture::Table t;
        Position p = fixture::position("capture");
        p.moves = {j(R"({"type":"move","path":[[6,1],[4,3],[2,5],[0,7]]})")};
        // The last jump, from (2,5) to (0,7), passes over (1,6), so the row gets an l in column 6.
        p.state["board"][1] = "......l.";
        t.shown(p);
        QCOMPARE(t->described_moves().at(0).label, QString("b2 × d4 × f6 × h8"));
        QCOMPARE(t->described_moves().at(0).detail, std::optional<QString>("takes 3"));
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<int>("picks");  // clicks on the first two squares of the capture
        QTest::addColumn<QString>("headline");
        QTest::newRow("my turn") << "middle" << "{}" << 0 << "Your turn: move a piece diagonally forward";
        QTest::newRow("my turn to take") << "capture" << "{}" << 0 << "Your turn: you must capture";
        QTest::newRow("a capture half built") << "capture" << "{}" << 2 << "Go on jumping";
        QTest::newRow("a piece picked up") << "capture" << "{}" << 1 << "Your turn: you must capture";
        QTest::newRow("a result over the game's end") << "finished" << "{}" << 0 << "Light resigned: Dark wins";
        // A null in a merge patch removes the key, so this is the finished position with no result
        // to name a winner or a reason.
        QTest::newRow("over without a result") << "finished" << R"({"result":null})" << 0 << "The game is over";
        QTest::newRow("light to play") << "middle" << R"({"next":"light"})" << -1 << "Light to play";
        QTest::newRow("a resignation without winner") << "middle" << R"({"result":{"reason":"resigned"}})" << 0
                                                      << "The game is over";
        QTest::newRow("a time-out won by dark") << "middle" << R"({"result":{"reason":"timeout","winner":"dark"}})"
                                                << 0 << "Dark wins";
        QTest::newRow("drawn by agreement") << "middle" << R"({"result":{"reason":"agreement"}})" << 0
                                            << "Drawn by agreement";
        QTest::newRow("repetition") << "middle" << R"({"result":{"reason":"repetition"}})" << 0
                                    << "Drawn: the same position for the third time";
        // The winner "x" names no side, and the reason alone decides the headline.
        QTest::newRow("forty moves") << "middle" << R"({"result":{"reason":"forty_moves","winner":"x"}})" << 0
                                     << "Drawn: forty moves each without a capture";
        // The result names only the winner, so the side that resigned is worked out as the other
        // one.
        QTest::newRow("light resigned") << "middle" << R"({"result":{"reason":"resigned","winner":"light"}})" << 0
                                        << "Dark resigned: Light wins";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(int, picks);
        QFETCH(QString, headline);
        // The fetched variable named fixture hides the namespace, but a name before :: is looked
        // up only among namespaces and types, so this still compiles.
        fixture::Table t;
        QCOMPARE(t->headline(), QString("Checkers"));
        Position p = fixture::position(fixture);
        p.state.merge_patch(j(patch.toStdString().c_str()));
        // A negative pick count means no clicks and also that it is someone else's turn, which
        // gives "Light to play" and not "Your turn".
        if (picks < 0) p.your_turn = false;
        t.shown(p);
        // The clicks must follow shown, which supplies the moves they build on. They pick b2 and
        // then d4, leaving b6 as the open end of the capture.
        if (picks >= 1) t->clicked({6, 1});
        if (picks >= 2) t->clicked({4, 3});
        QCOMPARE(t->headline(), headline);
    }

    void a_replayed_headline_tells_the_replayed_view() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->replay(fixture::steps()[0]));
        QCOMPARE(t->headline(), QString("Light to play"));
        fixture::Table done;
        done.shown("middle");
        // Agreement without a winner reads as a draw in the table above. With dark named as
        // winner, the win is told instead.
        QVERIFY(done->replay(step(R"({"type":"resign"})",
                                  R"({"board":["."],"next":"dark","result":{"winner":"dark","reason":"agreement"}})")));
        QCOMPARE(done->headline(), QString("Dark wins"));
    }
};

QTEST_MAIN(TestReplay)
#include "tst_draughts_replay.moc"

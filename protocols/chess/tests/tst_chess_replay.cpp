// The table's words: replayed steps and their captions, the legal moves for the move
// list with figurines and promotions, the headline in each state, change marks, and
// the small functions behind them (figurines, taken pieces, the side to move).

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/chess/src/view/wording.h"

using namespace chess;
using namespace chess::view;
using fixture::j;
using morvane_kit::protocol::Past;
using morvane_kit::protocol::Position;

// A table shows either its live position or a replayed step, and most words depend on which one it
// is. The tests feed it positions and steps from the fixture and compare the resulting texts in
// full, so a change of wording has to be made here too.
class TestReplay : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row, also after a failure. The language is
    // shared by the whole program, so without the reset the switch to Swedish below would leak
    // into later tests.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void captions_data() {
        QTest::addColumn<int>("step");
        // Replaces the seat stored in the step, so that one step can be captioned for a known
        // mover, a seat past the names, or nobody.
        QTest::addColumn<int>("seat");  // -1: none
        QTest::addColumn<QString>("caption");
        QTest::newRow("a pawn move") << 0 << 0 << "ann: e4";
        QTest::newRow("a knight move in figurines") << 1 << 1 << "bob: ♞︎f6";
        QTest::newRow("an offer") << 2 << 0 << "ann offered a draw";
        QTest::newRow("resigned") << 3 << 1 << "bob resigned";
        QTest::newRow("a mover beyond the names") << 3 << 5 << "A player resigned";
        QTest::newRow("no mover") << 0 << -1 << "A player: e4";
    }
    void captions() {
        QFETCH(int, step);
        QFETCH(int, seat);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("start");
        Past past = fixture::steps()[std::size_t(step)];
        past.seat = seat < 0 ? std::nullopt : std::optional<std::size_t>(seat);
        QVERIFY(t->replay(past));
        QCOMPARE(t->caption(), caption);
        // An empty step ends the replay, and the caption goes with it.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QVERIFY(!t->replayed());
    }

    // The move's text comes from the last move in the state and not from the record of what was
    // played. With last erased, the caption stops after the name and its colon.
    void a_played_step_without_a_last_move_names_only_the_mover() {
        fixture::Table t;
        Past past = fixture::steps()[0];
        past.state.erase("last");
        QVERIFY(t->replay(past));
        QCOMPARE(t->caption(), QString("ann: "));
        // An unreadable move costs the caption but not the replay, unlike an unreadable state,
        // which refuses the step.
        past.moved = j(R"({"type":"castle"})");
        QVERIFY(t->replay(past));
        QCOMPARE(t->caption(), QString());
    }

    // A failed replay must change nothing. This is checked from both sides: during a replay the
    // earlier step stays, and on the live position the lift on e2 stays, though a readable step
    // would have dropped it.
    void an_unreadable_step_keeps_the_replay_and_the_lift() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[1]));
        Past bad = fixture::steps()[0];
        bad.state = 5;
        const auto shown = t->replay(bad);
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("invalid type: integer `5`, expected struct View"));
        QCOMPARE(t->caption(), QString("bob: ♞︎f6"));
        QVERIFY(t->replay(std::nullopt));
        t->click("e2");
        QVERIFY(!t->replay(bad));
        QCOMPARE(t->lifted(), std::optional<std::string>("e2"));
    }

    void a_replay_does_not_touch_the_live_position() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[1]));
        // The live position still has legal moves, but none are offered while a past step is on
        // the board.
        QVERIFY(t->described_moves().empty());
        t.shown("check");  // the live position changes underneath
        // The view is still the replayed step, with white to move after Nf6. The check in the new
        // live position shows once the replay ends.
        QCOMPARE(t->shown_view()->turn, std::string("white"));
        QCOMPARE(t->shown_view()->last->notation, std::string("Nf6"));
        QVERIFY(t->replay(std::nullopt));
        QVERIFY(t->shown_view()->check);
    }

    void legal_moves_are_described_for_the_list() {
        fixture::Table t;
        QVERIFY(t->described_moves().empty());
        t.shown("promotion");
        const auto choices = t->described_moves();
        QCOMPARE(choices.size(), std::size_t(6));  // not the resignation
        for (int i = 0; i < 4; ++i) QCOMPARE(choices[std::size_t(i)].label, QString("Pawn e7 to e8"));
        QCOMPARE(choices[0].detail, std::optional<QString>("promotes: Queen"));
        QCOMPARE(choices[1].detail, std::optional<QString>("promotes: Rook"));
        QCOMPARE(choices[2].detail, std::optional<QString>("promotes: Bishop"));
        QCOMPARE(choices[3].detail, std::optional<QString>("promotes: Knight"));
        QCOMPARE(choices[4].label, QString("King e1 to d1"));
        QVERIFY(!choices[4].detail);
        // Each choice carries the move's record beside its words, so the four equal labels still
        // stand for four different moves.
        QCOMPARE(choices[0].value, j(R"({"type":"move","from":"e7","to":"e8","promotion":"q"})"));
        t.shown("castle");
        QCOMPARE(t->described_moves()[0].label, QString("King e1 to g1"));
        morvane_kit::text::set_language("sv");
        // No position is shown after the switch, so the words are made when the list is asked for.
        // The index relies on the order of moves in the fixture.
        QCOMPARE(t->described_moves()[9].label, QString("Springare c3 till d5"));
    }

    // The label names the piece on the starting square. In the start position e4 is empty, and
    // "E2" in upper case names no square, so one of the three moves is left.
    void a_move_from_an_empty_or_unnamed_square_is_left_out() {
        fixture::Table t;
        Position p = fixture::position("start");
        p.moves = {j(R"({"type":"move","from":"e4","to":"e5"})"), j(R"({"type":"move","from":"E2","to":"e4"})"),
                   j(R"({"type":"move","from":"e2","to":"e4"})")};
        t.shown(p);
        const auto choices = t->described_moves();
        QCOMPARE(choices.size(), std::size_t(1));
        QCOMPARE(choices[0].label, QString("Pawn e2 to e4"));
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");  // empty: nothing shown
        QTest::addColumn<QString>("patch");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing shown") << "" << "" << false << "Chess";
        QTest::newRow("my move") << "start" << "" << false << "Your move: move a piece";
        QTest::newRow("my move in check") << "check" << "" << false << "Your move: your king is in check";
        // The offer comes before the turn in the headline. The next row clears it from the same
        // position, and the turn shows again.
        QTest::newRow("an open offer") << "middle" << "" << false << "White offers a draw";
        QTest::newRow("their move") << "middle" << R"({"draw_offer":""})" << false << "Black to move";
        QTest::newRow("their move in check") << "middle" << R"({"draw_offer":"","check":true})" << false
                                             << "Black is in check";
        QTest::newRow("mated by black") << "finished" << "" << true << "Checkmate. Black wins";
        // An empty winner reads like black, so a mate still names a side.
        QTest::newRow("mate without a winner") << "finished" << R"({"winner":""})" << true << "Checkmate. Black wins";
        QTest::newRow("mated by white") << "finished" << R"({"winner":"white"})" << true << "Checkmate. White wins";
        // The result names the winner, and the side that resigned is taken to be the other one.
        QTest::newRow("black resigned") << "finished" << R"({"result":"resignation","winner":"white"})" << true
                                        << "Black resigned. White wins";
        QTest::newRow("stalemate") << "finished" << R"({"result":"stalemate"})" << true << "Draw by stalemate";
        QTest::newRow("agreement") << "finished" << R"({"result":"agreement"})" << true << "Draw by agreement";
        QTest::newRow("repetition") << "finished" << R"({"result":"repetition"})" << true << "Draw by repetition";
        QTest::newRow("fifty") << "finished" << R"({"result":"fifty_moves"})" << true << "Draw by the fifty-move rule";
        QTest::newRow("material") << "finished" << R"({"result":"insufficient_material"})" << true
                                  << "Draw: too little left to checkmate";
        // The result must match letter for letter, and one that is not known falls back to the
        // plain ending.
        QTest::newRow("letter case counts") << "finished" << R"({"result":"Checkmate"})" << true << "Game over";
        QTest::newRow("over without a result") << "start" << "" << true << "Game over";
        // A result is enough for its headline even while the game is not marked as over.
        QTest::newRow("a result while running") << "start" << R"({"result":"agreement"})" << false
                                                << "Draw by agreement";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(bool, over);
        QFETCH(QString, expected);
        fixture::Table t;
        if (!fixture.isEmpty()) {
            Position p = fixture::position(fixture);
            // A merge patch replaces the keys it names and keeps the others, so each row states
            // just its difference from the fixture.
            if (!patch.isEmpty()) p.state.merge_patch(j(patch.toUtf8().constData()));
            // This flag belongs to the position and not to its state, so the patch cannot set it
            // and it has a column of its own.
            p.over = over;
            QVERIFY(t->show(p));
        }
        QCOMPARE(t->headline(), expected);
    }

    void a_replayed_step_is_not_ended_by_the_live_game() {
        fixture::Table t;
        Position p = fixture::position("start");
        p.over = true;
        t.shown(p);
        QCOMPARE(t->headline(), QString("Game over"));
        QVERIFY(t->replay(fixture::steps()[0]));
        // The end of the game is a fact about the live position. The step is worded from its own
        // state, where black is to move.
        QCOMPARE(t->headline(), QString("Black to move"));
        QVERIFY(t->replay(std::nullopt));
        t.shown("promotion");
        t->click("e7");
        t->click("e8");
        // An open picker takes the headline over from the turn until a piece is chosen.
        QCOMPARE(t->headline(), QString("Pick the new piece"));
    }

    void changes_since_the_last_turn_glow_with_the_mover() {
        fixture::Table t;
        auto steps = fixture::steps();
        t->recent({steps[0], steps[1], steps[2]});
        // The two moves mark two squares each, where they began and where they ended, and the draw
        // offer marks none.
        QCOMPARE(t->since().size(), std::size_t(4));
        t.shown("start");
        const auto* f6 = t->board().at("f6");
        QVERIFY(f6->glow);
        QVERIFY(f6->tooltip && f6->tooltip->text.contains("bob"));
        QVERIFY(t->board().at("e2")->glow);
        QVERIFY(!t->board().at("d2")->glow);
        QVERIFY(t->replay(steps[0]));
        // The marks are part of the drawn board, so it is rendered again before they are read.
        t->render();
        QVERIFY(!t->board().at("f6")->glow);  // not while replaying
    }

    void small_functions() {
        QCOMPARE(figured("Nxe5+"), std::string("♞︎xe5+"));
        QCOMPARE(figured("e8=Q#"), std::string("e8=♛︎#"));
        QCOMPARE(figured("O-O"), std::string("O-O"));
        // Pawns have no figurine and a lower case b is a file, so both letters stay.
        QCOMPARE(figured("Pb"), std::string("Pb"));
        // With true the black pieces are listed, the strongest first and a number after a kind
        // taken more than once: p, p and q give a queen, then a pawn with a 2. With false it is
        // the white ones, here P and N.
        QCOMPARE(taken("ppPNq", true), std::string("♛︎♟︎2"));
        QCOMPARE(taken("ppPNq", false), std::string("♞︎♟︎"));
        // Kings are left out of the list, even when the text holds them.
        QCOMPARE(taken("Kk", false), std::string());
        QCOMPARE(taken("", true), std::string());
        QCOMPARE(glyph(U'x'), std::string());
        // Three bytes of UTF-8 for the figure and three for the selector U+FE0E after it.
        QCOMPARE(glyph(U'K').size(), std::size_t(6));
        View view;
        view.turn = "Black";
        QCOMPARE(moving(view), std::string_view("chess.black_to_move"));
        view.turn = "white";
        view.check = true;
        QCOMPARE(moving(view), std::string_view("chess.white_in_check"));
        // A letter that is no piece is called a pawn instead of failing.
        QCOMPARE(piece_name(U'Z'), QString("Pawn"));
        QCOMPARE(piece_name(U'n'), QString("Knight"));
    }
};

QTEST_MAIN(TestReplay)
#include "tst_chess_replay.moc"

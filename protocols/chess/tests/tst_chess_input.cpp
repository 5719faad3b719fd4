// Clicks, drops and the promotion picker on the C++ table: lifting, switching and
// putting back, castling by the king's target and by its rook, the picker's layout
// for white and for black, the board turned for each viewer, and the glide that a
// new position starts (none after a drop, none with motion off).

#include <QtTest>

#include "fixture.h"

using namespace chess;
using namespace chess::view;
using fixture::j;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;

namespace {

// Compares moves as the exact text dump() writes, so an expected string has to match in key order
// and spacing too. An empty list means that nothing was sent, and a list of one also proves the
// move was not sent twice.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// Plays the squares as clicks, one after another.
void click_all(fixture::Table& t, std::initializer_list<const char*> squares) {
    // The clicks share one table, so the lift or picker left by one click is what the next one
    // meets.
    for (const char* square : squares) t->click(square);
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Each test
// builds its own fixture::Table, so no lift, open picker or clock time carries over between rows.
class TestInput : public QObject {
    Q_OBJECT
private slots:
    void clicks_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("squares");
        QTest::addColumn<QString>("lifted");  // after the clicks; "" for none
        QTest::addColumn<QString>("move");    // sent; "" for none
        QTest::newRow("lift") << "start" << QStringList{"e2"} << "e2" << "";
        QTest::newRow("lift and play") << "start" << QStringList{"e2", "e4"} << "" << R"({"type":"move","from":"e2","to":"e4"})";
        QTest::newRow("put back") << "start" << QStringList{"e2", "e2"} << "" << "";
        // The second click lands on another piece that can move, so it replaces the lift instead
        // of counting as a failed target.
        QTest::newRow("switch pieces") << "start" << QStringList{"g1", "e2"} << "e2" << "";
        QTest::newRow("an empty square drops the lift") << "start" << QStringList{"g1", "a5"} << "" << "";
        // The piece on a1 has no move here, and a click on it lifts nothing rather than lifting a
        // piece with nowhere to go.
        QTest::newRow("a piece that cannot move") << "start" << QStringList{"a1"} << "" << "";
        QTest::newRow("castle by the king's square") << "castle" << QStringList{"e1", "g1"} << ""
                                                     << R"({"type":"move","from":"e1","to":"g1"})";
        // The click lands on h1, but the record must name the king's target: e1 to h1 goes out as
        // e1 to g1.
        QTest::newRow("castle by the rook") << "castle" << QStringList{"e1", "h1"} << ""
                                            << R"({"type":"move","from":"e1","to":"g1"})";
        // On the long side the king's target is c1, two squares from e1, although the rook clicked
        // stands on a1.
        QTest::newRow("castle long by the rook") << "castle" << QStringList{"e1", "a1"} << ""
                                                 << R"({"type":"move","from":"e1","to":"c1"})";
        // Here the rook is lifted first, so h1 to g1 stays a plain rook move. Castling is read
        // from a click on the rook when the king is the lifted piece.
        QTest::newRow("the rook on its own") << "castle" << QStringList{"h1", "g1"} << ""
                                             << R"({"type":"move","from":"h1","to":"g1"})";
        // Nothing is sent yet because the record still lacks its promotion piece. The pawn stays
        // lifted on e7 while the picker waits.
        QTest::newRow("the picker opens") << "promotion" << QStringList{"e7", "e8"} << "e7" << "";
        // The king on e1 has moves in this position, yet this click does not lift it: with the
        // picker open, the click is spent on closing it.
        QTest::newRow("a square closes the picker") << "promotion" << QStringList{"e7", "e8", "e1"} << "" << "";
        // A name outside the board ends the lift just as an empty, unreachable square does.
        QTest::newRow("not a square") << "start" << QStringList{"e2", "z9"} << "" << "";
    }
    void clicks() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, squares);
        QFETCH(QString, lifted);
        QFETCH(QString, move);
        // The local QString called fixture does not get in the way: a name before :: is looked up
        // among namespaces, types and templates, so this still finds the namespace.
        fixture::Table t;
        // A spy records signals from its construction on, so it has to exist before the first
        // click.
        QSignalSpy played(t.table.get(), &ChessTable::played);
        QVERIFY(t->show(fixture::position(fixture)));
        for (const auto& square : squares) t->click(square.toStdString());
        QCOMPARE(QString::fromStdString(t->lifted().value_or("")), lifted);
        QCOMPARE(sent(played), move.isEmpty() ? QStringList() : QStringList{move});
    }

    void drops_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("move");
        // Also the expected lift after the drop: the piece stays lifted when the picker opens and
        // is released otherwise.
        QTest::addColumn<bool>("picking");
        QTest::newRow("a legal drop") << "start" << "g1" << "f3" << R"({"type":"move","from":"g1","to":"f3"})" << false;
        QTest::newRow("an illegal drop") << "start" << "g1" << "g3" << "" << false;
        QTest::newRow("the king on its rook") << "castle" << "e1" << "h1" << R"({"type":"move","from":"e1","to":"g1"})"
                                              << false;
        QTest::newRow("a pawn on the last rank") << "promotion" << "e7" << "e8" << "" << true;
    }
    void drops() {
        QFETCH(QString, fixture);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, move);
        QFETCH(bool, picking);
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        QVERIFY(t->show(fixture::position(fixture)));
        // A drag begins with a lift and ends in dropped(), so the test makes the calls in that
        // order and checks the state between them.
        t->lift(from.toStdString());
        QCOMPARE(t->lifted(), std::optional<std::string>(from.toStdString()));
        t->dropped(from.toStdString(), to.toStdString());
        QCOMPARE(sent(played), move.isEmpty() ? QStringList() : QStringList{move});
        QCOMPARE(t->picking().has_value(), picking);
        QCOMPARE(t->lifted().has_value(), picking);
        // The flag is set when the drop sent a move. It stays false for g1 to g3, which is
        // illegal, and for e7 to e8, which still waits for a choice of piece.
        QCOMPARE(t->skip_glide(), !move.isEmpty());
    }

    // accepted() reads the legal moves backwards: for a target square it gives the squares whose
    // pieces may be dropped there.
    void a_drop_lights_the_squares_its_piece_may_reach() {
        fixture::Table t;
        t.shown("castle");
        const auto accepted = [&](const char* square) {
            QStringList out;
            for (const auto& from : t->accepted(square)) out << QString::fromStdString(from);
            return out;
        };
        // Both the castling king and the rook can land on g1. The comparison is by order as well,
        // with e1 before h1.
        QCOMPARE(accepted("g1"), (QStringList{"e1", "h1"}));
        QCOMPARE(accepted("h1"), QStringList{"e1"});  // the king aimed at its rook
        QCOMPARE(accepted("a5"), QStringList{});
        t.set("highlight_legal_moves", false);
        t->render();
        // The king and the rook can still go to g1, but the list is empty: it follows the
        // highlight setting and is no test of whether a move is legal.
        QCOMPARE(accepted("g1"), QStringList{});
        // Drops still work with nothing lit.
        QSignalSpy played(t.table.get(), &ChessTable::played);
        // No lift comes first, so the drop has to work from its two squares alone.
        t->dropped("e1", "h1");
        QCOMPARE(played.count(), 1);
    }

    void a_lift_closes_the_picker_and_a_replay_takes_no_input() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        t.shown("promotion");
        click_all(t, {"e7", "e8"});
        t->lift("e1");
        QVERIFY(!t->picking());
        QCOMPARE(t->lifted(), std::optional<std::string>("e1"));
        // Entering a replay also drops the lift on e1 that was made on the live position.
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(!t->lifted());
        // Lift, clicks and drop are tried in turn on e1 and d1, a king move that is legal in the
        // live position, so a refusal here comes from the replay.
        t->lift("e1");
        click_all(t, {"e1", "d1"});
        t->dropped("e1", "d1");
        QVERIFY(!t->lifted());
        // Covers the whole test: the clicks on e7 and e8 opened the picker without sending
        // anything either.
        QCOMPARE(played.count(), 0);
        t->render();
        for (const auto& piece : t->board().pieces) QVERIFY(!piece.draggable);
    }

    void the_picker_sits_over_the_target_square_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // x and top count squares from the upper left corner as the viewer sees the board, not
        // files and ranks.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("top");
        QTest::addColumn<QList<int>>("rows");  // queen, rook, bishop, knight from the top
        QTest::addColumn<bool>("white");
        QTest::newRow("white at the bottom") << "promotion" << "p-ann" << "e7" << "e8" << 4 << 0 << QList<int>{0, 1, 2, 3}
                                             << true;
        // With black at the bottom the files run from h to a, so e, the fifth file, lands at 7 - 4
        // = 3, and rank 1 is the top row.
        QTest::newRow("black seen from its side") << "black_promotion" << "p-ann" << "e2" << "e1" << 3 << 0
                                                  << QList<int>{0, 1, 2, 3} << false;
        // A watcher sees white at the bottom, so e1 is at x 4, y 7. Four rows downwards would
        // leave the board, so the picker starts at 4 and runs upwards, with the queen in row 3, on
        // the target itself.
        QTest::newRow("black seen by a watcher") << "black_promotion" << "p-cyd" << "e2" << "e1" << 4 << 4
                                                 << QList<int>{3, 2, 1, 0} << false;
    }
    void the_picker_sits_over_the_target_square() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, x);
        QFETCH(int, top);
        QFETCH(QList<int>, rows);
        QFETCH(bool, white);
        fixture::Table t;
        t.shown(fixture::position(fixture, me.toStdString()));
        // The staged name is "move-" and the two squares, such as "move-e7e8". It opens the picker
        // without any clicks.
        t->stage(("move-" + from + to).toStdString());
        t->render();
        const auto& picker = t->board().picker;
        QVERIFY(picker);
        QCOMPARE(picker->x, x);
        QCOMPARE(picker->top, top);
        QList<int> got;
        for (const auto& option : picker->options) got << option.row;
        QCOMPARE(got, rows);
        QCOMPARE(picker->options[0].name, std::string_view("promote_q"));
        // The solid knight is expected for white as well, so the ink tells the sides apart, not
        // the glyph. U+FE0E asks for the text form of the character instead of an emoji.
        QCOMPARE(picker->options[3].glyph, std::string("\u265E\uFE0E"));
        QCOMPARE(picker->white, white);
        QCOMPARE(picker->fill, white ? design::TOURNAMENT.frame : design::LIGHT_PICKER);
        QCOMPARE(picker->ink, white ? design::WHITE_PIECE : design::BLACK_PIECE);
        // The squares under it take no clicks, and their pieces no drags.
        for (const auto& square : t->board().squares)
            QCOMPARE(square.covered, square.x == x && square.y >= top && square.y < top + 4);
        // The target's guide shows no targets while the choice is open.
        QCOMPARE(t->board().at(to.toStdString())->lit, morvane_kit::lit::Lit::Plain);
    }

    void the_board_turns_for_black_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("flipped");
        QTest::addColumn<QString>("top_left");
        QTest::newRow("white") << "start" << "p-ann" << false << "a8";
        QTest::newRow("black") << "start" << "p-bob" << true << "h1";
        QTest::newRow("a watcher") << "start" << "p-cyd" << false << "a8";
        // The turn follows the colour and not the seat number: p-ann sits in seat 0 here but plays
        // black.
        QTest::newRow("black as seat 0") << "middle" << "p-ann" << true << "h1";
    }
    void the_board_turns_for_black() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(bool, flipped);
        QFETCH(QString, top_left);
        fixture::Table t;
        const Board& board = t.shown(fixture::position(fixture, me.toStdString()));
        QCOMPARE(board.flipped, flipped);
        // Squares are stored in reading order as seen, so index 0 is the upper left corner and 63
        // the lower right. Turned for black, these are h1 and a8.
        QCOMPARE(QString::fromStdString(board.squares[0].name), top_left);
        // Rank numbers run down the left edge, file letters along the bottom.
        QCOMPARE(board.squares[0].rank, QString(flipped ? "1" : "8"));
        QCOMPARE(board.squares[63].file, QString(flipped ? "a" : "h"));
        QCOMPARE(board.squares[1].rank, QString());
    }

    void a_new_position_glides_its_moved_pieces() {
        fixture::Table t;
        t.shown("start");
        // Only the state is replaced, so the glide comes from the difference between two boards
        // and not from a move made at this table.
        Position next = fixture::position("start");
        next.state = fixture::steps()[0].state;
        t.shown(next);
        QVERIFY(t->animating());
        // The piece is found under its new square from the first frame on, while its y still shows
        // the old one. Rows count from the top: rank 2 is y 6 and rank 4 is y 4.
        const PieceLook* pawn = t->board().piece("e4");
        QVERIFY(pawn);
        QCOMPARE(pawn->y, 6.f);  // still on e2 at the start
        // Time moves on the fixture's clock, so nothing really waits. At 150 ms the pawn is under
        // way, and at 350 ms in all the glide is over.
        t.clock.advance(std::chrono::milliseconds(150));
        t->frame();
        pawn = t->board().piece("e4");
        QVERIFY(pawn->y < 6.f && pawn->y > 4.f);
        QCOMPARE(pawn->x, 4.f);
        t.clock.advance(std::chrono::milliseconds(200));
        t->frame();
        QVERIFY(!t->animating());
        QCOMPARE(t->board().piece("e4")->y, 4.f);
    }

    void a_taken_piece_fades_out_and_the_taker_glides() {
        fixture::Table t;
        t.shown("middle");
        Position next = fixture::position("middle");
        // Row 0 of the board is rank 8, so index 4 is rank 4 and index 3 is rank 5. The black pawn
        // appears on d4 and c5 is emptied, while the pawn on d5 stays.
        next.state["board"][4] = "...p....";  // c5 takes on d4
        next.state["board"][3] = "...p....";
        t.shown(next);
        t.clock.advance(std::chrono::milliseconds(150));
        t->frame();
        int fading = 0;
        // The taken pawn has no square in the new position and is kept under a key starting with
        // "gone-" while it fades. The taker must not count as gone, which is why exactly one is
        // expected.
        for (const auto& piece : t->board().pieces)
            if (piece.key.starts_with("gone-")) {
                ++fading;
                QVERIFY(piece.opacity > 0 && piece.opacity < 1);
                QVERIFY(piece.white);
            }
        QCOMPARE(fading, 1);
    }

    void no_glide_after_a_drop_nor_with_motion_off() {
        fixture::Table t;
        t.shown("start");
        t->dropped("e2", "e4");
        Position next = fixture::position("start");
        next.state = fixture::steps()[0].state;
        t.shown(next);
        QVERIFY(!t->animating());
        // Showing the next position uses up the flag, so one drop silences one glide.
        QVERIFY(!t->skip_glide());
        t.set_app("movement", "off");
        t.shown("start");
        QVERIFY(!t->animating());
        t.set_app("movement", "on");
        // The same position that followed the drop now glides, which shows that neither the drop
        // nor the setting has a lasting effect.
        t.shown(next);
        QVERIFY(t->animating());
    }
};

QTEST_MAIN(TestInput)
#include "tst_chess_input.moc"

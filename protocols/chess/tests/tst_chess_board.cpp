// What the board draws, read from the C++ table: square colours in each design, the
// last move and the king in check, legal-move guidance, castling hints, square
// descriptions, coordinate labels and what the cells hand the view.

#include <QtTest>

#include "fixture.h"

using namespace chess;
using namespace chess::view;
using fixture::j;
using morvane_kit::lit::Lit;
using morvane_kit::protocol::Choice;

// Each test slot makes its own table, so no lifted piece or lit move carries over. board() returns
// the last drawing, which is why the slots call render() after a click, a light or a changed
// setting before they read it. Qt Test feeds a slot from the one with the same name plus _data.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Equal from and to values mean a flat square, different ones a gradient. The wood rows b1 and
    // d1 are both light but have their two colours swapped, which pins down that the gradient's
    // direction varies between squares of one shade.
    void square_colours_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("square");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("tournament a1 dark") << "tournament" << "a1" << 0x5f7d63 << 0x5f7d63;
        QTest::newRow("tournament h1 light") << "tournament" << "h1" << 0x9fb59a << 0x9fb59a;
        QTest::newRow("wood b1 light, forward") << "wood" << "b1" << 0xdcb987 << 0xe9cc9f;
        QTest::newRow("wood d1 light, turned") << "wood" << "d1" << 0xe9cc9f << 0xdcb987;
        QTest::newRow("wood a1 dark") << "wood" << "a1" << 0xa26b3d << 0x8c5a31;
        QTest::newRow("marble c1 dark") << "marble" << "c1" << 0x6f8479 << 0x8fa39a;
    }
    void square_colours() {
        QFETCH(QString, design);
        QFETCH(QString, square);
        QFETCH(int, from);
        QFETCH(int, to);
        fixture::Table t;
        t.set("board", design.toStdString());
        const Board& board = t.shown("start");
        const SquareLook* look = board.at(square.toStdString());
        // The columns hold int, while the look holds unsigned colours; QCOMPARE wants matching
        // types, hence the cast.
        QCOMPARE(look->from, std::uint32_t(from));
        QCOMPARE(look->to, std::uint32_t(to));
        // In the header's default space of 1088 by 686, squares of 81 make a board of 682, while
        // 82 would need 690.
        QCOMPARE(board.side, 81.f);
        // The cell hands the view one colour, or a gradient.
        const QVariantMap cell = t->cells()->get(look->y * 8 + look->x);
        // The cell was fetched by row times eight plus column, so x 3 and y 7 is cell 59. This
        // relies on the cells keeping the order of the board's squares.
        QCOMPARE(cell["gradient"].toBool(), from != to);
        QCOMPARE(cell["square"].toString(), square);
    }

    void the_last_move_and_the_king_in_check() {
        fixture::Table t;
        const Board& board = t.shown("check");
        // The king's square takes the check colour, while d8 and h4, the two ends of the checking
        // move, take the last-move colour for dark squares.
        QCOMPARE(board.at("f2")->from, design::CHECK);          // the white king
        QCOMPARE(board.at("d8")->from, design::TOURNAMENT.last_dark);
        QCOMPARE(board.at("h4")->from, design::TOURNAMENT.last_dark);
        QCOMPARE(board.at("h4")->to, design::TOURNAMENT.last_dark);
        QVERIFY(board.at("f2")->tooltip->text.startsWith("A white king. It is in check."));
        const Board& calm = t.shown("start");
        // Showing a calm position on the same table proves that the check colour does not linger.
        for (const auto& square : calm.squares) QVERIFY(square.from != design::CHECK);
    }

    // An empty lifted column means that nothing is clicked. Turning guidance off removes the
    // target marks and the dimming, but a movable piece keeps its lit state and pointer, because
    // it can still be played.
    void guidance_marks_data() {
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<QString>("lifted");
        QTest::addColumn<QString>("square");
        QTest::addColumn<int>("lit");
        QTest::addColumn<bool>("pointer");
        QTest::addColumn<float>("opacity");  // of the piece on it; 0: none
        QTest::newRow("a piece that may move") << true << "" << "e2" << int(Lit::Movable) << true << 1.f;
        // At the start the a1 rook is boxed in by its own pieces, so it has no legal move.
        QTest::newRow("an idle own piece is dimmed") << true << "" << "a1" << int(Lit::Dimmed) << false << 0.55f;
        QTest::newRow("the other side's piece") << true << "" << "e7" << int(Lit::Plain) << false << 1.f;
        QTest::newRow("the lifted piece") << true << "e2" << "e2" << int(Lit::Held) << true << 1.f;
        QTest::newRow("its target") << true << "e2" << "e4" << int(Lit::Target) << true << 0.f;
        QTest::newRow("guidance off: no target") << false << "e2" << "e4" << int(Lit::Plain) << false << 0.f;
        QTest::newRow("guidance off: no dimming") << false << "" << "a1" << int(Lit::Plain) << false << 1.f;
        QTest::newRow("guidance off: still a pointer") << false << "" << "e2" << int(Lit::Movable) << true << 1.f;
    }
    void guidance_marks() {
        QFETCH(bool, highlight);
        QFETCH(QString, lifted);
        QFETCH(QString, square);
        QFETCH(int, lit);
        QFETCH(bool, pointer);
        QFETCH(float, opacity);
        fixture::Table t;
        t.set("highlight_legal_moves", highlight);
        t.shown("start");
        if (!lifted.isEmpty()) t->click(lifted.toStdString());
        t->render();
        const SquareLook* look = t->board().at(square.toStdString());
        QCOMPARE(int(look->lit), lit);
        QCOMPARE(look->pointer, pointer);
        const PieceLook* piece = t->board().piece(square.toStdString());
        QCOMPARE(piece ? piece->opacity : 0.f, opacity);
    }

    void a_lit_move_marks_its_two_squares() {
        fixture::Table t;
        t.shown("start");
        // light() ignores moves the position does not list, so the choice must be legal here; the
        // knight's move from g1 to f3 is.
        const Choice choice{"", std::nullopt, j(R"({"type":"move","from":"g1","to":"f3"})")};
        t->light(&choice);
        t->render();
        QCOMPARE(t->board().at("g1")->lit, Lit::Held);
        QCOMPARE(t->board().at("f3")->lit, Lit::Target);
        // e2 could move, yet it is plain: a lit move replaces the usual marks for movable pieces.
        QCOMPARE(t->board().at("e2")->lit, Lit::Plain);
    }

    void castling_hints() {
        fixture::Table t;
        t.shown("castle");
        // Before anything is lifted, dots mark the king and both rooks it can castle with; the
        // landing square g1 gets nothing yet.
        for (const char* square : {"e1", "h1", "a1"}) QCOMPARE(t->board().at(square)->hint, Hint::Dot);
        QCOMPARE(t->board().at("g1")->hint, Hint::None);
        QCOMPARE(t->board().at("e8")->hint, Hint::None);
        t->click("e1");
        t->render();
        QCOMPARE(t->board().at("g1")->hint, Hint::Ghost);
        // mark is what the cell draws and lit is the square's state. They differ here: g1 is still
        // a target, but the ghost stands in for its dot.
        QCOMPARE(t->board().at("g1")->mark, Lit::Plain);  // the ghost in place of the dot
        QCOMPARE(t->board().at("g1")->lit, Lit::Target);
        QCOMPARE(t->board().at("h1")->hint, Hint::Ring);
        QCOMPARE(t->board().at("a1")->hint, Hint::Ring);
        QCOMPARE(t->board().at("c1")->hint, Hint::Ghost);
        QCOMPARE(t->board().at("e1")->hint, Hint::None);
        // f1 is an ordinary king step, so it keeps the normal target mark beside the castling
        // hints.
        QCOMPARE(t->board().at("f1")->mark, Lit::Target);
        t.set("highlight_legal_moves", false);
        t->render();
        QCOMPARE(t->board().at("g1")->hint, Hint::None);
    }

    void descriptions() {
        fixture::Table t;
        t.shown("start");
        t->click("g1");
        t->render();
        QCOMPARE(t->board().at("f3")->tooltip->text, QString("Your piece can move here."));
        QCOMPARE(t->board().at("g1")->tooltip->text,
                 QString("A white knight. It jumps in an L: two squares one way, then one to the side."));
        QVERIFY(!t->board().at("a4")->tooltip);
        // An empty target that was also the last move's origin.
        t.shown("check");
        // The new position has dropped the lifted knight, so this click lifts the king instead of
        // aiming the knight at f2.
        t->click("f2");
        t->render();
        QVERIFY(t->board().at("e3")->tooltip);
        fixture::Table u;
        auto p = fixture::position("check");
        // The last move's origin is moved to e3, an empty square the king can step to, so that
        // both sentences have to appear in one description.
        p.state["last"]["from"] = "e3";
        u.shown(p);
        u->click("f2");
        u->render();
        QCOMPARE(u->board().at("e3")->tooltip->text, QString("Your piece can move here. Part of the last move."));
    }

    void coordinate_labels_take_the_other_colour() {
        fixture::Table t;
        const Board& board = t.shown("start");
        QCOMPARE(board.at("a1")->rank, QString("1"));
        QCOMPARE(board.at("a1")->file, QString("a"));
        // A label takes the colour of the opposite shade to stay readable: a1 is dark and gets the
        // light colour, a8 is light and gets the dark one.
        QCOMPARE(board.at("a1")->label, design::TOURNAMENT.light);
        QCOMPARE(board.at("a8")->label, design::TOURNAMENT.dark);
        // e4 lies away from the edges, where no coordinates are written.
        QCOMPARE(board.at("e4")->rank, QString());
    }

    void pieces_carry_their_figurines() {
        fixture::Table t;
        t.set("board", "wood");
        const Board& board = t.shown("start");
        QCOMPARE(board.pieces.size(), std::size_t(32));
        // The white queen uses the filled symbol too; the white flag is what tells the colours
        // apart.
        QCOMPARE(board.piece("d1")->glyph, std::string("\u265B\uFE0E"));
        QVERIFY(board.piece("d1")->white);
        QVERIFY(!board.piece("d8")->white);
        QVERIFY(board.piece("e2")->draggable);
        // The king has no legal move at the start, so it cannot be dragged.
        QVERIFY(!board.piece("e1")->draggable);
        QVERIFY(t->outline());
        QCOMPARE(t->pieces()->count(), 32);
        // The piece model begins with a1, which fixes the order in which the pieces are listed.
        QCOMPARE(t->pieces()->get(0)["square"].toString(), QString("a1"));
        t.set("board", "tournament");
        t->render();
        QVERIFY(!t->outline());
    }

    void nothing_shown_draws_nothing() {
        // No position has been shown, so shown_view() is null and render() has to clear the board
        // and the grid without reading a view.
        fixture::Table t;
        t->render();
        QVERIFY(t->board().squares.empty());
        QCOMPARE(t->cells()->count(), 0);
        QVERIFY(!t->has_board());
    }
};

QTEST_MAIN(TestBoard)
#include "tst_chess_board.moc"

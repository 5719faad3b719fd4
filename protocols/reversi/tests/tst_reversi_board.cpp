// What the Reversi board draws, read without a window: sizes, discs with their ring,
// rims, fades and glows, hint marks, tooltips, which squares take a click, the board
// designs, and the seat marks.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/box_item.h"

using namespace reversi;
using namespace reversi::view;
using fixture::j;
using morvane_kit::lit::Lit;
namespace protocol = morvane_kit::protocol;

namespace {

// Gives a missing tooltip a text of its own, so that tests can compare it as a string. The square
// must not be null.
QString tip(const SquareLook* square) { return square->tooltip ? square->tooltip->text : QString("(none)"); }

// Keeps the order of board.squares, which runs row by row, so the expected lists in the tests must
// be sorted by row, then column.
std::vector<Cell> where(const Board& board, auto&& wanted) {
    std::vector<Cell> cells;
    for (const auto& square : board.squares)
        if (wanted(square)) cells.push_back(square.at);
    return cells;
}

// A past step by seat 1, Bob. recent() takes the changed squares from the state's last disc and
// only checks that the move is a place, so the state passed in must be one where Bob's disc on (3,
// 5) is the last.
protocol::Past bob_laid(Json state) {
    protocol::Past past;
    past.seat = 1;
    past.names = {"Ann", "Bob"};
    past.moved = j("{\"type\":\"place\",\"row\":3,\"column\":5}");
    past.state = std::move(state);
    return past;
}

}  // namespace

// The tests call render() themselves where they need a drawing at once, instead of waiting for
// changed(). A function ending in _data fills the table of rows for its namesake, which then runs
// once for each row.
class ReversiBoardTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The language is shared by the whole process and the
    // expected texts are English, so a test that changed it must not affect the next.
    void init() { morvane_kit::text::set_language("en"); }

    void the_first_room_draws_82_pixel_squares() {
        fixture::Table t;
        const Board& board = t.shown("start");
        // The numbers hang together: 8 squares of 82 make the board's 656, side() adds 26 around
        // it, and a disc takes 0.8 of its square, 65.6.
        QCOMPARE(board.cell, 82.0f);
        QCOMPARE(board.board_side(), 656.0f);
        QCOMPARE(board.side(), 682.0f);
        QCOMPARE(board.at(3, 3)->disc->size, 65.6f);
        // The whole 8 by 8 board is listed, empty squares included.
        QCOMPARE(board.squares.size(), 64u);
        // Row by row, each named by row × 8 + column.
        QCOMPARE(board.squares[19].at, (Cell{2, 3}));
        QCOMPARE(board.squares[19].number, 19u);
        // The list model must hold the same squares in the same order as the board: entry 19 is 2
        // × 8 + 3, the square (2, 3), under the same name as key and as value.
        QCOMPARE(t->squares()->count(), 64);
        QCOMPARE(t->squares()->items()[19].key, QString("square-19"));
        QCOMPARE(t->squares()->items()[19].values["name"], QVariant("square-19"));
        // (2, 3) is among the legal moves of the start position, so the flag also shows that moves
        // get through to the view.
        QCOMPARE(t->squares()->items()[19].values["layable"], QVariant(true));
    }

    // render() has to cope with being called before the first position: with no view the board
    // goes back to an empty one, and the seat has no colour to mark yet.
    void no_view_draws_nothing() {
        fixture::Table t;
        t->render();
        QCOMPARE(t->board(), Board{});
        QCOMPARE(t->player_mark(0), std::optional<morvane_kit::MarkLook>());
    }

    void discs_carry_the_last_move_and_what_it_turned() {
        fixture::Table t;
        const Board& board = t.shown("middle");
        const auto& p = design::WOOD;
        // Bob's disc on (3, 5) has the ring; (3, 4), turned by it, the white rim.
        const auto* last = board.at(3, 5);
        // The last disc's ring is told from a turned disc's rim by both colour and width: 4
        // against 2.
        QVERIFY(last->laid_last);
        QCOMPARE(last->disc->border, 0xf0a13au);
        QCOMPARE(last->disc->border_width, 4.0f);
        QCOMPARE(tip(last), QString("A light disc. Laid last."));
        const auto* turned = board.at(3, 4);
        QVERIFY(turned->turned);
        QCOMPARE(turned->disc->border, 0xffffffu);
        QCOMPARE(turned->disc->border_width, 2.0f);
        QCOMPARE(tip(turned), QString("A light disc. Turned over by the last disc laid."));
        // (2, 1) was neither laid nor turned by the last move, so it shows the palette's own edge,
        // gradient and the usual shadow.
        const auto* plain = board.at(2, 1);
        QCOMPARE(plain->disc->border, p.edge);
        QCOMPARE(plain->disc->from, p.dark_from);
        QCOMPARE(plain->disc->to, p.dark_to);
        QCOMPARE(plain->disc->shadows, morvane_kit::ui::medium_shadow());
        QCOMPARE(tip(plain), QString("A dark disc."));
        QCOMPARE(board.at(3, 3)->disc->from, p.light_from);
        QVERIFY(!plain->mark);
    }

    // Squares are spoken by the names the moves give them.
    void squares_are_spoken_by_name_and_content_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("spoken");
        // The letter is the column and the digit the row plus one: row 2, column 2 is c3, and row
        // 3, column 5 is f4.
        QTest::newRow("a dark disc") << "en" << 2 << 2 << "c3: dark disc";
        QTest::newRow("a light disc") << "en" << 3 << 5 << "f4: light disc";
        QTest::newRow("an empty square") << "en" << 0 << 0 << "a1: empty";
        // French puts a space before the colon, so the whole phrase has to come from the language,
        // not just the word for the content.
        QTest::newRow("in French") << "fr" << 0 << 0 << "a1 : vide";
        QTest::newRow("in Swedish") << "sv" << 3 << 5 << "f4: ljus bricka";
    }
    void squares_are_spoken_by_name_and_content() {
        QFETCH(QString, language);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, spoken);
        // Set before the board is drawn, as the spoken text is stored in the square at drawing
        // time.
        morvane_kit::text::set_language(language.toStdString());
        fixture::Table t;
        const Board& board = t.shown("middle");
        // Copied out so that the language can be set back before the comparison: a failing
        // QCOMPARE leaves the function at once and would skip the line after it.
        const QString got = board.at(std::uint64_t(row), std::uint64_t(column))->spoken;
        morvane_kit::text::set_language("en");
        QCOMPARE(got, spoken);
    }

    // With highlighting on, the squares that take a click and those lit as targets are the same
    // three. They are separate fields, and the next test has them differ.
    void the_viewer_to_move_sees_the_legal_squares() {
        fixture::Table t;
        const Board& board = t.shown("middle");
        QCOMPARE(where(board, [](const SquareLook& s) { return s.layable; }),
                 (std::vector<Cell>{{2, 5}, {4, 5}, {5, 5}}));
        QCOMPARE(where(board, [](const SquareLook& s) { return s.lit == Lit::Target; }),
                 (std::vector<Cell>{{2, 5}, {4, 5}, {5, 5}}));
        const auto* legal = board.at(4, 5);
        // 82 is the cell size in this room, from which the hint's mark is worked out.
        QCOMPARE(legal->mark, morvane_kit::lit::mark(Lit::Target, false, 82));
        QCOMPARE(legal->mark->kind, morvane_kit::lit::Mark::Kind::Dot);
        QCOMPARE(tip(legal), QString("Lay your disc here: every line of the other colour it closes in turns over."));
        const auto* empty = board.at(0, 0);
        // An empty square that isn't legal has nothing to explain, so it lacks the tooltip as well
        // as the mark.
        QVERIFY(!empty->layable);
        QVERIFY(!empty->mark);
        QVERIFY(!empty->tooltip);
    }

    // The setting takes away the hint's light and mark only. layable and the tooltip come from the
    // legal moves, so the click still sends one.
    void without_highlighting_legal_squares_are_plain_but_still_take_clicks() {
        fixture::Table t;
        // Set before the position is shown, because the drawing reads the setting.
        t.set("highlight_legal_moves", false);
        const Board& board = t.shown("middle");
        const auto* legal = board.at(4, 5);
        QCOMPARE(legal->lit, Lit::Plain);
        QVERIFY(!legal->mark);
        QVERIFY(legal->layable);
        QCOMPARE(tip(legal), QString("Lay your disc here: every line of the other colour it closes in turns over."));
        // Connected before the press, as a spy counts only what is emitted after it was made.
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        t->press(4, 5);
        QCOMPARE(spy.count(), 1);
    }

    // replay() leaves lit_ alone, so the held square stays marked over the past step. The hints
    // for the other legal moves go, since the table isn't interactive while it replays.
    void a_lit_move_is_marked_also_during_a_replay() {
        fixture::Table t;
        t.shown("middle");
        // The label is empty because light() reads only the value, which it looks up among the
        // legal moves.
        const protocol::Choice lay{"", std::nullopt, j("{\"type\":\"place\",\"row\":5,\"column\":5}")};
        t->light(&lay);
        t->render();
        QCOMPARE(t->board().at(5, 5)->lit, Lit::Held);
        QCOMPARE(t->board().at(5, 5)->mark->kind, morvane_kit::lit::Mark::Kind::Ring);
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        QCOMPARE(t->board().at(5, 5)->lit, Lit::Held);
        QCOMPARE(where(t->board(), [](const SquareLook& s) { return s.lit == Lit::Target || s.layable; }),
                 std::vector<Cell>{});
    }

    // Calls draw with a frame made by hand, which can claim that (3, 3) is both legal and lit
    // although the middle position has a disc there. The disc must win: no mark, and the light
    // stays plain.
    void a_lit_square_with_a_disc_shows_only_the_disc() {
        const View view = *decode_view(fixture::position("middle").state);
        const std::optional<Move> lit = Move::place(3, 3);
        const std::vector<Move> moves{Move::place(3, 3)};
        // Left empty so that neither a glow nor a fade plays a part in the result.
        const morvane_kit::since::Since<Cell> since;
        const morvane_kit::appear::Appear<Disc> appear;
        const Board board =
            draw(Frame{view, true, false, moves, lit, since, appear, {}, design::WOOD, true, {1088, 686}});
        QVERIFY(board.at(3, 3)->disc);
        QVERIFY(!board.at(3, 3)->mark);
        QCOMPARE(board.at(3, 3)->lit, Lit::Plain);
    }

    // The live board's glow is checked first, so that its absence later is due to the replay and
    // not to a step that changed nothing.
    void a_replay_draws_its_own_last_move_without_change_marks() {
        fixture::Table t;
        t.shown("middle");
        t->recent({bob_laid(fixture::position("middle").state)});
        t->render();
        QVERIFY(t->board().at(3, 5)->glow);
        QVERIFY(t->replay(fixture::steps()[2]));  // Ann's (2, 1), turning (2, 2)
        t->render();
        const Board& board = t->board();
        // Ring and rim come from the replayed state's own last disc, so (3, 5) and (3, 4) of the
        // live board no longer have them.
        QCOMPARE(where(board, [](const SquareLook& s) { return s.laid_last; }), (std::vector<Cell>{{2, 1}}));
        QCOMPARE(where(board, [](const SquareLook& s) { return s.turned; }), (std::vector<Cell>{{2, 2}}));
        QCOMPARE(board.at(2, 1)->disc->border, 0xf0a13au);
        QCOMPARE(where(board, [](const SquareLook& s) { return s.glow; }), std::vector<Cell>{});
        QCOMPARE(where(board, [](const SquareLook& s) { return s.layable; }), std::vector<Cell>{});
        // At this earlier step (3, 5) is still empty, and a replay has no legal squares to
        // explain.
        QCOMPARE(tip(board.at(3, 5)), QString("(none)"));
    }

    // A changed disc gets a halo in place of its usual shadow, and its tooltip a second line with
    // the mover's name, found by seat in the step's own names: seat 1 is Bob.
    void changed_discs_glow_and_name_their_mover() {
        fixture::Table t;
        t.shown("middle");
        t->recent({bob_laid(fixture::position("middle").state)});
        t->render();
        const auto* changed = t->board().at(3, 4);
        QVERIFY(changed->glow);
        QCOMPARE(changed->disc->shadows, morvane_kit::since::halo(0xf0a13a));
        QCOMPARE(tip(changed),
                 QString("A light disc. Turned over by the last disc laid.\nBob did this since your turn"));
        QCOMPARE(changed->tooltip->max_width, 360.0);
        // (2, 1) has a disc, but the step neither laid nor turned it.
        QVERIFY(!t->board().at(2, 1)->glow);

        // A mover outside the names glows without a name.
        auto nameless = bob_laid(fixture::position("middle").state);
        // Seat 7 lies beyond the two names. The glow depends only on the squares, so it stays,
        // while the tooltip loses its second line.
        nameless.seat = 7;
        t->recent({nameless});
        t->render();
        QVERIFY(t->board().at(3, 4)->glow);
        QCOMPARE(tip(t->board().at(3, 4)), QString("A light disc. Turned over by the last disc laid."));
    }

    // The viewer p-eve has no seat, so the table isn't interactive. What the last move did, and
    // what changed, is still drawn; only the hints and clicks are gone.
    void a_watcher_sees_marks_but_no_hints() {
        fixture::Table t;
        t.shown("middle", "p-eve");
        t->recent({bob_laid(fixture::position("middle").state)});
        t->render();
        const Board& board = t->board();
        QVERIFY(board.at(3, 5)->laid_last);
        QVERIFY(board.at(3, 4)->turned);
        QVERIFY(board.at(3, 4)->glow);
        QCOMPARE(where(board, [](const SquareLook& s) { return s.layable || s.mark.has_value(); }),
                 std::vector<Cell>{});
        // (4, 5) is legal in this position and has a tooltip for the player to move, but not for a
        // watcher.
        QCOMPARE(tip(board.at(4, 5)), QString("(none)"));
    }

    // The rows have 3, 0 and 4 characters and there are only three of them. Squares beyond a row's
    // end count as empty, and so does the x on (0, 2), which leaves discs on (0, 0), (0, 1) and
    // (2, 3).
    void short_boards_and_other_characters_draw_empty_squares() {
        fixture::Table t;
        auto position = fixture::position("start");
        position.state["board"] = Json::array({"dlx", "", "...d"});
        // The move is given as a list here rather than as an object with named fields; decode_move
        // reads both.
        position.moves = {j("[\"place\",0,2]")};
        const Board& board = t.shown(position);
        QCOMPARE(where(board, [](const SquareLook& s) { return s.disc.has_value(); }),
                 (std::vector<Cell>{{0, 0}, {0, 1}, {2, 3}}));
        // A square the server lists stays legal whatever its character.
        QVERIFY(board.at(0, 2)->layable);
        QCOMPARE(board.at(0, 2)->lit, Lit::Target);
    }

    // Each row pins the line colour and the start of the dark disc's gradient. The stored name
    // "felt" belongs to no design and must give the same two colours as wood.
    void designs_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::uint32_t>("lines");
        QTest::addColumn<std::uint32_t>("dark");
        QTest::newRow("wood") << "wood" << 0x8c6434u << 0x5a4a6au;
        QTest::newRow("tournament") << "tournament" << 0x174a2fu << 0x3a3a3au;
        QTest::newRow("slate") << "slate" << 0x323a42u << 0x2b4a6bu;
        QTest::newRow("an unknown design") << "felt" << 0x8c6434u << 0x5a4a6au;
    }
    void designs() {
        QFETCH(QString, stored);
        QFETCH(std::uint32_t, lines);
        QFETCH(std::uint32_t, dark);
        fixture::Table t;
        // Stored before the first drawing, so the board is drawn in this design from the start.
        t.set("board", stored.toStdString());
        const Board& board = t.shown("middle");
        QCOMPARE(board.palette, design::of(stored.toStdString()));
        QCOMPARE(board.palette.lines, lines);
        QCOMPARE(board.at(2, 1)->disc->from, dark);
        // The property the view binds to and the seat mark must follow the same palette as the
        // board; the mark is filled with the colour the disc's gradient starts from.
        QCOMPARE(t->lines(), morvane_kit::color(lines));
        QCOMPARE(t->player_mark(0)->fill, morvane_kit::color(dark));
    }

    // Follows the way a setting takes in use: the context reports the change, the table asks for a
    // redraw, and changed() goes out. The test never calls render(), so it fails if that chain
    // breaks.
    void a_changed_setting_reaches_the_next_drawing() {
        fixture::Table t;
        t.shown("middle");
        QCOMPARE(t->board().palette, design::WOOD);
        t.set("board", "slate");
        // Made before invalidate() so that the signal can't be missed; the wait then gives it up
        // to a second.
        QSignalSpy changed(t.table.get(), &morvane_kit::ViewModel::changed);
        t.desk.context.invalidate();
        QVERIFY(changed.wait(1000));
        // Can be read right after changed(), because settle() draws the board before the signal
        // goes out.
        QCOMPARE(t->board().palette, design::SLATE);
    }

    void seat_marks_are_small_discs_of_the_seat_colour() {
        fixture::Table t;
        t.shown("middle");
        const auto dark = t->player_mark(0);
        QVERIFY(dark);
        QCOMPARE(dark->kind, morvane_kit::MarkLook::Kind::Side);
        QCOMPARE(dark->size, 18.0);
        // A radius far beyond half of 18 makes the mark a circle. player_mark() doesn't set it, so
        // this pins the default of MarkLook.
        QCOMPARE(dark->radius, 9999.0);
        QCOMPARE(dark->fill, morvane_kit::color(design::WOOD.dark_from));
        // The seat's own edge colour, which stays the same whatever the design; the board's discs
        // use the palette's edge instead.
        QCOMPARE(dark->border, morvane_kit::color(0x8c8478));
        QCOMPARE(dark->border_width, 2.0);
        QCOMPARE(t->player_mark(1)->fill, morvane_kit::color(design::WOOD.light_from));
        // The seat is not checked against the two seats.
        QCOMPARE(t->player_mark(5)->fill, morvane_kit::color(design::WOOD.light_from));
    }

    // Only 'd' gives the dark look; other characters, '?' here, come out light. disc() therefore
    // can't tell whether a square has a disc at all, and the drawing has to settle that first.
    void discs_of_each_colour() {
        const auto& p = design::TOURNAMENT;
        const DiscLook dark = disc(p, U'd', 40);
        QCOMPARE(dark.from, p.dark_from);
        QCOMPARE(dark.to, p.dark_to);
        QCOMPARE(dark.size, 40.0f);
        QCOMPARE(dark.border, p.edge);
        QCOMPARE(dark.border_width, 2.0f);
        const DiscLook other = disc(p, U'?', 40);
        QCOMPARE(other.from, p.light_from);
        QCOMPARE(other.to, p.light_to);
    }

    // Covers the order in which the reasons count: laid last goes before turned, and the hint to
    // lay a disc is for an empty legal square. An empty square that isn't legal gets no text.
    void explanations_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("last");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<bool>("layable");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dark") << "d" << false << false << false << "A dark disc.";
        QTest::newRow("light, laid last") << "l" << true << false << false << "A light disc. Laid last.";
        QTest::newRow("laid last wins over turned") << "d" << true << true << false << "A dark disc. Laid last.";
        QTest::newRow("turned") << "d" << false << true << false << "A dark disc. Turned over by the last disc laid.";
        QTest::newRow("an empty legal square") << "." << false << false << true
                                               << "Lay your disc here: every line of the other colour it closes in turns over.";
        QTest::newRow("an empty square") << "." << false << false << false << "(none)";
    }
    void explanations() {
        QFETCH(QString, colour);
        QFETCH(bool, last);
        QFETCH(bool, turned);
        QFETCH(bool, layable);
        QFETCH(QString, expected);
        // The column holds a string of one character; explained takes the character itself, so the
        // first code point is picked out.
        const auto said = explained(colour.toUcs4().front(), last, turned, layable);
        QCOMPARE(said.value_or("(none)"), expected);
    }
};

QTEST_MAIN(ReversiBoardTest)
#include "tst_reversi_board.moc"

// The input aids over the legal list: which moves read, the plays, what is left of a
// play, where a checker may go and by which chain, the dice of the roll, and the board
// after a checker move.

#include <QtTest>

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/backgammon/src/lib/rules.h"

using namespace backgammon;
using game_fixture::j;

namespace {

// a/b (d)
CheckerMove m(int from, int to, int dice) {
    // Brace initialisation refuses to narrow an int to a byte, so each argument is cast first. The
    // places used in these tests run from 0 to 26 and fit; a value above 255 would wrap silently.
    return {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(dice)};
}

Board empty_board() { return Board{}; }

// Takes the board by value and returns the changed copy, so calls can be chained. Points count
// from 1 while the array counts from 0, so point must be 1 to 24. A positive count is white's
// checkers, a negative one black's: with_point(board, 1, -2) puts two black checkers on point 1.
Board with_point(Board board, int point, int count) {
    board.points[point - 1] = count;
    return board;
}

// Turns destinations into one line, so that a failed comparison prints something readable and also
// checks the order of the list. A checker reaching 13 in two steps reads "13 by 24/18(6)
// 18/13(5)".
QString chains_text(const std::vector<Destination>& list) {
    QStringList out;
    for (const auto& d : list) {
        QStringList steps;
        for (const auto& c : d.chain) steps << QString("%1/%2(%3)").arg(c.from).arg(c.to).arg(c.dice);
        out << QString("%1 by %2").arg(d.to).arg(steps.join(" "));
    }
    return out.join("; ");
}

}  // namespace

// Lets QtTest carry a play in its data columns, which store values as QVariant. The macro has to
// stand at global scope, ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::vector<backgammon::CheckerMove>)

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void the_legal_list_keeps_what_reads_in_order() {
        // Two of the six values read. The others fail for different reasons: an unknown type, a
        // bare number, a checker move landing on 0 and one starting from 26. Each is dropped
        // alone, without spoiling its neighbours.
        const std::vector<Json> values = {j(R"({"type":"roll"})"), j(R"({"type":"teleport"})"), j("7"),
                                          j(R"({"type":"move","moves":[{"from":24,"to":0,"dice":3}]})"),
                                          j(R"({"type":"move","moves":[{"from":26,"to":20,"dice":6}]})"),
                                          j(R"({"type":"double"})")};
        const auto moves = legal_moves(values);
        QCOMPARE(moves.size(), std::size_t(2));
        QCOMPARE(moves[0], Move::of(Kind::Roll));
        QCOMPARE(moves[1], Move::of(Kind::Double));
        QVERIFY(holds(moves, Kind::Double));
        QVERIFY(!holds(moves, Kind::Accept));
        // The roll is no play and falls out, but the empty play stays: it is a turn without
        // checker moves, not a missing one.
        const auto list = plays({Move::of(Kind::Roll), Move::play({}), Move::play({m(13, 7, 6)})});
        QCOMPARE(list.size(), std::size_t(2));
        QVERIFY(list[0].empty());
        QCOMPARE(list[1], Play{m(13, 7, 6)});
    }

    // The column left counts only where fits is true; rows that do not fit fill it with an empty
    // play as padding.
    void rest_data() {
        QTest::addColumn<Play>("play");
        QTest::addColumn<Play>("done");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<Play>("left");
        const Play two{m(8, 5, 3), m(6, 5, 1)};
        QTest::newRow("one of two") << two << Play{m(6, 5, 1)} << true << Play{m(8, 5, 3)};
        // Everything is done, so the answer is an empty play. That differs from no answer, which
        // means the done moves do not belong to this play.
        QTest::newRow("both in another order") << two << Play{m(6, 5, 1), m(8, 5, 3)} << true << Play{};
        QTest::newRow("not in the play") << two << Play{m(24, 21, 3)} << false << Play{};
        // The first two moves use up the play, so the third finds no 8/5(3) left to match and the
        // whole answer fails.
        QTest::newRow("more than the play") << two << Play{m(8, 5, 3), m(6, 5, 1), m(8, 5, 3)} << false << Play{};
        const Play doubles{m(8, 4, 4), m(8, 4, 4), m(6, 2, 4), m(6, 2, 4)};
        QTest::newRow("a double's repeated move") << doubles << Play{m(8, 4, 4)} << true
                                                  << Play{m(8, 4, 4), m(6, 2, 4), m(6, 2, 4)};
        // Matching takes each move out of the play once. The first 8/4(4) is found, the second
        // finds only 6/2(4), so a simple membership check would wrongly pass here.
        QTest::newRow("a move made twice must be there twice") << Play{m(8, 4, 4), m(6, 2, 4)}
                                                               << Play{m(8, 4, 4), m(8, 4, 4)} << false << Play{};
    }
    void rest() {
        QFETCH(Play, play);
        QFETCH(Play, done);
        QFETCH(bool, fits);
        QFETCH(Play, left);
        // The namespace is spelled out because the test function of the same name would otherwise
        // hide the library's one.
        const auto got = backgammon::rest(play, done);
        QCOMPARE(got.has_value(), fits);
        // An empty optional must not be dereferenced, so the remainder is compared only when one
        // exists.
        if (fits) QCOMPARE(*got, left);
    }

    void destinations_data() {
        QTest::addColumn<int>("colour");  // 0 white, 1 black
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("plays");  // JSON: a list of plays of [from, to, dice]
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("expected");
        QTest::newRow("single die") << 0 << 8 << "[[[8,5,3],[6,5,1]]]" << "[]" << "5 by 8/5(3)";
        // The first play reaches 13 through 18, the second through 19, both in two steps, so the
        // first chain found stays. In the third play 13/8(5) does not start at 18, where the
        // checker now stands, so it moves another checker and adds no destination.
        QTest::newRow("both dice, the equal second way kept out")
            << 0 << 24 << "[[[24,18,6],[18,13,5]],[[24,19,5],[19,13,6]],[[24,18,6],[13,8,5]]]" << "[]"
            << "18 by 24/18(6); 13 by 24/18(6) 18/13(5); 19 by 24/19(5)";
        // The first play reaches 18 in two steps, the second in one, and the one-step chain wins
        // although it comes later.
        QTest::newRow("a shorter chain replaces a longer one")
            << 0 << 24 << "[[[24,20,4],[20,18,2]],[[24,18,6]]]" << "[]" << "20 by 24/20(4); 18 by 24/18(6)";
        // With 13/10(3) taken out of both plays, 10/9(1) and 6/5(1) remain. Only the former starts
        // at 10, so 9 is the single destination.
        QTest::newRow("after a done move") << 0 << 10 << "[[[13,10,3],[10,9,1]],[[13,10,3],[6,5,1]]]"
                                           << "[[13,10,3]]" << "9 by 10/9(1)";
        QTest::newRow("from the bar") << 1 << 0 << "[[[0,3,3],[3,4,1]]]" << "[]" << "3 by 0/3(3); 4 by 0/3(3) 3/4(1)";
        // Place 25 is off the board, so the chain has to end there even though the play lists a
        // move starting at 25.
        QTest::newRow("bear off, and no chain from off") << 0 << 3 << "[[[3,25,3],[25,22,3]]]" << "[]" << "25 by 3/25(3)";
        // Point 1 holds black's checkers here and white is asking, so the listed move is not
        // enough to give a destination.
        QTest::newRow("not the mover's checker") << 0 << 1 << "[[[1,25,1]]]" << "[]" << "";
        QTest::newRow("an empty point") << 0 << 10 << "[[[10,7,3]]]" << "[]" << "";
        // Place 0 is the bar of either colour. Only black has a checker waiting there on this
        // board, so white gets nothing.
        QTest::newRow("an empty bar") << 0 << 0 << "[[[0,22,3]]]" << "[]" << "";
        QTest::newRow("place 25") << 0 << 25 << "[[[25,22,3]]]" << "[]" << "";
    }
    void destinations() {
        QFETCH(int, colour);
        QFETCH(int, from);
        QFETCH(QString, plays);
        QFETCH(QString, done);
        QFETCH(QString, expected);
        // Reads a list of plays, each a list of [from, to, dice] triples, keeping the order of
        // both, since the order decides which of two equal chains is found first.
        const auto read = [](const QString& text) {
            std::vector<Play> out;
            for (const auto& play : Json::parse(text.toStdString())) {
                Play p;
                for (const auto& c : play) p.push_back(m(c[0], c[1], c[2]));
                out.push_back(p);
            }
            return out;
        };
        // White stands on 24, 13, 8 and 3, black on 1 and on the bar. The rows rely on this: every
        // starting place they expect an answer for must hold a checker of the moving colour.
        Board board = empty_board();
        board = with_point(board, 24, 2);
        board = with_point(board, 13, 2);
        board = with_point(board, 8, 1);
        board = with_point(board, 3, 1);
        board = with_point(board, 1, -2);
        board.black_bar = 1;
        // The column holds one play while the reader expects a list of them, hence the extra
        // brackets: [] becomes [[]], which reads as one empty play.
        const auto done_list = read("[" + done + "]");
        const Play done_play = done_list.empty() ? Play{} : done_list[0];
        // The done move already shows on the board the table hands in.
        for (const auto& d : done_play) board = with_checker_move(board, Color(colour), d);
        const auto list = backgammon::destinations(read(plays), done_play, board, Color(colour),
                                                   static_cast<std::uint8_t>(from));
        QCOMPARE(chains_text(list), expected);
    }

    void the_rolled_dice_mark_what_is_used() {
        Board board;
        board.has_rolled = true;
        board.dice = {3, 5};
        // A single used 5 marks the second die and leaves the 3 free, so marking goes by value,
        // not by position.
        board.used_moves = {5};
        QCOMPARE(rolled_dice(board), (std::vector<Die>{{3, false}, {5, true}}));
        // A double gives four moves, so two dice become four entries, and the two used ones are
        // marked from the front.
        board.dice = {4, 4};
        board.used_moves = {4, 4};
        QCOMPARE(rolled_dice(board), (std::vector<Die>{{4, true}, {4, true}, {4, false}, {4, false}}));
        // The dice values still stand on the board, but without a roll none may be shown.
        board.has_rolled = false;
        QVERIFY(rolled_dice(board).empty());
    }

    void checker_moves_on_the_board_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("dice");
        QTest::addColumn<QString>("expected");  // points changed, bars, borne off
        QTest::newRow("black enters and hits") << 1 << 0 << 3 << 3 << "3:-1 wb1 bb0 wo0 bo0";
        // The move is applied without judging it: white still has a checker on 5, so a 5 would not
        // bear off from 2 under the rules of the game. Callers have to pass legal moves.
        QTest::newRow("white bears off") << 0 << 2 << 25 << 5 << "2:1 wb0 bb1 wo1 bo0";
        // Black's lone checker on 4 goes to the bar, which already held one, so bb becomes 2.
        QTest::newRow("white hits a blot") << 0 << 5 << 4 << 1 << "4:1 5:0 wb0 bb2 wo0 bo0";
        QTest::newRow("to 0 changes nothing") << 0 << 5 << 0 << 5 << "3:1 5:1 wb0 bb1 wo0 bo0";
        QTest::newRow("to 26 changes nothing") << 0 << 5 << 26 << 5 << "3:1 5:1 wb0 bb1 wo0 bo0";
        // The white bar holds none, so its count stays at 0 instead of dropping below it, yet the
        // checker still lands on 20.
        QTest::newRow("from an empty white bar") << 0 << 0 << 20 << 5 << "20:1 wb0 bb1 wo0 bo0";
    }
    void checker_moves_on_the_board() {
        QFETCH(int, colour);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, dice);
        QFETCH(QString, expected);
        Board board;
        board = with_point(board, 3, 1);
        board = with_point(board, 2, 2);
        board = with_point(board, 5, 1);
        board = with_point(board, 4, -1);
        board.black_bar = 1;
        const Board before = board;
        const Board after = with_checker_move(board, Color(colour), m(from, to, dice));
        QCOMPARE(board, before);  // the caller's board stays
        QStringList parts;
        // These are the points the rows touch. One is written when it changed or when the row
        // names it, so an unexpected change among them shows up in the text, and a row can also
        // state that a point stayed as it was.
        for (const int p : {2, 3, 4, 5, 20})
            if (after.points[p - 1] != before.points[p - 1] || expected.contains(QString("%1:").arg(p)))
                parts << QString("%1:%2").arg(p).arg(after.points[p - 1]);
        parts << QString("wb%1 bb%2 wo%3 bo%4").arg(after.white_bar).arg(after.black_bar).arg(after.white_born_off)
                     .arg(after.black_born_off);
        QCOMPARE(parts.join(' '), expected);
        // A die counts as used only when the checker lands on a point or goes off, so the two rows
        // that change nothing must leave the used list empty.
        const bool changed = to >= 1 && to <= 25;
        QCOMPARE(after.used_moves.size(), std::size_t(changed ? 1 : 0));
    }

    void net_leaves_out_places_passed_through() {
        // The checker enters 10 and leaves it again, so 10 cancels out and only 13 and 5 remain.
        const Net moved = net({m(13, 10, 3), m(10, 5, 5)});
        QCOMPARE(moved.left, (Counted{{13, 1}}));
        QCOMPARE(moved.arrived, (Counted{{5, 1}}));
        const Net twice = net({m(24, 18, 6), m(24, 18, 6), m(13, 7, 6), m(13, 7, 6)});
        QCOMPARE(twice.left, (Counted{{13, 2}, {24, 2}}));
        QCOMPARE(twice.arrived, (Counted{{7, 2}, {18, 2}}));
    }

    void pips_count_points_and_the_bar() {
        Board board;
        board = with_point(board, 24, 2);
        board = with_point(board, 1, -2);
        board.white_bar = 1;
        board.white_born_off = 12;
        // White's two checkers on 24 need 24 pips each and the one on the bar 25, together 73. The
        // twelve borne off add nothing.
        QCOMPARE(pips(board, Color::White), std::uint64_t(2 * 24 + 25));
        // Black runs the other way: from point 1 it has 25 - 1 = 24 pips to go, twice.
        QCOMPARE(pips(board, Color::Black), std::uint64_t(2 * 24));
    }
};

// Supplies main for the test class. The moc include after it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRules)
#include "tst_backgammon_rules.moc"

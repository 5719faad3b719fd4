// The position and moves as the server sends them: reading in both forms, the messages
// of what does not read, writing a move, and the star's geometry with the lists the
// table derives from the legal moves.

#include <QtTest>

#include "protocols/chinesecheckers/src/lib/records.h"

using namespace chinesecheckers;

namespace {

Json j(const char* text) { return Json::parse(text); }

// Writes holes as q,r pairs with spaces between them. An empty list gives an empty text, which the
// expected strings below rely on.
QString holes_text(const std::vector<Hole>& list) {
    QStringList out;
    for (const auto& h : list) out << QString("%1,%2").arg(h.q).arg(h.r);
    return out.join(' ');
}

// Whatever is neither a step nor a pass is printed as resign, so a further kind of move would need
// its own branch here before its tests could be trusted to tell it apart.
QString rendered(const Move& m) {
    if (const auto* s = std::get_if<Step>(&m)) return QString("move %1,%2>%3").arg(s->from.q).arg(s->from.r).arg(holes_text(s->path));
    if (std::holds_alternative<Pass>(m)) return "pass";
    return "resign";
}

// A compact rendering of everything a view holds.
QString rendered(const View& v) {
    // A seat reads player:point>target, with an exclamation mark when it is out. Peg lists are
    // divided by a bar, one per seat. An absent last move or result becomes a dash, which keeps it
    // distinct from one that is present but empty.
    QStringList seats;
    for (const auto& s : v.seats)
        seats << QString("%1:%2>%3%4").arg(QString::fromStdString(s.player)).arg(s.point).arg(s.target).arg(s.out ? "!" : "");
    QStringList pegs;
    for (const auto& p : v.pegs) pegs << holes_text(p);
    QString last = "-";
    if (v.last)
        last = QString("%1/%2/%3/%4")
                   .arg(v.last->seat)
                   .arg(QString::fromStdString(v.last->kind))
                   .arg(v.last->from ? holes_text({*v.last->from}) : QString("-"))
                   .arg(holes_text(v.last->path));
    QString result = "-";
    if (v.result)
        result = QString("%1:%2")
                     .arg(v.result->winner ? QString::number(*v.result->winner) : QString("-"))
                     .arg(QString::fromStdString(v.result->end));
    // Each arg call fills the lowest markers still left, so the calls have to stay in the order of
    // the numbers: two texts, three numbers, then two texts.
    return QString("[%1] [%2] turn=%3 turns=%4 limit=%5 last=%6 result=%7")
        .arg(seats.join(' '), pegs.join('|'))
        .arg(v.turn)
        .arg(v.turns)
        .arg(v.limit)
        .arg(last, result);
}

// The extra text goes in before the closing brace, so it has to begin with a comma. Left empty, it
// gives a view with just the three required keys.
QByteArray position(const char* extra = "") {
    return QByteArray(R"({"seats": [{"player": "p-ann", "point": 2, "target": 5}], "pegs": [[{"q": 0, "r": 4}]], "turn": 0)") +
           extra + "}";
}

}  // namespace

// These tests need no table. They run the readers, the writer and the geometry on JSON and holes
// written out in the rows, and compare short texts made by the helpers above.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void view_reads_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        // Seats, pegs and turn are the keys that must be there. The turn count and the limit fall
        // back to 0, and the last move and result to none.
        QTest::newRow("bare") << QByteArray(R"({"seats": [], "pegs": [], "turn": 0})")
                              << "[] [] turn=0 turns=0 limit=0 last=- result=-";
        QTest::newRow("defaults") << position() << "[p-ann:2>5] [0,4] turn=0 turns=0 limit=0 last=- result=-";
        // For the last move and the result, null means the same as a missing key.
        QTest::newRow("null last, unknown key skipped")
            << position(R"(, "last": null, "version": 3, "result": null)")
            << "[p-ann:2>5] [0,4] turn=0 turns=0 limit=0 last=- result=-";
        QTest::newRow("last with seat and kind only")
            << position(R"(, "last": {"seat": 1, "kind": "pass"})")
            << "[p-ann:2>5] [0,4] turn=0 turns=0 limit=0 last=1/pass/-/ result=-";
        // An empty result object still counts as a result, with no winner and an empty end, hence
        // the dash and colon where no result would give a dash alone.
        QTest::newRow("empty result") << position(R"(, "result": {})")
                                      << "[p-ann:2>5] [0,4] turn=0 turns=0 limit=0 last=- result=-:";
        QTest::newRow("null winner") << position(R"(, "result": {"winner": null, "end": "rounds"})")
                                     << "[p-ann:2>5] [0,4] turn=0 turns=0 limit=0 last=- result=-:rounds";
        // Records may also come as arrays with the fields in a fixed order: a last move is seat,
        // kind, from, path, and a hole is q, r. Both forms can be mixed in one list, and a seat
        // array may stop before the out flag.
        QTest::newRow("everything, keys in any order, arrays for records")
            << QByteArray(R"({"result": {"end": "home", "winner": 1}, "limit": 300, "turns": 12,
                "last": [1, "hop", [0, 2], [[2, 0], {"r": -2, "q": 2}]], "turn": 1,
                "pegs": [[[3, -2]], [{"q": -1, "r": 5}, [0, 0]]],
                "seats": [["a", 2, 5], {"out": true, "target": 2, "point": 5, "player": "b"}]})")
            << "[a:2>5 b:5>2!] [3,-2|-1,5 0,0] turn=1 turns=12 limit=300 last=1/hop/0,2/2,0 2,-2 result=1:home";
        // The order for a whole view is seats, pegs, turn, turns, limit, last, result. In the
        // result the winner comes before the end.
        QTest::newRow("whole view as an array")
            << QByteArray(R"([[], [], 3, 4, 5, null, [2, "resign"]])")
            << "[] [] turn=3 turns=4 limit=5 last=- result=2:resign";
    }
    void view_reads() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        const auto read = read_view(Json::parse(input.toStdString()));
        // The error may be read only when there is no value, so the message is chosen by a
        // condition.
        QVERIFY2(read.has_value(), read ? "" : read.error().c_str());
        QCOMPARE(rendered(*read), expected);
    }

    // What fails, and what the message names.
    void view_errors_data() {
        QTest::addColumn<QByteArray>("input");
        // This is a part that the message must contain, not the whole message, so the wording
        // around it can change freely.
        QTest::addColumn<QString>("named");
        QTest::newRow("no seats and no turn: seats first") << QByteArray(R"({"pegs": []})") << "`seats`";
        QTest::newRow("no turn") << QByteArray(R"({"seats": [], "pegs": []})") << "`turn`";
        // A missing turn count is read as 0, but an explicit null is refused, unlike null for the
        // last move or the result.
        QTest::newRow("null turns") << position(R"(, "turns": null)") << "null";
        QTest::newRow("seat without target")
            << QByteArray(R"({"seats": [{"player": "x", "point": 0}], "pegs": [], "turn": 0})") << "`target`";
        QTest::newRow("last without kind") << position(R"(, "last": {"seat": 1})") << "`kind`";
        QTest::newRow("hole too short") << QByteArray(R"({"seats": [], "pegs": [[[3]]], "turn": 0})") << "2 elements";
        QTest::newRow("fraction in a hole") << QByteArray(R"({"seats": [], "pegs": [[{"q": 1.5, "r": 0}]], "turn": 0})")
                                            << "1.5";
        QTest::newRow("negative turn") << QByteArray(R"({"seats": [], "pegs": [], "turn": -1})") << "-1";
        // The number is 2 to the power of 31, one more than the largest signed 32-bit value. It
        // must be refused and not wrapped to a negative column.
        QTest::newRow("q beyond 32 bits")
            << QByteArray(R"({"seats": [], "pegs": [[{"q": 2147483648, "r": 0}]], "turn": 0})") << "2147483648";
        // A view has seven fields and this array has eight elements. The extra one is an error,
        // whereas an unknown key in an object is skipped.
        QTest::newRow("too long an array") << QByteArray(R"([[], [], 0, 0, 0, null, null, 1])") << "trailing";
        QTest::newRow("not an object") << QByteArray("\"board\"") << "View";
    }
    void view_errors() {
        QFETCH(QByteArray, input);
        QFETCH(QString, named);
        const auto read = read_view(Json::parse(input.toStdString()));
        QVERIFY(!read);
        const QString message = QString::fromStdString(read.error());
        QVERIFY2(message.contains(named), qPrintable(message));
        // The reader works on JSON that is already parsed, so a message must not speak of a line
        // in some text.
        QVERIFY2(!message.contains("line"), qPrintable(message));
    }

    void legal_moves_keep_what_reads() {
        // Of these ten entries six are kept, in their order. The unknown type, the bare number,
        // the move without a path and the empty array are dropped without failing the rest. Extra
        // keys are ignored, and the same move given twice stays twice.
        const auto moves = legal_moves({j(R"({"type":"pass"})"), j(R"({"type":"jump"})"), j("5"),
                                        j(R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":0,"r":3}]})"),
                                        j(R"({"type":"move","from":{"q":0,"r":4}})"), j("[]"),
                                        j(R"({"path":[{"q":0,"r":3}],"from":{"q":0,"r":4},"type":"move","note":1})"),
                                        j(R"({"type":"resign","from":{"q":0,"r":0}})"),
                                        j(R"(["move", [1, 2], [[1, 1]]])"), j(R"(["pass"])")});
        QStringList out;
        for (const auto& m : moves) out << rendered(m);
        QCOMPARE(out, QStringList({"pass", "move 0,4>0,3", "move 0,4>0,3", "resign", "move 1,2>1,1", "pass"}));
    }

    void moves_write_type_first_data() {
        // The row holds an index into the array of moves in the test below, so the two must be
        // kept in the same order.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("expected");
        QTest::newRow("step") << 0 << R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":0,"r":3}]})";
        QTest::newRow("chain") << 1 << R"({"type":"move","from":{"q":-3,"r":5},"path":[{"q":-1,"r":3},{"q":1,"r":1}]})";
        QTest::newRow("pass") << 2 << R"({"type":"pass"})";
        QTest::newRow("resign") << 3 << R"({"type":"resign"})";
    }
    void moves_write_type_first() {
        QFETCH(int, which);
        QFETCH(QString, expected);
        const Move moves[] = {Step{{0, 4}, {{0, 3}}}, Step{{-3, 5}, {{-1, 3}, {1, 1}}}, Pass{}, Resign{}};
        const Move& move = moves[which];
        // The dumped text is compared and not the JSON value, because the order of the keys is
        // part of what is checked.
        QCOMPARE(QString::fromStdString(write_move(move).dump()), expected);
        // What is written reads back as the same move.
        QCOMPARE(read_move(write_move(move)), (std::expected<Move, std::string>(move)));
    }

    void the_star_has_121_holes_in_board_order() {
        const auto all = holes();
        QCOMPARE(all.size(), std::size_t{121});
        QCOMPARE(all.front(), (Hole{4, -8}));
        QCOMPARE(all.back(), (Hole{-4, 8}));
        // Holes run row by row from r −8 to 8, with q rising within a row. The first four rows
        // have 1, 2, 3 and 4 holes, so row −4 starts at index 10. By symmetry row 5 starts at 121
        // − 10 = 111, and the centre is the middle index, 60.
        QCOMPARE(all[60], (Hole{0, 0}));
        QCOMPARE(all[10], (Hole{-4, -4}));
        QCOMPARE(all[111], (Hole{-4, 5}));
        QCOMPARE(number_of({0, 0}), std::optional<std::size_t>(60));
        QCOMPARE(number_of({5, 5}), std::nullopt);
        // Each corner has ten holes, the central hexagon 61.
        int counts[7] = {};
        // Slot 6 counts the holes that belong to no corner. Six corners of 10 and a hexagon of 61
        // make the 121.
        for (const Hole h : all) ++counts[corner_of(h) ? *corner_of(h) : 6];
        for (int c = 0; c < 6; ++c) QCOMPARE(counts[c], 10);
        QCOMPARE(counts[6], 61);
    }

    void corners_data() {
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("corner");  // -1: none
        QTest::newRow("tip 0") << 8 << -4 << 0;
        QTest::newRow("tip 1") << 4 << 4 << 1;
        QTest::newRow("tip 2") << -4 << 8 << 2;
        QTest::newRow("tip 3") << -8 << 4 << 3;
        QTest::newRow("tip 4") << -4 << -4 << 4;
        QTest::newRow("tip 5") << 4 << -8 << 5;
        QTest::newRow("front of 2") << -1 << 5 << 2;
        QTest::newRow("centre") << 0 << 0 << -1;
        // The six points of the central hexagon touch the corners but belong to none of them.
        QTest::newRow("hexagon corner") << 4 << -4 << -1;
        QTest::newRow("off the board") << 5 << 5 << -1;
        // Adding these two as 32-bit numbers would overflow, so the row checks that extreme
        // coordinates are still answered with no corner.
        QTest::newRow("far off") << 2147483647 << 2147483647 << -1;
    }
    void corners() {
        QFETCH(int, q);
        QFETCH(int, r);
        QFETCH(int, corner);
        const auto found = corner_of({q, r});
        QCOMPARE(found ? static_cast<int>(*found) : -1, corner);
    }

    // One sixth takes corner c to c + 1, and every turn keeps the star on itself.
    void turns_carry_the_star_onto_itself() {
        // Seven turns are tried, 0 to 6, so the full circle is covered as well. After k sixths,
        // corner c has to lie at (c + k) modulo 6: corner 4 turned by 3 becomes corner 1.
        for (std::uint64_t k = 0; k < 7; ++k) {
            for (const Hole h : holes()) {
                const Hole t = turned(h, k);
                QVERIFY(number_of(t).has_value());
                if (const auto c = corner_of(h)) QCOMPARE(corner_of(t), std::optional((*c + k) % 6));
            }
        }
        // One sixth takes (q, r) to (−r, q + r). Applied again and again, (1, 2) becomes (−2, 3),
        // (−3, 1) and (−1, −2). Five sixths are one sixth backwards, (q + r, −q), which gives (3,
        // −1).
        QCOMPARE(turned({1, 2}, 1), (Hole{-2, 3}));
        QCOMPARE(turned({1, 2}, 2), (Hole{-3, 1}));
        QCOMPARE(turned({1, 2}, 3), (Hole{-1, -2}));
        QCOMPARE(turned({1, 2}, 5), (Hole{3, -1}));
        // The centre stays where it is under any turn. Rows lie about 0.866 apart, half the square
        // root of 3, so the tip eight rows down is at 7.4375 + 6.9282 = 14.3657.
        QCOMPARE(point_of({0, 0}, 4), (Point{6.5f, 7.4375f}));
        const Point tip = point_of({-4, 8}, 0);
        QCOMPARE(tip.x, 6.5f);
        QVERIFY(std::abs(tip.y - 14.3657f) < 1e-3);
    }

    void lists_from_the_legal_moves() {
        const std::vector<Move> moves = {Step{{0, 4}, {{1, 2}, {-1, 2}}}, Step{{0, 4}, {{1, 2}}}, Pass{},
                                         Step{{2, 2}, {}}, Step{{1, 1}, {{1, 0}}}};
        // A start hole is listed once for every step that leaves it, so (0, 4) appears twice. The
        // pass adds nothing.
        QCOMPARE(holes_text(movable(moves)), "0,4 0,4 2,2 1,1");
        // An end is the last landing of a path. The first move passes through (1, 2) on its way to
        // (−1, 2), yet (1, 2) is paired with the second move, which stops there.
        const auto found = ends(moves, {0, 4});
        QCOMPARE(found.size(), std::size_t{2});
        QCOMPARE(found[0].first, (Hole{-1, 2}));
        QCOMPARE(found[0].second, std::get<Step>(moves[0]));
        QCOMPARE(found[1].first, (Hole{1, 2}));
        QCOMPARE(found[1].second, std::get<Step>(moves[1]));
        QCOMPARE(holes_text(targets(found)), "-1,2 1,2");
        // A step with no path is movable but ends nowhere; a hole that starts nothing.
        QVERIFY(ends(moves, {2, 2}).empty());
        QVERIFY(ends(moves, {3, 3}).empty());
    }

    void waiting_lists_the_unfilled_target_holes_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("expected");
        // The third seat's target of 9 names no corner, since corners are numbered 0 to 5, and the
        // second seat is out. Each of the rows below picks the seat it needs from this one list.
        const QByteArray seats = R"("seats": [{"player": "a", "point": 5, "target": 2}, {"player": "b", "point": 2, "target": 5, "out": true}, {"player": "c", "point": 0, "target": 9}])";
        // Corner 2 has ten holes. Seat 0's own pegs on (−4, 8) and (−3, 7) take away two and leave
        // eight. The peg on (−4, 7) belongs to seat 1, so that hole is still waiting for seat 0.
        QTest::newRow("two own pegs in, another's peg stays listed")
            << "{" + seats + R"(, "pegs": [[[-4, 8], [-3, 7]], [[-4, 7]]], "turn": 0})" << 0
            << "0:-4,5 0:-3,5 0:-2,5 0:-1,5 0:-4,6 0:-3,6 0:-2,6 0:-4,7";
        QTest::newRow("out") << "{" + seats + R"(, "pegs": [], "turn": 0})" << 1 << "";
        QTest::newRow("target off the star") << "{" + seats + R"(, "pegs": [], "turn": 0})" << 2 << "";
        // The view has seats 0 to 2. Seat 3 must give an empty list and not read past the end.
        QTest::newRow("seat beyond the view") << "{" + seats + R"(, "pegs": [], "turn": 0})" << 3 << "";
        QTest::newRow("no seat") << "{" + seats + R"(, "pegs": [], "turn": 0})" << -1 << "";
    }
    void waiting_lists_the_unfilled_target_holes() {
        QFETCH(QByteArray, input);
        QFETCH(int, seat);
        QFETCH(QString, expected);
        const auto view = read_view(Json::parse(input.toStdString()));
        QVERIFY(view);
        QStringList out;
        // A negative seat in the row stands for a viewer without one and is passed on as an empty
        // optional.
        for (const auto& [s, h] : view::waiting(*view, seat < 0 ? std::nullopt : std::optional<std::size_t>(seat)))
            out << QString("%1:%2,%3").arg(s).arg(h.q).arg(h.r);
        QCOMPARE(out.join(' '), expected);
    }
};

// Nothing here draws or opens a window, so the guiless main is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_chinesecheckers_records.moc"

// The state and moves as the server sends them: reading in both forms, what does not
// read and why, writing a move, the legal-move list and the order of cells.

#include <QtTest>

#include "protocols/rodizid/src/lib/records.h"

using namespace rodizid;

namespace {

// The rows must hold well-formed JSON. What is tested is whether its shape reads as a view or a
// move, not the parsing of text.
Json j(const QByteArray& text) { return Json::parse(text.toStdString()); }

// Flattens a whole view into one line, so a single comparison covers every field and a failure
// shows them together. Absent optional values print as "-", booleans as 0 or 1, and a resigned
// seat ends in ":out".
QString rendered(const View& v) {
    QStringList seats;
    for (const auto& s : v.seats) {
        seats << QString("%1:%2:%3,%4,%5,%6%7")
                     .arg(QString::fromStdString(s.player))
                     .arg(s.colour)
                     .arg(s.pieces[0])
                     .arg(s.pieces[1])
                     .arg(s.pieces[2])
                     .arg(s.pieces[3])
                     .arg(s.resigned ? ":out" : "");
    }
    QString last = "-";
    if (v.last) {
        QStringList knocked;
        for (const auto& k : v.last->knocked) knocked << QString("%1.%2").arg(k.seat).arg(k.piece);
        // Seat, piece, from, to and the pieces knocked: "0.1:8>12[1.3]" says that seat 0's piece 1
        // went from 8 to 12 and knocked seat 1's piece 3.
        last = QString("%1.%2:%3>%4[%5]")
                   .arg(v.last->seat)
                   .arg(v.last->piece)
                   .arg(v.last->from)
                   .arg(v.last->to)
                   .arg(knocked.join(' '));
    }
    // Chained arg() calls fill the lowest marker left in the string, so their order must follow
    // the numbers. Text already filled in is searched too, so a player id in the test data must
    // not contain something like "%2".
    return QString("[%1] blocks=%2 next=%3 thrown=%4 throws=%5 throw=%6 last=%7 winner=%8")
        .arg(seats.join(' '))
        .arg(v.blocks)
        .arg(v.next)
        .arg(v.thrown)
        .arg(v.throws)
        .arg(v.throw_ ? QString("%1:%2").arg(v.throw_->seat).arg(v.throw_->die) : QString("-"))
        .arg(last)
        .arg(v.winner ? QString::number(*v.winner) : QString("-"));
}

QString rendered(const Move& m) {
    if (std::holds_alternative<ThrowDie>(m)) return "throw";
    if (const auto* p = std::get_if<MovePiece>(&m)) return QString("move %1").arg(p->piece);
    // Reached for whatever is neither a throw nor a piece move, which is Resign. A further kind of
    // move would print as "resign" too unless it gets its own branch.
    return "resign";
}

// The pieces go in as raw text, so rows can pass lists of the wrong length, null or numbers that
// do not fit. The default has one piece in each kind of place: yard, loop, home column and goal.
QByteArray seat(const char* pieces = "[-1, 12, 41, 44]") {
    return QByteArray(R"({"player": "p-ann", "colour": 0, "pieces": )") + pieces + "}";
}

// extra is pasted in after "next", so it has to begin with a comma.
QByteArray view(const QByteArray& seats, const char* extra = "") {
    return "{\"seats\": [" + seats + "], \"next\": 0" + extra + "}";
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void view_reads_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        // Only "seats" and "next" are required at the top level. The rest reads as false, 0 or
        // absent when left out.
        QTest::newRow("defaults") << view(seat())
                                  << "[p-ann:0:-1,12,41,44] blocks=0 next=0 thrown=0 throws=0 throw=- last=- winner=-";
        // For throw, last and winner, null means the same as leaving the field out. Fields with a
        // plain default do not allow it: "blocks": null is refused below.
        QTest::newRow("nulls for the optional three")
            << view(seat(), R"(, "throw": null, "last": null, "winner": null)")
            << "[p-ann:0:-1,12,41,44] blocks=0 next=0 thrown=0 throws=0 throw=- last=- winner=-";
        QTest::newRow("every field, unknown keys skipped")
            << QByteArray(R"({"version": 2, "seats": [{"player": "a", "colour": 0, "pieces": [-1, 12, 41, 44],
                "resigned": false, "x": [1]}, {"player": "b", "colour": 2, "pieces": [-1, -1, 3, -1]}],
                "blocks": true, "next": 1, "thrown": true, "throws": 9, "throw": {"seat": 1, "die": 6},
                "last": {"seat": 0, "piece": 1, "from": 8, "to": 12, "knocked": [{"seat": 1, "piece": 3}]},
                "winner": null})")
            << "[a:0:-1,12,41,44 b:2:-1,-1,3,-1] blocks=1 next=1 thrown=1 throws=9 throw=1:6 last=0.1:8>12[1.3] "
               "winner=-";
        QTest::newRow("no seats") << QByteArray(R"({"seats": [], "next": 0})")
                                  << "[] blocks=0 next=0 thrown=0 throws=0 throw=- last=- winner=-";
        // Reading checks types, not the rules of the game: next may point beyond the seats and a
        // colour may exceed 3, so code that uses them as an index has to guard itself. view() has
        // already written "next": 0, and the later duplicate wins.
        QTest::newRow("a next beyond the seats, a colour above 3")
            << view(R"({"player": "a", "colour": 7, "pieces": [-1, -1, -1, -1], "resigned": true})", R"(, "next": 3)")
            << "[a:7:-1,-1,-1,-1:out] blocks=0 next=3 thrown=0 throws=0 throw=- last=- winner=-";
        // A missing knocked list reads as empty. Die 0 is kept as sent, although no die shows it.
        QTest::newRow("last without knocked, die 0")
            << view(seat(), R"(, "throw": {"seat": 0, "die": 0}, "last": {"seat": 0, "piece": 1, "from": -1, "to": 0})")
            << "[p-ann:0:-1,12,41,44] blocks=0 next=0 thrown=0 throws=0 throw=0:0 last=0.1:-1>0[] winner=-";
        // Each record may also come as an array of its fields in order. [0, 2, 5, 9, [[0, 1]]] is
        // seat 0, piece 2, from 5, to 9, with seat 0's piece 1 knocked.
        QTest::newRow("array forms") << QByteArray(R"({"seats": [["a", 1, [0, 1, 2, 3]]], "next": 0,
                "last": [0, 2, 5, 9, [[0, 1]]], "throw": [0, 5]})")
                                     << "[a:1:0,1,2,3] blocks=0 next=0 thrown=0 throws=0 throw=0:5 last=0.2:5>9[0.1] "
                                        "winner=-";
        // The order starts with seats, blocks, next. Later fields may be left off the end, but
        // blocks cannot be skipped since next comes after it.
        QTest::newRow("the whole view as an array")
            << QByteArray("[[], false, 0]") << "[] blocks=0 next=0 thrown=0 throws=0 throw=- last=- winner=-";
    }
    void view_reads() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        const auto read = read_view(j(input));
        // error() is asked for only when the read failed, since a successful result holds no
        // error.
        QVERIFY2(read, read ? "" : read.error().c_str());
        QCOMPARE(rendered(*read), expected);
    }

    void view_refuses_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("no seats") << QByteArray(R"({"next": 0})") << "missing field `seats`";
        QTest::newRow("no next") << QByteArray(R"({"seats": []})") << "missing field `next`";
        // With both required fields missing, the message names the first one.
        QTest::newRow("neither: seats named") << QByteArray("{}") << "missing field `seats`";
        QTest::newRow("three pieces") << view(seat("[-1, 12, 41]")) << "invalid length 3";
        QTest::newRow("five pieces") << view(seat("[-1, 12, 41, 44, 0]")) << "invalid length 5";
        // 2147483648 is 2^31, one more than a signed 32-bit integer can hold. It is refused, not
        // wrapped to a negative number, which would put the piece in the yard.
        QTest::newRow("a piece too large") << view(seat("[-1, 12, 41, 2147483648]")) << "";
        // 12.0 is a whole number in value but is written as a fraction, and that is enough to
        // refuse it.
        QTest::newRow("a piece with a fraction") << view(seat("[-1, 12.0, 41, 44]")) << "";
        QTest::newRow("pieces null") << view(seat("null")) << "";
        QTest::newRow("no player") << view(R"({"colour": 0, "pieces": [-1, -1, -1, -1]})") << "missing field `player`";
        // One above 255, the most the 8-bit die value can hold.
        QTest::newRow("die 256") << view(seat(), R"(, "throw": {"seat": 0, "die": 256})") << "";
        QTest::newRow("colour -1") << view(R"({"player": "a", "colour": -1, "pieces": [-1, -1, -1, -1]})") << "";
        // knocked may be missing but not null, unlike the three optional fields of the view.
        QTest::newRow("knocked null")
            << view(seat(), R"(, "last": {"seat": 0, "piece": 1, "from": -1, "to": 0, "knocked": null})") << "";
        QTest::newRow("blocks null") << view(seat(), R"(, "blocks": null)") << "";
        QTest::newRow("throw without die") << view(seat(), R"(, "throw": {"seat": 1})") << "missing field `die`";
        QTest::newRow("knock without piece")
            << view(seat(), R"(, "last": {"seat": 0, "piece": 1, "from": 8, "to": 12, "knocked": [{"seat": 1}]})")
            << "missing field `piece`";
        QTest::newRow("a string") << QByteArray(R"("view")") << "struct View";
        // The second element is blocks, and 0 is not a boolean.
        QTest::newRow("array too short") << QByteArray("[[], 0]") << "";
        QTest::newRow("array without next") << QByteArray("[[]]") << "";
        // A view has eight fields, so a ninth element is refused, whereas an unknown key in an
        // object is skipped.
        QTest::newRow("array of nine") << QByteArray("[[], false, 0, false, 0, null, null, null, 1]") << "";
    }
    void view_refuses() {
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        const auto read = read_view(j(input));
        QVERIFY(!read);
        // An empty expected message is contained in any text, so those rows check just that the
        // view is refused.
        QVERIFY2(QString::fromStdString(read.error()).contains(message), read.error().c_str());
        // The message describes the data and carries no line position in a source text.
        QVERIFY2(!QString::fromStdString(read.error()).contains("line"), read.error().c_str());
    }

    void moves_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");  // empty: does not read
        QTest::newRow("throw") << QByteArray(R"({"type": "throw"})") << "throw";
        // An object may carry keys the move does not use. The array form is strict: ["throw", 1]
        // is refused below.
        QTest::newRow("throw skips a piece") << QByteArray(R"({"type": "throw", "piece": 2})") << "throw";
        // The tag need not come first when reading, though writing puts it there.
        QTest::newRow("move") << QByteArray(R"({"piece": 2, "type": "move"})") << "move 2";
        QTest::newRow("resign with a note") << QByteArray(R"({"type": "resign", "note": "x"})") << "resign";
        QTest::newRow("array move") << QByteArray(R"(["move", 3])") << "move 3";
        QTest::newRow("array throw") << QByteArray(R"(["throw"])") << "throw";
        // Tags match by exact case.
        QTest::newRow("capital tag") << QByteArray(R"({"type": "Move", "piece": 1})") << "";
        QTest::newRow("move without piece") << QByteArray(R"({"type": "move"})") << "";
        QTest::newRow("negative piece") << QByteArray(R"({"type": "move", "piece": -1})") << "";
        QTest::newRow("piece as text") << QByteArray(R"({"type": "move", "piece": "2"})") << "";
        QTest::newRow("bare string") << QByteArray(R"("throw")") << "";
        QTest::newRow("array throw with data") << QByteArray(R"(["throw", 1])") << "";
        QTest::newRow("array move without piece") << QByteArray(R"(["move"])") << "";
        QTest::newRow("array move with two") << QByteArray(R"(["move", 1, 2])") << "";
        QTest::newRow("empty array") << QByteArray("[]") << "";
        QTest::newRow("no type") << QByteArray(R"({"piece": 1})") << "";
    }
    void moves() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        const auto read = read_move(j(input));
        if (expected.isEmpty()) {
            QVERIFY(!read);
            // There is no move to look at after a failed read, so the row ends here.
            return;
        }
        QVERIFY2(read, read ? "" : read.error().c_str());
        QCOMPARE(rendered(*read), expected);
    }

    void missing_names_the_field() {
        QCOMPARE(QString::fromStdString(read_move(j(R"({"piece": 1})")).error()), QString("missing field `type`"));
        // In the array form the first element is the type, so an empty array counts as having
        // none.
        QCOMPARE(QString::fromStdString(read_move(j("[]")).error()), QString("missing field `type`"));
        QVERIFY(QString::fromStdString(read_move(j(R"({"type": "move"})")).error()).contains("missing field `piece`"));
        QVERIFY(QString::fromStdString(read_move(j("7")).error()).contains("internally tagged enum Move"));
    }

    void writing_keeps_type_first_and_reads_back() {
        // Comparing the dumped text pins the order of the keys, which comparing parsed values
        // could miss.
        QCOMPARE(QString::fromStdString(write_move(MovePiece{2}).dump()), QString(R"({"type":"move","piece":2})"));
        QCOMPARE(QString::fromStdString(write_move(Resign{}).dump()), QString(R"({"type":"resign"})"));
        QCOMPARE(QString::fromStdString(write_move(ThrowDie{}).dump()), QString(R"({"type":"throw"})"));
        // Each of the three kinds of move must come back equal to what was written, including the
        // piece number.
        for (const Move& m : {Move{ThrowDie{}}, Move{MovePiece{3}}, Move{Resign{}}}) QCOMPARE(*read_move(write_move(m)), m);
    }

    void legal_list_keeps_what_reads_in_order() {
        const auto list = j(R"([{"type":"throw"}, {"type":"move","piece":0}, {"type":"Move","piece":1},
            {"type":"move"}, 7, {"type":"resign","note":"x"}, {"type":"throw"}])");
        // An entry that does not read is dropped by itself and does not spoil the list. Here the
        // capital tag, the move without a piece and the 7 go; the second throw stays, as
        // duplicates are kept.
        const auto moves = legal_moves(std::vector<Json>(list.begin(), list.end()));
        QStringList out;
        for (const auto& m : moves) out << rendered(m);
        QCOMPARE(out.join(", "), QString("throw, move 0, resign, throw"));
    }

    void cells_order_by_row_then_column() {
        // The row decides before the column, so column 9 of row 4 comes before column 0 of row 5.
        // The board's entries are drawn in this order.
        QVERIFY((Cell{9, 4} < Cell{0, 5}));
        QVERIFY((Cell{1, 5} < Cell{4, 5}));
        // No cell is less than itself, as sorting requires of a strict order.
        QVERIFY(!(Cell{4, 5} < Cell{4, 5}));
        QVERIFY((Cell{4, 5} == Cell{4, 5}));
    }

    void home_counts_pieces_at_the_goal() {
        const auto read = read_view(j(view(seat("[44, 44, 43, 45]"))));
        // Exactly 44 counts as home. 43 is the last cell of the home column, and 45 is not
        // counted, although cell_of draws positions past 44 on the goal.
        QCOMPARE(read->seats[0].home(), std::uint64_t{2});
    }
};

QTEST_MAIN(TestRecords)
#include "tst_rodizid_records.moc"

// Chess records as the server sends them: the position with its defaults and its last
// move, the moves with and without promotion, what the reader refuses, the legal list
// that skips what does not read, and the board queries.

#include <QtTest>

#include "protocols/chess/src/lib/records.h"

using namespace chess;

namespace {

Json j(const char* text) { return Json::parse(text); }

// The first string is rank 8 and the last is rank 1. Lower case letters are black pieces, upper
// case white, and a dot is an empty square.
const char* START = R"(["rnbqkbnr","pppppppp","........","........","........","........","PPPPPPPP","RNBQKBNR"])";

// For text that has to read. A failure ends the whole program with the reader's message, so rows
// that expect an error call read_view() themselves.
View view_of(const std::string& text) {
    auto read = read_view(Json::parse(text));
    if (!read) qFatal("%s", read.error().c_str());
    return *read;
}

}  // namespace

// The readers take parsed JSON and return either a value or a message, and the tests check both
// sides. The board queries then run on views built the same way, except where a view must hold
// bytes or flags set by hand.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_view_with_only_board_and_turn_takes_the_defaults() {
        const View view = view_of(std::string(R"({"board":)") + START + R"(,"turn":"white"})");
        QCOMPARE(view.board.size(), std::size_t(8));
        QCOMPARE(view.turn, std::string("white"));
        QCOMPARE(view.white_seat, std::uint64_t(0));
        QVERIFY(!view.check);
        QVERIFY(!view.last);
        QVERIFY(view.captured.empty() && view.result.empty() && view.winner.empty() && view.draw_offer.empty());
    }

    void views_data() {
        QTest::addColumn<QString>("json");
        // A fragment that the message has to contain, not the whole message.
        QTest::addColumn<QString>("error");  // empty: reads
        // null is accepted here because having no last move is a valid state. A null result,
        // further down, is refused: a text field may be left out but not be null.
        QTest::newRow("null last is none") << R"({"board":[],"turn":"white","last":null})" << "";
        QTest::newRow("unknown keys are skipped") << R"({"board":[],"turn":"white","clock":3})" << "";
        // An array gives the fields by position: board, turn, white_seat, check, last. The four
        // texts after them are missing here and take their defaults.
        QTest::newRow("array form") << R"([["k"],"black",1,true,{"from":"e2","to":"e4"}])" << "";
        QTest::newRow("no board") << R"({"turn":"white"})" << "missing field `board`";
        QTest::newRow("null result") << R"({"board":[],"turn":"white","result":null})"
                                     << "invalid type: null, expected a string";
        QTest::newRow("negative seat") << R"({"board":[],"turn":"white","white_seat":-1})"
                                       << "invalid value: integer `-1`, expected u64";
        QTest::newRow("last without to") << R"({"board":[],"turn":"white","last":{"from":"e2"}})"
                                         << "missing field `to`";
        QTest::newRow("a number") << "5" << "invalid type: integer `5`, expected struct View";
        // A view has nine fields, so the 1 in tenth place is one value too many.
        QTest::newRow("array too long") << R"([[],"white",0,false,null,"","","","",1])"
                                        << "trailing";
    }
    void views() {
        QFETCH(QString, json);
        QFETCH(QString, error);
        const auto read = read_view(Json::parse(json.toStdString()));
        if (error.isEmpty()) {
            // The condition keeps error() from being asked of a result that holds a view.
            QVERIFY2(read, read ? "" : read.error().c_str());
        } else {
            QVERIFY(!read);
            QVERIFY2(QString::fromStdString(read.error()).contains(error), read.error().c_str());
            // The reader starts from parsed JSON and has no text position to report, so its
            // messages must not speak of a line.
            QVERIFY2(!QString::fromStdString(read.error()).contains("line"), read.error().c_str());
        }
    }

    // The notation may be missing in both the object and the array form, and is then empty rather
    // than an error.
    void the_last_move_reads_with_its_notation() {
        const View view = view_of(R"({"board":[],"turn":"black","last":{"from":"g1","to":"f3","notation":"Nf3"}})");
        QCOMPARE(view.last, std::optional<Last>(Last{"g1", "f3", "Nf3"}));
        const View plain = view_of(R"({"board":[],"turn":"black","last":["e2","e4"]})");
        QCOMPARE(plain.last, std::optional<Last>(Last{"e2", "e4", ""}));
    }

    void moves_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("written");  // empty: does not read
        QTest::newRow("play") << R"({"type":"move","from":"e2","to":"e4"})" << R"({"type":"move","from":"e2","to":"e4"})";
        // Writing puts the keys in one fixed order, whatever order they came in: type, from, to,
        // promotion.
        QTest::newRow("keys in any order") << R"({"to":"e8","promotion":"q","from":"e7","type":"move"})"
                                           << R"({"type":"move","from":"e7","to":"e8","promotion":"q"})";
        // A null promotion means none, and the written move leaves the key out instead of
        // repeating the null.
        QTest::newRow("null promotion") << R"({"type":"move","from":"a7","to":"a8","promotion":null})"
                                        << R"({"type":"move","from":"a7","to":"a8"})";
        QTest::newRow("array form") << R"(["move","e7","e8","n"])" << R"({"type":"move","from":"e7","to":"e8","promotion":"n"})";
        // Unknown keys are tolerated on reading but do not survive the writing.
        QTest::newRow("offer") << R"({"type":"offer_draw","extra":1})" << R"({"type":"offer_draw"})";
        QTest::newRow("accept") << R"({"type":"accept_draw"})" << R"({"type":"accept_draw"})";
        QTest::newRow("resign") << R"({"type":"resign"})" << R"({"type":"resign"})";
        QTest::newRow("unknown kind") << R"({"type":"castle"})" << "";
        QTest::newRow("no type") << R"({"from":"e2","to":"e4"})" << "";
        QTest::newRow("no to") << R"({"type":"move","from":"e2"})" << "";
        // Squares must be texts: a number makes the whole move unreadable and is not converted.
        QTest::newRow("numeric square") << R"({"type":"move","from":5,"to":"e4"})" << "";
        QTest::newRow("a number") << "5" << "";
    }
    void moves() {
        QFETCH(QString, json);
        QFETCH(QString, written);
        const auto read = read_move(Json::parse(json.toStdString()));
        if (written.isEmpty()) {
            QVERIFY(!read);
            return;
        }
        QVERIFY2(read, read ? "" : read.error().c_str());
        // The move goes through the reader and back out through write_move(), so a field lost on
        // either side shows up here.
        QCOMPARE(QString::fromStdString(write_move(*read).dump()), written);
    }

    void an_unknown_kind_names_the_kinds() {
        const auto read = read_move(j(R"({"type":"castle"})"));
        QVERIFY(!read);
        // Compares the full message, so a new kind of move, or a new order of the kinds, changes
        // this text too.
        QCOMPARE(QString::fromStdString(read.error()),
                 QString("unknown variant `castle`, expected one of `move`, `offer_draw`, `accept_draw`, `resign`"));
    }

    void moves_compare_by_content() {
        QVERIFY(Move(Play{"e7", "e8", "q"}) != Move(Play{"e7", "e8", "n"}));
        // A missing promotion differs from any chosen piece, so a pawn move without its choice
        // does not equal the same move with a queen.
        QVERIFY(Move(Play{"e7", "e8", "q"}) != Move(Play{"e7", "e8", std::nullopt}));
        QCOMPARE(*read_move(j(R"({"type":"move","from":"e2","to":"e4","note":"x"})")), Move(Play{"e2", "e4", {}}));
        QVERIFY(Move(Resign{}) != Move(OfferDraw{}));
    }

    // The unreadable second and third entries vanish without an error and the rest keep their
    // order. An index into the result is therefore no index into the input: the resignation moves
    // from 3 to 1.
    void the_legal_list_skips_what_does_not_read() {
        const auto moves = legal_moves({j(R"({"type":"move","from":"e2","to":"e4"})"), j(R"({"type":"castle"})"), j("5"),
                                        j(R"({"type":"resign"})")});
        QCOMPARE(moves, (std::vector<Move>{Play{"e2", "e4", {}}, Resign{}}));
    }

    // Columns count from file a and rows from rank 1, both from 0, so row r is read from string 7
    // - r. Row 7 is the first string, where column 4 holds the black king.
    void pieces_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("piece");  // empty: none
        QTest::newRow("white king") << START << 4 << 0 << "K";
        QTest::newRow("black king") << START << 4 << 7 << "k";
        QTest::newRow("empty") << START << 4 << 3 << "";
        QTest::newRow("row 8") << START << 0 << 8 << "";
        QTest::newRow("column 8") << START << 8 << 0 << "";
        QTest::newRow("short rank") << R"(["rnb"])" << 5 << 7 << "";
        // The single string is rank 8. Row 0 would need the eighth string, so the answer is none
        // rather than a read past the end.
        QTest::newRow("short board") << R"(["k"])" << 0 << 0 << "";
        // The first two characters take two and three bytes in UTF-8. Counted in bytes, index 2
        // would fall inside the second one, but counted in characters it is the k.
        QTest::newRow("characters, not bytes") << R"(["é♚k"])" << 2 << 7 << "k";
        QTest::newRow("any character") << R"(["x"])" << 0 << 7 << "x";
        // The ninth character is there in the text but lies off the board, so column 8 gives
        // nothing.
        QTest::newRow("files beyond eight") << R"(["........k"])" << 8 << 7 << "";
        QTest::newRow("ranks beyond eight") << R"(["","","","","","","","K","k"])" << 4 << 0 << "";
    }
    void pieces() {
        QFETCH(QString, board);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, piece);
        const View view = view_of(R"({"turn":"white","board":)" + board.toStdString() + "}");
        const auto found = view.piece(column, row);
        QCOMPARE(found ? QString::fromUcs4(&*found, 1) : QString(), piece);
    }

    // A view made elsewhere than the reader may hold malformed bytes: a cell still
    // spans as many bytes as its lead claims, but only a well-formed character is a
    // piece, so an overlong form of "K" is no king.
    void malformed_cells_show_no_piece() {
        View view;
        view.turn = "white";
        view.check = true;
        // The nine bytes make five cells: C1 8B claims two bytes, k one, ED A0 80 three, R one,
        // and E2 claims three but finds two before the row ends.
        view.board = {std::string("\xC1\x8B" "k" "\xED\xA0\x80" "R" "\xE2\x99")};
        QCOMPARE(view.piece(0, 7), std::optional(U'\uFFFD'));
        QCOMPARE(view.piece(1, 7), std::optional(U'k'));
        QCOMPARE(view.piece(2, 7), std::optional(U'\uFFFD'));  // a surrogate
        QCOMPARE(view.piece(3, 7), std::optional(U'R'));
        QCOMPARE(view.piece(4, 7), std::optional(U'\uFFFD'));  // cut off at the row's end
        // Past the last cell the answer is none, while a malformed cell gives U+FFFD. A caller can
        // tell the two apart.
        QCOMPARE(view.piece(5, 7), std::nullopt);
        // White is to move and in check, so decoding C1 8B loosely as K would have named a8 here.
        QCOMPARE(view.checked_king(), std::nullopt);
    }

    void the_king_in_check_data() {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("expected");
        QTest::newRow("black in check") << "black" << true << START << "e8";
        QTest::newRow("white in check") << "white" << true << START << "e1";
        QTest::newRow("no check") << "black" << false << START << "";
        // The turn is compared exactly: anything but "white" counts as black, so "Black" with a
        // capital looks for the k on e8.
        QTest::newRow("any other turn is black") << "Black" << true << START << "e8";
        // The check flag is set but no white king is on the board, so there is no square to name.
        QTest::newRow("no king") << "white" << true << R"(["k"])" << "";
    }
    void the_king_in_check() {
        QFETCH(QString, turn);
        QFETCH(bool, check);
        QFETCH(QString, board);
        QFETCH(QString, expected);
        View view = view_of(R"({"turn":")" + turn.toStdString() + R"(","board":)" + board.toStdString() + "}");
        // The flag is set on the finished view, since the JSON built above leaves it at its
        // default.
        view.check = check;
        QCOMPARE(QString::fromStdString(view.checked_king().value_or("")), expected);
    }

    void square_names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");  // -1: none
        QTest::addColumn<int>("row");
        QTest::newRow("e4") << "e4" << 4 << 3;
        QTest::newRow("a1") << "a1" << 0 << 0;
        QTest::newRow("h8") << "h8" << 7 << 7;
        QTest::newRow("upper case") << "E4" << -1 << 0;
        QTest::newRow("rank 9") << "e9" << -1 << 0;
        QTest::newRow("rank 0") << "e0" << -1 << 0;
        QTest::newRow("file i") << "i1" << -1 << 0;
        // The name must be two characters long, so "e10" is refused and not cut down to e1.
        QTest::newRow("three characters") << "e10" << -1 << 0;
        QTest::newRow("empty") << "" << -1 << 0;
    }
    void square_names() {
        QFETCH(QString, name);
        QFETCH(int, column);
        QFETCH(int, row);
        const auto square = at(name.toStdString());
        if (column < 0) {
            QVERIFY(!square);
            return;
        }
        QCOMPARE(square, std::optional<Square>(Square{column, row}));
        // Going back to the name proves that at() and square_name() count alike: e4 is column 4,
        // row 3, and becomes e4 again.
        QCOMPARE(QString::fromStdString(square_name(*square)), name);
    }
};

QTEST_MAIN(TestRecords)
#include "tst_chess_records.moc"

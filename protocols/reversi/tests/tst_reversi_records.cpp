// Reversi records: the position, its last move and result read from the server's JSON
// in both forms, squares counted in whole characters, the legal moves, and the move
// record written back.

#include <QtTest>

#include "protocols/reversi/src/lib/records.h"

using namespace reversi;

namespace {

// The tests hand this well-formed text, so a refusal seen further down comes from the record
// decoders and not from the parser.
Json j(const char* text) { return Json::parse(text); }

// The view in one line, so rows compare whole records.
QString line(const View& v) {
    // Chained arg() calls fill the lowest-numbered marker still open, so their order must follow
    // %1 to %5. Of the board just the number of rows goes in, not the squares: state("") gives "2
    // rows, dark 0, next d, 2:2".
    QString out = QString("%1 rows, dark %2, next %3, %4:%5")
                      .arg(v.board.size())
                      .arg(v.dark_seat)
                      .arg(QString::fromStdString(v.next))
                      .arg(v.counts.dark)
                      .arg(v.counts.light);
    // The last move adds its piece, its cell and how many discs it turned, not which ones.
    // "skipped" is written for true alone, so an expected line without the word also checks that
    // the flag is false.
    if (v.last) {
        out += QString(", last %1 at %2,%3 turning %4%5")
                   .arg(QString::fromStdString(v.last->piece))
                   .arg(v.last->cell.row)
                   .arg(v.last->cell.column)
                   .arg(v.last->flipped.size())
                   .arg(v.last->skipped ? " skipped" : "");
    }
    // The winner stands in quotes so that an empty one, which is how a draw arrives, still shows
    // in the line as ''.
    if (v.result) {
        out += QString(", result '%1' %2:%3%4")
                   .arg(QString::fromStdString(v.result->winner))
                   .arg(v.result->dark)
                   .arg(v.result->light)
                   .arg(v.result->resigned ? " resigned" : "");
    }
    return out;
}

// as_place() gives a null pointer for a move that is not a place, and the line then falls through
// to "resign".
QString line(const Move& m) {
    if (const Place* p = m.as_place()) return QString("place %1,%2").arg(p->row).arg(p->column);
    return "resign";
}

// This object is left open on purpose: it has no closing brace, and state() adds one after any
// further fields. It holds the four required fields and two rows, with l in column 3 and d in
// column 4 of the second.
const char* START = "{\"board\":[\"........\",\"...ld...\"],\"dark_seat\":0,\"next\":\"d\","
                    "\"counts\":{\"dark\":2,\"light\":2}";

// The rest must be empty or begin with a comma, since it goes straight after the counts.
// state(",\"last\":null") thus ends in "\"light\":2},\"last\":null}".
std::string state(const char* rest) { return std::string(START) + rest + "}"; }

}  // namespace

// QtTest runs the private slots as tests and pairs a slot with the one of the same name plus
// "_data": the test then runs once for each row, and QFETCH picks up the columns by the names
// given to addColumn. Renaming a column or a slot means renaming its partner too.
class ReversiRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void views_read_data() {
        QTest::addColumn<std::string>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the four required fields") << state("") << "2 rows, dark 0, next d, 2:2";
        QTest::newRow("last and result null") << state(",\"last\":null,\"result\":null") << "2 rows, dark 0, next d, 2:2";
        // Keys the record does not know are passed over whatever they hold, here a nested object
        // and a null, so further fields from a server do not stop a view from being read.
        QTest::newRow("unknown keys of any value") << state(",\"variant\":{\"a\":[1,2]},\"zz\":null")
                                                   << "2 rows, dark 0, next d, 2:2";
        QTest::newRow("keys in another order")
            << std::string("{\"counts\":{\"light\":5,\"dark\":1},\"next\":\"l\",\"board\":[],\"dark_seat\":1}")
            << "0 rows, dark 1, next l, 1:5";
        QTest::newRow("a last move with turned discs")
            << state(",\"last\":{\"cell\":{\"row\":2,\"column\":3},\"piece\":\"d\","
                     "\"flipped\":[{\"row\":3,\"column\":3}],\"skipped\":false}")
            << "2 rows, dark 0, next d, 2:2, last d at 2,3 turning 1";
        QTest::newRow("a last move that turned nothing, then a pass")
            << state(",\"last\":{\"cell\":{\"row\":0,\"column\":0},\"piece\":\"l\",\"flipped\":[],\"skipped\":true}")
            << "2 rows, dark 0, next d, 2:2, last l at 0,0 turning 0 skipped";
        QTest::newRow("a resignation")
            << state(",\"result\":{\"winner\":\"l\",\"dark\":20,\"light\":44,\"resigned\":true}")
            << "2 rows, dark 0, next d, 2:2, result 'l' 20:44 resigned";
        QTest::newRow("a draw") << state(",\"result\":{\"winner\":\"\",\"dark\":32,\"light\":32,\"resigned\":false}")
                                << "2 rows, dark 0, next d, 2:2, result '' 32:32";
        // The positional form lists values in field order: board, dark_seat, next, counts, last,
        // result. The nested records do the same, so [3,4] is dark 3 and light 4, and
        // [[5,6],"l",[[5,5],[5,4]],false] is a light disc at 5,6 that turned two and brought no
        // pass.
        QTest::newRow("positional forms")
            << std::string("[[\"d.\"],1,\"l\",[3,4],[[5,6],\"l\",[[5,5],[5,4]],false],[\"d\",40,24,false]]")
            << "1 rows, dark 1, next l, 3:4, last l at 5,6 turning 2, result 'd' 40:24";
        // Without keys, an absent last move and result still need their places, held by null.
        // Leaving the two nulls out is refused, as the short positional form among the refusals
        // shows.
        QTest::newRow("positional, no last, no result") << std::string("[[],0,\"d\",[0,0],null,null]")
                                                        << "0 rows, dark 0, next d, 0:0";
    }
    void views_read() {
        QFETCH(std::string, input);
        QFETCH(QString, expected);
        const auto view = decode_view(j(input.c_str()));
        // error() may be asked only when there is no view, hence the conditional in the message.
        QVERIFY2(view.has_value(), view ? "" : view.error().c_str());
        QCOMPARE(line(*view), expected);
    }

    void views_refused_data() {
        QTest::addColumn<std::string>("input");
        QTest::addColumn<QString>("message");
        // The counts are positional inside an object with keys here: the two forms may be mixed
        // from one level to the next. The null is what gets refused, as next is not optional in
        // the way last and result are.
        QTest::newRow("next null") << std::string("{\"board\":[],\"dark_seat\":0,\"next\":null,\"counts\":[0,0]}")
                                   << "invalid type: null, expected a string";
        QTest::newRow("no counts") << std::string("{\"board\":[],\"dark_seat\":0,\"next\":\"d\"}")
                                   << "missing field `counts`";
        // dark_seat and counts are missing here too, but the message names board, the first of the
        // missing fields in the record's own order.
        QTest::newRow("the first missing field is told")
            << std::string("{\"next\":\"d\"}") << "missing field `board`";
        // The first "0," in START is the value of dark_seat, and its offset also holds in
        // state("") because that text begins with START. One character is replaced, so the field
        // becomes "dark_seat":-1. Adding an earlier "0," to START would move the change to another
        // place.
        QTest::newRow("a negative seat") << state("").replace(std::string(START).find("0,"), 1, "-1")
                                         << "invalid value: integer `-1`, expected u64";
        QTest::newRow("a fractional seat") << state("").replace(std::string(START).find("0,"), 1, "1.5")
                                           << "invalid type: floating point `1.5`, expected u64";
        // An error inside a nested record is told with the inner field's name alone, without the
        // path through last.
        QTest::newRow("a last move without turned discs")
            << state(",\"last\":{\"cell\":{\"row\":2,\"column\":3},\"piece\":\"d\",\"skipped\":false}")
            << "missing field `flipped`";
        QTest::newRow("a string for a boolean")
            << state(",\"result\":{\"winner\":\"d\",\"dark\":1,\"light\":0,\"resigned\":\"no\"}")
            << "invalid type: string \"no\", expected a boolean";
        QTest::newRow("a short positional form") << std::string("[[],0,\"d\",[0,0]]")
                                                 << "invalid length 4, expected struct View with 6 elements";
        QTest::newRow("not an object") << std::string("\"board\"")
                                       << "invalid type: string \"board\", expected struct View";
        QTest::newRow("null") << std::string("null") << "invalid type: null, expected struct View";
    }
    void views_refused() {
        QFETCH(std::string, input);
        QFETCH(QString, message);
        // A failed decode carries its message as a plain string, and the whole wording is
        // compared, so rewording a decoder error breaks these rows.
        const auto view = decode_view(j(input.c_str()));
        QVERIFY(!view.has_value());
        QCOMPARE(QString::fromStdString(view.error()), message);
    }

    void a_field_given_twice_is_refused() {
        // Trees cannot hold a key twice; the reader sees the text as the server sent it.
        const auto read = morvane_api::json::read<View>(
            "{\"board\":[],\"dark_seat\":0,\"dark_seat\":1,\"next\":\"d\",\"counts\":[0,0]}");
        QVERIFY(!read);
        // read() reports an error object with a message member, unlike decode_view() and
        // decode_move(), whose error is the string itself.
        QCOMPARE(QString::fromStdString(read.error().message), QString("duplicate field `dark_seat`"));
        // A resign ignores the other keys beside it, but a second tag is still refused and does
        // not replace the first.
        const auto move = morvane_api::json::read<Move>("{\"type\":\"resign\",\"type\":\"place\"}");
        QVERIFY(!move);
        QCOMPARE(QString::fromStdString(move.error().message), QString("duplicate field `type`"));
    }

    void squares_data() {
        QTest::addColumn<std::string>("board");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        // Four corners of meaning in one board: d at 0,0 and 7,7, l at 1,7 and 7,0, and dots
        // elsewhere. A mix-up of row and column shows at 1,7, since 7,1 is empty.
        const std::string eight = "[\"d.......\",\".......l\",\"........\",\"........\","
                                  "\"........\",\"........\",\"........\",\"l......d\"]";
        QTest::newRow("first square") << eight << 0 << 0 << "d";
        QTest::newRow("an empty square") << eight << 0 << 1 << ".";
        QTest::newRow("last column") << eight << 1 << 7 << "l";
        QTest::newRow("last square") << eight << 7 << 7 << "d";
        // Outside the board at() answers '.', the same as for an empty square, so a caller cannot
        // tell the two apart by the result. Short rows and a board without rows give the same
        // answer.
        QTest::newRow("row 8 is off the board") << eight << 8 << 0 << ".";
        QTest::newRow("column 8 is off the row") << eight << 0 << 8 << ".";
        // The accented letter takes two bytes in UTF-8, so the d in column 2 is the fourth byte.
        // Indexing by bytes would give the dot instead.
        QTest::newRow("characters, not bytes") << std::string("[\"\u00e9.d\"]") << 0 << 2 << "d";
        QTest::newRow("a character of several bytes") << std::string("[\"\u00e9.d\"]") << 0 << 0 << "\u00e9";
        QTest::newRow("a short row") << std::string("[\"dl\"]") << 0 << 5 << ".";
        QTest::newRow("no rows") << std::string("[]") << 0 << 0 << ".";
        QTest::newRow("any character stands") << std::string("[\"x?\"]") << 0 << 1 << "?";
    }
    void squares() {
        QFETCH(std::string, board);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, expected);
        // The view is filled by hand with a board alone, so at() is checked apart from the decoder
        // and needs no other field.
        View view;
        view.board = j(board.c_str()).get<std::vector<std::string>>();
        const char32_t c = view.at(static_cast<std::uint64_t>(row), static_cast<std::uint64_t>(column));
        QCOMPARE(QString::fromUcs4(&c, 1), expected);
    }

    void the_widest_row_counts_characters() {
        View view;
        QCOMPARE(view.widest(), 0u);
        // The middle row is three characters but six bytes in UTF-8, so counting bytes would give
        // 6 here where 3 is expected. With no rows at all the widest is 0.
        view.board = {"dd", "\u00e9\u00e9\u00e9", "l"};
        QCOMPARE(view.widest(), 3u);
    }

    void moves_read_data() {
        QTest::addColumn<std::string>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("place") << std::string("{\"type\":\"place\",\"row\":2,\"column\":3}") << "place 2,3";
        // The tag may come after the fields it governs, so the reader cannot depend on seeing the
        // type first.
        QTest::newRow("the tag last") << std::string("{\"column\":3,\"type\":\"place\",\"row\":2}") << "place 2,3";
        QTest::newRow("other keys beside a place")
            << std::string("{\"type\":\"place\",\"row\":2,\"flips\":[1],\"column\":3}") << "place 2,3";
        QTest::newRow("resign") << std::string("{\"type\":\"resign\"}") << "resign";
        // Once the tag says resign, the other values are not even checked for type: "x" and -4
        // would both be refused as the row and column of a place.
        QTest::newRow("anything beside a resign")
            << std::string("{\"row\":\"x\",\"type\":\"resign\",\"column\":-4}") << "resign";
        QTest::newRow("positional place") << std::string("[\"place\",4,5]") << "place 4,5";
        QTest::newRow("positional resign") << std::string("[\"resign\"]") << "resign";
    }
    void moves_read() {
        QFETCH(std::string, input);
        QFETCH(QString, expected);
        const auto move = decode_move(j(input.c_str()));
        QVERIFY2(move.has_value(), move ? "" : move.error().c_str());
        QCOMPARE(line(*move), expected);
    }

    void moves_refused_data() {
        QTest::addColumn<std::string>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("a number") << std::string("5") << "invalid type: integer `5`, expected internally tagged enum Move";
        QTest::newRow("another word") << std::string("{\"type\":\"pass\"}")
                                      << "unknown variant `pass`, expected `place` or `resign`";
        QTest::newRow("no tag") << std::string("{\"row\":1,\"column\":2}") << "missing field `type`";
        QTest::newRow("a tag in other letters") << std::string("{\"Type\":\"place\",\"row\":1,\"column\":2}")
                                                << "missing field `type`";
        QTest::newRow("no column") << std::string("{\"type\":\"place\",\"row\":1}") << "missing field `column`";
        QTest::newRow("a negative row") << std::string("{\"type\":\"place\",\"row\":-1,\"column\":2}")
                                        << "invalid value: integer `-1`, expected u64";
        QTest::newRow("a tag that is no string") << std::string("{\"type\":1}")
                                                 << "invalid type: integer `1`, expected variant identifier";
        // The tag is taken off before the rest is counted, so ["place",4] has one element left for
        // a place that needs two, and the message says length 1.
        QTest::newRow("positional place short") << std::string("[\"place\",4]")
                                                << "invalid length 1, expected struct Place with 2 elements";
        // A resign takes nothing after its tag in the positional form. This is stricter than the
        // form with keys, where extra entries are passed over.
        QTest::newRow("positional resign long") << std::string("[\"resign\",1]") << "trailing characters";
    }
    void moves_refused() {
        QFETCH(std::string, input);
        QFETCH(QString, message);
        const auto move = decode_move(j(input.c_str()));
        QVERIFY(!move.has_value());
        QCOMPARE(QString::fromStdString(move.error()), message);
    }

    void legal_moves_keep_what_reads_in_order() {
        const auto values = j("[{\"type\":\"place\",\"row\":2,\"column\":3}, 5, {\"type\":\"castle\"},"
                              " {\"type\":\"place\",\"row\":1}, {\"type\":\"resign\"},"
                              " {\"type\":\"place\",\"row\":2,\"column\":3}]")
                                .get<std::vector<Json>>();
        // Of the six entries three do not read: the number, the unknown type and the place without
        // a column. They are dropped without an error, the others keep their order, and the
        // repeated 2,3 stays in twice.
        const auto moves = legal_moves(values);
        QCOMPARE(moves.size(), 3u);
        QCOMPARE(moves[0], Move::place(2, 3));
        QCOMPARE(moves[1], Move::resign());
        QCOMPARE(moves[2], Move::place(2, 3));
        QVERIFY(legal_moves({}).empty());
    }

    void moves_compare_by_their_fields() {
        QCOMPARE(Move::resign(), Move::resign());
        QCOMPARE(Move::place(2, 3), Move::place(2, 3));
        QVERIFY(Move::place(2, 3) != Move::place(3, 2));
        // A place at 0,0 is the case where comparing row and column alone could take it for a
        // resign; the kind of move has to count as well.
        QVERIFY(Move::place(0, 0) != Move::resign());
    }

    void moves_are_written_type_first() {
        // The dumped text is compared, not the tree, so the order in which encode() adds its keys
        // matters.
        QCOMPARE(QString::fromStdString(encode(Move::place(2, 3)).dump()),
                 QString("{\"type\":\"place\",\"row\":2,\"column\":3}"));
        QCOMPARE(QString::fromStdString(encode(Move::resign()).dump()), QString("{\"type\":\"resign\"}"));
        // What goes out reads back as the same move.
        QCOMPARE(*decode_move(encode(Move::place(7, 0))), Move::place(7, 0));
    }

    void square_names_data() {
        QTest::addColumn<qulonglong>("row");
        QTest::addColumn<qulonglong>("column");
        QTest::addColumn<QString>("name");
        // The column gives the letter and the row plus one gives the number: row 2, column 3 is
        // d3. Columns past the last letter stay at z, so 9,40 becomes z10 and such names are no
        // longer unique.
        QTest::newRow("top left") << 0ull << 0ull << "a1";
        QTest::newRow("row 2, column 3") << 2ull << 3ull << "d3";
        QTest::newRow("bottom right") << 7ull << 7ull << "h8";
        QTest::newRow("column 24") << 0ull << 24ull << "y1";
        QTest::newRow("beyond the alphabet") << 9ull << 40ull << "z10";
    }
    void square_names() {
        QFETCH(qulonglong, row);
        QFETCH(qulonglong, column);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(square_name(row, column)), name);
    }
};

// No application object is made, which is enough here because the records are plain values and no
// test waits for events.
QTEST_APPLESS_MAIN(ReversiRecordsTest)
#include "tst_reversi_records.moc"

// The position and moves as the server sends them: reading in both forms, the
// messages of what does not read, writing a move, and the board helpers.

#include <QtTest>

#include "protocols/fourinarow/src/lib/records.h"

using namespace fourinarow;

namespace {

// Feeds JSON to read_view and read_move and compares either the whole record or the exact error
// text, then checks writing moves and the board arithmetic of piece, landing and cell_name. The
// rendering helpers flatten a record into one short string, so a table row can state everything it
// expects in a single column. Rows that should read and rows that should be refused have separate
// slots, because a result holds either a value or an error. No window or application object is
// needed.
Json j(const char* text) { return Json::parse(text); }

// Writes each cell as "column,row", column first, separated by spaces; an empty list gives an
// empty string.
QString cells(const std::vector<Cell>& list) {
    QStringList out;
    for (const auto& c : list) out << QString("%1,%2").arg(c.column).arg(c.row);
    return out.join(' ');
}

// A compact rendering of everything a view holds.
QString rendered(const View& v) {
    // An absent last or result prints "-", while a result that is present with empty texts prints
    // ":", so the two cases stay distinguishable in the expected strings.
    return QString("%1 %2x%3 [%4] x=%5 next=%6 last=%7 line=%8 result=%9")
        .arg(QString::fromStdString(v.variant))
        .arg(v.columns)
        .arg(v.rows)
        .arg(QString::fromStdString([&] {
            std::string all;
            for (const auto& r : v.board) all += (all.empty() ? "" : "/") + r;
            return all;
        }()))
        .arg(QString::fromStdString(v.x))
        .arg(QString::fromStdString(v.next))
        .arg(v.last ? cells({*v.last}) : QString("-"))
        .arg(cells(v.line))
        .arg(v.result ? QString("%1:%2").arg(QString::fromStdString(v.result->winner),
                                             QString::fromStdString(v.result->end))
                      : QString("-"));
}

// Whatever is neither a Drop nor a Place falls through to "resign", so another kind of move would
// need its own test before the last return.
QString rendered(const Move& m) {
    if (const auto* d = std::get_if<Drop>(&m)) return QString("drop %1").arg(d->column);
    if (const auto* p = std::get_if<Place>(&m)) return QString("place %1,%2").arg(p->column).arg(p->row);
    return "resign";
}

const char* EMPTY_ROWS = R"("board": [".......", ".......", ".......", ".......", ".......", "......."])";

// Splices extra in just before the closing brace, so a non-empty extra has to begin with a comma.
// The fields before it are the required ones, which makes start() alone a minimal readable
// position.
QByteArray start(const char* extra = "") {
    return QByteArray(R"({"variant": "four", "columns": 7, "rows": 6, )") + EMPTY_ROWS + ", \"next\": \"x\"" + extra +
           "}";
}

// The row count stays 6 however many strings are passed. Tests use that to build boards with fewer
// strings than rows, and one overrides it with 0.
View board_of(std::uint64_t columns, std::vector<std::string> rows) {
    View v;
    v.variant = "four";
    v.columns = columns;
    v.rows = 6;
    v.board = std::move(rows);
    v.next = "x";
    return v;
}

}  // namespace

// Each slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void view_reads_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        const QString empty = "......./......./......./......./......./.......";
        // Four fields may be left out: x becomes an empty text, line an empty list, and last and
        // result hold nothing.
        QTest::newRow("defaults") << start() << "four 7x6 [" + empty + "] x= next=x last=- line= result=-";
        // An empty object still counts as a result, with both texts empty, whereas a null last
        // reads the same as a missing one.
        QTest::newRow("empty result, null last")
            << start(R"(, "result": {}, "last": null)") << "four 7x6 [" + empty + "] x= next=x last=- line= result=:";
        QTest::newRow("unknown key ignored") << start(R"(, "moves": [1, 2])")
                                             << "four 7x6 [" + empty + "] x= next=x last=- line= result=-";
        // Both forms of a cell may be mixed in one list. The object with row 2 and column 0 prints
        // as 0,2 because the keys decide, not their order.
        QTest::newRow("every field, keys in any order")
            << QByteArray(R"({"result": {"end": "line", "winner": "o"}, "line": [{"row": 2, "column": 0}, [1, 1]],
                "last": [1, 1], "next": "o", "x": "p-ann", "board": ["o..", ".o.", "o.x"], "rows": 3,
                "columns": 3, "variant": "three"})")
            << "three 3x3 [o../.o./o.x] x=p-ann next=o last=1,1 line=0,2 1,1 result=o:line";
        // Fields are taken by position, with x before next: "p-bob" is x and the final "x" is the
        // side to move.
        QTest::newRow("array form, trailing fields left off")
            << QByteArray(R"(["four", 2, 1, [".."], "p-bob", "x"])") << "four 2x1 [..] x=p-bob next=x last=- line= result=-";
    }
    void view_reads() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        const auto view = read_view(Json::parse(input.toStdString()));
        // error() is reached only when the read failed; a successful read passes an empty text
        // instead.
        QVERIFY2(view, view ? "" : view.error().c_str());
        QCOMPARE(rendered(*view), expected);
    }

    void view_refused_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        // The board has no strings although rows is 6, yet the message names the absent field and
        // not that mismatch.
        QTest::newRow("no next") << QByteArray(R"({"variant": "four", "columns": 7, "rows": 6, "board": []})")
                                 << "missing field `next`";
        QTest::newRow("no variant") << QByteArray(R"({"columns": 7, "rows": 6, "board": [], "next": "x"})")
                                    << "missing field `variant`";
        QTest::newRow("null winner") << start(R"(, "result": {"winner": null})")
                                     << "invalid type: null, expected a string";
        // Leaving x out is allowed but null is not, so a default covers absence only. The same
        // holds for line below.
        QTest::newRow("null x") << start(R"(, "x": null)") << "invalid type: null, expected a string";
        QTest::newRow("null line") << start(R"(, "line": null)") << "invalid type: null, expected a sequence";
        QTest::newRow("rows as text")
            << QByteArray(R"({"variant": "four", "columns": 7, "rows": "6", "board": [], "next": "x"})")
            << "invalid type: string \"6\", expected u64";
        // A negative integer is the right type with a value out of range, hence "invalid value";
        // text and fractions are reported as "invalid type".
        QTest::newRow("negative column") << start(R"(, "last": {"column": -1, "row": 0})")
                                         << "invalid value: integer `-1`, expected u64";
        QTest::newRow("fraction") << start(R"(, "last": {"column": 1.5, "row": 0})")
                                  << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("last not a cell") << start(R"(, "last": 5)") << "invalid type: integer `5`, expected struct Cell";
        QTest::newRow("result not a record") << start(", \"result\": \"x\"")
                                             << "invalid type: string \"x\", expected struct Ended";
        QTest::newRow("not a record") << QByteArray("17") << "invalid type: integer `17`, expected struct View";
        // The array form has nine places, ending with last, line and result. The tenth element, 4,
        // is what gets refused.
        QTest::newRow("array too long") << QByteArray(R"(["four", 1, 1, ["."], "", "x", null, [], null, 4])")
                                        << "trailing characters";
    }
    void view_refused() {
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        const auto view = read_view(Json::parse(input.toStdString()));
        QVERIFY(!view);
        QCOMPARE(QString::fromStdString(view.error()), message);
    }

    void move_reads_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("drop") << QByteArray(R"({"type": "drop", "column": 3})") << "drop 3";
        // The type may follow the other keys, and a drop ignores a row it has no use for.
        QTest::newRow("type last, row ignored") << QByteArray(R"({"column": 4, "row": 9, "type": "drop"})") << "drop 4";
        QTest::newRow("place") << QByteArray(R"({"type": "place", "column": 0, "row": 2})") << "place 0,2";
        QTest::newRow("resign with extras") << QByteArray(R"({"type": "resign", "column": 1})") << "resign";
        QTest::newRow("array drop") << QByteArray(R"(["drop", 5])") << "drop 5";
        QTest::newRow("array place") << QByteArray(R"(["place", 1, 2])") << "place 1,2";
        QTest::newRow("array resign") << QByteArray(R"(["resign"])") << "resign";
    }
    void move_reads() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        const auto move = read_move(Json::parse(input.toStdString()));
        QVERIFY2(move, move ? "" : move.error().c_str());
        QCOMPARE(rendered(*move), expected);
    }

    void move_refused_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown type") << QByteArray(R"({"type": "pass"})")
                                      << "unknown variant `pass`, expected one of `drop`, `place`, `resign`";
        QTest::newRow("no type") << QByteArray(R"({"column": 3})") << "missing field `type`";
        QTest::newRow("type not text") << QByteArray(R"({"type": 3})")
                                       << "invalid type: integer `3`, expected variant identifier";
        QTest::newRow("drop without column") << QByteArray(R"({"type": "drop"})") << "missing field `column`";
        QTest::newRow("place without row") << QByteArray(R"({"type": "place", "column": 1})") << "missing field `row`";
        QTest::newRow("negative column") << QByteArray(R"({"type": "drop", "column": -2})")
                                         << "invalid value: integer `-2`, expected u64";
        // A value that is neither an object nor an array is refused as a whole, before a type is
        // looked for.
        QTest::newRow("number") << QByteArray("17") << "invalid type: integer `17`, expected internally tagged enum Move";
        QTest::newRow("null") << QByteArray("null") << "invalid type: null, expected internally tagged enum Move";
        QTest::newRow("array with too much") << QByteArray(R"(["drop", 1, 2])") << "trailing characters";
        // The array form is strict where the object form is lenient: an extra key beside "resign"
        // is ignored above, but an extra element is an error, worded differently from the one for
        // a drop.
        QTest::newRow("resign array with a field") << QByteArray(R"(["resign", 1])")
                                                   << "invalid length 1, expected struct Resign with 0 elements";
        // The type is the first element, so an empty array gives the same message as an object
        // without that key.
        QTest::newRow("empty array") << QByteArray("[]") << "missing field `type`";
    }
    void move_refused() {
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        const auto move = read_move(Json::parse(input.toStdString()));
        QVERIFY(!move);
        QCOMPARE(QString::fromStdString(move.error()), message);
    }

    void legal_moves_skip_what_does_not_read() {
        const auto values = j(R"([{"type": "drop", "column": 2}, 17, {"type": "castle"}, {"type": "place", "column": 1},
                                  {"column": 4, "type": "drop", "row": 9}])");
        const auto moves = legal_moves(values.get<std::vector<Json>>());
        // Two of five entries survive, in their original order. The number, the unknown type and
        // the placement without a row are dropped without failing the rest of the list.
        QCOMPARE(moves, (std::vector<Move>{Drop{2}, Drop{4}}));
    }

    void moves_write_in_key_order_and_read_back() {
        // The comparison is on text, so key order counts: type comes first. Alphabetical order
        // would put column ahead of it and fail here.
        QCOMPARE(write_move(Place{1, 2}).dump(), std::string(R"({"type":"place","column":1,"row":2})"));
        QCOMPARE(write_move(Drop{6}).dump(), std::string(R"({"type":"drop","column":6})"));
        QCOMPARE(write_move(Resign{}).dump(), std::string(R"({"type":"resign"})"));
        for (const Move& m : {Move{Drop{0}}, Move{Place{5, 4}}, Move{Resign{}}}) QCOMPARE(*read_move(write_move(m)), m);
    }

    void piece_counts_characters() {
        // A row shorter than the board, and a two-byte letter that is one column.
        const View v = board_of(7, {"x.o", "x\u00e9.o"});
        QCOMPARE(piece(v, {0, 0}), std::optional<char32_t>(U'x'));
        // A dot reads as no piece, the same answer as a place past the end of the string.
        QCOMPARE(piece(v, {1, 0}), std::nullopt);
        QCOMPARE(piece(v, {2, 0}), std::optional<char32_t>(U'o'));
        for (std::uint64_t c = 3; c < 7; ++c) QCOMPARE(piece(v, {c, 0}), std::nullopt);
        QCOMPARE(piece(v, {1, 1}), std::optional<char32_t>(U'\u00e9'));
        // Counted in UTF-8 bytes, index 3 would be the dot, since the accented letter takes
        // indexes 1 and 2. Counted in characters it is the o.
        QCOMPARE(piece(v, {3, 1}), std::optional<char32_t>(U'o'));
        QCOMPARE(piece(v, {0, 2}), std::nullopt);  // no such row string
    }

    void landing_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");  // cell and its name, or "none"
        const QStringList bottom_x = {".......", ".......", ".......", ".......", ".......", "x......"};
        // Row 5 is taken, so the disc stops at row 4. Names count from the bottom: 6 - 4 = 2,
        // giving A2.
        QTest::newRow("on a disc") << bottom_x << 0 << "0,4 A2";
        QTest::newRow("empty column") << bottom_x << 1 << "1,5 B1";
        QTest::newRow("full column") << QStringList{"o", "x", "o", "x", "o", "x"} << 0 << "none";
        // Rows without a string count as empty, so the disc lands in row 5 even though row 0 holds
        // an x.
        QTest::newRow("fewer strings than rows") << QStringList{"x"} << 0 << "0,5 A1";
        // Column 40 is not checked against the width of 7. It lands on the bottom row, and its
        // name shows "?" for want of a letter.
        QTest::newRow("beyond every string") << bottom_x << 40 << "40,5 ?1";
    }
    void landing() {
        QFETCH(QStringList, rows);
        QFETCH(int, column);
        QFETCH(QString, expected);
        std::vector<std::string> board;
        for (const auto& r : rows) board.push_back(r.toStdString());
        const View v = board_of(7, board);
        // The namespace is spelled out because the slot has the same name and would hide the
        // function.
        const auto cell = fourinarow::landing(v, static_cast<std::uint64_t>(column));
        QCOMPARE(cell ? QString("%1 %2").arg(cells({*cell}), QString::fromStdString(cell_name(*cell, v.rows)))
                      : QString("none"),
                 expected);
    }

    // With no rows there is no bottom row to land on. The count is unsigned, so 0 - 1 would wrap
    // to a huge row; the expected answer is no cell in every column.
    void no_rows_no_landing() {
        View v = board_of(7, {});
        v.rows = 0;
        for (std::uint64_t c = 0; c < 7; ++c) QCOMPARE(fourinarow::landing(v, c), std::nullopt);
    }

    void cell_names_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("name");
        QTest::newRow("bottom left") << 0 << 5 << 6 << "A1";
        QTest::newRow("top right") << 6 << 0 << 6 << "G6";
        // Letters run from A for column 0 to G for column 6; column 7 gets "?" and keeps its row
        // number.
        QTest::newRow("no letter") << 7 << 0 << 6 << "?6";
        // Row 8 of 6 would give 6 - 8, below zero; the number stops at 0 and does not wrap.
        QTest::newRow("below the board") << 0 << 8 << 6 << "A0";
    }
    void cell_names() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, rows);
        QFETCH(QString, name);
        // The casts are explicit because braces refuse a narrowing conversion from int to an
        // unsigned type.
        QCOMPARE(QString::fromStdString(cell_name({std::uint64_t(column), std::uint64_t(row)}, std::uint64_t(rows))),
                 name);
    }
};

QTEST_APPLESS_MAIN(TestRecords)
#include "tst_fourinarow_records.moc"

// The records as the server sends them: views, last moves, results, cells and moves in
// object and array form with the reader's messages, the legal-move list, writing a
// move, and the queries over a board (pieces, counts, captures, square names).

#include <QtTest>

#include "protocols/draughts/src/lib/records.h"

using namespace draughts;

namespace {

// Feeds JSON text to read_view, read_move and legal_moves and compares the records, or the exact
// error text, with literals, then runs the board queries on View values built by hand. Slots named
// with _data fill a table, and Qt Test runs the slot of the same base name once for each row. No
// slot keeps state for another, so they can run alone or in a different order. The messages are
// compared whole, so a change of wording in the reader shows up here.
Json j(const char* text) { return Json::parse(text); }

// Gives an empty string for a view that did read, because calling error() on an std::expected that
// holds a value is undefined.
QString failure_of(const std::expected<View, std::string>& read) {
    return read ? QString() : QString::fromStdString(read.error());
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_view_reads_with_its_defaults() {
        // The unknown key "extra" must be skipped, not refused. Only board and next are given, so
        // the other fields have to come from their defaults.
        const auto read = read_view(j(R"({"board":["..","d."],"next":"dark","extra":[1,2]})"));
        // QVERIFY leaves the slot when it fails, so the lines below never dereference a read that
        // holds an error.
        QVERIFY(read);
        QCOMPARE(read->variant, std::string());
        QCOMPARE(read->quiet, std::uint64_t(0));
        QCOMPARE(read->draw_offer, std::string());
        QVERIFY(!read->last);
        QVERIFY(!read->result);
        QVERIFY(read->dark_next());
    }

    void a_full_view_in_both_forms() {
        const char* object = R"({"variant":"english","board":[".l","D."],"next":"light",
            "last":{"side":"light","path":[{"row":0,"col":1},{"col":0,"row":1}],"captured":[[0,0]],"crowned":true},
            "quiet":7,"draw_offer":"dark","result":{"winner":"light","reason":"agreement"}})";
        // In array form position replaces the key: variant, board, next, last, quiet, draw_offer,
        // result. Both texts also mix the forms one level down: the object text has an array cell
        // in captured, and this one has an object cell there.
        const char* array = R"(["english",[".l","D."],"light",
            ["light",[[0,1],[1,0]],[{"row":0,"col":0}],true],7,"dark",["light","agreement"]])";
        for (const char* text : {object, array}) {
            const auto read = read_view(j(text));
            QVERIFY2(read, text);
            QCOMPARE(read->board, (std::vector<std::string>{".l", "D."}));
            QVERIFY(!read->dark_next());
            // The object text writes its second cell with col before row, so {1, 0} shows that
            // cells are read by key and not by the order in the text.
            QCOMPARE(read->last->path, (std::vector<Cell>{{0, 1}, {1, 0}}));
            QCOMPARE(read->last->captured, (std::vector<Cell>{Cell{0, 0}}));
            QVERIFY(read->last->crowned);
            QCOMPARE(read->quiet, std::uint64_t(7));
            QCOMPARE(read->draw_offer, std::string("dark"));
            QCOMPARE(read->result, std::optional<Ended>(Ended{"light", "agreement"}));
        }
    }

    void nulls_for_last_and_result_mean_none() {
        const auto read = read_view(j(R"({"board":[],"next":"dark","last":null,"result":null})"));
        QVERIFY(read);
        QVERIFY(!read->last && !read->result);
        // An array may stop after next, its third element. The four fields behind it then take
        // their defaults, just as left-out keys do.
        const auto array = read_view(j(R"(["", [], "dark"])"));
        QVERIFY(array);
        QVERIFY(!array->last);
    }

    void a_view_that_does_not_read_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("no board") << R"({"next":"dark"})" << "missing field `board`";
        QTest::newRow("no next") << R"({"board":[]})" << "missing field `next`";
        QTest::newRow("not an object") << R"("dark")" << R"(invalid type: string "dark", expected struct View)";
        QTest::newRow("a row is no text") << R"({"board":[3],"next":"dark"})"
                                          << "invalid type: integer `3`, expected a string";
        QTest::newRow("null draw offer") << R"({"board":[],"next":"dark","draw_offer":null})"
                                         << "invalid type: null, expected a string";
        // A negative whole number is the right type with a bad value, while 1.5 in the next row is
        // the wrong type, so the two messages begin differently.
        QTest::newRow("negative quiet") << R"({"board":[],"next":"dark","quiet":-1})"
                                        << "invalid value: integer `-1`, expected u64";
        QTest::newRow("fractional quiet") << R"({"board":[],"next":"dark","quiet":1.5})"
                                          << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("a last move without path") << R"({"board":[],"next":"dark","last":{"side":"dark"}})"
                                                  << "missing field `path`";
        QTest::newRow("a cell without col") << R"({"board":[],"next":"dark","last":{"side":"d","path":[{"row":1}]}})"
                                            << "missing field `col`";
        QTest::newRow("a negative row") << R"({"board":[],"next":"dark","last":{"side":"d","path":[[-2,1]]}})"
                                        << "invalid value: integer `-2`, expected u64";
        QTest::newRow("a result of the wrong type") << R"({"board":[],"next":"dark","result":"dark"})"
                                                    << R"(invalid type: string "dark", expected struct Ended)";
        // Seven elements fill the view and the eighth, 9, is left over. Too many elements and too
        // few give different messages, as the next row shows.
        QTest::newRow("an array too long") << R"(["", [], "dark", null, 0, "", null, 9])"
                                           << "trailing characters";
        QTest::newRow("an array too short") << R"([""])"
                                            << "invalid length 1, expected struct View with 7 elements";
        QTest::newRow("a cell array too long") << R"({"board":[],"next":"d","last":["d",[[1,2,3]]]})"
                                               << "trailing characters";
    }
    void a_view_that_does_not_read() {
        QFETCH(QString, state);
        QFETCH(QString, message);
        const auto read = read_view(Json::parse(state.toStdString()));
        QVERIFY(!read);
        QCOMPARE(failure_of(read), message);
    }

    void moves_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");  // empty: does not read
        QTest::addColumn<QString>("message");
        // The expected text is compared character by character after dump(), so key order counts:
        // type before path, and row before col, whatever order or form the input had.
        const QString path = R"({"type":"move","path":[{"row":5,"col":2},{"row":3,"col":4},{"row":1,"col":2}]})";
        QTest::newRow("a move, keys in any order")
            << R"({"path":[{"col":2,"row":5},{"row":3,"col":4},[1,2]],"type":"move"})" << path << "";
        QTest::newRow("a move as an array") << R"(["move",[[5,2],[3,4],[1,2]]])" << path << "";
        // The path here is a number, which would not read as a path, yet the offer does. Keys that
        // the chosen type has no use for are not examined.
        QTest::newRow("offer") << R"({"type":"offer_draw","path":7})" << R"({"type":"offer_draw"})" << "";
        QTest::newRow("accept") << R"(["accept_draw"])" << R"({"type":"accept_draw"})" << "";
        QTest::newRow("resign") << R"({"type":"resign"})" << R"({"type":"resign"})" << "";
        QTest::newRow("no type") << R"({"path":[]})" << "" << "missing field `type`";
        QTest::newRow("unknown type") << R"({"type":"jump"})" << ""
                                      << "unknown variant `jump`, expected one of `move`, `offer_draw`, `accept_draw`, `resign`";
        QTest::newRow("a move without path") << R"({"type":"move"})" << "" << "missing field `path`";
        // The type name is taken off the array before the rest is counted, so ["move"] has length
        // 0 and ["resign",1] in the next row has length 1.
        QTest::newRow("an array move without path") << R"(["move"])" << ""
                                                    << "invalid length 0, expected struct Move with 1 element";
        QTest::newRow("a resignation array too long") << R"(["resign",1])" << ""
                                                      << "invalid length 1, expected struct Resign with 0 elements";
        QTest::newRow("not a move") << "12" << "" << "invalid type: integer `12`, expected internally tagged enum Move";
        QTest::newRow("a fractional column") << R"({"type":"move","path":[{"row":1,"col":0.5}]})" << ""
                                             << "invalid type: floating point `0.5`, expected u64";
    }
    void moves() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QFETCH(QString, message);
        const auto read = read_move(Json::parse(value.toStdString()));
        // An empty written column selects the failure branch. The message column is checked only
        // there, which is why rows that read leave it empty.
        if (written.isEmpty()) {
            QVERIFY(!read);
            QCOMPARE(QString::fromStdString(read.error()), message);
            return;
        }
        QVERIFY2(read, read ? "" : read.error().c_str());
        QCOMPARE(QString::fromStdString(write_move(*read).dump()), written);
    }

    void the_legal_list_keeps_what_reads_in_order() {
        // Of the four entries, the move without a path and the null are dropped without an error,
        // and the other two keep their order.
        const auto moves = legal_moves({j(R"({"type":"resign"})"), j(R"({"type":"move"})"),
                                        j(R"({"type":"move","path":[[1,0],[0,1]]})"), j("null")});
        QCOMPARE(moves, (std::vector<Move>{Resign{}, Step{{{1, 0}, {0, 1}}}}));
        // paths() takes only the steps, so the resignation leaves no empty path behind and indices
        // into the result need not match those into moves.
        QCOMPARE(paths(moves), (std::vector<std::vector<Cell>>{{{1, 0}, {0, 1}}}));
        // Steps are equal only when the whole path is, so a path is not equal to a longer one that
        // begins with it.
        QVERIFY(!(Move(Step{{{1, 0}}}) == Move(Step{{{1, 0}, {0, 1}}})));
    }

    void pieces_counts_and_names() {
        // Row 1 is short; row 2 holds a two-byte character before its pieces, and a
        // piece past the board's size.
        const View view{"", {"dDlL", "d", "\u00e9lL.x"}, "dark", {}, 0, "", {}};
        // Piece holds dark first and king second: D gives {true, true} and l gives {false, false}.
        QCOMPARE(view.piece(0, 1), std::optional<Piece>(Piece{true, true}));
        QCOMPARE(view.piece(0, 2), std::optional<Piece>(Piece{false, false}));
        QCOMPARE(view.piece(1, 1), std::nullopt);
        QCOMPARE(view.piece(2, 0), std::nullopt);
        // Columns count characters, not bytes. The l is character 1 but byte 2 of its row, because
        // the first character takes two bytes.
        QCOMPARE(view.piece(2, 1), std::optional<Piece>(Piece{false, false}));
        QCOMPARE(view.piece(2, 2), std::optional<Piece>(Piece{false, true}));
        QCOMPARE(view.piece(3, 0), std::nullopt);
        QCOMPARE(view.piece(0, 3), std::nullopt);  // past the board's three columns
        // Count holds men, then kings. The dark men stand on (0,0) and (1,0) and the dark king on
        // (0,1), which gives {2, 1}.
        QCOMPARE(view.counted(true), (View::Count{2, 1}));
        // Three rows: column 3 ("L" of row 0) lies outside the board.
        QCOMPARE(view.counted(false), (View::Count{2, 1}));
        // The arguments are row, column and board size. Row 0 is the top, so the number is size
        // minus row: 8 - 7 = 1 gives a1.
        QCOMPARE(square_name(7, 0, 8), std::string("a1"));
        QCOMPARE(square_name(0, 7, 8), std::string("h8"));
        QCOMPARE(square_name(0, 9, 10), std::string("j10"));
        // Column 10 has no letter and becomes "?", while the number is still worked out as 10 - 2
        // = 8.
        QCOMPARE(square_name(2, 10, 10), std::string("?8"));
        QCOMPARE(square_name(8, 1, 8), std::string("b0"));
    }

    void captures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("one cell") << "[[5,2]]" << false;
        QTest::newRow("one diagonal step") << "[[5,2],[4,3]]" << false;
        QTest::newRow("a jump over an empty square") << "[[5,0],[3,2]]" << false;
        // From (6,1) to (4,3) the middle square is (5,2), which holds a d. Neither the colour of
        // the jumped piece nor the d already on the landing square matters to the answer.
        QTest::newRow("a jump over an own man") << "[[6,1],[4,3]]" << true;
        // The first jump passes over the empty (4,1), the second over the d on (4,3). One jump
        // over a piece is enough for the whole path to count as a capture.
        QTest::newRow("the second jump takes") << "[[5,0],[3,2],[5,4]]" << true;
        QTest::newRow("towards the left edge") << "[[3,2],[5,0]]" << false;
        QTest::newRow("off the board's left") << "[[2,1],[4,-1]]" << false;
    }
    void captures() {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        const View view{"", {"........", "........", "........", "........", "...d....", "d.d.....", ".d......",
                             "........"},
                        "dark", {}, 0, "", {}};
        std::vector<Cell> cells;
        for (const auto& c : Json::parse(path.toStdString())) {
            // A column before the first stands for a cell off the board.
            const auto col = c[1].get<std::int64_t>();
            // Unsigned subtraction wraps by definition, so -1 becomes the largest 64-bit value.
            // The query must cope with such a column without reading outside a row.
            cells.push_back({c[0].get<std::uint64_t>(), col < 0 ? std::uint64_t(0) - 1 : std::uint64_t(col)});
        }
        QCOMPARE(view.captures(cells), expected);
    }
};

// Nothing here needs an application object or an event loop, so the main function without one is
// enough.
QTEST_APPLESS_MAIN(TestRecords)
#include "tst_draughts_records.moc"

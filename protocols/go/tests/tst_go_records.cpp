// The records as the server sends them: what reads, with which defaults, and the
// reader's message for each kind of bad input; stones by character; the legal moves
// kept in order; moves written with "type" first; point names without "I".

#include <QtTest>

#include "fixture.h"
#include "protocols/go/src/lib/records.h"

using namespace gogame;
using fixture::j;

Q_DECLARE_METATYPE(std::string)

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    // QVERIFY2 prints the position's name, so a failure says which of the five did not decode.
    void the_fixture_positions_read() {
        for (const char* name : {"start", "middle", "passed", "finished", "huge"}) {
            const auto view = decode_view(fixture::position(name).state);
            QVERIFY2(view, name);
        }
        // The dereferences here and below have no check of their own. They rely on the loop above,
        // which has already decoded "middle" and "finished" and leaves the test at the first
        // failure, so it has to stay first.
        const auto middle = *decode_view(fixture::position("middle").state);
        QCOMPARE(middle.size, std::uint64_t(19));
        QCOMPARE(middle.komi, 6.5);
        QCOMPARE(middle.ko, (std::vector<Point>{{4, 3}}));
        // The point is itself optional, so it is compared as an optional: a last move without a
        // point fails the comparison instead of being dereferenced.
        QCOMPARE(middle.last->point, std::optional(Point{5, 3}));
        QCOMPARE(middle.captures.black, 1u);
        const auto finished = *decode_view(fixture::position("finished").state);
        QCOMPARE(finished.result->margin, std::optional(5.5));
        QCOMPARE(finished.result->score->white, 66.0);
        QCOMPARE(finished.result->points->black.size(), std::size_t(6));
    }

    void the_minimal_object_takes_every_default() {
        const auto view = decode_view(j(R"({"size":9,"board":[],"next":"black"})"));
        QVERIFY(view);
        QCOMPARE(view->black, std::string());
        QCOMPARE(view->komi, 0.0);
        QCOMPARE(view->handicap, 0u);
        QCOMPARE(view->captures, (Sides<std::uint32_t>{0, 0}));
        QCOMPARE(view->passes, 0u);
        QVERIFY(view->ko.empty());
        // These three stay empty rather than taking a zero value, so a reader can tell "no count"
        // from a count of nothing. Captures differ: left out, they read as 0 and 0.
        QVERIFY(!view->last && !view->count && !view->result);
        // The positional form, cut after the last required field, reads the same.
        QCOMPARE(decode_view(j(R"([9, [], "", 0, 0, "black"])")), view);
    }

    // Each row holds raw JSON text and a fragment of the message it must produce. Apart from the
    // field under test, the object rows keep size, board and next valid, so the error can only
    // come from that field.
    void reading_rows_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("error");  // empty: reads
        // Missing fields, each named.
        QTest::newRow("no size") << R"({"board":[],"next":"black"})" << "missing field `size`";
        QTest::newRow("no board") << R"({"size":9,"next":"black"})" << "missing field `board`";
        QTest::newRow("no next") << R"({"size":9,"board":[]})" << "missing field `next`";
        QTest::newRow("no point x") << R"({"size":9,"board":[],"next":"black","ko":[{"y":1}]})"
                                    << "missing field `x`";
        QTest::newRow("no point y") << R"({"size":9,"board":[],"next":"black","ko":[{"x":1}]})"
                                    << "missing field `y`";
        // Captures may be left out as a whole, but once given they need both sides; a single side
        // is not filled up with 0.
        QTest::newRow("no sides white") << R"({"size":9,"board":[],"next":"black","captures":{"black":1}})"
                                        << "missing field `white`";
        QTest::newRow("no sides black") << R"({"size":9,"board":[],"next":"black","captures":{"white":1}})"
                                        << "missing field `black`";
        QTest::newRow("no last type") << R"({"size":9,"board":[],"next":"black","last":{"color":"black"}})"
                                      << "missing field `type`";
        // An empty count is refused for want of a score, while an empty result, further down,
        // reads.
        QTest::newRow("no count score") << R"({"size":9,"board":[],"next":"black","count":{}})"
                                        << "missing field `score`";
        // The positional form, short and long.
        QTest::newRow("too short") << R"([9])" << "invalid length 1, expected struct View with 12 elements";
        // Points have a positional form too: [1] gives x and stops before y, and the message names
        // Point rather than View.
        QTest::newRow("point too short") << R"({"size":9,"board":[],"next":"black","ko":[[1]]})"
                                         << "invalid length 1, expected struct Point with 2 elements";
        // The first twelve elements fill the twelve fields of View, with captures in positional
        // form as [0, 0]. The thirteenth, the final 1, is what gets refused.
        QTest::newRow("too long")
            << R"([9, [], "", 0, 0, "black", [0, 0], 0, null, [], null, null, 1])"
            << "trailing";
        // Nulls: absent where optional, a type error elsewhere.
        QTest::newRow("null optionals") << R"({"size":9,"board":[],"next":"black","last":null,"count":null,"result":null})"
                                        << "";
        // A default stands in for an absent key only. A null is a value that is present, so the
        // list does not fall back to empty.
        QTest::newRow("null ko") << R"({"size":9,"board":[],"next":"black","ko":null})"
                                 << "invalid type: null, expected a sequence";
        QTest::newRow("null black") << R"({"size":9,"board":[],"next":"black","black":null})"
                                    << "invalid type: null, expected a string";
        // Kinds and ranges.
        QTest::newRow("unknown keys") << R"({"rules":{"a":[1,{}]},"size":9,"board":[],"next":"white"})" << "";
        // A whole number is accepted for a floating-point field, whereas text holding a number, in
        // the next row, is not converted.
        QTest::newRow("komi integer") << R"({"size":9,"board":[],"next":"black","komi":6})" << "";
        QTest::newRow("komi text") << R"({"size":9,"board":[],"next":"black","komi":"6.5"})"
                                   << "invalid type: string \"6.5\", expected f64";
        // A number of the right kind but out of range is an "invalid value"; a fraction where an
        // integer belongs, as in the next row, is an "invalid type".
        QTest::newRow("size negative") << R"({"size":-1,"board":[],"next":"black"})"
                                       << "invalid value: integer `-1`, expected u64";
        QTest::newRow("handicap fraction") << R"({"size":9,"board":[],"next":"black","handicap":1.5})"
                                           << "invalid type: floating point `1.5`, expected u32";
        // 4294967296 is 2^32, one more than the largest u32, so the row fails at the first value
        // that does not fit instead of wrapping to 0.
        QTest::newRow("passes too big") << R"({"size":9,"board":[],"next":"black","passes":4294967296})"
                                        << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("a text") << R"("go")" << "invalid type: string \"go\", expected struct View";
        QTest::newRow("empty result") << R"({"size":9,"board":[],"next":"black","result":{}})" << "";
        // Decoding does not hold points against the size: (40, 40) reads on a board of 19, so
        // whoever uses ko cannot assume it lies on the board.
        QTest::newRow("far points") << R"({"size":19,"board":[],"next":"black","ko":[{"x":40,"y":40}]})" << "";
    }
    void reading_rows() {
        QFETCH(QString, state);
        QFETCH(QString, error);
        const auto view = decode_view(j(state.toUtf8().constData()));
        if (error.isEmpty()) {
            // The error is asked for only when decoding failed, since a view that reads has none
            // to give.
            QVERIFY2(view, view ? "" : view.error().c_str());
            return;
        }
        QVERIFY(!view);
        // A substring is enough, so a row such as "trailing" need not spell out the whole message.
        QVERIFY2(QString::fromStdString(view.error()).contains(error), view.error().c_str());
        // The tree's text carries no line or column.
        QVERIFY2(!QString::fromStdString(view.error()).contains("line"), view.error().c_str());
    }

    void an_empty_result_has_nobody_winning() {
        const auto view = decode_view(j(R"({"size":9,"board":[],"next":"black","result":{}})"));
        // Comparing with a default Ended checks all that its equality covers at once, and a result
        // read as absent would fail as well.
        QCOMPARE(view->result, std::optional(Ended{}));
    }

    // Only the rows are filled in. The first argument is the column and the second the row; a '.'
    // and a place past the end of a row both give nullopt.
    void stones_are_read_by_character() {
        View view;
        view.board = {"b.w", ".x", "é.b"};
        QCOMPARE(view.stone(0, 0), std::optional(U'b'));
        QCOMPARE(view.stone(1, 0), std::nullopt);
        QCOMPARE(view.stone(2, 0), std::optional(U'w'));
        QCOMPARE(view.stone(3, 0), std::nullopt);
        QCOMPARE(view.stone(1, 1), std::optional(U'x'));  // White as well
        // In UTF-8 the "é" takes two bytes, so the 'b' is byte 3 but character 2; indexing by byte
        // would find the '.' instead.
        QCOMPARE(view.stone(2, 2), std::optional(U'b'));  // after a two-byte character
        QCOMPARE(view.stone(0, 3), std::nullopt);         // below the rows
    }

    void moves_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");  // empty: fails with the error
        QTest::addColumn<QString>("error");
        QTest::newRow("place") << R"({"type":"place","point":{"x":3,"y":15}})"
                               << R"({"type":"place","point":{"x":3,"y":15}})" << "";
        QTest::newRow("tag last") << R"({"point":{"x":1,"y":2},"type":"place"})"
                                  << R"({"type":"place","point":{"x":1,"y":2}})" << "";
        // The point is dropped, not kept: it is absent when the move is written again.
        QTest::newRow("pass skips the rest") << R"({"type":"pass","point":{"x":1,"y":2}})" << R"({"type":"pass"})"
                                             << "";
        QTest::newRow("resign") << R"({"type":"resign"})" << R"({"type":"resign"})" << "";
        QTest::newRow("array form") << R"(["place",{"x":4,"y":5}])" << R"({"type":"place","point":{"x":4,"y":5}})"
                                    << "";
        QTest::newRow("array pass") << R"(["pass"])" << R"({"type":"pass"})" << "";
        QTest::newRow("place without point") << R"({"type":"place"})" << "" << "missing field `point`";
        QTest::newRow("no type") << "{}" << "" << "missing field `type`";
        QTest::newRow("tags are case-sensitive") << R"({"type":"Place"})" << ""
                                                 << "unknown variant `Place`, expected one of `place`, `pass`, `resign`";
        QTest::newRow("a number") << "42" << "" << "expected internally tagged enum Move";
        QTest::newRow("type not text") << R"({"type":1})" << "" << "expected variant identifier";
    }
    void moves() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QFETCH(QString, error);
        const auto move = decode_move(j(value.toUtf8().constData()));
        if (written.isEmpty()) {
            QVERIFY(!move);
            QVERIFY2(QString::fromStdString(move.error()).contains(error), move.error().c_str());
            return;
        }
        QVERIFY2(move, move ? "" : move.error().c_str());
        // Comparing the dumped text, not the parsed value, also pins the order of the keys.
        QCOMPARE(QString::fromStdString(encode(*move).dump()), written);
        QCOMPARE(decode_move(encode(*move)), move);  // reads back equal
    }

    void moves_compare_by_kind_and_point() {
        QVERIFY(place(2, 3) != place(2, 4));
        QVERIFY(place(2, 3) == place(2, 3));
        QVERIFY(Move(Pass{}) == Move(Pass{}));
        QVERIFY(Move(Pass{}) != Move(Resign{}));
    }

    void legal_moves_keep_the_order_and_drop_what_does_not_read() {
        const auto list = j(R"([{"type":"place","point":{"x":3,"y":3}}, {"type":"pass"}, {"type":"bogus"}, 42,
                               {"type":"resign"}, {"type":"pass"}])");
        const std::vector<Json> values(list.begin(), list.end());
        // Six values go in; "bogus" and 42 are skipped without failing the list. The second pass
        // stays, so duplicates are not merged.
        QCOMPARE(legal_moves(values), (std::vector<Move>{place(3, 3), Pass{}, Resign{}, Pass{}}));
        QVERIFY(legal_moves({}).empty());
    }

    void point_names_data() {
        // QTest wants row data of exactly the column's type, hence the ull suffixes below.
        QTest::addColumn<quint64>("x");
        QTest::addColumn<quint64>("y");
        QTest::addColumn<quint64>("size");
        QTest::addColumn<QString>("name");
        QTest::newRow("top left") << 0ull << 0ull << 19ull << "A19";
        // Column 8 would be I, which is skipped, so it becomes J. The row number counts from the
        // bottom, size minus y: 19 - 0 = 19.
        QTest::newRow("no I") << 8ull << 0ull << 19ull << "J19";
        QTest::newRow("D4") << 3ull << 15ull << 19ull << "D4";
        QTest::newRow("bottom right") << 18ull << 18ull << 19ull << "T1";
        QTest::newRow("middle of 9") << 4ull << 4ull << 9ull << "E5";
        QTest::newRow("last letter") << 24ull << 0ull << 25ull << "Z25";
        QTest::newRow("past the letters") << 25ull << 0ull << 26ull << "?26";
        // 19 - 20 would wrap around in unsigned arithmetic; the name has to show 0 instead.
        QTest::newRow("below the board") << 0ull << 20ull << 19ull << "A0";
    }
    void point_names() {
        QFETCH(quint64, x);
        QFETCH(quint64, y);
        QFETCH(quint64, size);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(point_name(x, y, size)), name);
    }
};

// Runs the private slots as tests, where a slot ending in _data supplies the rows for its
// namesake. The class lives in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestRecords)
#include "tst_go_records.moc"

// The records as the server sends them: what reads, with which defaults, and the
// reader's message for each kind of bad input; the legal moves kept in order with the
// unreadable ones left out; moves written with "type" first.

#include <QtTest>

#include "fixture.h"
#include "protocols/crestcount/src/lib/records.h"

using namespace crestcount;
using fixture::j;

namespace {

// The smallest state that reads: the three required fields.
constexpr const char* MINIMAL = R"({"heights":[3,5,7,9,11,13,11,9,7,5,3],"turn_seat":0,"phase":"roll"})";

// MINIMAL is parsed afresh on each call, so no row can change what another row sees. The key is
// added when MINIMAL lacks it, like "markers", and replaced when it is there, like "heights". The
// rest of the state stays readable, so an error must come from the value under test.
Json minimal_with(const char* key, Json value) {
    Json state = j(MINIMAL);
    state[key] = std::move(value);
    return state;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the slot of
// the same name without that ending, which then runs once per row and takes its values with
// QFETCH, so the two names must change together.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void the_fixture_positions_read() {
        // The fixture's name is the failure message, since the loop would otherwise not tell which
        // position failed.
        for (const char* name : {"start", "climbing", "decide", "other", "busted", "finished"})
            QVERIFY2(read_view(fixture::position(name).state), name);
        // The dereference without a check relies on the loop above: QVERIFY2 leaves the function
        // when "decide" does not read.
        const auto decide = *read_view(fixture::position("decide").state);
        QCOMPARE(decide.markers.size(), std::size_t(3));
        // The arrays start at peak 2, so index 2 is peak 4, held by seat 1, and index 5 two lines
        // on is peak 7.
        QCOMPARE(decide.owners[2], std::optional<std::uint64_t>(1));
        QCOMPARE(decide.runners[5], std::uint8_t(5));
        QCOMPARE(decide.dice, (std::vector<std::uint8_t>{3, 4, 2, 5}));
        const auto busted = *read_view(fixture::position("busted").state);
        QCOMPARE(busted.last, std::optional(Last{0, true, {1, 1, 6, 6}}));
    }

    // Each optional field is checked by its own value first; the checked view then serves as the
    // yardstick for the two other spellings of the same state below.
    void a_minimal_state_takes_every_default() {
        const auto view = read_view(j(MINIMAL));
        QVERIFY(view);
        QVERIFY(!view->seat);
        QVERIFY(view->markers.empty());
        for (const auto& owner : view->owners) QVERIFY(!owner);
        QVERIFY(view->won.empty());
        QCOMPARE(view->columns_to_win, std::uint8_t(3));
        QVERIFY(view->dice.empty());
        for (const auto runner : view->runners) QCOMPARE(runner, std::uint8_t(0));
        QVERIFY(!view->last && !view->winner_seat && !view->resigned_seat);
        QVERIFY(view->out.empty());
        // Nulls where the state allows them mean none.
        Json nulls = j(MINIMAL);
        // These four keys accept an explicit null. That does not hold for lists: a null "markers"
        // is refused in reading_rows_data.
        for (const char* key : {"seat", "last", "winner_seat", "resigned_seat"}) nulls[key] = nullptr;
        // Whole results are compared, so a null that disturbed some other field would show up too.
        QCOMPARE(read_view(nulls), view);
        // The array form: the first eight fields, the rest by default.
        QCOMPARE(read_view(j(R"([null, [3,5,7,9,11,13,11,9,7,5,3], [], [null,null,null,null,null,null,null,null,null,null,null], [], 3, 0, "roll"])")),
                 view);
    }

    // A row with an empty error must read; otherwise the text must match in full, wording and
    // backquotes included, so a reworded reader message fails here.
    void reading_rows_data() {
        QTest::addColumn<Json>("state");
        QTest::addColumn<QString>("error");  // empty: reads
        QTest::newRow("no heights") << Json(j(R"({"turn_seat":0,"phase":"roll"})")) << "missing field `heights`";
        // With heights, turn_seat and phase all absent the message names heights, which fixes
        // which missing field is reported first.
        QTest::newRow("none of the three") << Json(j(R"({"seat":0})")) << "missing field `heights`";
        QTest::newRow("no turn seat") << Json(j(R"({"heights":[1,1,1,1,1,1,1,1,1,1,1],"phase":"roll"})"))
                                      << "missing field `turn_seat`";
        QTest::newRow("no phase") << Json(j(R"({"heights":[1,1,1,1,1,1,1,1,1,1,1],"turn_seat":0})"))
                                  << "missing field `phase`";
        QTest::newRow("ten heights") << minimal_with("heights", j("[1,1,1,1,1,1,1,1,1,1]"))
                                     << "invalid length 10, expected an array of length 11";
        QTest::newRow("twelve heights") << minimal_with("heights", j("[1,1,1,1,1,1,1,1,1,1,1,1]"))
                                        << "invalid length 12, expected an array of length 11";
        // 256 is one more than a u8 holds; it has to be refused instead of wrapping round to 0.
        QTest::newRow("height 256") << minimal_with("heights", j("[256,1,1,1,1,1,1,1,1,1,1]"))
                                    << "invalid value: integer `256`, expected u8";
        // 7.0 is refused although its value is whole: the number's written form decides, not its
        // value.
        QTest::newRow("height 7.0") << minimal_with("heights", j("[7.0,1,1,1,1,1,1,1,1,1,1]"))
                                    << "invalid type: floating point `7.0`, expected u8";
        QTest::newRow("short markers row") << minimal_with("markers", j("[[0,0,0]]"))
                                           << "invalid length 3, expected an array of length 11";
        // A default stands in for an absent key, not for a null one, so a null list is a type
        // error.
        QTest::newRow("null markers") << minimal_with("markers", nullptr) << "invalid type: null, expected a sequence";
        QTest::newRow("short runners") << minimal_with("runners", j("[]"))
                                       << "invalid length 0, expected an array of length 11";
        QTest::newRow("owner not a seat") << minimal_with("owners", j(R"([null,null,"x",null,null,null,null,null,null,null,null])"))
                                          << "invalid type: string \"x\", expected u64";
        QTest::newRow("out of numbers") << minimal_with("out", j("[0]")) << "invalid type: integer `0`, expected a boolean";
        // The seat is read as a signed number, so -1 passes here; a_negative_seat_matches_no_seat
        // shows what becomes of it.
        QTest::newRow("negative seat") << minimal_with("seat", -1) << "";
        QTest::newRow("unknown key") << minimal_with("version", 2) << "";
        // Inside "last" the dice may be absent, while the next row shows that "busted" may not.
        QTest::newRow("last without dice") << minimal_with("last", j(R"({"seat":1,"busted":false})")) << "";
        QTest::newRow("last without busted") << minimal_with("last", j(R"({"seat":1})")) << "missing field `busted`";
        // Seven entries stop just before the phase, the eighth and last one required. The message
        // still gives the full 14 fields, not the minimum of eight.
        QTest::newRow("array too short") << Json(j(R"([null, [1,1,1,1,1,1,1,1,1,1,1], [], [null,null,null,null,null,null,null,null,null,null,null], [], 3, 0])"))
                                         << "invalid length 7, expected struct View with 14 elements";
        QTest::newRow("not an object") << Json(5) << "invalid type: integer `5`, expected struct View";
    }
    void reading_rows() {
        QFETCH(Json, state);
        QFETCH(QString, error);
        const auto view = read_view(state);
        if (error.isEmpty()) {
            // The conditional asks for the error only when there is no value, because QVERIFY2 may
            // evaluate its message even when the check passes.
            QVERIFY2(view, view ? "" : view.error().c_str());
        } else {
            QVERIFY(!view);
            QCOMPARE(QString::fromStdString(view.error()), error);
        }
    }

    // The number is kept as it was sent, but viewer() gives no seat for it, so code that needs the
    // viewer's own seat should ask viewer() and not use the raw field as an index.
    void a_negative_seat_matches_no_seat() {
        const auto view = *read_view(minimal_with("seat", -1));
        QCOMPARE(view.seat, std::optional<std::int64_t>(-1));
        QVERIFY(!view.viewer());
    }

    // Rows that must not read leave "written" as an empty Json, which moves() never compares
    // because it returns first.
    void moves_data() {
        QTest::addColumn<Json>("value");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<Json>("written");  // what the move writes back as
        QTest::newRow("roll") << j(R"({"type":"roll"})") << true << j(R"({"type":"roll"})");
        // Columns on a roll are ignored on reading and are gone on writing, so what is sent on can
        // be shorter than what came in.
        QTest::newRow("roll with columns") << j(R"({"columns":[7],"type":"roll"})") << true << j(R"({"type":"roll"})");
        QTest::newRow("split of one") << j(R"({"type":"split","columns":[7]})") << true
                                      << j(R"({"type":"split","columns":[7]})");
        // A split needs the columns key but not a column in it: the empty list reads, while the
        // row without the key further down fails.
        QTest::newRow("split of none") << j(R"({"type":"split","columns":[]})") << true
                                       << j(R"({"type":"split","columns":[]})");
        // Reading does not depend on the key order, but writing does fix it, so type moves to the
        // front here.
        QTest::newRow("split, type last") << j(R"({"columns":[6,6],"type":"split"})") << true
                                          << j(R"({"type":"split","columns":[6,6]})");
        QTest::newRow("split array form") << j(R"(["split",[7,9]])") << true << j(R"({"type":"split","columns":[7,9]})");
        QTest::newRow("stop") << j(R"({"type":"stop","extra":{}})") << true << j(R"({"type":"stop"})");
        QTest::newRow("resign") << j(R"({"type":"resign"})") << true << j(R"({"type":"resign"})");
        QTest::newRow("split without columns") << j(R"({"type":"split"})") << false << Json();
        QTest::newRow("capital tag") << j(R"({"type":"Roll"})") << false << Json();
        QTest::newRow("no tag") << j(R"({"columns":[7]})") << false << Json();
        QTest::newRow("tag not a text") << j(R"({"type":1})") << false << Json();
        QTest::newRow("a number") << Json(5) << false << Json();
        // 300 is too large for a column number and makes the whole move unreadable; it is not cut
        // down to fit.
        QTest::newRow("column 300") << j(R"({"type":"split","columns":[300]})") << false << Json();
    }
    void moves() {
        QFETCH(Json, value);
        QFETCH(bool, reads);
        QFETCH(Json, written);
        const auto move = read_move(value);
        QCOMPARE(bool(move), reads);
        // A refused value has no move to dereference, so the write and the round trip are for
        // readable rows.
        if (!reads) return;
        const Json out = write_move(*move);
        // Comparing the dumped text checks the key order along with the values.
        QCOMPARE(out.dump(), written.dump());
        // Reading the written form back must give an equal move, including for input that came in
        // array form or with extra keys.
        QCOMPARE(read_move(out), move);
    }

    void a_field_given_twice_is_refused() {
        // Trees cannot hold a key twice; the reader sees the text as the server sent it.
        const auto view = morvane_api::json::read<View>(
            R"({"heights":[1,1,1,1,1,1,1,1,1,1,1],"turn_seat":0,"phase":"roll","phase":"split"})");
        QVERIFY(!view);
        QCOMPARE(QString::fromStdString(view.error().message), QString("duplicate field `phase`"));
        const auto move = morvane_api::json::read<Move>(R"({"type":"roll","type":"stop"})");
        QVERIFY(!move);
        QCOMPARE(QString::fromStdString(move.error().message), QString("duplicate field `type`"));
        // The repeated key sits in the split's own data here, where the case above repeats the
        // tag, so both places are covered.
        const auto columns = morvane_api::json::read<Move>(R"({"type":"split","columns":[7],"columns":[8]})");
        QVERIFY(!columns);
        QCOMPARE(QString::fromStdString(columns.error().message), QString("duplicate field `columns`"));
    }

    void a_split_without_columns_names_them() {
        // The row in moves_data proves only that this fails; the text of the error is pinned here.
        QCOMPARE(read_move(j(R"({"type":"split"})")).error(), std::string("missing field `columns`"));
    }

    void the_legal_moves_keep_their_order_without_the_unreadable() {
        // Of the five entries, 5 and the capitalised Roll are dropped. Both rolls stay, since
        // equal moves are not merged, and the stop keeps its place between them.
        const std::vector<Json> listed = {j(R"({"type":"roll"})"), Json(5), j(R"({"type":"Roll"})"),
                                          j(R"({"type":"stop"})"), j(R"({"type":"roll"})")};
        QCOMPARE(legal_moves(listed), (std::vector<Move>{Roll{}, Stop{}, Roll{}}));
        QVERIFY(legal_moves({}).empty());
    }

    void still_in_counts_the_markers_rows_and_not_the_resigned() {
        auto state = j(MINIMAL);
        // Three marker rows make three seats, although "out" lists only two. Seat 1 is out, and
        // seat 2 has no entry and so counts as still in, which gives 0 and 2.
        state["markers"] = j("[[0,0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0,0,0]]");
        state["out"] = j("[false, true]");
        QCOMPARE(read_view(state)->still_in(), (std::vector<std::size_t>{0, 2}));
    }
};

// Reading and writing records needs no window system, so a core application is enough and the test
// runs without a display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_crestcount_records.moc"

// The state and the moves as the server sends them: both forms of every record, the
// reader's failure texts, the moves read and written back, and move equality.

#include <QtTest>

#include "protocols/kilnbrook/src/lib/records.h"

using namespace kilnbrook;

namespace {

Json j(const char* text) { return Json::parse(text); }

// The failure rows patch this state, so it must read by itself. Otherwise a row could fail for a
// reason other than the one it names.
constexpr const char* SMALL = R"({"round":1,"stage":1,"phase":"auction","turn_seat":0,"width":12,"height":8})";

// Gives "read" on success, so one text column can hold both outcomes.
QString failure(const std::expected<View, std::string>& read) {
    return read ? QString("read") : QString::fromStdString(read.error());
}

// Builds a state in array form cut or padded to n elements. The null at the front comes before
// round, which makes height the ninth element. The full list has 22, and longer arrays are filled
// up with zeros.
Json array_of(std::size_t n) {
    // round, stage, phase, order, turn_seat, companies, width, height, and what follows
    Json full = j(R"([null,2,1,"fuel",[],0,[],10,10,[],[],[],[],0,false,[],null,null,0,0,false,[]])");
    // Starting from an array makes n = 0 give [] and not a JSON null.
    Json out = Json::array();
    for (std::size_t i = 0; i < n && i < full.size(); ++i) out.push_back(full[i]);
    while (out.size() < n) out.push_back(0);
    return out;
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_small_state_takes_the_defaults() {
        // Fields absent from SMALL must come out empty, zero or false and not as failures.
        const auto view = read_view(j(SMALL));
        QVERIFY(view);
        QVERIFY(!view->seat && !view->auction && !view->bought_furnace);
        QVERIFY(view->towns.empty() && view->companies.empty() && view->winner_seats.empty() && view->order.empty());
        QCOMPARE(view->pile, 0u);
        QCOMPARE(view->ends_at, 0u);
        QVERIFY(!view->ending && !view->last_stage_near);
        QCOMPARE(float(view->width), 12.0f);
    }

    void failures_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("expected");
        // Patching with a plain null removes the member, so this row tests an absent width, not a
        // null one.
        QTest::newRow("no width") << R"({"width":null})" << "missing field `width`";
        // With two fields gone the error names round, so the order in which fields are read
        // decides the text.
        QTest::newRow("first missing named") << R"({"round":null,"height":null})" << "missing field `round`";
        // Keys are matched by exact case: "Round" does not stand in for "round".
        QTest::newRow("key case") << R"({"round":null,"Round":3})" << "missing field `round`";
        // A null is not the same as an absent member. Without pile the state reads with 0, but a
        // null there is refused.
        QTest::newRow("null pile") << R"({"pile":"<null>"})" << "invalid type: null";
        QTest::newRow("null towns") << R"({"towns":"<null>"})" << "invalid type: null";
        // Whole numbers written with a fraction are refused for integer fields, even when the
        // fraction is zero.
        QTest::newRow("round with fraction") << R"({"round":2.0})" << "invalid type: floating point";
        QTest::newRow("negative turn seat") << R"({"turn_seat":-1})" << "invalid value: integer `-1`";
        QTest::newRow("short furnace") << R"({"offered":[[3,"coal",2]]})"
                                       << "invalid length 3, expected struct Furnace with 4 elements";
        // The first furnace is sound and the second has five elements. One element too many gives
        // a different text from one too few.
        QTest::newRow("long furnace in a list") << R"({"offered":[[3,"coal",2,1],[4,"oil",2,1,9]]})"
                                                << "invalid length 5, expected fewer elements in array";
        QTest::newRow("long company fuel") << R"({"companies":[{"fuel":[1,2,3,4,5]}]})"
                                           << "invalid length 5, expected fewer elements in array";
        QTest::newRow("bad town in list") << R"({"towns":[{"id":"a","name":"A","x":1}]})" << "missing field `y`";
    }
    void failures() {
        QFETCH(QString, patch);
        QFETCH(QString, expected);
        Json state = j(SMALL);
        // merge_patch removes members patched to null; "<null>" stands for a JSON null kept.
        Json p = j(patch.toStdString().c_str());
        // The merge writes "<null>" as a plain string, because a merge patch cannot set a null.
        // The loop after it turns those strings into nulls, so it has to run second.
        state.merge_patch(p);
        for (auto& [key, value] : p.items())
            if (value == "<null>") state[key] = nullptr;
        const QString got = failure(read_view(state));
        // Only the start of the text is compared, so whatever the reader adds after it is left
        // open.
        QVERIFY2(got.startsWith(expected), qPrintable(got));
    }

    void nulls_and_numbers() {
        Json state = j(SMALL);
        // Optional records accept an explicit null and read as absent, unlike pile and towns
        // above.
        state["auction"] = nullptr;
        state["bought_furnace"] = nullptr;
        // The viewer's seat is signed, so -1 reads here while the same value in turn_seat fails.
        state["seat"] = -1;
        const auto view = read_view(state);
        QVERIFY(view);
        QVERIFY(!view->auction && !view->bought_furnace);
        QCOMPARE(view->seat, std::optional<std::int64_t>(-1));
        // Sizes may have a fraction, where round may not.
        state["height"] = 7.25;
        QCOMPARE(float(read_view(state)->height), 7.25f);
    }

    void array_lengths_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        // The length reported for an empty array is 1, not 0.
        QTest::newRow("empty") << 0 << "invalid length 1, expected struct View with 22 elements";
        QTest::newRow("8") << 8 << "invalid length 8, expected struct View with 22 elements";
        // Nine elements, up to and including height, are the shortest array that reads. The
        // thirteen after them take defaults.
        QTest::newRow("9") << 9 << "read";
        QTest::newRow("22") << 22 << "read";
        QTest::newRow("23") << 23 << "invalid length 23, expected fewer elements in array";
    }
    void array_lengths() {
        QFETCH(int, length);
        QFETCH(QString, expected);
        const QString got = failure(read_view(array_of(static_cast<std::size_t>(length))));
        QVERIFY2(got.startsWith(expected), qPrintable(got));
    }

    void a_string_is_no_state() {
        const auto read = read_view(j(R"("hello")"));
        QVERIFY(!read);
        // Only the end of the message is checked, so the description of the value that was found
        // stays open.
        QVERIFY2(QString::fromStdString(read.error()).endsWith("expected struct View"), read.error().c_str());
    }

    void nested_records_in_either_form() {
        // Both an empty object and an empty array give a company with all its defaults.
        QCOMPARE(*read_company(j("{}")), Company{});
        QCOMPARE(*read_company(j("[]")), Company{});
        QCOMPARE(read_furnace(j(R"({"number":4,"fuel":"oil","warms":1})"))->burns, 0u);
        // Houses come last in the array form and may be left off.
        const auto town = read_town(j(R"(["a","Ashby","north",1,2])"));
        QVERIFY(town && town->houses.empty());
        QCOMPARE(read_town(j(R"({"id":"a","name":"A","x":1,"y":2})"))->region, std::string());
        // The leader's seat has no default, so an auction of two elements fails and one of three
        // reads.
        QVERIFY(!read_auction(j(R"([[1,"coal",2,1],5])")));
        QCOMPARE(read_auction(j(R"([[1,"coal",2,1],5,1])"))->leader_seat, 1u);
        // A supply needs its kind but nothing more: [] fails, while ["coal"] reads.
        QVERIFY(!read_supply(j("[]")));
        QCOMPARE(read_supply(j(R"(["coal"])"))->kind, std::string("coal"));
        QVERIFY(!read_pipe(j(R"(["a","b"])")));

        Json state = j(SMALL);
        // Each record chooses its own form, so objects and arrays can stand side by side in one
        // list.
        state["towns"] = j(R"([{"id":"a","name":"Ashby","x":1,"y":2,"houses":[0,1]},["b","Brill","",3.5,4]])");
        // The fuel [1,2] is filled up with zeros to {1, 2, 0, 0}, and the second company is all
        // defaults.
        state["companies"] = j(R"([{"money":12,"fuel":[1,2],"furnaces":[[3,"coal",2,1]]},[]])");
        state["pipes"] = j(R"([["a","zz",4]])");  // an unknown end reads all the same
        const auto view = read_view(state);
        QVERIFY2(view, view ? "" : view.error().c_str());
        QCOMPARE(view->towns.size(), 2u);
        QCOMPARE(float(view->towns[1].x), 3.5f);
        QCOMPARE(view->companies[0].fuel, (Fuels{1, 2, 0, 0}));
        QCOMPARE(view->companies[0].furnaces[0].number, 3u);
        QCOMPARE(view->pipes[0].to, std::string("zz"));
    }

    void fuels() {
        QCOMPARE(*read_fuels(j("[1,2]")), (Fuels{1, 2, 0, 0}));
        // Unknown fuel names in an object are ignored. An array that is too long is refused
        // instead, as is a null.
        QCOMPARE(*read_fuels(j(R"({"peat":3,"other":9})")), (Fuels{0, 0, 0, 3}));
        QVERIFY(!read_fuels(j("[1,2,3,4,5]")));
        QVERIFY(!read_fuels(j("null")));
    }

    void moves_read_and_write_back_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        // What is written is one fixed form, which may differ from what was read. An empty list of
        // furnaces is left out altogether.
        QTest::newRow("fire nothing") << R"({"type":"fire"})" << R"({"type":"fire"})";
        // The firing [5] is in array form and names no fuel, so it is written back without a fuel
        // member.
        QTest::newRow("fire") << R"({"furnaces":[{"fuel":{"coal":2},"furnace":3},[5]],"type":"fire"})"
                              << R"({"type":"fire","furnaces":[{"furnace":3,"fuel":{"coal":2}},{"furnace":5}]})";
        QTest::newRow("discard bare") << R"({"type":"discard","furnace":4})" << R"({"type":"discard","furnace":4})";
        // Zero counts are dropped on writing, so the coal disappears and the oil stays.
        QTest::newRow("discard oil") << R"({"type":"discard","furnace":4,"returned":{"oil":1,"coal":0}})"
                                     << R"({"type":"discard","furnace":4,"returned":{"oil":1}})";
        // In the array form the first element is the type and the others follow in field order.
        QTest::newRow("open array") << R"(["open",3,12])" << R"({"type":"open","furnace":3,"bid":12})";
        // Unknown members of an object are ignored, but an extra element in an array makes the
        // move unreadable, as ["pass",1] in the next test shows.
        QTest::newRow("pass with more") << R"({"type":"pass","why":1})" << R"({"type":"pass"})";
        QTest::newRow("buy any order") << R"({"cost":7,"amount":2,"fuel":"coal","type":"buy"})"
                                       << R"({"type":"buy","fuel":"coal","amount":2,"cost":7})";
        QTest::newRow("build") << R"(["build","a",10])" << R"({"type":"build","town":"a","cost":10})";
        QTest::newRow("done") << R"(["done"])" << R"({"type":"done"})";
        QTest::newRow("bid") << R"({"type":"bid","bid":13})" << R"({"type":"bid","bid":13})";
    }
    void moves_read_and_write_back() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        const auto move = read_move(j(value.toStdString().c_str()));
        QVERIFY2(move, move ? "" : move.error().c_str());
        // The dumped text is compared as a string, so the order of the members is checked too,
        // with type first.
        QCOMPARE(QString::fromStdString(write_move(*move).dump()), written);
    }

    void unreadable_moves_are_left_out_of_the_list() {
        // Seven of the nine do not read. Each is skipped without failing the whole list, and the
        // two that remain keep their order.
        const std::vector<Json> values{
            j(R"({"type":"buy","fuel":"coal","amount":1})"),  // no cost
            j(R"({"type":"bid","bid":-1})"),
            j(R"({"type":"done"})"),
            j(R"({"type":"bid","bid":2.5})"),
            j(R"({"type":"steal"})"),
            j(R"(["pass",1])"),
            j(R"(["bid",5,6])"),
            j(R"("pass")"),
            j(R"({"type":"pass"})"),
        };
        const auto moves = legal_moves(values);
        QCOMPARE(moves.size(), 2u);
        QVERIFY(std::holds_alternative<Done>(moves[0]));
        QVERIFY(std::holds_alternative<Pass>(moves[1]));
    }

    void equality() {
        const Firing coal{3, {0, 2, 0, 0}};
        const Firing peat{5, {0, 0, 0, 1}};
        // Firings are compared as lists: the same two furnaces in another order make a different
        // move.
        QVERIFY(Move(Fire{{coal, peat}}) != Move(Fire{{peat, coal}}));
        QVERIFY(Move(Fire{}) == Move(Fire{}));
        QVERIFY(Move(Buy{"coal", 1, 2}) != Move(Buy{"Coal", 1, 2}));
        // The same furnace with different fuel handed back is a different move.
        QVERIFY(Move(Discard{4, {0, 0, 1, 0}}) != Move(Discard{4, {}}));
        QVERIFY(Move(Pass{}) != Move(Done{}));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_kilnbrook_records.moc"

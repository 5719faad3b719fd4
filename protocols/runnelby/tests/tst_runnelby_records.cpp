// The state and the moves in the server's wire form: both record forms, the defaults,
// what makes a state unreadable, and moves read, compared and written back.

#include <QtTest>

#include "fixture.h"
#include "protocols/runnelby/src/lib/records.h"

using namespace runnelby;
using fixture::j;

namespace {

// Returned by value, so a test can patch or erase members of its state without touching the state
// that another test reads.
Json middle_state() { return fixture::position("middle").state; }

// The view's members in declaration order, as its array form.
Json as_array(const Json& object) {
    // The position in this list is the position in the array form, so the order must match the
    // reader's. Tests below rely on the indexes: 6 is boards, 17 is last, 19 to 21 are bonuses,
    // tie_broken_on_rows and round_gains, 22 fields in total.
    static const char* const keys[] = {"seat",      "pools",         "basin",         "token_in_basin", "bag",
                                       "spoil",     "boards",        "quay_colours",  "ballast_costs",  "penalties",
                                       "scores",    "round",         "turn_seat",     "over",           "winner_seats",
                                       "out",       "resigned_seat", "last",          "tallies",        "bonuses",
                                       "tie_broken_on_rows", "round_gains"};
    Json out = Json::array();
    // A member that the object lacks becomes null instead of being skipped; skipping it would
    // shift the fields behind it by one place.
    for (const char* key : keys) out.push_back(object.contains(key) ? object.at(key) : Json());
    // The defaulted fields in their own values; null is no default.
    if (!object.contains("bonuses")) out[19] = Json::array();
    // round_gains gets no such replacement and would stay null at index 21. That works here
    // because the middle state carries it.
    if (!object.contains("tie_broken_on_rows")) out[20] = false;
    return out;
}

// Empty means that the state was read; otherwise this is the reader's error. The tests below take
// an empty string for success.
QString message(const Json& state) {
    auto read = read_view(state);
    return read ? QString() : QString::fromStdString(read.error());
}

}  // namespace

// Qt Test runs the private slots one after another. A slot ending in _data fills a table, and the
// slot of the same name without the ending runs once per row of it, fetching columns by name and
// type. A renamed slot therefore needs its partner renamed too.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_state_reads_whole() {
        auto view = read_view(middle_state());
        // The macro evaluates its message even when the check passes, so the conditional keeps
        // error() from being asked of a successful read.
        QVERIFY2(view, view ? "" : view.error().c_str());
        QCOMPARE(view->boards.size(), std::size_t(4));
        // An emptied pool stays in the list as an empty one, so the pools behind it keep their
        // numbers.
        QCOMPARE(view->pools[1].size(), std::size_t(0));
        QCOMPARE(view->basin, (std::vector<std::uint64_t>{3, 1, 3, 0, 4, 1}));
        // The first-stone token lies among the ballast as the marker value TOKEN, next to plain
        // colour indexes, so code that walks the ballast has to tell the two apart.
        QCOMPARE(view->boards[2].ballast, (std::vector<std::int32_t>{TOKEN, 0, 0}));
        QCOMPARE(view->boards[0].rows[3], (Row{0, 4}));
        QVERIFY(view->boards[0].quay[1][1]);
        QVERIFY(!view->boards[0].quay[1][2]);
        QCOMPARE(view->quay_colours[1][0], std::uint64_t(4));
        QCOMPARE(view->last->pool, std::optional<std::uint64_t>(8));
        QCOMPARE(view->last->into, Target::Row);
        QCOMPARE(view->tallies[2].stones[1].down, std::uint64_t(2));
        // The outer list has one entry per round and the inner one a number per seat: one round,
        // four seats.
        QCOMPARE(view->round_gains, (std::vector<std::vector<std::int32_t>>{{3, 1, 1, 0}}));
        QVERIFY(!view->resigned_seat);
    }

    // What may be left out, and what it reads as.
    void left_out_data() {
        QTest::addColumn<QString>("patch");
        QTest::newRow("no bonuses, tie flag or round gains") << R"({"bonuses": null, "tie_broken_on_rows": null, "round_gains": null})";
        QTest::newRow("no last or resigned seat") << R"({"last": null, "resigned_seat": null})";
    }
    // Tests the two ways of being absent in turn: first the keys are gone from the object, then
    // last and resigned_seat are present but null.
    void left_out() {
        QFETCH(QString, patch);
        // Merge patches remove the keys that they set to null.
        Json state = middle_state();
        state.merge_patch(j(patch.toUtf8().constData()));
        auto absent = read_view(state);
        QVERIFY2(absent, absent ? "" : absent.error().c_str());
        // This and the next check run for both rows, so the middle state itself must have no
        // bonuses and no broken tie; the second row's patch leaves those two fields alone.
        QVERIFY(absent->bonuses.empty());
        QVERIFY(!absent->tie_broken_on_rows);
        // The row is recognised by the text of its patch. A new row that has "last" anywhere in
        // its patch lands in the first branch.
        if (patch.contains("last")) QVERIFY(!absent->last && !absent->resigned_seat);
        else QVERIFY(absent->round_gains.empty());
        // Null itself stands for absent where a field is optional.
        state["last"] = nullptr;
        state["resigned_seat"] = nullptr;
        auto nulls = read_view(state);
        QVERIFY(nulls && !nulls->last && !nulls->resigned_seat);
    }

    // Seat 0 gets the object form with two members, seat 1 the array form, whose order is round,
    // placed, points and which may end there. In the array, -1 is third and so must come out as
    // the points.
    void a_tally_of_placed_and_points_alone_takes_its_defaults() {
        Json state = middle_state();
        state["tallies"][0] = j(R"({"placed": [[1, 2]], "points": 4})");
        state["tallies"][1] = j(R"([0, [], -1])");
        auto view = read_view(state);
        QVERIFY2(view, view ? "" : view.error().c_str());
        const Tally& t = view->tallies[0];
        QCOMPARE(t.round, std::uint64_t(0));
        QCOMPARE(t.placed.size(), std::size_t(1));
        QCOMPARE(t.placed[0][1], std::uint64_t(2));
        QVERIFY(t.stones.empty() && t.ballast.empty());
        QCOMPARE(t.lost, 0);
        QCOMPARE(t.gained, 0);
        QCOMPARE(view->tallies[1].points, -1);
    }

    void the_array_form_reads_as_the_object_form() {
        // Builds the state a second time as an array and expects a record equal to the one from
        // the object. The replaced parts must repeat the values of the middle state, so a change
        // to that fixture has to be made in these literals too.
        const Json object = middle_state();
        Json array = as_array(object);
        // Nested records in either form, chosen one by one.
        array[6][0]["rows"][1] = j("[3, 1]");
        // Board 1 as an array: its rows, the 5 by 5 quay, the ballast and a flag. Its first row is
        // an object between array rows, which shows that the form is chosen anew for each nested
        // record. A row of -1 and 0 is an empty one.
        array[6][1] = j(R"([[{"colour": -1, "count": 0}, [4, 2], [2, 3], [-1, 0], [3, 1]],)"
                        R"( [[false,false,true,false,false],[false,false,false,true,false],)"
                        R"( [false,false,false,false,false],[false,false,false,false,false],)"
                        R"( [false,false,false,false,false]], [], false])");
        // The nine fields of last by position: the third is the pool, 8, and the sixth the target
        // word, as a_state_reads_whole expects them.
        array[17] = j(R"([2, "pool", 8, 0, 3, "row", 0, 2, false])");
        auto from_array = read_view(array);
        QVERIFY2(from_array, from_array ? "" : from_array.error().c_str());
        QCOMPARE(*from_array, *read_view(object));
        // The last three fields take their defaults.
        array.erase(array.begin() + 19, array.end());
        // Just the reading is checked, not equality: without round_gains the record differs from
        // the object's, which has one round.
        QVERIFY(read_view(array));
    }

    // What fails the whole state, with the reader's words.
    void unreadable_data() {
        QTest::addColumn<QString>("path");   // a JSON pointer into the state; empty: the state itself
        QTest::addColumn<QString>("value");  // "-": remove the member
        QTest::addColumn<QString>("said");
        QTest::newRow("no seat") << "/seat" << "-" << "missing field `seat`";
        // An empty pointer addresses the root, so this row replaces the entire state with a
        // string.
        QTest::newRow("not an object or array") << "" << R"("view")" << "struct View";
        // Not a removal: the value column is compared with "-" as a whole, so "-1" is parsed as a
        // number.
        QTest::newRow("a negative bag") << "/bag" << "-1" << "u64";
        // A fraction is refused, not rounded or cut to 2.
        QTest::newRow("a fraction of a score") << "/scores/1" << "2.5" << "i32";
        QTest::newRow("four loading rows") << "/boards/0/rows" << R"([[1,1],[1,1],[1,1],[1,1]])" << "an array of length 5";
        QTest::newRow("six loading rows") << "/boards/0/rows" << R"([[1,1],[1,1],[1,1],[1,1],[1,1],[1,1]])"
                                          << "an array of length 5";
        QTest::newRow("a quay row of four") << "/boards/1/quay/2" << "[false,false,false,false]" << "an array of length 5";
        QTest::newRow("a placed cell of three numbers") << "/tallies/0/placed/0" << "[0,0,1]" << "an array of length 2";
        QTest::newRow("a source spelled with a capital") << "/last/from" << R"("Pool")" << "unknown variant `Pool`";
        // An array is read by position, so a short one is answered with the number of elements
        // wanted, where an object would name the missing field.
        QTest::newRow("a last in the array form without its pool")
            << "/last" << R"([2, "pool"])" << "struct Last with 9 elements";
        QTest::newRow("a board that is a number") << "/boards/3" << "7" << "struct Board";
        // Null stands for absent in the optional fields alone; a list does not read it as empty.
        QTest::newRow("null where a list belongs") << "/penalties" << "null" << "a sequence";
        QTest::newRow("a row without its count") << "/boards/2/rows/0" << R"({"colour": 0})" << "missing field `count`";
        QTest::newRow("a stone without its points") << "/tallies/2/stones/0"
                                                    << R"({"row":0,"column":0,"colour":0,"across":1,"down":1})"
                                                    << "missing field `points`";
        // Seven numbers where the record has eight.
        QTest::newRow("a bonus short of its total") << "/bonuses" << "[[1,0,0,0,0,0,0]]" << "struct Bonus with 8 elements";
    }
    void unreadable() {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QFETCH(QString, said);
        Json state = middle_state();
        // For "/boards/2/rows/0" the parent is "/boards/2/rows" and the last part "0".
        const Json::json_pointer at(path.toStdString());
        // Removal goes through the parent and a key, which works for object members; erasing by
        // key in an array would throw. Hence the row without its count replaces the whole row.
        if (value == "-") state.at(at.parent_pointer()).erase(at.back());
        else state[at] = j(value.toUtf8().constData());
        const QString got = message(state);
        // The expected words are a part of the message, so a row pins what matters and not the
        // full sentence.
        QVERIFY2(got.contains(said), qPrintable(got));
        // The reader's message alone: no line and column.
        QVERIFY2(!got.contains("line"), qPrintable(got));
    }

    // The value moves to "Seat" unchanged, so the spelling of the key is the one thing that can
    // make the read fail.
    void a_key_with_a_capital_matches_nothing() {
        Json state = middle_state();
        state["Seat"] = state["seat"];
        state.erase("seat");
        QVERIFY(message(state).contains("missing field `seat`"));
    }

    // With 22 fields of which the last three have defaults, 19 is the shortest array that reads.
    // 18 is one too short and 23 one too long, and the two get different messages.
    void the_array_form_has_its_lengths_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("said");  // empty: reads
        QTest::newRow("22") << 22 << "";
        QTest::newRow("19: the defaults") << 19 << "";
        QTest::newRow("18") << 18 << "struct View with 22 elements";
        QTest::newRow("23") << 23 << "trailing";
    }
    void the_array_form_has_its_lengths() {
        QFETCH(int, length);
        QFETCH(QString, said);
        // This starts at 22 elements, so at most one of the two loops runs: for 19 the first takes
        // three off the end, for 23 the second adds one zero.
        Json array = as_array(middle_state());
        while (static_cast<int>(array.size()) > length) array.erase(array.end() - 1);
        while (static_cast<int>(array.size()) < length) array.push_back(0);
        const QString got = message(array);
        if (said.isEmpty()) QVERIFY2(got.isEmpty(), qPrintable(got));
        else QVERIFY2(got.contains(said), qPrintable(got));
    }

    // The written form has a fixed order of keys, whatever order came in: type, from, pool,
    // colour, into, row. An absent pool or row is left out, not written as null.
    void moves_read_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");  // empty: does not read
        QTest::newRow("a take into a row")
            << R"({"row": 3, "into": "row", "colour": 1, "pool": 2, "from": "pool", "type": "take"})"
            << R"({"type":"take","from":"pool","pool":2,"colour":1,"into":"row","row":3})";
        QTest::newRow("from the basin onto the ballast") << R"({"type": "take", "from": "basin", "colour": 4, "into": "ballast"})"
                                                         << R"({"type":"take","from":"basin","colour":4,"into":"ballast"})";
        QTest::newRow("a null pool is none") << R"({"type":"take","from":"pool","pool":null,"colour":3,"into":"ballast"})"
                                             << R"({"type":"take","from":"pool","colour":3,"into":"ballast"})";
        QTest::newRow("an extra key") << R"({"type":"take","from":"basin","colour":0,"into":"row","row":0,"why":1})"
                                      << R"({"type":"take","from":"basin","colour":0,"into":"row","row":0})";
        // An object with one key whose value is null names the same word as the plain string.
        QTest::newRow("a unit object names a source") << R"({"type":"take","from":{"basin":null},"colour":2,"into":{"ballast":null}})"
                                                      << R"({"type":"take","from":"basin","colour":2,"into":"ballast"})";
        // The colour here is a string, which would fail a take; for a resignation the other
        // members are not looked at.
        QTest::newRow("resign ignores the rest") << R"({"type":"resign","colour":"x"})" << R"({"type":"resign"})";
        QTest::newRow("the array form") << R"(["take","pool",1,0,"row",4])"
                                        << R"({"type":"take","from":"pool","pool":1,"colour":0,"into":"row","row":4})";
        // The row comes last and may be dropped. The pool sits in the middle, so null has to keep
        // its place.
        QTest::newRow("the array form without its row") << R"(["take","basin",null,0,"ballast"])"
                                                        << R"({"type":"take","from":"basin","colour":0,"into":"ballast"})";
        // Without that null the values move up: 0 lands in the pool's place and "ballast" in the
        // colour's, where a number belongs.
        QTest::newRow("the array form without its pool") << R"(["take","basin",0,"ballast"])" << "";
        QTest::newRow("no colour") << R"({"type":"take","from":"basin","into":"ballast"})" << "";
        QTest::newRow("a negative colour") << R"({"type":"take","from":"basin","colour":-1,"into":"ballast"})" << "";
        QTest::newRow("a string pool") << R"({"type":"take","from":"pool","pool":"1","colour":1,"into":"ballast"})" << "";
        QTest::newRow("a boolean row") << R"({"type":"take","from":"pool","pool":1,"colour":1,"into":"row","row":true})" << "";
        QTest::newRow("a target word of its own") << R"({"type":"take","from":"basin","colour":1,"into":"quay"})" << "";
        QTest::newRow("another type") << R"({"type":"pass"})" << "";
        QTest::newRow("no type") << R"({"from":"basin","colour":1,"into":"ballast"})" << "";
        QTest::newRow("a type that is no string") << R"({"type":3})" << "";
        QTest::newRow("a number") << "5" << "";
    }
    void moves_read() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        auto move = read_move(j(value.toUtf8().constData()));
        if (written.isEmpty()) {
            QVERIFY(!move);
            return;
        }
        QVERIFY2(move, move ? "" : move.error().c_str());
        // Compared as text, so the order of the keys and the omitted ones count as well.
        QCOMPARE(QString::fromStdString(write_move(*move).dump()), written);
        // Written and read back, the same move.
        QCOMPARE(read_move(write_move(*move)), move);
    }

    void moves_compare_every_field_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        const char* row2 = R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":2})";
        QTest::newRow("the same take") << row2 << R"(["take","pool",0,1,"row",2])" << true;
        QTest::newRow("another row") << row2 << R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":3})" << false;
        QTest::newRow("the ballast") << row2 << R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"ballast"})" << false;
        // Pool 0 is a real pool, so a missing pool must stay distinct from it and not turn into
        // zero.
        QTest::newRow("no pool against pool 0") << R"({"type":"take","from":"pool","colour":1,"into":"ballast"})"
                                                << R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"ballast"})" << false;
        QTest::newRow("two resignations") << R"({"type":"resign"})" << R"(["resign"])" << true;
        QTest::newRow("a take and a resignation") << row2 << R"({"type":"resign"})" << false;
    }
    void moves_compare_every_field() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        const auto first = read_move(j(a.toUtf8().constData()));
        const auto second = read_move(j(b.toUtf8().constData()));
        QVERIFY(first && second);
        QCOMPARE(*first == *second, same);
        // The search in a list must agree with ==, here with a list of one.
        QCOMPARE(contains({*first}, *second), same);
    }

    // An entry that does not read is dropped without an error and duplicates stay: of the four
    // entries the skip goes and both resignations remain, behind the take.
    void the_legal_list_keeps_what_reads_in_order() {
        QVERIFY(legal_moves({}).empty());
        const auto moves = legal_moves({j(R"({"type":"take","from":"basin","colour":2,"into":"ballast"})"),
                                        j(R"({"type":"skip"})"), j(R"({"type":"resign"})"), j(R"({"type":"resign"})")});
        QCOMPARE(moves, (std::vector<Move>{Take{Source::Basin, std::nullopt, 2, Target::Ballast, std::nullopt},
                                           Resign{}, Resign{}}));
    }
};

// No window system is needed, since the tests handle JSON and plain records. The moc file is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_runnelby_records.moc"

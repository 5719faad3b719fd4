// The game's history in words and camps: the camp list of each step, the moves log cut
// into turns with their summaries, single captions, the replay and the marks of what
// changed since the viewer's last turn.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/crestcount/src/view/wording.h"

using namespace crestcount;
using namespace crestcount::view;
using fixture::j;
using morvane_kit::protocol::Past;

// Lets these types travel through QVariant as test data columns. The macro belongs at global
// scope, outside any namespace.
Q_DECLARE_METATYPE(std::vector<Past>)
Q_DECLARE_METATYPE(std::vector<std::vector<Camp>>)

namespace {

// Indexed by seat: a step by seat 1 is told as bob's.
const std::vector<std::string> NAMES = {"ann", "bob", "cy"};

// The least state used here that still reads as a view. The turn is the seat to move after the
// step, and that tells a roll's fate: state("roll", 1) after seat 0's roll means that a storm
// passed the turn on, state("split", 0) that seat 0 goes on. The patch is merged last and so may
// override the phase and the turn too.
Json state(const char* phase, std::uint64_t turn, const char* patch = nullptr) {
    Json s = j(R"({"heights":[3,5,7,9,11,13,11,9,7,5,3],"markers":[],"turn_seat":0,"phase":"roll"})");
    s["phase"] = phase;
    s["turn_seat"] = turn;
    if (patch) s.merge_patch(j(patch));
    return s;
}

// One step by a seat: its state after the move, and the move.
Past step(std::optional<std::size_t> seat, Json after, const char* move) {
    return Past{std::nullopt, seat, NAMES, std::move(after), move ? j(move) : Json()};
}

const char* ROLL = R"({"type":"roll"})";
const char* STOP = R"({"type":"stop"})";

// For steps whose state reads; the result is dereferenced without a check. A move that does not
// read is fine and leaves the step without one.
Step made(Past past) { return *read_step(past); }

}  // namespace

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row as well, so the French caption leaves no French behind for the next
    // row.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // Each row pairs a run of steps with one camp list per step. A camp is a seat and a peak
    // index, the peak number less 2, so {1, 3} is bob on peak 5. Splits only collect peaks; the
    // list stays empty until a stop turns them into camps, and the doubled 5 counts once.
    void camps_data() {
        QTest::addColumn<std::vector<Past>>("pasts");
        QTest::addColumn<std::vector<std::vector<Camp>>>("camps");
        QTest::newRow("splits then camp")
            << std::vector<Past>{step(1, state("decide", 1), R"({"type":"split","columns":[5,5]})"),
                                 step(1, state("decide", 1), R"({"type":"split","columns":[7]})"),
                                 step(1, state("roll", 2), STOP)}
            << std::vector<std::vector<Camp>>{{}, {}, {{1, 3}, {1, 5}}};
        // Seat 0's roll leaves seat 1 to move, so the climb on 6 is gone. The stop after it,
        // though also by seat 0, has nothing left to camp on.
        QTest::newRow("a storm loses the climb")
            << std::vector<Past>{step(0, state("decide", 0), R"({"type":"split","columns":[6]})"),
                                 step(0, state("roll", 1), ROLL), step(0, state("roll", 1), STOP)}
            << std::vector<std::vector<Camp>>{{}, {}, {}};
        // The same steps, except that the roll leaves seat 0 to move. The climb survives it, and
        // the stop camps on peak 6, index 4.
        QTest::newRow("a roll that goes on keeps it")
            << std::vector<Past>{step(0, state("decide", 0), R"({"type":"split","columns":[6]})"),
                                 step(0, state("split", 0), ROLL), step(0, state("roll", 1), STOP)}
            << std::vector<std::vector<Camp>>{{}, {}, {{0, 4}}};
        // Seat 0 never stops here. Seat 1's split starts a new climb, so the camp holds 8 alone
        // and not seat 0's 6.
        QTest::newRow("another seat drops the climb")
            << std::vector<Past>{step(0, state("decide", 0), R"({"type":"split","columns":[6]})"),
                                 step(1, state("decide", 1), R"({"type":"split","columns":[8]})"),
                                 step(1, state("roll", 0), STOP)}
            << std::vector<std::vector<Camp>>{{}, {}, {{1, 6}}};
        // The three steps in between camp on nothing and lose nothing: the climb is still there
        // for the last stop. Column 12 becomes index 10, and column 1, below the lowest peak,
        // becomes index 0.
        QTest::newRow("no mover, no move, a resignation")
            << std::vector<Past>{step(0, state("decide", 0), R"({"type":"split","columns":[1,12]})"),
                                 step(std::nullopt, state("decide", 0), STOP), step(0, state("decide", 0), "5"),
                                 step(0, state("decide", 0), R"({"type":"resign"})"), step(0, state("roll", 1), STOP)}
            << std::vector<std::vector<Camp>>{{}, {}, {}, {}, {{0, 0}, {0, 10}}};
    }
    void camps() {
        QFETCH(std::vector<Past>, pasts);
        QFETCH(std::vector<std::vector<Camp>>, camps);
        // The namespace is needed, as plain camps would name this slot.
        QCOMPARE(view::camps(pasts), camps);
    }

    void the_fixture_history_makes_three_turns() {
        fixture::Table t;
        const auto steps = fixture::steps();
        const auto made = view::camps(steps);
        // Camps keep the order in which the peaks were climbed, 8 before 6, while the summary of
        // the same turn sorts them into "6, 8".
        QCOMPARE(made[4], (std::vector<Camp>{{0, 6}, {0, 4}}));
        QCOMPARE(made[9], (std::vector<Camp>{{1, 3}, {1, 5}}));
        const auto turns = t->turns(steps);
        QCOMPARE(turns.size(), std::size_t(3));
        QCOMPARE(turns[0].seat, std::optional<std::size_t>(0));
        QCOMPARE(turns[0].summary, QString("ann made camp on 6, 8 and reached the summit of 8"));
        QCOMPARE(turns[0].lines, (std::vector<QString>{"ann rolled 2 6 4 2", "ann: Climb 8 and 6",
                                                       "ann rolled 3 3 5 1", "ann: Climb 6 twice",
                                                       "ann made camp and kept the climb"}));
        QCOMPARE(turns[1].summary, QString("bob made camp and kept the climb on 5, 7"));
        // A turn of a single roll shows both wordings: the summary says "at once" because nothing
        // had been climbed, while the line below is the plain caption for a roll that ended in a
        // storm.
        QCOMPARE(turns[2].summary, QString("cy rolled 1 1 6 6: a storm turned the climbers back at once"));
        QCOMPARE(turns[2].lines,
                 std::vector<QString>{"cy rolled 1 1 6 6: a storm turned the climbers back and the climb is lost"});
    }

    // Of the six steps the third has no seat and the fourth lacks the heights, so neither leaves a
    // line. What remains is two steps by seat 0, one by seat 1 and one by seat 0 again. The change
    // of seat cuts the turns, so seat 0's later step opens a third turn instead of joining its
    // first.
    void turns_follow_the_seats_and_skip_what_does_not_read() {
        fixture::Table t;
        const std::vector<Past> pasts = {step(0, state("split", 0), ROLL), step(0, state("decide", 0), STOP),
                                         step(std::nullopt, state("roll", 1), ROLL),
                                         step(1, j(R"({"phase":"roll"})"), ROLL), step(1, state("roll", 0), ROLL),
                                         step(0, state("split", 0), ROLL)};
        const auto turns = t->turns(pasts);
        QCOMPARE(turns.size(), std::size_t(3));
        QCOMPARE(turns[0].lines.size(), std::size_t(2));
        QCOMPARE(turns[1].seat, std::optional<std::size_t>(1));
        QCOMPARE(turns[1].lines.size(), std::size_t(1));
        QCOMPARE(turns[2].seat, std::optional<std::size_t>(0));
    }

    // The last step decides the wording and the earlier ones supply the peaks. An empty run has no
    // last step and gives an empty string.
    void summaries_data() {
        QTest::addColumn<std::vector<Past>>("run");
        QTest::addColumn<QString>("summary");
        QTest::newRow("nothing") << std::vector<Past>{} << "";
        // Splits of 8 and 6 and then 6 twice come out as "6, 8": sorted, each once. The view names
        // no owner, so no summit is mentioned.
        QTest::newRow("camp without a summit")
            << std::vector<Past>{step(0, state("split", 0), ROLL),
                                 step(0, state("decide", 0), R"({"type":"split","columns":[8,6]})"),
                                 step(0, state("split", 0), ROLL),
                                 step(0, state("decide", 0), R"({"type":"split","columns":[6,6]})"),
                                 step(0, state("roll", 1), STOP)}
            << "ann made camp and kept the climb on 6, 8";
        QTest::newRow("a storm at once")
            << std::vector<Past>{step(1, state("roll", 2, R"({"last":{"seat":1,"busted":true,"dice":[1,1,6,6]}})"), ROLL)}
            << "bob rolled 1 1 6 6: a storm turned the climbers back at once";
        // The dice come from the view's last turn, the peaks from the split before the storm.
        // Without that split the row above gives the "at once" wording instead.
        QTest::newRow("a storm after a climb")
            << std::vector<Past>{step(1, state("split", 1), ROLL),
                                 step(1, state("decide", 1), R"({"type":"split","columns":[7]})"),
                                 step(1, state("roll", 2, R"({"last":{"seat":1,"busted":true,"dice":[2,2,2,2]}})"), ROLL)}
            << "bob rolled 2 2 2 2: a storm turned the climbers back and the climb on 7 is lost";
        QTest::newRow("a storm without its dice")
            << std::vector<Past>{step(1, state("roll", 2), ROLL)} << "bob rolled : a storm turned the climbers back at once";
        // The run ends on a split, so the turn is still open and the dice of the roll in between
        // go unmentioned.
        QTest::newRow("still climbing")
            << std::vector<Past>{step(2, state("decide", 2), R"({"type":"split","columns":[9]})"),
                                 step(2, state("split", 2, R"({"dice":[1,2,3,4]})"), ROLL),
                                 step(2, state("decide", 2), R"({"type":"split","columns":[5]})")}
            << "cy is climbing on 5, 9";
        // Open, but nothing climbed yet: the caption of that one roll stands in for the summary,
        // with the dice of the current view.
        QTest::newRow("the first roll") << std::vector<Past>{step(2, state("split", 2, R"({"dice":[1,2,3,4]})"), ROLL)}
                                        << "cy rolled 1 2 3 4";
        QTest::newRow("a move that does not read")
            << std::vector<Past>{step(2, state("split", 2), R"({"type":"jump"})")} << "cy made a move";
        QTest::newRow("a resignation") << std::vector<Past>{step(0, state("roll", 1), R"({"type":"resign"})")}
                                       << "ann resigned and is out";
        // Peak 13 has no owner entry to look up. It is still listed among the climbed peaks, just
        // not as a summit.
        QTest::newRow("a peak past 12 is never taken")
            << std::vector<Past>{step(0, state("decide", 0), R"({"type":"split","columns":[13]})"),
                                 step(0, state("roll", 1), STOP)}
            << "ann made camp and kept the climb on 13";
    }
    void summaries() {
        QFETCH(std::vector<Past>, run);
        QFETCH(QString, summary);
        std::vector<Step> steps;
        for (const auto& past : run) steps.push_back(made(past));
        QCOMPARE(view::summary(steps), summary);
    }

    // All rows share one view, in which seat 1's turn has just ended in a storm and seat 2 is to
    // move. Only the roll's caption depends on that; the others follow from the move alone.
    void captions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("move");  // empty: none
        QTest::addColumn<QString>("caption");
        QTest::newRow("a split") << "en" << R"({"type":"split","columns":[7,9]})" << "bob: Climb 7 and 9";
        QTest::newRow("a split in French") << "fr" << R"({"type":"split","columns":[7,9]})"
                                           << "bob : Grimper sur le 7 et le 9";
        QTest::newRow("a camp") << "en" << STOP << "bob made camp and kept the climb";
        QTest::newRow("a resignation") << "en" << R"({"type":"resign"})" << "bob resigned and is out";
        QTest::newRow("no move") << "en" << "" << "bob made a move";
        QTest::newRow("a roll that ended the turn")
            << "en" << ROLL << "bob rolled 6 6 6 6: a storm turned the climbers back and the climb is lost";
    }
    void captions() {
        QFETCH(QString, language);
        QFETCH(QString, move);
        QFETCH(QString, caption);
        morvane_kit::text::set_language(language.toStdString());
        std::optional<Move> moved;
        // An empty column stays an absent move, which is a case of its own and not a move that
        // failed to read.
        if (!move.isEmpty()) moved = *read_move(j(move.toUtf8().constData()));
        const auto view = *read_view(state("roll", 2, R"({"last":{"seat":1,"busted":true,"dice":[6,6,6,6]}})"));
        QCOMPARE(view::caption(moved, view, 1, "bob"), caption);
    }

    // A replay lies over the live game without replacing it: the words and actions follow the
    // replayed step, and the live ones return when it ends.
    void a_replay_shows_its_step_and_offers_nothing() {
        fixture::Table t;
        t.set("auto_roll", false);
        t.shown("decide");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[0]));
        QCOMPARE(t->caption(), QString("ann rolled 2 6 4 2"));
        QVERIFY(t->actions().empty());
        // The viewer's own words are for the live game.
        QCOMPARE(t->headline(), QString("ann is climbing"));
        // Set up during the replay, so the count covers just the stop below, which must not be
        // sent as a move.
        QSignalSpy played(t.table.get(), &CrestcountTable::played);
        t->act("stop");
        QCOMPARE(played.count(), 0);
        // A step that does not read leaves the replayed one.
        auto broken = steps[1];
        // Without heights the state does not read. The refusal has to come before anything is
        // changed, so the caption of the step already on show stays.
        broken.state = j(R"({"phase":"roll"})");
        const auto refused = t->replay(broken);
        QVERIFY(!refused);
        QCOMPARE(refused.error(), QString("missing field `heights`"));
        QCOMPARE(t->caption(), QString("ann rolled 2 6 4 2"));
        // The live game underneath went on.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->actions().size(), std::size_t(3));
        QCOMPARE(t->headline(), QString("Roll again, or make camp and keep the climb"));
    }

    void a_replayed_step_without_names_speaks_of_a_player() {
        fixture::Table t;
        // Step 9 is bob's stop. With the names gone the caption cannot name seat 1 and uses the
        // general word.
        auto past = fixture::steps()[9];
        past.names.clear();
        QVERIFY(t->replay(past));
        QCOMPARE(t->caption(), QString("A Player made camp and kept the climb"));
    }

    void recent_marks_the_camps_with_their_makers() {
        fixture::Table t;
        const auto steps = fixture::steps();
        // From step 5 on there are bob's turn and cy's storm. A storm leaves no camp, so the only
        // marks are bob's two, on peaks 5 and 7, in the order camps() lists them.
        t->recent(std::vector<Past>(steps.begin() + 5, steps.end()));
        QCOMPARE(t->since().size(), std::size_t(2));
        QCOMPARE(t->since().marks()[0].at, (Camp{1, 3}));
        QCOMPARE(t->since().marks()[0].by, QString("bob"));
        QCOMPARE(t->since().marks()[1].at, (Camp{1, 5}));
        // Each call starts afresh.
        t->recent({});
        QVERIFY(t->since().empty());
    }
};

QTEST_MAIN(TestHistory)
#include "tst_crestcount_history.moc"

// Live hints: the highest announced sequence per game, whether the lists are behind
// it, what a load settles, and the presence sets.

#include <QtTest>

#include "morvane/hints/hints.h"

using morvane::hints::Hints;
using morvane_api::types::Game;

namespace {

// Checks the bookkeeping of live hints without a window or a server. Announced numbers go into a
// Hints with note(), behind() compares them with lists of active and finished games, and settle()
// drops the ones a load has answered. The table test runs one hint of 7 against seven pairs of
// lists; this helper makes their games, with only the id and sequence set. The presence functions
// are tested apart from Hints: they take a set or map and return the changed one.
Game game(const char* id, std::uint64_t sequence) {
    Game g;
    g.id = id;
    g.sequence = sequence;
    return g;
}

using Heard = std::map<std::string, std::uint64_t, std::less<>>;

}  // namespace

// The data columns below hold lists of games, and Qt Test stores column values by meta type.
Q_DECLARE_METATYPE(std::vector<Game>)

class HintsLiveTest : public QObject {
    Q_OBJECT
private slots:
    void a_lower_number_never_replaces_a_higher_one() {
        Hints h;
        h.note("g1", 7);
        h.note("g1", 5);
        h.note("g2", 0);
        // A first hint of 0 is kept as an entry of its own, not treated as no hint.
        QCOMPARE(h.heard(), (Heard{{"g1", 7}, {"g2", 0}}));
        h.note("g1", 9);
        QCOMPARE(h.heard().at("g1"), std::uint64_t(9));
    }

    // One hint for g1 at 7 against the lists; whether behind, and what settle keeps.
    void behind_and_settle_data() {
        QTest::addColumn<std::vector<Game>>("active");
        QTest::addColumn<std::vector<Game>>("finished");
        QTest::addColumn<bool>("behind");
        QTest::addColumn<bool>("kept");
        QTest::newRow("listed below") << std::vector{game("g1", 6)} << std::vector<Game>{} << true << true;
        QTest::newRow("equal sequence caught up") << std::vector{game("g1", 7)} << std::vector<Game>{} << false << false;
        QTest::newRow("beyond") << std::vector<Game>{} << std::vector{game("g1", 8)} << false << false;
        // An unlisted game counts as behind, so a load is due, but settle() drops its hint:
        // keeping it would leave the lists behind for good.
        QTest::newRow("in neither list") << std::vector{game("g2", 1)} << std::vector<Game>{} << true << false;
        QTest::newRow("finished below") << std::vector<Game>{} << std::vector{game("g1", 3)} << true << true;
        // Only the game under way is compared when both lists have it.
        QTest::newRow("both lists, active decides")
            << std::vector{game("g1", 7)} << std::vector{game("g1", 2)} << false << false;
        // The finished copy at 9 would cover the hint of 7, but the active one at 2 decides, so
        // the lists are behind.
        QTest::newRow("both lists, active behind")
            << std::vector{game("g1", 2)} << std::vector{game("g1", 9)} << true << true;
    }
    void behind_and_settle() {
        QFETCH(std::vector<Game>, active);
        QFETCH(std::vector<Game>, finished);
        QFETCH(bool, behind);
        QFETCH(bool, kept);
        Hints h;
        h.note("g1", 7);
        // Asked before settle(), which may remove the very hint this depends on.
        QCOMPARE(h.behind(active, finished), behind);
        h.settle(active, finished);
        QCOMPARE(h.heard().contains("g1"), kept);
    }

    void no_hints_are_never_behind() {
        Hints h;
        QVERIFY(!h.behind({}, {}));
        h.note("g1", 3);
        h.forget("g1");
        QVERIFY(h.empty() && !h.behind({}, {}));
    }

    void presence_sets() {
        using morvane::hints::here_in;
        using morvane::hints::seen;
        QCOMPARE(seen({"a"}, "b", true), (std::set<std::string>{"a", "b"}));
        QCOMPARE(seen({"a"}, "a", true), (std::set<std::string>{"a"}));
        QCOMPARE(seen({"a"}, "a", false), (std::set<std::string>{}));
        QCOMPARE(seen({"a"}, "z", false), (std::set<std::string>{"a"}));

        using Here = std::map<std::string, std::set<std::string>>;
        const Here one = here_in({}, "g1", "p1", true);
        QCOMPARE(one, (Here{{"g1", {"p1"}}}));
        QCOMPARE(here_in(one, "g1", "p2", true), (Here{{"g1", {"p1", "p2"}}}));
        QCOMPARE(here_in(one, "g1", "p1", false), Here{});  // the last one leaves: no entry
        // Leaving a game nobody is in changes nothing and adds no empty entry for g2.
        QCOMPARE(here_in(one, "g2", "p1", false), one);
    }
};

QTEST_MAIN(HintsLiveTest)
#include "tst_hints_live.moc"

// What the legal moves allow, sliced by kind, and how a click steps a furnace through
// its fire options.

#include <QtTest>

#include "protocols/kilnbrook/src/lib/analysis.h"

using namespace kilnbrook;

namespace {

// A firing pairs a furnace number with Fuels counted in the order wood, coal, oil, peat, so {0, 2,
// 0, 0} is two coal.
const Firing TWO_COAL{3, {0, 2, 0, 0}};
const Firing COAL_OIL{3, {0, 1, 1, 0}};
const Firing PEAT{5, {0, 0, 0, 1}};

// 0 fires nothing; 1 furnace 3 on two coal; 2 furnace 3 on coal and oil; 3 furnace 3 on
// two coal with furnace 5 on peat.
const std::vector<Firings> OPTIONS{{}, {TWO_COAL}, {COAL_OIL}, {TWO_COAL, PEAT}};

// Holds the awkward cases on purpose: the opening 7 at 11 is listed twice, "Coal" stands beside
// "coal", and Fire{} is a fire move with no furnaces.
const std::vector<Move> MIXED{
    Open{7, 10}, Open{8, 12}, Open{7, 11}, Open{7, 11}, Bid{14}, Buy{"coal", 1, 3}, Buy{"Coal", 2, 6},
    Buy{"coal", 2, 7}, Fire{{TWO_COAL}}, Fire{}, Discard{4, {}}, Discard{6, {0, 1, 0, 0}}, Pass{}, Done{},
};

}  // namespace

class TestAnalysis : public QObject {
    Q_OBJECT
private slots:
    void slices_a_mixed_list() {
        // Duplicates are kept and nothing is merged, so the repeated 11 comes out twice.
        QCOMPARE(opening_bids(MIXED, 7), (std::vector<std::uint32_t>{10, 11, 11}));
        QVERIFY(opening_bids(MIXED, 9).empty());
        QCOMPARE(raises(MIXED), std::vector<std::uint32_t>{14});
        using P = std::pair<std::uint32_t, std::uint32_t>;
        // Pairs are amount and cost. The fuel is matched by exact case, so the purchase of 2
        // "Coal" for 6 is left out.
        QCOMPARE(purchases(MIXED, "coal"), (std::vector<P>{{1, 3}, {2, 7}}));
        QVERIFY(purchases(MIXED, "oil").empty());
        // Firing nothing counts as an option of its own and comes out as an empty list.
        QCOMPARE(firings(MIXED), (std::vector<Firings>{{TWO_COAL}, {}}));
        QCOMPARE(discards(MIXED), (std::vector<Move>{Discard{4, {}}, Discard{6, {0, 1, 0, 0}}}));
    }

    void nothing_listed_allows_nothing() {
        const std::vector<Move> none;
        QVERIFY(opening_bids(none, 1).empty() && raises(none).empty() && purchases(none, "coal").empty());
        QVERIFY(firings(none).empty() && discards(none).empty());
        QVERIFY(!kilnbrook::refired(firings(none), {}, 3));
    }

    void refired_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("furnace");
        QTest::addColumn<int>("expected");  // -1: none
        // From option 0, furnace 3 steps to two coal (1), then coal and oil (2), then unfired (0).
        QTest::newRow("fire it") << 0 << 3 << 1;
        QTest::newRow("next mix") << 1 << 3 << 2;
        QTest::newRow("back to unfired") << 2 << 3 << 0;
        // From option 3 furnace 5 must stay on peat, and no other option fires it together with a
        // different mix for furnace 3. The result is none, unlike furnace 9 below, which gives
        // back the current index.
        QTest::newRow("others kept, no way back") << 3 << 3 << -1;
        QTest::newRow("the other furnace") << 1 << 5 << 3;
        QTest::newRow("peat off again") << 3 << 5 << 1;
        QTest::newRow("a furnace no option fires stays") << 0 << 9 << 0;
    }
    void refired() {
        QFETCH(int, chosen);
        QFETCH(int, furnace);
        QFETCH(int, expected);
        const auto got = kilnbrook::refired(OPTIONS, OPTIONS[static_cast<std::size_t>(chosen)],
                                            static_cast<std::uint32_t>(furnace));
        QCOMPARE(got ? static_cast<int>(*got) : -1, expected);
    }

    void held_kinds_in_order() {
        using H = std::pair<std::string, std::uint32_t>;
        // Kinds with a count of zero are left out, and the rest keep the order of Fuels.
        QCOMPARE(held(Fuels{0, 2, 0, 1}), (std::vector<H>{{"coal", 2}, {"peat", 1}}));
        QCOMPARE(held(Fuels{4, 0, 1, 0}), (std::vector<H>{{"wood", 4}, {"oil", 1}}));
        QVERIFY(held(Fuels{}).empty());
    }
};

QTEST_GUILESS_MAIN(TestAnalysis)
#include "tst_kilnbrook_analysis.moc"

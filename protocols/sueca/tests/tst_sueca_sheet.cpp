// The score sheet's balls and bars from the awards and game points, its columns by
// target, and the drawing's card marks, dead hand placement and glows.

#include <QtTest>

#include "fixture.h"
#include "protocols/sueca/src/view/sheet.h"

using namespace sueca;
using namespace sueca::view;
using fixture::j;

namespace {

// The result is dereferenced unchecked, so the text must be a record that reads, with at least
// dealer_seat, trump_suit and turn_seat.
View record(const char* text) { return *read_view(j(text)); }

// The columns a row's balls stand in, from their marks.
QList<int> balls(const std::vector<Mark>& marks) {
    // Turns a ball's left edge back into a column number. A ball is 8 wide, so left + 4 is its
    // centre, and centres lie half a step into their column. With the sheet starting at 40 and
    // steps of 14, a ball at left 57 gives (57 + 4 - 40) / 14 - 0.5 = 1. The 0.01 keeps a float
    // that lands just under a whole number from being cut down to the column before.
    QList<int> out;
    for (const auto& m : marks)
        if (m.round) out << static_cast<int>((m.left + 4 - SHEET_LEFT) / SHEET_STEP - 0.5f + 0.01f);
    return out;
}
// Counts every mark that is not round. That equals the bars only for the output of row_of_balls,
// because a whole sheet also has its rule and ticks among the marks.
int bars(const std::vector<Mark>& marks) {
    return static_cast<int>(std::count_if(marks.begin(), marks.end(), [](const Mark& m) { return !m.round; }));
}

}  // namespace

// The first tests feed small records to the sheet functions and follow the layout from columns,
// through the groups of one side, to a row of marks and the whole sheet. The later ones show
// fixture positions on a real table and read its drawing, with no picture made. References
// returned by shown() point into the table, so each table is a named local that outlives them.
class TestSheet : public QObject {
    Q_OBJECT
private slots:
    void columns_by_target_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("columns");
        // Target 0, which is also what a record without a target has, gives eight columns. Any
        // other target gives one column per point, up to eight.
        QTest::newRow("0") << 0 << 8;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("20") << 20 << 8;
    }
    void columns_by_target() {
        QFETCH(int, target);
        QFETCH(int, columns);
        QCOMPARE(view::columns(static_cast<std::uint32_t>(target)), static_cast<std::uint32_t>(columns));
    }

    void groups_from_paid_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("groups");
        // The first group holds the points that no award explains, and each award of that side
        // follows as its own group. Side 0 has 3 points and awards of 2 and 1, so nothing is left
        // over and the groups are 0, 2, 1.
        const char* awards = R"({"dealer_seat":0,"trump_suit":"hearts","turn_seat":0,"seat":1,"target":4,
            "game_points":[3,1],"paid":[{"side":0,"game_points":2},{"side":1,"game_points":1},{"side":0,"game_points":1}]})";
        QTest::newRow("side 0 of the example") << awards << 0 << QList<int>{0, 2, 1};
        QTest::newRow("side 1 of the example") << awards << 1 << QList<int>{0, 1};
        QTest::newRow("no awards: one group")
            << R"({"dealer_seat":0,"trump_suit":"hearts","turn_seat":0,"target":4,"game_points":[5,0]})" << 0
            << QList<int>{5};
        // The awards add up to more than the points, 3 against 1. The unexplained rest stops at 0
        // instead of going below it, which an unsigned count could not hold.
        QTest::newRow("awards beyond the points")
            << R"({"dealer_seat":0,"trump_suit":"hearts","turn_seat":0,"game_points":[1,0],"paid":[{"side":0,"game_points":3}]})"
            << 0 << QList<int>{0, 3};
    }
    void groups_from_paid() {
        QFETCH(QString, state);
        QFETCH(int, side);
        QFETCH(QList<int>, groups);
        const auto got = view::groups(record(state.toUtf8()), static_cast<std::uint64_t>(side));
        QCOMPARE(QList<int>(got.begin(), got.end()), groups);
    }

    void rows_of_balls_data() {
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("balls");
        QTest::addColumn<int>("bars");
        // Balls fill the columns from the left, group after group, and only a group that shows two
        // or more balls gets a bar. Here the pair takes columns 0 and 1 with a bar, and the single
        // takes column 2 without one.
        QTest::newRow("a pair and a single") << QList<int>{0, 2, 1} << 4 << QList<int>{0, 1, 2} << 1;
        QTest::newRow("one point, no bar") << QList<int>{0, 1} << 4 << QList<int>{0} << 0;
        QTest::newRow("five on four columns") << QList<int>{5} << 4 << QList<int>{0, 1, 2, 3} << 1;
        QTest::newRow("past the end nothing") << QList<int>{4, 2} << 4 << QList<int>{0, 1, 2, 3} << 1;
        // The group of 3 fills columns 0 to 2 with a bar. Only column 3 is left for the pair, so
        // it shows one ball and no bar, and the total stays at one.
        QTest::newRow("a group one column from the end") << QList<int>{3, 2} << 4 << QList<int>{0, 1, 2, 3} << 1;
    }
    void rows_of_balls() {
        QFETCH(QList<int>, groups);
        QFETCH(int, columns);
        QFETCH(QList<int>, balls);
        QFETCH(int, bars);
        std::vector<std::uint32_t> g(groups.begin(), groups.end());
        const auto marks = row_of_balls(g, 42, static_cast<std::uint32_t>(columns));
        // The leading :: is needed because the fetched locals have the same names as the helper
        // functions and hide them.
        QCOMPARE(::balls(marks), balls);
        QCOMPARE(::bars(marks), bars);
        // A bar lies under its balls: it comes first.
        if (bars > 0) QVERIFY(!marks.front().round);
    }

    void the_sheet_puts_the_viewer_below() {
        const View example = record(R"({"dealer_seat":0,"trump_suit":"hearts","turn_seat":0,"seat":1,"target":4,
            "game_points":[3,1],"paid":[{"side":0,"game_points":2},{"side":1,"game_points":1},{"side":0,"game_points":1}]})");
        const Sheet sheet = score_sheet(example);
        // 40 for the names and four columns of 14 make 96. The watcher's sheet below has eight
        // columns: 40 + 8 * 14 = 152.
        QCOMPARE(sheet.width, 96.0f);
        QCOMPARE(sheet.height, 48.0f);
        QCOMPARE(sheet.them, QString("Them"));
        QCOMPARE(sheet.us, QString("Us"));
        std::vector<Mark> top, bottom;
        for (const auto& m : sheet.marks) {
            // Keeps balls and bars only: a bar is 3 high, the rule 1.5 and a tick 36. Half of the
            // sheet's height, 24, then separates the upper row from the lower.
            if (m.round || m.height == 3) (m.top < 24 ? top : bottom).push_back(m);
        }
        QCOMPARE(balls(top), (QList<int>{0, 1, 2}));  // side 0, the others
        QCOMPARE(balls(bottom), QList<int>{0});       // side 1, the viewer's
        // The rule and four ticks come first.
        QCOMPARE(sheet.marks[0], (Mark{40, 23.25f, 56, 1.5f, false}));
        // A tick stands on the centre of its column: 40 + 7 = 47, less half its width of 1.5,
        // gives 46.25.
        QCOMPARE(sheet.marks[1], (Mark{46.25f, 6, 1.5f, 36, false}));
        // A watcher sees side 0 below; target 0 gives eight columns.
        const Sheet watched = score_sheet(record(R"({"dealer_seat":0,"trump_suit":"hearts","turn_seat":0,"game_points":[2,0]})"));
        QCOMPARE(watched.width, 152.0f);
        // The lower row has its centre at 42 and a ball reaches 4 above it. The last mark is a
        // ball of side 0, the only side with points, so that side is drawn below.
        QCOMPARE(watched.marks.back().top, 42.0f - 4);
    }

    void hand_marks_follow_the_hint_setting() {
        fixture::Table t;
        const auto& on = t.shown("middle");
        int playable = 0, dimmed = 0;
        for (const auto& c : on.hand.cards) {
            playable += c.lit == cards::trick::Lit::Movable;
            dimmed += c.lit == cards::trick::Lit::Dimmed;
        }
        // Of the eight cards in hand, two are legal and the other six are dimmed, so no card is
        // left unmarked while it is the viewer's turn.
        QCOMPARE(playable, 2);
        QCOMPARE(dimmed, 6);
        fixture::Table off;
        off.set_app("show_playable", false);
        const auto& all = off.shown("middle");
        // With hints off, every card can be moved, legal or not, and none is dimmed.
        for (const auto& c : all.hand.cards) QCOMPARE(c.lit, cards::trick::Lit::Movable);
        // Not the viewer's turn: nothing is playable or dimmed.
        fixture::Table bob;
        for (const auto& c : bob.shown("middle_bob", "p-bob").hand.cards) QCOMPARE(c.lit, cards::trick::Lit::Plain);
    }

    void the_dead_hand_lies_at_the_holders_top_and_at_a_side_for_others() {
        fixture::Table holder;
        const auto& mine = holder.shown("three");
        QVERIFY(mine.top.dead);
        // ann sits at seat 0, so dead seat 2 is opposite her and its cards lie at the top of her
        // board.
        QCOMPARE(mine.top.seat, Seat(2));
        QCOMPARE(mine.top.hand.cards.size(), std::size_t(5));
        // Only the legal dead card is playable for the holder.
        int playable = 0;
        for (const auto& c : mine.top.hand.cards) playable += c.lit == cards::trick::Lit::Movable;
        QCOMPARE(playable, 1);
        QVERIFY(!mine.left.dead && !mine.right.dead);
        QCOMPARE(mine.left.count, std::uint64_t(5));
        fixture::Table bob;
        const auto& theirs = bob.shown("three_bob", "p-bob");
        // Seat 2 is next to bob's seat 1, so the dead hand comes to one of his sides. The check
        // accepts either side.
        QVERIFY(theirs.right.dead || theirs.left.dead);
        QVERIFY(!theirs.top.dead);
        QVERIFY(theirs.top.label.text.startsWith("ann") || theirs.left.label.text.startsWith("Dead hand")
                || theirs.right.label.text.startsWith("Dead hand"));
    }

    void glows_only_live_and_while_the_setting_is_on() {
        fixture::Table t;
        t.shown("middle");
        auto steps = fixture::steps();
        // The steps play the 7, 5 and 2 of hearts. The 5 is replaced by the king, which lies in
        // the current trick, so two of the three recent cards are on the table to glow; the 7 is
        // not among them.
        steps[1].moved = j(R"({"type":"play","card":{"suit":"hearts","rank":13}})");
        t->recent(steps);
        t->render();
        int glowing = 0;
        for (const auto& c : t->drawing().trick.cards) glowing += !c.glow.empty();
        QCOMPARE(glowing, 2);  // hearts king and two lie in the trick
        t.set("glow_last_played", false);
        t->render();
        for (const auto& c : t->drawing().trick.cards) QVERIFY(c.glow.empty());
    }

    void a_table_wider_than_the_felt_keeps_its_panel() {
        fixture::Table t;
        t->fit(1400, 900);
        const auto& d = t.shown("middle");
        // The panel stops growing at 1034 and the card at 110, however much room fit() is given.
        QCOMPARE(d.width, 1034.0f);
        QCOMPARE(d.card, 110.0f);
        fixture::Table none;
        // Rendering before any position was shown is allowed and leaves the drawing marked as not
        // shown.
        none->render();
        QVERIFY(!none->drawing().shown);
    }
};

// The drawing is plain data here, so these tests need no GUI application.
QTEST_GUILESS_MAIN(TestSheet)
#include "tst_sueca_sheet.moc"

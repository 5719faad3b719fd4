// What the table says about stones and scores: signed numbers, the phrase of a scored
// stone, the summary of a round and of the final score, and the narration of a past take.

#include <QtTest>

#include "fixture.h"
#include "morvane-api/json/tree.h"
#include "protocols/runnelby/src/view/wording.h"

using namespace runnelby;
using namespace runnelby::view;
using fixture::j;

namespace {

// The helper returns a value, so it can't use QVERIFY, which returns from a void function. An
// unreadable position ends the whole run with the reader's error.
View state_of(const QString& name) {
    auto view = read_view(fixture::position(name).state);
    if (!view) qFatal("%s", view.error().c_str());
    return *view;
}

// Turns the lines into a type for which QCOMPARE reports the first index that differs.
QStringList q(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& line : lines) out << QString::fromStdString(line);
    return out;
}

// Indexed by seat: seat 0 is Ann, seat 3 is Di. Four names match the four seats of the scored
// position, and seat 6 further down lies beyond them on purpose.
const std::vector<std::string> NAMES = {"Ann", "Bo", "Cy", "Di"};

}  // namespace

class TestWording : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { morvane_kit::text::set_language("en"); }

    void signed_numbers_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("said");
        QTest::newRow("zero has no sign") << 0 << "0";
        QTest::newRow("a gain") << 3 << "+3";
        // The sign is U+2212, not the ASCII hyphen. The escape takes exactly four hex digits, so
        // the last 2 in the literal is the number itself.
        QTest::newRow("a loss takes the minus sign") << -2 << "\u22122";
        // The magnitude 2147483648 is one more than a 32-bit int can hold, so negating the value
        // as an int would overflow.
        QTest::newRow("the most negative") << INT32_MIN << "\u22122147483648";
    }
    void signed_numbers() {
        QFETCH(int, n);
        QFETCH(QString, said);
        QCOMPARE(QString::fromStdString(signed_number(n)), said);
    }

    void stone_phrases_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("said");
        // A length of 1 means no neighbour in that direction and is left out of the brackets. With
        // both at 1 the brackets go too, leaving the single point.
        QTest::newRow("alone in both lines") << 4 << 1 << 1 << 1 << "chalk +1";
        QTest::newRow("across only") << 2 << 3 << 1 << 3 << "moss +3 (3 across)";
        QTest::newRow("down only") << 3 << 1 << 2 << 2 << "rust +2 (2 down)";
        // Both lines count when each is longer than 1: 3 + 2 = 5.
        QTest::newRow("both") << 2 << 3 << 2 << 5 << "moss +5 (3 across, 2 down)";
        QTest::newRow("no points") << 0 << 0 << 0 << 0 << "slate 0";
    }
    void stone_phrases() {
        QFETCH(int, colour);
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(int, points);
        QFETCH(QString, said);
        const Scored stone{0, 0, std::uint64_t(colour), std::uint64_t(across), std::uint64_t(down), points};
        QCOMPARE(QString::fromStdString(stone_part(stone)), said);
        // The optional tail follows the stones as a part of its own. With no stones and no tail
        // the list is empty, without a blank entry.
        QCOMPARE(q(stone_parts({stone}, "tail")), QStringList({said, "tail"}));
        QVERIFY(stone_parts({}).empty());
    }

    // The first number is the count and chooses between "row" and "rows", and the second is the
    // points, shown with their sign.
    void bonus_phrases() {
        QCOMPARE(QString::fromStdString(bonus_line("runnelby.bonus.rows", 2, 4)), QString("2 full rows +4"));
        QCOMPARE(QString::fromStdString(bonus_line("runnelby.bonus.columns", 1, 7)), QString("1 full column +7"));
    }

    // The worked examples, each a tally on seat 0 or 1 of the scored position.
    void tally_lines_data() {
        QTest::addColumn<QString>("tally");
        QTest::addColumn<QString>("said");
        // In the ballast list -2 stands for the token and the other entries are stones, so three
        // entries read as "token, 2 stones". The sum is 5 + 2 - 3 = 4, and since points and gained
        // agree, nothing is said about the score stopping at 0.
        QTest::newRow("stones and a ballast with the token")
            << R"({"round":3,"placed":[],"points":4,"stones":[{"row":0,"column":0,"colour":2,"across":3,"down":2,"points":5},)"
               R"({"row":0,"column":1,"colour":0,"across":1,"down":1,"points":2}],"ballast":[-2,1,4],"lost":3,"gained":4})"
            << "Ann +4: moss +5 (3 across, 2 down) · slate +2 · ballast \u22123 (token, 2 stones)";
        QTest::newRow("nothing set") << R"({"round":3,"placed":[],"points":0,"gained":0})" << "Ann 0: nothing set";
        // The tally is worth -5 but the score moved by only -2, because it can't fall below 0.
        // That difference between points and gained brings the closing remark.
        QTest::newRow("the score stays at 0")
            << R"({"round":3,"placed":[],"points":-5,"ballast":[3,3,3],"lost":5,"gained":-2})"
            << "Ann \u22125: ballast \u22125 (3 stones) · the score stays at 0";
        QTest::newRow("a lost ballast of nothing") << R"({"round":3,"placed":[],"points":-2,"lost":2,"gained":-2})"
                                                   << "Ann \u22122: ballast \u22122 ()";
        QTest::newRow("the token alone") << R"({"round":3,"placed":[],"points":-1,"ballast":[-2],"lost":1,"gained":-1})"
                                         << "Ann \u22121: ballast \u22121 (token)";
        QTest::newRow("one stone") << R"({"round":3,"placed":[],"points":-1,"ballast":[2],"lost":1,"gained":-1})"
                                   << "Ann \u22121: ballast \u22121 (1 stone)";
    }
    void tally_lines() {
        QFETCH(QString, tally);
        QFETCH(QString, said);
        View v = state_of("scored");
        // Only seat 0's tally is replaced, and seat 0 is also the viewer, so its line comes
        // straight after the heading. The heading becomes Round 3 with it, where the unchanged
        // position reads Round 2.
        v.tallies[0] = json::read_tree<Tally>(j(tally.toUtf8().constData())).value();
        const auto lines = scoring_lines(v, NAMES, 0);
        QCOMPARE(QString::fromStdString(lines.at(0)), QString("Round 3"));
        QCOMPARE(QString::fromStdString(lines.at(1)), said);
    }

    // Viewer 2 puts Cy first, and the other seats follow in rising order: 0, 1, 3.
    void a_round_summary_speaks_of_every_seat_once_own_first() {
        const View v = state_of("scored");
        QCOMPARE(q(scoring_lines(v, NAMES, 2)),
                 QStringList({"Round 2", "Cy \u22125: ballast \u22125 (3 stones) · the score stays at 0",
                              "Ann +4: moss +5 (3 across, 2 down) · slate +2 · ballast \u22123 (token, 2 stones)",
                              "Bo 0: nothing set", "Di +1: chalk +1"}));
    }

    void seat_order_data() {
        QTest::addColumn<int>("viewer");  // -1: a spectator
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("seats");
        // The viewer leads, the rest follow in rising order, and a seat that is out is skipped: 2,
        // then 0 and 3.
        QTest::newRow("seat 2 with seat 1 out") << 2 << "[false,true,false,false]" << "2 0 3";
        QTest::newRow("a spectator") << -1 << "[false,false,false,false]" << "0 1 2 3";
        // A viewer with no board is treated like a spectator, so no seat is moved to the front.
        QTest::newRow("a seat beyond the boards") << 7 << "[false,false,false,false]" << "0 1 2 3";
        // Being out outweighs being the viewer: seat 1 isn't listed at all.
        QTest::newRow("the viewer resigned") << 1 << "[false,true,false,false]" << "0 2 3";
        // A seat past the end of the list counts as still in. One entry takes out seat 0 alone,
        // and viewer 3 still leads seats 1 and 2.
        QTest::newRow("a short out list") << 3 << "[true]" << "3 1 2";
    }
    void seat_order() {
        QFETCH(int, viewer);
        QFETCH(QString, out);
        QFETCH(QString, seats);
        View v = state_of("scored");
        v.out.clear();
        for (const auto& flag : j(out.toUtf8().constData())) v.out.push_back(flag.get<bool>());
        QStringList got;
        // The table can't hold an empty optional, so -1 stands for no viewer and is turned into
        // one here.
        for (const auto s : summary_seats(v, viewer < 0 ? std::nullopt : std::optional<std::size_t>(viewer)))
            got << QString::number(s);
        QCOMPARE(got.join(' '), seats);
    }

    void summaries_of_other_states_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QStringList>("said");
        // Ann's line adds up: 41 + 4 + 7 = 52, and the colour bonus with a count of 0 is left out.
        // The figure after the name comes from the scores, not from the bonus entry's points,
        // which is why Bo shows 9 beside an entry of 19. Two bonus entries give two lines,
        // although there are four scores.
        QTest::newRow("the final score with the tie")
            << R"({"over": true, "scores": [52, 9, 3, 1], "tie_broken_on_rows": true, "bonuses": [)"
               R"({"rounds":41,"rows":2,"columns":1,"colours":0,"row_points":4,"column_points":7,"colour_points":0,"points":52},)"
               R"({"rounds":9,"rows":0,"columns":0,"colours":1,"row_points":0,"column_points":0,"colour_points":10,"points":19}]})"
            << QStringList({"Final score", "Ann 52: rounds 41 · 2 full rows +4 · 1 full column +7",
                            "Bo 9: rounds 9 · 1 full colour +10", "Tie broken on full rows"});
        // Being over isn't enough for the final score. Without bonuses the summary falls back to
        // the tallies, and only seats that have one get a line.
        QTest::newRow("over without bonuses: the round") << R"({"over": true, "tallies": [{"round":5,"placed":[],"points":0}]})"
                                                         << QStringList({"Round 5", "Ann 0: nothing set"});
        // With no round number the heading reads "Last round". "Nothing set" depends on there
        // being no stones and no ballast, not on the points, so it also follows Bo's +2.
        QTest::newRow("an unnumbered round") << R"({"tallies": [{"placed":[],"points":0}, {"placed":[],"points":2,"gained":2}]})"
                                             << QStringList({"Last round", "Ann 0: nothing set", "Bo +2: nothing set"});
        QTest::newRow("no tallies") << R"({"tallies": []})" << QStringList();
        // The remark about the tie belongs to the final score, so the flag alone yields no line.
        QTest::newRow("the tie flag without the final score") << R"({"tie_broken_on_rows": true, "tallies": []})" << QStringList();
    }
    void summaries_of_other_states() {
        QFETCH(QString, patch);
        QFETCH(QStringList, said);
        Json state = fixture::position("scored").state;
        // A merge patch keeps the members it doesn't name and replaces arrays whole, so an empty
        // tallies list really clears the position's own. It has to be applied before the state is
        // read into a view.
        state.merge_patch(j(patch.toUtf8().constData()));
        const View v = read_view(state).value();
        QCOMPARE(q(scoring_lines(v, NAMES, 0)), said);
    }

    void narration_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("last");  // empty: none
        QTest::addColumn<int>("seat");      // -1: no mover
        QTest::addColumn<QString>("said");
        const char* take = R"({"type":"take","from":"basin","colour":2,"into":"row","row":1})";
        // Rows are counted from 0 in the state and from 1 in the text, so row 1 reads "row 2". All
        // 3 stones taken are named first, then the 1 that went to the ballast.
        QTest::newRow("into a row, a stone over and the token")
            << take << R"({"seat":0,"from":"basin","colour":2,"taken":3,"into":"row","row":1,"ballast":1,"token":true})" << 0
            << "Ann loaded 3 × moss into row 2, 1 to ballast · took the first-stone token";
        QTest::newRow("all to the ballast") << take
                                            << R"({"seat":0,"from":"pool","pool":1,"colour":0,"taken":2,"into":"ballast","ballast":2,"token":false})"
                                            << 0 << "Ann took 2 × slate, all to ballast";
        // When the whole take goes to the ballast, "all" already covers its count of 2, and only
        // the token is added.
        QTest::newRow("the ballast with the token tells no count")
            << take << R"({"seat":0,"from":"basin","colour":0,"taken":2,"into":"ballast","ballast":2,"token":true})" << 0
            << "Ann took 2 × slate, all to ballast · took the first-stone token";
        // With no row to name, the phrase for the ballast is used, but the take still says it went
        // into a row, so its ballast count of 1 is told as well.
        QTest::newRow("a row without its number") << take
                                                  << R"({"seat":0,"from":"basin","colour":4,"taken":2,"into":"row","ballast":1,"token":false})"
                                                  << 0 << "Ann took 2 × chalk, all to ballast, 1 to ballast";
        QTest::newRow("one chalk into row 1") << take
                                              << R"({"seat":1,"from":"pool","pool":0,"colour":4,"taken":1,"into":"row","row":0,"ballast":0,"token":false})"
                                              << 1 << "Bo loaded 1 × chalk into row 1";
        // Move and state disagree on source, colour and target, and the expected text follows the
        // state: colour 3 is rust and row 4 reads "row 5".
        QTest::newRow("the take is told from the state, not the move")
            << R"({"type":"take","from":"pool","pool":3,"colour":1,"into":"ballast"})"
            << R"({"seat":0,"from":"basin","colour":3,"taken":4,"into":"row","row":4,"ballast":0,"token":false})" << 0
            << "Ann loaded 4 × rust into row 5";
        QTest::newRow("a resignation") << R"({"type":"resign"})" << "" << 3 << "Di resigned";
        QTest::newRow("no mover") << R"({"type":"resign"})" << "" << -1 << "A player resigned";
        // Seat 6 has no name among the four, so it gets the same wording as a missing mover.
        QTest::newRow("a mover beyond the names") << R"({"type":"resign"})" << "" << 6 << "A player resigned";
        // The details of a take come from the state's last take. Without one the narration is
        // empty, though the move itself is there.
        QTest::newRow("a take without last") << take << "" << 0 << "";
        QTest::newRow("no move") << "null" << "" << 0 << "";
    }
    void narration() {
        QFETCH(QString, move);
        QFETCH(QString, last);
        QFETCH(int, seat);
        QFETCH(QString, said);
        View v = state_of("middle");
        // The middle position brings a last take of its own. It must be cleared first, or the rows
        // with an empty column would be narrated from it.
        v.last.reset();
        if (!last.isEmpty()) v.last = json::read_tree<Last>(j(last.toUtf8().constData())).value();
        morvane_kit::protocol::Past past;
        past.seat = seat < 0 ? std::nullopt : std::optional<std::size_t>(seat);
        past.names = NAMES;
        past.moved = j(move.toUtf8().constData());
        QCOMPARE(QString::fromStdString(view::narration(past, v)), said);
    }

    // Each take is paired with the round of its state. The second state can't be read and the
    // third holds no take, so both are passed over without an error, leaving seat 2's take in
    // round 2.
    void takes_come_from_the_states_that_hold_one() {
        std::vector<morvane_kit::protocol::Past> pasts(3);
        pasts[0].state = fixture::position("middle").state;
        pasts[1].state = j(R"({"seat": "no"})");
        pasts[2].state = fixture::position("start").state;
        const auto got = takes(pasts);
        QCOMPARE(got.size(), std::size_t(1));
        QCOMPARE(got[0].first.seat, std::uint64_t(2));
        QCOMPARE(got[0].second, std::uint64_t(2));
    }

    void what_still_counts_as_new_data() {
        QTest::addColumn<bool>("replaying");
        QTest::addColumn<int>("viewer");  // -1: none
        QTest::addColumn<bool>("ends_with_shown");
        QTest::addColumn<QString>("seats");
        // The list holds seat 3 in round 1, then seats 0, 1 and 2 in round 2. The old round drops
        // seat 3 and the viewer's own take drops seat 1, leaving 0 and 2.
        QTest::newRow("live: the others' takes of this round") << false << 1 << true << "0 2";
        QTest::newRow("live, a spectator: every take of this round") << false << -1 << true << "0 1 2";
        // In a replay the earlier takes of the round don't count, even though the list ends with
        // the shown one.
        QTest::newRow("replaying: the shown take alone") << true << 1 << true << "2";
        // A list whose last entry isn't the shown take can't be relied on to lead up to it, so
        // only the view's own last take is used.
        QTest::newRow("a list that ends elsewhere: the shown take alone") << false << 1 << false << "2";
        // The viewer's own take is dropped in this fallback too, which leaves nothing.
        QTest::newRow("the viewer's own shown take") << false << 2 << false << "";
    }
    void what_still_counts_as_new() {
        QFETCH(bool, replaying);
        QFETCH(int, viewer);
        QFETCH(bool, ends_with_shown);
        QFETCH(QString, seats);
        const View v = state_of("middle");  // round 2, the take of seat 2
        // Copies the shown take but changes seat and colour, so for seats 0, 1 and 3 the copy
        // differs from it.
        const auto take = [&](std::uint64_t seat) {
            Last l = *v.last;
            l.seat = seat;
            l.colour = seat;
            return l;
        };
        std::vector<Recent> recent = {{take(3), 1}, {take(0), 2}, {take(1), 2}};
        // Only this final entry varies: either the shown take itself or one by seat 3 in the same
        // round, so a difference in result can't come from the round.
        recent.push_back({ends_with_shown ? *v.last : take(3), 2});
        QStringList got;
        for (const Last& l : placed_since(recent, replaying, viewer < 0 ? std::nullopt : std::optional<std::size_t>(viewer), v))
            got << QString::number(l.seat);
        QCOMPARE(got.join(' '), seats);
    }
};

// This main creates a QCoreApplication, so the tests need no display. The moc include has to
// follow because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestWording)
#include "tst_runnelby_wording.moc"

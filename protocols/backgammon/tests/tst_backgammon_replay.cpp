// Looking back: replayed steps with their captions, the opening line, the recent
// moves of the other player, and the lines of a finished round with putting them away.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/backgammon/src/view/wording.h"

using namespace backgammon;
using namespace backgammon::view;
using fixture::j;
using morvane_kit::protocol::Past;
using morvane_kit::protocol::Position;

// Lets a Board be stored in a QVariant, which the "board" column of round_results needs. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(backgammon::Board)

namespace {

// Cuts a copy of the fixture's steps down to the oldest n. A larger n than there are steps would
// add blank ones at the end.
std::vector<Past> first(std::size_t n) {
    auto steps = fixture::steps();
    steps.resize(n);
    return steps;
}

// White, written as 1, has won a gammon worth 2 with the cube at 1. The match length is left
// alone, so this is a single game until a row sets one.
Board round_board() {
    Board b;
    b.round_winner = 1;
    b.round_result = "gammon";
    b.round_points = 2;
    b.doubling_cube = 1;
    return b;
}

}  // namespace

// Most tests show a live position first and then lay replayed or recent steps from
// fixture::steps() over it. The steps are picked by index and build on one another, so changing
// their order in the fixture changes what these tests mean.
class TestReplay : public QObject {
    Q_OBJECT
private slots:
    // The caption test switches to French halfway. Resetting here, and not at its end, also covers
    // the case where one of its checks fails and returns early.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void each_step_has_its_caption_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("targets");
        QTest::newRow("kept") << 0 << "ann kept the opening dice" << QList<int>{};
        // In a replay the targets are the places where the steps landed, in the order played:
        // 13/8, 13/11 marks 8 and 11.
        QTest::newRow("played") << 1 << "ann played 13/8, 13/11" << QList<int>{8, 11};
        QTest::newRow("rolled") << 2 << "bob rolled 6-4" << QList<int>{};
        QTest::newRow("a hit") << 3 << "bob played 1/7, 7/11" << QList<int>{7, 11};
        QTest::newRow("doubled") << 4 << "ann offered a double" << QList<int>{};
        // A kind of move that is not known still gets a caption, and the step is shown like the
        // others.
        QTest::newRow("unknown") << 5 << "bob made a move" << QList<int>{};
    }
    void each_step_has_its_caption() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        QFETCH(QList<int>, targets);
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        QVERIFY(t->replay(fixture::steps()[step]));
        QCOMPARE(t->caption(), caption);
        QList<int> got;
        for (const auto place : t->targets()) got << place;
        QCOMPARE(got, targets);
        QVERIFY(t->actions().empty());  // no moves while replaying
    }

    void captions_name_the_bar_and_the_tray_in_the_language() {
        // As numbers this is 0 to 20 and 5 to 25; in the caption 0 becomes the bar and 25 the word
        // for bearing off.
        const Move play = Move::play({{0, 20, 5}, {5, 25, 5}});
        const Board board;
        QCOMPARE(caption(play, board, "N"), QString("N played bar/20, 5/off"));
        QCOMPARE(caption(Move::play({}), board, "N"), QString("N could not move"));
        Board sixes;
        // A roll carries no dice itself, so the caption takes them from the board beside it.
        sixes.dice = {6, 6};
        QCOMPARE(caption(Move::of(Kind::Roll), sixes, "N"), QString("N rolled 6-6"));
        QCOMPARE(caption(Move::of(Kind::Resign), board, "N"), QString("N resigned"));
        morvane_kit::text::set_language("fr");
        QCOMPARE(caption(play, board, "N"), QString("N a joué barre/20, 5/sortie"));
    }

    void replay_shows_the_step_and_leaving_it_brings_the_live_board_back() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        // Leaves one step picked and one checker chosen, so that the replay has something to
        // clear.
        t->drop_checker(8, 5);
        t->click_point(6);
        QVERIFY(t->replay(fixture::steps()[3]));
        QVERIFY(t->picked().empty() && !t->selected());
        QCOMPARE(t->shown_board()->white_bar, 1u);
        QCOMPARE(t->replayed()->mover, QString("bob"));
        QCOMPARE(t->replayed()->mover_colour, std::optional(Color::Black));
        QVERIFY(t->result_lines().empty());
        // An unreadable step keeps the step shown before.
        const auto bad = t->replay(fixture::steps()[6]);
        QVERIFY(!bad);
        QCOMPARE(bad.error(), QString("missing field `points`"));
        QCOMPARE(t->caption(), QString("bob played 1/7, 7/11"));
        // An empty step ends the replay. The picks do not return with the live board, so the
        // player starts the turn again.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(*t->shown_board(), *t->board());  // without the picks made before
        QCOMPARE(t->headline(), QString("Your turn: move a checker"));
    }

    void the_opening_is_told_at_the_start_of_a_replay() {
        fixture::Table t;
        QVERIFY(!t->start_caption());
        QVERIFY(t->replay(fixture::steps()[0]));
        QCOMPARE(*t->start_caption(), QString("You rolled 5, bob rolled 2: you start"));
        QVERIFY(t->replay(fixture::steps()[1]));  // the opening is done
        QVERIFY(!t->start_caption());
        // Without a viewer nobody is addressed as "you", and without names both players are called
        // Unknown.
        Past watched = fixture::steps()[0];
        watched.me.reset();
        watched.names.clear();
        QVERIFY(t->replay(watched));
        QCOMPARE(*t->start_caption(), QString("Unknown rolled 5, Unknown rolled 2: Unknown starts"));
    }

    void recent_moves_mark_the_other_players_play() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        QSignalSpy changed(t.table.get(), &BackgammonTable::changed);
        t->recent(first(4));
        QCOMPARE(t->last_play()->first, Color::Black);
        // Bob's 1/7, 7/11 is one checker moving twice. It counts as one departure from 1 and one
        // landing on 11; the stop on 7 leaves no mark.
        QCOMPARE(t->last_play()->second, (Counted{{1, 1}}));
        QCOMPARE(t->landed_marks().marks().size(), std::size_t(1));
        QCOMPARE(t->landed_marks().marks()[0].at, std::uint8_t(11));
        QCOMPARE(t->landed_marks().marks()[0].by, QString("bob"));
        // Runs the event loop so that a signal still queued from the first call arrives before the
        // count is cleared. The second wait gives an unwanted one time to show up.
        QTest::qWait(1);
        changed.clear();
        t->recent(first(4));  // the same: no redraw
        QTest::qWait(1);
        QCOMPARE(changed.count(), 0);
        // The newest play is the player's own; before it, no play of the other.
        t->recent(first(2));
        QVERIFY(!t->last_play());
        QVERIFY(t->landed_marks().marks().empty());
        // The last play's departures are ghosts while the player is to act.
        t->recent(first(4));
        QCOMPARE(t->ghosts(1, Color::Black, 5), (Ghosts{0, 1}));
        QCOMPARE(t->ghosts(1, Color::White, 5), (Ghosts{0, 0}));
        // The player's first pick takes the ghosts away, though the other player's last move is
        // unchanged.
        t->drop_checker(8, 5);
        QCOMPARE(t->ghosts(1, Color::Black, 5), (Ghosts{0, 0}));
    }

    void round_results_data() {
        QTest::addColumn<Board>("board");
        QTest::addColumn<int>("viewer");  // 0 white, 1 black, -1 watching
        QTest::addColumn<bool>("to_act");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QStringList>("lines");
        Board single = round_board();
        single.winner = 1;
        QTest::newRow("a single game's gammon") << single << 0 << false << true
                                                << QStringList{"ann won the round", "Gammon"};
        Board match = round_board();
        match.round_winner = 2;
        match.round_result = "backgammon";
        // The numbers fit together: a backgammon counts three times the cube, and 3 times 4 is 12.
        match.doubling_cube = 4;
        match.round_points = 12;
        match.match_length = 7;
        match.white_match_points = 3;
        match.black_match_points = 5;
        QTest::newRow("a match round, watched")
            << match << -1 << false << true
            << QStringList{"bob won the round", "Backgammon · Cube 4 · 12 match points", "3-5 of 7",
                           "Waiting for ann to start the next round"};
        // The score puts the viewer's own points first, so black reads 5-3 where a watcher reads
        // 3-5. The player who is to act gets no line about waiting.
        QTest::newRow("the same as black, to act") << match << 1 << true << true
                                                   << QStringList{"bob won the round",
                                                                  "Backgammon · Cube 4 · 12 match points", "5-3 of 7"};
        Board cube = round_board();
        cube.match_length = 5;
        // Covers three limits at once: a cube of 0 is told as 1, a single point takes the
        // singular, and "Gammon" with a capital is not recognised and reads as Single.
        cube.doubling_cube = 0;
        cube.round_points = 1;
        cube.round_result = "Gammon";
        QTest::newRow("cube 0, one point, a capital G")
            << cube << 0 << true << true << QStringList{"ann won the round", "Single · Cube 1 · 1 match point", "0-0 of 5"};
        Board resigned;
        resigned.resigned_by = 2;
        resigned.winner = 1;
        QTest::newRow("a resigned single game") << resigned << 0 << false << true
                                                << QStringList{"bob resigned the match", "ann won the match"};
        QTest::newRow("no names") << resigned << 0 << false << false
                                  << QStringList{"Unknown resigned the match", "Unknown won the match"};
        QTest::newRow("nothing to tell") << Board{} << 0 << false << true << QStringList{};
    }
    void round_results() {
        QFETCH(Board, board);
        QFETCH(int, viewer);
        QFETCH(bool, to_act);
        QFETCH(bool, named);
        QFETCH(QStringList, lines);
        ResultFacts facts;
        // The viewer counts from 0 while the board's winners count from 1, so white is 0 here and
        // 1 there. A viewer of -1 stays unset.
        if (viewer >= 0) facts.viewer = Color(viewer);
        if (named) facts.names = {"ann", "bob"};
        facts.to_act = to_act;
        QStringList got;
        for (const auto& line : result_lines(board, facts)) got << line;
        QCOMPARE(got, lines);
    }

    void a_result_put_away_stays_away_until_it_changes() {
        fixture::Table t;
        // The call returns true only when it has taken away lines that were showing, so it fails
        // before any result and again when repeated.
        QVERIFY(!t->put_result_away());
        QVERIFY(t->show(fixture::position("round")));
        QCOMPARE(t->result_lines().size(), std::size_t(4));
        QVERIFY(t->put_result_away());
        QVERIFY(t->result_lines().empty());
        QVERIFY(!t->put_result_away());
        // What was put away is that one result; a different one brings the lines back without any
        // reset.
        QVERIFY(t->show(fixture::position("finished")));
        QVERIFY(!t->result_lines().empty());
    }
};

QTEST_MAIN(TestReplay)
#include "tst_backgammon_replay.moc"

// Replaying a game: each step's position with a caption of who did what, steps that do
// not read, and the way back to the live position.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace chinesecheckers;
using namespace chinesecheckers::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;
using namespace std::chrono_literals;

// Drives a table through `replay` and checks what it then shows. A `Past` that reads puts its
// position on screen in place of the live one, and `std::nullopt` hands the screen back to the
// live position. `shown_view` is whichever of the two is on screen, while `view` stays the live
// one. Glides run on the fixture's clock, so tests that look at them advance it between steps. The
// metatype lets an optional seat travel through the test data columns.
Q_DECLARE_METATYPE(std::optional<protocol::Seat>)

namespace {

// The state is the start position whatever the move says, so a caption that comes out right was
// worked out from `moved`, the seat and the names. With three names, seats 0 to 2 have one and
// seat 4 has none.
protocol::Past step(std::optional<protocol::Seat> seat, const char* moved) {
    protocol::Past past;
    past.seat = seat;
    past.names = {"P", "Q", "R"};
    past.moved = j(moved);
    past.state = fixture::position("start").state;
    return past;
}

}  // namespace

class StarReplayTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each data row, so a row that switched to Swedish or French does not
    // leave its language to the next one.
    void init() { morvane_kit::text::set_language("en"); }

    void captions_say_who_did_what_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::optional<protocol::Seat>>("seat");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("caption");
        const std::optional<protocol::Seat> p = 0;
        // A step and a hop differ only in distance: (0, 4) to (0, 3) is one hole, (0, 4) to (0, 2)
        // is two. A path with two holes in it counts as two hops.
        const char* a_step = R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":0,"r":3}]})";
        const char* a_hop = R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":0,"r":2}]})";
        const char* two_hops = R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":0,"r":2},{"q":2,"r":0}]})";
        const char* none = R"({"type":"move","from":{"q":0,"r":4},"path":[]})";
        // Moving to (1, 3) changes both coordinates yet is still a neighbouring hole, so the next
        // row also expects a step.
        QTest::newRow("a step") << "en" << p << a_step << "P: a step";
        QTest::newRow("a step sideways") << "en" << p << R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":1,"r":3}]})"
                                         << "P: a step";
        QTest::newRow("a hop") << "en" << p << a_hop << "P: a hop";
        QTest::newRow("two hops") << "en" << p << two_hops << "P: 2 hops";
        QTest::newRow("two hops in Swedish") << "sv" << p << two_hops << "P: 2 hopp";
        QTest::newRow("two hops in French") << "fr" << p << two_hops << "P : 2 sauts";
        // An empty path counts as zero hops. French uses the singular for zero and English the
        // plural, so the same move needs a different form in each language.
        QTest::newRow("no hops in French") << "fr" << p << none << "P : un saut";
        QTest::newRow("no hops in English") << "en" << p << none << "P: 0 hops";
        QTest::newRow("a pass") << "en" << p << R"({"type":"pass"})" << "P passed";
        QTest::newRow("a resignation in Swedish") << "sv" << p << R"({"type":"resign"})" << "P gav upp";
        QTest::newRow("no seat") << "en" << std::optional<protocol::Seat>() << a_step << "A player: a step";
        QTest::newRow("a seat beyond the names") << "en" << std::optional<protocol::Seat>(4) << a_step
                                                 << "A player: a step";
        // A move that does not read still replays: the step is shown with an empty caption, and no
        // error is returned.
        QTest::newRow("not a move") << "en" << p << R"({"type":"jump"})" << "";
        QTest::newRow("no move at all") << "en" << p << "null" << "";
    }
    void captions_say_who_did_what() {
        QFETCH(QString, language);
        QFETCH(std::optional<protocol::Seat>, seat);
        QFETCH(QString, moved);
        QFETCH(QString, caption);
        morvane_kit::text::set_language(language.toStdString());
        fixture::Table t;
        QVERIFY(t->replay(step(seat, qPrintable(moved))));
        QVERIFY(t->replayed());
        QCOMPARE(t->caption(), caption);
    }

    void a_step_shows_its_position_and_offers_nothing() {
        fixture::Table t;
        t.shown("middle");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[5]));
        t->render();
        QCOMPARE(t->caption(), QString("Bob resigned"));
        QCOMPARE(t->headline(), QString("Ann wins: everyone else resigned"));
        // The live position does offer an action, as the end of this test shows, but none may be
        // taken from a past step.
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        QCOMPARE(*t->shown_view(), t->replayed()->view);
        QVERIFY(t->replay(steps[0]));
        QCOMPARE(t->headline(), QString("Bob to move"));
        QCOMPARE(t->tags().front().text, QString("Round 1 of 150"));
        // The board is still turned for the viewer, and the live moves wait.
        QCOMPARE(t->moves().size(), std::size_t{8});
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->headline(), QString("Your move: pick a peg"));
        QCOMPARE(t->actions().size(), std::size_t{1});
    }

    void a_step_that_does_not_read_keeps_the_replay() {
        fixture::Table t;
        t.shown("middle");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[2]));
        // A copy, since `steps` is const; only the state is damaged, so the move itself would
        // still give a caption.
        auto bad = steps[3];
        bad.state.erase("seats");
        const auto shown = t->replay(bad);
        QVERIFY(!shown);
        QVERIFY2(shown.error().contains("`seats`"), qPrintable(shown.error()));
        QCOMPARE(t->caption(), QString("Ann: a hop"));
        QCOMPARE(t->replayed()->view, *read_view(steps[2].state));
    }

    void positions_arriving_meanwhile_show_when_the_replay_ends() {
        fixture::Table t;
        t.shown("start");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[3]));
        // One second outlasts the glide into the step, so what moves after the replay ends is a
        // new glide.
        t.clock.advance(1s);
        QVERIFY(t->show(fixture::position("middle")));
        // The step stays on screen.
        QCOMPARE(*t->shown_view(), t->replayed()->view);
        t.clock.advance(1s);
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(*t->shown_view(), *t->view());
        QCOMPARE(t->view()->turns, 14u);
        // The pegs glide from the step to the live position.
        t->render();
        QVERIFY(t->animating());
        QVERIFY(!t->glide().tracks().empty());
    }

    void stepping_forward_glides_the_hops() {
        fixture::Table t;
        t.shown("start");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[2]));
        // Lets the glide into `steps[2]` run out, so the single track below belongs to the hops
        // alone.
        t.clock.advance(1s);
        QVERIFY(t->replay(steps[3]));
        QCOMPARE(t->caption(), QString("Bob: 2 hops"));
        QCOMPARE(t->glide().tracks().size(), std::size_t{1});
        // `get_if` gives null when the track holds another kind of change, so the pointer is
        // checked before use.
        const auto* moved = std::get_if<glide::Moved<Placed>>(&t->glide().tracks().front().change);
        QVERIFY(moved);
        // From (2, −6) through (2, −4) to (0, −4): three points.
        QCOMPARE(moved->path.size(), std::size_t{3});
        QCOMPARE(moved->key.piece, std::size_t{1});
    }
};

QTEST_MAIN(StarReplayTest)
#include "tst_chinesecheckers_replay.moc"

// Replaying past steps: the caption per kind of step and language, the mover named
// or "A player", the step's board while live positions wait, the headline of a step,
// a step that does not read, and stones gliding in and out of the replay.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace gogame;
using namespace gogame::view;
using fixture::j;
using morvane_kit::protocol::Past;

namespace {

Past step(const char* move, std::optional<std::size_t> seat, const char* state_from = "start") {
    Past past;
    past.seat = seat;
    past.names = {"Ann", "Bob"};
    past.state = fixture::position(state_from).state;
    past.moved = j(move);
    return past;
}

using namespace std::chrono_literals;

}  // namespace

class TestReplay : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { morvane_kit::text::set_language("en"); }

    void captions_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("seat");  // -1: none
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        const char* D4 = R"({"type":"place","point":{"x":3,"y":15}})";
        QTest::newRow("placed") << D4 << 0 << "en" << "Ann: D4";
        QTest::newRow("placed, French") << D4 << 0 << "fr" << "Ann : D4";
        QTest::newRow("passed") << R"({"type":"pass"})" << 0 << "en" << "Ann passed";
        QTest::newRow("resigned") << R"({"type":"resign"})" << 1 << "en" << "Bob resigned";
        QTest::newRow("passed, Swedish") << R"({"type":"pass"})" << 0 << "sv" << "Ann passade";
        QTest::newRow("resigned, Swedish") << R"({"type":"resign"})" << 0 << "sv" << "Ann gav upp";
        QTest::newRow("no seat") << R"({"type":"pass"})" << -1 << "en" << "A player passed";
        QTest::newRow("seat beyond the names") << R"({"type":"pass"})" << 2 << "en" << "A player passed";
        QTest::newRow("unknown player, Portuguese") << R"({"type":"pass"})" << 5 << "pt" << "Um jogador passou";
        QTest::newRow("not a move") << R"({"type":"undo"})" << 0 << "en" << "";
        QTest::newRow("no move") << "null" << 0 << "en" << "";
    }
    void captions() {
        QFETCH(QString, move);
        QFETCH(int, seat);
        QFETCH(QString, language);
        QFETCH(QString, caption);
        morvane_kit::text::set_language(language.toStdString());
        fixture::Table t;
        t.shown("start");
        QCOMPARE(t->caption(), QString());
        QVERIFY(t->replay(step(move.toUtf8().constData(), seat < 0 ? std::nullopt : std::optional<std::size_t>(seat),
                               "middle")));
        QCOMPARE(t->caption(), caption);
        QCOMPARE(t->replayed()->view.size, std::uint64_t(19));  // the step's board, also without a caption
    }

    void the_fixture_steps_read_and_name_their_movers() {
        fixture::Table t;
        t.shown("start");
        const QStringList expected = {"ann: E5", "bob: C3", "ann passed", "bob resigned"};
        const auto steps = fixture::steps();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            QVERIFY(t->replay(steps[i]));
            QCOMPARE(t->caption(), expected[qsizetype(i)]);
        }
        // The last step's result heads the table; its tags and seats follow the step.
        QCOMPARE(t->headline(), QString("White resigned. Black wins"));
        QCOMPARE(t->tags().size(), std::size_t(1));  // one pass, but over: no notice
        QCOMPARE(t->player_detail(0), std::optional<QString>("Black · 0 captured"));
    }

    void a_step_shows_its_board_while_live_positions_wait() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[1]));
        t->render();
        QCOMPARE(t->board().at(4, 4)->stone, std::optional(U'b'));
        // A live position arrives: the step stays on the board.
        t.shown("passed");
        QCOMPARE(t->board().at(4, 4)->stone, std::optional(U'b'));
        QCOMPARE(t->board().at(2, 0)->stone, std::nullopt);
        QCOMPARE(t->view()->passes, 1u);
        QCOMPARE(t->headline(), QString("Black to play"));  // the step's turn, never "your turn"
        QVERIFY(t->actions().empty());
        QVERIFY(t->replay(std::nullopt));
        t->render();
        QCOMPARE(t->board().at(2, 0)->stone, std::optional(U'b'));
        QCOMPARE(t->headline(), QString("Your turn: place a stone or pass"));
        QCOMPARE(t->caption(), QString());
    }

    void a_click_during_a_replay_only_clears_the_preview() {
        fixture::Table t;
        t.shown("start");
        t->clicked({4, 4});
        QVERIFY(t->replay(fixture::steps()[0]));
        QCOMPARE(t->pending(), std::nullopt);  // a step takes the preview away
        // The move list can still light a live stone; the step's headline asks for it.
        const morvane_kit::protocol::Choice lit{"", std::nullopt, j(R"({"type":"place","point":{"x":0,"y":0}})")};
        t->light(&lit);
        QCOMPARE(t->headline(), QString("Place the stone on A9: click or tap it again"));
        QSignalSpy played(t.table.get(), &GoTable::played);
        t->clicked({0, 0});
        QCOMPARE(t->pending(), std::nullopt);
        t->light(&lit);
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->pending(), std::optional(Point{0, 0}));  // leaving keeps it
        QCoreApplication::processEvents();
        QVERIFY(played.isEmpty());
    }

    void a_step_that_does_not_read_keeps_what_was_shown() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[0]));
        Past bad = fixture::steps()[1];
        bad.state.erase("board");
        const auto replayed = t->replay(bad);
        QVERIFY(!replayed);
        QCOMPARE(replayed.error(), QString("missing field `board`"));
        QCOMPARE(t->caption(), QString("ann: E5"));
        QVERIFY(t->replay(std::nullopt));
        QVERIFY(!t->replayed());
        // Leaving when nothing is replayed changes nothing but redraws.
        const auto tracks = t->glide().tracks().size();
        QSignalSpy redraws(t.table.get(), &GoTable::changed);
        QVERIFY(t->replay(std::nullopt));
        QCoreApplication::processEvents();
        QVERIFY(!redraws.isEmpty());
        QCOMPARE(t->glide().tracks().size(), tracks);  // the live board against itself: no stone changes
    }

    void stones_glide_into_and_out_of_a_replay() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[1]));  // E5 and C3 arrive
        t->render();
        QVERIFY(t->animating());
        QCOMPARE(t->board().at(2, 6)->opacity, 0.f);
        t.clock.advance(1s);
        t->frame();
        QVERIFY(!t->animating());
        QVERIFY(t->replay(std::nullopt));  // and leave again
        t->render();
        QCOMPARE(t->board().at(2, 6)->stone, std::optional(U'w'));
        QCOMPARE(t->board().at(2, 6)->opacity, 1.f);
        QCOMPARE(t->board().at(2, 6)->tooltip, std::nullopt);
        t.clock.advance(1s);
        t->frame();
        QCOMPARE(t->board().at(2, 6)->stone, std::nullopt);
    }
};

QTEST_MAIN(TestReplay)
#include "tst_go_replay.moc"

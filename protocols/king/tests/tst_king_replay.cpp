// Replay steps on the King table: the step's view drawn in the third person, its
// caption, the card it played bordered in the centre, and steps that do not read.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/king/src/lib/texts.h"

using namespace king;
using namespace king::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

// Drives the table through replay and checks what a player would then see and be able to do. The
// caption rows test the free function alone, while the other slots show a live fixture first and
// then open steps over it. Together they cover the wording, the bordered card, refused input, the
// return to the live game and a step that fails to read.
class TestKingReplay : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function. The expected texts are English, so the
    // language is set anew each time.
    void init() { morvane_kit::text::set_language("en"); }

    void captions_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("caption");
        QTest::newRow("play") << R"({"type":"play","card":{"suit":"hearts","rank":12}})"
                              << QString::fromUtf8("Ann: Q\u2665\uFE0E");
        QTest::newRow("opened") << R"({"type":"choose","auction":true})" << "Ann opened the auction";
        QTest::newRow("up") << R"({"type":"choose","trump":"spades"})" << QString::fromUtf8("Ann plays up: \u2660\uFE0E");
        QTest::newRow("down") << R"({"type":"choose","trump":"none","down":true})" << "Ann plays down: No trump";
        QTest::newRow("bid") << R"({"type":"bid","tricks":2,"down":true})" << "Ann bid 2 down";
        QTest::newRow("pass") << R"({"type":"pass"})" << "Ann passed";
        QTest::newRow("accept") << R"({"type":"accept"})" << "Ann accepted the bid";
        QTest::newRow("refuse") << R"({"type":"refuse"})" << "Ann refused the bid";
        QTest::newRow("ultimatum") << R"({"type":"ultimatum"})" << "Ann called eight or down";
        QTest::newRow("decline") << R"({"type":"decline"})" << "Ann declined: the hand is played down";
        QTest::newRow("trump") << R"({"type":"trump","trump":"clubs"})" << QString::fromUtf8("Ann chose: \u2663\uFE0E");
        QTest::newRow("resign") << R"({"type":"resign"})" << "Ann resigned";
        // Null is no move at all, so the read fails and the caption is empty.
        QTest::newRow("none") << "null" << "";
    }
    void captions() {
        QFETCH(QString, move);
        QFETCH(QString, caption);
        const auto read = read_move(Json::parse(move.toStdString()));
        // A failed read becomes nullopt, which is also what replay hands to caption for a move it
        // cannot read.
        QCOMPARE(view::caption(read ? std::optional<Move>(*read) : std::nullopt, QStringLiteral("Ann")), caption);
    }

    // Shows the live position first, because the end of the test returns to it and expects "Your
    // turn" again. The steps between are opened one over another without closing the previous one.
    void steps_show_their_views_and_captions() {
        fixture::Table t;
        t.shown("start");
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[0]));
        QCOMPARE(t->caption(), QString::fromUtf8("Ann: Q\u2665\uFE0E"));
        // The viewer is spoken of in the third person.
        QCOMPARE(t->headline(), QStringLiteral("Bob to play"));
        QVERIFY(t->actions().empty());
        t->render();
        QCOMPARE(t->board().ring.size(), std::size_t(1));
        QVERIFY(t->board().ring[0].flagged);
        // During a replay no card in the hand is lit or draggable, matching the empty action list
        // above.
        for (const auto& h : t->board().hand.cards) QVERIFY(h.lit == Lit::Plain && !h.draggable);
        // The step that ends the trick shows the taken trick with its card bordered.
        QVERIFY(t->replay(steps[2]));
        t->render();
        QCOMPARE(t->board().ring.size(), std::size_t(4));
        // Among the four cards only the one this step played may be bordered; the first is checked
        // as the counterexample.
        QVERIFY(t->board().ring[3].flagged && !t->board().ring[0].flagged);
        // Portuguese names name the call; a move that does not read leaves no caption.
        QVERIFY(t->replay(steps[3]));
        QCOMPARE(t->caption(), QStringLiteral("Cid called 8 ou nulos"));
        // This step's state reads but its move does not, so it opens with an empty caption instead
        // of failing.
        QVERIFY(t->replay(steps[5]));
        QCOMPARE(t->caption(), QString());
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->headline(), QStringLiteral("Your turn"));
        QCOMPARE(t->caption(), QString());
    }

    // A replayed win gives the winner's name where a live table could say "you won". The standings
    // must still be filled in.
    void a_replayed_win_is_named() {
        fixture::Table t;
        t.shown("over");
        protocol::Past past;
        past.names = {"Ann", "Bob", "Cid", "Dee"};
        past.state = fixture::position("over").state;
        QVERIFY(t->replay(past));
        QCOMPARE(t->headline(), QStringLiteral("Ann won"));
        QVERIFY(!t->standings()->rounds.empty());
    }

    // The spy is attached once the step is open, so it counts only what follows. A double click, a
    // resignation and the space key must send nothing, and the click must not leave a card lifted.
    void replaying_refuses_input() {
        fixture::Table t;
        t.shown("play");
        QVERIFY(t->replay(fixture::steps()[0]));
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        t->click({cards::Suit::Hearts, 3}, 2);
        t->act("resign");
        QVERIFY(!t->key({"space"}));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!t->picked());
    }

    void a_step_that_does_not_read_keeps_the_one_shown() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[1]));
        // Copied by value, since a reference would follow a changed step and the comparison below
        // would prove nothing.
        const auto before = *t->replayed();
        protocol::Past bad;
        bad.state = j(R"({"phase":"play"})");
        const auto shown = t->replay(bad);
        QVERIFY(!shown);
        QVERIFY(!shown.error().isEmpty());
        QCOMPARE(*t->replayed(), before);
        // A step without a mover names "A player".
        protocol::Past anonymous;
        // The names are left empty as well, so the caption has no name to draw on and uses the
        // fallback text given to the step.
        anonymous.state = fixture::position("start").state;
        anonymous.moved = j(R"({"type":"pass"})");
        QVERIFY(t->replay(anonymous));
        QCOMPARE(t->caption(), QStringLiteral("A player passed"));
    }
};

QTEST_MAIN(TestKingReplay)
#include "tst_king_replay.moc"

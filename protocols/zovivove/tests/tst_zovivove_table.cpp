// The table behind its handle: a fresh table, positions that read or do not, the one
// move per position, the headline's order of checks, tags, details, actions, the
// standings, and looking back with its captions and the last player's cards.

#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/text/text.h"

using namespace zovivove;
using namespace zovivove::view;
using fixture::j;
using morvane_kit::protocol::Past;
using morvane_kit::protocol::Position;

namespace {

// The moves that left the table, as JSON text.
QStringList sent(QSignalSpy& spy) {
    // Lists every move the spy has recorded so far, not just the new ones. Because the text is
    // compared, key order matters in the expected strings.
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args[0].value<morvane_kit::protocol::Played>().value.dump());
    return out;
}

// Builds one step of the history: who looks, who moved, the three names, the state and the move.
// The viewer is seat 0 unless told otherwise, and a seat from 3 up has no name.
Past step_of(const Json& state, const Json& moved, std::optional<std::size_t> seat, std::optional<std::size_t> me = 0) {
    return Past{me, seat, {"Ann", "Bob", "Cid"}, state, moved, false};
}

}  // namespace

class TableTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { morvane_kit::text::set_language("en"); }

    void a_fresh_table() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString());
        QVERIFY(t->tags().empty());
        QCOMPARE(t->standings(), std::nullopt);
        QCOMPARE(t->caption(), QString());
        QVERIFY(t->settled());
        QCOMPARE(t->name(7), QString("A player"));
        QVERIFY(qAbs(*t->wide() - 1005.2f) < 0.1f);
        t->render();
        QVERIFY(!t->board().shown);
    }

    // The expected widths are 12.5 units plus 32. A unit of 34 gives 425 + 32 = 457, the natural
    // size, and the very large room stops at a unit of 120, which gives 1500 + 32 = 1532.
    void the_width_follows_the_room_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("wide");
        QTest::newRow("the natural size") << 457.0f << 317.6f << 457.0f;
        QTest::newRow("very large") << 2000.0f << 2000.0f << 1532.0f;
        // Wide and low: the unit follows the height.
        QTest::newRow("wide and low") << 2000.0f << 200.0f << 12.5f * 20.0f + 32;
        // Low: never below the height's unit.
        QTest::newRow("narrow") << 300.0f << 317.6f << 12.5f * 34.0f + 32;
    }
    void the_width_follows_the_room() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, wide);
        fixture::Table t;
        t->fit(width, height);
        QVERIFY2(qAbs(*t->wide() - wide) < 0.01f, qPrintable(QString::number(*t->wide())));
    }

    void a_state_that_does_not_read_keeps_the_drawing() {
        fixture::Table t;
        t.shown("start");
        // A copy, so the comparison after the failed show is with the old view itself and not with
        // whatever the table holds by then.
        const View before = *t->view();
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QVERIFY2(shown.error().contains("turn_seat"), qPrintable(shown.error()));
        QCOMPARE(*t->view(), before);
        // Its legal moves that read are held: the stock build and resigning.
        QCOMPARE(t->moves().size(), std::size_t(2));
    }

    void a_view_past_the_bounds_is_refused_in_words() {
        fixture::Table t;
        t.shown("start");
        auto position = fixture::position("start");
        // Seven stocks against the limit of six seats. The refusal comes back as a sentence for
        // the reader, and the view with three seats stays.
        position.state["stocks"] = j("[1,1,1,1,1,1,1]");
        const auto shown = t->show(position);
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("This table is too large to show: at most 6 seats and 256 cards in a pile"));
        QCOMPARE(t->view()->seats(), std::size_t(3));
    }

    void one_move_leaves_per_position() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("start");
        // A move takes two clicks: the first names where the card comes from, the second where it
        // goes.
        t->click(std::nullopt, Spot::stock(), std::nullopt);
        t->click(std::nullopt, std::nullopt, Target::pile(0));
        // A second try before the next position finds nothing to play.
        t->click(std::nullopt, Spot::stock(), std::nullopt);
        t->click(std::nullopt, std::nullopt, Target::pile(0));
        t->act("resign");
        // wait() only reports a signal that arrives while it waits, so the count covers one that
        // came before.
        QVERIFY(spy.wait(100) || spy.count() > 0);
        // Leaves time for a wrongly sent second move or the resignation to arrive before the list
        // is compared.
        QTest::qWait(10);
        QCOMPARE(sent(spy), QStringList{R"({"type":"build","from":"stock","pile":0})"});
        // Once a move has left, the legal moves and the pick are cleared, which is why the later
        // clicks and the resignation find nothing to do.
        QVERIFY(t->moves().empty());
        QCOMPARE(t->picked(), std::nullopt);
    }

    void a_new_position_keeps_or_drops_the_pick() {
        fixture::Table t;
        t.shown("middle");
        t->click(0, Spot::hand(7), std::nullopt);
        QCOMPARE(t->picked(), std::optional(Spot::hand(7)));
        // Showing the same position again keeps the pick, so a repeated update does not drop a
        // card the player is holding. In the next position it is Bob's turn and the pick goes.
        t.shown("middle");
        QCOMPARE(t->picked(), std::optional(Spot::hand(7)));
        t.shown("waiting");
        QCOMPARE(t->picked(), std::nullopt);
    }

    void play_choice_plays_only_a_listed_move_once() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("start");
        // This build is not among the legal moves, so nothing leaves and the table can still play
        // the next choice.
        t->play_choice({QString(), std::nullopt, j(R"({"type":"build","from":"hand","card":3,"pile":0})")});
        // The keys come in another order than the writer's, yet the choice matches, because moves
        // are compared once read and not as text. What leaves is in the writer's order.
        t->play_choice({QString(), std::nullopt, j(R"({"pile":2,"from":"stock","type":"build"})")});
        // Resigning is legal here, but the one move for this position has already gone.
        t->play_choice({QString(), std::nullopt, j(R"({"type":"resign"})")});
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(sent(spy), QStringList{R"({"type":"build","from":"stock","pile":2})"});
    }

    void through_the_handle() {
        fixture::Table t;
        // The handle takes the table over, so from here on the fixture must not be used to reach
        // it.
        morvane_kit::protocol::TableHandle handle(std::move(t.table));
        QStringList played;
        QObject receiver;
        // The subscription is held in a variable until the test ends, and the receiver is declared
        // before it, so both outlive the checks below.
        auto subscription = handle.on_played(&receiver, [&](const morvane_kit::protocol::Played& move) {
            played << QString::fromStdString(move.value.dump());
        });
        QCOMPARE(handle.headline(), QString());
        QVERIFY(handle.show(fixture::position("start")));
        QCOMPARE(handle.headline(), QString("Build on the piles, then discard a card to end your turn"));
        // Not listed: the handle keeps it back; listed: it leaves once.
        handle.play_choice({QString(), std::nullopt, j(R"({"type":"pass"})")});
        handle.play_choice({QString(), std::nullopt, j(R"({"type":"build","from":"stock","pile":3})")});
        handle.play_choice({QString(), std::nullopt, j(R"({"type":"build","from":"stock","pile":3})")});
        QTRY_COMPARE(played, QStringList{R"({"type":"build","from":"stock","pile":3})"});
        QVERIFY(handle.settled());
        // A failed show leaves the old position in place behind the handle too, so the headline
        // does not change.
        QVERIFY(!handle.show(fixture::position("unreadable")));
        QCOMPARE(handle.headline(), QString("Build on the piles, then discard a card to end your turn"));
    }

    // The second column is a player's id: p-eve has no seat and so watches. Only one sentence can
    // win, and these rows fix which one.
    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("headline");
        QTest::newRow("your turn") << "start" << "p-ann" << false
                                   << "Build on the piles, then discard a card to end your turn";
        QTest::newRow("a card picked") << "start" << "p-ann" << true << "Choose where this card goes";
        QTest::newRow("an empty hand") << "empty_hand" << "p-ann" << false
                                       << "Your hand is empty: build from your stock or your discard piles, or pass";
        QTest::newRow("another's turn") << "waiting" << "p-ann" << false << "Bob is playing";
        QTest::newRow("resigned, your turn") << "resigned" << "p-ann" << false << "Cid resigned. Your turn";
        // The prompt for a picked card takes the place of the notice that somebody resigned;
        // without a pick the notice goes before the turn.
        QTest::newRow("resigned, a card picked") << "resigned" << "p-ann" << true << "Choose where this card goes";
        QTest::newRow("resigned, watched") << "resigned" << "p-eve" << false << "Cid resigned. Ann is playing";
        QTest::newRow("a winner") << "finished" << "p-ann" << false << "Bob emptied their stock and won";
        QTest::newRow("the winner") << "finished" << "p-bob" << false << "You emptied your stock and won";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(bool, pick);
        QFETCH(QString, headline);
        fixture::Table t;
        t.shown(fixture, me.toStdString());
        // The comma keeps both clicks under the if. The headline asks for a place only while
        // something is picked, so the pair has to leave a pick behind.
        if (pick) t->click(0, Spot::hand(2), std::nullopt), t->click(std::nullopt, Spot::stock(), std::nullopt);
        QCOMPARE(t->headline(), headline);
    }

    // Each row holds only the keys that end the game, which are laid over the waiting position. A
    // seat of -1 stands for an onlooker.
    void endings_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("me");
        QTest::addColumn<QString>("headline");
        QTest::newRow("resigned, you won") << R"({"resigned_seat":1,"winner_seat":0})" << 0 << "Bob resigned and you won";
        QTest::newRow("resigned, watched") << R"({"resigned_seat":1,"winner_seat":0})" << -1 << "Bob resigned and Ann won";
        QTest::newRow("the fewest, alone") << R"({"fewest":[2]})" << 0
                                           << "Nobody could play on. Cid had the fewest cards left and wins";
        QTest::newRow("you had the fewest") << R"({"fewest":[0]})" << 0
                                            << "Nobody could play on. You had the fewest cards left and win";
        // With a shared lowest count the names follow the list, so seats 2 and 0 read Cid, Ann.
        // The viewer is named like the others here, whereas alone in the lead it says You.
        QTest::newRow("the fewest, shared") << R"({"fewest":[2,0]})" << 0
                                            << "Nobody could play on. Cid, Ann share the fewest cards left and draw";
        QTest::newRow("drawn") << R"({"drawn":true})" << 0 << "The game is drawn";
    }
    void endings() {
        QFETCH(QString, state);
        QFETCH(int, me);
        QFETCH(QString, headline);
        fixture::Table t;
        auto position = fixture::position("waiting");
        // Replaces just the given keys and keeps the rest, so the position still has a seat to
        // move, and the ending must win over the turn.
        position.state.update(Json::parse(state.toStdString()));
        position.me = me < 0 ? std::nullopt : std::optional<std::size_t>(me);
        t.shown(position);
        QCOMPARE(t->headline(), headline);
    }

    void answers_around_the_board() {
        fixture::Table t;
        t.shown("resigned");
        QCOMPARE(t->tags().size(), std::size_t(1));
        QCOMPARE(t->tags()[0].text, QString("Stock of 20"));
        // A seat that resigned shows that word in place of its counts, though its 13 stock cards
        // still stand in the totals below.
        QCOMPARE(t->player_detail(2), std::optional<QString>("Resigned"));
        // The first number is the stock and the second the hand: 12 matches this seat's entry in
        // the totals.
        QCOMPARE(t->player_detail(1), std::optional<QString>("12 · 5 in hand"));
        // A seat outside the game answers with zeros instead of failing.
        QCOMPARE(t->player_detail(9), std::optional<QString>("0 · 0 in hand"));
        QCOMPARE(t->player_mark(1)->size, 18.0);
        const auto standings = *t->standings();
        QCOMPARE(standings.totals, (std::vector<std::int64_t>{10, 12, 13}));
        QVERIFY(standings.rounds.empty() && standings.plain);
        QCOMPARE(standings.total_label, std::optional<QString>("Stock left"));
    }

    void actions_and_their_names() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("start");
        // Writes each action as name=label/style, so one comparison covers the order, the text and
        // the style together. The name is built from its data and size, so it need not end in a
        // zero byte.
        const auto names = [&] {
            QStringList out;
            // Each with its style: Main, Normal, Quiet or Urgent by number.
            for (const auto& a : t->actions())
                out << QString::fromLatin1(a.name.data(), qsizetype(a.name.size())) + "=" + a.label + "/" +
                           QString::number(int(a.weight));
            return out;
        };
        // Resigning steps back from the game: the subdued style, never the ring.
        QCOMPARE(names(), QStringList{"resign=Resign/2"});
        t->click(std::nullopt, Spot::stock(), std::nullopt);
        // Putting the card back is offered only while something is picked, and it comes before
        // resigning.
        QCOMPARE(names(), (QStringList{"cancel=Put it back/1", "resign=Resign/2"}));
        // Passing is not legal here: nothing leaves.
        t->act("pass");
        t->act("cancel");
        QCOMPARE(t->picked(), std::nullopt);
        t.shown("empty_hand");
        // Passing is legal with an empty hand and is the main action here, with style 0.
        QCOMPARE(names(), (QStringList{"pass=Pass/0", "resign=Resign/2"}));
        t->act("pass");
        QTRY_COMPARE(sent(spy), QStringList{R"({"type":"pass"})"});
        // No action is left once a move has gone out, not even resigning, until the next position
        // is shown.
        QVERIFY(t->actions().empty());
    }

    // ---- looking back

    void captions_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("caption");
        // Piles count from 0 in the move and from 1 in the caption, so pile 1 reads as pile 2.
        // Card 0 is written as a Joker.
        QTest::newRow("from the hand") << R"({"type":"build","from":"hand","card":0,"pile":1})" << 1
                                       << "Bob built a Joker from the hand on pile 2";
        QTest::newRow("from the stock") << R"({"type":"build","from":"stock","pile":3})" << 0
                                        << "Ann built from their stock on pile 4";
        // Discard pile 0 is a real index and reads as pile 1, not as an absent one.
        QTest::newRow("from a discard pile") << R"({"type":"build","from":"discard","discard":0,"pile":2})" << 1
                                             << "Bob built from discard pile 1 on pile 3";
        QTest::newRow("a discard") << R"({"type":"discard","card":11,"discard":2})" << 2
                                   << "Cid discarded a 11 and ended the turn";
        QTest::newRow("a pass") << R"({"type":"pass"})" << 1 << "Bob passed";
        QTest::newRow("resigning") << R"({"type":"resign"})" << 1 << "Bob resigned";
        // A step whose move does not read is still shown, with a general caption, since its state
        // is readable.
        QTest::newRow("not a move") << R"({"type":"shuffle"})" << 1 << "Bob made a move";
        QTest::newRow("no such seat") << R"({"type":"pass"})" << 8 << "A player passed";
    }
    void captions() {
        QFETCH(QString, move);
        QFETCH(int, seat);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("start");
        // The state is the same for each row, so the differences in the captions come from the
        // move and the seat alone.
        QVERIFY(t->replay(step_of(fixture::position("middle").state, Json::parse(move.toStdString()), seat)));
        QCOMPARE(t->caption(), caption);
    }

    void looking_back_and_returning() {
        fixture::Table t;
        t.shown("start");
        // Picks the stock's card first, so that replay() has a pick to drop.
        t->click(std::nullopt, Spot::stock(), std::nullopt);
        const auto steps = fixture::steps();
        QVERIFY(t->replay(steps[1]));
        QCOMPARE(t->picked(), std::nullopt);
        QVERIFY(t->actions().empty());
        // It was the viewer's turn: looking back it is not.
        QCOMPARE(t->headline(), QString("Bob is playing"));
        // A new position that arrives while looking back does not end it: the board still shows
        // the step, with a 3 on top of the second building pile.
        const auto board = t.shown("start");
        QVERIFY(t->replayed());
        QCOMPARE(t->board().piles[1].top.card, Card(3));
        // Nothing lifts or lights while looking back.
        t->click(std::nullopt, Spot::stock(), std::nullopt);
        QCOMPARE(t->picked(), std::nullopt);
        QVERIFY(t->guide().movable.empty());
        // A step that does not read keeps what is shown.
        auto bad = steps[2];
        // An empty object lacks the required keys, so the step is refused and the caption of
        // steps[1] stays.
        bad.state = j("{}");
        QVERIFY(!t->replay(bad));
        QCOMPARE(t->caption(), QString("Bob built from their stock on pile 2"));
        // An absent step returns to the present. Doing it again with nothing to leave succeeds as
        // well.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->replayed(), std::nullopt);
        QVERIFY(t->replay(std::nullopt));
    }

    void the_last_players_cards() {
        fixture::Table t;
        t.shown("start");
        const auto steps = fixture::steps();
        t->recent(steps);
        QVERIFY(t->laid());
        QCOMPARE(t->laid()->seat, std::uint64_t(1));
        // The newest move comes first: the discard that ended the turn, then the builds back to
        // the one in steps[1]. Building pile 1 was used twice and is listed twice.
        QCOMPARE(t->laid()->targets, (std::vector<Target>{Target::discard(2), Target::pile(1), Target::pile(3),
                                                          Target::pile(1)}));
        // The same history again changes nothing and asks for no redraw.
        QSignalSpy changes(t.table.get(), &morvane_kit::ViewModel::changed);
        // Lets changes still on their way from the first call arrive before clearing, so the zero
        // below counts only what the second call causes.
        QTest::qWait(5);
        changes.clear();
        t->recent(steps);
        QTest::qWait(5);
        QCOMPARE(changes.count(), 0);
        // Ending with the viewer's own move: no frames.
        t->recent({steps[0]});
        QCOMPARE(t->laid(), std::nullopt);
        // A pass after another seat's step lays nothing.
        t->recent({steps[0], step_of(steps[0].state, j(R"({"type":"pass"})"), 1)});
        QCOMPARE(t->laid(), std::nullopt);
        // An unreadable state: none.
        t->recent({step_of(j("{}"), j(R"({"type":"build","from":"stock","pile":0})"), 1)});
        QCOMPARE(t->laid(), std::nullopt);
    }
};

// The moc file included below supplies the meta-object that QtTest uses to find the slots.
QTEST_MAIN(TableTest)
#include "tst_zovivove_table.moc"

// The table around the board: headlines, tags, actions and what they send, the resign
// question, standings and player lines, sizes, the automatic first roll on fake timers,
// a state that does not read, and the table behind the real handle.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "protocols/crestcount/src/lib/protocol.h"

using namespace crestcount;
using namespace crestcount::view;
using fixture::j;
using morvane_kit::protocol::Ask;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using namespace std::chrono_literals;

namespace {

// Gives one JSON text per emission, in the order they came, so a single comparison with a list
// checks how many moves left, which ones and in what order.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// A fixture's position as a player sees it, its state patched and, when given, its legal
// moves replaced.
Position at(const QString& name, const QString& me = "p-ann", const QString& patch = {},
            const QString& legal = {}) {
    Position p = fixture::position(name, me.toStdString());
    // A merge patch replaces arrays whole, so "won" or "out" must be given complete. A null
    // removes its key: {"last":null} leaves a state without a last turn.
    if (!patch.isEmpty()) p.state.merge_patch(Json::parse(patch.toStdString()));
    // An empty text keeps the fixture's moves. To show a position without legal moves, pass "[]",
    // which clears them and adds none.
    if (!legal.isEmpty()) {
        p.moves.clear();
        // Entries are passed on as they are, readable or not, so that rows can test how the table
        // treats bad ones.
        for (const auto& move : Json::parse(legal.toStdString())) p.moves.push_back(move);
    }
    return p;
}

QStringList listed(const std::vector<morvane_kit::protocol::Action>& actions) {
    QStringList out;
    // Each action becomes name:label:weight, as in "roll:Roll again:1". The name is converted with
    // its length, so it need not end in a null byte.
    for (const auto& a : actions)
        out << QString("%1:%2:%3").arg(QString::fromUtf8(a.name.data(), qsizetype(a.name.size())), a.label).arg(int(a.weight));
    return out;
}

// Each tag becomes tone:text with the tone as a number, so "1:bob made camp and kept the climb"
// checks the tone along with the words.
QStringList listed(const std::vector<morvane_kit::protocol::Tag>& tags) {
    QStringList out;
    for (const auto& t : tags) out << QString("%1:%2").arg(int(t.tone)).arg(t.text);
    return out;
}

}  // namespace

class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row. The expected texts are English, so a test that
    // switches the language cannot spoil those after it.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("headline");
        QTest::newRow("my roll") << "start" << "p-ann" << "" << "Roll the dice";
        QTest::newRow("my split") << "climbing" << "p-ann" << "" << "Choose the peaks to climb";
        QTest::newRow("my choice") << "decide" << "p-ann" << "" << "Roll again, or make camp and keep the climb";
        QTest::newRow("another's roll") << "start" << "p-bob" << "" << "ann to roll";
        QTest::newRow("another climbing") << "climbing" << "p-bob" << "" << "ann is climbing";
        // p-zed has no seat in the game and gets the same line as a player who is waiting.
        QTest::newRow("onlooker") << "decide" << "p-zed" << "" << "ann is climbing";
        QTest::newRow("cy to roll") << "other" << "p-ann" << "" << "cy to roll";
        QTest::newRow("I won") << "finished" << "p-ann" << "" << "You reached 3 summits and won the Game";
        QTest::newRow("ann won") << "finished" << "p-bob" << "" << "ann reached 3 summits and won the Game";
        // Patching both numbers to 1 keeps this a win by summits, since 1 of 1 is reached, and
        // checks the singular.
        QTest::newRow("one summit won") << "finished" << "p-ann" << R"({"won":[1,0,0],"columns_to_win":1})"
                                        << "You reached 1 summit and won the Game";
        // Seat 0 now holds 1 summit while 3 are needed, so the win cannot have come from climbing
        // and the headline puts it down to resignations.
        QTest::newRow("I won by resignations") << "finished" << "p-ann" << R"({"won":[1,1,0]})"
                                               << "You won: every other Player resigned";
        // An empty "won" counts as no summits for the winner and must not be indexed blindly.
        QTest::newRow("ann won by resignations") << "finished" << "p-bob" << R"({"won":[]})"
                                                 << "ann won: every other Player resigned";
        // The fixture still has ann at three summits, so this row also shows that a resigned seat
        // takes precedence over the summit count.
        QTest::newRow("a resignation decided") << "finished" << "p-ann" << R"({"resigned_seat":1})"
                                               << "bob resigned. Every other Player won";
        // The fixture has no name for seat 7, so the general words stand in for one.
        QTest::newRow("a seat past the names") << "start" << "p-ann" << R"({"turn_seat":7})" << "A Player to roll";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, patch);
        QFETCH(QString, headline);
        fixture::Table t;
        t.shown(at(fixture, me, patch));
        QCOMPARE(t->headline(), headline);
    }

    // Before the first position there is no view. Each of these calls must cope with that and
    // return nothing, as they can be asked before the server has sent a state.
    void a_fresh_table_says_nothing() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString());
        QVERIFY(t->tags().empty());
        QVERIFY(t->actions().empty());
        QVERIFY(!t->standings());
        QVERIFY(!t->player_detail(0));
        QCOMPARE(t->caption(), QString());
    }

    void tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("start") << "start" << "" << QStringList{"0:3 summits win"};
        QTest::newRow("one to win") << "start" << R"({"columns_to_win":1})" << QStringList{"0:1 summit wins"};
        // The camp carries tone 1, while the storm below stays at tone 0 like the plain tags.
        QTest::newRow("a camp was made")
            << "other" << "" << QStringList{"0:3 summits win", "1:bob made camp and kept the climb"};
        QTest::newRow("a storm")
            << "busted" << ""
            << QStringList{"0:3 summits win",
                           "0:ann rolled 1 1 6 6: a storm turned the climbers back and the climb is lost"};
        // The last turn is told between turns and not in the middle of one: "decide" has a climb
        // under way, so the result of seat 1's turn is left out.
        QTest::newRow("last turn mid-turn") << "decide" << R"({"last":{"seat":1,"busted":false}})"
                                            << QStringList{"0:3 summits win"};
        // Removing "last" leaves the resignation as the only addition to the summit tag.
        QTest::newRow("I am out") << "other" << R"({"out":[true,false,false],"last":null})"
                                  << QStringList{"0:3 summits win", "0:You resigned and are out"};
        // Once the game is finished, the viewer's own resignation is no longer mentioned, though
        // "out" still marks it.
        QTest::newRow("out at the end") << "finished" << R"({"out":[true,false,false],"last":null})"
                                        << QStringList{"0:3 summits win"};
    }
    void tags() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(QStringList, tags);
        fixture::Table t;
        t.shown(at(fixture, "p-ann", patch));
        QCOMPARE(listed(t->tags()), tags);
    }

    void actions_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("legal");  // empty: the fixture's
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("first roll") << "start" << "" << QStringList{"roll:Roll:0", "resign:Resign:2"};
        // Splits are named by their place among the listed splits, counting from 0. Two equal
        // columns read as "twice", so [7,7] becomes "Climb 7 twice" and [5,9] "Climb 5 and 9".
        QTest::newRow("splits") << "climbing" << ""
                                << QStringList{"split_0:Climb 7 twice:0", "split_1:Climb 5 and 9:0",
                                               "split_2:Climb 8 and 6:0", "resign:Resign:2"};
        QTest::newRow("stop first") << "decide" << ""
                                    << QStringList{"stop:Make camp:0", "roll:Roll again:1", "resign:Resign:2"};
        // The buttons follow the order of the legal moves, but the weights belong to the moves:
        // roll keeps 1 and stop 0 even when roll comes first.
        QTest::newRow("roll first") << "decide" << R"([{"type":"roll"},{"type":"stop"}])"
                                    << QStringList{"roll:Roll again:1", "stop:Make camp:0"};
        // Four entries leave one button: the 5, the capitalised Roll and the split without columns
        // do not read and are skipped without spoiling the good one.
        QTest::newRow("unreadable entries skipped")
            << "start" << R"([5, {"type":"Roll"}, {"type":"roll"}, {"type":"split"}])" << QStringList{"roll:Roll:0"};
        QTest::newRow("nothing for another") << "other" << "" << QStringList{};
    }
    void actions() {
        QFETCH(QString, fixture);
        QFETCH(QString, legal);
        QFETCH(QStringList, actions);
        fixture::Table t;
        t.shown(at(fixture, "p-ann", {}, legal));
        QCOMPARE(listed(t->actions()), actions);
    }

    void only_six_splits_become_buttons_and_the_rest_is_logged() {
        // The capture starts before the table exists, so a warning given while the position is
        // taken in is caught as well.
        log_capture::Capture log;
        fixture::Table t;
        QString legal = "[";
        // Makes eight splits, for columns 2 to 9. Each ends in a comma, which the resign entry
        // after the loop needs to make the text valid JSON.
        for (int i = 2; i <= 9; ++i) legal += QString(R"({"type":"split","columns":[%1]},)").arg(i);
        legal += R"({"type":"resign"}])";
        t.shown(at("climbing", "p-ann", {}, legal));
        const auto actions = listed(t->actions());
        // Six splits and the resign make seven. The cap is on splits alone, so resign is still
        // offered after the ones left out.
        QCOMPARE(actions.size(), 7);
        QCOMPARE(actions[5], QString("split_5:Climb 7:0"));
        QCOMPARE(actions[6], QString("resign:Resign:2"));
        const auto warned = log.of("crestcount::view");
        QCOMPARE(warned.size(), std::size_t(1));
        // The logged count is the number of splits listed, 8, not the 2 that got no button.
        QVERIFY2(warned[0].text.find("count=8") != std::string::npos, warned[0].text.c_str());
        QSignalSpy played(t.table.get(), &CrestcountTable::played);
        // split_5 is the sixth split; columns start at 2, so it must send 7.
        t->act("split_5");
        QCOMPARE(sent(played), QStringList{R"({"type":"split","columns":[7]})"});
    }

    void acts_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("sent");  // empty: nothing
        QTest::newRow("a split") << "climbing" << "split_1" << R"({"type":"split","columns":[5,9]})";
        QTest::newRow("a twice split") << "climbing" << "split_0" << R"({"type":"split","columns":[7,7]})";
        // The position has three splits, split_0 to split_2. An index one past them must send
        // nothing and not read beyond the list.
        QTest::newRow("past the splits") << "climbing" << "split_3" << "";
        QTest::newRow("make camp") << "decide" << "stop" << R"({"type":"stop"})";
        QTest::newRow("roll again") << "decide" << "roll" << R"({"type":"roll"})";
        QTest::newRow("resign") << "decide" << "resign" << R"({"type":"resign"})";
        QTest::newRow("first roll") << "start" << "roll" << R"({"type":"roll"})";
        // The name is known but the move is not legal here, which is the difference from the
        // unknown name below.
        QTest::newRow("stop not listed") << "start" << "stop" << "";
        QTest::newRow("unknown name") << "start" << "jump" << "";
        QTest::newRow("not my turn") << "other" << "roll" << "";
    }
    void acts() {
        QFETCH(QString, fixture);
        QFETCH(QString, action);
        QFETCH(QString, sent);
        fixture::Table t;
        // With the automatic roll off, each recorded move comes from act().
        t.set("auto_roll", false);
        t.shown(at(fixture));
        QSignalSpy played(t.table.get(), &CrestcountTable::played);
        t->act(action.toStdString());
        // The fetched column hides the helper of the same name, so the helper is called with the
        // global scope in front.
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
        if (sent.isEmpty()) return;
        QVERIFY(!played.at(0).at(0).value<Played>().automatic);
        // One move per position: the list is empty until the next one.
        QVERIFY(t->actions().empty());
        // A second press on the same position, like a double click, must not send the move again.
        t->act(action.toStdString());
        QCOMPARE(played.count(), 1);
    }

    void a_chosen_move_leaves_only_when_listed() {
        fixture::Table t;
        t.set("auto_roll", false);
        t.shown(at("decide"));
        QSignalSpy played(t.table.get(), &CrestcountTable::played);
        // A pair of sevens is not among this position's moves, so it is held back. It does not use
        // up the position either: the stop after it still goes out.
        t->play_choice({"", std::nullopt, j(R"({"type":"split","columns":[7,7]})")});
        QCOMPARE(played.count(), 0);
        t->play_choice({"", std::nullopt, j(R"({"type":"stop"})")});
        // Roll was listed when the position arrived, but the stop has already been sent, so this
        // one is dropped.
        t->play_choice({"", std::nullopt, j(R"({"type":"roll"})")});
        QCOMPARE(sent(played), QStringList{R"({"type":"stop"})"});
    }

    void the_resign_question_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("question");
        // Three seats are in; when ann leaves, bob and cy go on, so no winner is named.
        QTest::newRow("three in") << "" << "Resign? You are out and the others play on";
        QTest::newRow("two in") << R"({"out":[false,false,true]})" << "Resign? bob wins";
        // "out" has two entries for three seats. Seat 2 has none and counts as in, so with bob out
        // and ann leaving, cy is the one left.
        QTest::newRow("the other is out") << R"({"out":[false,true]})" << "Resign? cy wins";
        // A single marker row means nobody else is in. There is no winner to name, so the general
        // question is used.
        QTest::newRow("alone") << R"({"markers":[[0,0,0,0,0,0,0,0,0,0,0]]})"
                               << "Resign? You are out and the others play on";
    }
    void the_resign_question() {
        QFETCH(QString, patch);
        QFETCH(QString, question);
        fixture::Table t;
        t.shown(at("start", "p-ann", patch));
        QCOMPARE(t->ask("resign"), std::optional(Ask::resign_saying(question)));
        // Resigning is the move that needs a confirmation; rolling gets no question and is sent at
        // once.
        QCOMPARE(t->ask("roll"), std::nullopt);
    }

    // Without a position the seats still in are unknown, so the question falls back to the wording
    // that names no winner.
    void the_resign_question_without_a_view() {
        fixture::Table t;
        QCOMPARE(t->ask("resign"), std::optional(Ask::resign_saying("Resign? You are out and the others play on")));
    }

    void standings_count_the_summits_held() {
        fixture::Table t;
        t.shown("finished");
        const auto standings = t->standings();
        QVERIFY(standings);
        QCOMPARE(standings->totals, (std::vector<std::int64_t>{3, 1, 0}));
        QCOMPARE(standings->total_label, std::optional<QString>("Summits"));
        // The totals stand alone: the game has no rounds or score columns to show, hence the two
        // empty lists below.
        QVERIFY(standings->plain);
        QVERIFY(standings->rounds.empty() && standings->columns.empty());
    }

    void player_details_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("detail");
        QTest::newRow("none yet") << "start" << "" << 0 << "0 of 3 summits";
        QTest::newRow("one of three") << "finished" << "" << 1 << "1 of 3 summits";
        // At the full number "of 3" is dropped; the next row does the same with a single summit
        // and so needs the singular.
        QTest::newRow("all three") << "finished" << "" << 0 << "3 summits";
        QTest::newRow("one of one") << "finished" << R"({"columns_to_win":1})" << 1 << "1 summit";
        // Seat 2 has no entry in the empty list, which counts as 0 summits and not as a missing
        // line.
        QTest::newRow("past the list") << "start" << R"({"won":[]})" << 2 << "0 of 3 summits";
        // Being out replaces the summit count altogether.
        QTest::newRow("out") << "start" << R"({"out":[false,true,false]})" << 1 << "Resigned, out";
    }
    void player_details() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(int, seat);
        QFETCH(QString, detail);
        fixture::Table t;
        t.shown(at(fixture, "p-ann", patch));
        QCOMPARE(t->player_detail(seat), std::optional(detail));
        QCOMPARE(t->player_mark(seat), std::optional(morvane_kit::seat::mark(seat, 18)));
    }

    void sizes_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("unit");
        QTest::addColumn<float>("wide");
        // This is the room a table has before the first fit(), as the_creation_size_is_wide_760
        // shows by getting the same width without one.
        QTest::newRow("creation size") << 1088.f << 686.f << 40.787f << 760.f;
        QTest::newRow("narrow") << 300.f << 686.f << 18.f << 300.f;
        QTest::newRow("large") << 2000.f << 1200.f << 56.f << 788.f;
        // A height of 0 still gives a unit of 18, the same as the narrow room, so the board keeps
        // a drawable size instead of shrinking to nothing.
        QTest::newRow("no height") << 500.f << 0.f << 18.f << 500.f;
    }
    void sizes() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, unit);
        QFETCH(float, wide);
        fixture::Table t;
        t->fit(width, height);
        // The expected units are rounded to three decimals, so they are compared with a tolerance,
        // while the width must match exactly.
        QVERIFY(std::abs(unit_for(t->room()) - unit) < 0.01f);
        QCOMPARE(t->wide(), std::optional(wide));
    }

    void the_creation_size_is_wide_760() {
        fixture::Table t;
        QCOMPARE(t->wide(), std::optional(760.f));
    }

    void a_state_that_does_not_read_keeps_the_board() {
        fixture::Table t;
        t.shown("decide");
        // A copy, not a reference: comparing with the table's own view after the failed show()
        // would compare it with itself.
        const View before = *t->view();
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `heights`"));
        QCOMPARE(*t->view(), before);
        // The headline still comes from the view that was kept, so players go on reading about the
        // last good position.
        QCOMPARE(t->headline(), QString("Roll again, or make camp and keep the climb"));
        // Its legal moves are the new position's all the same.
        QCOMPARE(t->legal(), (std::vector<Move>{Roll{}}));
    }

    void the_covered_table_names_its_design_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("covered");  // empty: none
        QTest::newRow("felt") << "felt" << "";
        QTest::newRow("alpine") << "alpine" << "Alpine";
        QTest::newRow("wood") << "wood" << "Wood";
        // A design name that is not known is treated like felt: no name is given for the covered
        // table.
        QTest::newRow("unknown") << "granite" << "";
    }
    void the_covered_table_names_its_design() {
        QFETCH(QString, board);
        QFETCH(QString, covered);
        fixture::Table t;
        t.set("board", board.toStdString());
        QCOMPARE(t->table_covered(), covered.isEmpty() ? std::nullopt : std::optional(covered));
    }

    void the_first_roll_happens_half_a_second_after_it_was_wanted() {
        fixture::Table t;
        // The spy has to be in place before the position is shown, as that is what starts the
        // wait.
        QSignalSpy played(t.table.get(), &CrestcountTable::played);
        t.shown("start");
        QVERIFY(t->rolling());
        t->render();  // a redraw starts nothing more
        // Neither showing the position nor the redraw may leave a second timer behind, or two
        // rolls would be sent.
        QCOMPARE(t.timers.waiting(), std::size_t(1));
        // 499 ms is one short of the delay and sends nothing; the next millisecond makes 500 and
        // the roll leaves.
        t.clock.advance(499ms);
        QCOMPARE(played.count(), 0);
        t.clock.advance(1ms);
        QCOMPARE(sent(played), QStringList{R"({"type":"roll"})"});
        QVERIFY(played.at(0).at(0).value<Played>().automatic);
        QVERIFY(!t->rolling());
        // The same state again, as a redraw of it: never a second roll for it.
        t.shown("start");
        // One second is twice the delay, so a second roll that had been started would have been
        // sent by now.
        t.clock.advance(1s);
        QCOMPARE(played.count(), 1);
        // A later turn's roll phase rolls again.
        t.shown(at("start", "p-ann", R"({"last":{"seat":2,"busted":true,"dice":[1,1,1,1]}})"));
        // The changed last turn makes this a different position from the one already rolled for,
        // so the wait starts anew and the count goes to 2.
        t.clock.advance(500ms);
        QCOMPARE(played.count(), 2);
    }

    // Each row has one reason why no automatic roll may leave. The last row differs: there a roll
    // does leave, but the player's own.
    void the_first_roll_waits_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("setting off") << "start" << "p-ann" << false << "";
        QTest::newRow("not my turn") << "other" << "p-ann" << true << "";
        QTest::newRow("split phase") << "climbing" << "p-ann" << true << "";
        QTest::newRow("game over") << "finished" << "p-ann" << true << "";
        QTest::newRow("replaying") << "start" << "p-ann" << true << "replay";
        QTest::newRow("left") << "start" << "p-ann" << true << "leave";
        QTest::newRow("rolled by hand") << "start" << "p-ann" << true << "roll";
    }
    void the_first_roll_waits() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(bool, setting);
        QFETCH(QString, meanwhile);
        fixture::Table t;
        t.set("auto_roll", setting);
        QSignalSpy played(t.table.get(), &CrestcountTable::played);
        // The replay begins before the position arrives, so the position comes in while a past
        // step is on the board.
        if (meanwhile == "replay") QVERIFY(t->replay(fixture::steps()[0]));
        t.shown(at(fixture, me));
        // At 200 ms the roll is still waiting, so leaving or rolling by hand has to deal with a
        // timer that is already running.
        t.clock.advance(200ms);
        if (meanwhile == "leave") t->leave();
        if (meanwhile == "roll") t->act("roll");
        t.clock.advance(1s);
        if (meanwhile == "roll") {
            // Exactly one roll, and not an automatic one: the second that has passed would have
            // let the waiting roll through had the hand roll not settled it.
            QCOMPARE(sent(played), QStringList{R"({"type":"roll"})"});
            QVERIFY(!played.at(0).at(0).value<Played>().automatic);
        } else {
            QCOMPARE(played.count(), 0);
        }
    }

    void the_end_of_a_replay_asks_for_the_roll() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &CrestcountTable::played);
        QVERIFY(t->replay(fixture::steps()[0]));
        t.shown("start");
        t.clock.advance(1s);
        // A live position that arrives during a replay must not be rolled for, even with its delay
        // long past, because the player is looking at an earlier step.
        QCOMPARE(played.count(), 0);
        // Passing no step ends the replay. The position is not shown again, so ending the replay
        // must itself ask for the roll.
        QVERIFY(t->replay(std::nullopt));
        t.clock.advance(500ms);
        QCOMPARE(sent(played), QStringList{R"({"type":"roll"})"});
    }

    void the_handle_on_the_test_clock() {
        fixture::Table t;
        t.set("auto_roll", false);
        // The table now belongs to the handle and t-> must not be used from here on. The handle is
        // declared after t and so is destroyed first, while the clock and the rest of t still
        // exist.
        auto owned = std::move(t.table);
        morvane_kit::protocol::TableHandle handle(std::move(owned));
        QVERIFY(handle.show(at("decide")));
        QObject receiver;
        QList<Played> got;
        // The subscription is kept in a variable for the length of the test, and is declared after
        // the list it fills, so it goes away before the list does.
        auto subscription = handle.on_played(&receiver, [&](const Played& p) { got << p; });
        QCOMPARE(handle.headline(), QString("Roll again, or make camp and keep the climb"));
        QCOMPARE(handle.ask("resign"), std::optional(Ask::resign_saying("Resign? You are out and the others play on")));
        QVERIFY(handle.table_look());
        handle.act("stop");
        handle.act("roll");  // nothing more from this position
        // Lets notices that travel through the event loop arrive before they are counted; an
        // unwanted second one would then show as well.
        QCoreApplication::processEvents();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value.dump(), std::string(R"({"type":"stop"})"));
        QVERIFY(!got[0].automatic);
        QVERIFY(handle.actions().empty());
        QVERIFY(handle.settled());
        QCOMPARE(handle.caption(), QString());
    }

    // Both tables come from the same context. A position shown in the first must leave the second
    // without a headline, so tables may not share state.
    void the_game_record_opens_a_new_table_each_time() {
        fixture::Table t;
        const auto first = PROTOCOL.open(t.desk.context);
        const auto second = PROTOCOL.open(t.desk.context);
        QVERIFY(first && second && first.get() != second.get());
        QVERIFY(first->show(at("decide")));
        QCOMPARE(second->headline(), QString());
        QCOMPARE(PROTOCOL.name, std::string_view("crest-count"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.0.3"));
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(2));
        // Settings are found by their place in the list, so putting one in front of the toggle
        // breaks this check.
        QCOMPARE(PROTOCOL.settings[1].toggle->key, std::string_view("auto_roll"));
        QVERIFY(PROTOCOL.settings[1].toggle->default_);
    }

    void the_handle_passes_the_automatic_roll() {
        // The automatic roll is not switched on here: the test relies on its being on by default.
        fixture::Table t;
        auto owned = std::move(t.table);
        morvane_kit::protocol::TableHandle handle(std::move(owned));
        QObject receiver;
        QList<Played> got;
        auto subscription = handle.on_played(&receiver, [&](const Played& p) { got << p; });
        QVERIFY(handle.show(at("start")));
        t.clock.advance(500ms);
        QCoreApplication::processEvents();
        QCOMPARE(got.size(), 1);
        QVERIFY(got[0].automatic);
        // The added dice make this a new position. With the old one, a count still at 1 would
        // prove nothing, since the same state is never rolled for twice.
        QVERIFY(handle.show(at("start", "p-ann", R"({"dice":[1,2,3,4]})")));
        // Leaving comes before the delay has run, so the roll for the second position must be
        // dropped and the count stays at 1.
        handle.leave();
        t.clock.advance(1s);
        QCoreApplication::processEvents();
        QCOMPARE(got.size(), 1);
    }
};

QTEST_MAIN(TestTable)
#include "tst_crestcount_table.moc"

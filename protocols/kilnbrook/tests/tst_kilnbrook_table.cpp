// The table as the game screen drives it: positions and replay steps, the choices a
// click records and what survives a new position, the actions and the one move that
// may leave per position, headlines, tags, replay lines, seat details, standings and
// the marks of what changed since the viewer's turn.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace kilnbrook;
using namespace kilnbrook::view;
using fixture::j;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using morvane_kit::protocol::Weight;

namespace {

// Collects the moves that left the table as JSON text, in the order they were sent. Comparing the
// whole list therefore also checks that no extra move went out.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// name:label/weight, weight as 0 main, 1 normal, 2 quiet.
QStringList listed(const std::vector<morvane_kit::protocol::Action>& actions) {
    // The action's name is turned into a string with its explicit length, since a string view need
    // not end in a zero byte.
    QStringList out;
    for (const auto& a : actions)
        out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size())) + ":" + a.label + "/" +
                   QString::number(static_cast<int>(a.weight));
    return out;
}

// A tag in the Good tone gets a "!" after its text, so the tone is compared along with the words.
QStringList texts(const std::vector<morvane_kit::protocol::Tag>& tags) {
    QStringList out;
    for (const auto& t : tags) out << t.text + (t.tone == morvane_kit::protocol::Tone::Good ? "!" : "");
    return out;
}

// Takes the position by value, so the caller's copy stays as it was. The merge patch replaces
// arrays whole: a patch with two towns leaves just those two.
Position with_state(Position position, const char* patch) {
    position.state.merge_patch(j(patch));
    return position;
}

// Swaps the legal moves and leaves the state alone, which is what lets a test show the same state
// with other options.
Position with_moves(Position position, const char* moves) {
    position.moves.clear();
    for (const auto& m : j(moves)) position.moves.push_back(m);
    return position;
}

}  // namespace

// Tests build their own fixture::Table, so choices and moves sent do not carry over. Calls on t
// itself go to the fixture, and calls through t-> go to the table under test.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and data row, so a language set in one cannot
    // change the texts expected by the next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void before_the_first_position() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString());
        QVERIFY(t->tags().empty());
        QVERIFY(t->actions().empty());
        QVERIFY(!t->player_detail(0));
        QVERIFY(!t->standings());
        QVERIFY(t->player_mark(2));  // every seat has its mark
        // The size is known before any position has arrived, while the drawing has no map until
        // then.
        QCOMPARE(t->size(), (std::pair<float, float>{1100, 640}));
        t->render();
        QVERIFY(!t->drawing().map);
        QVERIFY(!t->ask("resign"));
        QVERIFY(!t->table_look());
    }

    void an_auction_opens_from_a_picked_furnace() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("auction");
        QCOMPARE(t->headline(), QString("Click a furnace on offer to put it up for auction"));
        // Passing has normal weight while it is the only action. Once a furnace is picked, opening
        // becomes the main action and passing turns quiet.
        QCOMPARE(listed(t->actions()), QStringList{"pass:Stand aside this round/1"});
        t->pick_furnace(9);  // no opening listed for it
        QVERIFY(!t->chosen().furnace);
        t->pick_furnace(7);
        QCOMPARE(t->headline(), QString("Set your first bid on furnace 7"));
        QCOMPARE(listed(t->actions()), (QStringList{"bid:Open furnace 7 at 10/0", "more:+1/1", "more_five:+5/1",
                                                     "pass:Stand aside this round/2"}));
        // Two steps up from 10 give 12. The action "less" appears only now, because 10 was the
        // lowest bid.
        t->act("more");
        t->act("more");
        QCOMPARE(listed(t->actions()), (QStringList{"less:-1/1", "bid:Open furnace 7 at 12/0", "more:+1/1",
                                                     "more_five:+5/1", "pass:Stand aside this round/2"}));
        // The step of five goes from 12 to 20, not to 17, so the result is not plain addition. At
        // 20 there is nothing higher, and both "more" actions are gone.
        t->act("more_five");
        QCOMPARE(listed(t->actions()),
                 (QStringList{"less:-1/1", "bid:Open furnace 7 at 20/0", "pass:Stand aside this round/2"}));
        // Picking another furnace drops the bid set for the first.
        t->pick_furnace(8);
        // With no bid set, bid() falls back to the lowest opening for the picked furnace, here 12,
        // while the recorded choice stays empty.
        QCOMPARE(t->bid(), std::optional<std::uint32_t>(12));
        QVERIFY(!t->chosen().bid);
        // Going back to furnace 7 does not bring back the 20 set earlier: the move sent below
        // opens at 10.
        t->pick_furnace(7);
        // Three actions in a row on one position, of which only the first may send a move.
        t->act("bid");
        t->act("bid");
        t->act("pass");
        // Waits for the signal, because the move may arrive after act() has returned.
        QTRY_COMPARE(sent(spy), QStringList{R"({"type":"open","furnace":7,"bid":10})"});
        QVERIFY(!spy.first().at(0).value<Played>().automatic);
        // Once a move has left, the table offers nothing more for this position and its choices
        // are cleared.
        QVERIFY(t->actions().empty());
        QCOMPARE(t->chosen(), Chosen{});
    }

    void a_running_auction_raises() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("bidding");
        QCOMPARE(listed(t->actions()),
                 (QStringList{"bid:Bid 13/0", "more:+1/1", "more_five:+5/1", "pass:Pass/2"}));
        // Five up from 13 gives 18, and one step down from there sends 15, not 17. A step lands on
        // another bid, which need not be one unit away.
        t->act("more_five");
        QCOMPARE(t->bid(), std::optional<std::uint32_t>(18));
        t->act("less");
        t->act("bid");
        QTRY_COMPARE(sent(spy), QStringList{R"({"type":"bid","bid":15})"});
    }

    void fuel_and_towns_are_picked_then_bought_or_built() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("fuel");
        // Ending the turn is of normal weight until a fuel is picked, then turns quiet beside the
        // main action of buying.
        QCOMPARE(listed(t->actions()), QStringList{"done:End turn/1"});
        t->pick_fuel("peat");  // sold out: no purchase listed
        QVERIFY(!t->chosen().fuel);
        t->pick_fuel("coal");
        QCOMPARE(listed(t->actions()),
                 (QStringList{"buy:Buy 1 coal for 3/0", "more:+1/1", "more_five:+5/1", "done:End turn/2"}));
        t->act("more");
        // The pair is amount and cost. Both come from one purchase, so the cost follows the
        // amount: 1 coal for 3, 2 coal for 7.
        QCOMPARE(t->amount(), (std::optional<std::pair<std::uint32_t, std::uint32_t>>({2, 7})));
        t->pick_fuel("coal");  // again: the amount starts over
        QVERIFY(!t->chosen().amount);
        t->act("more");
        t->act("buy");
        QTRY_COMPARE(sent(spy), QStringList{R"({"type":"buy","fuel":"coal","amount":2,"cost":7})"});

        fixture::Table b;
        QSignalSpy built(b.table.get(), &morvane_kit::protocol::Table::played);
        b.shown("build");
        b->pick_town("a");  // no build listed there
        QVERIFY(!b->chosen().town);
        b->pick_town("c");
        QCOMPARE(listed(b->actions()), (QStringList{"build:Build in Corfe for 18/0", "done:End turn/2"}));
        // A second click on a town lets go of it. A second click on a fuel keeps the fuel and only
        // resets its amount.
        b->pick_town("c");
        QVERIFY(!b->chosen().town);
        b->pick_town("zz");  // listed, but the map has no such town
        QCOMPARE(listed(b->actions()).first(), QString("build:Build in zz for 3/0"));
        b->pick_town("d");
        b->act("build");
        QTRY_COMPARE(sent(built), QStringList{R"({"type":"build","town":"d","cost":15})"});
    }

    void fire_options_cycle() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        // Kept in a variable so that later positions can share its state and differ only in their
        // moves.
        const Position fire = fixture::position("fire");
        t.shown(fire);
        QCOMPARE(listed(t->actions()), (QStringList{"fire:Fire nothing/0", "other:Another choice/1"}));
        // There are four options, counted from 0. One click shows option 1, two more reach option
        // 3, and the fourth wraps round to firing nothing.
        t->act("other");
        QCOMPARE(listed(t->actions()).first(), QString("fire:Fire furnaces 3/0"));
        t->act("other");
        t->act("other");
        QCOMPARE(listed(t->actions()).first(), QString("fire:Fire furnaces 3, 5/0"));
        t->act("other");
        QCOMPARE(t->chosen().firing, 0u);
        // A click on a furnace steps it through its fuel mixes.
        t->pick_furnace(3);
        // From option 0 a click on furnace 3 fires it on its first mix, option 1. The click on
        // furnace 5 then keeps furnace 3 as it is and leads to option 3.
        QCOMPARE(t->chosen().firing, 1u);
        t->pick_furnace(5);
        QCOMPARE(t->chosen().firing, 3u);

        // The same state with fewer options: the index now stands past them, for firing
        // nothing, which goes out only when listed.
        t.shown(with_moves(fire, R"([{"type":"fire","furnaces":[{"furnace":3,"fuel":{"coal":2}}]},
                                      {"type":"done"}])"));
        // Choices are tied to the state and not to the list of moves, so index 3 survives although
        // just one fire option is left.
        QCOMPARE(t->chosen().firing, 3u);
        QCOMPARE(listed(t->actions()).first(), QString("fire:Fire nothing/0"));
        t->act("fire");
        // Gives a move that was sent late the time to show up. Without the wait, an empty spy
        // would prove nothing.
        QTest::qWait(5);
        QVERIFY(spy.isEmpty());
        // Firing nothing is now among the legal moves, so the same action sends it.
        t.shown(with_moves(fire, R"([{"type":"fire"},{"type":"done"}])"));
        t->act("fire");
        QTRY_COMPARE(sent(spy), QStringList{R"({"type":"fire"})"});
    }

    void scrapping_offers_eight_at_most() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("discard");
        // The fuel to hand back is named only where there is some, so furnaces 5 and 9 show just
        // their number.
        QCOMPARE(listed(t->actions()), (QStringList{"discard_0:Scrap furnace 3, hand back 2 coal/0",
                                                     "discard_1:Scrap furnace 5/0", "discard_2:Scrap furnace 9/0"}));
        // Both names have the right start, but one index lies past the three options and the other
        // is no number. Neither may send a move.
        t->act("discard_5");  // none there
        t->act("discard_x");
        QTest::qWait(5);
        QVERIFY(spy.isEmpty());
        std::string nine = "[";
        // Makes nine discards, for furnaces 20 to 28. The table offers the first eight, so
        // discard_7 is furnace 27 and furnace 28 has no action.
        for (int i = 0; i < 9; ++i) nine += (i ? "," : "") + std::string(R"({"type":"discard","furnace":)") + std::to_string(20 + i) + "}";
        t.shown(with_moves(fixture::position("discard"), (nine + "]").c_str()));
        const auto actions = t->actions();
        QCOMPARE(actions.size(), 8u);
        QCOMPARE(actions.back().name, std::string_view("discard_7"));
        t->act("discard_7");
        QTRY_COMPARE(sent(spy), QStringList{R"({"type":"discard","furnace":27})"});
    }

    void choices_survive_only_an_unchanged_state() {
        fixture::Table t;
        const Position fuel = fixture::position("fuel");
        t.shown(fuel);
        t->pick_fuel("coal");
        t->act("more");
        Position again = fuel;
        // The same state with its members in another order is the same state.
        Json reordered = Json::object();
        // Copies the keys out and reverses them, so the rebuilt state has equal members in the
        // opposite order.
        std::vector<std::string> keys;
        for (const auto& [key, value] : fuel.state.items()) keys.push_back(key);
        std::reverse(keys.begin(), keys.end());
        for (const auto& key : keys) reordered[key] = fuel.state[key];
        again.state = reordered;
        t.shown(again);
        QCOMPARE(t->chosen().fuel, std::optional<std::string>("coal"));
        QCOMPARE(t->chosen().amount, std::optional<std::uint32_t>(2));
        // An integer and the same number with a fraction differ.
        t.shown(with_state(fuel, R"({"width":600.0})"));
        // A change in the kind of number alone makes it a different state, and the choices are
        // dropped.
        QCOMPARE(t->chosen(), Chosen{});
        t.shown(fuel);
        t->pick_fuel("coal");
        // Any choice made for the old round must go, even though the phase and the legal moves are
        // the same.
        t.shown(with_state(fuel, R"({"round":6})"));
        QCOMPARE(t->chosen(), Chosen{});
    }

    void an_unreadable_state_keeps_everything() {
        fixture::Table t;
        t.shown("fuel");
        t->pick_fuel("coal");
        t->render();
        const QString headline = t->headline();
        const auto actions = t->actions();
        // Copied before the failed show() and the second render(), so the last check compares with
        // what was drawn earlier.
        const Drawing before = t->drawing();
        // Calls show() directly to look at the error it returns. After a failure the previous
        // position, its choices and its actions must stay in use.
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `round`"));
        t->render();
        QCOMPARE(t->headline(), headline);
        QCOMPARE(t->actions(), actions);
        QVERIFY(t->drawing() == before);
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        // The viewer's id decides the wording. The player to act gets an instruction, and others
        // read that player's name. p-zed holds no seat and reads the same kind of text as a
        // waiting player.
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("expected");
        QTest::newRow("open, theirs") << "auction" << "p-bob" << "ann is putting a furnace up for auction";
        // No opening is listed here, so the headline must not ask for a click on a furnace.
        QTest::newRow("open, mine, only passing legal")
            << "start" << "p-ann" << "You cannot put a furnace up for auction now: pass";
        QTest::newRow("bid, mine") << "bidding" << "p-ann" << "Furnace 7 stands at 12 from bob. Bid higher or pass";
        QTest::newRow("bid, theirs") << "bidding" << "p-cai" << "ann is bidding on furnace 7, which stands at 12";
        QTest::newRow("fuel, mine") << "fuel" << "p-ann" << "Click a fuel in the market to buy it, or end your turn";
        QTest::newRow("build, theirs") << "build" << "p-bob" << "ann is building";
        QTest::newRow("fire, mine") << "fire" << "p-ann" << "Click your furnaces to choose which ones to fire";
        QTest::newRow("discard, watching") << "discard" << "p-zed" << "ann is scrapping a furnace";
        QTest::newRow("won, watching") << "over" << "p-zed" << "bob won with 7 towns warmed";
        QTest::newRow("won, mine") << "over" << "p-bob" << "You won with 7 towns warmed";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, expected);
        fixture::Table t;
        t.shown(fixture, me.toStdString());
        QCOMPARE(t->headline(), expected);
    }

    void winners_data() {
        QTest::addColumn<QString>("winners");
        QTest::addColumn<QString>("expected");
        // A draw is declared only when all three seats win. Two winners share the win instead.
        QTest::newRow("everyone") << "[0,1,2]" << "Everyone tied: a draw";
        // Names follow the order of winner_seats, not of the seats. In this position cai warmed 6
        // towns and ann 5, and the headline gives a single number, 6.
        QTest::newRow("shared") << "[2,0]" << "cai, ann share the win with 6 towns warmed";
        QTest::newRow("one") << "[0]" << "You won with 5 towns warmed";
        // No company sits at seat 7, so the headline falls back to "Someone" and 0 towns.
        QTest::newRow("an empty seat") << "[7]" << "Someone won with 0 towns warmed";
    }
    void winners() {
        QFETCH(QString, winners);
        QFETCH(QString, expected);
        fixture::Table t;
        t.shown(with_state(fixture::position("over"), ("{\"winner_seats\":" + winners.toStdString() + "}").c_str()));
        QCOMPARE(t->headline(), expected);
    }

    void a_phase_without_texts_shows_its_keys() {
        fixture::Table t;
        t.shown(with_state(fixture::position("fuel"), R"({"phase":"tea"})"));
        // A key with no text is shown as it stands. A new phase therefore needs texts under both
        // kilnbrook.mine and kilnbrook.phase, or players see the bare keys.
        QCOMPARE(t->headline(), QString("kilnbrook.mine.tea"));
        QCOMPARE(texts(t->tags()).first(), QString("Stage 1, kilnbrook.phase.tea"));
    }

    void tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("stage 1") << "auction"
                                 << QStringList{"Stage 1, auctions", "Round 4", "Stage 2 at 7 towns", "Ends at 17 towns"};
        // The third tag tells what comes next, and its text changes as the game goes on: a number
        // of towns, the nearing last stage or the last round.
        QTest::newRow("last stage near") << "build"
                                         << QStringList{"Stage 2, building", "Round 4", "Last stage after the auctions",
                                                        "Ends at 17 towns"};
        QTest::newRow("last round") << "fire"
                                    << QStringList{"Stage 2, firing", "Round 4", "Last round!", "Ends at 17 towns"};
        // A finished game has no stage or phase to show, so just the round and the end mark
        // remain.
        QTest::newRow("over") << "over" << QStringList{"Round 11", "Ends at 17 towns"};
    }
    void tags() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, expected);
        fixture::Table t;
        t.shown(fixture);
        QCOMPARE(texts(t->tags()), expected);
    }

    void replay_lines_data() {
        // These numbers are positions in fixture::steps(). Other tests index the same list, so
        // inserting a step anywhere but at its end shifts them all.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("expected");
        QTest::newRow("built") << 0 << "ann built in Ashby for 10";
        QTest::newRow("bought") << 1 << "bob bought 2 coal for 7";
        QTest::newRow("fired nothing") << 3 << "cai fired nothing";
        QTest::newRow("fired") << 4 << "cai fired furnaces 6, 13";
        // A town id that the map does not have is shown as it is.
        QTest::newRow("unknown town") << 5 << "ann built in qq for 4";
        // Only the move is unreadable here. The step's state still reads, so the replay succeeds
        // with a general line.
        QTest::newRow("unreadable move") << 6 << "bob made a move";
        QTest::newRow("opened") << 7 << "ann put furnace 7 up for auction at 12";
        QTest::newRow("mixed fuel") << 8 << "bob bought 1 coal or oil for 5";
    }
    void replay_lines() {
        QFETCH(int, step);
        QFETCH(QString, expected);
        fixture::Table t;
        QVERIFY(t->replay(fixture::steps()[static_cast<std::size_t>(step)]));
        QCOMPARE(t->caption(), expected);
    }

    void a_replay_shows_the_past_and_offers_nothing() {
        fixture::Table t;
        t.shown("fuel");
        t->pick_fuel("coal");
        auto step = fixture::steps()[0];
        // With no seat the step has no player to name, and the caption says "Someone".
        step.seat.reset();
        QVERIFY(t->replay(step));
        QCOMPARE(t->caption(), QString("Someone built in Ashby for 10"));
        QVERIFY(t->actions().empty());
        QCOMPARE(t->headline(), QString("ann is building"));  // never "mine" while looking back
        QCOMPARE(texts(t->tags()).first(), QString("Stage 1, building"));
        // Neither call may have an effect while a step is held. The coal picked in the live
        // position is still chosen afterwards.
        t->act("buy");
        t->pick_fuel("oil");
        QCOMPARE(t->chosen().fuel, std::optional<std::string>("coal"));
        // The live state goes on underneath; a changed state still drops the choices.
        t.shown(with_state(fixture::position("fuel"), R"({"round":6})"));
        QVERIFY(t->actions().empty());
        QCOMPARE(t->chosen(), Chosen{});
        // A step that does not read keeps the one held.
        auto bad = fixture::steps()[1];
        // Round alone is not enough for a state, so reading this step fails.
        bad.state = j(R"({"round":1})");
        QVERIFY(!t->replay(bad));
        QCOMPARE(t->caption(), QString("Someone built in Ashby for 10"));
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        // Ending the replay returns to the live position, which is the viewer's own turn again.
        QCOMPARE(t->headline(), QString("Click a fuel in the market to buy it, or end your turn"));
        QVERIFY(t->replay(std::nullopt));  // nothing held: nothing happens
    }

    void details_and_standings() {
        fixture::Table t;
        t.shown("build");
        QCOMPARE(t->player_detail(0), std::optional<QString>("Money 42 · Towns 2"));
        // The game has three seats, numbered 0 to 2, so seat 3 has no detail.
        QVERIFY(!t->player_detail(3));
        t.shown("over");
        // After the game the detail puts towns warmed first and leaves out towns held. During play
        // it shows money and towns.
        QCOMPARE(t->player_detail(1), std::optional<QString>("Warmed 7 · Money 35"));
        const auto s = t->standings();
        QVERIFY(s);
        QCOMPARE(s->totals, (std::vector<std::int64_t>{5, 7, 6}));
        QCOMPARE(s->total_label, std::optional<QString>("Warmed"));
        // These rows are not rounds of play: they carry the figures beside the totals, towns held
        // and money, with one value per seat.
        QCOMPARE(s->rounds.size(), 2u);
        QCOMPARE(s->rounds[0].label, QString("Towns held"));
        QCOMPARE(s->rounds[0].values, (std::vector<std::int64_t>{2, 2, 3}));
        QCOMPARE(s->rounds[1].label, QString("Money"));
        QCOMPARE(s->rounds[1].values, (std::vector<std::int64_t>{42, 35, 28}));
        // A replayed step's view answers while it is held.
        QVERIFY(t->replay(fixture::steps()[0]));
        // The live game is over, yet the detail is in the form used during play, because it
        // follows the state of the held step.
        QCOMPARE(t->player_detail(1), std::optional<QString>("Money 35 · Towns 2"));
    }

    void marks_of_what_changed() {
        fixture::Table t;
        const auto steps = fixture::steps();
        t->recent({steps[0], steps[1], steps[2]});
        const auto& marks = t->since().marks();
        // Three steps leave two marks, since a place has at most one. Ann built in Ashby in the
        // first step, but the mark carries seat 1, from the third, so the later step wins.
        QCOMPARE(marks.size(), 2u);
        QCOMPARE(marks[0].at, (Changed{Changed::Kind::Fuel, "coal"}));
        QCOMPARE(marks[0].by, QString("bob"));
        QCOMPARE(marks[1].at, (Changed{Changed::Kind::Town, "a"}));
        QCOMPARE(marks[1].seat, std::optional<std::size_t>(1));
        auto anonymous = steps[0];
        anonymous.seat.reset();
        t->recent({anonymous, steps[3], steps[6], steps[7]});  // fire, unreadable and open mark nothing
        // A new call to recent() replaces the earlier marks, so the coal mark is gone. Only the
        // anonymous build leaves one, with an empty name.
        QCOMPARE(t->since().size(), 1u);
        QCOMPARE(t->since().marks()[0].by, QString());
        t->recent({});
        QVERIFY(t->since().empty());
    }

    void houses_fade_in_when_they_are_new() {
        fixture::Table t;
        const Position build = fixture::position("build");
        t.shown(build);
        QVERIFY(t->settled());  // the first position comes all at once
        QCOMPARE(placed(*t->view()), (std::vector<Placed>{{"a", 1}, {"b", 2}, {"e", 3}, {"h", 1}}));
        // Ashby stood at 1 and now lists two houses, so it fades in. Brill stood at 2 and still
        // does, so it is drawn at full opacity at once.
        t.shown(with_state(build, R"({"towns":[{"id":"a","name":"Ashby","x":40,"y":40,"houses":[0,1]},
                                               {"id":"b","name":"Brill","x":260,"y":20,"houses":[1,2]}]})"));
        QVERIFY(!t->settled());
        QVERIFY(t->animating());
        QVERIFY(t->drawing().map->towns[0].opacity < 1);
        QCOMPARE(t->drawing().map->towns[1].opacity, 1.0f);
        // Moves the fixture's clock and does not sleep. The fade ends at the next render, which is
        // why render() follows before the check.
        t.clock.advance(std::chrono::seconds(5));
        t->render();
        QVERIFY(t->settled());
        QCOMPARE(t->drawing().map->towns[0].opacity, 1.0f);

        // Nor while a past step is held.
        QVERIFY(t->replay(fixture::steps()[0]));
        // The live position now brings back towns e and h, which the last one lacked, but nothing
        // starts to fade behind the held step.
        t.shown(build);
        QVERIFY(t->settled());
        QVERIFY(t->replay(std::nullopt));

        // Motion off: nothing fades.
        fixture::Table still;
        // Set before the first position, so the new house in Ashby, which would fade otherwise, is
        // there at once.
        still.set_app("movement", "off");
        still.shown(build);
        still.shown(with_state(build, R"({"towns":[{"id":"a","name":"Ashby","x":40,"y":40,"houses":[0,1]}]})"));
        QVERIFY(still->settled());
    }
};

// Creates a GUI application, unlike the analysis and record tests, which run on QTEST_GUILESS_MAIN
// because they need no drawing.
QTEST_MAIN(TestTable)
#include "tst_kilnbrook_table.moc"

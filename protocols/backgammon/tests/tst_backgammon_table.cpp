// The table as the game screen drives it: positions taken in (and kept when equal,
// replaced with the picks when not), the buttons and headline of every state, building
// a turn and sending the server's own order of it, the move menu, the turn in progress
// shared and watched, tags, standings, player lines, Escape and the size.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/backgammon/src/lib/protocol.h"

using namespace backgammon;
using namespace backgammon::view;
using fixture::j;
using morvane_kit::protocol::Action;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::KeyStroke;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using morvane_kit::protocol::Weight;

namespace {

// Compact JSON text. Comparing it also fixes the order of the keys: type before moves, and from
// before to before dice.
QString dumped(const Json& value) { return QString::fromStdString(value.dump()); }

// Each entry of the spy is one emission, and its first argument is the Played value. Only the JSON
// is kept; whether a move was automatic has to be checked separately.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << dumped(args.at(0).value<Played>().value);
    return out;
}

// The length is passed along because the name is read as a pointer and a size, without relying on
// a closing zero byte.
QStringList names(const std::vector<Action>& actions) {
    QStringList out;
    for (const auto& action : actions) out << QString::fromUtf8(action.name.data(), int(action.name.size()));
    return out;
}

// The position as the named player sees it, on turn or not.
Position as(const char* fixture, const char* me, std::optional<bool> to_act = std::nullopt) {
    // Leaving out to_act keeps the turn as the fixture gives it. A given value overrides only the
    // flag, so the state and the legal list stay the fixture's own.
    Position p = fixture::position(fixture, me);
    if (to_act) p.your_turn = *to_act;
    return p;
}

}  // namespace

// Each test opens its own table, so picks, selections and watched moves do not carry over. The
// usual path is to show a position, act on it through drops, clicks or action names, and then read
// back the picks, the headline or the signals sent.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row. The labels and headlines are compared as English
    // text, so the language has to be put back for the next one.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void a_fresh_table_says_little_and_asks_for_its_natural_width() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString());
        QCOMPARE(t->tags().size(), std::size_t(1));
        QCOMPARE(t->tags()[0].text, QString("Single game"));
        QVERIFY(t->actions().empty());
        QVERIFY(!t->standings());
        QVERIFY(!t->player_detail(0));
        // Before any call to fit the table asks for its width at scale 1, the same figure the
        // protocol gives as its minimum width.
        QCOMPARE(*t->wide(), 831.0f);
        QCOMPARE(PROTOCOL.min_width, 831.0f);
        QCOMPARE(PROTOCOL.min_height, 552.0f);
        QCOMPARE(PROTOCOL.name, std::string_view("backgammon"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.2.2"));
    }

    // Index 23 is point 24, where white has two checkers. Of the six legal moves, five are plays
    // that the move menu lists.
    void show_takes_the_board_and_the_legal_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        QCOMPARE(t->board()->points[23], 2);
        QCOMPARE(t->legal().size(), std::size_t(6));
        QCOMPARE(t->viewer(), std::optional(Color::White));
        QVERIFY(t->to_act());
    }

    void an_unreadable_state_keeps_the_board_but_takes_the_position() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        const Board before = *t->board();
        const auto shown = t->show(fixture::position("unreadable"));
        // A failed read is reported through the return value, with the reader's message as its
        // error. The board stays the last readable one, while the legal list and the raw position
        // are already the new ones.
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `points`"));
        QCOMPARE(*t->board(), before);
        // The unknown tag, the number and the play landing on place 0 are skipped.
        QCOMPARE(t->legal().size(), std::size_t(2));
        QCOMPARE(t->legal()[0], Move::of(Kind::Roll));
        QVERIFY(!t->position()->state.contains("points"));
    }

    // The same fixture can serve several viewers: me picks whose eyes to look through, and to_act
    // overrides whose turn it is with 0 or 1.
    void each_state_offers_its_buttons_and_headline_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<int>("to_act");  // -1: as the fixture says
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("headline");
        QTest::newRow("to roll") << "roll" << "p-ann" << -1 << QStringList{"roll", "double", "resign_match"}
                                 << "Your turn: roll the dice";
        QTest::newRow("waiting") << "waiting" << "p-ann" << -1 << QStringList{"resign_match"} << "Waiting for bob";
        QTest::newRow("offered a double") << "doubled" << "p-ann" << -1
                                          << QStringList{"accept", "decline", "resign_match"}
                                          << "You have been offered a double";
        // A turn without a possible move is complete before anything is picked, so submit is
        // offered at once, where a normal turn shows it only after the last checker move.
        QTest::newRow("no move") << "pass" << "p-ann" << -1 << QStringList{"submit"} << "No legal move: pass the turn";
        QTest::newRow("moving") << "start" << "p-ann" << -1 << QStringList{"resign_match"}
                                << "Your turn: move a checker";
        QTest::newRow("round over, the other starts") << "round" << "p-ann" << -1 << QStringList{"resign_match"}
                                                      << "Waiting for bob to start the next round";
        // The same fixture as the row before, now seen by bob and with the turn forced on. The
        // button to start the round appears only for the one who is to act.
        QTest::newRow("round over, to start") << "round" << "p-bob" << 1 << QStringList{"next_round", "resign_match"}
                                              << "Round over: start the next round";
        QTest::newRow("over") << "finished" << "p-ann" << -1 << QStringList{} << "Game over";
        QTest::newRow("watching") << "start" << "p-zed" << 0 << QStringList{"resign_match"} << "Waiting for ann";
        QTest::newRow("opening, the winner plays") << "opening" << "p-ann" << -1 << QStringList{"resign_match"}
                                                   << "You rolled 5, bob rolled 2: you start";
        // The viewer p-zed is neither player, so both are named. The rows around it put "you" in
        // place of the viewer's own name, on the winning and on the losing side.
        QTest::newRow("opening, watched") << "opening" << "p-zed" << -1 << QStringList{"resign_match"}
                                          << "ann rolled 5, bob rolled 2: ann starts";
        QTest::newRow("opening, the loser") << "opening" << "p-bob" << 0 << QStringList{"resign_match"}
                                            << "ann rolled 5, you rolled 2: ann starts";
    }
    void each_state_offers_its_buttons_and_headline() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(int, to_act);
        QFETCH(QStringList, actions);
        QFETCH(QString, headline);
        fixture::Table t;
        // Turns the column into an optional: -1 gives no override, 0 false and 1 true.
        const auto turn = to_act < 0 ? std::nullopt : std::optional<bool>(to_act == 1);
        // The pointers made by qPrintable live until the end of this statement, which is long
        // enough because the position is built and shown within it.
        QVERIFY(t->show(as(qPrintable(fixture), qPrintable(me), turn)));
        QCOMPARE(names(t->actions()), actions);
        QCOMPARE(t->headline(), headline);
    }

    void buttons_carry_their_labels_and_weights() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("roll")));
        const auto actions = t->actions();
        QCOMPARE(actions[0].label, QString("Roll dice"));
        QCOMPARE(actions[0].weight, Weight::Main);
        QCOMPARE(actions[1].weight, Weight::Normal);
        QCOMPARE(actions[2].label, QString("Resign"));
        QCOMPARE(actions[2].weight, Weight::Quiet);
        QVERIFY(t->show(fixture::position("pass")));
        QCOMPARE(t->actions()[0].label, QString("Pass turn"));
        QVERIFY(t->complete());
        QVERIFY(t->described_moves().empty());
        // The question to confirm is bound to the exact action name. The shorter "resign" is not
        // an action and gets none.
        QCOMPARE(t->ask("resign_match"), std::optional(morvane_kit::protocol::Ask::resign()));
        QCOMPARE(t->ask("resign"), std::nullopt);
        QCOMPARE(t->shortcut("roll"), std::optional<std::string_view>("t"));
        QCOMPARE(t->shortcut("double"), std::nullopt);
    }

    // The picks are made in the opposite order to the listed play, 6/5 before 8/5. The table has
    // to accept them in either order and still send the legal list's own version.
    void a_turn_is_built_checker_by_checker_and_sent_in_the_servers_order() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &BackgammonTable::played);
        QVERIFY(t->show(fixture::position("start")));
        t->drop_checker(6, 5);
        QCOMPARE(t->picked(), (Play{{6, 5, 1}}));
        QCOMPARE(names(t->actions()), (QStringList{"undo", "resign_match"}));
        QCOMPARE(t->headline(), QString("Your turn: move a checker"));
        QVERIFY(t->described_moves().empty());
        // One of the two dice is still open, so the picks match no whole play and nothing may
        // leave.
        t->act("submit");  // not a whole play yet
        QCOMPARE(played.count(), 0);
        t->drop_checker(8, 5);
        QCOMPARE(names(t->actions()), (QStringList{"submit", "undo", "resign_match"}));
        QCOMPARE(t->actions()[0].label, QString("Submit move"));
        QCOMPARE(t->headline(), QString("Submit your move"));
        // The shown board carries the picks.
        QCOMPARE(t->shown_board()->points[4], 2);
        QCOMPARE(t->board()->points[4], 0);
        t->act("submit");
        // Sending clears the legal list and the picks, so a second press finds nothing to send.
        // This is what keeps a double click from playing twice.
        t->act("submit");
        QCOMPARE(sent(played),
                 QStringList{R"({"type":"move","moves":[{"from":8,"to":5,"dice":3},{"from":6,"to":5,"dice":1}]})"});
        QCOMPARE(played.at(0).at(0).value<Played>().automatic, false);
        QVERIFY(t->legal().empty() && t->picked().empty());
        QVERIFY(t->actions().empty());
    }

    void one_drop_can_use_both_dice_and_undo_takes_back_one_checker_move() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        QStringList reached;
        for (const auto& d : t->destinations(24)) reached << QString::number(d.to);
        // The order follows the legal list. The play 24/21, 21/20 gives 21 and then 20; the later
        // 24/23, 23/20 adds 23, and its equally long way to 20 is dropped in favour of the first.
        QCOMPARE(reached, (QStringList{"21", "20", "23"}));
        t->drop_checker(24, 20);
        // The drop takes the first chain found for 20, through 21 with the 3 and then on with the
        // 1, and stores it as two picks, so undo can take them back one by one.
        QCOMPARE(t->picked(), (Play{{24, 21, 3}, {21, 20, 1}}));
        QVERIFY(t->complete());
        t->act("undo");
        QCOMPARE(t->picked(), (Play{{24, 21, 3}}));
        t->drop_checker(21, 25);  // nowhere it may go: nothing changes
        QCOMPARE(t->picked(), (Play{{24, 21, 3}}));
        t->act("undo");
        // Only one pick is left when undo is called twice. The second call finds none and must do
        // nothing.
        t->act("undo");
        QVERIFY(t->picked().empty());
    }

    void nothing_leaves_for_a_stale_or_unknown_action() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &BackgammonTable::played);
        // The same guard is tried from both sides: act with a known name that is not legal now,
        // act with an unknown name, and send with a move that skips the names altogether.
        QVERIFY(t->show(fixture::position("waiting")));
        t->act("roll");  // not the player's turn
        t->act("fly");
        t->send(Move::of(Kind::Roll));
        QCOMPARE(played.count(), 0);
        t->act("resign_match");  // allowed while waiting
        // The first call has already sent the resignation and emptied the legal list, so the
        // repeat is dropped and the list below holds one entry.
        t->act("resign_match");
        QCOMPARE(sent(played), QStringList{R"({"type":"resign_match"})"});
    }

    // Works through the handle that the protocol opens, without touching the table class, so it
    // covers the route a move takes from the menu to the subscriber.
    void the_move_menu_plays_only_a_listed_move_through_the_handle() {
        kit_fixture::Desk desk;
        auto handle = PROTOCOL.open(desk.context);
        QVERIFY(handle->show(fixture::position("start")));
        QStringList got;
        QObject receiver;
        auto subscription = handle->on_played(&receiver, [&](const Played& p) { got << dumped(p.value); });
        const auto choices = handle->described_moves();
        QStringList labels;
        for (const auto& c : choices) labels << c.label;
        // The labels follow the order of the legal list, and the rest of this test picks its
        // choices by that position.
        QCOMPARE(labels, (QStringList{"8/5, 6/5", "13/10, 10/9", "24/21, 21/20", "13/10, 6/5", "24/23, 23/20"}));
        QVERIFY(!choices[0].detail);
        handle->light(&choices[1]);
        // Carries well-formed JSON for a move that the legal list does not hold. It is turned away
        // silently: the later comparison finds just the listed move.
        handle->play_choice(Choice{"made up", {}, j(R"({"type":"move","moves":[{"from":13,"to":1,"dice":6}]})")});
        handle->play_choice(choices[1]);
        // Delivery waits for the event loop, so right after the call the receiver must not have
        // heard anything yet.
        QVERIFY(got.isEmpty());  // queued
        // Runs the event loop until the move arrives or the wait times out. Comparing the whole
        // list also shows that the made-up choice was not delivered.
        QTRY_COMPARE(got, QStringList{R"({"type":"move","moves":[{"from":13,"to":10,"dice":3},{"from":10,"to":9,"dice":1}]})"});
        handle->play_choice(choices[2]);
        // Gives a wrongly queued second move time to arrive; without the wait the size check would
        // pass even if one had been sent.
        QTest::qWait(10);
        QCOMPARE(got.size(), 1);
    }

    void light_marks_only_a_listed_play() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        const auto choices = t->described_moves();
        t->light(&choices[0]);
        QCOMPARE(t->lit(), std::optional(Play{{8, 5, 3}, {6, 5, 1}}));
        // Both checkers of the play land on 5, and the list keeps both entries instead of merging
        // them.
        QCOMPARE(t->targets(), (std::vector<std::uint8_t>{5, 5}));
        // A choice that is not a play lights nothing, and it also clears the play lit before, just
        // as a null pointer does further down.
        const Choice roll{"roll", {}, j(R"({"type":"resign_match"})")};
        t->light(&roll);
        QVERIFY(!t->lit());
        t->light(&choices[0]);
        t->light(nullptr);
        QVERIFY(!t->lit());
    }

    // Shows a second position over a turn in progress. In kept rows the picks and the selection
    // must survive; in the others they must go. The column reads tells whether the second state
    // can be read at all.
    void show_keeps_an_equal_position_and_replaces_a_changed_one_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("reads");
        QTest::newRow("the same position") << "start" << true << true;
        QTest::newRow("the other player's turn") << "waiting" << false << true;
        QTest::newRow("the match is over") << "finished" << false << true;
        QTest::newRow("a changed legal list") << "forced" << false << true;
        QTest::newRow("an unreadable state") << "unreadable" << false << false;
    }
    void show_keeps_an_equal_position_and_replaces_a_changed_one() {
        QFETCH(QString, next);
        QFETCH(bool, kept);
        QFETCH(bool, reads);
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        // Leaves one checker move picked and another checker selected, so that both kinds of
        // unfinished input are there to be kept or dropped.
        t->drop_checker(8, 5);
        t->click_point(6);
        QCOMPARE(t->selected(), std::optional<std::uint8_t>(6));
        const Board first = *t->board();
        const auto shown = t->show(fixture::position(next));
        QCOMPARE(bool(shown), reads);
        if (kept) {
            QCOMPARE(t->picked(), (Play{{8, 5, 3}}));
            QCOMPARE(t->selected(), std::optional<std::uint8_t>(6));
            return;
        }
        QVERIFY(t->picked().empty());
        QVERIFY(!t->selected() && !t->dragging());
        // The forced position is excused from differing because its change lies in the legal list.
        // After an unreadable state the shown board equals the first board without picks, which
        // proves that the old board stayed while the picks were dropped.
        if (reads) QVERIFY(*t->board() != first || next == "forced");
        else QCOMPARE(*t->shown_board(), first);
    }

    // Unlike the picks, a selection is judged by whether its checker still has a move in the new
    // legal list, not by whether the position changed.
    void a_selection_survives_a_position_only_while_it_can_still_move() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        t->click_point(24);
        QCOMPARE(t->selected(), std::optional<std::uint8_t>(24));
        QVERIFY(t->show(fixture::position("forced")));  // 24 still moves
        QCOMPARE(t->selected(), std::optional<std::uint8_t>(24));
        t->click_point(24);
        t->click_point(8);  // 8 has no move in the forced play
        QVERIFY(!t->selected());
        t->click_point(24);
        // Before the roll the position offers no checker moves, so nothing can stay selected.
        QVERIFY(t->show(fixture::position("roll")));
        QVERIFY(!t->selected());
    }

    void the_turn_in_progress_is_shared_and_watched() {
        fixture::Table ann;
        // The raw pointer has to be taken before the move: afterwards the handle owns the table,
        // and ann.table must not be used again.
        auto* mine = ann.table.get();
        morvane_kit::protocol::TableHandle sharing(std::move(ann.table));
        QVERIFY(sharing.show(fixture::position("start")));
        // A player on turn without picks shares an empty list, which differs from sharing nothing,
        // as bob does below while it is not his turn.
        QCOMPARE(dumped(*sharing.shared()), QString(R"({"moves":[]})"));
        mine->drop_checker(13, 10);
        const auto value = sharing.shared();
        QCOMPARE(dumped(*value), QString(R"({"moves":[{"from":13,"to":10,"dice":3}]})"));
        // A player on turn keeps what others share but shows no ghosts of it.
        sharing.watch(1, value);
        QVERIFY(mine->watched());
        // The pair counts the checkers that left the place and those that arrived there. It stays
        // at zero here although a move is being kept, since no ghosts are drawn for the player on
        // turn.
        QCOMPARE(mine->watched_at(Color::Black, 13), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));

        fixture::Table bob;
        auto handle = std::make_unique<morvane_kit::protocol::TableHandle>(std::move(bob.table));
        auto* table = static_cast<BackgammonTable*>(handle->view());
        QVERIFY(handle->show(as("start", "p-bob", false)));
        QVERIFY(!handle->shared());  // not bob's turn
        QSignalSpy changed(table, &BackgammonTable::changed);
        // The changed signal arrives through the event loop. Waiting and then clearing removes
        // what show caused, so the count of 1 below belongs to watch alone.
        QTest::qWait(1);
        changed.clear();
        table->watch(0, value);
        QTest::qWait(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(table->watched()->first, Color::White);
        // For the shared move 13/10, one checker has left 13 and none has arrived; on 10 it is the
        // other way round. Asking for black gives zeros, because the mover is white.
        QCOMPARE(table->watched_at(Color::White, 13), (std::pair<std::uint32_t, std::uint32_t>{1, 0}));
        QCOMPARE(table->watched_at(Color::White, 10), (std::pair<std::uint32_t, std::uint32_t>{0, 1}));
        QCOMPARE(table->watched_at(Color::Black, 13), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
        // The shown board is the position's: the watched move is ghosts only.
        QCOMPARE(table->shown_board()->points[12], 5);
        table->watch(0, value);  // the same again: no redraw
        QTest::qWait(1);
        QCOMPARE(changed.count(), 1);
        // A value that cannot be read takes away the move watched so far, instead of leaving an
        // outdated one on the board. An empty list of moves does the same.
        handle->watch(0, j(R"({"moves":"soon"})"));
        QVERIFY(!table->watched());
        handle->watch(0, value);
        handle->watch(0, j(R"({"moves":[]})"));
        QVERIFY(!table->watched());
        // Without a player index there is no colour to draw the ghosts in, so even a readable
        // value is not kept.
        handle->watch(std::nullopt, value);
        QVERIFY(!table->watched());
    }

    // The board's own match length comes first and the game option second. A length of 0 on the
    // board counts as not given, which lets the option through.
    void tags_tell_the_match_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("board_length");  // -1: as the fixture has it
        QTest::addColumn<QString>("option");    // JSON, or empty for none
        QTest::addColumn<bool>("crawford");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("a single game") << "start" << -1 << "" << false << QStringList{"Single game"};
        QTest::newRow("the board's length") << "roll" << -1 << "" << false << QStringList{"Match to 5"};
        QTest::newRow("the option's length") << "start" << 0 << "7" << false << QStringList{"Match to 7"};
        // Here the board says 1 and the option 7. The 1 is a real answer and not a gap, so the tag
        // reads as a single game.
        QTest::newRow("the board's 1 wins") << "start" << 1 << "7" << false << QStringList{"Single game"};
        // The board gives no length and the option is below zero, so the match falls back to a
        // single game instead of printing a negative number.
        QTest::newRow("a negative option") << "start" << 0 << "-3" << false << QStringList{"Single game"};
        QTest::newRow("crawford") << "roll" << -1 << "" << true << QStringList{"Match to 5", "Crawford round"};
    }
    void tags_tell_the_match() {
        QFETCH(QString, fixture);
        QFETCH(int, board_length);
        QFETCH(QString, option);
        QFETCH(bool, crawford);
        QFETCH(QStringList, tags);
        Position p = fixture::position(fixture);
        // All changes go into the position before it is shown, since the tags are read from what
        // show took in.
        if (board_length >= 0) p.state["match_length"] = board_length;
        if (!option.isEmpty()) p.options["match_length"] = Json::parse(option.toStdString());
        p.state["crawford"] = crawford;
        fixture::Table t;
        QVERIFY(t->show(p));
        QStringList got;
        for (const auto& tag : t->tags()) {
            got << tag.text;
            QCOMPARE(tag.tone, morvane_kit::protocol::Tone::Plain);
        }
        QCOMPARE(got, tags);
    }

    void standings_list_the_rounds() {
        fixture::Table t;
        Position p = fixture::position("roll");
        p.state["rounds"] = j(R"([{"winner":1,"result":"gammon","points":2},{"winner":2,"result":"single","points":1},
                                  {"winner":1,"result":"","points":1}])");
        // Brings white's score in line with its two won rounds, 2 + 1 = 3. Black's single point
        // already stands in the fixture.
        p.state["white_match_points"] = 3;
        QVERIFY(t->show(p));
        const auto standings = t->standings();
        QVERIFY(standings);
        QCOMPARE(standings->totals, (std::vector<std::int64_t>{3, 1}));
        QCOMPARE(standings->rounds.size(), std::size_t(3));
        QCOMPARE(standings->rounds[0].label, QString("1. Gammon"));
        // Each round has one value per player in seat order, and the loser gets 0. Winner 1 fills
        // the first value and winner 2 the second, so the gammon for 2 points gives 2 and 0.
        QCOMPARE(standings->rounds[0].values, (std::vector<std::int64_t>{2, 0}));
        QCOMPARE(standings->rounds[1].label, QString("2. Single"));
        QCOMPARE(standings->rounds[1].values, (std::vector<std::int64_t>{0, 1}));
        QCOMPARE(standings->rounds[2].label, QString("3."));
        QVERIFY(standings->columns.empty() && !standings->total_label && standings->plain);
    }

    void player_lines_count_pips_and_match_points() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        // The standard opening setup gives each side 2 x 24 + 5 x 13 + 3 x 8 + 5 x 6 = 167 pips.
        QCOMPARE(*t->player_detail(0), QString("167 pips"));
        QCOMPARE(*t->player_detail(1), QString("167 pips"));
        QVERIFY(t->show(fixture::position("roll")));
        // The match points appear only in the match position; the single game above shows pips
        // alone. A score of 1 takes the singular, while 0 takes the plural.
        QCOMPARE(*t->player_detail(1), QString("167 pips · 1 match point"));
        QCOMPARE(*t->player_detail(0), QString("167 pips · 0 match points"));
        QCOMPARE(t->player_mark(0)->fill, QColor("#fffaf0"));
        QCOMPARE(t->player_mark(1)->fill, QColor("#4d453d"));
        QCOMPARE(t->player_mark(1)->size, 22.0);
    }

    // The return value of key tells whether the table used the key. Escape counts as used only
    // while a round result is showing, so at other times it stays free for the screen around the
    // table.
    void escape_puts_a_round_result_away_once() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        QVERIFY(!t->key(KeyStroke{"escape"}));
        QVERIFY(t->show(fixture::position("round")));
        QVERIFY(!t->result_lines().empty());
        QVERIFY(!t->key(KeyStroke{"t"}));
        QVERIFY(t->key(KeyStroke{"escape"}));
        QVERIFY(t->result_lines().empty());
        QVERIFY(!t->key(KeyStroke{"escape"}));
    }

    // The expected figures follow from the size at scale 1. By width the scale is (width - 62) /
    // 769, by height (height - 84) / 468, and the smaller one wins, within a lower and an upper
    // limit. The width asked for is then 769 x scale + 62.
    void the_scale_follows_the_room_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("wide");
        // The width would allow 2.0 and the height about 1.96, so this row rests on the upper
        // limit of 1.6: 769 x 1.6 + 62 = 1292.4.
        QTest::newRow("large") << 1600.0f << 1000.0f << 1.6f << 1292.4f;
        // The width alone would give about 0.31, just under the lower limit. The table therefore
        // asks for 304, a little more than the 300 it was given.
        QTest::newRow("small") << 300.0f << 300.0f << 0.3146944f << 304.0f;
        QTest::newRow("short") << 900.0f << 400.0f << 0.6752137f << 581.2393f;
        // The width would allow about 1.22, but (600 - 84) / 468 = 1.1026 is smaller, so the
        // height decides and some of the width is left unused.
        QTest::newRow("roomy") << 1000.0f << 600.0f << 1.1025641f << 909.8718f;
        // A height that is not a number puts no bound on the scale. The width decides alone, (900
        // - 62) / 769 = 1.0897, and is used in full.
        QTest::newRow("no height") << 900.0f << std::numeric_limits<float>::quiet_NaN() << 1.0897269f << 900.0f;
    }
    void the_scale_follows_the_room() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, scale);
        QFETCH(float, wide);
        fixture::Table t;
        t->fit(width, height);
        // The expected values are rounded decimals, so they are compared within a tolerance. The
        // width gets a wider one because it multiplies any error in the scale by 769.
        QVERIFY(std::abs(t->scale() - scale) < 1e-4f);
        QVERIFY(std::abs(*t->wide() - wide) < 1e-2f);
    }
};

// The moc include has to follow the class, since the generated code needs its full definition and
// is compiled as part of this source file.
QTEST_MAIN(TestTable)
#include "tst_backgammon_table.moc"

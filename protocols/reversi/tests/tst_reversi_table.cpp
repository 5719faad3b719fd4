// The Reversi table as the game screen drives it: positions in (and the ones refused),
// one legal move out per position, lighting a move from the list, resigning, change
// marks, sizes, and discs that fade in when they are laid or turned.

#include <QtTest>

#include <cmath>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/text/text.h"
#include "protocols/reversi/src/lib/protocol.h"

using namespace reversi;
using namespace reversi::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

namespace {

std::vector<Json> played(const QSignalSpy& spy) {
    // One JSON value per signal, in the order sent, so comparing the whole vector checks the
    // number of moves as well as their contents.
    std::vector<Json> out;
    for (const auto& args : spy) out.push_back(args.at(0).value<protocol::Played>().value);
    return out;
}

// The label and the detail stay empty because playing and lighting a choice go by its value alone.
protocol::Choice choice(const char* move) { return {"", std::nullopt, j(move)}; }

// Ann's position after her disc on (4, 5) turned (3, 4) and (4, 4): the fifth step.
protocol::Position after_fifth_step() {
    // The seat and names stay those of the middle position while the state is the later one. The
    // old legal moves are cleared because they belong to the board before this disc.
    auto position = fixture::position("middle");
    position.state = fixture::steps()[4].state;
    position.moves.clear();
    return position;
}

// Names are fixed as Ann in seat 0 and Bob in seat 1, so a test can pass a seat beyond them to get
// a step without a name.
protocol::Past step(std::optional<protocol::Seat> seat, const char* moved, Json state) {
    protocol::Past past;
    past.seat = seat;
    past.names = {"Ann", "Bob"};
    past.moved = j(moved);
    past.state = std::move(state);
    return past;
}

}  // namespace

// Most tests go through a fixture table. show() takes a position in without drawing it, render()
// draws, and t.shown() leaves a drawn board behind; press() depends on that drawing, so the
// difference matters to the click tests.
class ReversiTableTest : public QObject {
    Q_OBJECT
private slots:
    void init() { morvane_kit::text::set_language("en"); }

    void a_new_table_is_empty() {
        fixture::Table t;
        QCOMPARE(t->wide(), std::optional<float>());
        QVERIFY(t->actions().empty());
        QVERIFY(t->described_moves().empty());
        QVERIFY(t->tags().empty());
        QVERIFY(t->tools().empty());
        QVERIFY(t->turns({}).empty());
        // With no position to speak of, the headline is the name of the game.
        QCOMPARE(t->headline(), QString("Reversi"));
        QVERIFY(t->settled());
        t->render();
        QVERIFY(!t->has_board());
        QVERIFY(t->board().squares.empty());
        QCOMPARE(t->squares()->count(), 0);
    }

    void the_room_sets_the_square_size_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("cell");
        QTest::addColumn<float>("wide");
        // In these rows the width is eight squares plus 26: 8 × 82 + 26 = 682. A square of 83
        // would need 690, more than the height of 686, so 82 is the largest that fits.
        QTest::newRow("the first room") << 1088.0f << 686.0f << 82.0f << 682.0f;
        // Squares do not go below 34, so the board is 298 wide although the room is just 200 high.
        // At the other end they stop at 84, and a room of 1000 gets a board of 698.
        QTest::newRow("small rooms keep the smallest squares") << 300.0f << 200.0f << 34.0f << 298.0f;
        QTest::newRow("large rooms keep the largest") << 1000.0f << 1000.0f << 84.0f << 698.0f;
        QTest::newRow("the narrower side counts") << 500.0f << 900.0f << 59.0f << 498.0f;
        // A height that is not a number leaves the width to decide: 49 gives 418, and 50 would
        // need 426 of the 420. The other way round the usable height of 500 does not help, and the
        // smallest square is taken.
        QTest::newRow("a height that is no number") << 420.0f << NAN << 49.0f << 418.0f;
        QTest::newRow("a width that is no number") << NAN << 500.0f << 34.0f << 298.0f;
    }
    void the_room_sets_the_square_size() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, cell);
        QFETCH(float, wide);
        fixture::Table t;
        // The first row tests the size a table has before anyone calls fit(), so the call is left
        // out for it. A NAN width compares unequal to 1088 and does reach fit().
        if (width != 1088.0f) t->fit(width, height);
        const Board& board = t.shown("start");
        QCOMPARE(board.cell, cell);
        QCOMPARE(t->wide(), std::optional<float>(wide));
        QCOMPARE(board.side(), wide);
    }

    void a_position_is_read_with_its_legal_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        QVERIFY(t->view());
        QCOMPARE(t->view()->counts.dark, 4u);
        // The moves keep the order of the server's list, with resigning last. The extra
        // parentheses stop the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(t->moves(), (std::vector<Move>{Move::place(2, 5), Move::place(4, 5), Move::place(5, 5), Move::resign()}));
        QCOMPARE(t->position()->me, std::optional<protocol::Seat>(0));
    }

    void an_unreadable_state_keeps_the_board_but_takes_the_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        // This has to be a copy, since the comparison after the next show() would otherwise look
        // at the table's own current view.
        const View before = *t->view();
        const protocol::Choice lay = choice("{\"type\":\"place\",\"row\":2,\"column\":5}");
        t->light(&lay);
        QVERIFY(t->lit());

        const auto shown = t->show(fixture::position("unreadable"));
        // The refusal is partial: the old view stays on screen, while the moves and the raw
        // position are already the new ones. The moves on offer can therefore belong to a later
        // position than the board that is seen.
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `counts`"));
        QCOMPARE(*t->view(), before);
        QCOMPARE(t->moves().size(), 5u);  // the start's four squares and resigning
        QCOMPARE(t->position()->state, fixture::position("unreadable").state);
        QVERIFY(!t->lit());
    }

    void a_board_larger_than_eight_by_eight_is_refused_whole() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        // This state does read, so the refusal comes from its size. Unlike an unreadable state it
        // changes nothing, neither the moves nor the position.
        const auto shown = t->show(fixture::position("huge"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("This board is too large to show: 10 rows of up to 10 squares"));
        // Everything stays as it was: the board, its moves and its position.
        QCOMPARE(t->view()->board, fixture::position("middle").state["board"].get<std::vector<std::string>>());
        QCOMPARE(t->moves().size(), 4u);
        QCOMPARE(t->position()->state, fixture::position("middle").state);

        // A row of nine also does not fit; short boards draw with empty squares.
        auto wide_row = fixture::position("start");
        // The row has nine characters where eight is the limit, and one such row is enough to
        // refuse the board.
        wide_row.state["board"][3] = "...ld....";
        QVERIFY(!t->show(wide_row));
        auto short_board = fixture::position("start");
        // The limit works upwards only: one row of two squares is accepted.
        short_board.state["board"] = Json::array({"dl"});
        QVERIFY(t->show(short_board));
    }

    void a_click_on_a_legal_square_sends_that_move_once() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // A press that is not a legal move is dropped without a signal, whether the square is
        // empty or holds a disc.
        t->press(1, 1);  // empty but not legal
        t->press(3, 3);  // a disc
        QCOMPARE(spy.count(), 0);
        t->press(4, 5);
        QCOMPARE(played(spy), std::vector<Json>{j("{\"type\":\"place\",\"row\":4,\"column\":5}")});
        QVERIFY(!spy.at(0).at(0).value<protocol::Played>().automatic);
        // Nothing more leaves until the next position, from the board or elsewhere.
        QVERIFY(t->moves().empty());
        t->press(2, 5);
        t->act("resign");
        t->play_choice(choice("{\"type\":\"place\",\"row\":5,\"column\":5}"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(t->actions().empty());
        QVERIFY(t->described_moves().empty());
        t->render();
        // The mark on the drawn square goes away with the next drawing, which is why render()
        // comes first.
        QVERIFY(!t->board().at(2, 5)->layable);

        // The same position shown again opens the table for another move: what counts is that a
        // position arrived, not that it differs.
        t.shown("middle");
        t->press(2, 5);
        QCOMPARE(spy.count(), 2);
    }

    void a_click_on_a_board_drawn_before_the_latest_position_sends_only_what_is_still_legal() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // The start arrives, not yet drawn: (2, 5) was drawn legal but is not legal now;
        // (5, 4) is legal now but was not drawn so; (4, 5) is both.
        QVERIFY(t->show(fixture::position("start")));
        // A press must pass two checks, the square as it was drawn and the moves as they are now.
        // Dropping the first would send a move the player never saw offered; dropping the second
        // would send one that is no longer legal.
        t->press(2, 5);
        t->press(5, 4);
        QCOMPARE(spy.count(), 0);
        t->press(4, 5);
        QCOMPARE(played(spy), std::vector<Json>{j("{\"type\":\"place\",\"row\":4,\"column\":5}")});
    }

    void nothing_is_sent_for_a_watcher_or_during_a_replay() {
        fixture::Table watcher;
        watcher.shown("middle", "p-eve");
        QSignalSpy spy(watcher.table.get(), &protocol::Table::played);
        watcher->press(4, 5);
        QVERIFY(watcher->described_moves().empty());
        QVERIFY(!watcher->interactive());

        fixture::Table t;
        t.shown("middle");
        QSignalSpy replayed_spy(t.table.get(), &protocol::Table::played);
        // The legal moves of the live position do not apply to a past step, so during a replay the
        // board takes no press and the table offers no actions.
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        t->press(4, 5);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(replayed_spy.count(), 0);
        QVERIFY(t->actions().empty());
    }

    void the_handle_plays_a_chosen_move_and_tells_its_subscriber_after_the_update() {
        fixture::Table t;
        // The handle takes over ownership of the table, so it is moved out of the fixture, and t
        // must not be used afterwards. The plain pointer is kept to look at the table while the
        // handle holds it.
        auto owned = std::move(t.table);
        auto* table = owned.get();
        protocol::TableHandle handle(std::move(owned));
        QVERIFY(handle.show(fixture::position("middle")));
        std::vector<Json> sent;
        QObject receiver;
        auto subscription = handle.on_played(&receiver, [&](const protocol::Played& p) { sent.push_back(p.value); });

        const auto choices = handle.described_moves();
        // Three choices for four legal moves: the squares are listed, and resigning is left to the
        // actions.
        QCOMPARE(choices.size(), 3u);
        handle.play_choice(choices[1]);
        QVERIFY(sent.empty());  // queued until the update is over
        // The subscriber is called from the event loop, so the test has to let events run until
        // the value arrives. Checking straight after play_choice() finds nothing, as the line
        // above shows.
        QTRY_COMPARE(sent.size(), 1u);
        QCOMPARE(sent[0], j("{\"type\":\"place\",\"row\":4,\"column\":5}"));
        QVERIFY(table->moves().empty());
        // The table has no drafts to report, so subscribing to them gives a connection that is not
        // connected.
        QVERIFY(!handle.on_draft(&receiver, [](const protocol::Draft&) {}).connected());
        QCOMPARE(handle.ask("resign"), std::optional(protocol::Ask::resign()));
        QVERIFY(!handle.ask("offer_draw"));
    }

    void a_chosen_move_that_does_not_read_or_is_not_legal_does_nothing() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // Three ways to fail: a place without its column, a place that reads but is not in the
        // list, and a bare string that is no form of a move. None of them uses up the turn, so all
        // four moves are still there.
        t->play_choice(choice("{\"type\":\"place\",\"row\":2}"));
        t->play_choice(choice("{\"type\":\"place\",\"row\":0,\"column\":0}"));
        t->play_choice(choice("\"resign\""));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(t->moves().size(), 4u);
        // A legal move in another key order is still that move.
        t->play_choice(choice("{\"column\":5,\"row\":2,\"type\":\"place\"}"));
        QCOMPARE(played(spy), std::vector<Json>{j("{\"type\":\"place\",\"row\":2,\"column\":5}")});
    }

    void lighting_keeps_only_a_legal_move() {
        fixture::Table t;
        t.shown("middle");
        const auto resign = choice("{\"type\":\"resign\"}");
        // Resigning can be lit because it is a legal move, but it has no square, so nothing on the
        // board is held.
        t->light(&resign);
        QCOMPARE(t->lit(), std::optional(Move::resign()));
        t->render();
        for (const auto& square : t->board().squares) QVERIFY(square.lit != morvane_kit::lit::Lit::Held);

        const auto lay = choice("[\"place\",5,5]");
        t->light(&lay);
        QCOMPARE(t->lit(), std::optional(Move::place(5, 5)));
        const auto elsewhere = choice("{\"type\":\"place\",\"row\":0,\"column\":0}");
        // A choice that is not legal clears the earlier light and does not leave it standing. The
        // same goes for one that does not read and for a null pointer.
        t->light(&elsewhere);
        QVERIFY(!t->lit());
        t->light(&lay);
        const auto unreadable = choice("7");
        t->light(&unreadable);
        QVERIFY(!t->lit());
        t->light(&lay);
        t->light(nullptr);
        QVERIFY(!t->lit());

        t->press(2, 5);  // sent: nothing is legal until the next position
        t->light(&lay);
        QVERIFY(!t->lit());
    }

    void resigning_is_an_action_while_the_server_lists_it() {
        fixture::Table t;
        t.shown("middle");
        QCOMPARE(t->actions(),
                 std::vector<protocol::Action>({{"Resign", "resign", protocol::Weight::Quiet}}));
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // Notices still queued from showing the position are delivered before the spy on changed
        // exists; otherwise wait() could be satisfied by one of them and not by the action.
        QCoreApplication::processEvents();
        QSignalSpy changed(t.table.get(), &morvane_kit::ViewModel::changed);
        // An action the table does not know sends no move, yet it does announce a change.
        t->act("offer_draw");
        QCOMPARE(spy.count(), 0);
        QVERIFY(changed.wait(1000));
        t->act("resign");
        QCOMPARE(played(spy), std::vector<Json>{j("{\"type\":\"resign\"}")});

        // Not listed: nothing goes out, but the table still redraws.
        auto position = fixture::position("middle");
        // Resigning is the last entry in the middle position's list, so removing the last one
        // leaves the squares legal and takes just the action away.
        position.moves.pop_back();
        t.shown(position);
        QVERIFY(t->actions().empty());
        QCoreApplication::processEvents();
        // The earlier action has left signals in this spy, and drawing the new position may have
        // added more, so it is emptied before the next wait.
        changed.clear();
        t->act("resign");
        QCOMPARE(spy.count(), 1);
        QVERIFY(changed.wait(1000));
    }

    void recent_steps_mark_what_they_laid_and_turned() {
        fixture::Table t;
        const auto steps = fixture::steps();
        // Bob's (2, 2) turned (3, 3); Ann's (2, 1) then turned (2, 2) back.
        t->recent({steps[1], steps[2]});
        std::vector<std::pair<Cell, QString>> marks;
        for (const auto& mark : t->since()) marks.push_back({mark.at, mark.by});
        QCOMPARE(marks, (std::vector<std::pair<Cell, QString>>{{{3, 3}, "Bob"}, {{2, 1}, "Ann"}, {{2, 2}, "Ann"}}));
        QCOMPARE(t->since().find({2, 2})->seat, std::optional<protocol::Seat>(0));

        // A resignation, a pass and an unreadable state mark nothing; a seat outside the
        // names marks without a name.
        Json skipped = steps[3].state;
        skipped["last"]["skipped"] = true;
        t->recent({step(1, "{\"type\":\"resign\"}", steps[3].state), step(1, "[\"place\",3,5]", skipped),
                   step(1, "[\"place\",3,5]", j("{}")), step(5, "[\"place\",3,5]", steps[3].state)});
        marks.clear();
        for (const auto& mark : t->since()) marks.push_back({mark.at, mark.by});
        // Both marks have an empty name and so come from the last step, whose seat 5 lies beyond
        // the two names: 3,5 was laid and 3,4 was turned.
        QCOMPARE(marks, (std::vector<std::pair<Cell, QString>>{{{3, 5}, ""}, {{3, 4}, ""}}));

        // Each call replaces the whole set of marks, so an empty list clears them.
        t->recent({});
        QVERIFY(t->since().empty());
    }

    void discs_laid_or_turned_fade_in_after_the_first_position() {
        fixture::Table t;
        t.shown("middle");
        // The first position has none before it to compare with, so its discs appear at full
        // strength at once.
        QVERIFY(t->settled());
        QVERIFY(!t->animating());
        for (const auto& square : t->board().squares)
            if (square.disc) QCOMPARE(square.disc->opacity, 1.0f);

        t.shown(after_fifth_step());
        QVERIFY(!t->settled());
        QVERIFY(t->animating());
        std::vector<Cell> fading;
        for (const auto& square : t->board().squares)
            if (square.disc && square.disc->opacity < 1) fading.push_back(square.at);
        // Only the squares that differ from the position before are fading: the two turned discs
        // and the one laid. They come in the board's own order, row by row.
        QCOMPARE(fading, (std::vector<Cell>{{3, 4}, {4, 4}, {4, 5}}));

        // Time comes from the fixture's clock, so nothing is really waited for. After 150 ms the
        // fade is under way, and after 350 ms in all it is over.
        t.clock.advance(std::chrono::milliseconds(150));
        t->render();
        const float half = t->board().at(4, 5)->disc->opacity;
        // The bounds are wide so that the test accepts a change in the shape of the fade as long
        // as the disc is partly visible midway.
        QVERIFY(half > 0.2f && half < 0.8f);
        t.clock.advance(std::chrono::milliseconds(200));
        // settled() follows the clock without a new drawing, while the opacity and animating() are
        // looked at after render().
        QVERIFY(t->settled());
        t->render();
        QVERIFY(!t->animating());
        QCOMPARE(t->board().at(4, 5)->disc->opacity, 1.0f);
    }

    void without_motion_nothing_fades() {
        fixture::Table t;
        // The setting is made before the first position, so no fade is ever started in this table.
        t.set_app("movement", "off");
        t.shown("middle");
        t.shown(after_fifth_step());
        QVERIFY(t->settled());
        QVERIFY(!t->animating());

        // Switched off while discs fade: the fades end at the next drawing.
        fixture::Table u;
        u.shown("middle");
        u.shown(after_fifth_step());
        QVERIFY(!u->settled());
        // Changing the setting does not touch the fades already running; the render() that follows
        // reads it and ends them, with the clock standing still.
        u.set_app("movement", "off");
        u->render();
        QVERIFY(u->settled());
        QCOMPARE(u->board().at(4, 5)->disc->opacity, 1.0f);
    }

    void the_game_declares_itself() {
        const auto& p = reversi::PROTOCOL;
        QCOMPARE(p.name, std::string_view("reversi"));
        QCOMPARE(p.version, std::string_view("1.0.0"));
        QCOMPARE(p.settings.size(), 2u);
        QVERIFY(p.shared_settings.empty());
        QCOMPARE(std::vector<std::string_view>(p.explanations.begin(), p.explanations.end()),
                 (std::vector<std::string_view>{"reversi.explain.dark", "reversi.explain.light", "reversi.explain.latest",
                                                "reversi.explain.turned", "reversi.explain.lay"}));
        QCOMPARE(std::vector<std::string_view>(p.tips.begin(), p.tips.end()),
                 (std::vector<std::string_view>{"reversi.tip.lay", "board.tip.places", "reversi.tip.turned"}));
        QCOMPARE(p.min_width, 346.0f);
        // Both smallest sides are equal, which suits a square board, and both leave room for the
        // 298 that the smallest squares take up.
        QCOMPARE(p.min_height, 346.0f);
        QCOMPARE(p.seats, 2u);
        QVERIFY(p.replayable);
        // The shared tip comes from the kit, the game's own keys from the game.
        QCOMPARE(QString::fromStdString(p.label_in("board.tip.places", "en")),
                 QString("The places where you may play are marked with a dot. The gear can turn that off."));
        QCOMPARE(QString::fromStdString(p.label_in("reversi.board.slate", "sv")), QString("Skiffer"));

        // The desk is declared before the handle and so is destroyed after it, which keeps the
        // context alive for as long as the table opened with it.
        kit_fixture::Desk desk;
        const auto handle = p.open(desk.context);
        // Opening through the declaration has to give this game's own table, and with no position
        // shown yet its headline is the name of the game.
        QVERIFY(qobject_cast<ReversiTable*>(handle->view()));
        QCOMPARE(handle->headline(), QString("Reversi"));
    }
};

// An application object is needed here: the queued signal to the subscriber and the waits for a
// change are served by its event loop.
QTEST_MAIN(ReversiTableTest)
#include "tst_reversi_table.moc"

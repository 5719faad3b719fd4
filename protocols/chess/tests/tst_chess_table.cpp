// The table as the game screen drives it: taking positions (and keeping the board
// when one does not read), the one move that may leave per position, the buttons of
// each draw-offer state with the two-step offer, resignation's question, promotion
// names, Escape, staged commands, lit moves, seat words and marks, width.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/text/text.h"
#include "protocols/chess/src/lib/protocol.h"

using namespace chess;
using namespace chess::view;
using fixture::j;
using morvane_kit::protocol::Action;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::KeyStroke;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using morvane_kit::protocol::Weight;

namespace {

// Comparisons on this text depend on the order of the keys: the expected strings put "type" first,
// then "from", "to" and "promotion".
QString dumped(const Json& value) { return QString::fromStdString(value.dump()); }

// Reads the spy without emptying it, so a second call in the same test returns the earlier moves
// too. Each entry is the first signal argument, a Played, reduced to its value.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << dumped(args.at(0).value<Played>().value);
    return out;
}

// The length goes along with the pointer, so a name needs no terminating zero.
QStringList names(const std::vector<Action>& actions) {
    QStringList out;
    for (const auto& action : actions) out << QString::fromUtf8(action.name.data(), int(action.name.size()));
    return out;
}

// Works on its own copy and swaps only the legal moves. The state stays as it was, so a test can
// list offers or promotions that the fixture itself does not have.
Position with_moves(Position position, const char* moves) {
    position.moves.clear();
    for (const auto& move : j(moves)) position.moves.push_back(move);
    return position;
}

}  // namespace

// Each test builds its own table, so lifts, questions and used-up moves do not carry over. Most
// tests go through show first, because the table accepts a move only against the list that came
// with a position.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row. The language is set through a free function rather
    // than on a table, and the headlines, labels and seat words are compared in English.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void show_takes_the_view_and_the_legal_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        QCOMPARE(t->view()->turn, std::string("white"));
        QCOMPARE(t->moves().size(), std::size_t(8));
        QCOMPARE(t->moves()[1].move, Move(Play{"e2", "e4", {}}));
        QCOMPARE(t->position()->game_id, std::string("g-7"));
    }

    // A failed show is not a no-op. The drawn view stays at the last readable one, while
    // position(), the legal moves and the half-finished input all follow the new position.
    void an_unreadable_state_keeps_the_board_but_takes_the_position() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        // Starts a lift and a draw question before the bad position arrives, so the check that
        // both are gone has something to clear.
        t->click("e2");
        t->act("offer_draw");
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `board`"));
        // Still the row from "start": rows count from Black's side, so index 6 is the second rank
        // with White's pawns.
        QCOMPARE(t->view()->board[6], std::string("PPPPPPPP"));
        // The unreadable legal moves are skipped; the rest stand.
        QCOMPARE(t->moves().size(), std::size_t(2));
        QVERIFY(!t->lifted() && !t->offering());
        QVERIFY(!t->position()->state.contains("board"));
    }

    void only_a_legal_move_leaves_and_only_one_per_position() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        t->send(Resign{});  // nothing shown yet
        QVERIFY(t->show(fixture::position("start")));
        QSignalSpy changed(t.table.get(), &ChessTable::changed);
        // Lets a change signal still queued from show arrive before the spy is cleared. Otherwise
        // it would be counted against the refused moves below.
        QTest::qWait(1);
        changed.clear();
        // Both are refused against the list of "start": the pawn cannot reach e5, and no draw has
        // been offered to accept.
        t->send(Play{"e2", "e5", {}});
        t->send(AcceptDraw{});
        QTest::qWait(1);
        QCOMPARE(played.count(), 0);
        QCOMPARE(changed.count(), 0);  // a refused move asks for no redraw
        // The first resignation uses up the position and empties moves(), so the second one finds
        // nothing to match and the spy holds a single entry.
        t->send(Resign{});
        t->send(Resign{});
        QCOMPARE(sent(played), QStringList{R"({"type":"resign"})"});
        QCOMPARE(played.at(0).at(0).value<Played>().automatic, false);
        QVERIFY(t->moves().empty());
        QVERIFY(!t->lifted() && !t->lit() && !t->picking());
    }

    // Goes through the handle that PROTOCOL opens, not the table itself. Unlike the table's own
    // signal, which the other tests read straight after the call, the subscriber's callback runs
    // only once the event loop turns.
    void the_game_screen_gets_the_move_after_the_update() {
        kit_fixture::Desk desk;
        auto handle = PROTOCOL.open(desk.context);
        QVERIFY(handle->wide());  // also before the first position
        QVERIFY(!handle->table_look());
        QVERIFY(handle->tags().empty());
        QVERIFY(handle->show(fixture::position("start")));
        QStringList got;
        QObject receiver;
        // The callback writes to got by reference. Both got and receiver are declared before the
        // subscription, so they are destroyed after it.
        auto subscription = handle->on_played(&receiver, [&](const Played& p) { got << dumped(p.value); });
        const auto choices = handle->described_moves();
        // Six choices here against eight entries in moves() for the same position. Index 1 is e2
        // to e4 in both lists.
        QCOMPARE(choices.size(), std::size_t(6));
        handle->play_choice(choices[1]);
        QVERIFY(got.isEmpty());  // queued
        QTRY_COMPARE(got, QStringList{R"({"type":"move","from":"e2","to":"e4"})"});
        handle->play_choice(choices[2]);  // nothing more until the next position
        handle->stage("move-d2d4");
        // Delivery is queued, so a second move sent by mistake would show up only after the event
        // loop has run. Without this wait the count would be 1 in any case.
        QTest::qWait(10);
        QCOMPARE(got.size(), 1);
        // Resigning gets its question from the game screen through ask. The draw offer returns
        // none, as the table puts that question itself with its two steps.
        QCOMPARE(handle->ask("resign"), std::optional(morvane_kit::protocol::Ask::resign()));
        QCOMPARE(handle->ask("offer_draw"), std::nullopt);
    }

    void the_handle_on_the_test_clock_passes_keys_and_stays_settled() {
        kit_fixture::Desk desk;
        morvane_kit::FakeClock clock;
        auto owned = std::make_unique<ChessTable>(desk.context, clock);
        // Taken before ownership moves into the handle. The pointer stays usable for as long as
        // the handle keeps the table.
        ChessTable* table = owned.get();
        morvane_kit::protocol::TableHandle handle(std::move(owned));
        QVERIFY(handle.show(fixture::position("start")));
        // Only the state moves on, to the pawn on e4. The legal moves are still those of "start",
        // which is why the knight on g1 can be lifted further down.
        Position next = fixture::position("start");
        next.state = fixture::steps()[0].state;
        QVERIFY(handle.show(next));
        table->render();
        QVERIFY(table->animating());
        QVERIFY(handle.settled());  // the glide never holds the game screen back
        handle.stage("move-g1");    // too short: nothing
        QVERIFY(!handle.key(KeyStroke{"escape"}));
        table->click("g1");
        QVERIFY(handle.key(KeyStroke{"escape"}));
        QVERIFY(!table->lifted());
        // The glide runs on the fake clock, so one step of a second ends it without real waiting.
        // The call to frame then lets the table take in the new time.
        clock.advance(std::chrono::seconds(1));
        table->frame();
        QVERIFY(!table->animating());
        QCOMPARE(handle.headline(), QString("Your move: move a piece"));
        QCOMPARE(handle.player_detail(1), std::optional<QString>("Black"));
    }

    void buttons_follow_the_listed_offers_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << "[]" << QStringList{};
        // The buttons have a fixed order, accept, offer, resign, whatever the order in the list.
        // The next row shows that an ordinary move adds no button.
        QTest::newRow("all, any order") << R"([{"type":"resign"},{"type":"offer_draw"},{"type":"accept_draw"}])"
                                        << QStringList{"accept_draw", "offer_draw", "resign"};
        QTest::newRow("resign only") << R"([{"type":"move","from":"e2","to":"e4"},{"type":"resign"}])"
                                     << QStringList{"resign"};
        QTest::newRow("accept only") << R"([{"type":"accept_draw"}])" << QStringList{"accept_draw"};
    }
    void buttons_follow_the_listed_offers() {
        QFETCH(QString, moves);
        QFETCH(QStringList, expected);
        fixture::Table t;
        // The temporary UTF-8 buffer lives until the end of this full expression, long enough for
        // with_moves to parse it.
        QVERIFY(t->show(with_moves(fixture::position("middle"), moves.toUtf8().constData())));
        QCOMPARE(names(t->actions()), expected);
        for (const auto& action : t->actions())
            QCOMPARE(action.weight, action.name == "accept_draw" ? Weight::Main : Weight::Quiet);
        // Replaying an earlier step hides the buttons even though the position still lists its
        // moves.
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->actions().empty());
    }

    // The name "offer_draw" only opens the question, whether it comes from a button or a staged
    // command. The offer leaves with "offer_draw_yes", and "cancel" closes the question with
    // nothing sent.
    void a_draw_is_offered_in_two_steps() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        QVERIFY(t->show(fixture::position("start")));
        t->act("offer_draw");
        QCOMPARE(played.count(), 0);
        QVERIFY(t->offering());
        QCOMPARE(t->headline(), QString("Offer your opponent a draw?"));
        const auto actions = t->actions();
        QCOMPARE(names(actions), (QStringList{"offer_draw_yes", "cancel"}));
        QCOMPARE(actions[0].weight, Weight::Main);
        QCOMPARE(actions[0].label, QString("Offer the draw"));
        QCOMPARE(actions[1].weight, Weight::Quiet);
        t->act("cancel");
        QVERIFY(!t->offering());
        QCOMPARE(played.count(), 0);
        t->stage("offer_draw");
        QVERIFY(t->offering());
        t->act("offer_draw_yes");
        QVERIFY(!t->offering());
        QCOMPARE(sent(played), QStringList{R"({"type":"offer_draw"})"});
    }

    void a_board_move_during_the_question_leaves_it_open_until_the_next_position() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        QVERIFY(t->show(fixture::position("start")));
        t->act("offer_draw");
        t->click("e2");
        t->click("e4");
        QVERIFY(t->offering());
        QCOMPARE(names(t->actions()), (QStringList{"offer_draw_yes", "cancel"}));
        // The pawn move has already used up this position, so the confirmation sends nothing, yet
        // it still closes the question.
        t->act("offer_draw_yes");  // nothing listed any more
        QVERIFY(!t->offering());
        QCOMPARE(sent(played), QStringList{R"({"type":"move","from":"e2","to":"e4"})"});
        t->act("offer_draw");
        QVERIFY(t->show(fixture::position("start")));
        QVERIFY(!t->offering());
    }

    void resigning_and_accepting_send_only_when_listed() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        QVERIFY(t->show(fixture::position("start")));
        t->act("accept_draw");  // not listed
        t->act("promote_q");    // no promotion pending
        t->act("castle");
        QCOMPARE(played.count(), 0);
        t->act("resign");
        QCOMPARE(sent(played), QStringList{R"({"type":"resign"})"});
        // A new position allows one more move. The spy still holds the resignation, hence the look
        // at the last entry only.
        QVERIFY(t->show(fixture::position("middle")));
        t->act("accept_draw");
        QCOMPARE(sent(played).last(), QString(R"({"type":"accept_draw"})"));
    }

    void promotion_names_act_only_while_the_picker_is_open() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        QVERIFY(t->show(fixture::position("promotion")));
        t->act("promote_n");
        QCOMPARE(played.count(), 0);
        t->click("e7");
        t->click("e8");
        // The second click sends nothing yet. The table keeps the two squares and waits for the
        // piece letter, which becomes the "promotion" field of the move.
        QCOMPARE(t->picking(), std::optional<Squares>({"e7", "e8"}));
        QCOMPARE(t->headline(), QString("Pick the new piece"));
        t->act("promote_k");  // not a promotion choice
        QCOMPARE(played.count(), 0);
        QVERIFY(t->picking());
        t->act("promote_n");
        QCOMPARE(sent(played), QStringList{R"({"type":"move","from":"e7","to":"e8","promotion":"n"})"});
        QVERIFY(!t->picking() && !t->lifted());
    }

    // Opening the picker takes just one listed promotion for the two squares, but each pick is
    // checked on its own. Here the rook is refused and the player can still choose the queen or
    // the knight, or cancel, which also drops the lifted pawn.
    void a_pick_that_is_not_listed_sends_nothing_and_keeps_the_picker() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        // Only the queen and the knight are listed.
        QVERIFY(t->show(with_moves(fixture::position("promotion"),
                                   R"([{"type":"move","from":"e7","to":"e8","promotion":"q"},
                                       {"type":"move","from":"e7","to":"e8","promotion":"n"}])")));
        t->click("e7");
        t->click("e8");
        QVERIFY(t->picking());
        t->act("promote_r");
        QCOMPARE(played.count(), 0);
        QCOMPARE(t->picking(), std::optional<Squares>({"e7", "e8"}));
        t->act("cancel");
        QVERIFY(!t->picking() && !t->lifted());
    }

    void escape_data() {
        QTest::addColumn<QString>("setup");  // "", "lifted", "picker", "offering"
        QTest::addColumn<QString>("key");
        // The value key returns: true when the table used the stroke, false when it is left to the
        // caller.
        QTest::addColumn<bool>("used");
        QTest::newRow("nothing lifted") << "" << "escape" << false;
        QTest::newRow("a lifted piece") << "lifted" << "escape" << true;
        QTest::newRow("the open picker") << "picker" << "escape" << true;
        QTest::newRow("the draw question stays") << "offering" << "escape" << false;
        QTest::newRow("another key") << "lifted" << "space" << false;
    }
    void escape() {
        QFETCH(QString, setup);
        QFETCH(QString, key);
        QFETCH(bool, used);
        fixture::Table t;
        QVERIFY(t->show(fixture::position("promotion")));
        if (setup == "lifted") t->click("e1");
        // Four characters cannot name a piece, so staging a promotion opens the picker instead of
        // sending a move.
        if (setup == "picker") t->stage("move-e7e8");
        if (setup == "offering") t->act("offer_draw");
        QCOMPARE(t->key(KeyStroke{key.toStdString()}), used);
        if (used) QVERIFY(!t->lifted() && !t->picking());
        if (setup == "lifted" && !used) QVERIFY(t->lifted());
        if (setup == "offering") QVERIFY(t->offering());
    }

    void staged_commands_data() {
        // Raw bytes rather than a QString, so that the row outside ASCII reaches stage unchanged.
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("expected");  // the move sent, or "" for none
        QTest::newRow("two squares") << QByteArray("move-e2e4") << R"({"type":"move","from":"e2","to":"e4"})";
        QTest::newRow("three characters") << QByteArray("move-e2e") << "";
        QTest::newRow("five characters") << QByteArray("move-e2e4q") << "";
        // The accented letter takes two bytes, so "e2" plus this letter is four bytes long and
        // passes a check of the length alone. It has to be refused for its content.
        QTest::newRow("not ASCII") << QByteArray("move-e2\xc3\xa9") << "";
        QTest::newRow("not legal") << QByteArray("move-e2e5") << "";
        QTest::newRow("other text") << QByteArray("chosen-1.2") << "";
    }
    void staged_commands() {
        QFETCH(QByteArray, command);
        QFETCH(QString, expected);
        fixture::Table t;
        QSignalSpy played(t.table.get(), &ChessTable::played);
        QVERIFY(t->show(fixture::position("start")));
        t->stage(std::string_view(command.constData(), command.size()));
        QCOMPARE(sent(played), expected.isEmpty() ? QStringList() : QStringList{expected});
        QVERIFY(!t->offering());
    }

    void light_takes_only_a_legal_play() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        // The choice lives only inside this lambda, so the lit squares are read before it goes
        // away.
        const auto lit = [&](const char* value) {
            const Choice choice{"", std::nullopt, j(value)};
            t->light(&choice);
            return t->lit();
        };
        QCOMPARE(lit(R"({"type":"move","from":"g1","to":"f3"})"), std::optional<Squares>({"g1", "f3"}));
        QCOMPARE(lit(R"({"type":"resign"})"), std::nullopt);
        // Lights a legal move again before each refused value. The empty result then shows that
        // the old squares were cleared, not merely that none were set.
        lit(R"({"type":"move","from":"g1","to":"f3"})");
        QCOMPARE(lit(R"({"type":"move","from":"e2","to":"e5"})"), std::nullopt);
        lit(R"({"type":"move","from":"g1","to":"f3"})");
        t->light(nullptr);
        QCOMPARE(t->lit(), std::nullopt);
        t.shown("start");
        QVERIFY(!t->lit());
    }

    void seat_words_and_marks_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("light");
        // A figure is followed by a number only when more than one was taken: one queen has none,
        // two pawns give 2. Colour comes from the position, not the seat number: seat 1 is White
        // in "middle" but Black in "start".
        QTest::newRow("white seat 1 took q, p, p") << "middle" << 1 << "White · ♛︎♟︎2" << true;
        QTest::newRow("black seat 0 took N, P") << "middle" << 0 << "Black · ♞︎♟︎" << false;
        QTest::newRow("nothing taken") << "start" << 1 << "Black" << false;
        QTest::newRow("white without captures") << "start" << 0 << "White" << true;
    }
    void seat_words_and_marks() {
        QFETCH(QString, fixture);
        QFETCH(int, seat);
        QFETCH(QString, detail);
        QFETCH(bool, light);
        fixture::Table t;
        QVERIFY(!t->player_detail(0) && !t->player_mark(0));
        QVERIFY(t->show(fixture::position(fixture)));
        QCOMPARE(t->player_detail(seat), std::optional<QString>(detail));
        QCOMPARE(t->player_mark(seat), std::optional(morvane_kit::seat::side(light, 18)));
    }

    // Each expected width is eight whole squares plus a 17 pixel frame on both sides, from the
    // smaller of width and height. For 1088 by 686: (686 - 34) / 8 = 81.5, so squares of 81 and
    // 648 + 34 = 682. The limits are squares of 28 (258) and 96 (802). A height that is not a
    // number is left out, so 500 gives squares of 58 and 498.
    void width_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("expected");
        QTest::newRow("initial room") << 1088.f << 686.f << 682.f;
        QTest::newRow("300 by 400") << 300.f << 400.f << 298.f;
        QTest::newRow("smaller than the least") << 100.f << 900.f << 258.f;
        QTest::newRow("larger than the most") << 2000.f << 900.f << 802.f;
        QTest::newRow("height not a number") << 500.f << std::numeric_limits<float>::quiet_NaN() << 498.f;
    }
    void width() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, expected);
        fixture::Table t;
        // Before the first fit the table already reports the width of the "initial room" row.
        QCOMPARE(t->wide(), std::optional<float>(682));
        QSignalSpy changed(t.table.get(), &ChessTable::changed);
        t->fit(width, height);
        // Gives a queued change signal time to arrive. The new room must alter wide() without
        // raising one.
        QTest::qWait(1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(t->wide(), std::optional<float>(expected));
    }
};

// Q_OBJECT is used in this source file itself, so the generated moc code has to be included here,
// after the class.
QTEST_MAIN(TestTable)
#include "tst_chess_table.moc"

// The table as the game screen drives it: taking positions (and refusing what it
// cannot draw), the one move that may leave per position, lit moves, headlines and
// result lines, actions, tags, seat words and marks, width, recent steps and fades.

#include <QtTest>

#include "fixture.h"
#include "protocols/fourinarow/src/lib/protocol.h"

using namespace fourinarow;
using namespace fourinarow::view;
using fixture::j;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;

namespace {

// The tests compare moves as text, so key order counts: the expected strings have type before
// column.
QString dumped(const Json& value) { return QString::fromStdString(value.dump()); }

// The moves the table let out, as JSON text.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << dumped(args.at(0).value<Played>().value);
    return out;
}

// The position is taken by value, so the caller's copy stays as it was. A merge patch works key by
// key: {"next":"x"} changes that one key and leaves the rest, a null would remove its key, and an
// array such as board is replaced whole.
Position with_state(Position position, const char* patch) {
    position.state.merge_patch(j(patch));
    return position;
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name. The tests build their own table, so no position or lit move passes from one to
// the next. The language is the state they share.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs after a test even when a failed check has returned early, so a language set inside one
    // test cannot change the wording that the next one expects.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void show_takes_the_view_and_the_legal_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        QVERIFY(t->view());
        QCOMPARE(t->view()->board.back(), std::string(".xoxoo."));
        // Column 3 is missing because it is full. Six drops and the resignation make the seven
        // legal moves that later tests count on for this position.
        QCOMPARE(t->legal(), (std::vector<Move>{Drop{0}, Drop{1}, Drop{2}, Drop{4}, Drop{5}, Drop{6}, Resign{}}));
        QCOMPARE(t->position()->game_id, std::string("g-41"));
        QCOMPARE(t->x_seat(), std::optional<std::size_t>(0));
    }

    // The rows fix the order of the clues. An id in x that matches a seated player wins over next
    // and turn: in the first row x to move at seat 0 would give 0, yet the id gives 1. Without a
    // match, the seat to move and the side to move decide together, and with no turn there is no
    // answer.
    void x_seat_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("turn");  // -1: none
        QTest::addColumn<int>("expected");  // -1: none
        QTest::newRow("x names a seated player") << "p-bob" << "x" << 0 << 1;
        QTest::newRow("a finished game names x by id") << "p-bob" << "x" << -1 << 1;
        QTest::newRow("a name is no identifier") << "bob" << "x" << -1 << -1;
        QTest::newRow("x to move: the current seat") << "" << "x" << 0 << 0;
        QTest::newRow("o to move: the other seat") << "" << "o" << 0 << 1;
        QTest::newRow("o to move from seat 1") << "" << "o" << 1 << 0;
        QTest::newRow("any other next is o") << "" << "y" << 1 << 0;
        // With o to move from a seat other than 0, x is put at seat 0, so a turn of 5 still gives
        // one of the two seats.
        QTest::newRow("a seat beyond two") << "" << "o" << 5 << 0;
        QTest::newRow("nothing to tell by") << "zed" << "x" << -1 << -1;
    }
    void x_seat() {
        QFETCH(QString, x);
        QFETCH(QString, next);
        QFETCH(int, turn);
        QFETCH(int, expected);
        fixture::Table t;
        Position p = fixture::position("start");
        p.state["x"] = x.toStdString();
        p.state["next"] = next.toStdString();
        // The table's columns hold plain ints, so -1 stands for an empty optional here and again
        // in the expected value.
        p.turn = turn < 0 ? std::nullopt : std::optional<std::size_t>(turn);
        QVERIFY(t->show(p));
        QCOMPARE(t->x_seat(), expected < 0 ? std::nullopt : std::optional<std::size_t>(expected));
    }

    // The finished position has no turn, so its next alone names no seat. The seat 0 found from
    // the first position must then stay, or the players would lose their colours when the game
    // ends.
    void x_seat_is_kept_when_a_position_cannot_tell() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("start")));
        Position finished = fixture::position("won");
        QVERIFY(!finished.turn);
        finished.state["next"] = "x";
        QVERIFY(t->show(finished));
        QCOMPARE(t->x_seat(), std::optional<std::size_t>(0));
    }

    // After a failed read the table is in a mixed state: the view is still the one from the middle
    // position, while the legal moves and the raw position are already the new ones. Code that
    // uses both must not take them to describe the same board.
    void an_unreadable_state_keeps_the_board_but_takes_the_position() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("invalid type: string \"six\", expected u64"));
        QCOMPARE(t->view()->board.back(), std::string(".xoxoo."));
        QCOMPARE(t->legal(), std::vector<Move>{Drop{0}});
        QCOMPARE(t->position()->state["rows"], Json("six"));
    }

    // Unlike an unreadable state, a size over the limit is turned down before anything is stored,
    // so the view, legal moves, lit move and raw position all stay.
    void a_board_too_large_to_draw_is_refused_and_nothing_changes() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        const Choice choice{"", std::nullopt, j(R"({"type":"drop","column":1})")};
        // A move is lit first so that the test can see the refusal leave it lit; a position that
        // is accepted would clear it.
        t->light(&choice);
        const auto shown = t->show(fixture::position("huge"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("This board is too large to show: 10000 columns by 6 rows"));
        QCOMPARE(t->view()->columns, std::size_t(7));
        QCOMPARE(t->legal().size(), std::size_t(7));
        QCOMPARE(t->lit(), std::optional<Move>(Drop{1}));
        QCOMPARE(t->position()->state["columns"], Json(7));
        // The limit on rows is inclusive: 65 is refused and 64 is shown.
        Position tall = fixture::position("start");
        tall.state["rows"] = 65;
        QVERIFY(!t->show(tall));
        tall.state["rows"] = 64;
        QVERIFY(t->show(tall));
    }

    void only_a_legal_move_leaves_and_only_one_per_position() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &InARowTable::played);
        // The list of legal moves is empty until a position is shown, so the check against that
        // list is enough to hold this move back.
        t->send(Drop{0});  // nothing shown yet: no legal moves
        QVERIFY(t->show(fixture::position("middle")));
        t->send(Drop{3});   // the full column
        // A placing move does not fit a game of drops. None of these refused moves uses up the one
        // move of the position, which is why the drop in column 2 below still leaves.
        t->send(Place{0, 5});
        QCOMPARE(played.count(), 0);
        t->send(Drop{2});
        // Column 4 is legal in this position, but the drop before it has already emptied the legal
        // moves, so this one is ignored.
        t->send(Drop{4});
        QCOMPARE(sent(played), QStringList{R"({"type":"drop","column":2})"});
        QCOMPARE(played.at(0).at(0).value<Played>().automatic, false);
        QVERIFY(t->legal().empty());
        QVERIFY(!t->lit());
        // Showing a position fills the legal moves again, even when it is the same position as
        // before. That gives the table its next move.
        QVERIFY(t->show(fixture::position("middle")));
        t->send(Resign{});
        QCOMPARE(sent(played).last(), QString(R"({"type":"resign"})"));
    }

    // Goes through the protocol's own handle rather than the table, so it covers the path a game
    // screen uses: open, show, subscribe, list the choices, play one.
    void the_game_screen_gets_the_move_after_the_update() {
        kit_fixture::Desk desk;
        auto handle = PROTOCOL.open(desk.context);
        QVERIFY(handle->show(fixture::position("start")));
        QStringList got;
        QObject receiver;
        auto subscription = handle->on_played(&receiver, [&](const Played& p) { got << dumped(p.value); });
        const auto choices = handle->described_moves();
        QCOMPARE(choices.size(), std::size_t(7));
        // The choices are in column order here, so index 3 is the drop in column 3.
        handle->play_choice(choices[3]);
        // The move is delivered from the event loop and not inside play_choice, so a receiver may
        // show a new position without re-entering the call that sent the move. Nothing can have
        // arrived before the loop runs.
        QVERIFY(got.isEmpty());  // queued
        QTRY_COMPARE(got, QStringList{R"({"type":"drop","column":3})"});
        handle->play_choice(choices[4]);  // nothing more until the next position
        // Delivery is queued, so the count is checked after the loop has had time to run. Without
        // the wait, a wrongly sent second move could still be in the queue and go unseen.
        QTest::qWait(10);
        QCOMPARE(got.size(), 1);
    }

    void light_takes_only_a_legal_move() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        // Lights one choice and gives back what is lit afterwards, so a refused choice shows up as
        // an empty result.
        const auto lit = [&](const char* value) {
            const Choice choice{"", std::nullopt, j(value)};
            t->light(&choice);
            return t->lit();
        };
        QCOMPARE(lit(R"({"type":"drop","column":4})"), std::optional<Move>(Drop{4}));
        // A move may also come as an array, the kind first and its fields after it.
        QCOMPARE(lit(R"(["drop", 5])"), std::optional<Move>(Drop{5}));
        // A refused choice puts out the light instead of leaving the earlier one: column 5 was lit
        // just before this.
        QCOMPARE(lit(R"({"type":"drop","column":3})"), std::nullopt);  // full
        // Column 4 is lit again before each of the cases below, so that an empty result proves the
        // light was cleared and was not already out.
        lit(R"({"type":"drop","column":4})");
        QCOMPARE(lit(R"({"type":"castle"})"), std::nullopt);
        lit(R"({"type":"drop","column":4})");
        t->light(nullptr);
        QCOMPARE(t->lit(), std::nullopt);
        lit(R"({"type":"drop","column":4})");
        QVERIFY(t->show(fixture::position("middle")));  // a new position clears it
        QCOMPARE(t->lit(), std::nullopt);
    }

    // The rows fix which line wins. A result in the state comes first, even if the game is not
    // marked over and it is my turn; then the over flag; then whose turn it is. Before any
    // position there is just the game's name. The side words follow the board design: o is Black
    // on felt and Yellow on classic.
    void headline_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("patch");  // merged into the state
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing shown") << "" << "felt" << "" << false << "Four in a row";
        QTest::newRow("my turn, drop") << "start" << "felt" << "" << false << "Your turn: drop a disc in a column";
        QTest::newRow("my turn, place") << "three" << "felt" << "" << false
                                        << "Your turn: place a disc on an empty square";
        QTest::newRow("their turn") << "waiting" << "felt" << "" << false << "Black to play";
        QTest::newRow("their turn, classic") << "waiting" << "classic" << "" << false << "Yellow to play";
        QTest::newRow("their turn, x to play") << "waiting" << "wood" << R"({"next":"x"})" << false << "White to play";
        QTest::newRow("won") << "won" << "felt" << "" << true << "White wins with a line";
        QTest::newRow("won, classic") << "won" << "classic" << "" << true << "Red wins with a line";
        QTest::newRow("over without a result") << "waiting" << "felt" << "" << true << "The game is over";
        QTest::newRow("result before my turn") << "start" << "felt" << R"({"result":{"end":"full"}})" << false
                                               << "A draw: the board is full";
    }
    void headline() {
        QFETCH(QString, fixture);
        QFETCH(QString, board);
        QFETCH(QString, patch);
        QFETCH(bool, over);
        QFETCH(QString, expected);
        fixture::Table t;
        t.set("board", board.toStdString());
        if (!fixture.isEmpty()) {
            Position p = fixture::position(fixture);
            // The temporary byte array lives until the end of the full statement, so the pointer
            // into it stays valid while with_state parses the patch.
            if (!patch.isEmpty()) p = with_state(p, patch.toUtf8().constData());
            p.over = over;
            QVERIFY(t->show(p));
        }
        t->render();
        QCOMPARE(t->headline(), expected);
    }

    // A line or a resignation needs a winner that is exactly x or o; otherwise the plain closing
    // line is used, as it is for an unknown end or an empty result. A full board is a draw
    // whatever the winner says. For a resignation the loser is the side that is not the winner.
    void result_line_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("expected");
        QTest::newRow("running") << "" << "felt" << "none";
        QTest::newRow("o line") << R"({"winner":"o","end":"line"})" << "classic" << "Yellow wins with a line";
        QTest::newRow("line, no winner") << R"({"end":"line"})" << "felt" << "The game is over";
        QTest::newRow("line, two letters") << R"({"winner":"xx","end":"line"})" << "felt" << "The game is over";
        QTest::newRow("full") << R"({"winner":"x","end":"full"})" << "felt" << "A draw: the board is full";
        QTest::newRow("x, o resigned") << R"({"winner":"x","end":"resign"})" << "classic" << "Red wins: Yellow resigned";
        QTest::newRow("o, x resigned") << R"({"winner":"o","end":"resign"})" << "wood" << "Black wins: White resigned";
        QTest::newRow("resign, no winner") << R"({"end":"resign"})" << "felt" << "The game is over";
        QTest::newRow("other end") << R"({"winner":"x","end":"timeout"})" << "felt" << "The game is over";
        QTest::newRow("nothing said") << "{}" << "felt" << "The game is over";
    }
    void result_line() {
        QFETCH(QString, result);
        QFETCH(QString, board);
        QFETCH(QString, expected);
        View v = *read_view(fixture::position("start").state);
        // The result is put straight into a view that was read from a running game, so these cases
        // need no table and no position of their own. An empty string leaves the view without a
        // result, which must give no line at all.
        if (!result.isEmpty()) v.result = *morvane_api::json::read<Ended>(result.toStdString());
        const auto line = ended(v, design::of(board.toStdString(), morvane_kit::ui::TABLE_ROWS[0]));
        QCOMPARE(line.value_or("none"), expected);
    }

    void resigning_is_an_action_while_it_is_legal() {
        fixture::Table t;
        QVERIFY(t->actions().empty());
        QVERIFY(t->show(fixture::position("start")));
        const auto actions = t->actions();
        QCOMPARE(actions.size(), std::size_t(1));
        QCOMPARE(actions[0].label, QString("Resign"));
        QCOMPARE(actions[0].name, std::string_view("resign"));
        QCOMPARE(actions[0].weight, morvane_kit::protocol::Weight::Quiet);
        // Asking for the action gives the move without sending it, so it may be called twice. A
        // name that is not an action, such as drop, gives nothing.
        QVERIFY(t->ask("resign") && t->ask("resign")->resigns());
        QVERIFY(!t->ask("drop"));

        QSignalSpy played(t.table.get(), &InARowTable::played);
        // Names must match exactly: a missing letter or a trailing space sends nothing and leaves
        // the action available.
        t->act("resig");
        t->act("resign ");
        QCOMPARE(played.count(), 0);
        t->act("resign");
        QCOMPARE(sent(played), QStringList{R"({"type":"resign"})"});
        // The resignation was the one move of this position, so the legal moves are empty and the
        // action disappears with them.
        QVERIFY(t->actions().empty());
        QVERIFY(t->show(fixture::position("waiting")));
        // While the other side is to move, resigning is not among the legal moves, so no button is
        // offered.
        QVERIFY(t->actions().empty());
    }

    // The tag is built from the number in a row that wins, so the smaller board gets its own name.
    void tags_name_the_variant() {
        fixture::Table t;
        QVERIFY(t->tags().empty());
        QVERIFY(t->show(fixture::position("start")));
        QCOMPARE(t->tags(), (std::vector<morvane_kit::protocol::Tag>{{"Four in a row", morvane_kit::protocol::Tone::Plain}}));
        QVERIFY(t->show(fixture::position("three")));
        QCOMPARE(t->tags().at(0).text, QString("Three in a row"));
        // No position is shown after the language changes; the text is looked up at the call and
        // not stored with the view.
        morvane_kit::text::set_language("it");
        QCOMPARE(t->tags().at(0).text, QString("Tre in fila"));
    }

    void seats_get_their_side_word_and_disc() {
        fixture::Table t;
        QVERIFY(!t->player_detail(0));
        QVERIFY(!t->player_mark(0));
        QVERIFY(t->show(fixture::position("waiting")));
        t->render();
        QCOMPARE(t->player_detail(0), std::optional<QString>("White"));
        QCOMPARE(t->player_detail(1), std::optional<QString>("Black"));
        // A seat that is not the seat of x gets the side of o, so a number past the two players
        // still has an answer.
        QCOMPARE(t->player_detail(7), std::optional<QString>("Black"));
        const auto mark = t->player_mark(0);
        QVERIFY(mark);
        QCOMPARE(mark->size, 18.0);
        // A radius far above half the size of 18 makes the square mark a full circle.
        QCOMPARE(mark->radius, 9999.0);
        QCOMPARE(mark->fill, morvane_kit::color(0xfffaf0));
        QCOMPARE(mark->border, morvane_kit::color(0xa99d86));
        QCOMPARE(mark->border_width, 1.0);
        QVERIFY(!mark->grows && !mark->shrinks);
        QCOMPARE(t->player_mark(1)->fill, morvane_kit::color(0x1f1b18));
        // The design decides both the word and the disc colour, so the two change together for a
        // seat.
        t.set("board", "classic");
        t->render();
        QCOMPARE(t->player_detail(0), std::optional<QString>("Red"));
        QCOMPARE(t->player_mark(1)->fill, morvane_kit::color(0xf2c230));
        morvane_kit::text::set_language("pt");
        QCOMPARE(t->player_detail(1), std::optional<QString>("Amarelas"));
    }

    // The width is columns times cell size plus a fixed 22: 7 x 96 + 22 = 694 and 3 x 200 + 22 =
    // 622.
    void natural_width_follows_the_room() {
        fixture::Table t;
        QVERIFY(!t->wide());
        QVERIFY(t->show(fixture::position("start")));
        QCOMPARE(t->wide(), std::optional<float>(694));  // cells of 96
        QVERIFY(t->show(fixture::position("three")));
        QCOMPARE(t->wide(), std::optional<float>(622));  // cells of 200
        // The 22 is taken off the room before it is shared out. Cells are whole numbers, so 3 x 92
        // + 22 = 298 leaves 2 of the 300 unused.
        t->fit(300, 300);
        QCOMPARE(t->wide(), std::optional<float>(298));  // cells of floor(278 / 3) = 92
        Position none = fixture::position("start");
        // With no columns just the fixed 22 is left, and the cell size must not be found by
        // dividing by zero.
        none.state["columns"] = 0;
        QVERIFY(t->show(none));
        QCOMPARE(t->wide(), std::optional<float>(22));
    }

    void a_design_of_its_own_covers_the_table() {
        fixture::Table t;
        // The default design reports nothing, which leaves the application's own table in view; a
        // design with its own look reports its name in the current language.
        QCOMPARE(t->table_covered(), std::nullopt);
        t.set("board", "wood");
        QCOMPARE(t->table_covered(), std::optional<QString>("Wood"));
        t.set("board", "classic");
        QCOMPARE(t->table_covered(), std::optional<QString>("Classic blue"));
        morvane_kit::text::set_language("sv");
        QCOMPARE(t->table_covered(), std::optional<QString>("Klassisk blå"));
        QVERIFY(t->table_look());
    }

    // A resignation and a step whose state cannot be read leave no mark and do not stop the steps
    // after them.
    void recent_steps_mark_the_cells_they_filled() {
        fixture::Table t;
        auto pasts = fixture::steps();
        morvane_kit::protocol::Past resigned = pasts[0];
        resigned.moved = j(R"({"type":"resign"})");
        morvane_kit::protocol::Past unreadable = pasts[0];
        unreadable.state = j("[]");
        morvane_kit::protocol::Past again = pasts[0];
        again.seat = std::nullopt;
        pasts.push_back(resigned);
        pasts.push_back(unreadable);
        pasts.push_back(again);  // the same cell as the first step, no mover
        t->recent(pasts);
        QStringList marks;
        for (const auto& mark : t->since())
            marks << QString("%1,%2 %3").arg(mark.at.column).arg(mark.at.row).arg(mark.by);
        // A cell has one mark, from the latest step that filled it. The added copy of the first
        // step therefore replaces the mark at column 3, row 5, moves it to the end of the list,
        // and leaves the name empty because it has no seat.
        QCOMPARE(marks, (QStringList{"3,4 bob", "4,5 ann", "3,5 "}));
        t->recent({});
        QVERIFY(t->since().empty());
    }

    // The test moves the clock by hand, so each opacity belongs to an exact moment. A first fade
    // takes 0.3 s; frame must be called after an advance for the board to take up the new time.
    void new_discs_fade_in_after_the_first_position() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->settled());  // the first position comes at once
        QCOMPARE(t->board().at({5, 5})->opacity, 1.0f);
        t.clock.advance(std::chrono::seconds(2));
        t.shown("waiting");  // one new disc at (4, 4)
        QVERIFY(!t->settled());
        QVERIFY(t->animating());
        QCOMPARE(t->board().at({4, 4})->opacity, 0.0f);
        QCOMPARE(t->board().at({5, 5})->opacity, 1.0f);
        t.clock.advance(std::chrono::milliseconds(150));
        t->frame();
        QCOMPARE(t->board().at({4, 4})->opacity, 0.5f);  // halfway, eased
        // A second new disc while the first fades waits for it, then takes 0.16 s.
        Position next = with_state(fixture::position("waiting"), R"({"board":["...o...","...x...","...o...","..xx...","..oxx..",".xoxoox"]})");
        // The new disc is at column 6 of the bottom row. The board is an array, so the patch has
        // to give all six rows.
        QVERIFY(t->show(next));
        t->render();
        QCOMPARE(t->board().at({6, 5})->opacity, 0.0f);
        t.clock.advance(std::chrono::milliseconds(150));  // 0.3 s: the first is done
        t->frame();
        QCOMPARE(t->board().at({4, 4})->opacity, 1.0f);
        QCOMPARE(t->board().at({6, 5})->opacity, 0.0f);
        // The second fade began at 0.3 s and lasts 0.16 s, so 80 ms later it is halfway.
        t.clock.advance(std::chrono::milliseconds(80));
        t->frame();
        QCOMPARE(t->board().at({6, 5})->opacity, 0.5f);
        // 80 + 81 = 161 ms, just past the 160 ms of the second fade, so nothing is left to
        // animate.
        t.clock.advance(std::chrono::milliseconds(81));
        t->frame();
        QVERIFY(t->settled());
        QVERIFY(!t->animating());
    }

    void without_animations_discs_come_at_once() {
        fixture::Table t;
        // Set before the first position. The second position is the one that starts a fade in the
        // test above, so full opacity here comes from the setting.
        t.set_app("movement", "off");
        t.shown("middle");
        t.shown("waiting");
        QVERIFY(t->settled());
        QCOMPARE(t->board().at({4, 4})->opacity, 1.0f);
    }
};

// Creates the application object that the queued moves and the waits above need for their event
// loop.
QTEST_MAIN(TestTable)
#include "tst_fourinarow_table.moc"

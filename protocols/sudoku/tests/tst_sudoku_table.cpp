// The table as the game screen drives it: taking positions (and keeping its drawing
// when one does not read), the headline, tags, standings, detail and actions per
// state, what a digit means in each mode, the refused digit's flash, the keys, the
// cell menu, and the one move that leaves per position.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/ui/dropdown.h"
#include "protocols/sudoku/src/lib/protocol.h"

using namespace sudoku;
using namespace sudoku::view;
using fixture::j;
using morvane_kit::protocol::Action;
using morvane_kit::protocol::KeyStroke;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using morvane_kit::protocol::Tone;
using morvane_kit::protocol::Weight;

namespace {

// Drives a live table through its public calls and checks what it shows and what it sends. Tests
// give it positions with shown() or show(), then select cells, enter digits, press keys or call
// act(), and catch outgoing moves with a spy on the played signal. Sending a move empties the set
// of legal moves, so a test must show a position again before a second move can go out. The
// helpers turn moves and actions into plain strings, which keeps expected values short and
// failures readable.
QString dumped(const Json& value) { return QString::fromStdString(value.dump()); }

// Lists every move since the spy was made, oldest first; nothing is cleared between calls. The
// comparison is on text, so expected moves must match in key order and have no spaces.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << dumped(args.at(0).value<Played>().value);
    return out;
}

// Works on its own copy of the position. A merge patch goes into nested objects: {"layout":
// {"columns": 33}} changes the columns and leaves the rest of the layout as it was.
Position with_state(Position position, const char* patch) {
    position.state.merge_patch(j(patch));
    return position;
}

// A missing text differs from an empty one: it stands for a key that typed nothing, such as an
// arrow.
KeyStroke stroke(std::string key, std::optional<std::string> text = std::nullopt) {
    KeyStroke k;
    k.key = std::move(key);
    k.text = std::move(text);
    return k;
}

// One string per action, such as "Erase|erase|1": label, name and weight as a number. The name is
// read with its length, so it need not end in a null character.
QStringList labels(const std::vector<Action>& actions) {
    QStringList out;
    for (const auto& a : actions) out << a.label + "|" + QString::fromUtf8(a.name.data(), a.name.size()) + "|" +
                                             QString::number(int(a.weight));
    return out;
}

}  // namespace

// Each test builds its own fixture, so no chosen cell, mode or used-up position carries over to
// the next.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    void a_fresh_table_shows_the_title_and_offers_nothing() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString("Sudoku"));
        QVERIFY(t->tags().empty());
        QVERIFY(t->actions().empty());
        QVERIFY(!t->standings());
        QVERIFY(!t->player_detail(0));
        QVERIFY(!t->wide());
        QVERIFY(!t->table_look());
        // An unknown name and a known one that is not legal both get a plain no.
        QVERIFY(!t->ask("resign"));
        QVERIFY(!t->ask("give_up"));
        // These keys count as handled even with no position, though they change nothing. The next
        // list holds keys the table leaves to others: digits and "n" are handled only when they
        // can do something.
        for (const char* key : {"/", "up", "down", "left", "right", "delete", "backspace"})
            QVERIFY2(t->key(stroke(key)), key);
        for (const char* key : {"5", "n", "escape", "", "x"}) QVERIFY2(!t->key(stroke(key)), key);
        QVERIFY(!t->selected());
    }

    void a_state_that_does_not_read_keeps_the_drawing_but_takes_the_moves() {
        fixture::Table t;
        t.shown("middle");
        t->select(fixture::EMPTY);
        // A copy, since the table's own view is what the failed call might have changed.
        const View before = *t->view();
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        // The message must name the field that did not read, without the word "line".
        QVERIFY2(shown.error().contains("entries"), qPrintable(shown.error()));
        QVERIFY2(!shown.error().contains("line"), qPrintable(shown.error()));
        QCOMPARE(*t->view(), before);
        // The position and its readable moves are the new ones; the unreadable move is left out.
        QCOMPARE(t->legal().size(), 1u);
        QVERIFY(t->legal().contains(Move::give_up()));
        QCOMPARE(t->selected(), std::optional<CellIndex>(fixture::EMPTY));
    }

    void a_grid_that_cannot_be_drawn_keeps_the_previous_one() {
        fixture::Table t;
        t.shown("small");
        // The patched state reads well but describes an impossible grid: 81 cells cannot fill 9
        // rows of 33. It is refused at a later step than unreadable state, and the 4 × 4 grid with
        // its 16 cells stays.
        const auto shown = t->show(with_state(fixture::position("start"), R"({"layout": {"columns": 33}})"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("a layout of 81 cells in 9 rows and 33 columns with 9 digits cannot be drawn"));
        QCOMPARE(t->view()->cell_count(), 16u);
    }

    void a_new_position_keeps_the_chosen_cell_and_the_notes_mode() {
        fixture::Table t;
        t.shown("middle");
        // Cell 40 is the middle of a 9 × 9 grid, a valid index there but not among the 16 cells of
        // the small grid shown later.
        t->select(40);
        t->toggle_notes();
        t.shown("start");
        QCOMPARE(t->selected(), std::optional<CellIndex>(40));
        QVERIFY(t->noting());
        // A cell beyond a later, smaller grid is no choice.
        t.shown("small");
        // selected() is the stored choice, while chosen() counts it only if it lies in the present
        // grid.
        QVERIFY(!t->chosen());
        // In notes mode the headline asks for a digit even without a cell. Switching the mode off
        // brings back the request for a cell.
        QCOMPARE(t->headline(), QString("Choose a digit to mark it as possible"));
        t->toggle_notes();
        QCOMPARE(t->headline(), QString("Choose a cell"));
    }

    // The rows also fix which message wins. Notes mode goes before "This digit is given", a full
    // grid goes before notes mode, and an ended game reads differently for the player, p-ann, than
    // for an onlooker, p-bob.
    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<int>("cell");  // -1: none chosen
        QTest::addColumn<bool>("noting");
        QTest::addColumn<QString>("headline");
        QTest::newRow("no cell") << "start" << "p-ann" << -1 << false << "Choose a cell";
        QTest::newRow("an empty cell") << "start" << "p-ann" << int(fixture::EMPTY) << false << "Choose a digit";
        QTest::newRow("a given cell") << "start" << "p-ann" << int(fixture::GIVEN) << false << "This digit is given";
        QTest::newRow("notes on a given cell") << "start" << "p-ann" << int(fixture::GIVEN) << true
                                               << "Choose a digit to mark it as possible";
        QTest::newRow("full") << "full" << "p-ann" << int(fixture::EMPTY) << true
                              << "The grid is full, but something is wrong";
        QTest::newRow("solved") << "won" << "p-ann" << -1 << false << "Solved";
        QTest::newRow("gave up") << "gave_up" << "p-ann" << -1 << false << "You gave up. The solution is shown";
        QTest::newRow("watching an ended game") << "won" << "p-bob" << -1 << false << "Game over";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(int, cell);
        QFETCH(bool, noting);
        QFETCH(QString, headline);
        fixture::Table t;
        // Notes mode needs a legal note to switch on.
        t.shown("start");
        // The mode is switched on in the start position, where a note is legal, and then carried
        // into the position under test. A full grid could not be relied on to allow the switch.
        if (noting) t->toggle_notes();
        t.shown(fixture::position(fixture, me.toStdString()));
        if (cell >= 0) t->select(CellIndex(cell));
        QCOMPARE(t->headline(), headline);
    }

    // Difficulty is matched exactly. An empty string and "Easy" with a capital are not recognised
    // and fall back to Medium.
    void tags_name_the_difficulty_and_the_notes_mode_data() {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QString>("tag");
        QTest::newRow("easy") << R"("easy")" << "Easy";
        QTest::newRow("hard") << R"("hard")" << "Hard";
        QTest::newRow("expert") << R"("expert")" << "Expert";
        QTest::newRow("medium") << R"("medium")" << "Medium";
        QTest::newRow("empty") << R"("")" << "Medium";
        QTest::newRow("a capital") << R"("Easy")" << "Medium";
    }
    void tags_name_the_difficulty_and_the_notes_mode() {
        QFETCH(QString, difficulty);
        QFETCH(QString, tag);
        fixture::Table t;
        // Each row brings its own JSON quotes, so "hard" gives {"difficulty": "hard"}. The string
        // is a named variable because with_state reads it through a bare pointer.
        const std::string patch = R"({"difficulty": )" + difficulty.toStdString() + "}";
        t.shown(with_state(fixture::position("start"), patch.c_str()));
        QCOMPARE(t->tags(), (std::vector<morvane_kit::protocol::Tag>{{tag, Tone::Plain}}));
        // The notes tag is added after the difficulty and does not replace it.
        t->toggle_notes();
        QCOMPARE(t->tags(), (std::vector<morvane_kit::protocol::Tag>{{tag, Tone::Plain}, {"Notes", Tone::Good}}));
    }

    void standings_stand_only_once_solved() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(!t->standings());
        t.shown("gave_up");
        QVERIFY(!t->standings());
        t.shown("won");
        const auto s = t->standings();
        QVERIFY(s);
        // The total is the sum of the rounds below: 1000 − 60 + 0 = 940.
        QCOMPARE(s->totals, (std::vector<std::int64_t>{940}));
        QCOMPARE(s->total_label, std::optional<QString>("Score"));
        QCOMPARE(s->rounds, (std::vector<morvane_kit::protocol::Round>{
                                {{1000}, "Start"}, {{-60}, "Hints"}, {{0}, "Mistakes"}}));
        QVERIFY(s->columns.empty());
        QCOMPARE(t->player_detail(0), std::optional<QString>("1 hints · 0 mistakes"));
    }

    // Expected actions are in display order. Notes, fill and give up do not depend on the cell;
    // pair, erase and hint come in between when legal for it. The pair action is labelled "4/6" in
    // a cell with two notes, but "Back to notes" in the one with three. With nothing legal, even
    // the notes button goes.
    void actions_per_state_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("actions");
        const QString notes = "Notes|notes|1", fill = "Fill notes|fill_notes|1", give = "Give up|give_up|2";
        QTest::newRow("no cell") << "middle" << -1 << QStringList{notes, fill, give};
        QTest::newRow("two notes") << "middle" << int(fixture::FOUR_SIX)
                                   << QStringList{notes, "4/6|pair|1", "Erase|erase|1", "Hint|hint|1", fill, give};
        QTest::newRow("three notes") << "middle" << int(fixture::THREE_NOTES)
                                     << QStringList{notes, "Back to notes|pair|1", "Erase|erase|1", "Hint|hint|1",
                                                    fill, give};
        QTest::newRow("the player's digit") << "middle" << int(fixture::RIGHT)
                                            << QStringList{notes, "Erase|erase|1", fill, give};
        QTest::newRow("a given cell") << "middle" << int(fixture::GIVEN) << QStringList{notes, fill, give};
        QTest::newRow("nothing legal") << "waiting" << int(fixture::FOUR_SIX) << QStringList{};
    }
    void actions_per_state() {
        QFETCH(QString, fixture);
        QFETCH(int, cell);
        QFETCH(QStringList, actions);
        fixture::Table t;
        t.shown(fixture);
        if (cell >= 0) t->select(CellIndex(cell));
        QCOMPARE(labels(t->actions()), actions);
    }

    void the_notes_button_weighs_more_while_on() {
        fixture::Table t;
        t.shown("middle");
        t->act("notes");
        QVERIFY(t->noting());
        // The name stays "notes" while the label changes and the weight goes from 1 to 0, so one
        // action switches both ways.
        QCOMPARE(labels(t->actions()).first(), QString("Notes on|notes|0"));
        t->act("notes");
        QVERIFY(!t->noting());
    }

    void giving_up_asks_first_and_a_position_without_it_closes_the_question() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        t->act("give_up");
        // While the question is open, its two answers replace all other actions.
        QCOMPARE(labels(t->actions()), (QStringList{"Yes, give up|give_up_yes|0", "Keep playing|give_up_no|1"}));
        t->act("give_up_no");
        QVERIFY(!t->giving_up());
        t->act("give_up");
        t.shown("middle");  // still legal: the question stays
        QVERIFY(t->giving_up());
        // Only the confirmation sends the move; opening the question and declining it sent
        // nothing.
        t->act("give_up_yes");
        QCOMPARE(sent(played), QStringList{R"({"type":"give_up"})"});
        QVERIFY(!t->giving_up());
        t->act("give_up");
        t.shown("waiting");  // no longer legal
        QVERIFY(!t->giving_up());
        QVERIFY(t->actions().empty());
    }

    void actions_send_their_move_for_the_chosen_cell_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sent");
        QTest::newRow("pair") << "pair" << R"({"type":"pair","cell":6})";
        QTest::newRow("erase") << "erase" << R"({"type":"clear","cell":6})";
        QTest::newRow("hint") << "hint" << R"({"type":"hint","cell":6})";
        QTest::newRow("fill notes") << "fill_notes" << R"({"type":"fill_notes"})";
        QTest::newRow("an unknown name") << "teleport" << "";
    }
    void actions_send_their_move_for_the_chosen_cell() {
        QFETCH(QString, name);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown("middle");
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        const std::string stored = name.toStdString();
        // Three calls must give one move at most. "fill_notes" needs no cell, so it goes out here
        // and the later two are dropped. "pair" does nothing here, goes out once cell 6 is chosen,
        // and is dropped the third time. "teleport" is never sent.
        t->act(stored);  // no cell chosen: only fill_notes goes
        t->select(fixture::FOUR_SIX);
        t->act(stored);
        // The leading :: picks the helper, since the fetched column has the same name.
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
        // One move per position.
        t->act(stored);
        QCOMPARE(played.count(), sent.isEmpty() ? 0 : 1);
        // The legal moves are emptied by sending, and only by sending: the unknown name leaves
        // them untouched.
        QCOMPARE(t->legal().empty(), !sent.isEmpty());
    }

    void the_width_asked_for_follows_the_room_and_the_keypad() {
        fixture::Table t;
        t.shown("start");
        // 1088 × 686 is wide: the board, the gap and three keys of the keypad column.
        const auto g = geometry(t->view()->layout, Frame::of(t->view()->layout), {1088, 686});
        QVERIFY(g.wide);
        // 686 − 32 − 18 = 636, and 636 / 9 is about 70.7, rounded down to 70 so that cells have
        // whole sides.
        QCOMPARE(g.cell, 70.f);  // (686 − 32 − 18) / 9, whole
        QCOMPARE(*t->wide(), g.board_width + 32 + 3 * g.key + 16);
        t->fit(400, 800);
        const auto narrow = geometry(t->view()->layout, Frame::of(t->view()->layout), {400, 800});
        QVERIFY(!narrow.wide);
        // In the narrow layout the board and the keypad are stacked, so the wider one decides: the
        // board, limited to the room, or a row of p keys with p − 1 gaps of 8.
        QCOMPARE(*t->wide(), std::max(std::min(narrow.board_width, narrow.room_width),
                                      float(narrow.p) * narrow.key + 8 * float(narrow.p - 1)));
        // An ended game shows no keypad.
        t.shown("won");
        // The keypad drops out of the sum, leaving the board limited to the room. The room itself
        // counts as at least one cell wide.
        QCOMPARE(*t->wide(), std::min(narrow.board_width, std::max(narrow.room_width, narrow.cell)));
    }

    // Digits 0 and −1 are codes, not entries, because the digit held by the RIGHT cell belongs to
    // the fixture and is not written out here. %1 stands for the digit worked out from it.
    void what_a_digit_means_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("noting");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("move");  // empty: none
        QTest::newRow("place") << "start" << int(fixture::EMPTY) << false << 5 << R"({"type":"place","cell":12,"digit":5})";
        QTest::newRow("note") << "start" << int(fixture::EMPTY) << true << 5 << R"({"type":"note","cell":12,"digit":5})";
        QTest::newRow("the held digit again clears") << "middle" << int(fixture::RIGHT) << false << 0
                                                     << R"({"type":"clear","cell":1})";
        QTest::newRow("another digit replaces it") << "middle" << int(fixture::RIGHT) << false << -1
                                                   << R"({"type":"place","cell":1,"digit":%1})";
        QTest::newRow("no note in a filled cell") << "middle" << int(fixture::RIGHT) << true << 0 << "";
        QTest::newRow("a given cell") << "start" << int(fixture::GIVEN) << false << 5 << "";
        QTest::newRow("no cell") << "start" << -1 << false << 5 << "";
    }
    void what_a_digit_means() {
        QFETCH(QString, fixture);
        QFETCH(int, cell);
        QFETCH(bool, noting);
        QFETCH(int, digit);
        QFETCH(QString, move);
        fixture::Table t;
        t.shown(fixture);
        if (cell >= 0) t->select(CellIndex(cell));
        if (noting) t->toggle_notes();
        // 0: the cell's own digit; -1: the next digit after it.
        const Digit held = t->view()->entered(fixture::RIGHT);
        // The remainder keeps the next digit in range and different from the held one: 4 gives 5,
        // and 9 gives 1.
        const Digit d = digit == 0 ? held : digit < 0 ? Digit(held % 9 + 1) : Digit(digit);
        const auto got = t->digit_move(d);
        // These rows end here, since there is no move to encode.
        if (move.isEmpty()) {
            QVERIFY(!got);
            return;
        }
        QVERIFY(got);
        // arg() warns when the text has no %1, so it is used only for the row that has one.
        QCOMPARE(dumped(encode(*got)), move.contains("%1") ? move.arg(d) : move);
    }

    // The fade is linear over 900 ms: full at the start, 0.5 after 450 ms, gone after another 450.
    // The fixture's clock is moved by hand, so the test needs no real waiting.
    void a_refused_digit_flashes_for_nine_tenths_of_a_second() {
        fixture::Table t;
        t.shown("waiting");  // nothing is legal
        t->select(fixture::EMPTY);
        t->enter_digit(5);
        QVERIFY(t->refused());
        QCOMPARE(t->refused()->cell, fixture::EMPTY);
        QCOMPARE(t->refused()->digit, Digit(5));
        // Time that has passed takes effect at the next render(), so each step of the clock is
        // followed by one.
        t->render();
        QVERIFY(t->animating());
        QVERIFY(!t->settled());
        // Fetches the looks afresh on each call, because every render may change them. Indexing by
        // cell works here as the grid has no holes.
        const auto look = [&] { return t->cell_looks()[fixture::EMPTY]; };
        QCOMPARE(look().refused, QString("5"));
        QCOMPARE(look().refused_opacity, 1.0);
        t.clock.advance(std::chrono::milliseconds(450));
        t->render();
        // Compared within a small margin, as the opacity comes from a floating point division.
        QVERIFY(std::abs(look().refused_opacity - 0.5) < 1e-6);
        t.clock.advance(std::chrono::milliseconds(450));
        t->render();
        QVERIFY(!t->refused());
        QVERIFY(!t->animating());
        QVERIFY(look().refused.isEmpty());
    }

    // A flash tells the player that a digit was turned down. Cells that can never take one stay
    // quiet, both for digits and for notes, unlike an empty cell in a position where nothing is
    // legal.
    void given_and_hinted_cells_take_no_digit_and_show_no_flash_data() {
        QTest::addColumn<int>("cell");
        QTest::newRow("given") << int(fixture::GIVEN);
        QTest::newRow("hinted") << int(fixture::HINTED);
    }
    void given_and_hinted_cells_take_no_digit_and_show_no_flash() {
        QFETCH(int, cell);
        fixture::Table t;
        t.shown("middle");
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        t->select(CellIndex(cell));
        t->enter_digit(5);
        t->enter_note(5);
        QVERIFY(!t->refused());
        QCOMPARE(played.count(), 0);
    }

    void two_quick_digits_send_the_first_and_flash_the_second() {
        fixture::Table t;
        t.shown("start");
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        t->select(fixture::EMPTY);
        t->enter_digit(5);
        // The first digit used up the position, so the 6 has no legal move left and is treated
        // like any refused digit. It is neither sent later nor silently lost.
        t->enter_digit(6);
        QCOMPARE(sent(played), QStringList{R"({"type":"place","cell":12,"digit":5})"});
        QVERIFY(t->refused());
        QCOMPARE(t->refused()->digit, Digit(6));
    }

    void motion_off_shows_no_fade() {
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown("waiting");
        t->select(fixture::EMPTY);
        t->enter_digit(5);
        // The refusal is dropped at the first render, without the clock having moved.
        t->render();
        QVERIFY(!t->refused());
        QVERIFY(!t->animating());
    }

    void a_right_press_on_the_keypad_writes_a_note_whatever_the_mode() {
        fixture::Table t;
        t.shown("start");
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        t->select(fixture::EMPTY);
        // Notes mode is off here, yet a note goes out. The same digit through enter_digit() would
        // have been placed.
        t->noteDigit(3);
        QCOMPARE(sent(played), QStringList{R"({"type":"note","cell":12,"digit":3})"});
    }

    // Whether a key is handled and whether it sends a move are separate answers: delete on an
    // empty cell and a slash without notes are taken but send nothing. Digits outside 1 to 9 are
    // left alone. A typed slash counts more than the key's name, so "7" with the text "/" does not
    // place a 7, whereas "5" with the text "%" still places a 5.
    void keys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifier");  // 0 none, 1 control, 2 alt, 3 shift, 4 platform, 5 function
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a digit") << "5" << "5" << 0 << true << R"({"type":"place","cell":12,"digit":5})";
        QTest::newRow("a digit with a plus") << "+5" << "" << 0 << true << R"({"type":"place","cell":12,"digit":5})";
        QTest::newRow("shift is allowed") << "5" << "%" << 3 << true << R"({"type":"place","cell":12,"digit":5})";
        QTest::newRow("control") << "5" << "5" << 1 << false << "";
        QTest::newRow("alt") << "n" << "n" << 2 << false << "";
        QTest::newRow("super") << "5" << "5" << 4 << false << "";
        QTest::newRow("function") << "5" << "5" << 5 << false << "";
        QTest::newRow("zero") << "0" << "0" << 0 << false << "";
        QTest::newRow("ten on nine digits") << "10" << "" << 0 << false << "";
        QTest::newRow("256") << "256" << "" << 0 << false << "";
        QTest::newRow("a plus alone") << "+" << "+" << 0 << false << "";
        QTest::newRow("a minus") << "-" << "-" << 0 << false << "";
        QTest::newRow("delete on an empty cell") << "delete" << "" << 0 << true << "";
        QTest::newRow("slash without notes") << "/" << "/" << 0 << true << "";
        QTest::newRow("a key that types a slash") << "7" << "/" << 3 << true << "";
    }
    void keys() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, modifier);
        QFETCH(bool, handled);
        QFETCH(QString, sent);
        fixture::Table t;
        t.shown("start");
        t->select(fixture::EMPTY);
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        KeyStroke k = stroke(key.toStdString());
        // An empty column means a stroke without text, not one with an empty text.
        if (!text.isEmpty()) k.text = text.toStdString();
        k.control = modifier == 1;
        k.alt = modifier == 2;
        k.shift = modifier == 3;
        k.platform = modifier == 4;
        k.function = modifier == 5;
        QCOMPARE(t->key(k), handled);
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
    }

    void keys_on_cells_with_notes_pair_and_erase() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        t->select(fixture::FOUR_SIX);
        QVERIFY(t->key(stroke("/", "/")));
        QCOMPARE(sent(played), QStringList{R"({"type":"pair","cell":6})"});
        // The pair move used up the position, so it is shown again before the next key. The spy
        // still holds the first move, hence last() below.
        t.shown("middle");
        QVERIFY(t->key(stroke("backspace")));
        QCOMPARE(sent(played).last(), QString(R"({"type":"clear","cell":6})"));
    }

    void arrows_move_the_chosen_cell() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->key(stroke("left")));  // none chosen: the first cell, whatever the direction
        QCOMPARE(t->selected(), std::optional<CellIndex>(0));
        QVERIFY(t->key(stroke("up")));  // the edge: handled, nothing changes
        QCOMPARE(t->selected(), std::optional<CellIndex>(0));
        QVERIFY(t->key(stroke("right")));
        QVERIFY(t->key(stroke("down")));
        // Right goes from cell 0 to 1, and down adds a row of nine: 1 + 9 = 10.
        QCOMPARE(t->selected(), std::optional<CellIndex>(10));
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->key(stroke("down")));  // looking back: handled, nothing changes
        QCOMPARE(t->selected(), std::optional<CellIndex>(10));
    }

    void n_switches_notes_only_when_a_note_is_legal() {
        fixture::Table t;
        t.shown("start");
        // The key switches on what the notes button does, under the same condition.
        QVERIFY(t->key(stroke("n", "n")));
        QVERIFY(t->noting());
        // Looking back, the live position's notes still count.
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->key(stroke("n", "n")));
        QVERIFY(!t->noting());
        QVERIFY(t->replay(std::nullopt));
        t.shown("waiting");
        // With no legal note the key is not handled at all, so it stays free for others.
        QVERIFY(!t->key(stroke("n", "n")));
        // The mode was already off, so this shows the unhandled key did not turn it on.
        QVERIFY(!t->noting());
    }

    void a_cells_menu_offers_its_legal_moves() {
        fixture::Table t;
        t.shown("middle");
        // Building the menu also chooses the cell, as the next check shows.
        auto menu = t->cell_menu(fixture::FOUR_SIX);
        QCOMPARE(t->selected(), std::optional<CellIndex>(fixture::FOUR_SIX));
        QStringList rows;
        for (const auto& entry : menu.entries) {
            if (entry.is_separator()) rows << "-";
            else if (const auto* row = entry.row()) rows << row->label + (row->hint_ ? " [" + *row->hint_ + "]" : "");
        }
        // Brackets hold the shortcut shown beside a row; Hint has none. The notes come last,
        // behind a separator.
        QCOMPARE(rows, (QStringList{"4/6 [/]", "Erase [Delete]", "Hint", "-", "Notes"}));
        const auto* notes = menu.entries.back().row();
        QVERIFY(notes && notes->submenu_);
        QStringList digits;
        for (const auto& entry : notes->submenu_->entries)
            digits << entry.row()->label + (entry.row()->checked_ ? "✓" : "");
        // The submenu lists all nine digits, with a tick on the two already noted in the cell.
        QCOMPARE(digits, (QStringList{"1", "2", "3", "4✓", "5", "6✓", "7", "8", "9"}));

        // Choosing a row selects its cell and sends its move, once.
        QSignalSpy played(t.table.get(), &SudokuTable::played);
        // Moves the choice elsewhere, so that the row has to bring it back to its own cell.
        t->select(fixture::EMPTY);
        (*menu.entries[0].row()->on_choose_)(t.desk.context);
        QCOMPARE(t->selected(), std::optional<CellIndex>(fixture::FOUR_SIX));
        QCOMPARE(sent(played), QStringList{R"({"type":"pair","cell":6})"});
        (*menu.entries[1].row()->on_choose_)(t.desk.context);
        // The second row belonged to the same position, which the first had used up, so its choice
        // sends nothing.
        QCOMPARE(played.count(), 1);
    }

    void a_cell_with_nothing_legal_has_no_menu() {
        fixture::Table t;
        t.shown("middle");
        QVERIFY(t->hasMenu(int(fixture::FOUR_SIX)));
        QVERIFY(!t->hasMenu(int(fixture::GIVEN)));
        // Asking for the menu directly gets the same answer as hasMenu(), so a caller that skips
        // the check opens nothing.
        QVERIFY(!t->openMenu(int(fixture::GIVEN), 100));
        t.shown("waiting");
        QVERIFY(!t->hasMenu(int(fixture::FOUR_SIX)));
        // A row chosen after its table is gone does nothing.
        fixture::Table u;
        u.shown("middle");
        auto menu = u->cell_menu(fixture::FOUR_SIX);
        // Destroys the table while the menu and the desk live on. The row's callback must notice
        // that the table is gone instead of using it.
        u.table.reset();
        (*menu.entries[0].row()->on_choose_)(u.desk.context);
    }

    void the_game_screen_gets_the_move_once_after_the_update() {
        fixture::Table t;
        // Taken before the table moves into the handle, which owns it from then on. The pointer is
        // good only as long as the handle lives.
        auto* table = t.table.get();
        morvane_kit::protocol::TableHandle handle(std::move(t.table));
        QVERIFY(handle.show(fixture::position("start")));
        QStringList got;
        QObject receiver;
        auto subscription = handle.on_played(&receiver, [&](const Played& p) { got << dumped(p.value); });
        QVERIFY(handle.key(stroke("right")));
        QVERIFY(handle.key(stroke("right")));
        QCOMPARE(table->selected(), std::optional<CellIndex>(1));  // the first arrow chooses cell 0
        QVERIFY(handle.key(stroke("4", "4")));
        // The move is delivered through the event loop, not during the key call, so a listener
        // that shows a new position does not do so in the middle of the table's update.
        QVERIFY(got.isEmpty());  // queued
        QTRY_COMPARE(got, QStringList{R"({"type":"place","cell":1,"digit":4})"});
        QVERIFY(handle.key(stroke("5", "5")));
        // Gives a second move time to arrive if one was wrongly queued; checking at once would
        // pass either way.
        QTest::qWait(10);
        QCOMPARE(got.size(), 1);
        // A choice from outside goes through the same check.
        QVERIFY(handle.show(fixture::position("start")));
        // Refused without using up the position, which is why the hint right after it still goes
        // out. The total of two is the earlier digit and this hint.
        handle.play_choice({"", std::nullopt, j(R"({"type":"place","cell":0,"digit":1})")});  // cell 0 is given
        handle.play_choice({"", std::nullopt, j(R"({"type":"hint","cell":1})")});
        QTRY_COMPARE(got.size(), 2);
        QCOMPARE(got.last(), QString(R"({"type":"hint","cell":1})"));
        // Cell 1 is still chosen from the arrow keys, and showing the position again has not
        // changed that.
        QCOMPARE(handle.headline(), QString("Choose a digit"));
        QVERIFY(!handle.table_look());
    }

    // These values are copies of those in the registry entry, so changing the entry, such as
    // adding a setting or a tip, means changing the matching line here.
    void the_registry_entry_describes_the_game() {
        QCOMPARE(PROTOCOL.name, std::string_view("sudoku"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.6.0"));
        QCOMPARE(PROTOCOL.settings.size(), 4u);
        QCOMPARE(PROTOCOL.seats, 1u);
        QCOMPARE(PROTOCOL.min_width, 248.f);
        QCOMPARE(PROTOCOL.min_height, 290.f);
        QCOMPARE(PROTOCOL.explanations.size(), 3u);
        QCOMPARE(PROTOCOL.tips.size(), 4u);
    }
};

QTEST_MAIN(TestTable)
#include "tst_sudoku_table.moc"

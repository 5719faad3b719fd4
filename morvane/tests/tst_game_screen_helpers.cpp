// The game screen's pure rules, as tables: which missed steps are walked and what the
// walk shows, the moves log's window, the replay keys, the retry delays, quiet
// refusals, kept captions, the turn glow, the headline width, what a key press means,
// what Escape closes, and the position a table is handed.

#include <QGuiApplication>

#include "game_screen_fixture.h"
#include "morvane-kit/protocol/position.h"

using namespace game_screen_fixture;
namespace types = morvane_api::types;
using gs::moves_log::CatchUp;

// Checks the screen's rules one by one by calling them directly with plain values, without opening
// a window. Most tests come as a pair: a data slot fills a table of named rows, and the slot of
// the same name without the suffix fetches a row, makes the one call and compares the answer.
// Small builders turn short strings and wire JSON into the steps, states and key strokes those
// calls take. The result types are declared as metatypes because Qt Test carries the columns'
// values in its table by type.
Q_DECLARE_METATYPE(CatchUp)
Q_DECLARE_METATYPE(gs::replay::Key)
Q_DECLARE_METATYPE(gs::Pressed)
Q_DECLARE_METATYPE(gs::Escape)

namespace {

// Steps 1, 2, … made in turn by the players these letters name: a(nn), b(ob), c(id).
std::vector<types::ReplayStep> steps(const QString& movers, std::uint64_t first = 1) {
    // With the default first, the step at index i has number and sequence i + 1, so "abab" gives
    // sequences 1 to 4 at indices 0 to 3. The tables below depend on that offset of one between
    // index and sequence.
    std::vector<types::ReplayStep> out;
    for (qsizetype i = 0; i < movers.size(); ++i) {
        types::ReplayStep s;
        s.number = std::uint32_t(i + 1);
        s.sequence = first + std::uint64_t(i);
        // Each letter other than a and b becomes p-cid, so a mistyped letter in a row is not
        // caught here.
        s.player_id = movers[i] == 'a' ? "p-ann" : movers[i] == 'b' ? "p-bob" : "p-cid";
        // The picture carries the step's own sequence, which lets a test tell afterwards which
        // step a position was taken from.
        s.state = Json{{"at", s.sequence}};
        s.current_player = "p-ann";
        out.push_back(s);
    }
    return out;
}

// The indices are half open: from is the first step walked and to is one past the last. The until
// value is a sequence, not an index.
CatchUp by(std::uint64_t until, std::size_t from, std::size_t to) { return {CatchUp::BySequence{until, from, to}}; }
// Here before is the index of the step whose position the walk starts from, and start to end is
// the half-open range of steps then shown. In the rows below before is start - 1.
CatchUp since(std::size_t before, std::size_t start, std::size_t end) {
    return {CatchUp::Since{before, start, end}};
}

types::GameState game(const Json& wire) {
    // Going through text and the API's own reader gives the tests a state read the way wire JSON
    // is. A fixture that cannot be read ends the whole program through qFatal, since no later
    // check would mean anything.
    auto read = morvane_api::json::read<types::GameState>(wire.dump());
    if (!read) qFatal("%s", read.error().text().c_str());
    return *read;
}

morvane_kit::ui::KeyStroke key(const char* name, bool shift = false) {
    morvane_kit::ui::KeyStroke k;
    k.name = name;
    k.shift = shift;
    return k;
}

}  // namespace

// The class has no fields, so each test builds what it needs and can be run alone or in another
// order. Qt Test pairs a test with its table by name, so renaming one slot means renaming its
// _data slot too.
class GameScreenHelpers : public QObject {
    Q_OBJECT
private slots:
    void catch_up_data() {
        QTest::addColumn<QString>("movers");
        QTest::addColumn<int>("seen");  // -1: the screen showed nothing yet
        QTest::addColumn<int>("until");
        QTest::addColumn<CatchUp>("expected");
        // Twelve steps hold sequences 1 to 12. Those after 10 are 11 and 12, at indices 10 and 11,
        // hence the range 10 to 12, while until stays 13 although no step has that sequence.
        QTest::newRow("shown 10, now 13") << "abababababab" << 10 << 13 << by(13, 10, 12);
        // One sequence ahead is a single step, and a single step is not walked even though the
        // list itself runs on to 14.
        QTest::newRow("shown 10, now 11") << "ababababababab" << 10 << 11 << CatchUp{};
        QTest::newRow("shown at or past every step") << "abab" << 4 << 9 << CatchUp{};
        // Sequences 3 and 4 are still walked, at indices 2 and 3, although the list ends well
        // before 9.
        QTest::newRow("the step reaching the state is missing") << "abab" << 2 << 9 << by(9, 2, 4);
        QTest::newRow("the viewer moved last") << "babba" << -1 << 5 << CatchUp{};
        QTest::newRow("no steps") << "" << -1 << 0 << CatchUp{};
        // The viewer's last step is at index 6, so the walk starts from its position and shows the
        // three steps after it, indices 7 to 9.
        QTest::newRow("own last step at 6 of 10") << "bbbbbbabbb" << -1 << 10 << since(6, 7, 10);
        // Eight steps follow the viewer's own at index 1, but at most the last six are shown: 10 -
        // 6 gives start 4, and the position before it is step 3, not the viewer's own.
        QTest::newRow("own last step at 1 of 10") << "babbbbbbbb" << -1 << 10 << since(3, 4, 10);
        // With no step by the viewer, the first step can only serve as the starting position, so
        // two of the three are shown. That is also why a lone step, in the next row, gives no
        // walk.
        QTest::newRow("three steps, none by the viewer") << "bcb" << -1 << 3 << since(0, 1, 3);
        QTest::newRow("one step, not by the viewer") << "b" << -1 << 1 << CatchUp{};
        QTest::newRow("two opponent moves after the viewer's") << "bbabc" << -1 << 5 << since(2, 3, 5);
        QTest::newRow("eight opponent moves") << "abbbbbbbb" << -1 << 9 << since(2, 3, 9);
    }
    void catch_up() {
        QFETCH(QString, movers);
        QFETCH(int, seen);
        QFETCH(int, until);
        QFETCH(CatchUp, expected);
        const auto list = steps(movers);
        // The table cannot hold an optional in its int column, so -1 stands for a screen that has
        // shown nothing and becomes nullopt here. Without a shown sequence the walk is chosen from
        // the viewer's last own step instead.
        const auto got = gs::moves_log::catch_up(list, "p-ann", seen < 0 ? std::nullopt : std::optional(std::uint64_t(seen)),
                                                 std::uint64_t(until));
        QVERIFY(got == expected);
    }

    void log_window_data() {
        QTest::addColumn<QString>("movers");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("end");
        QTest::newRow("since the own move") << "abcb" << 1 << 4;
        // The viewer's moves at the end, indices 4 and 5, are left out first, so end is 4. The own
        // move before them is at index 1, so the window opens at 2 and holds "bc".
        QTest::newRow("own trailing moves") << "babcaa" << 2 << 4;
        // Once the trailing own moves are dropped nothing remains, and the window is 0 to 0, the
        // same as for an empty list.
        QTest::newRow("only own moves") << "aaa" << 0 << 0;
        QTest::newRow("no own move") << "bcb" << 0 << 3;
        QTest::newRow("nothing") << "" << 0 << 0;
    }
    void log_window() {
        QFETCH(QString, movers);
        QFETCH(int, first);
        QFETCH(int, end);
        const auto list = steps(movers);
        QCOMPARE(gs::moves_log::window(list, "p-ann"), (gs::moves_log::Window{std::size_t(first), std::size_t(end)}));
    }

    void replay_keys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<int>("count");
        QTest::addColumn<gs::replay::Key>("expected");
        using gs::replay::Go;
        QTest::newRow("home") << "home" << qint64(3) << 5 << gs::replay::Key{Go{0}};
        QTest::newRow("end") << "end" << qint64(0) << 5 << gs::replay::Key{Go{4}};
        // Count - 1 would wrap below zero for an empty list, so this must give 0.
        QTest::newRow("end without steps") << "end" << qint64(0) << 0 << gs::replay::Key{Go{0}};
        QTest::newRow("right") << "right" << qint64(1) << 5 << gs::replay::Key{Go{2}};
        // The step is clamped to the last index, not wrapped round to the first. The next row
        // starts from the largest qint64, where adding one before clamping would overflow.
        QTest::newRow("right on the last") << "right" << qint64(4) << 5 << gs::replay::Key{Go{4}};
        QTest::newRow("right at the largest") << "right" << std::numeric_limits<qint64>::max() << 5
                                              << gs::replay::Key{Go{4}};
        QTest::newRow("left on the first") << "left" << qint64(0) << 5 << gs::replay::Key{Go{0}};
        // The mirror of the case above: subtracting one from the smallest qint64 before clamping
        // would overflow.
        QTest::newRow("left at the smallest") << "left" << std::numeric_limits<qint64>::min() << 5
                                              << gs::replay::Key{Go{0}};
        QTest::newRow("space") << "space" << qint64(2) << 5 << gs::replay::Key{gs::replay::TogglePlay{}};
        QTest::newRow("another key") << "m" << qint64(2) << 5 << gs::replay::Key{};
    }
    void replay_keys() {
        QFETCH(QString, name);
        QFETCH(qint64, at);
        QFETCH(int, count);
        QFETCH(gs::replay::Key, expected);
        QVERIFY(gs::replay::key(name.toStdString(), at, std::size_t(count)) == expected);
    }

    // The walk's positions are the newest state with each step's picture, nobody able
    // to move, and the replay's players; the starting position has no caption.
    void walked_positions() {
        types::Replay replay;
        replay.players = game(state(1)).players;
        // Only the replay's list gets the new name, so the caption "Bobby" below shows that names
        // come from there and not from the newest state.
        replay.players[1].name = "Bobby";
        replay.steps = steps("abc");
        replay.steps[1].current_player = "p-cid";
        replay.steps[1].on_turn = std::vector<std::string>{"p-cid"};
        // The newest state is over and claims the viewer's turn on purpose. Every walked position
        // must clear both flags, and that would go unnoticed if they were false to begin with.
        const auto newest = game(state(3, "p-ann", {{"is_game_over", true}, {"your_turn", true}}));
        // One starting position, from step 0, and two walked steps make three items.
        const auto items = gs::walked(replay, since(0, 1, 3), newest);
        QCOMPARE(items.size(), 3u);
        QCOMPARE(items[0].caption, std::nullopt);
        QCOMPARE(items[1].caption, std::optional<std::string>("Bobby"));
        QCOMPARE(items[2].caption, std::optional<std::string>("Cid"));
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& s = items[i].state;
            QCOMPARE(s.state, Json({{"at", i + 1}}));
            QVERIFY(s.legal_moves.empty());
            QVERIFY(!s.is_game_over && !s.your_turn);
            // Only the picture and the turn come from the step. The sequence stays that of the
            // newest state, 3, for all three items.
            QCOMPARE(s.sequence, 3u);
            QCOMPARE(s.players, replay.players);
            QCOMPARE(s.game_id, newest.game_id);
        }
        QCOMPARE(items[1].state.current_player, std::string("p-cid"));
        QCOMPARE(items[1].state.on_turn, std::optional<std::vector<std::string>>(std::vector<std::string>{"p-cid"}));
        QVERIFY(gs::walked(replay, {}, newest).empty());
        // By sequence there is no starting position.
        QCOMPARE(gs::walked(replay, by(3, 1, 2), newest).size(), 1u);
    }

    void move_types_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("type");
        QTest::newRow("a type") << R"({"type":"drop","column":1})" << "drop";
        QTest::newRow("no type") << R"({"column":1})" << "";
        // A type that is not a string counts as no type and gives the empty string, as do a move
        // that is an array and one that is null.
        QTest::newRow("a number for type") << R"({"type":1})" << "";
        QTest::newRow("not an object") << R"(["drop"])" << "";
        QTest::newRow("null") << "null" << "";
    }
    void move_types() {
        QFETCH(QString, move);
        QFETCH(QString, type);
        QCOMPARE(QString::fromStdString(gs::move_type(Json::parse(move.toStdString()))), type);
    }

    void quiet_refusals() {
        using morvane_api::client::Error;
        QVERIFY(gs::quiet_refusal(Error::Server{"invalid_move", "x"}, true));
        QVERIFY(gs::quiet_refusal(Error::Server{"chess.illegal_move", "x"}, true));
        // The ending ".illegal_move" is what counts, with its dot and whatever stands before it,
        // even nothing. The bare "illegal_move" in the next check has no dot and is not quiet.
        QVERIFY(gs::quiet_refusal(Error::Server{".illegal_move", "x"}, true));
        QVERIFY(!gs::quiet_refusal(Error::Server{"illegal_move", "x"}, true));
        // The same code that was quiet above is not quiet once the second argument is false.
        QVERIFY(!gs::quiet_refusal(Error::Server{"invalid_move", "x"}, false));
        QVERIFY(!gs::quiet_refusal(Error::Server{"", "x"}, true));
        QVERIFY(!gs::quiet_refusal(Error::Empty{}, true));
    }

    void retry_delays_data() {
        QTest::addColumn<quint32>("failures");
        QTest::addColumn<int>("seconds");
        // The wait is 2 seconds doubled once per failure and capped at 30: after four failures
        // doubling would give 32, so the cap applies.
        QTest::newRow("first") << 0u << 2;
        QTest::newRow("second") << 1u << 4;
        QTest::newRow("third") << 2u << 8;
        QTest::newRow("fourth") << 3u << 16;
        QTest::newRow("fifth") << 4u << 30;
        QTest::newRow("ninth") << 8u << 30;
        // Doubling this many times, or adding one to the count, would overflow the integer, so the
        // cap has to hold without computing the power.
        QTest::newRow("saturated") << std::numeric_limits<quint32>::max() << 30;
    }
    void retry_delays() {
        QFETCH(quint32, failures);
        QFETCH(int, seconds);
        QCOMPARE(gs::retry_delay(failures).count(), seconds);
    }

    void kept_captions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // U+00A0 is the no-break space. It takes the place of an ordinary space between a number
        // and the word beside it, so a line cannot break there.
        const QString nb(QChar(0x00A0));
        QTest::newRow("a count and its word") << "3 cards left" << "3" + nb + "cards left";
        QTest::newRow("a word and a number") << "Round 5" << "Round" + nb + "5";
        // A sign directly before the digits belongs to the number, so the space before the sign is
        // replaced. In "x - 5" the sign has spaces on both sides and the caption stays as it was.
        QTest::newRow("a signed number") << "Score -5" << "Score" + nb + "-5";
        QTest::newRow("a minus sign") << QString("Score \u22125") << "Score" + nb + QString("\u22125");
        QTest::newRow("a spaced operator") << "x - 5" << "x - 5";
        QTest::newRow("a spaced sum") << "10 + 2" << "10 + 2";
        // Only a space with something on both sides can join a number to a word. The leading one
        // is left ordinary, and the one after the 5 is replaced.
        QTest::newRow("a leading space") << " 5 cards" << " 5" + nb + "cards";
        QTest::newRow("a trailing space") << "cards " << "cards ";
        QTest::newRow("letters beyond ASCII") << QString("3 \u00e5lar") << "3" + nb + QString("\u00e5lar");
        // This letter takes two UTF-16 units in a QString, so a look at the next QChar alone would
        // see half a surrogate pair and not a letter.
        QTest::newRow("outside the basic plane") << QString("7 \U0001D49C") << "7" + nb + QString("\U0001D49C");
        QTest::newRow("two words") << "good game" << "good game";
    }
    void kept_captions() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(gs::kept(text), kept);
    }

    void turn_glow() {
        const auto dim = gs::glow(0x3366CC, 0);
        QCOMPARE(dim.size(), 1u);
        // QColor's rgb() always sets an opaque alpha byte, so it is masked off here and the real
        // alpha is checked apart.
        QCOMPARE(dim[0].colour.rgb() & 0xFFFFFF, 0x3366CCu);
        QVERIFY(qFuzzyCompare(dim[0].colour.alphaF(), 0.4f));
        QCOMPARE(dim[0].blur, 4.0f);
        QCOMPARE(dim[0].spread, 1.0f);
        QVERIFY(!dim[0].inset && dim[0].dx == 0 && dim[0].dy == 0);
        const auto full = gs::glow(0x3366CC, 1);
        QVERIFY(qFuzzyCompare(full[0].colour.alphaF(), 1.0f));
        QCOMPARE(full[0].blur, 18.0f);
        QCOMPARE(full[0].spread, 5.0f);
        // The glow moves in a straight line between its ends: half way from 4 to 18 the blur is
        // 11, and half way from 1 to 5 the spread is 3.
        const auto half = gs::glow(0x3366CC, 0.5f);
        QCOMPARE(half[0].blur, 11.0f);
        QCOMPARE(half[0].spread, 3.0f);
    }

    void headline_widths() {
        QFont font;
        const qreal one = gs::headline_width(font, 16, "Your move");
        const qreal two = gs::headline_width(font, 16, "Your move, Ann");
        QVERIFY(one > 0);
        QVERIFY(two > one);
        // Doubling the size must widen the text clearly, but the bound is 1.5 and not 2 since
        // glyph widths need not scale exactly with the size.
        QVERIFY(gs::headline_width(font, 32, "Your move") > one * 1.5);
        QCOMPARE(gs::headline_width(font, 16, ""), 0.0);
    }

    // The view's key as a table is offered it.
    void keys_for_the_table() {
        // The key is named in lower case whatever Shift does, while the typed text keeps its
        // capital. A table can match either.
        const auto a = morvane_kit::ui::to_table(morvane_kit::ui::from_qt(Qt::Key_A, Qt::ShiftModifier, "A"));
        QCOMPARE(a.key, std::string("a"));
        QCOMPARE(a.text, std::optional<std::string>("A"));
        QVERIFY(a.shift && !a.control && !a.alt && !a.platform && !a.function);
        const auto enter =
            morvane_kit::ui::to_table(morvane_kit::ui::from_qt(Qt::Key_Return, Qt::ControlModifier | Qt::MetaModifier, "\r"));
        QCOMPARE(enter.key, std::string("enter"));
        // Qt reports a carriage return as this key's text. With these modifiers held it must not
        // reach the table as typed text.
        QCOMPARE(enter.text, std::nullopt);
        QVERIFY(enter.control && enter.platform && enter.modified());
        QVERIFY(!morvane_kit::ui::to_table(morvane_kit::ui::from_qt(Qt::Key_Escape, 0, "")).modified());
    }

    void key_presses_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("replaying");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("table_takes");
        QTest::addColumn<bool>("choices");
        QTest::addColumn<QString>("asking");  // empty: no question open
        QTest::addColumn<gs::Pressed>("expected");
        using K = gs::Pressed::Kind;
        const gs::Pressed ignored{K::Ignored};
        // Escape is told apart before the other conditions: it is reported even during a replay,
        // without focus and with a table that would take keys.
        QTest::newRow("escape while replaying") << "escape" << false << true << false << true << true << ""
                                                << gs::Pressed{K::Escape};
        QTest::newRow("m while replaying") << "m" << false << true << true << false << true << "" << ignored;
        QTest::newRow("unfocused") << "r" << false << false << false << false << true << "" << ignored;
        // The table comes before the screen's own keys, so r does not press the resign button
        // here.
        QTest::newRow("the table takes it") << "r" << false << false << true << true << true << ""
                                            << gs::Pressed{K::Handled};
        QTest::newRow("m opens the moves") << "m" << false << false << true << false << true << ""
                                           << gs::Pressed{K::Handled, true};
        QTest::newRow("m without moves") << "m" << false << false << true << false << false << "" << ignored;
        QTest::newRow("shift m") << "m" << true << false << true << false << true << "" << ignored;
        QTest::newRow("a shortcut") << "r" << false << false << true << false << false << ""
                                    << gs::Pressed{K::Handled, false, gs::Pressed::Button{"resign", "resign"}};
        QTest::newRow("a shortcut with shift") << "r" << true << false << true << false << false << "" << ignored;
        QTest::newRow("no shortcut") << "x" << false << false << true << false << false << "" << ignored;
        // An open question turns the shortcut off, yet the table is still offered the key first,
        // as the count at the end of the test requires.
        QTest::newRow("a shortcut while asking") << "r" << false << false << true << false << false << "resign"
                                                 << ignored;
    }
    void key_presses() {
        QFETCH(QString, key);
        QFETCH(bool, shift);
        QFETCH(bool, replaying);
        QFETCH(bool, focused);
        QFETCH(bool, table_takes);
        QFETCH(bool, choices);
        QFETCH(QString, asking);
        QFETCH(gs::Pressed, expected);
        auto owned = std::make_unique<Table>();
        // The reference is taken before ownership moves into the handle. Moving the pointer does
        // not move the table, so the test can still set it up and read its keys for as long as the
        // handle lives.
        Table& table = *owned;
        protocol::TableHandle handle(std::move(owned));
        table.takes_keys = table_takes;
        table.offered = {{"Resign", "resign", protocol::Weight::Normal}};
        if (choices) table.choices = {{"Drop in 1", std::nullopt, Json{{"column", 1}}}};
        const std::optional<std::string> question =
            asking.isEmpty() ? std::nullopt : std::optional(asking.toStdString());
        // The local column variable hides the helper of the same name, hence the leading colons.
        QCOMPARE(gs::pressed(::key(qPrintable(key), shift), replaying, focused, handle, question), expected);
        // The table is offered the key only while the screen shows the game and holds the focus.
        QCOMPARE(table.keys.size(), std::size_t(key != "escape" && !replaying && focused));
    }

    void escape_closes_in_order_data() {
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("takes");
        QTest::addColumn<gs::Escape>("expected");
        QTest::addColumn<bool>("offered");
        // Each row leaves everything below it open as well, so the expected answer proves the
        // order: result, panel, replay, table, game.
        QTest::newRow("a result") << true << true << true << true << true << gs::Escape::PutResultAway << false;
        QTest::newRow("a panel") << false << true << true << true << true << gs::Escape::ClosePanel << false;
        QTest::newRow("a replay") << false << false << true << true << true << gs::Escape::LeaveReplay << false;
        QTest::newRow("the table takes it") << false << false << false << true << true << gs::Escape::TableTook
                                            << true;
        QTest::newRow("the table leaves it") << false << false << false << true << false << gs::Escape::LeaveGame
                                             << true;
        // The table would take the key, but without the focus it is not even asked, and Escape
        // leaves the game.
        QTest::newRow("focus in an input") << false << false << false << false << true << gs::Escape::LeaveGame
                                           << false;
    }
    void escape_closes_in_order() {
        QFETCH(bool, result);
        QFETCH(bool, panel);
        QFETCH(bool, replay);
        QFETCH(bool, focused);
        QFETCH(bool, takes);
        QFETCH(gs::Escape, expected);
        QFETCH(bool, offered);
        bool asked = false;
        // The comma expression records that the table was asked and then returns its answer, so
        // the next line can tell a refusal from never being offered the key.
        QCOMPARE(gs::escape(result, panel, replay, focused, [&] { return asked = true, takes; }), expected);
        QCOMPARE(asked, offered);
    }

    void the_position_of_a_player_who_does_not_sit() {
        // Only p-bob has a score and an outcome. Someone without a seat must get neither, yet
        // still sees whose turn it is and every name.
        const auto s = game(state(4, "p-bob", {{"scores", {{"p-bob", 2}}}, {"outcomes", {{"p-bob", "won"}}}}));
        const auto watcher = protocol::position(s, "p-zed");
        QCOMPARE(watcher.me, std::nullopt);
        // Seats count from 0 in the order of the players, so p-bob is seat 1.
        QCOMPARE(watcher.turn, std::optional<protocol::Seat>(1));
        QCOMPARE(watcher.score, std::nullopt);
        QCOMPARE(watcher.outcome, std::nullopt);
        QCOMPARE(watcher.names.size(), 3u);
        const auto bob = protocol::position(s, "p-bob");
        QCOMPARE(bob.me, std::optional<protocol::Seat>(1));
        QCOMPARE(bob.score, std::optional<std::int64_t>(2));
        QVERIFY(bob.outcome.has_value());
        auto empty = s;
        empty.players.clear();
        const auto nobody = protocol::position(empty, "p-bob");
        QCOMPARE(nobody.me, std::nullopt);
        // The state still names p-bob as the one to move, but with no players that id matches no
        // seat.
        QCOMPARE(nobody.turn, std::nullopt);
    }

    // A step whose mover is no player still names the viewer's seat, and the reverse.
    void a_past_step() {
        const auto players = game(state(1)).players;
        auto list = steps("ab");
        // The mover is now outside the players while the viewer, p-ann, sits at seat 0. The two
        // lookups are separate, so one failing must not blank the other.
        list[0].player_id = "p-zed";
        list[1].move = types::ReplayMove{"drop", Json{{"column", 2}}};
        const auto stranger = protocol::past(list[0], players, "p-ann", false);
        QCOMPARE(stranger.me, std::optional<protocol::Seat>(0));
        QCOMPARE(stranger.seat, std::nullopt);
        QVERIFY(stranger.moved.is_null());
        const auto watched = protocol::past(list[1], players, "p-zed", true);
        QCOMPARE(watched.me, std::nullopt);
        QCOMPARE(watched.seat, std::optional<protocol::Seat>(1));
        // What is handed on is the move's own data, without its "drop" type. A step that has no
        // move, like the first one, gives null.
        QCOMPARE(watched.moved, Json({{"column", 2}}));
        QVERIFY(watched.forward);
    }
};

// The generated main builds the application object before the slots run, and the font measuring in
// headline_widths depends on it. The moc output has to be included after the class, because
// Q_OBJECT is used in a source file.
QTEST_MAIN(GameScreenHelpers)
#include "tst_game_screen_helpers.moc"

// The Chinese checkers table as the game screen drives it: positions in (and the ones
// that do not read), the board's turn for the viewer, headlines, round tags, actions,
// seat details and marks, one legal move out per position, the board cover and the
// marks of recent changes.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/text/text.h"
#include "protocols/chinesecheckers/src/lib/protocol.h"

using namespace chinesecheckers;
using namespace chinesecheckers::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

// Feeds fixture positions to a table and checks what the game screen reads back, then sends moves
// and checks what comes out through the `played` signal. `show` replaces the listed moves even
// when the state does not read, and that list decides which actions are offered and what may
// leave. Sending a listed move empties the list, so a second one needs a new position first.
// Signals arrive through the event loop, so tests process events before they count them. Two tests
// drive the table through the `TableHandle` that owns it.
Q_DECLARE_METATYPE(std::optional<protocol::Seat>)

namespace {

// Each spy entry holds a signal's arguments as variants; the first is a `Played`, of which only
// the JSON move is kept. Its `automatic` flag is dropped here and has to be checked on the spy
// itself.
std::vector<Json> played(const QSignalSpy& spy) {
    std::vector<Json> out;
    for (const auto& args : spy) out.push_back(args.at(0).value<protocol::Played>().value);
    return out;
}

protocol::Choice choice(const char* move) { return {"", std::nullopt, j(move)}; }

// A position of the fixture with its state's fields replaced.
protocol::Position with(const char* name, const char* fields, bool your_turn = false) {
    // Fields are replaced whole, not merged: giving `{"result": {"end": "home"}}` to the won
    // position also removes its winner. `your_turn` is overwritten too, and becomes false unless
    // the caller passes true.
    auto position = fixture::position(name);
    // Held in a local because `items()` refers to the object it is called on, which has to outlive
    // the loop.
    const Json replaced = j(fields);
    for (const auto& [key, value] : replaced.items()) position.state[key] = value;
    position.your_turn = your_turn;
    return position;
}

protocol::Past step(std::optional<protocol::Seat> seat, const char* moved, Json state) {
    protocol::Past past;
    past.seat = seat;
    past.names = {"Ann", "Bob"};
    past.moved = j(moved);
    past.state = std::move(state);
    return past;
}

// Only `last` is changed: the pegs stay at the start position, and the move is always a step by
// seat 0 from (0, 4). That lets a test give a past step a landing hole that differs from the one
// in its `moved`.
Json ended_at(int q, int r) {
    auto state = fixture::position("start").state;
    state["last"] = j(R"({"seat": 0, "kind": "step", "from": {"q": 0, "r": 4}})");
    // The path is an array with a single hole object in it, built with `Json::array` so that the
    // braces cannot be taken for anything else.
    state["last"]["path"] = Json::array({{{"q", q}, {"r", r}}});
    return state;
}

}  // namespace

class StarTableTest : public QObject {
    Q_OBJECT
private slots:
    void init() { morvane_kit::text::set_language("en"); }

    void a_new_table_is_empty() {
        fixture::Table t;
        // The width is absent rather than zero until a position has been shown.
        QCOMPARE(t->wide(), std::optional<float>());
        QCOMPARE(t->headline(), QString("Chinese checkers"));
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        QVERIFY(t->described_moves().empty());
        QCOMPARE(t->player_detail(0), std::optional<QString>());
        QVERIFY(!t->player_mark(0));
        QCOMPARE(t->caption(), QString());
        QVERIFY(t->table_look());
        QVERIFY(t->settled());
        t->render();
        QVERIFY(!t->has_board());
        QCOMPARE(t->holes_model()->count(), 0);
        // With no setting stored, the look is the felt with the first of the kit's table rows.
        QCOMPARE(t->look(), design::felt(morvane_kit::ui::TABLE_ROWS[0]));
    }

    void a_position_is_read_with_its_legal_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("middle")));
        QCOMPARE(t->view()->seats.size(), std::size_t{2});
        QCOMPARE(t->view()->turns, 14u);
        QCOMPARE(t->moves().size(), std::size_t{8});
        // Resigning is listed after the seven other moves.
        QCOMPARE(t->moves().back(), Move(Resign{}));
        QCOMPARE(t->position()->me, std::optional<protocol::Seat>(0));
    }

    void an_unreadable_state_keeps_the_view_but_takes_the_moves() {
        fixture::Table t;
        t.shown("middle");
        // A copy, so that the comparison below is with the view as it was before the failed
        // `show`.
        const View before = *t->view();
        const auto tags = t->tags();
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `seats`"));
        QCOMPARE(*t->view(), before);
        QCOMPARE(t->tags(), tags);
        // The new position's moves are stored all the same.
        QCOMPARE(t->moves(), (std::vector<Move>{Pass{}, Resign{}}));
        QCOMPARE(t->actions().size(), std::size_t{2});
    }

    // The viewer's home corner comes to the bottom: k = (8 − point) mod 6.
    void the_board_turns_for_the_viewer_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<std::optional<protocol::Seat>>("me");
        QTest::addColumn<int>("k");
        // Point 0 gives 8 mod 6 = 2, and point 5 gives 3 mod 6 = 3.
        QTest::newRow("point 0") << 0 << std::optional<protocol::Seat>(0) << 2;
        QTest::newRow("point 1") << 1 << std::optional<protocol::Seat>(0) << 1;
        QTest::newRow("point 2") << 2 << std::optional<protocol::Seat>(0) << 0;
        QTest::newRow("point 3") << 3 << std::optional<protocol::Seat>(0) << 5;
        QTest::newRow("point 4") << 4 << std::optional<protocol::Seat>(0) << 4;
        QTest::newRow("point 5") << 5 << std::optional<protocol::Seat>(0) << 3;
        // Both rows without a home corner use point 5, which would give 3 if seat 0's corner were
        // wrongly taken; point 2 would give 0 either way and prove nothing.
        QTest::newRow("a spectator") << 5 << std::optional<protocol::Seat>() << 0;
        QTest::newRow("a seat beyond the view's") << 5 << std::optional<protocol::Seat>(2) << 0;
    }
    void the_board_turns_for_the_viewer() {
        QFETCH(int, point);
        QFETCH(std::optional<protocol::Seat>, me);
        QFETCH(int, k);
        fixture::Table t;
        auto position = fixture::position("start");
        // Only the corner in the seat's record changes; the pegs stay where the fixture has them,
        // as the turn is worked out from the point.
        position.state["seats"][0]["point"] = point;
        position.me = me;
        t.shown(std::move(position));
        QCOMPARE(t->turn(), std::uint64_t(k));
        QCOMPARE(t->board().turn, std::uint64_t(k));
        // Whatever the turn, the viewer's home corner is the bottom one.
        if (me == std::optional<protocol::Seat>(0)) {
            // (8, −4) is the tip of corner 0, so turning it `point` times gives the tip of the
            // viewer's corner. The board's own turn then brings it to corner (point + k) mod 6:
            // for point 3, k is 5 and 8 mod 6 = 2.
            const Hole tip = turned(Hole{8, -4}, static_cast<std::uint64_t>(point));  // the tip of its corner
            QCOMPARE(corner_of(turned(tip, t->turn())), std::optional<std::uint64_t>(2));
        }
    }

    void headline_tags_and_actions_follow_the_state_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("your_turn");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("actions");
        // The round is the turns played divided by the seats, plus one: 14 turns with two seats
        // give 14 / 2 + 1 = 8. Each action is written as label, name and weight.
        QTest::newRow("the viewer's move") << "middle" << "{}" << true << "Your move: pick a peg"
                                           << QStringList{"Round 8 of 150"} << QStringList{"Resign:resign:2"};
        QTest::newRow("blocked") << "blocked" << "{}" << true << "None of your pegs can move: pass"
                                 << QStringList{"Round 8 of 150"} << QStringList{"Pass:pass:0", "Resign:resign:2"};
        QTest::newRow("another seat to move") << "three" << "{}" << false << "Bob to move"
                                              << QStringList{"Round 3 of 100"} << QStringList{};
        // The turn points past the three names, so the headline falls back to "A player" instead
        // of reading beyond the list.
        QTest::newRow("a turn beyond the names") << "three" << R"({"turn": 5})" << false << "A player to move"
                                                 << QStringList{"Round 3 of 100"} << QStringList{};
        QTest::newRow("won home") << "won" << "{}" << false << "Ann wins" << QStringList{} << QStringList{};
        // A result of `home` needs a winner to be announced; without one the headline only says
        // that the game is over.
        QTest::newRow("home without a winner") << "won" << R"({"result": {"end": "home"}})" << false
                                               << "The game is over" << QStringList{} << QStringList{};
        QTest::newRow("everyone else resigned, winner unknown")
            << "won" << R"({"result": {"end": "resign", "winner": 7}})" << false
            << "A player wins: everyone else resigned" << QStringList{} << QStringList{};
        // The end by rounds is a draw even when the result carries a winner. Resign is still
        // offered although the game has a result and it is not the viewer's turn, because actions
        // follow the listed moves alone.
        QTest::newRow("rounds, six seats") << "six" << R"({"result": {"end": "rounds", "winner": 1}})" << false
                                           << "A draw after 50 rounds" << QStringList{} << QStringList{"Resign:resign:2"};
        // The limit counts turns, and the division drops the remainder: 299 turns with four seats
        // are 74 full rounds. The seats are written as arrays here, a form the reader takes as
        // well as objects.
        QTest::newRow("rounds, four seats, 299 turns")
            << "six" << R"({"result": {"end": "rounds"}, "limit": 299, "seats": [[ "a", 0, 3], ["b", 1, 4], ["c", 2, 5], ["d", 3, 0]]})"
            << false << "A draw after 74 rounds" << QStringList{} << QStringList{"Resign:resign:2"};
        // An end the table does not know gets the plain headline, even with a winner named.
        QTest::newRow("an end of its own") << "won" << R"({"result": {"end": "timeout", "winner": 0}})" << false
                                           << "The game is over" << QStringList{} << QStringList{};
        // With no seats the count is divided by one instead of zero, so 4 turns give round 5 and
        // the limit of 10 stays 10. Bob is still named, since names do not come from the state's
        // seats.
        QTest::newRow("no seats") << "three" << R"({"seats": [], "turns": 4, "limit": 10})" << false
                                  << "Bob to move" << QStringList{"Round 5 of 10"} << QStringList{};
    }
    void headline_tags_and_actions_follow_the_state() {
        QFETCH(QString, name);
        QFETCH(QString, fields);
        QFETCH(bool, your_turn);
        QFETCH(QString, headline);
        QFETCH(QStringList, tags);
        QFETCH(QStringList, actions);
        fixture::Table t;
        QVERIFY(t->show(with(qPrintable(name), qPrintable(fields), your_turn)));
        QCOMPARE(t->headline(), headline);
        QStringList tag_texts;
        for (const auto& tag : t->tags()) {
            QCOMPARE(tag.tone, protocol::Tone::Plain);
            tag_texts << tag.text;
        }
        QCOMPARE(tag_texts, tags);
        QStringList action_texts;
        for (const auto& a : t->actions())
            action_texts << QString("%1:%2:%3").arg(a.label, QString::fromUtf8(a.name.data(), a.name.size())).arg(int(a.weight));
        QCOMPARE(action_texts, actions);
    }

    void the_game_records_over_flag_yields_to_the_result() {
        fixture::Table t;
        auto position = fixture::position("middle");
        // The flag alone, with no result in the state, is enough to end the game in the headline.
        position.over = true;
        QVERIFY(t->show(position));
        QCOMPARE(t->headline(), QString("The game is over"));
        position = fixture::position("won");
        // Confirms that this fixture has the flag set too; otherwise the headline below would not
        // show that the result wins over it.
        QVERIFY(position.over);
        QVERIFY(t->show(position));
        QCOMPARE(t->headline(), QString("Ann wins"));
    }

    void seats_read_their_colour_until_they_resign() {
        fixture::Table t;
        t.shown("six");
        QStringList details;
        // Seat 6 is one past the last of the six and has no detail, which the list records as a
        // dash.
        for (protocol::Seat s = 0; s < 7; ++s) details << t->player_detail(s).value_or("-");
        QCOMPARE(details, QStringList({"Red", "Amber", "Green", "Blue", "Purple", "White", "-"}));
        auto position = fixture::position("middle");
        // The colour gives way to "Resigned" for this seat only.
        position.state["seats"][1]["out"] = true;
        QVERIFY(t->show(position));
        QCOMPARE(t->player_detail(1), std::optional<QString>("Resigned"));
        QCOMPARE(t->player_detail(0), std::optional<QString>("Red"));
        // The resigned seat keeps its mark: the peg colour with the seat's shape.
        const auto mark = t->player_mark(1);
        QVERIFY(mark);
        QCOMPARE(mark->fill, morvane_kit::color(0xe8a33d));
        QCOMPARE(mark->border, morvane_kit::color(0x8a5a14));
        QCOMPARE(mark->size, 18.0);
        QCOMPARE(mark->glyph.text, QString("■"));
        QVERIFY(!t->player_mark(2));
        // No new position is shown after the switch, so the colour's name has to be looked up on
        // each call.
        morvane_kit::text::set_language("sv");
        QCOMPARE(t->player_detail(0), std::optional<QString>("Röd"));
    }

    void a_listed_move_leaves_once() {
        fixture::Table t;
        t.shown("middle");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        // This move is listed and empties the list as it leaves, so the second step and the
        // resignation below find nothing to match.
        t->send(Step{{-4, 5}, {{-4, 4}}});
        t->send(Step{{-2, 4}, {{-2, 3}}});
        t->act("resign");
        // The signal is queued, so the spy stays empty until events are processed.
        QCoreApplication::processEvents();
        QCOMPARE(played(spy), std::vector<Json>{j(R"({"type":"move","from":{"q":-4,"r":5},"path":[{"q":-4,"r":4}]})")});
        QVERIFY(t->moves().empty());
        QVERIFY(!t->selected());
        QVERIFY(!spy.front().at(0).value<protocol::Played>().automatic);
    }

    // Each row fills either `action` or `chosen`, and the test takes its route from which one is
    // empty: `act` for a named action, `play_choice` for a JSON move.
    void what_is_not_listed_does_not_leave_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("pass while the server lists none") << "middle" << "pass" << "";
        QTest::newRow("an unknown action") << "blocked" << "undo" << "";
        // This position lists no moves for the viewer, so even resigning has nothing to match.
        QTest::newRow("resign while watching") << "three" << "resign" << "";
        QTest::newRow("a step not listed") << "middle" << ""
                                           << R"({"type":"move","from":{"q":-4,"r":5},"path":[{"q":-3,"r":4}]})";
        // A path has to match a listed move as a whole. The chains of the peg at (−3, 5) pass over
        // (−1, 1) without a listed end there, so stopping at it is refused.
        QTest::newRow("a chain cut short") << "middle" << ""
                                           << R"({"type":"move","from":{"q":-3,"r":5},"path":[{"q":-1,"r":3},{"q":-1,"r":1}]})";
        // Without a path this does not read as a move at all, so it is dropped before the list
        // matters.
        QTest::newRow("not a move") << "middle" << "" << R"({"type":"move","from":{"q":-4,"r":5}})";
        QTest::newRow("a pass not listed") << "middle" << "" << R"({"type":"pass"})";
    }
    void what_is_not_listed_does_not_leave() {
        QFETCH(QString, name);
        QFETCH(QString, action);
        QFETCH(QString, chosen);
        fixture::Table t;
        t.shown(name);
        // A copy taken before the attempt, to show that a refused move leaves the list as it was.
        const auto moves = t->moves();
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        QSignalSpy redraws(t.table.get(), &protocol::Table::changed);
        if (!action.isEmpty()) t->act(action.toStdString());
        else t->play_choice(choice(qPrintable(chosen)));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(t->moves(), moves);
        // An action asks for a redraw even when nothing leaves.
        if (!action.isEmpty()) QVERIFY(redraws.count() > 0);
    }

    void the_handle_plays_a_chosen_move_after_the_update() {
        fixture::Table t;
        // The handle takes ownership of the table, so the fixture's own pointer is empty from here
        // on and `t->` must not be used. The raw pointer stays valid as long as the handle lives.
        auto owned = std::move(t.table);
        auto* table = owned.get();
        protocol::TableHandle handle(std::move(owned));
        QVERIFY(handle.show(fixture::position("blocked")));
        std::vector<Json> sent;
        QObject receiver;
        auto subscription = handle.on_played(&receiver, [&](const protocol::Played& p) { sent.push_back(p.value); });
        // Asking only returns the question to put to the player and sends nothing: resigning needs
        // one, passing does not.
        QCOMPARE(handle.ask("resign"), std::optional(protocol::Ask::resign()));
        QVERIFY(!handle.ask("pass"));
        handle.play_choice(choice(R"({"type":"pass"})"));
        QVERIFY(sent.empty());  // queued until the update is over
        QTRY_COMPARE(sent.size(), std::size_t{1});
        QCOMPARE(sent[0], j(R"({"type":"pass"})"));
        QVERIFY(table->moves().empty());
        // The pass has already emptied the list, so this resignation has nothing to match and the
        // count stays at one.
        handle.act("resign");
        QCoreApplication::processEvents();
        QCOMPARE(sent.size(), std::size_t{1});
        // This table has no drafts to report, so the subscription comes back unconnected.
        QVERIFY(!handle.on_draft(&receiver, [](const protocol::Draft&) {}).connected());
    }

    // What the game screen sees through the handle: redraws after a position, the width
    // the board wants, and the glide of a move on the table's clock.
    void the_handle_redraws_and_sizes_the_board() {
        fixture::Table t;
        auto owned = std::move(t.table);
        auto* table = owned.get();
        protocol::TableHandle handle(std::move(owned));
        QObject receiver;
        int redraws = 0;
        auto subscription = handle.on_change(&receiver, [&] { ++redraws; });
        QCOMPARE(handle.wide(), std::optional<float>());
        QVERIFY(handle.show(fixture::position("middle")));
        // Redraws come through the event loop, so the count is waited for rather than read at
        // once.
        QTRY_VERIFY(redraws > 0);
        // A board is 13 pitches wide plus 22, here with a pitch of 44, which makes 594.
        QCOMPARE(handle.wide(), std::optional<float>(13 * 44 + 22));
        handle.fit(300, 300);
        // 295 is 13 × 21 + 22; a pitch of 22 would need 308 and no longer fit in 300.
        QCOMPARE(handle.wide(), std::optional<float>(295));
        auto chain = fixture::position("middle");
        chain.state["pegs"][1][9] = Json{{"q", 1}, {"r", -4}};  // Bob's (0, 1) stood on (1, −4) before
        // Two positions in a row give two glides: one takes Bob's peg away to (1, −4), the next
        // brings it back as the move of the middle position.
        QVERIFY(handle.show(chain));
        QVERIFY(handle.show(fixture::position("middle")));
        // The redraw after the update draws the first frame of the glide.
        QTRY_VERIFY(table->animating());
        // The second glide waits for the first: 0.3 s, then 0.16 s.
        t.clock.advance(std::chrono::milliseconds(461));
        // Moving the clock does not draw by itself, so the frame is asked for by hand. At 461 ms
        // it falls just past the 460 ms that both glides take together.
        table->frame();
        QVERIFY(!table->animating());
    }

    void a_new_position_keeps_a_pick_only_while_it_still_moves() {
        fixture::Table t;
        t.shown("middle");
        t->clicked({-3, 5});
        QCOMPARE(t->selected(), std::optional<Hole>(Hole{-3, 5}));
        // The same position again still lists a move for the picked peg, so the pick survives.
        t.shown("middle");
        QCOMPARE(t->selected(), std::optional<Hole>(Hole{-3, 5}));
        // Only a pass and a resignation are listed here, so no peg can keep its pick.
        t.shown("blocked");
        QVERIFY(!t->selected());
        t.shown("middle");
        t->clicked({-3, 5});
        t.shown("three");  // no moves at all
        QVERIFY(!t->selected());
    }

    void the_board_cover_names_the_design_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("covered");
        QTest::newRow("felt") << "felt" << "en" << "";
        QTest::newRow("none stored") << "" << "en" << "";
        QTest::newRow("wood") << "wood" << "en" << "Wood";
        QTest::newRow("wood in Swedish") << "wood" << "sv" << "Trä";
        QTest::newRow("night") << "night" << "en" << "Night sky";
        // A stored value that matches no design gives no cover name, the same as the felt.
        QTest::newRow("a value of no choice") << "marble" << "en" << "";
    }
    void the_board_cover_names_the_design() {
        QFETCH(QString, board);
        QFETCH(QString, language);
        QFETCH(QString, covered);
        fixture::Table t;
        // The row with no board leaves the setting untouched, which tests the default and not a
        // stored blank.
        if (!board.isEmpty()) t.set("board", Json(board.toStdString()));
        morvane_kit::text::set_language(language.toStdString());
        // A missing name and an empty one count as equal here.
        QCOMPARE(t->table_covered().value_or(""), covered);
    }

    void recent_marks_the_holes_where_pegs_came_to_rest() {
        fixture::Table t;
        t.shown("start");
        // It lands on the same hole as the first step but under another name, so the result tells
        // which of the two was kept.
        auto third = step(0, R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":0,"r":3}]})", ended_at(0, 3));
        third.names = {"Anna", "Bob"};
        // Every state here ends in a landing, even those of the pass, the resignation and the move
        // that does not read, so those three can only be left out because of their `moved`.
        t->recent({step(0, R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":0,"r":3}]})", ended_at(0, 3)),
                   step(1, R"({"type":"move","from":{"q":1,"r":4},"path":[{"q":1,"r":2}]})", ended_at(1, 2)),
                   step(1, R"({"type":"pass"})", ended_at(2, 2)), step(0, R"({"type":"resign"})", ended_at(3, 2)),
                   step(0, R"({"type":"move"})", ended_at(4, 2)),
                   step(9, R"({"type":"move","from":{"q":0,"r":4},"path":[{"q":0,"r":3}]})", ended_at(-1, 3)),
                   third});
        QStringList marks;
        for (const auto& mark : t->since())
            marks << QString("%1,%2 %3 %4").arg(mark.at.q).arg(mark.at.r).arg(mark.by).arg(mark.seat.value_or(99));
        // Seven steps leave three marks. The later landing on (0, 3) replaces the first and takes
        // its place at the end. Seat 9 has no name, so its mark has a blank one, and it sits at
        // (−1, 3) from the state's `last`, not at the (0, 3) of its `moved`.
        QCOMPARE(marks, QStringList({"1,2 Bob 1", "-1,3  9", "0,3 Anna 0"}));
    }

    void the_descriptor_opens_the_table() {
        const auto& p = chinesecheckers::PROTOCOL;
        QCOMPARE(p.name, std::string_view("chinese-checkers"));
        QCOMPARE(p.version, std::string_view("1.0.2"));
        // 334 is the 13 pitches plus 22 of the board's width at a pitch of 24.
        QCOMPARE(p.min_width, 334.0f);
        QCOMPARE(p.min_height, 379.0f);
        QCOMPARE(p.seats, std::size_t{6});
        QVERIFY(p.replayable);
        QCOMPARE(p.settings.size(), std::size_t{2});
        QCOMPARE(p.tips.size(), std::size_t{3});
        QCOMPARE(p.qml, std::string_view("qrc:/qt/qml/Morvane/Games/ChineseCheckers/StarBoard.qml"));
        // The shared tip comes from the kit, the game's own keys from the game.
        QCOMPARE(QString::fromStdString(p.label_in("board.tip.targets", "en")),
                 QString("Once you pick a piece, the places it may go are marked. The gear can turn that off."));
        QCOMPARE(QString::fromStdString(p.label_in("chinese_checkers.title", "sv")), QString("Kinaschack"));
        kit_fixture::Desk desk;
        const auto handle = p.open(desk.context);
        // The handle's view is the object that the QML board is given, so it has to be the game's
        // own table type.
        QVERIFY(qobject_cast<StarTable*>(handle->view()));
        QCOMPARE(handle->headline(), QString("Chinese checkers"));
    }
};

// The class is declared in a .cpp file, so the moc output for its `Q_OBJECT` has to be included
// below it, or the program does not link.
QTEST_MAIN(StarTableTest)
#include "tst_chinesecheckers_table.moc"

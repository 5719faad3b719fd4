// The table as the game screen drives it: positions and what survives them, the one
// move that may leave per position and the two clicks that send it in each placing
// mode, turns, rings, actions, keys, automation stages, headlines, tags, details,
// replays with their narration, the marks of recent changes and the settings.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/text/text.h"
#include "protocols/velthorn/src/lib/protocol.h"

using namespace velthorn;
using namespace velthorn::view;
using fixture::j;
using morvane_kit::protocol::KeyStroke;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;

namespace {

// The moves that left, in sending order, as compact JSON. The expected texts are compared as
// strings, so they also pin the order of the keys: type, x, y, rotation.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// Joins name and label as "skip:No ranger". The name is a string view with no terminating zero to
// rely on, hence the explicit length.
QStringList names_of(const std::vector<morvane_kit::protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions) out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size())) + ":" + a.label;
    return out;
}

// Puts the tone in front as a number: the 1 in "1 ann: +4 (lake)" is the tone, not a seat or a
// count.
QStringList tag_texts(const std::vector<morvane_kit::protocol::Tag>& tags) {
    QStringList out;
    for (const auto& t : tags) out << QString("%1 %2").arg(int(t.tone)).arg(t.text);
    return out;
}

// Replaces the legal moves and leaves the state alone, so a test can vary what is allowed on one
// and the same board. The moves may be written short, as ["place", 1, 0, 1], or as objects with a
// "type"; the tests use both.
Position with_moves(Position p, const char* moves) {
    p.moves.clear();
    for (const auto& m : j(moves)) p.moves.push_back(m);
    return p;
}

// A position from a fixture, its state patched and its moves replaced when given.
Position arranged(const QString& name, const QString& patch, const QString& moves, const QString& me) {
    // An empty patch becomes "{}", which changes nothing, and an empty viewer becomes ann, who has
    // seat 0. The pointer from toUtf8() stays valid because the temporary lives until the whole
    // call has ended.
    Position p = fixture::patched(name, patch.isEmpty() ? "{}" : patch.toUtf8().constData(),
                                  me.isEmpty() ? "p-ann" : me.toStdString());
    // An empty text keeps the fixture's own moves, while "[]" takes them all away, as the
    // "watching" row needs.
    if (!moves.isEmpty()) p = with_moves(std::move(p), moves.toUtf8().constData());
    return p;
}

// "x,y", or "-" for no square, which lets the data rows state an absent pick as text.
QString square(const std::optional<Square>& s) { return s ? QString("%1,%2").arg(s->x).arg(s->y) : QString("-"); }

// For setup that has to work. QVERIFY would only return from this helper and let the test run on
// with no position, so a failure aborts the program instead. The render at the end lays the board
// out for tests that read it.
void must_show(fixture::Table& t, Position p) {
    const auto shown = t->show(std::move(p));
    if (!shown) qFatal("show: %s", qPrintable(shown.error()));
    t->render();
}

}  // namespace

// Drives the table through its public calls, with no window. A test stores settings if it needs
// them, shows a position, then clicks, acts, stages or presses keys, and reads back the headline,
// the picked square and the turn, with a QSignalSpy on `played` for what leaves. Showing a
// position puts its list of moves in force, and that list decides what can be picked, offered and
// sent. Sending empties it, so a test that wants a second move has to show a position again.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // The expected texts below are English, so the language is put back after every row.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // Without a position there is still a headline, a seat mark and a name to show, while a
    // player's detail, which needs a state, is absent.
    void before_the_first_position() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString("Velthorn"));
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        QVERIFY(!t->player_detail(0));
        QVERIFY(t->player_mark(0));
        // The width is 1088 until the table has been fitted, and then whatever fit() was given.
        QCOMPARE(t->wide(), std::optional<float>(1088));
        t->fit(800, 600);
        QCOMPARE(t->wide(), std::optional<float>(800));
        QVERIFY(!t->table_look());
        QCOMPARE(QString::fromStdString(t->name(0)), QString("A player"));
    }

    // These are literals on purpose: a change to the descriptor has to be repeated here to pass.
    void the_descriptor() {
        QCOMPARE(PROTOCOL.name, std::string_view("velthorn"));
        QCOMPARE(PROTOCOL.version, std::string_view("0.2.2"));
        QCOMPARE(PROTOCOL.seats, std::size_t(5));
        QCOMPARE(PROTOCOL.min_width, 420.0f);
        QCOMPARE(PROTOCOL.min_height, 360.0f);
        QVERIFY(PROTOCOL.replayable);
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(2));
        QCOMPARE(PROTOCOL.explanations.size(), std::size_t(2));
        QVERIFY(PROTOCOL.tips.empty());
    }

    // What counts as the same state: the order of keys does not matter, but one changed value
    // does, and so does the type of a number.
    void an_unchanged_state_keeps_the_choices_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same document") << R"({"later": 1})" << true;
        QTest::newRow("same document, other key order") << "reorder" << true;
        // nlohmann's own == holds 1 and 1.0 to be equal, so a plain comparison of the two
        // documents would not pass this row.
        QTest::newRow("a fraction for an integer") << R"({"later": 1.0})" << false;
        QTest::newRow("one more tile left") << R"({"later": 1, "tiles_left": 41})" << false;
    }
    void an_unchanged_state_keeps_the_choices() {
        QFETCH(QString, patch);
        QFETCH(bool, kept);
        fixture::Table t;
        // `later` is patched in so that the rows have a number to rewrite; written as 1.0 it alone
        // is enough to make the state a different one.
        must_show(t, fixture::patched("start", R"({"later": 1})"));
        t->click_square(1, 0);
        // Sets a hovered square without a pointer, so that the test can follow both the pick and
        // the hover into the next position.
        t->stage("hover_-1_0");
        QCOMPARE(square(t->picked()), QString("1,0"));
        Position again = fixture::patched("start", R"({"later": 1})");
        // This has to come before the patch is parsed, since "reorder" is a marker and not JSON.
        // Inserting the entries from last to first gives the same document with its keys reversed.
        if (patch == "reorder") {
            Json flipped = Json::object();
            std::vector<std::pair<std::string, Json>> entries;
            for (const auto& item : again.state.items()) entries.emplace_back(item.key(), item.value());
            for (auto it = entries.rbegin(); it != entries.rend(); ++it) flipped[it->first] = it->second;
            again.state = flipped;
        } else if (!patch.isEmpty()) {
            // A merge patch overwrites the keys it names and leaves the others, so only the number
            // under test differs.
            again.state.merge_patch(j(patch.toUtf8().constData()));
        }
        // Other moves, the picked square's turn still among them.
        again = with_moves(std::move(again), R"([{"type": "place", "x": 1, "y": 0, "rotation": 1}, {"type": "place", "x": -1, "y": 0, "rotation": 3}])");
        // The new list still allows (1, 0) at turn 1. The pick can therefore be lost only because
        // the state changed, not because its move went away.
        QVERIFY(t->show(std::move(again)));
        QCOMPARE(square(t->picked()), kept ? QString("1,0") : QString("-"));
        QCOMPARE(square(t->hovered()), kept ? QString("-1,0") : QString("-"));
    }

    void the_turn_follows_the_legal_turns_data() {
        QTest::addColumn<int>("turn");  // before the new position
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("picked");
        QTest::newRow("still legal") << 1 << R"([["place", 1, 0, 1], ["place", 1, 0, 3]])" << 1 << true;
        // Turn 1 is gone, and the table goes to the lowest legal turn, 2, although 3 is listed
        // first. The pick goes too, even though (1, 0) can still be played at turn 2.
        QTest::newRow("lowest legal") << 1 << R"([["place", 1, 0, 3], ["place", 1, 0, 2]])" << 2 << false;
        QTest::newRow("no place at all") << 1 << R"([["resign"]])" << 0 << false;
    }
    void the_turn_follows_the_legal_turns() {
        QFETCH(int, turn);
        QFETCH(QString, moves);
        QFETCH(int, after);
        QFETCH(bool, picked);
        fixture::Table t;
        must_show(t, fixture::position("start"));
        // The click does two things the rows depend on: it picks (1, 0) and moves the turn from 0
        // to 1.
        t->click_square(1, 0);  // turn 1 fits there
        QCOMPARE(int(t->turn()), turn);
        // The state is the same as before, so whatever changes now comes from the new list of
        // moves.
        QVERIFY(t->show(with_moves(fixture::position("start"), moves.toUtf8().constData())));
        QCOMPARE(int(t->turn()), after);
        QCOMPARE(t->picked().has_value(), picked);
    }

    // A position has two parts that are taken over separately: its moves always come into force,
    // while the board changes only if the state can be read. The "unreadable" fixture holds 256
    // where a byte is expected.
    void a_state_that_does_not_read_keeps_the_board() {
        fixture::Table t;
        must_show(t, fixture::position("start"));
        // A copy, not the pointer, so that there is something independent to compare with after
        // the failed show.
        const View before = *t->view();
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("invalid value: integer `256`, expected u8"));
        QCOMPARE(*t->view() == before, true);
        // The new position's moves are in force; the one that does not read is gone.
        QCOMPARE(t->moves().size(), std::size_t(3));
        // The buttons already belong to the new position, although the board still shows the old
        // one: "rotate", which "start" offers, is gone and "skip" has come.
        QCOMPARE(names_of(t->actions()), (QStringList{"skip:No ranger", "resign:Resign"}));
        t->act("skip");
        QCOMPARE(sent(spy), QStringList{R"({"type":"skip"})"});
        // Even a first position that does not read stores its moves.
        fixture::Table fresh;
        // With no earlier board to keep, the view stays empty and the headline falls back to the
        // game's name, yet resigning still works from the stored moves.
        QVERIFY(!fresh->show(fixture::position("unreadable")));
        QVERIFY(!fresh->view());
        QCOMPARE(fresh->headline(), QString("Velthorn"));
        QSignalSpy first(fresh.table.get(), &morvane_kit::protocol::Table::played);
        fresh->act("resign");
        QCOMPARE(sent(first), QStringList{R"({"type":"resign"})"});
    }

    void two_clicks_lay_the_tile_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("painted") << "painted";
        QTest::newRow("fit") << "fit";
        QTest::newRow("turns") << "turns";
    }
    // The same sequence has to work in all three placing modes, since the mode changes how squares
    // are marked and turned but not how a move is sent.
    void two_clicks_lay_the_tile() {
        QFETCH(QString, mode);
        fixture::Table t;
        t.set("hints", mode.toStdString());
        must_show(t, fixture::position("start"));
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        // Turn 0 does not fit at (1, 0): the first click turns the tile forward to 1.
        t->click_square(1, 0);
        QCOMPARE(square(t->picked()), QString("1,0"));
        QCOMPARE(int(t->turn()), 1);
        QVERIFY(spy.isEmpty());
        QCOMPARE(t->headline(), QString("Click the square again to place the tile"));
        // Another square moves the pick; a square with no place move drops it.
        t->click_square(0, -1);
        QCOMPARE(square(t->picked()), QString("0,-1"));
        QCOMPARE(int(t->turn()), 0);  // the only fit there, three quarters on
        // No place move names (5, 5), so the pick is dropped and the next click on (1, 0) counts
        // as a first one again.
        t->click_square(5, 5);
        QCOMPARE(square(t->picked()), QString("-"));
        t->click_square(1, 0);
        // The second click on the picked square sends the move and clears both the pick and the
        // list of moves.
        t->click_square(1, 0);
        QCOMPARE(sent(spy), QStringList{R"({"type":"place","x":1,"y":0,"rotation":1})"});
        QVERIFY(t->moves().empty());
        QCOMPARE(square(t->picked()), QString("-"));
        // Nothing more until the next position.
        t->click_square(1, 0);
        t->click_square(1, 0);
        t->act("resign");
        // Still the single placement from before: with the list empty, neither the two clicks nor
        // resigning has anything to send, so a double click cannot play twice.
        QCOMPARE(spy.size(), 1);
    }

    // The counterpart to turning on the first click: (1, 0) takes turns 1 and 3, so with the tile
    // already at 3 the click leaves it there and does not go back to 1.
    void the_turn_that_fits_is_kept() {
        fixture::Table t;
        must_show(t, fixture::position("start"));
        t->rotate();  // 0 → 1
        // Turn 2 is legal nowhere in this position, so rotating steps over it.
        t->rotate();  // 1 → 3
        QCOMPARE(int(t->turn()), 3);
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t->click_square(1, 0);
        t->click_square(1, 0);
        QCOMPARE(sent(spy), QStringList{R"({"type":"place","x":1,"y":0,"rotation":3})"});
    }

    void a_click_that_ends_a_pan_is_ignored() {
        fixture::Table t;
        must_show(t, fixture::position("start"));
        t->zoom_at(2, 0, 0);  // out of fit mode, so that a drag pans
        t->press(100, 100);
        t->move(103, 101, true);
        // Travel is counted over both axes: (103, 101) is 3 + 1 = 4 pixels from the press and
        // still a click, while (103, 102) is 3 + 2 = 5 and a pan.
        QVERIFY(!t->dragged());
        t->move(103, 102, true);  // 5 pixels of travel
        QVERIFY(t->dragged());
        t->release();
        // The release does not clear the dragged mark, because the click arrives after it and has
        // to be recognised as the end of the pan.
        t->click_square(1, 0);
        QCOMPARE(square(t->picked()), QString("-"));
        t->press(100, 100);  // a new press clears it
        t->release();
        t->click_square(1, 0);
        QCOMPARE(square(t->picked()), QString("1,0"));
    }

    void rotate_and_choose_turn_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("steps");  // r: rotate, cN: choose turn N, pX_Y: pick
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("picked");
        // Turn 0 is not legal with these moves, so the table starts such rows at turn 1, the
        // lowest that is.
        const QString one_three = R"([["place", 1, 0, 1], ["place", 2, 0, 3]])";
        // Choosing 3 and rotating once finds no higher legal turn and starts over at the lowest,
        // 1.
        QTest::newRow("from 3 wraps to 1") << one_three << "c3 r" << 1 << "-";
        QTest::newRow("from 0 to 1") << R"([["place", 1, 0, 1], ["place", 2, 0, 3], ["place", 3, 0, 0]])" << "c0 r" << 1 << "-";
        // With a square picked, rotating goes only through the turns that fit there. Picking (1,
        // 0) sets turn 2, its single one, and both rotations stay on it although 1 and 3 are legal
        // at (2, 0).
        QTest::newRow("only the picked square's turns")
            << R"([["place", 1, 0, 2], ["place", 2, 0, 1], ["place", 2, 0, 3]])" << "p1_0 r r" << 2 << "1,0";
        // No move uses turn 2, so the choice is ignored and the turn remains at 1.
        QTest::newRow("a turn nobody uses") << one_three << "c2" << 1 << "-";
        // Turn 3 fits only at (2, 0). An explicit choice of turn wins over the pick, so the turn
        // becomes 3 and the pick of (1, 0) is dropped.
        QTest::newRow("legal elsewhere drops the pick") << one_three << "p1_0 c3" << 3 << "-";
        QTest::newRow("legal here keeps the pick") << one_three << "p2_0 c3" << 3 << "2,0";
        QTest::newRow("nothing to turn") << R"([["resign"]])" << "r c1" << 0 << "-";
    }
    void rotate_and_choose_turn() {
        QFETCH(QString, moves);
        QFETCH(QString, steps);
        QFETCH(int, turn);
        QFETCH(QString, picked);
        fixture::Table t;
        must_show(t, with_moves(fixture::position("start"), moves.toUtf8().constData()));
        // Picks go through the automation stage and not through a click, so "p1_0" becomes
        // "pick_1_0" and can never turn into a second click that sends.
        for (const auto& step : steps.split(' ')) {
            if (step == "r") t->rotate();
            else if (step.startsWith('c')) t->choose_turn(static_cast<std::uint8_t>(step.mid(1).toInt()));
            else t->stage(("pick_" + step.mid(1)).toStdString());
        }
        QCOMPARE(int(t->turn()), turn);
        QCOMPARE(square(t->picked()), picked);
    }

    // The numbers are spots as the moves name them, not places in a list: spots 0 and 2 may be
    // taken and 1 may not.
    void rings_take_two_clicks() {
        fixture::Table t;
        must_show(t, with_moves(fixture::position("ranger"), R"([["ranger", 0], ["ranger", 2], ["skip"]])"));
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t->click_ring(0);
        QCOMPARE(t->pending(), std::optional<std::size_t>(0));
        QCOMPARE(t->headline(), QString("Click the ring again to post the ranger"));
        // A click on another legal ring moves the pending choice there and sends nothing, just as
        // a second square moves the pick.
        t->click_ring(2);
        QCOMPARE(t->pending(), std::optional<std::size_t>(2));
        t->click_ring(1);  // no move posts there
        QVERIFY(!t->pending());
        // A number below zero belongs to no spot and must neither choose nor send anything.
        t->click_ring(-1);
        QVERIFY(spy.isEmpty());
        t->click_ring(2);
        t->click_ring(2);
        QCOMPARE(sent(spy), QStringList{R"({"type":"ranger","spot":2})"});
        // Spot 0 was legal a moment ago, but the sent move has emptied the list, so these two
        // clicks have no effect.
        t->click_ring(0);
        t->click_ring(0);
        QCOMPARE(spy.size(), 1);
    }

    // A position where posting is the only legal move still offers the rings.
    void a_post_is_offered_skip_or_not_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("rings");
        QTest::addColumn<QStringList>("actions");
        // Rings come only from the ranger moves and the skip button only from the skip move, so
        // each is offered with or without the other.
        QTest::newRow("post or skip") << R"([["ranger", 0], ["skip"]])" << 1 << QStringList{"skip:No ranger"};
        QTest::newRow("post alone") << R"([["ranger", 0]])" << 1 << QStringList{};
        QTest::newRow("skip alone") << R"([["skip"]])" << 0 << QStringList{"skip:No ranger"};
    }
    void a_post_is_offered_skip_or_not() {
        QFETCH(QString, moves);
        QFETCH(int, rings);
        QFETCH(QStringList, actions);
        fixture::Table t;
        must_show(t, with_moves(fixture::position("ranger"), moves.toUtf8().constData()));
        // The headline is the same in all three rows, even where there is no ring to click.
        QCOMPARE(t->headline(), QString("Click a ring to post a ranger, or go on without one"));
        QCOMPARE(int(t->board().rings.size()), rings);
        QCOMPARE(names_of(t->actions()), actions);
        // The row with only a skip ends here, as there is no first ring for the clicks below.
        if (rings == 0) return;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t->click_ring(int(t->board().rings[0].spot));
        QCOMPARE(t->headline(), QString("Click the ring again to post the ranger"));
        // The spot is read from the board again instead of being kept, since the first click has
        // changed what the board shows.
        t->click_ring(int(t->board().rings[0].spot));
        QCOMPARE(sent(spy), QStringList{R"({"type":"ranger","spot":0})"});
    }

    // The rotate button needs at least two different legal turns and a mode other than "turns";
    // the other buttons follow their moves directly.
    void actions_follow_the_moves_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("painted, several turns") << "painted" << "start" << "" << QStringList{"rotate:Turn the tile", "resign:Resign"};
        QTest::newRow("turns mode never rotates") << "turns" << "start" << "" << QStringList{"resign:Resign"};
        // Two squares but a single turn: both moves use turn 2, so rotating would change nothing
        // and the button is left out.
        QTest::newRow("one turn only") << "fit" << "start" << R"([["place", 1, 0, 2], ["place", 4, 0, 2]])" << QStringList{};
        QTest::newRow("ranger") << "painted" << "ranger" << "" << QStringList{"skip:No ranger", "resign:Resign"};
        // An explicit empty list, unlike the empty text in the rows above, which keeps the
        // fixture's moves.
        QTest::newRow("watching") << "painted" << "theirs" << "[]" << QStringList{};
    }
    void actions_follow_the_moves() {
        QFETCH(QString, mode);
        QFETCH(QString, fixture);
        QFETCH(QString, moves);
        QFETCH(QStringList, actions);
        fixture::Table t;
        t.set("hints", mode.toStdString());
        must_show(t, arranged(fixture, "", moves, ""));
        QCOMPARE(names_of(t->actions()), actions);
    }

    void act_sends_only_what_is_legal() {
        fixture::Table t;
        must_show(t, fixture::position("start"));
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        // An action name that is known but not legal is treated like one that does not exist:
        // nothing leaves.
        t->act("skip");  // not legal here
        t->act("nonsense");
        QVERIFY(spy.isEmpty());
        t->act("rotate");
        // Rotating is handled inside the table and sends no move, which is why the next check
        // finds only the resignation.
        QCOMPARE(int(t->turn()), 1);
        t->act("resign");
        QCOMPARE(sent(spy), QStringList{R"({"type":"resign"})"});
        // A move that is not listed never leaves, even asked for directly.
        must_show(t, fixture::position("start"));
        // send() checks the list itself, so a caller that goes round the clicks and buttons meets
        // the same rule. The position was shown again first, as resigning had emptied the list.
        t->send(Place{7, 7, 0});
        t->send(Skip{});
        QCOMPARE(spy.size(), 1);
    }

    // Keys count turns from one, so "2" means turn 1 and "4" means turn 3. The second to last
    // column says whether the table takes the key, the last one where the turn ends up.
    void keys_choose_a_turn_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("modifier");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("turn");
        QTest::newRow("2") << "turns" << "2" << "" << true << 1;
        // The key is read as a number and not compared as a character, so a plus sign or a leading
        // zero makes no difference: both "+4" and "04" give 4 and so turn 3.
        QTest::newRow("+4") << "turns" << "+4" << "" << true << 3;
        QTest::newRow("04") << "turns" << "04" << "" << true << 3;
        // Key 3 stands for turn 2, which no move uses here. The key is still taken, but the turn
        // stays at 0.
        QTest::newRow("unused turn still counts") << "turns" << "3" << "" << true << 0;
        QTest::newRow("shift") << "turns" << "2" << "shift" << true << 1;
        QTest::newRow("function") << "turns" << "2" << "function" << true << 1;
        QTest::newRow("0") << "turns" << "0" << "" << false << 0;
        QTest::newRow("5") << "turns" << "5" << "" << false << 0;
        QTest::newRow("-1") << "turns" << "-1" << "" << false << 0;
        QTest::newRow("+") << "turns" << "+" << "" << false << 0;
        QTest::newRow("letter") << "turns" << "t" << "" << false << 0;
        // Anything outside 1 to 4 is left to others, including a number too large for the byte
        // that holds a turn.
        QTest::newRow("256") << "turns" << "256" << "" << false << 0;
        // Control, alt and platform make the key part of some other shortcut, so the table does
        // not take it; shift and function do not have that effect.
        QTest::newRow("control") << "turns" << "2" << "control" << false << 0;
        QTest::newRow("alt") << "turns" << "2" << "alt" << false << 0;
        QTest::newRow("platform") << "turns" << "2" << "platform" << false << 0;
        // Digits choose a turn only in the "turns" mode; in the other two the key is not taken at
        // all.
        QTest::newRow("painted") << "painted" << "2" << "" << false << 0;
        QTest::newRow("fit") << "fit" << "2" << "" << false << 0;
    }
    void keys_choose_a_turn() {
        QFETCH(QString, mode);
        QFETCH(QString, key);
        QFETCH(QString, modifier);
        QFETCH(bool, handled);
        QFETCH(int, turn);
        fixture::Table t;
        t.set("hints", mode.toStdString());
        must_show(t, fixture::position("start"));  // turns 0, 1 and 3 are legal
        KeyStroke stroke{key.toStdString()};
        stroke.shift = modifier == "shift";
        stroke.function = modifier == "function";
        stroke.control = modifier == "control";
        stroke.alt = modifier == "alt";
        stroke.platform = modifier == "platform";
        QCOMPARE(t->key(stroke), handled);
        QCOMPARE(int(t->turn()), turn);
    }

    // The mode is right and the key is right, but the position has no tile to place, so the key is
    // not taken.
    void keys_need_a_placement() {
        fixture::Table t;
        t.set("hints", "turns");
        must_show(t, fixture::position("ranger"));
        QVERIFY(!t->key(KeyStroke{"2"}));
    }

    // Stages are text commands made of a word and numbers joined by underscores. What cannot be
    // read is ignored and leaves the table as it was.
    void stages_data() {
        QTest::addColumn<QString>("stages");
        QTest::addColumn<QString>("hovered");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("turn");
        QTest::newRow("hover") << "hover_3_-1" << "3,-1" << "-" << 0;
        // Parts that are not numbers are passed over and the rest are used in order: "a" and "x"
        // drop out, leaving 3 and -1.
        QTest::newRow("hover skips what is no number") << "hover_a_3_x_-1" << "3,-1" << "-" << 0;
        QTest::newRow("hover needs two") << "hover_1" << "-" << "-" << 0;
        // 2147483648 is one more than a signed 32-bit number can hold, so it is passed over like a
        // word, and the 1 left over is too few for a square.
        QTest::newRow("hover past i32") << "hover_2147483648_1" << "-" << "-" << 0;
        QTest::newRow("pick turns to fit") << "pick_1_0" << "-" << "1,0" << 1;
        // Staging a pick sets it and does not act as a click, so repeating it leaves the square
        // picked and sends nothing.
        QTest::newRow("pick twice sends nothing") << "pick_1_0 pick_1_0" << "-" << "1,0" << 1;
        // The failed second pick clears the first one, but the turn that the first had set, 1,
        // stays.
        QTest::newRow("pick where nothing fits") << "pick_1_0 pick_9_9" << "-" << "-" << 1;
        QTest::newRow("turn") << "turn_3" << "-" << "-" << 3;
        QTest::newRow("turn with plus") << "turn_+1" << "-" << "-" << 1;
        // A sign without digits is no number, so the turn keeps its starting value of 0.
        QTest::newRow("turn +") << "turn_+" << "-" << "-" << 0;
        QTest::newRow("turn -") << "turn_-" << "-" << "-" << 0;
        QTest::newRow("turn alone") << "turn_" << "-" << "-" << 0;
        QTest::newRow("unknown") << "spin_3" << "-" << "-" << 0;
    }
    void stages() {
        QFETCH(QString, stages);
        QFETCH(QString, hovered);
        QFETCH(QString, picked);
        QFETCH(int, turn);
        fixture::Table t;
        must_show(t, fixture::position("start"));
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        for (const auto& stage : stages.split(' ')) t->stage(stage.toStdString());
        QCOMPARE(square(t->hovered()), hovered);
        QCOMPARE(square(t->picked()), picked);
        QCOMPARE(int(t->turn()), turn);
        // Holds for every row: no stage, known or not, makes a move leave.
        QVERIFY(spy.isEmpty());
    }

    // An empty patch, moves or viewer column means the fixture as it is, seen by ann. The rows
    // cover the order of precedence: a waiting second click comes first, then a resignation, then
    // the hint for the phase.
    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("then");  // pick, ring
        QTest::addColumn<QString>("headline");
        QTest::newRow("painted") << "start" << "" << "" << "" << "painted" << "" << "Click a marked spot: the tile turns to fit";
        QTest::newRow("fit") << "start" << "" << "" << "" << "fit" << "" << "Click a marked square: the tile turns to fit";
        QTest::newRow("turns") << "start" << "" << "" << "" << "turns" << "" << "Pick a turn of your tile, then click a lit square";
        QTest::newRow("picked") << "start" << "" << "" << "" << "turns" << "pick" << "Click the square again to place the tile";
        // Both kinds of move are legal here, and the hint for placing is chosen although the skip
        // is listed first.
        QTest::newRow("placing wins over posting") << "start" << "" << R"([["skip"], ["place", 1, 0, 1]])" << "" << "painted" << ""
                                                   << "Click a marked spot: the tile turns to fit";
        QTest::newRow("ranger") << "ranger" << "" << "" << "" << "painted" << "" << "Click a ring to post a ranger, or go on without one";
        QTest::newRow("ring pending") << "ranger" << "" << "" << "" << "painted" << "ring" << "Click the ring again to post the ranger";
        QTest::newRow("their placing") << "theirs" << "" << "" << "" << "painted" << "" << "bob is placing a tile";
        QTest::newRow("their ranger") << "theirs" << R"({"phase": "ranger"})" << "" << "" << "painted" << "" << "bob may post a ranger";
        // Phase names are matched exactly, so "Over" with a capital is not the end of the game and
        // is worded like placing.
        QTest::newRow("a phase not named") << "theirs" << R"({"phase": "Over"})" << "" << "" << "painted" << "" << "bob is placing a tile";
        // No player has seat 4, so the neutral name stands in and the headline still reads as a
        // sentence.
        QTest::newRow("a seat nobody has") << "theirs" << R"({"turn_seat": 4})" << "" << "" << "painted" << "" << "A player is placing a tile";
        QTest::newRow("you won") << "over" << "" << "" << "" << "painted" << "" << "You won with 21 points";
        // The same finished game seen by bob: ann's win is told by name and no longer as "You".
        QTest::newRow("they won") << "over" << "" << "" << "p-bob" << "painted" << "" << "ann won with 21 points";
        QTest::newRow("one point") << "over" << R"({"winner_seats": [1]})" << "" << "" << "painted" << "" << "bob won with 1 point";
        // A winner missing from the list of points counts as having 0, and the plural is used for
        // it.
        QTest::newRow("winner without points") << "over" << R"({"points": []})" << "" << "" << "painted" << "" << "You won with 0 points";
        // Both seats of two have won, which makes it a draw whatever the order of the winners; 1
        // also checks the singular.
        QTest::newRow("draw") << "over" << R"({"winner_seats": [1, 0], "points": [1, 1]})" << "" << "" << "painted" << ""
                              << "A draw: everyone has 1 point";
        // Two winners against three entries of points: seat 1 did not win, so this is a shared win
        // and not a draw. Seat 2 has no player and gets the neutral name.
        QTest::newRow("shared") << "over" << R"({"winner_seats": [0, 2], "points": [21, 1, 21]})" << "" << "" << "painted" << ""
                                << "ann, A player share the win with 21 points each";
        QTest::newRow("no winner") << "over" << R"({"winner_seats": []})" << "" << "" << "painted" << "" << "The game is over";
        QTest::newRow("resigned, your turn") << "start" << R"({"resigned_seat": 1})" << "" << "" << "painted" << ""
                                             << "bob resigned. Your turn";
        // A picked square needs its instruction more than the news of the resignation, so the pick
        // replaces it.
        QTest::newRow("resigned, then picked") << "start" << R"({"resigned_seat": 1})" << "" << "" << "painted" << "pick"
                                               << "Click the square again to place the tile";
        QTest::newRow("resigned, ranger") << "ranger" << R"({"resigned_seat": 1})" << "" << "" << "painted" << ""
                                          << "bob resigned. Your turn";
        QTest::newRow("resigned, ring pending") << "ranger" << R"({"resigned_seat": 1})" << "" << "" << "painted" << "ring"
                                                << "Click the ring again to post the ranger";
        QTest::newRow("resigned, their turn") << "theirs" << R"({"resigned_seat": 0})" << "" << "" << "painted" << ""
                                              << "ann resigned. bob is playing";
        QTest::newRow("resigned, you won") << "over" << R"({"resigned_seat": 1})" << "" << "" << "painted" << ""
                                           << "bob resigned and you won";
        QTest::newRow("resigned, they won") << "over" << R"({"resigned_seat": 1})" << "" << "p-bob" << "painted" << ""
                                            << "bob resigned and ann won";
        // With more than one winner the resignation is not mentioned, and the usual wording for a
        // draw is used.
        QTest::newRow("resigned, several winners") << "over" << R"({"resigned_seat": 1, "winner_seats": [0, 1]})" << ""
                                                   << "" << "painted" << "" << "A draw: everyone has 21 points";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(QString, moves);
        QFETCH(QString, me);
        QFETCH(QString, mode);
        QFETCH(QString, then);
        QFETCH(QString, headline);
        fixture::Table t;
        t.set("hints", mode.toStdString());
        must_show(t, arranged(fixture, patch, moves, me));
        if (then == "pick") t->click_square(1, 0);
        if (then == "ring") t->click_ring(0);
        QCOMPARE(t->headline(), headline);
    }

    void no_viewer_never_wins() {
        fixture::Table t;
        Position p = fixture::position("over");
        // Someone who only looks on has no seat, so even the winner in seat 0 is named and not
        // addressed as "You".
        p.me.reset();
        must_show(t, std::move(p));
        QCOMPARE(t->headline(), QString("ann won with 21 points"));
    }

    void tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("nothing to tell") << "start" << "" << QStringList{};
        // The set-aside count comes first with tone 0 and the scorings follow with tone 1. Seats
        // that scored together share one tag, as "ann, bob" do.
        QTest::newRow("three of four scorings")
            << "scored" << ""
            << QStringList{"0 Set aside: 2", "1 ann, bob: +3 (trail)", "1 ann: +4 (lake)", "1 bob: +9 (lodge)"};
        // Seat 3 has no player in this fixture, so the tag uses the neutral name and is not left
        // out.
        QTest::newRow("unknown seat") << "ranger"
                                      << R"({"last": {"scored": [{"kind": "lake", "points": 2, "seats": [3]}]}})"
                                      << QStringList{"1 A player: +2 (lake)"};
    }
    void tags() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(QStringList, tags);
        fixture::Table t;
        must_show(t, arranged(fixture, patch, "", ""));
        QCOMPARE(tag_texts(t->tags()), tags);
    }

    void player_details_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("detail");
        QTest::newRow("plural") << "" << 0 << "13 points · 6 rangers";
        QTest::newRow("singular") << R"({"points": [13, 1], "supply": [6, 1]})" << 1 << "1 point · 1 ranger";
        // For a player who is out, "Resigned" takes the place in front and the number of rangers
        // is dropped, while the points stay.
        QTest::newRow("resigned") << R"({"points": [13, 4], "out": [false, true]})" << 1 << "Resigned · 4 points";
        // A seat beyond the ends of both lists reads as zero points and zero rangers.
        QTest::newRow("past the lists") << "" << 4 << "0 points · 0 rangers";
    }
    void player_details() {
        QFETCH(QString, patch);
        QFETCH(int, seat);
        QFETCH(QString, detail);
        fixture::Table t;
        must_show(t, arranged("scored", patch, "", ""));
        QCOMPARE(t->player_detail(static_cast<std::size_t>(seat)), std::optional<QString>(detail));
    }

    // No position is shown: the mark depends on the seat number alone, and a number beyond the
    // five seats, such as 7, still gets one. The border contrasts with the fill, dark around seat
    // 7's bright disc and light around seat 4's dark one.
    void the_seat_mark_is_a_ranger_disc() {
        fixture::Table t;
        const auto seven = t->player_mark(7);
        QVERIFY(seven);
        QCOMPARE(seven->fill, morvane_kit::color(0x9b5de5));
        QCOMPARE(seven->border, morvane_kit::color(0x0b0908));
        const auto four = t->player_mark(4);
        QCOMPARE(four->fill, morvane_kit::color(0x2a2a33));
        QCOMPARE(four->border, morvane_kit::color(0xf4f1ea));
        QCOMPARE(four->size, 18.0);
    }

    void recent_marks_the_squares_laid() {
        fixture::Table t;
        auto steps = fixture::steps();
        auto again = steps[0];
        // A copy of the first step under bob's seat, so that the same square (1, 0) is laid twice
        // by different players.
        again.seat = 1;
        t->recent({steps[0], steps[1], steps[2], again});
        QStringList marks;
        for (const auto& m : t->since()) marks << QString("%1,%2 %3").arg(m.at.x).arg(m.at.y).arg(m.by);
        // Four steps give two marks. The ranger post has no square to mark, and the second tile at
        // (1, 0) does not add a mark but changes the name on the first, which keeps its place in
        // the list.
        QCOMPARE(marks, (QStringList{"1,0 bob", "0,-1 bob"}));
        t->recent({steps[1], steps[3], steps[4]});
        // A post, a skip and a resignation lay nothing. The list is empty because each call
        // replaces the marks of the one before.
        QVERIFY(t->since().empty());
    }

    void replays_narrate_each_step_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("narration");
        QTest::newRow("placed") << 0 << "ann placed a tile";
        // The feature in brackets is not part of the move; it is read from the `last` entry of the
        // step's state, as narration_edges() shows by removing it.
        QTest::newRow("posted") << 1 << "ann posted a ranger (lake)";
        QTest::newRow("placed by bob") << 2 << "bob placed a tile";
        QTest::newRow("skipped") << 3 << "bob posted no ranger";
        QTest::newRow("resigned") << 4 << "bob resigned";
    }
    void replays_narrate_each_step() {
        QFETCH(int, step);
        QFETCH(QString, narration);
        fixture::Table t;
        must_show(t, fixture::position("start"));
        QVERIFY(t->replay(fixture::steps()[static_cast<std::size_t>(step)]));
        QCOMPARE(t->caption(), narration);
        // The position underneath still has legal moves, but nothing may be played from a step of
        // a replay.
        QVERIFY(t->playable().empty());
        QVERIFY(t->actions().empty());
    }

    void narration_edges() {
        fixture::Table t;
        auto step = fixture::steps()[1];
        // A post on a state without its placement names no feature.
        step.state.erase("last");
        QVERIFY(t->replay(step));
        QCOMPARE(t->caption(), QString("ann posted a ranger ()"));
        step.seat = 9;
        step.moved = j(R"({"type": "nothing"})");
        // An unknown kind of move does not make the replay fail: the state is shown and only the
        // caption is empty.
        QVERIFY(t->replay(step));
        QCOMPARE(t->caption(), QString());
        step.moved = j(R"({"type": "skip"})");
        QVERIFY(t->replay(step));
        QCOMPARE(t->caption(), QString("A player posted no ranger"));
    }

    // A replayed step lies over the live position. While it is there it decides the board and the
    // headline and blocks all input; positions that arrive meanwhile are stored underneath and
    // appear once the replay ends.
    void a_replay_shows_the_step_and_then_the_live_state() {
        fixture::Table t;
        t.set("hints", "turns");
        must_show(t, fixture::position("start"));
        t->click_square(1, 0);
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        QVERIFY(t->replay(fixture::steps()[4]));
        QCOMPARE(t->headline(), QString("bob resigned and you won"));
        QVERIFY(!t->picked());
        // Nothing is offered or sent while the step is shown.
        t->click_square(1, 0);
        t->click_square(1, 0);
        t->act("resign");
        t->rotate();
        // The mode is "turns" and "start" has turn 1 among its moves, so without the replay this
        // key would be taken.
        QVERIFY(!t->key(KeyStroke{"2"}));
        QVERIFY(spy.isEmpty());
        // A step that does not read keeps the step shown before.
        auto broken = fixture::steps()[0];
        // `phase` is a required field, so removing it makes the state unreadable.
        broken.state.erase("phase");
        const auto failed = t->replay(broken);
        QVERIFY(!failed);
        QCOMPARE(failed.error(), QString("missing field `phase`"));
        QCOMPARE(t->caption(), QString("bob resigned"));
        // New positions go on underneath.
        QVERIFY(t->show(fixture::position("ranger")));
        // The step is still on view, with its phase "over", although "ranger" has just been
        // accepted as the live position.
        QCOMPARE(t->shown_view()->phase, std::string("over"));
        // An empty step ends the replay, and the headline is now that of "ranger", not of "start",
        // where the replay began.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->headline(), QString("Click a ring to post a ranger, or go on without one"));
    }

    void the_handle_passes_the_table_on() {
        fixture::Table t;
        // The handle owns a second table of its own; the fixture lends only its context and its
        // clock.
        morvane_kit::protocol::TableHandle handle(std::make_unique<VelthornTable>(t.desk.context, t.clock));
        QVERIFY(handle.show(fixture::position("start")));
        QCOMPARE(handle.headline(), QString("Click a marked spot: the tile turns to fit"));
        QCOMPARE(handle.wide(), std::optional<float>(1088));
        QVERIFY(!handle.table_look());
        std::vector<Json> played;
        QObject receiver;
        auto subscription = handle.on_played(&receiver, [&](const Played& p) { played.push_back(p.value); });
        handle.stage("pick_-1_0");
        handle.act("resign");
        // This runs the event loop until the move has arrived, so the check holds whether the
        // handle passes it on at once or later. One entry also shows that the staged pick sent
        // nothing.
        QTRY_COMPARE(played.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(played[0].dump()), QString(R"({"type":"resign"})"));
        QVERIFY(handle.settled());
    }

    void settings_migrate_and_choose_data() {
        QTest::addColumn<QString>("board");  // stored before; "" for nothing
        QTest::addColumn<QString>("hints");
        QTest::addColumn<QString>("board_after");  // "" for nothing
        QTest::addColumn<QString>("hints_after");
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("background");
        // A placing mode found under "board" moves to "hints" when nothing is stored there. The
        // "board" key is then gone, and the palette is summer's.
        QTest::newRow("fit moves over") << "fit" << "" << "" << "fit" << int(Mode::Fit) << 0x1f2a30u;
        QTest::newRow("a design stays") << "winter" << "" << "winter" << "" << int(Mode::Painted) << 0x1b2433u;
        // "hints" already has a value, so nothing is moved or overwritten. "turns" stays under
        // "board", where it names no design and so gives summer's background, and the mode comes
        // from "hints".
        QTest::newRow("both kept") << "turns" << "painted" << "turns" << "painted" << int(Mode::Painted) << 0x1f2a30u;
        QTest::newRow("autumn and turns") << "autumn" << "turns" << "autumn" << "turns" << int(Mode::Turns) << 0x2a2320u;
        QTest::newRow("nothing stored") << "" << "" << "" << "" << int(Mode::Painted) << 0x1f2a30u;
    }
    void settings_migrate_and_choose() {
        QFETCH(QString, board);
        QFETCH(QString, hints);
        QFETCH(QString, board_after);
        QFETCH(QString, hints_after);
        QFETCH(int, mode);
        QFETCH(quint32, background);
        fixture::Table t;
        // An empty column leaves the key out of the store altogether, which is not the same as
        // storing an empty text.
        if (!board.isEmpty()) t.set("board", board.toStdString());
        if (!hints.isEmpty()) t.set("hints", hints.toStdString());
        // The store is read only after a render, so that the table has had its chance to move the
        // value over.
        t->render();
        const auto* game = morvane_kit::settings::at(t.desk.store().root, {"players", "p", "games", "velthorn"});
        // Returns an empty text both when the game has no entry and when the key is missing,
        // matching the "" of the rows.
        const auto value = [&](const char* key) {
            if (!game || !game->contains(key)) return QString();
            return QString::fromStdString((*game)[key].get<std::string>());
        };
        QCOMPARE(value("board"), board_after);
        QCOMPARE(value("hints"), hints_after);
        QCOMPARE(int(t->mode()), mode);
        QCOMPARE(t->palette()[0], background);
    }

    // Only a text can name a placing mode. A number under "board" is neither moved to "hints" nor
    // removed, and the mode stays at the default.
    void a_number_stored_is_no_placing_mode() {
        fixture::Table t;
        t.set("board", 3);
        t->render();
        QCOMPARE(t.desk.store().root["players"]["p"]["games"]["velthorn"]["board"], Json(3));
        QCOMPARE(int(t->mode()), int(Mode::Painted));
    }
};

QTEST_MAIN(TestTable)
#include "tst_velthorn_table.moc"

// The table as the game screen drives it through its handle: positions, the take in two
// clicks among the legal moves and the one move that may leave per position, buttons,
// stage texts, tags and player lines, headlines and standings, width, replay and
// recent takes, and the fades of new stones on the table's clock.

#include <QSignalSpy>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"
#include "protocols/runnelby/src/lib/protocol.h"

using namespace runnelby;
using namespace runnelby::view;
using fixture::j;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using morvane_kit::protocol::TableHandle;
using namespace std::chrono_literals;

namespace {

// One compact JSON text per move that left, in the order of sending, so a test checks the number
// of moves and their content in one comparison.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// The table behind a handle, as the game screen holds it.
struct Handled {
    // The order of the members counts. The spy is set up while the fixture still owns the table,
    // before the constructor's body moves it; the table object itself stays where it is, so the
    // spy keeps listening. On destruction the spy goes first, then the handle with the table, and
    // the fixture with the desk and clock that the table uses goes last.
    fixture::Table t;
    TableHandle* handle = nullptr;
    std::unique_ptr<TableHandle> owned;
    QSignalSpy played{t.table.get(), &morvane_kit::protocol::Table::played};
    Handled() {
        // The handle owns the table; the fixture keeps its desk and clock.
        owned = std::make_unique<TableHandle>(std::move(t.table));
        handle = owned.get();
    }
    // The cast holds because the constructor gave the handle a RunnelbyTable.
    RunnelbyTable& table() { return *static_cast<RunnelbyTable*>(handle->view()); }
    // A failed QVERIFY returns from this helper alone: it marks the test as failed, but the
    // calling test goes on.
    void show(const QString& name, std::string_view me = "p-ann") { QVERIFY(handle->show(fixture::position(name, me))); }
};

Taking pool(std::uint64_t n, std::uint64_t c) { return {Source::Pool, n, c}; }
// The basin has no number, so its pool stays empty; 0 would mean the first pool.
Taking basin(std::uint64_t c) { return {Source::Basin, std::nullopt, c}; }

// Collects the names that act() takes, not the labels shown on the buttons. The length is passed
// along, so the name need not end in a zero byte.
QStringList labels(const std::vector<morvane_kit::protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions) out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size()));
    return out;
}

}  // namespace

class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and sets English again, the language in which the expected texts are
    // written.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void a_position_brings_its_view_and_the_moves_that_read() {
        Handled h;
        h.show("middle");
        QVERIFY(h.table().view());
        QCOMPARE(h.table().view()->round, std::uint64_t(2));
        // The entry of another type is left out; the resignation closes the list.
        QCOMPARE(h.table().legal().back(), Move(Resign{}));
        // One less than the server sent, for the one entry that does not read.
        QCOMPARE(h.table().legal().size(), fixture::position("middle").moves.size() - 1);
        QCOMPARE(h.table().position()->names.at(2), std::string("cy"));
    }

    // A failed show() is not without effect: the view stays, while the move list is replaced and
    // the pick dropped. Otherwise a click could send a take from a list that the server has
    // already withdrawn.
    void an_unreadable_state_keeps_the_old_board_and_takes_the_new_moves() {
        Handled h;
        h.show("middle");
        h.table().pick(pool(0, 1));
        Position bad = fixture::position("unreadable");
        // The state is unreadable but the moves are fine, and they hold no take at all.
        bad.moves = {j(R"({"type":"resign"})")};
        const auto shown = h.handle->show(bad);
        QVERIFY(!shown);
        QVERIFY2(shown.error().contains("missing field `seat`"), qPrintable(shown.error()));
        QVERIFY(!shown.error().contains("line"));
        QCOMPARE(h.table().view()->round, std::uint64_t(2));
        QVERIFY(!h.table().picked());
        // The same pick that was accepted above is refused now, since the new list has no take to
        // match it. The headline below still comes from the old view.
        h.table().pick(pool(0, 1));
        QVERIFY(!h.table().picked());
        QCOMPARE(h.handle->headline(), QString("Your turn: take a colour from a pool or the basin"));
    }

    // Two clicks: what to take, then where. Keys are the board's click areas.
    void a_take_in_two_clicks_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("move");  // empty: nothing leaves
        QTest::addColumn<bool>("picked");   // a pick is still held at the end
        // In a click key the last number of a pool is the stone's place in it, not its colour. The
        // stage texts further down, such as "pool-0-1", give the colour. Here both happen to be 1.
        QTest::newRow("a pool's stones into a lit row") << QStringList{"pick-pool-0-1", "row-0-2"}
                                                        << R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":2})" << false;
        // The stone at place 1 of pool 2 has colour 2, and the move carries the colour.
        QTest::newRow("any stone of the colour picks the group") << QStringList{"pick-pool-2-1", "row-0-4"}
                                                                 << R"({"type":"take","from":"pool","pool":2,"colour":2,"into":"row","row":4})" << false;
        QTest::newRow("the basin's colour onto the ballast") << QStringList{"pick-basin-3", "ballast-0"}
                                                             << R"({"type":"take","from":"basin","colour":3,"into":"ballast"})" << false;
        // A click on a row that is not lit changes nothing; the pick stays and waits for another
        // target.
        QTest::newRow("a row no take goes into") << QStringList{"pick-pool-0-1", "row-0-3"} << "" << true;
        QTest::newRow("a take only the ballast holds: no row") << QStringList{"pick-pool-3-2", "row-0-2"} << "" << true;
        QTest::newRow("a take only the ballast holds: the ballast") << QStringList{"pick-pool-3-2", "ballast-0"}
                                                                    << R"({"type":"take","from":"pool","pool":3,"colour":4,"into":"ballast"})" << false;
        QTest::newRow("a row before any pick") << QStringList{"row-0-2", "ballast-0"} << "" << false;
        // The second click on the same stones drops the pick, so the row clicked third has nothing
        // to take.
        QTest::newRow("the same stones twice put them back") << QStringList{"pick-pool-0-1", "pick-pool-0-1", "row-0-2"} << "" << false;
        QTest::newRow("another colour of the pool replaces the pick") << QStringList{"pick-pool-0-1", "pick-pool-0-0", "row-0-4"}
                                                                      << R"({"type":"take","from":"pool","pool":0,"colour":0,"into":"row","row":4})" << false;
        // Pool 9 is not on the board and row-1-2 belongs to another seat, so neither key finds a
        // click area.
        QTest::newRow("a key nothing drew") << QStringList{"pick-pool-9-0", "row-1-2"} << "" << false;
        QTest::newRow("a basin colour without a legal take") << QStringList{"pick-basin-2", "ballast-0"} << "" << false;
    }
    void a_take_in_two_clicks() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, move);
        QFETCH(bool, picked);
        Handled h;
        h.show("middle");
        for (const auto& key : clicks) {
            // Rendered before every press, since the click areas are those of the drawn scene: a
            // target exists for the second click only once the pick has been drawn.
            h.table().render();
            h.table().press(key);
        }
        QCOMPARE(sent(h.played), move.isEmpty() ? QStringList() : QStringList{move});
        QCOMPARE(h.table().picked().has_value(), picked);
        // Sending a move empties the legal list. That is what holds back a second move until the
        // next position arrives.
        if (!move.isEmpty()) QVERIFY(h.table().legal().empty());
    }

    // The first pick and row send the take. Then the table's own methods, a button and a chosen
    // move each try to send another, and the count must stay at one.
    void one_move_per_position() {
        Handled h;
        h.show("middle");
        h.table().pick(pool(0, 1));
        h.table().choose_row(2);
        h.table().pick(pool(0, 1));
        h.table().choose_row(2);
        h.handle->act("resign");
        h.handle->play_choice(Choice{QString(), std::nullopt, j(R"({"type":"resign"})")});
        QCOMPARE(h.played.size(), 1);
        QVERIFY(!h.table().picked());
    }

    void refused_clicks_ask_for_no_redraw_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("replaying");
        QTest::addColumn<QString>("taking");  // "pool-n-c" or "basin-c"
        // Four reasons for a refusal, all of which must leave the screen alone: not the viewer's
        // turn, a replay in progress, a colour for which no take is legal, and pool 1, which is
        // empty in the middle position.
        QTest::newRow("off turn") << "waiting" << false << "pool-0-1";
        QTest::newRow("while replaying") << "middle" << true << "pool-0-1";
        QTest::newRow("no legal take of the colour") << "middle" << false << "basin-2";
        QTest::newRow("a pool that was emptied") << "middle" << false << "pool-1-4";
    }
    void refused_clicks_ask_for_no_redraw() {
        QFETCH(QString, fixture);
        QFETCH(bool, replaying);
        QFETCH(QString, taking);
        Handled h;
        h.show(fixture);
        if (replaying) QVERIFY(h.handle->replay(fixture::steps().front()));
        // Lets the notices from show() and replay() arrive before the spy starts, so that they are
        // not counted as the click's.
        QCoreApplication::processEvents();
        QSignalSpy changed(&h.table(), &morvane_kit::ViewModel::changed);
        // As the board's click does: straight to the table, not through the handle.
        const auto parts = taking.split('-');
        // "pool-0-1" splits into the word, the pool and the colour; "basin-2" has just the word
        // and the colour.
        if (parts[0] == "pool") h.table().pick(pool(parts[1].toULongLong(), parts[2].toULongLong()));
        else h.table().pick(basin(parts[1].toULongLong()));
        // A redraw is announced through the event loop, so without this a wrong notice would still
        // be waiting when the spy is counted.
        QCoreApplication::processEvents();
        QVERIFY(!h.table().picked());
        QCOMPARE(changed.size(), 0);
    }

    void buttons_follow_the_pick_data() {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("only");  // the legal list cut to this kind of take: "", "rows"
        QTest::addColumn<QStringList>("names");
        QTest::newRow("nothing picked") << "" << "" << QStringList{"resign"};
        QTest::newRow("a pick the ballast takes") << "pool-0-1" << "" << QStringList{"ballast", "put_back", "resign"};
        // No resign here: cutting the list to rows removes the resignation as well.
        QTest::newRow("a pick for rows alone") << "pool-0-1" << "rows" << QStringList{"put_back"};
    }
    void buttons_follow_the_pick() {
        QFETCH(QString, stage);
        QFETCH(QString, only);
        QFETCH(QStringList, names);
        Handled h;
        Position p = fixture::position("middle");
        if (only == "rows") {
            // A resignation has no "into", so it reads as the empty default, differs from "row"
            // and is erased together with the ballast takes.
            std::erase_if(p.moves, [](const Json& m) { return m.value("into", "") != "row"; });
        }
        QVERIFY(h.handle->show(p));
        // An empty stage leaves nothing picked, which is what the first row wants.
        h.handle->stage(stage.toStdString());
        const auto actions = h.handle->actions();
        QCOMPARE(labels(actions), names);
        // The ballast button comes first when it is there, so the indexes 0 and 1 below are
        // ballast and put_back.
        if (names.contains("ballast")) {
            QCOMPARE(actions[0].label, QString("All to ballast"));
            QCOMPARE(actions[0].weight, morvane_kit::protocol::Weight::Main);
            QCOMPARE(actions[1].label, QString("Choose another colour"));
            QCOMPARE(actions[1].weight, morvane_kit::protocol::Weight::Quiet);
        }
    }

    void buttons_act() {
        Handled h;
        h.show("middle");
        QSignalSpy changed(&h.table(), &morvane_kit::ViewModel::changed);
        // Delivers the notice of show() and then clears the spy, so that the count below begins
        // with the button.
        QCoreApplication::processEvents();
        changed.clear();
        h.handle->act("put_back");  // nothing picked: still a redraw
        // Waits for the notice, which comes through the event loop and not inside act().
        QTRY_COMPARE(changed.size(), 1);
        h.handle->stage("basin-4");
        h.handle->act("put_back");
        QVERIFY(!h.table().picked());
        h.handle->stage("basin-4");
        // An unknown name is passed over and the pick survives, which the ballast button then
        // needs.
        h.handle->act("no_such_button");
        QVERIFY(h.table().picked());
        h.handle->act("ballast");
        QCOMPARE(sent(h.played), QStringList{R"({"type":"take","from":"basin","colour":4,"into":"ballast"})"});
        // The move has left and the legal list is empty, so there is nothing more to offer, not
        // even the resignation.
        QVERIFY(h.handle->actions().empty());
    }

    // The button acts on the legal list: in the waiting position the same call sends nothing, and
    // after a position that allows it, it sends the move.
    void resigning_needs_a_legal_resignation() {
        Handled h;
        h.show("waiting");
        h.handle->act("resign");
        QCOMPARE(h.played.size(), 0);
        h.show("middle");
        h.handle->act("resign");
        QCOMPARE(sent(h.played), QStringList{R"({"type":"resign"})"});
    }

    // A stage text is a word and its numbers, joined by dashes: pool needs a pool and a colour,
    // basin a colour alone. A text of another shape leaves nothing picked.
    void stage_texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picked");  // "" none
        QTest::newRow("a pool and colour") << "pool-3-4" << "pool 3 4";
        QTest::newRow("the basin's colour") << "basin-0" << "basin 0";
        // One leading plus sign belongs to a number, so this is pool 0, colour 1; a second plus,
        // as in "++0" below, spoils it.
        QTest::newRow("a plus sign") << "pool-+0-+1" << "pool 0 1";
        QTest::newRow("a pool without colour") << "pool-2" << "";
        QTest::newRow("a basin with a pool") << "basin-0-1" << "";
        QTest::newRow("two plus signs") << "basin-++0" << "";
        // The dash is the separator, so a minus sign cannot be written; the text falls into too
        // many parts.
        QTest::newRow("a negative number") << "pool--1-1" << "";
        // Twenty nines exceed the largest 64-bit value, 18446744073709551615. The number must be
        // refused and not wrap around to some small pool.
        QTest::newRow("a number past a machine word") << "pool-99999999999999999999-1" << "";
        QTest::newRow("a letter") << "pool-0-x" << "";
        QTest::newRow("another word") << "bag-1" << "";
        QTest::newRow("nothing") << "" << "";
    }
    void stage_texts() {
        QFETCH(QString, text);
        QFETCH(QString, picked);
        Handled h;
        h.show("middle");
        h.handle->stage(text.toStdString());
        const auto& got = h.table().picked();
        if (picked.isEmpty()) {
            QVERIFY(!got);
            return;
        }
        QVERIFY(got);
        // The presence of a pool decides the wording, so a basin pick that wrongly carried a pool
        // would show up as text.
        const QString was = got->pool ? QString("pool %1 %2").arg(*got->pool).arg(got->colour)
                                      : QString("basin %1").arg(got->colour);
        QCOMPARE(was, picked);
    }

    void tags_and_player_lines() {
        Handled h;
        // Before the first position there is no view, and the handle must answer with nothing
        // instead of reading one.
        QVERIFY(h.handle->tags().empty());
        QVERIFY(h.handle->actions().empty());
        QVERIFY(!h.handle->player_detail(0));
        h.show("middle");
        const auto tags = h.handle->tags();
        QCOMPARE(tags.size(), std::size_t(2));
        QCOMPARE(tags[0].text, QString("Round 2"));
        QCOMPARE(tags[1].text, QString("Bag 28"));
        QCOMPARE(tags[1].tone, morvane_kit::protocol::Tone::Plain);
        // The negative number is written with the minus sign U+2212, not with a hyphen; a
        // comparison with "-1" would fail.
        QCOMPARE(h.handle->player_detail(0), std::optional<QString>("Score 17 · ballast \u22121"));
        QCOMPARE(h.handle->player_detail(1), std::optional<QString>("Score 9 · ballast 0"));
        // Four players have seats 0 to 3, so seat 4 has no line.
        QVERIFY(!h.handle->player_detail(4));
        QCOMPARE(h.handle->player_mark(2), std::optional(morvane_kit::seat::mark(2, 18)));
        // A resigned player is told so even with a score.
        QVERIFY(h.handle->replay(fixture::steps().at(3)));
        QCOMPARE(h.handle->player_detail(3), std::optional<QString>("Resigned"));
        // Tags and player lines follow the replayed state, which is of round 1, although the
        // current position is in round 2. The buttons vanish, since a past position cannot be
        // played.
        QCOMPARE(h.handle->tags()[0].text, QString("Round 1"));
        QVERIFY(h.handle->actions().empty());
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("line");
        QTest::newRow("the viewer's turn") << "middle" << "p-ann" << "" << "{}" << "Your turn: take a colour from a pool or the basin";
        // The basin holds 3, 1, 3, 0, 4, 1: two stones of colour 3, hence the 2 in front of its
        // name.
        QTest::newRow("a pick counts its stones") << "middle" << "p-ann" << "basin-3" << "{}" << "2 × rust: pick a loading row, or ballast";
        QTest::newRow("a pick in a pool") << "middle" << "p-ann" << "pool-2-2" << "{}" << "3 × moss: pick a loading row, or ballast";
        QTest::newRow("another seat's turn") << "waiting" << "p-ann" << "" << "{}" << "bob to take stones";
        // p-zed has no seat, so the player to move is named, as for another seat's turn.
        QTest::newRow("a spectator") << "middle" << "p-zed" << "" << "{}" << "ann to take stones";
        QTest::newRow("a shared win") << "finished" << "p-ann" << "" << "{}" << "cy and ann share the win with 41";
        // The winners are named in the order of the list, not by seat: 2, 0, 1 gives cy, ann, bob.
        QTest::newRow("three share") << "finished" << "p-ann" << "" << R"({"winner_seats": [2, 0, 1]})"
                                     << "cy and ann and bob share the win with 41";
        QTest::newRow("one winner") << "finished" << "p-ann" << "" << R"({"winner_seats": [1]})" << "bob wins with 12";
        // Seat 5 has neither a name nor a score; the line falls back to a general word and to 0
        // and must not read past the lists.
        QTest::newRow("a winner beyond the scores") << "finished" << "p-ann" << "" << R"({"winner_seats": [5]})"
                                                    << "A player wins with 0";
        QTest::newRow("no winner") << "finished" << "p-ann" << "" << R"({"winner_seats": []})" << "The game is over";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, stage);
        QFETCH(QString, patch);
        QFETCH(QString, line);
        Handled h;
        // With no position yet the headline is the game's name.
        QCOMPARE(h.handle->headline(), QString("Runnelby"));
        Position p = fixture::position(fixture, me.toStdString());
        // An empty patch changes nothing. A list in a merge patch replaces the old list as a
        // whole, so the winners are exactly the ones given.
        p.state.merge_patch(j(patch.toUtf8().constData()));
        QVERIFY(h.handle->show(p));
        // Staged after show(), since a new position drops the pick.
        h.handle->stage(stage.toStdString());
        QCOMPARE(h.handle->headline(), line);
    }

    void a_replay_names_whoever_is_to_take() {
        Handled h;
        h.show("middle");
        auto step = fixture::steps().at(3);
        // It is the viewer's own seat that is to take. In a replay the headline names ann all the
        // same, because the viewer cannot act in the past.
        step.state["turn_seat"] = 0;
        QVERIFY(h.handle->replay(step));
        QCOMPARE(h.handle->headline(), QString("ann to take stones"));
    }

    // The lines are one per round, followed by the three kinds of bonus.
    void standings_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QStringList>("rows");  // label: values
        QTest::newRow("rounds and bonuses")
            << "{}" << QStringList{"Round 1: 3 1 1 0", "Round 2: 4 0 -2 1", "Round 3: 22 11 22 6", "Full rows: 4 0 2 0",
                                   "Full columns: 7 0 0 0", "Full colours: 0 0 18 0"};
        // Without the gains per round a single line covers them: seat 1 has 12, which is 1 + 0 +
        // 11 in the row above, and seat 2 has 21, which is 1 - 2 + 22.
        QTest::newRow("bonuses without rounds") << R"({"round_gains": []})"
                                                << QStringList{"Rounds: 29 12 21 7", "Full rows: 4 0 2 0",
                                                               "Full columns: 7 0 0 0", "Full colours: 0 0 18 0"};
        // No bonuses means no bonus lines at all, not lines of zeros.
        QTest::newRow("rounds without bonuses") << R"({"bonuses": [], "round_gains": [[5, -2], [7, 3]]})"
                                                << QStringList{"Round 1: 5 -2", "Round 2: 7 3"};
        // Even with no line to show there is a result, since the totals remain.
        QTest::newRow("neither") << R"({"bonuses": [], "round_gains": []})" << QStringList{};
    }
    void standings() {
        QFETCH(QString, patch);
        QFETCH(QStringList, rows);
        Handled h;
        // Without a position there are no standings, which is different from standings with no
        // lines.
        QVERIFY(!h.handle->standings());
        Position p = fixture::position("finished");
        p.state.merge_patch(j(patch.toUtf8().constData()));
        QVERIFY(h.handle->show(p));
        const auto s = h.handle->standings();
        QVERIFY(s);
        // The same in every row, whatever the patch removed: the totals are the scores and are not
        // added up from the lines.
        QCOMPARE(s->totals, (std::vector<std::int64_t>{41, 12, 41, 7}));
        QVERIFY(s->columns.empty() && !s->total_label && !s->plain);
        QStringList got;
        for (const auto& r : s->rounds) {
            QStringList values;
            for (const auto v : r.values) values << QString::number(v);
            got << r.label + ": " + values.join(' ');
        }
        QCOMPARE(got, rows);
    }

    void width_follows_the_room_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("wide");
        // The board is 19 units and 22 px wide, as the last row spells out. 1088 leaves room for a
        // unit of 56: 19 * 56 + 22 = 1086.
        QTest::newRow("the default room") << 1088.f << 686.f << 1086.f;
        // 300 px would give a unit below 15, but it stops at 20, so 19 * 20 + 22 = 402 is wider
        // than the room offered.
        QTest::newRow("held at the smallest unit") << 300.f << 200.f << 402.f;
        // Held at 60: 19 * 60 + 22 = 1162.
        QTest::newRow("held at the largest unit") << 4000.f << 4000.f << 1162.f;
        // (1000 - 22) / 19 is 51.5, and the unit is the whole number below it, 51.
        QTest::newRow("the width decides") << 1000.f << 1000.f << 19.f * 51 + 22;
    }
    void width_follows_the_room() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, wide);
        Handled h;
        // The room is given before there is a position. No width is reported yet, but the room is
        // remembered and used once a position is shown.
        h.handle->fit(width, height);
        QVERIFY(!h.handle->wide());
        h.show("middle");
        QCOMPARE(h.handle->wide(), std::optional<float>(wide));
        // Holds for the smallest unit too: 402 px must not be below the least width that the
        // protocol declares.
        QCOMPARE(wide >= runnelby::PROTOCOL.min_width, true);
    }

    void a_replay_shows_the_past_with_its_caption() {
        Handled h;
        QCOMPARE(h.handle->caption(), QString());
        h.show("middle");
        h.handle->stage("pool-0-1");
        const auto steps = fixture::steps();
        QVERIFY(h.handle->replay(steps[1]));
        // Starting a replay drops the pick, so no half-made take is left over when it ends.
        QVERIFY(!h.table().picked());
        QCOMPARE(h.handle->caption(), QString("bob loaded 1 × ochre into row 1 · took the first-stone token"));
        // shown_view() is what the board draws, here the replayed past; the current position, of
        // round 2, is kept beside it and comes back below.
        QCOMPARE(h.table().shown_view()->round, std::uint64_t(1));
        // A past that does not read leaves the replay as it was.
        const auto failed = h.handle->replay(steps[4]);
        QVERIFY(!failed);
        QVERIFY(failed.error().contains("missing field"));
        QCOMPARE(h.handle->caption(), QString("bob loaded 1 × ochre into row 1 · took the first-stone token"));
        QVERIFY(h.handle->replay(steps[2]));
        QCOMPARE(h.handle->caption(), QString("cy took 2 × rust, all to ballast"));
        // A new position does not end the replay; only a replay of nothing does.
        h.show("middle");
        // The position behind the replay is exchanged while the caption and the board stay in the
        // past.
        QVERIFY(h.table().replayed());
        // An empty step is the way back to the present: the caption goes and the current position
        // is drawn again.
        QVERIFY(h.handle->replay(std::nullopt));
        QCOMPARE(h.handle->caption(), QString());
        QCOMPARE(h.table().shown_view()->round, std::uint64_t(2));
    }

    void recent_steps_become_takes() {
        Handled h;
        h.show("middle");
        h.handle->recent(fixture::steps());
        QCOMPARE(h.table().recent_takes().size(), std::size_t(4));
        // Seat 2 is cy, whose take of two stones is the third step, as in the replay test above.
        QCOMPARE(h.table().recent_takes()[2].first.seat, std::uint64_t(2));
        QCOMPARE(h.table().recent_takes()[2].second, std::uint64_t(1));
    }

    void a_chosen_move_takes_the_same_road() {
        Handled h;
        h.show("middle");
        const Choice take{QString(), std::nullopt,
                          j(R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":2})")};
        // A move chosen outside the board is sent like a clicked one, so the second call finds the
        // legal list empty and nothing more leaves.
        h.handle->play_choice(take);
        h.handle->play_choice(take);
        QCOMPARE(sent(h.played), QStringList{R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":2})"});
    }

    // Brook, no setting and an unknown word leave the table uncovered. The other two designs cover
    // it and give their name for it.
    void the_design_covers_the_table_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("covered");
        QTest::newRow("nothing stored") << "" << "";
        QTest::newRow("brook") << "brook" << "";
        QTest::newRow("slate") << "slate" << "Slate";
        QTest::newRow("sandstone") << "sandstone" << "Sandstone";
        QTest::newRow("a word of another version") << "marble" << "";
    }
    void the_design_covers_the_table() {
        QFETCH(QString, board);
        QFETCH(QString, covered);
        Handled h;
        if (!board.isEmpty()) h.t.set("board", board.toStdString());
        const auto got = h.handle->table_covered();
        QCOMPARE(got.value_or(QString()), covered);
        // Uncovered must be an absent value and not an empty name, which the comparison above
        // could not tell apart.
        QCOMPARE(got.has_value(), !covered.isEmpty());
    }

    void what_the_handle_leaves_to_the_kit() {
        Handled h;
        h.show("middle");
        QVERIFY(!h.handle->key({"escape"}));
        QVERIFY(!h.handle->aside());
        QVERIFY(h.handle->table_look());
        QVERIFY(h.handle->tools().empty());
        QVERIFY(h.handle->described_moves().empty());
        QVERIFY(h.handle->ask("resign"));
        bool drafted = false;
        (void)h.handle->on_draft(&h.table(), [&](const auto&) { drafted = true; });
        // Gives a queued notice the chance to arrive; otherwise the check below would pass without
        // proving anything.
        QCoreApplication::processEvents();
        QVERIFY(!drafted);
    }

    // One new stone between two positions, on the table's clock.
    void new_stones_fade_in() {
        Handled h;
        // A table that has shown nothing yet has no fade running.
        QVERIFY(h.handle->settled());
        h.show("middle");
        // Seat 0, row 2, column 2. A single stone in that row lies in column 2, so this is the
        // spot the stone below appears on.
        const Spot spot = Spot::loading(0, 2, 2);
        // The first position fades nothing in.
        QCOMPARE(h.table().appearing().opacity(spot, h.t.clock.now()), 1.0f);
        Position next = fixture::position("middle");
        // One stone is put into the row, which makes the spot filled where the position before had
        // it empty.
        next.state["boards"][0]["rows"][2] = j(R"({"colour": 2, "count": 1})");
        QVERIFY(h.handle->show(next));
        // The fixture's clock stands still until the test moves it, so the times below are exact
        // and do not depend on the speed of the machine.
        const auto start = h.t.clock.now();
        // Held by reference, so the positions shown further down are seen through it as well.
        const auto& appear = h.table().appearing();
        QCOMPARE(appear.opacity(spot, start), 0.0f);
        // A fade lasts 0.3 s; the small tolerance is for the conversion to floating point.
        QVERIFY(qAbs(std::chrono::duration<double>(appear.left(start)).count() - 0.3) < 1e-6);
        QVERIFY(!h.handle->settled());
        // 150 ms of 300 ms is half way, so the opacity is 0.5.
        QVERIFY(qAbs(appear.opacity(spot, start + 150ms) - 0.5f) < 1e-4f);
        // A stone that stays put does not fade.
        QCOMPARE(appear.opacity(Spot::loading(0, 3, 1), start), 1.0f);
        // Nor one of another colour on the same spot; and a position without new stones
        // leaves the running fade as it was.
        next.state["boards"][0]["rows"][3] = j(R"({"colour": 4, "count": 4})");
        // The row had four stones of colour 0 and now has four of colour 4. The spots were filled
        // before, so none of them counts as new.
        QVERIFY(h.handle->show(next));
        QCOMPARE(appear.opacity(Spot::loading(0, 3, 1), start), 1.0f);
        QCOMPARE(appear.opacity(spot, start), 0.0f);
        QVERIFY(qAbs(std::chrono::duration<double>(appear.left(start)).count() - 0.3) < 1e-6);
        // Another position 0.1 s on: its stone waits for the first fade to end.
        h.t.clock.advance(100ms);
        // Shown at 100 ms, while the first fade runs until 300 ms.
        next.state["boards"][1]["rows"][0] = j(R"({"colour": 0, "count": 1})");
        QVERIFY(h.handle->show(next));
        const Spot later = Spot::loading(1, 0, 0);
        // Just before the first fade ends the second stone is still invisible. It has begun by 380
        // ms and is complete at 460 ms, so its fade is shorter than the first.
        QCOMPARE(appear.opacity(later, start + 290ms), 0.0f);
        QVERIFY(appear.opacity(later, start + 380ms) > 0.0f);
        QCOMPARE(appear.opacity(later, start + 460ms), 1.0f);
        // settled() asks the clock, so moving the clock to the end of the last fade is enough; no
        // event has to arrive.
        h.t.clock.set(start + 460ms);
        QVERIFY(h.handle->settled());
    }

    void fades_wait_for_motion_and_the_present_data() {
        QTest::addColumn<bool>("motion");
        QTest::addColumn<bool>("replaying");
        QTest::addColumn<bool>("fades");
        // Each of the other two rows changes one condition, which alone is enough to stop the
        // fade.
        QTest::newRow("on") << true << false << true;
        QTest::newRow("motion off") << false << false << false;
        QTest::newRow("while replaying") << true << true << false;
    }
    void fades_wait_for_motion_and_the_present() {
        QFETCH(bool, motion);
        QFETCH(bool, replaying);
        QFETCH(bool, fades);
        Handled h;
        // Switched off before the first position, so both positions are shown without motion.
        if (!motion) h.t.set_app("movement", "off");
        h.show("middle");
        if (replaying) QVERIFY(h.handle->replay(fixture::steps().front()));
        Position next = fixture::position("middle");
        next.state["boards"][0]["rows"][2] = j(R"({"colour": 2, "count": 1})");
        // In the replay row this position arrives behind the replay, where its new stone is not on
        // the board to be seen.
        QVERIFY(h.handle->show(next));
        // Read at the very moment of showing: a fading stone starts at 0, and without a fade it is
        // visible at once and the table is settled.
        QCOMPARE(h.table().appearing().opacity(Spot::loading(0, 2, 2), h.t.clock.now()) == 0.0f, fades);
        QCOMPARE(h.handle->settled(), !fades);
    }
};

QTEST_MAIN(TestTable)
#include "tst_runnelby_table.moc"

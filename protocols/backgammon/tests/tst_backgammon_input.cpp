// Building a turn on the board: clicks, drags through the kit's carrier and landing
// onto points and the tray, drops that are not moves; the automation on fake timers;
// and the glides that wait for the first layout and then run on the test clock.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace backgammon;
using namespace backgammon::view;
using fixture::j;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using namespace std::chrono_literals;

namespace {

// Gives compact text, so the tests that compare it check the order of the keys as well as the
// values.
QString dumped(const Json& value) { return QString::fromStdString(value.dump()); }

// Takes the first argument of each recorded signal, which must hold a Played, and keeps the order
// of sending. With no signal the list is empty, which is how a test states that nothing was sent.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << dumped(args.at(0).value<Played>().value);
    return out;
}

// The die is left out: 24 to 21 and then 21 to 20 becomes "24/21 21/20". An empty play gives an
// empty string, which the data rows use for nothing picked.
QString text_of(const Play& play) {
    QStringList out;
    for (const auto& m : play) out << QString("%1/%2").arg(m.from).arg(m.to);
    return out.join(' ');
}

// Swaps the legal moves and keeps the rest of the position. The position comes in as a copy, so
// the caller's own stays as it was; the text must be a JSON array with one entry for each move.
Position with_legal(Position p, const char* moves) {
    p.moves.clear();
    for (const auto& move : j(moves)) p.moves.push_back(move);
    return p;
}

// The start after white's 24/21: the checker has left 24 for 21.
Position moved_on(Position p) {
    // The array counts from 0, so index 23 is point 24 and index 20 is point 21; positive counts
    // are white's. The turn flag and the move list go together, so the result is a position with
    // nothing left to choose.
    p.state["points"][23] = 1;
    p.state["points"][20] = 1;
    p.your_turn = false;
    p.moves.clear();
    return p;
}

}  // namespace

// Each test builds its own fixture::Table, shows it a position and then acts on it as a player
// would, by clicks, lifts and drops. The automation and the glides follow t.clock, which moves
// when a test advances it, so they can be checked at exact moments. Spies are attached before the
// position whose signals they are to catch.
class TestInput : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test and each data row, also after a failed one, so a language
    // set by one cannot reach the next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void clicks_choose_a_checker_and_then_its_place_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("selected");  // -1: none
        // The dice here are 3 and 1, so 20 is four away and one click on it becomes two steps:
        // 24/21 with the 3 and 21/20 with the 1.
        QTest::newRow("a checker, then a place two dice away") << QList<int>{24, 20} << "24/21 21/20" << -1;
        QTest::newRow("the same checker twice") << QList<int>{24, 24} << "" << -1;
        QTest::newRow("another checker instead") << QList<int>{24, 13} << "" << 13;
        QTest::newRow("a place it cannot go") << QList<int>{24, 2} << "" << -1;
        QTest::newRow("the tray, not a target") << QList<int>{24, 25} << "" << -1;
        QTest::newRow("the tray is never chosen") << QList<int>{25} << "" << -1;
        QTest::newRow("the other side's checker") << QList<int>{1} << "" << -1;
        // A finished pick clears the choice, so the third click starts afresh on 6. 8/5 spends the
        // 3, which leaves the 1 for 6/5.
        QTest::newRow("two picks in a row") << QList<int>{8, 5, 6, 5} << "8/5 6/5" << -1;
    }
    void clicks_choose_a_checker_and_then_its_place() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, picked);
        QFETCH(int, selected);
        fixture::Table t;
        t.shown("start");
        for (const int place : clicks) t->click_point(static_cast<std::uint8_t>(place));
        QCOMPARE(text_of(t->picked()), picked);
        // The int column cannot say "none", so -1 is turned into an empty optional before
        // comparing.
        QCOMPARE(t->selected(), selected < 0 ? std::nullopt : std::optional<std::uint8_t>(selected));
    }

    void the_guide_lists_sources_and_the_selected_ones_targets() {
        fixture::Table t;
        t.shown("start");
        const auto guide = t->clicking();
        QCOMPARE(guide.movable, (std::vector<std::uint8_t>{6, 8, 13, 24}));
        QVERIFY(guide.targets.empty());
        t->click_point(13);
        // The 3 takes 13 to 10 and the 1 carries on to 9. Point 12, one away, is not a target. The
        // order of the list is compared too.
        QCOMPARE(t->clicking().targets, (std::vector<std::uint8_t>{10, 9}));
        QCOMPARE(t->targets(), (std::vector<std::uint8_t>{10, 9}));
        // The setting acts on the marks of targets() and not on the choice: clicking() goes on
        // naming both places.
        t.set("highlight_legal_moves", false);
        t->render();
        QVERIFY(t->targets().empty());  // the choice stays, unmarked
        QCOMPARE(t->clicking().targets, (std::vector<std::uint8_t>{10, 9}));
    }

    void nothing_is_chosen_while_waiting_watching_or_replaying_data() {
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("replaying");
        QTest::newRow("waiting") << "p-bob" << false;
        QTest::newRow("watching") << "p-zed" << false;
        QTest::newRow("replaying") << "p-ann" << true;
    }
    void nothing_is_chosen_while_waiting_watching_or_replaying() {
        QFETCH(QString, me);
        QFETCH(bool, replaying);
        fixture::Table t;
        // The same position is read as three different people. It is p-ann's turn, so for her it
        // takes a replay to block the input.
        t.shown(fixture::position("start", me.toStdString()));
        if (replaying) QVERIFY(t->replay(fixture::steps()[1]));
        // 13 holds a checker of one side and 1 a checker of the other, so neither colour can be
        // chosen by mistake.
        t->click_point(13);
        t->click_point(1);
        QVERIFY(!t->selected());
        // The drops are called directly, without a lift before them, so drop_checker has to refuse
        // by itself and cannot lean on clicking() being empty.
        t->drop_checker(13, 10);
        t->drop_checker(1, 4);
        QVERIFY(t->picked().empty());
        QVERIFY(t->clicking().movable.empty());
    }

    void a_drag_lands_on_a_point_or_on_the_tray_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("picked");
        // Places 1 to 24 are points; 0 stands for the bar and 25 for the tray, in the rows below
        // as in the moves that are sent.
        QTest::newRow("onto a point, both dice") << "start" << 24 << 20 << "24/21 21/20";
        QTest::newRow("onto the tray") << "bearoff" << 6 << 25 << "6/25";
        QTest::newRow("from the bar, hitting") << "bar" << 0 << 21 << "0/21";
        QTest::newRow("onto a place it cannot go") << "start" << 24 << 5 << "";
    }
    void a_drag_lands_on_a_point_or_on_the_tray() {
        QFETCH(QString, fixture);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, picked);
        fixture::Table t;
        t->fit(900, 640);
        t.shown(fixture);
        // In the start position this leaves another checker chosen when the drag begins; the pick
        // must still come from the dragged one.
        t->click_point(13);
        auto* carried = t->carrier()->lift(t->checker(from), {}, QPointF(10, 12));
        QVERIFY(carried);
        QCOMPARE(carried->grab(), QPointF(10, 12));
        QCOMPARE(t->dragging(), std::optional<std::uint8_t>(from));
        t->render();
        // Both calls return true even in the row that drops 24 on 5. Taking the drop therefore
        // does not mean that a move was made; whether it was legal shows in picked() alone.
        QVERIFY(t->landing()->accepts(carried, to));
        QVERIFY(t->landing()->dropped(carried, to));
        carried->release();
        QVERIFY(!t->dragging());
        QCOMPARE(text_of(t->picked()), picked);
        if (fixture == "bar" && !picked.isEmpty()) {
            // The shown board already includes the picks that have not been submitted, so the hit
            // is visible before anything is sent.
            QCOMPARE(t->shown_board()->black_bar, 1u);  // the blot on 21 went to the bar
            QCOMPARE(t->shown_board()->points[20], 1);
        }
    }

    void a_drag_let_go_over_nothing_puts_the_checker_back() {
        fixture::Table t;
        t.shown("start");
        auto* carried = t->carrier()->lift(t->checker(24), {}, {});
        QCOMPARE(t->dragging(), std::optional<std::uint8_t>(24));
        // The lift alone sets the targets, with no click before it.
        QVERIFY(t->targets().size() == 3);
        // Releasing without a call to dropped() is what letting go over nothing amounts to here:
        // the drag ends and no pick is added.
        carried->release();
        QVERIFY(!t->dragging());
        QVERIFY(t->picked().empty());
        // A checker that may not move does not lift.
        t->carrier()->lift(t->checker(2), {}, {})->release();
        QVERIFY(!t->dragging());
    }

    void a_drop_that_became_illegal_is_ignored() {
        fixture::Table t;
        t.shown("start");
        // The checker from 24 stays in the air while the picks change below it. 13/10 spends the
        // 3, so 24/21 has no die left and is dropped without a trace; release() must still end the
        // drag.
        auto* carried = t->carrier()->lift(t->checker(24), {}, {});
        t->drop_checker(13, 10);  // meanwhile, by click elsewhere
        t->drop_checker(24, 21);  // the rest of 13/10 has no 24/21
        carried->release();
        QCOMPARE(text_of(t->picked()), QString("13/10"));
        QVERIFY(!t->dragging());
    }

    void the_automation_rolls_half_a_second_after_it_was_wanted() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &BackgammonTable::played);
        // Resigning is legal too, yet it does not count as a choice that would hold the roll back.
        // An open double does, as the first row of the next test shows.
        t.shown(with_legal(fixture::position("roll"), R"([{"type":"roll"},{"type":"resign_match"}])"));
        QVERIFY(t->automation_pending());
        t->render();  // a redraw starts nothing more
        QCOMPARE(t.timers.waiting(), std::size_t(1));
        // 499 ms and then 1 ms put the limit at exactly 500 ms, so a shorter or a longer delay
        // fails.
        t.clock.advance(499ms);
        QCOMPARE(played.count(), 0);
        t.clock.advance(1ms);
        QCOMPARE(sent(played), QStringList{R"({"type":"roll"})"});
        QVERIFY(played.at(0).at(0).value<Played>().automatic);
        QVERIFY(!t->automation_pending());
        // The same state again: never a second automatic move for it.
        t.shown(with_legal(fixture::position("roll"), R"([{"type":"roll"},{"type":"resign_match"}])"));
        t.clock.advance(1s);
        QCOMPARE(played.count(), 1);
    }

    void the_automation_waits_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("moves");  // empty: the fixture's
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("sent");
        const QString roll = R"([{"type":"roll"}])";
        // An empty setting means that none is changed, and the flag after it is then not read. The
        // fixture's own moves are kept here, and they do not lead to an automatic roll.
        QTest::newRow("doubling is open") << "roll" << "" << "" << true << "" << "";
        QTest::newRow("auto roll off") << "roll" << roll << "auto_roll" << false << "" << "";
        QTest::newRow("replaying") << "roll" << roll << "" << true << "replay" << "";
        QTest::newRow("left") << "roll" << roll << "" << true << "leave" << "";
        QTest::newRow("a forced play, off by default") << "forced" << "" << "" << true << "" << "";
        QTest::newRow("a forced play") << "forced" << "" << "auto_play_forced" << true << ""
                                       << R"({"type":"move","moves":[{"from":24,"to":18,"dice":6},{"from":18,"to":13,"dice":5}]})";
        QTest::newRow("a forced pass") << "pass" << "" << "auto_play_forced" << true << ""
                                       << R"({"type":"move","moves":[]})";
        // Compare this row with the next: a picked step stops the forced play, while a checker
        // merely chosen by a click does not. The forced play runs from 24 by the 6 to 18 and by
        // the 5 to 13.
        QTest::newRow("a checker picked first") << "forced" << "" << "auto_play_forced" << true << "pick" << "";
        QTest::newRow("a checker chosen by click") << "forced" << "" << "auto_play_forced" << true << "click"
                                                   << R"({"type":"move","moves":[{"from":24,"to":18,"dice":6},{"from":18,"to":13,"dice":5}]})";
        QTest::newRow("a drag under way") << "forced" << "" << "auto_play_forced" << true << "drag" << "";
        QTest::newRow("not the player's turn") << "waiting" << "" << "auto_play_forced" << true << "" << "";
    }
    void the_automation_waits() {
        QFETCH(QString, fixture);
        QFETCH(QString, moves);
        QFETCH(QString, setting);
        QFETCH(bool, on);
        QFETCH(QString, meanwhile);
        QFETCH(QString, sent);
        fixture::Table t;
        if (!setting.isEmpty()) t.set(setting.toUtf8().constData(), on);
        QSignalSpy played(t.table.get(), &BackgammonTable::played);
        Position p = fixture::position(fixture);
        if (!moves.isEmpty()) p = with_legal(p, moves.toUtf8().constData());
        t.shown(p);
        // 200 ms is inside the half second, so what happens meanwhile meets an automatic move that
        // is still waiting. The full second afterwards is long enough for it to go out if nothing
        // stopped it.
        t.clock.advance(200ms);
        if (meanwhile == "replay") QVERIFY(t->replay(fixture::steps()[1]));
        if (meanwhile == "leave") t->leave();
        if (meanwhile == "pick") t->drop_checker(24, 18);
        if (meanwhile == "click") t->click_point(24);
        if (meanwhile == "drag") t->carrier()->lift(t->checker(24), {}, {});
        t.clock.advance(1s);
        // The fetched column hides the helper of the same name, so the helper is called through
        // the global scope.
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
        if (!sent.isEmpty()) QVERIFY(played.at(0).at(0).value<Played>().automatic);
    }

    void a_changed_setting_starts_the_automation() {
        fixture::Table t;
        t.set("auto_roll", false);
        QSignalSpy played(t.table.get(), &BackgammonTable::played);
        t.shown(with_legal(fixture::position("roll"), R"([{"type":"roll"}])"));
        QVERIFY(!t->automation_pending());
        t.set("auto_roll", true);
        // Changing the setting is not enough by itself in this test: the context is invalidated,
        // and the check below runs the event loop until the table has taken it up. That real
        // waiting does not move the fake clock, so the full 500 ms are still to come.
        t.desk.context.invalidate();
        QTRY_VERIFY(t->automation_pending());
        t.clock.advance(500ms);
        QCOMPARE(played.count(), 1);
    }

    void board_changes_wait_for_the_first_layout_then_glide() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->glide().tracks().empty());  // the first position glides nothing
        t.shown(moved_on(fixture::position("start")));
        // There are no spots to fly between before fit(), so the change is kept in pending(). The
        // first render after the layout turns it into a track.
        QCOMPARE(t->pending().size(), std::size_t(1));
        QVERIFY(t->glide().tracks().empty());
        t->fit(900, 640);
        t->render();
        QVERIFY(t->pending().empty());
        QCOMPARE(t->glide().tracks().size(), std::size_t(1));
        QCOMPARE(t->glide().tracks()[0].duration, 0.3f);
        QVERIFY(t->animating());
        // Halfway the checker flies between its spots and 21 shows no disc yet.
        t.clock.advance(150ms);
        t->render();
        // Spots on a point count from 0: the checker leaves the second spot on 24 and lands on the
        // first on 21.
        const auto from = *t->spot_at(Place::at(24), 1);
        const auto to = *t->spot_at(Place::at(21), 0);
        const auto flying = std::find_if(t->drawing().checkers.begin(), t->drawing().checkers.end(),
                                         [](const CheckerLook& c) { return c.kind == CheckerLook::Kind::Flying; });
        QVERIFY(flying != t->drawing().checkers.end());
        QVERIFY(std::abs(flying->x - (from.x + to.x) / 2) < 0.5f);
        QCOMPARE(t->drawing().point(21)->shown, 0u);
        t.clock.advance(200ms);
        t->render();
        QVERIFY(!t->animating());
        QCOMPARE(t->drawing().point(21)->shown, 1u);
    }

    void a_hit_checker_glides_to_the_bar_and_a_second_change_queues() {
        fixture::Table t;
        // With the layout set first, the changes below become tracks at once and do not pass
        // through pending().
        t->fit(900, 640);
        Position p = fixture::position("bar");
        t.shown(p);
        // Black's blot on 21 is hit: white enters there, black's checker goes to its bar.
        Position hit = p;
        hit.state["points"][20] = 1;
        hit.state["white_bar"] = 0;
        hit.state["black_bar"] = 1;
        hit.your_turn = false;
        t.shown(hit);
        const auto bar = *t->spot_at(Place::bar(Color::Black), 0);
        QCOMPARE(t->glide().tracks().size(), std::size_t(2));
        bool to_bar = false;
        // A change can be of several types; those that are not a Moved are skipped. One black
        // checker that ends on the bar's first spot is enough.
        for (const auto& track : t->glide().tracks())
            if (const auto* moved = std::get_if<morvane_kit::glide::Moved<morvane_kit::glide::Placed<Color>>>(&track.change))
                to_bar |= moved->key.piece == Color::Black && moved->key.at == bar;
        QVERIFY(to_bar);
        t->render();
        // The checker is still flying, so drawing it on the bar as well would show it twice.
        QVERIFY(std::none_of(t->drawing().checkers.begin(), t->drawing().checkers.end(),
                             [](const CheckerLook& c) { return c.key == "bar-black"; }));
        // Another change 0.1 s later waits for the first and runs faster.
        t.clock.advance(100ms);
        Position again = hit;
        again.state["points"][23] = 0;
        again.state["points"][19] = 1;
        t.shown(again);
        // The first glide runs from 0 to 0.3 s. The change arrives at 0.1 s, is lined up to start
        // at 0.3 s and gets 0.16 s instead of 0.3 s.
        QCOMPARE(t->glide().tracks().back().start, 0.3f);
        QCOMPARE(t->glide().tracks().back().duration, 0.16f);
    }

    void with_motion_off_the_board_jumps() {
        fixture::Table t;
        t->fit(900, 640);
        t.shown("start");
        // Motion is turned off after the first position, so the second would glide if the setting
        // were not read at each change.
        t.set_app("movement", "off");
        t.shown(moved_on(fixture::position("start")));
        QVERIFY(t->glide().tracks().empty() && t->pending().empty());
        t->render();
        QCOMPARE(t->drawing().point(21)->shown, 1u);
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestInput)
#include "tst_backgammon_input.moc"

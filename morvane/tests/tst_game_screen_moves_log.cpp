// The moves log card: which turns it shows and how they fade, the fold button and the
// line for older turns, the cut to the last eight, opening a turn's single moves and
// closing it when the log changes, an empty window, and the log kept out of a replay.

#include "morvane/deletion/deleted.h"
#include "replay_fixture.h"

using namespace replay_fixture;

namespace {

std::vector<protocol::Turn> some_turns(int count) {
    std::vector<protocol::Turn> turns;
    for (int i = 0; i < count; ++i) turns.push_back({std::nullopt, QStringLiteral("turn %1").arg(i), {}});
    return turns;
}

// A log of these movers' steps, loaded on a settled screen.
std::unique_ptr<gs::GameScreen> logged(Fixture& fx, const std::vector<std::string>& movers, std::size_t moves = 0,
                                       std::size_t rows = 0) {
    fx.server.answer("GET", REPLAY, ok(replay_of(movers)));
    next_moves = moves;
    auto screen = settled(fx);
    next_moves = 0;
    if (rows && !QTest::qWaitFor([&] { return Probe::turns(*screen).size() == rows; })) qWarning("no log");
    turn();
    return screen;
}

// The keys of the card's lines, in order.
QStringList keys(gs::GameScreen& screen) {
    QStringList out;
    auto* lines = screen.log_lines();
    for (int i = 0; i < lines->count(); ++i) out.push_back(lines->get(i).value("id").toString());
    return out;
}

}  // namespace

class GameScreenMovesLog : public QObject {
    Q_OBJECT
private slots:
    void the_card_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("more");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<double>>("opacity");
        QTest::addColumn<QString>("fold");
        QTest::addColumn<QString>("more_line");
        QTest::newRow("one") << 1 << false << 0 << QList<int>{0} << QList<double>{1.0} << "" << "";
        QTest::newRow("two fade") << 2 << false << 0 << QList<int>{0, 1} << QList<double>{0.78, 1.0} << "" << "";
        QTest::newRow("three fade, no fold") << 3 << false << 0 << QList<int>{0, 1, 2}
                                             << QList<double>{0.56, 0.78, 1.0} << "" << "";
        QTest::newRow("five folded") << 5 << false << 3 << QList<int>{2, 3, 4} << QList<double>{0.56, 0.78, 1.0}
                                     << "All 5" << "";
        QTest::newRow("five expanded") << 5 << true << 0 << QList<int>{0, 1, 2, 3, 4}
                                       << QList<double>{1, 1, 1, 1, 1} << "Fewer" << "";
        QTest::newRow("eight expanded, three older") << 8 << true << 3 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                                     << QList<double>{1, 1, 1, 1, 1, 1, 1, 1} << "Fewer"
                                                     << "and 3 more turns in the Replay";
        QTest::newRow("eight expanded, one older") << 8 << true << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                                   << QList<double>{1, 1, 1, 1, 1, 1, 1, 1} << "Fewer"
                                                   << "and 1 more turn in the Replay";
        QTest::newRow("three expanded cannot fold") << 3 << true << 0 << QList<int>{0, 1, 2}
                                                    << QList<double>{1, 1, 1} << "" << "";
    }
    void the_card() {
        QFETCH(int, count);
        QFETCH(bool, expanded);
        QFETCH(int, more);
        QFETCH(QList<int>, shown);
        QFETCH(QList<double>, opacity);
        QFETCH(QString, fold);
        QFETCH(QString, more_line);
        morvane_kit::text::set_language("en");
        const auto turns = some_turns(count);
        const auto card = gs::log_card::card(turns, expanded, std::nullopt, std::size_t(more));
        QCOMPARE(int(card.lines.size()), shown.size());
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(int(card.lines[i].turn), shown[i]);
            QVERIFY2(std::abs(card.lines[i].opacity - opacity[i]) < 1e-9, qPrintable(QString::number(i)));
            // Only the last line carries the fold button.
            QCOMPARE(card.lines[i].fold, !fold.isEmpty() && i + 1 == shown.size());
        }
        QCOMPARE(card.fold, fold);
        QCOMPARE(card.more, more_line);
    }

    // The table's lines are cut to the last eight; the cut ones are counted.
    void the_last_eight_are_kept_data() {
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("more");
        QTest::addColumn<QString>("line");
        QTest::newRow("eleven") << 11 << 3 << "and 3 more turns in the Replay";
        QTest::newRow("nine") << 9 << 1 << "and 1 more turn in the Replay";
        QTest::newRow("eight") << 8 << 0 << "";
        QTest::newRow("two") << 2 << 0 << "";
    }
    void the_last_eight_are_kept() {
        QFETCH(int, others);
        QFETCH(int, more);
        QFETCH(QString, line);
        Fixture fx;
        std::vector<std::string> movers{"p-ann"};
        for (int i = 0; i < others; ++i) movers.push_back(i % 2 ? "p-cid" : "p-bob");
        auto screen = logged(fx, movers, 0, std::min(others, 8));
        const auto& turns = Probe::turns(*screen);
        QCOMPARE(turns.size(), std::size_t(std::min(others, 8)));
        // The newest is kept last: step `others` + 1 of the movers.
        QVERIFY(turns.back().summary.endsWith(QStringLiteral(" played move %1").arg(others + 1)));
        QVERIFY(turns.front().summary.endsWith(QStringLiteral(" played move %1").arg(others + 1 - int(turns.size()) + 1)));
        QCOMPARE(Probe::log_skipped(*screen), std::size_t(more));
        QCOMPARE(Probe::log_first_step(*screen), std::size_t(1));
        if (others > 3) screen->log_fold();
        turn();
        QCOMPARE(screen->log_shown().more, line);
        QCOMPARE(keys(*screen).contains("log-more"), !line.isEmpty());
        QCOMPARE(screen->log_map().value("shown").toBool(), true);
    }

    // A turn with single moves opens under its line and closes on a second click.
    void opening_a_turn() {
        Fixture fx;
        auto screen = logged(fx, {"p-ann", "p-bob", "p-cid"}, 2, 2);
        QCOMPARE(keys(*screen), (QStringList{"log-turn-0", "log-turn-1"}));
        screen->log_turn(1);
        turn();
        QCOMPARE(screen->selected_turn(), std::optional<std::size_t>(1));
        QCOMPARE(keys(*screen), (QStringList{"log-turn-0", "log-turn-1", "log-move-1-0", "log-move-1-1"}));
        QCOMPARE(screen->log_lines()->get(2).value("text").toString(), QString("piece 1 to the left"));
        QVERIFY(screen->log_lines()->get(1).value("open").toBool());
        screen->log_turn(0);
        turn();
        QCOMPARE(screen->selected_turn(), std::optional<std::size_t>(0));
        QCOMPARE(keys(*screen), (QStringList{"log-turn-0", "log-move-0-0", "log-move-0-1", "log-turn-1"}));
        screen->log_turn(0);
        turn();
        QVERIFY(!screen->selected_turn());
        QCOMPARE(keys(*screen), (QStringList{"log-turn-0", "log-turn-1"}));
        // Beyond the turns nothing opens.
        screen->log_turn(2);
        screen->log_turn(-1);
        QVERIFY(!screen->selected_turn());
    }

    void a_turn_without_moves_does_not_open() {
        Fixture fx;
        auto screen = logged(fx, {"p-ann", "p-bob", "p-cid"}, 0, 2);
        screen->log_turn(1);
        turn();
        QVERIFY(!screen->selected_turn());
        QVERIFY(!screen->log_lines()->get(1).value("opens").toBool());
    }

    // A rebuilt log closes the opened turn only when its lines changed.
    void a_changed_log_closes_the_opened_turn_data() {
        QTest::addColumn<bool>("changed");
        QTest::newRow("other lines") << true;
        QTest::newRow("the same lines") << false;
    }
    void a_changed_log_closes_the_opened_turn() {
        QFETCH(bool, changed);
        Fixture fx;
        auto screen = logged(fx, {"p-ann", "p-bob", "p-cid"}, 1, 2);
        screen->log_turn(0);
        QVERIFY(screen->selected_turn());
        const int before = fx.asked(REPLAY);
        if (changed) fx.server.answer("GET", REPLAY, ok(replay_of({"p-ann", "p-bob", "p-cid", "p-bob"})));
        fx.server.answer("POST", STATE, ok(state(6)));
        screen->version_check({"g-1", 6});
        QTRY_VERIFY(fx.asked(REPLAY) > before);
        QTRY_COMPARE(screen->state()->sequence, 6u);
        if (changed) QTRY_COMPARE(Probe::turns(*screen).size(), std::size_t(3));
        turn();
        QTest::qWait(50);
        QCOMPARE(screen->selected_turn().has_value(), !changed);
    }

    // Every step is the player's own: nothing to tell, and the table is asked so.
    void only_own_steps_leave_the_log_empty() {
        Fixture fx;
        auto screen = logged(fx, {"p-ann", "p-ann"});
        QTRY_VERIFY(!table->asked_turns.empty());
        QVERIFY(table->asked_turns.back().empty());
        QVERIFY(table->recents.empty());
        QVERIFY(Probe::turns(*screen).empty());
        QCOMPARE(screen->log_map().value("shown").toBool(), false);
        QCOMPARE(screen->log_lines()->count(), 0);
    }

    // The player's own trailing steps are left out; the turns before them stay.
    void own_trailing_steps_are_left_out() {
        Fixture fx;
        auto screen = logged(fx, {"p-ann", "p-bob", "p-cid", "p-ann", "p-ann"}, 0, 2);
        QCOMPARE(Probe::log_first_step(*screen), std::size_t(1));
        QCOMPARE(table->asked_turns.back().size(), std::size_t(2));
        QCOMPARE(table->recents.size(), std::size_t(2));
        QCOMPARE(table->recents.back().state, (Json{{"at", 3}}));
    }

    // The table's room gives way to the log: 22 px a line (the shown turns, an opened
    // turn's moves, the more line) and 24 px round it; nothing during a replay.
    void the_log_takes_its_height_data() {
        QTest::addColumn<int>("others");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<int>("open");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<int>("lines");
        QTest::newRow("five folded") << 5 << false << -1 << false << 3;
        QTest::newRow("five expanded") << 5 << true << -1 << false << 5;
        QTest::newRow("five expanded, one open") << 5 << true << 1 << false << 7;
        QTest::newRow("folded, the open turn shown") << 5 << false << 4 << false << 5;
        QTest::newRow("ten expanded, the more line") << 10 << true << -1 << false << 9;
        QTest::newRow("a replay") << 5 << true << 1 << true << 0;
    }
    void the_log_takes_its_height() {
        QFETCH(int, others);
        QFETCH(bool, expand);
        QFETCH(int, open);
        QFETCH(bool, replay);
        QFETCH(int, lines);
        Fixture fx;
        std::vector<std::string> movers{"p-ann"};
        for (int i = 0; i < others; ++i) movers.push_back(i % 2 ? "p-cid" : "p-bob");
        auto screen = logged(fx, movers, 2, std::min(others, 8));
        screen->window_sized(1200, 800);
        turn();
        // Nothing else takes height here: the bar was never measured.
        const float bare = screen->sizes().fit_h + (screen->log_map().value("shown").toBool() ? 3 * 22 + 24 : 0);
        if (expand) screen->log_fold();
        if (open >= 0) screen->log_turn(open);
        if (replay) {
            screen->start_replay(true);
            QTRY_VERIFY(screen->replaying());
        }
        turn();
        const float log = lines == 0 ? 0 : float(lines) * 22 + 24;
        QCOMPARE(screen->sizes().fit_h, bare - log);
    }

    // A player whose account is gone is named so in the steps the table gets.
    void deleted_players_are_named_so() {
        Fixture fx;
        Json people = players();
        people[1]["deleted"] = true;
        fx.server.answer("GET", REPLAY, ok(replay_of({"p-ann", "p-bob"}, false, people)));
        auto screen = settled(fx);
        QTRY_COMPARE(table->recents.size(), std::size_t(1));
        QCOMPARE(table->recents.front().names.at(1), morvane::deleted::name());
    }

    // The log stays, hidden, while a replay runs.
    void a_replay_hides_the_log() {
        Fixture fx;
        auto screen = logged(fx, {"p-ann", "p-bob", "p-cid"}, 0, 2);
        screen->start_replay(true);
        QTRY_VERIFY(screen->replaying());
        turn();
        QCOMPARE(screen->log_map().value("shown").toBool(), false);
        QCOMPARE(screen->log_lines()->count(), 0);
        screen->leave_replay();
        turn();
        QCOMPARE(screen->log_map().value("shown").toBool(), true);
        QCOMPARE(keys(*screen), (QStringList{"log-turn-0", "log-turn-1"}));
    }
};

QTEST_MAIN(GameScreenMovesLog)
#include "tst_game_screen_moves_log.moc"

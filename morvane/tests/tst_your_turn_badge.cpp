/*
 * Checks the number on the badge, the pulsing glow around it and the order of the games waiting
 * for a player. The glow is tested first as a pure function of the cycle's progress, then as a
 * Glow object driven by a hand-moved clock and explicit frame() calls, so no real time passes. The
 * queue tests build games that differ in id and time and compare the order that waiting() gives.
 */
#include <QtTest>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/your_turn/queue.h"
#include "morvane/your_turn/turn_glow.h"

using namespace morvane::your_turn;
using morvane_api::types::Game;
using Clock = std::chrono::steady_clock;

namespace {

// It is always p-ann's turn in these games, so waiting() for p-ann leaves none out on account of
// the player, and the id and time alone set the order.
Game game(std::string id, std::int64_t updated) {
    Game g;
    g.id = std::move(id);
    g.players = {{.id = "p-ann", .name = "Ann"}, {.id = "p-bob", .name = "Bob"}};
    g.current_player = "p-ann";
    g.updated_at = updated;
    return g;
}

QStringList ids(const std::vector<const Game*>& list) {
    QStringList out;
    for (const auto* g : list) out << QString::fromStdString(g->id);
    return out;
}

}  // namespace

class YourTurnBadgeTest : public QObject {
    Q_OBJECT
private slots:
    void the_count_is_plain_digits_data() {
        QTest::addColumn<quint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << "0";
        QTest::newRow("one") << quint64(1) << "1";
        QTest::newRow("no grouping") << quint64(1234) << "1234";
        QTest::newRow("no upper limit") << quint64(150) << "150";
        // This is 2^64 - 1, which a conversion through a signed 64-bit number would print as -1.
        QTest::newRow("largest") << quint64(18446744073709551615ull) << "18446744073709551615";
    }
    void the_count_is_plain_digits() {
        QFETCH(quint64, n);
        QFETCH(QString, text);
        QCOMPARE(count_text(n), text);
    }

    void the_glow_pulses_once_a_cycle_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<double>("blur");
        QTest::addColumn<double>("spread");
        QTest::newRow("start") << 0.0 << 0.0 << 4.0 << 1.0;
        QTest::newRow("half-way") << 0.5 << 0.9 << 16.0 << 4.0;
        QTest::newRow("end") << 1.0 << 0.0 << 4.0 << 1.0;
        // Half of the way up gives the middle of each range: blur 4 + (16 - 4) / 2 = 10, spread 1
        // + (4 - 1) / 2 = 2.5 and alpha 0.9 / 2 = 0.45.
        QTest::newRow("a quarter") << 0.25 << 0.45 << 10.0 << 2.5;
    }
    void the_glow_pulses_once_a_cycle() {
        QFETCH(double, t);
        QFETCH(double, alpha);
        QFETCH(double, blur);
        QFETCH(double, spread);
        const auto s = glow(0xf0a13a, t);
        // The mask drops the top byte, where rgb() puts an opaque alpha; the real alpha is
        // compared on the next line, with room for storage in steps of 1/255, about 0.004.
        QCOMPARE(s.colour.rgb() & 0xffffff, 0xf0a13au);
        QVERIFY(qAbs(s.colour.alphaF() - alpha) < 0.005);
        QVERIFY(qAbs(s.blur - blur) < 1e-4);
        QVERIFY(qAbs(s.spread - spread) < 1e-4);
        QCOMPARE(s.dx, 0.0f);
        QCOMPARE(s.dy, 0.0f);
        QVERIFY(!s.inset);
    }

    void the_glow_runs_only_while_pulsing_and_moving() {
        kit_fixture::Desk desk;
        Clock::time_point now{};
        Glow g(desk.context, [&] { return now; });
        g.set_colour(0xf0a13a);
        QVERIFY(!g.animating());
        QVERIFY(g.shadows().isEmpty());
        g.set_pulsing(true);
        QVERIFY(g.animating());
        now += GLOW_CYCLE / 2;
        g.frame();
        QCOMPARE(g.progress(), 0.5);
        QCOMPARE(g.shadows().size(), 1);
        QCOMPARE(g.shadows()[0].value<morvane_kit::Shadow>().blur, 16.0f);
        // The total is now 0.5 + 3.25 = 3.75 cycles; whole cycles fall away and 0.75 is left, even
        // though no frame ran in between.
        now += GLOW_CYCLE * 3 + GLOW_CYCLE / 4;
        g.frame();
        QCOMPARE(g.progress(), 0.75);
        // Motion off: no glow and no frames.
        desk.motion.reduce = true;
        QVERIFY(!g.animating());
        g.frame();
        QVERIFY(g.shadows().isEmpty());
        // Motion comes back before pulsing stops, so the last two checks rest on
        // set_pulsing(false) alone.
        desk.motion.reduce = false;
        g.set_pulsing(false);
        QVERIFY(!g.animating());
        QVERIFY(g.shadows().isEmpty());
    }

    void times_out_of_range_wait_since_1970() {
        // Far outside any date: sorts as 1970, so after a game of 1971.
        std::vector<Game> games{game("far", std::numeric_limits<std::int64_t>::max()), game("y1971", 31536000),
                                game("negative", -std::numeric_limits<std::int64_t>::max()), game("epoch", 0)};
        // The newest time comes first and the longest wait last. 31536000 is 365 days of seconds,
        // the start of 1971; the other three tie at 1970 and come out in the order of their ids,
        // not in the order given.
        QCOMPARE(ids(waiting(games, "p-ann", std::nullopt)), (QStringList{"y1971", "epoch", "far", "negative"}));
        QCOMPARE(waiting_since(games[0]), morvane_api::json::Timestamp{});
    }

    void the_longest_wait_is_last_on_short_queues() {
        std::vector<Game> none;
        QVERIFY(waiting(none, "p-ann", std::nullopt).empty());
        std::vector<Game> one{game("only", 5)};
        const auto queue = waiting(one, "p-ann", std::nullopt);
        QCOMPARE(queue.size(), std::size_t(1));
        QCOMPARE(queue.back(), &one[0]);  // refers to the given game, no copy
        // The third argument names a game to leave out, so a queue of that one game becomes empty.
        QVERIFY(waiting(one, "p-ann", std::string_view("only")).empty());
    }
};

QTEST_MAIN(YourTurnBadgeTest)
#include "tst_your_turn_badge.moc"

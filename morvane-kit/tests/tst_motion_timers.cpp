// Timers on the injected clock: fake ones fired by moving a fake clock, in time order,
// repeating, cancelled by their handles, started from callbacks; the same promises on
// QTimer; and the wall clock's reading and its fake.

#include <QDateTime>
#include <QtTest>

#include <memory>
#include <optional>

#include "morvane-kit/motion/timers.h"
#include "morvane-kit/motion/wall_clock.h"

using namespace morvane_kit;
using namespace std::chrono_literals;

namespace {

// What fired, and when, in milliseconds since the clock's start.
struct Log {
    // The start is read once, here, so a log has to be built before the clock moves for its times
    // to count from zero. The clock is kept by reference and must outlive the log.
    explicit Log(const FakeClock& clock) : clock_(clock), start_(clock.now()) {}
    // The returned callback holds a pointer to this log, so the log must stay in place for as long
    // as a timer may call it. The tests declare their timer handles after the log, so the handles
    // are destroyed first.
    std::function<void()> note(QString name) {
        return [this, name] { fired << QString("%1@%2").arg(name).arg(ms()); };
    }
    long ms() const {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now() - start_).count());
    }
    // Empties the list as it hands it over, so each comparison sees only what fired since the one
    // before.
    QStringList take() { return std::exchange(fired, {}); }

    QStringList fired;

private:
    const FakeClock& clock_;
    Instant start_;
};

// The nanos are unsigned and count upwards from the second, even before the epoch: half a second
// before it is at(-1, 500'000'000).
Timestamp at(std::int64_t seconds, std::uint32_t nanos) {
    return {date::sys_seconds{std::chrono::seconds(seconds)}, nanos};
}

}  // namespace

class TestMotionTimers : public QObject {
    Q_OBJECT
private slots:
    void fake_timers_fire_in_time_order_as_the_clock_moves() {
        FakeClock clock;
        FakeTimers timers(clock);
        Log log(clock);
        const Timer late = timers.once(300ms, log.note("late"));
        const Timer early = timers.once(100ms, log.note("early"));
        const Timer beat = timers.every(150ms, log.note("beat"));
        const Timer now = timers.once(0ms, log.note("now"));

        // Due at once: fires on the next move, even a move of nothing.
        clock.advance(0ms);
        QCOMPARE(log.take(), QStringList{"now@0"});
        // The clock stands at 99 now, one millisecond short of the earliest timer still waiting.
        clock.advance(99ms);
        QCOMPARE(log.take(), QStringList());
        // One move past several instants fires each at its own; at the same instant
        // the one started first goes first.
        clock.advance(250ms);
        // The move runs from 99 to 349. At 300 both the single timer and the second beat are due,
        // and "late" wins because it was started before "beat".
        QCOMPARE(log.take(), (QStringList{"early@100", "beat@150", "late@300", "beat@300"}));
        // During the callbacks the clock stood at their own due times. Afterwards it goes on to
        // the end of the move, 99 + 250, and does not stop at the last firing.
        QCOMPARE(log.ms(), 349L);
        QCOMPARE(timers.waiting(), std::size_t{1});  // only the repeating one is left
    }

    void a_repeating_timer_repeats_until_its_handle_goes() {
        FakeClock clock;
        FakeTimers timers(clock);
        Log log(clock);
        // The optional lets the test drop the handle halfway through with reset().
        std::optional<Timer> beat = timers.every(100ms, log.note("beat"));
        clock.advance(350ms);
        QCOMPARE(log.take(), (QStringList{"beat@100", "beat@200", "beat@300"}));
        // The next beat counts from the last due time, 300, and not from 350 where the move ended.
        // It therefore comes at 400, not at 450.
        clock.advance(50ms);
        QCOMPARE(log.take(), QStringList{"beat@400"});
        clock.set(clock.now() + 200ms);  // setting the clock forward moves it the same way
        QCOMPARE(log.take(), (QStringList{"beat@500", "beat@600"}));
        beat.reset();
        clock.advance(1h);
        QCOMPARE(log.take(), QStringList());
        QCOMPARE(timers.waiting(), std::size_t{0});

        // An interval of nothing is a millisecond, not a loop that never ends.
        const Timer busy = timers.every(0ms, log.note("busy"));
        // With the interval raised to one millisecond, beats fall at 1, 2 and 3 after the start.
        clock.advance(3ms);
        QCOMPARE(log.take().size(), 3);
    }

    void a_dropped_handle_never_fires() {
        FakeClock clock;
        FakeTimers timers(clock);
        Log log(clock);
        {
            // The handle dies at the closing brace, before the clock has moved, and that cancels
            // the timer.
            const Timer dropped = timers.once(10ms, log.note("dropped"));
        }
        Timer replaced = timers.once(10ms, log.note("first"));
        replaced = timers.once(20ms, log.note("second"));  // replacing cancels the first
        // Dropped by an earlier timer within the same move.
        Timer victim = timers.once(50ms, log.note("victim"));
        // This is due at 40 and the victim at 50, both inside the one move of a second. What is
        // still waiting has to be looked at again after each callback; a list drawn up at the
        // start of the move would still fire the victim.
        const Timer killer = timers.once(40ms, [&] {
            log.fired << "killer";
            victim = Timer();
        });
        // Drops its own handle while it runs: fires once and holds on to nothing.
        Timer self;
        // The handle is declared before the timer is started so that the callback can reach it by
        // reference. Assigning an empty handle cancels the timer while its own callback is
        // running, so the callable must stay alive until it returns.
        self = timers.every(30ms, [&] {
            log.fired << QString("self@%1").arg(log.ms());
            self = Timer();
        });
        clock.advance(1s);
        QCOMPARE(log.take(), (QStringList{"second@20", "self@30", "killer"}));
        QCOMPARE(timers.waiting(), std::size_t{0});
    }

    void a_timer_started_from_a_callback_fires_in_the_same_move() {
        FakeClock clock;
        FakeTimers timers(clock);
        Log log(clock);
        // Keeps the handles of timers started inside the callback. Without it each returned handle
        // would be destroyed at once and its timer cancelled.
        std::vector<Timer> started;
        const Timer first = timers.once(100ms, [&] {
            log.fired << QString("first@%1").arg(log.ms());
            started.push_back(timers.once(50ms, log.note("after")));
            started.push_back(timers.once(0ms, log.note("at once")));
            started.push_back(timers.once(500ms, log.note("later")));
        });
        // Restarting itself from its own callback keeps a steady chain.
        Timer chain;
        // A named std::function lets the body pass itself on again. It refers to the handle and to
        // itself by reference, so both must outlive the last firing.
        std::function<void()> link = [&] {
            log.fired << QString("chain@%1").arg(log.ms());
            chain = timers.once(120ms, link);
        };
        chain = timers.once(120ms, link);

        // Delays given in a callback count from the time it fires at: 100 + 0 gives "at once" and
        // 100 + 50 gives "after". "later" is due at 600 and waits for the next move.
        clock.advance(300ms);
        QCOMPARE(log.take(), (QStringList{"first@100", "at once@100", "chain@120", "after@150", "chain@240"}));
        clock.advance(300ms);
        // Two timers meet at 600. "later" was started at 100 and this link of the chain at 480, so
        // "later" goes first.
        QCOMPARE(log.take(), (QStringList{"chain@360", "chain@480", "later@600", "chain@600"}));
    }

    void a_timer_source_may_go_before_its_handles() {
        FakeClock clock;
        Timer kept;
        {
            FakeTimers timers(clock);
            // The handle is declared outside the block, so it outlives the source that made it.
            // Its destructor at the end of the test then runs with that source long gone.
            kept = timers.once(10ms, [] { QFAIL("fired without its source"); });
        }
        clock.advance(1s);  // a clock without timers just moves
        FakeTimers again(clock);
        bool fired = false;
        const Timer next = again.once(10ms, [&] { fired = true; });
        clock.advance(10ms);
        QVERIFY(fired);
    }

    // These timers run in real time on the event loop, so nothing fires until a QTRY macro or
    // qWait lets the loop run.
    void qt_timers_fire_once_repeat_and_stop_with_their_handles() {
        int once = 0, beats = 0, dropped = 0, self_drops = 0;
        Timer single = qt_timers().once(20ms, [&] { ++once; });
        std::optional<Timer> beat = qt_timers().every(10ms, [&] { ++beats; });
        {
            const Timer gone = qt_timers().once(1ms, [&] { ++dropped; });
        }
        Timer self;
        self = qt_timers().every(5ms, [&] {
            ++self_drops;
            self = Timer();
        });
        QTRY_COMPARE(once, 1);
        QTRY_VERIFY(beats >= 3);
        beat.reset();
        const int stopped_at = beats;
        // Sixty milliseconds is six intervals of the stopped beat, long enough for one that
        // survived to show. It also leaves time for the dropped timer or the one that cancelled
        // itself to fire wrongly.
        QTest::qWait(60);
        QCOMPARE(beats, stopped_at);
        QCOMPARE(once, 1);
        QCOMPARE(dropped, 0);
        QCOMPARE(self_drops, 1);
    }

    void qt_timers_never_fire_early() {
        QElapsedTimer elapsed;
        elapsed.start();
        // Minus one means not fired yet, as an elapsed time is not negative.
        qint64 fired_after = -1;
        // Just over 30 ms rounds up to 31.
        const Timer timer = qt_timers().once(30ms + 100us, [&] { fired_after = elapsed.nsecsElapsed(); });
        QTRY_VERIFY(fired_after >= 0);
        // The bound is the full 30.1 ms in nanoseconds. A delay cut down to 30 ms could fire below
        // it.
        QVERIFY2(fired_after >= 30'100'000, qPrintable(QString::number(fired_after)));
    }

    void the_wall_clock_reads_the_system_time() {
        // Read in whole milliseconds, rounded down, so it cannot lie after a finer reading taken
        // later in the same millisecond.
        const Timestamp before = Timestamp::from_sys_time(std::chrono::sys_time<std::chrono::nanoseconds>(
            std::chrono::milliseconds(QDateTime::currentMSecsSinceEpoch())));
        const Timestamp read = wall_clock().now();
        QVERIFY(read >= before);
        QVERIFY(read.seconds - before.seconds <= std::chrono::seconds(2));
        QVERIFY(read.nanos < 1'000'000'000);
    }

    // The nanos must stay below a second. 900'000'000 + 200'000'000 carries one second and leaves
    // 100'000'000; 100'000'000 - 200'000'000 borrows one and leaves 900'000'000. The last row has
    // too many seconds to fit a 64-bit count of nanoseconds, so the two parts cannot be joined
    // into one such number.
    void a_fake_wall_clock_is_set_and_moved_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<uint>("nanos");
        QTest::addColumn<qint64>("by_ns");
        QTest::addColumn<qint64>("seconds_after");
        QTest::addColumn<uint>("nanos_after");
        QTest::newRow("within a second") << qint64(1'767'225'600) << 100u << qint64(250) << qint64(1'767'225'600)
                                         << 350u;
        QTest::newRow("over a second") << qint64(10) << 900'000'000u << qint64(200'000'000) << qint64(11)
                                       << 100'000'000u;
        QTest::newRow("backwards over a second")
            << qint64(10) << 100'000'000u << qint64(-200'000'000) << qint64(9) << 900'000'000u;
        QTest::newRow("hours, before the epoch") << qint64(-5) << 0u << qint64(7'200'000'000'000) << qint64(7195) << 0u;
        QTest::newRow("near the year 9999")
            << qint64(253'402'300'799) << 999'999'999u << qint64(1) << qint64(253'402'300'800) << 0u;
    }
    void a_fake_wall_clock_is_set_and_moved() {
        QFETCH(qint64, seconds);
        QFETCH(uint, nanos);
        QFETCH(qint64, by_ns);
        QFETCH(qint64, seconds_after);
        QFETCH(uint, nanos_after);
        FakeWallClock wall(at(seconds, nanos));
        QCOMPARE(wall.now(), at(seconds, nanos));
        wall.advance(std::chrono::nanoseconds(by_ns));
        QCOMPARE(wall.now(), at(seconds_after, nanos_after));
    }

    void a_fake_wall_clock_moves_with_its_fake_clock() {
        FakeClock clock;
        FakeTimers timers(clock);
        FakeWallClock wall(clock, at(1'000, 0));
        std::optional<Timestamp> seen;
        // The wall time is read inside the callback, in the middle of a move of two seconds. It
        // must show the 1.5 s of the due time and not the end of the move.
        const Timer timer = timers.once(1500ms, [&] { seen = wall.now(); });
        clock.advance(2s);
        QCOMPARE(seen, std::optional(at(1'001, 500'000'000)));
        QCOMPARE(wall.now(), at(1'002, 0));
        // Setting starts a new count from this moment: the two seconds already passed are not
        // added, so one more second gives 51.
        wall.set(at(50, 0));  // from here on
        clock.advance(1s);
        QCOMPARE(wall.now(), at(51, 0));
    }
};

// Creates an application object, which the QTimer tests need for their event loop.
QTEST_MAIN(TestMotionTimers)
#include "tst_motion_timers.moc"

/*
 * Runs callbacks later, either on a QTimer or as a fake clock is moved by hand. In both cases the
 * returned Timer owns a Running object whose destructor cancels the timer. The fake source keeps
 * its entries in a shared state: start adds them, run_until fires the due ones, and handles reach
 * them through a weak pointer. FakeClock::set hands a forward move to run_until, which moves the
 * clock itself.
 */
#include "morvane-kit/motion/timers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include <QObject>
#include <QTimer>
#include <QtGlobal>

namespace morvane_kit {

namespace detail {

struct FakeTimerEntry {
    std::uint64_t id = 0;
    Instant due;
    Duration interval{};  // zero for a single shot
    std::shared_ptr<std::function<void()>> fire;
};

struct FakeTimerState {
    std::vector<FakeTimerEntry> entries;
    std::uint64_t next_id = 1;
};

}  // namespace detail

namespace {

using detail::FakeTimerEntry;
using detail::FakeTimerState;

// Zero marks a single shot in FakeTimerEntry, so a repeating timer needs an interval above it.
constexpr Duration SHORTEST_INTERVAL = std::chrono::milliseconds(1);

// Rounds up, so 400.2 ms becomes 401. Negative durations become 0, and counts past INT_MAX are
// held there so that the cast fits.
int whole_milliseconds(Duration d) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(d).count();
    return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, INT_MAX));
}

// The QTimer is deleted later rather than at once, so that a callback may drop its own
// handle while the timer is still delivering it.
class QtRunning final : public Timer::Running {
public:
    QtRunning(int ms, bool single, std::function<void()> fire) : timer_(new QTimer) {
        auto call = std::make_shared<std::function<void()>>(std::move(fire));
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setSingleShot(single);
        timer_->setInterval(ms);
        QObject::connect(timer_, &QTimer::timeout, timer_, [call] {
            const auto keep = call;  // the handle may go inside the call
            (*keep)();
        });
        timer_->start();
    }
    ~QtRunning() override {
        // Deletion waits for the event loop, so without this stop the timer could fire again after
        // its handle is gone.
        timer_->stop();
        timer_->deleteLater();
    }

private:
    QTimer* timer_;
};

}  // namespace

Timer QtTimers::once(Duration after, std::function<void()> fire) {
    return Timer(std::make_unique<QtRunning>(whole_milliseconds(after), true, std::move(fire)));
}

Timer QtTimers::every(Duration interval, std::function<void()> fire) {
    return Timer(std::make_unique<QtRunning>(whole_milliseconds(std::max(interval, SHORTEST_INTERVAL)), false,
                                             std::move(fire)));
}

Timers& qt_timers() {
    static QtTimers timers;
    return timers;
}

namespace {

class FakeRunning final : public Timer::Running {
public:
    FakeRunning(std::weak_ptr<FakeTimerState> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
    ~FakeRunning() override {
        // A failed lock means the state went with its source. For a single shot that has already
        // fired, no entry matches.
        if (auto state = state_.lock())
            std::erase_if(state->entries, [&](const FakeTimerEntry& e) { return e.id == id_; });
    }

private:
    std::weak_ptr<FakeTimerState> state_;
    std::uint64_t id_;
};

}  // namespace

FakeTimers::FakeTimers(FakeClock& clock) : clock_(clock), state_(std::make_shared<FakeTimerState>()) {
    if (clock_.timers_) qFatal("a fake clock drives one fake timer source");
    clock_.timers_ = this;
}

// Clearing the pointer also ends a run_until loop whose callback destroyed this source.
FakeTimers::~FakeTimers() { clock_.timers_ = nullptr; }

Timer FakeTimers::once(Duration after, std::function<void()> fire) {
    return start(std::max(after, Duration::zero()), Duration::zero(), std::move(fire));
}

Timer FakeTimers::every(Duration interval, std::function<void()> fire) {
    const Duration step = std::max(interval, SHORTEST_INTERVAL);
    return start(step, step, std::move(fire));
}

Timer FakeTimers::start(Duration after, Duration interval, std::function<void()> fire) {
    const std::uint64_t id = state_->next_id++;
    state_->entries.push_back({id, clock_.now() + after, interval,
                               std::make_shared<std::function<void()>>(std::move(fire))});
    return Timer(std::make_unique<FakeRunning>(state_, id));
}

std::size_t FakeTimers::waiting() const { return state_->entries.size(); }

void FakeTimers::run_until(Instant until) {
    // Held here so that a callback may drop this source: the loop then stops.
    const auto state = state_;
    FakeClock& clock = clock_;
    const FakeTimers* self = this;
    while (clock.timers_ == self) {
        auto next = std::ranges::min_element(state->entries, [](const FakeTimerEntry& a, const FakeTimerEntry& b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        if (next == state->entries.end() || next->due > until) break;
        // This copy keeps the function alive during the call, even if it drops its own handle and
        // so erases the entry.
        const auto fire = next->fire;
        // A callback may have moved the clock past this due time already; max keeps it from going
        // back.
        clock.now_ = std::max(clock.now_, next->due);
        // Rescheduled or removed before the call, so the callback sees the timers as
        // they stand after this one fired.
        if (next->interval > Duration::zero()) {
            // Counted from the due time: a 10 ms timer started at 0 and run to 25 fires at 10 and
            // 20, and is next due at 30.
            next->due += next->interval;
        } else {
            state->entries.erase(next);
        }
        (*fire)();
    }
    clock.now_ = std::max(clock.now_, until);
}

void FakeClock::set(Instant at) {
    // Setting the present instant again still fires what is due now. A move back fires nothing and
    // leaves the due times unchanged.
    if (timers_ && at >= now_) {
        timers_->run_until(at);
        return;
    }
    now_ = at;
}

}  // namespace morvane_kit

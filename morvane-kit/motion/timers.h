#pragma once

// Timers beside the Clock: what fires later (a save after a quiet moment, a refresh, a
// poll, an automatic move) runs on a Timers source the owner is given, so it fires
// whether or not anything draws, and tests fire it by moving a FakeClock.
//
//   Timer save_ = timers.once(std::chrono::milliseconds(400), [this] { save(); });
//
// A timer lives as long as its handle: dropping or replacing the handle cancels it,
// also from inside its own callback. Callbacks run on the thread that started them.

#include <cstddef>
#include <functional>
#include <memory>

#include "morvane-kit/motion/clock.h"

namespace morvane_kit {

namespace detail {
struct FakeTimerState;
}

// The handle of a started timer. A default-made one holds none.
class Timer {
public:
    // What a timer source keeps for a started timer; going away cancels it.
    class Running {
    public:
        virtual ~Running() = default;
    };

    Timer() = default;
    explicit Timer(std::unique_ptr<Running> running) : running_(std::move(running)) {}

private:
    std::unique_ptr<Running> running_;
};

class Timers {
public:
    virtual ~Timers() = default;
    // Calls fire once, `after` from now; at once (on the next turn) for none or less.
    [[nodiscard]] virtual Timer once(Duration after, std::function<void()> fire) = 0;
    // Calls fire every `interval`, the first time one interval from now. An interval
    // under a millisecond is a millisecond.
    [[nodiscard]] virtual Timer every(Duration interval, std::function<void()> fire) = 0;
};

// Timers on QTimer, in the event loop of the thread that starts each one. Durations
// are rounded up to whole milliseconds, so a timer never fires early.
class QtTimers final : public Timers {
public:
    Timer once(Duration after, std::function<void()> fire) override;
    Timer every(Duration interval, std::function<void()> fire) override;
};

// The one Qt timer source owners use when nobody gives them another.
Timers& qt_timers();

// Timers that fire as their FakeClock moves: each due timer fires in time order (in
// the order started when due at the same instant), with the clock set to the instant
// it was due; a repeating one comes round again within the same move when its next
// time is reached. Timers started by a callback fire within the same move when due in
// it. Nothing fires between moves, and a dropped handle never fires again. A clock
// drives one source, which must not outlive it; handles may outlive the source.
class FakeTimers final : public Timers {
public:
    explicit FakeTimers(FakeClock& clock);
    ~FakeTimers() override;
    FakeTimers(const FakeTimers&) = delete;
    FakeTimers& operator=(const FakeTimers&) = delete;

    Timer once(Duration after, std::function<void()> fire) override;
    Timer every(Duration interval, std::function<void()> fire) override;

    // How many timers are waiting to fire.
    std::size_t waiting() const;

private:
    friend class FakeClock;
    // Fires everything due up to `until`, moving the clock along, and leaves it there.
    void run_until(Instant until);
    Timer start(Duration after, Duration interval, std::function<void()> fire);

    FakeClock& clock_;
    std::shared_ptr<detail::FakeTimerState> state_;
};

}  // namespace morvane_kit

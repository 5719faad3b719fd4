#pragma once

// The monotonic clock that animations are read against. Tables hold a Clock they are
// given, read it once per frame and hand that instant to every poll of the frame; tests
// give them a FakeClock and step it.

#include <chrono>

namespace morvane_kit {

class FakeTimers;

using Instant = std::chrono::steady_clock::time_point;
using Duration = std::chrono::steady_clock::duration;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
};

// The process's monotonic clock.
class SteadyClock final : public Clock {
public:
    Instant now() const override { return std::chrono::steady_clock::now(); }
};

// The one steady clock tables use when nobody gives them another.
const Clock& steady_clock();

// A clock that stands still until told to move. It starts an hour after the steady
// clock's epoch, so an instant "before" it is still a valid time point. Fake timers
// bound to it fire as it moves forward, each with the clock reading its own instant.
class FakeClock final : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(Instant start) : now_(start) {}
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    Instant now() const override { return now_; }
    void advance(Duration by) { set(now_ + by); }
    void set(Instant at);

private:
    friend class FakeTimers;
    Instant now_ = Instant{} + std::chrono::hours(1);
    FakeTimers* timers_ = nullptr;
};

// The instant a table draws at. Read once per frame (and when a position arrives), so
// the frame request and every position and opacity of that frame agree.
class FrameTime {
public:
    explicit FrameTime(const Clock& clock = steady_clock()) : clock_(&clock), now_(clock.now()) {}

    Instant tick() { return now_ = clock_->now(); }
    Instant now() const { return now_; }
    const Clock& clock() const { return *clock_; }

private:
    const Clock* clock_;
    Instant now_;
};

}  // namespace morvane_kit

#pragma once

// The date and time of day, in the form the records' timestamps take (Unix seconds and
// nanoseconds), for what is compared with them or shown as a time: "3 minutes ago",
// today's board. Owners are given a WallClock; tests give them a FakeWallClock.

#include "morvane-api/json/timestamp.h"
#include "morvane-kit/motion/clock.h"

namespace morvane_kit {

using morvane_api::json::Timestamp;

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual Timestamp now() const = 0;
};

// The system's clock.
class SystemWallClock final : public WallClock {
public:
    Timestamp now() const override;
};

// The one system clock owners use when nobody gives them another.
const WallClock& wall_clock();

// A wall clock that stands still until told to move; or one that moves with a
// FakeClock, reading `at` where that clock read when this one was made.
class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(Timestamp at) : at_(at) {}
    FakeWallClock(const FakeClock& steady, Timestamp at) : at_(at), steady_(&steady), start_(steady.now()) {}

    Timestamp now() const override;
    void set(Timestamp at);
    void advance(Duration by);

private:
    Timestamp at_;
    const FakeClock* steady_ = nullptr;
    Instant start_{};
};

}  // namespace morvane_kit

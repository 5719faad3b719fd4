#include "morvane-kit/motion/wall_clock.h"

namespace morvane_kit {

Timestamp SystemWallClock::now() const {
    return Timestamp::from_sys_time(
        std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()));
}

const WallClock& wall_clock() {
    static const SystemWallClock clock;
    return clock;
}

namespace {

// The timestamp `by` after `at`; `by` may be negative.
Timestamp later(Timestamp at, Duration by) {
    using namespace std::chrono;
    // Seconds and nanoseconds apart, so that years far from the epoch do not overflow.
    const auto whole = floor<seconds>(by);
    auto nanos = static_cast<std::int64_t>(at.nanos) + duration_cast<nanoseconds>(by - whole).count();
    Timestamp out{at.seconds + whole, 0};
    if (nanos >= 1'000'000'000) {
        nanos -= 1'000'000'000;
        out.seconds += seconds(1);
    }
    out.nanos = static_cast<std::uint32_t>(nanos);
    return out;
}

}  // namespace

Timestamp FakeWallClock::now() const { return steady_ ? later(at_, steady_->now() - start_) : at_; }

void FakeWallClock::set(Timestamp at) {
    at_ = at;
    if (steady_) start_ = steady_->now();
}

void FakeWallClock::advance(Duration by) { at_ = later(at_, by); }

}  // namespace morvane_kit

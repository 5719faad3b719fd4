#pragma once

// Sideways swipes on the dashboard's rows: drag a row left to slide it open; let go
// far enough to commit, a little to leave it resting open, barely to close it. One
// state for the whole dashboard: at most one row is swiped at a time.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace morvane::swipe {

struct Idle {
    bool operator==(const Idle&) const = default;
};
struct Dragging {
    std::string key;    // the row's game
    float offset = 0;   // how far the row is slid left, never negative
    bool operator==(const Dragging&) const = default;
};
struct Open {
    std::string key;
    bool operator==(const Open&) const = default;
};
using Swipe = std::variant<Idle, Dragging, Open>;

enum class Phase : std::uint8_t { Started = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// A release slid at least this far, but short of the commit distance, rests open.
inline constexpr float rests_open_from = 48;

struct Input {
    std::string_view key;
    float dx = 0;
    float dy = 0;
    float open_width = 0;
    float commit_distance = 0;
    Phase phase = Phase::Started;
};

struct Stepped {
    Swipe swipe;
    bool committed = false;
};

// The state after one scroll event on a row; no side effects.
Stepped step(const Swipe& current, const Input& input);

}  // namespace morvane::swipe

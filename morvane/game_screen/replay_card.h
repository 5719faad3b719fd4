#pragma once

// The replay's own rules: which step a replay opens on, where the step controls and
// keys move the shown step (and whether that move animates), and the card's counter
// and leave words.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include <QString>

#include "morvane-api/types/game_state.h"
#include "morvane-api/types/replay_steps.h"

namespace morvane::game_screen::replay {

namespace types = morvane_api::types;

// The opening step, from the number of steps (asked only for at least one step).
using Pick = std::function<std::size_t(std::size_t steps)>;
Pick from_start();
Pick latest();
// A moves-log row or the more line: that step, or the last when there are fewer.
Pick at_most(std::size_t step);
// Half the number of steps, rounded down.
Pick middle();
// The pick's answer, kept below the number of steps (at least one).
std::size_t opening(const Pick& pick, std::size_t steps);

// A step button of the card.
enum class Control : std::uint8_t { First, Back, Forward, Last };

struct Moved {
    std::size_t at = 0;
    bool animate = false;
    bool operator==(const Moved&) const = default;
};
// Where a button moves the shown step; only a single step forward animates.
Moved moved(Control control, std::size_t at, std::size_t steps);
// Where a key's wanted index moves it: clamped into the steps; animates when it is the
// step after the shown one.
Moved gone(std::int64_t wanted, std::size_t at, std::size_t steps);

// "Move %{at} of %{total}": a first step without a move is the starting position and
// counts as move 0.
QString counter(std::span<const types::ReplayStep> steps, std::size_t at);
// The shown step holds the starting position.
bool at_start(std::span<const types::ReplayStep> steps, std::size_t at);
// "Close replay" for a finished game, else "Back to the game".
QString leave_label(const types::GameState* game);

}  // namespace morvane::game_screen::replay

#pragma once

// The side panel's rules: which page a switcher click leaves open, the width kept in
// the device settings, the edge drag's width step, and when the tips open by themselves.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "morvane-api/json/value.h"
#include "morvane/game_screen/helpers.h"

namespace morvane::game_screen::panel {

inline constexpr float DEFAULT_WIDTH = 260;
inline constexpr float LEAST_WIDTH = 220;

// A click on a switcher item: the clicked page, or none when it was the open one.
Panel clicked(Panel open, Panel item);

// What "side_panel_width" keeps for a width: rounded, nothing (the key removed) for 260.
std::optional<std::int64_t> kept_width(float width);

// An edge drag, from its start.
struct Drag {
    bool grows = false;  // the window may widen and narrow with the panel
    float room = 0;      // from the window's right edge to its display's
    float start_x = 0;
    float start_width = 0;
    float window_width = 0;
    float window_height = 0;
    bool operator==(const Drag&) const = default;
};

struct Step {
    float panel_width = 0;
    float window_width = 0;
    bool operator==(const Step&) const = default;
};
// The panel's width and the window's after the pointer moved dx since the start.
Step step(const Drag& drag, float dx, float min_table_width, std::size_t seats);

// Whether the tips open by themselves on the first settled state.
bool tips_open(bool replaying, bool over, std::size_t tips, const morvane_api::json::Json* seen);

}  // namespace morvane::game_screen::panel

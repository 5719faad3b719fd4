#pragma once

// The game screen's sizing: from the window, the game's least table size, the panel
// and the bar, the room the table is fitted to, the two columns, the seat flags and
// whether the window is so narrow that the open panel takes the whole screen.

#include <cstddef>
#include <functional>
#include <optional>

namespace morvane::game_screen::layout {

inline constexpr float SIDE_INSET = 32;
inline constexpr float GAP = 12;
inline constexpr float SEAT_ROW = 78;
inline constexpr float LOG_LINE = 22;
inline constexpr float NORMAL_W = 1408;
inline constexpr float NORMAL_H = 726;
inline constexpr float MAIN_FLOOR = 560;
inline constexpr float SEAT_FLOOR = 180;
inline constexpr float SIDE_FLOOR = 220;
inline constexpr float PANEL_ONLY_FLOOR = 480;

// The moves log's height: none during a replay or without turns.
struct Log {
    std::size_t turns = 0;
    bool expanded = false;
    std::size_t opened_lines = 0;  // the opened turn's extra lines
    std::size_t older = 0;         // turns left out before the first shown
    bool replaying = false;
};
float log_height(const Log& log);

struct Input {
    float window_w = 0;
    float window_h = 0;
    float min_width = 0;   // the game's least table size
    float min_height = 0;
    std::size_t protocol_seats = 0;  // the most seats a game of the kind has
    std::size_t players = 0;         // players of the held game (0 without one)
    bool grow = false;               // boards grow with the window
    float log_h = 0;
    float actions_height = 0;
    float panel_width = 260;
    bool panel_open = false;
    bool decision = false;  // a replay step with a decision of the computer player is shown
};

struct Sizes {
    float avail = 0;
    float fit_w = 0;  // what the table is fitted to, in the last pass
    float fit_h = 0;
    float main_w = 0;
    float main_min = 0;
    float need = 0;
    float total = 0;
    float beside = 0;
    bool decision_shown = false;
    bool side_wanted = false;
    bool narrow = false;       // the panel-only view
    bool side_column = false;  // a side column stands (empty while nothing is wanted)
    float side_w = 0;
    float shrink = 0;
    float seat_w = 0;
    bool seats_wide = false;
    bool seats_roomy = false;
    float panel_only_h = 0;
    bool operator==(const Sizes&) const = default;
};

// Fits the table to a size and answers the width the table prefers, if any.
using Fit = std::function<std::optional<float>(float width, float height)>;

// One or two calls of fit: the second only when the side column takes room from the table.
Sizes size(const Input& in, const Fit& fit);

}  // namespace morvane::game_screen::layout

#pragma once

// The moves log card: which of the kept turns it shows (the last three while folded,
// fading towards the top, or all of them), the fold button, the opened turn's single
// moves under it and the line that points at older turns in the replay.

#include <cstddef>
#include <optional>
#include <span>

#include <QString>

#include "morvane-kit/protocol/standings.h"

namespace morvane::game_screen::log_card {

using morvane_kit::protocol::Turn;

// Turns shown while the log is folded.
inline constexpr std::size_t FOLDED = 3;

struct Line {
    std::size_t turn = 0;  // its index among the kept turns
    double opacity = 1;
    bool opens = false;    // it has single moves: a click opens or closes it
    bool open = false;     // it is the opened turn, its moves listed under it
    bool fold = false;     // it carries the fold button
    bool operator==(const Line&) const = default;
};

struct Card {
    std::vector<Line> lines;
    bool foldable = false;
    QString fold;                  // "Fewer" or "All %{count}"
    QString more;                  // empty: no line for older turns
    std::size_t opened_lines = 0;  // the opened turn's moves drawn under it
};

Card card(std::span<const Turn> turns, bool expanded, std::optional<std::size_t> selected, std::size_t more_turns);

// A click on a turn with moves: opens it, or closes it when it was the open one.
std::optional<std::size_t> toggled(std::optional<std::size_t> selected, std::size_t turn);

}  // namespace morvane::game_screen::log_card

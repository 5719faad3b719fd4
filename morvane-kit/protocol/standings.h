#pragma once

// What a table tells besides its board: the recent play turn by turn for the moves
// log, and the score sheet for the result panel.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "morvane-kit/protocol/position.h"

namespace morvane_kit::protocol {

struct Turn {
    std::optional<Seat> seat;  // none for steps without a player, such as a deal
    QString summary;           // the whole turn in one line
    std::vector<QString> lines;  // one per move, in the order played
    bool operator==(const Turn&) const = default;
};

// One row of the score sheet. A missing trailing value counts as 0.
struct Round {
    std::vector<std::int64_t> values;  // one per column, or per seat when there are no columns
    QString label;
    bool operator==(const Round&) const = default;
};

// A column that stands for several seats, such as the two partners of a team.
struct Column {
    std::vector<Seat> seats;
    QString label;
    bool operator==(const Column&) const = default;
};

struct Standings {
    std::vector<std::int64_t> totals;    // one per column, or per seat when there are no columns
    std::vector<Round> rounds;           // top to bottom
    std::vector<Column> columns;         // empty: one column per seat, headed by its name
    std::optional<QString> total_label;  // none: the kit's "standings.total"
    bool plain = false;                  // true: no "+" before positive numbers
    bool operator==(const Standings&) const = default;
};

// The moves log keeps this many of the turns a table answers, the newest.
inline constexpr std::size_t KEPT_TURNS = 8;

// The last KEPT_TURNS turns, oldest first.
std::vector<Turn> kept_turns(std::vector<Turn> turns);

}  // namespace morvane_kit::protocol

#pragma once

// The score sheet of a game's standings: a header row with one column per seat or
// team, one row per round and a totals row. Built afresh at every draw; only the
// scroll offset of the rounds survives, kept under ROUNDS_ID.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <QString>

#include "morvane-kit/protocol/standings.h"

namespace morvane_kit::standings {

inline constexpr double LABEL_WIDTH = 88;
inline constexpr double TEAM_WIDTH = 88;
inline constexpr double SEAT_WIDTH = 44;
inline constexpr double ROUNDS_MAX_HEIGHT = 200;
inline constexpr const char* ROUNDS_ID = "standings-rounds";

// A number with its sign: "+12", "-3", "0". ("signed" itself is taken.)
std::string signed_number(std::int64_t n);

struct Header {
    QString text;
    bool emphasised = false;  // a winner's column: drawn in the palette's amber
    bool operator==(const Header&) const = default;
};

struct Row {
    QString label;               // round labels are drawn in the palette's muted colour
    std::vector<QString> cells;  // one per header
    bool operator==(const Row&) const = default;
};

struct Sheet {
    double column_width = SEAT_WIDTH;
    std::vector<Header> headers;
    std::vector<Row> rounds;  // none: no rounds list at all
    Row totals;               // weight 600
    // With rounds, the totals row is set off by 0.25 rem and a 1 px rule in the
    // palette's line colour.
    bool totals_ruled = false;
    bool operator==(const Sheet&) const = default;
};

// highlighted: the seats whose columns stand out (the winners').
Sheet sheet(const protocol::Standings& standings, std::span<const QString> names,
            std::span<const std::size_t> highlighted);

}  // namespace morvane_kit::standings

#pragma once

// The lines of a high-score board and the signed-in player's own standing on it.

#include <cstdint>
#include <optional>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/types/players.h"

namespace morvane_api::types {

struct BoardRow {
    std::uint32_t rank = 0;
    PlayerRef player;
    std::int64_t total = 0;  // the running total; may be negative
    std::uint32_t games = 0;
    double average = 0;
    bool operator==(const BoardRow&) const = default;
};

constexpr auto describe(std::type_identity<BoardRow>) {
    return json::record<BoardRow>("BoardRow", json::required("rank", &BoardRow::rank),
                                  json::required("player", &BoardRow::player),
                                  json::required("total", &BoardRow::total),
                                  json::required("games", &BoardRow::games),
                                  json::required("average", &BoardRow::average));
}

struct BoardStanding {
    std::optional<std::uint32_t> rank;  // none: no place on the board
    std::int64_t total = 0;
    std::uint32_t games = 0;
    double average = 0;
    bool operator==(const BoardStanding&) const = default;
};

// A missing "rank" is no place, in the array form too: an empty array fails at "total".
constexpr auto describe(std::type_identity<BoardStanding>) {
    return json::record<BoardStanding>("BoardStanding", json::optional_or_absent("rank", &BoardStanding::rank),
                                       json::required("total", &BoardStanding::total),
                                       json::required("games", &BoardStanding::games),
                                       json::required("average", &BoardStanding::average));
}

}  // namespace morvane_api::types

#pragma once

// The games that share one game chat, the one the chat began with first. Each later
// game starts after a given message of the chat.

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct ChatGame {
    std::string id;
    json::Timestamp started_at;
    std::uint64_t after = 0;  // the `sequence` of the message the game follows
    bool operator==(const ChatGame&) const = default;
};

constexpr auto describe(std::type_identity<ChatGame>) {
    using R = ChatGame;
    return json::record<R>("ChatGame", json::required("id", &R::id), json::required("started_at", &R::started_at),
                           json::defaulted("after", &R::after));
}

// Where the chat timeline shows that a new game began: directly after the message
// whose sequence is `after`.
struct ChatGameDivider {
    std::uint64_t after = 0;
    json::Timestamp started_at;
    bool operator==(const ChatGameDivider&) const = default;
};

// One divider per game after the first, in list order; the first game is the one the
// chat began with and gets none.
std::vector<ChatGameDivider> game_dividers(std::span<const ChatGame> games);

}  // namespace morvane_api::types

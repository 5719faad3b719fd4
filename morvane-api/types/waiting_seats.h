#pragma once

// One seat of a game that still waits for players.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct WaitingSeat {
    std::uint32_t seat = 0;
    std::string player_id;
    std::string name;
    bool open = false;  // open for another player to take
    std::optional<json::Json> computer;  // the server's description, kept unchanged
    bool operator==(const WaitingSeat&) const = default;
};

constexpr auto describe(std::type_identity<WaitingSeat>) {
    using S = WaitingSeat;
    return json::record<S>("WaitingSeat", json::defaulted("seat", &S::seat),
                           json::defaulted("player_id", &S::player_id), json::with_reader(json::defaulted("name", &S::name), &json::read_name),
                           json::defaulted("open", &S::open), json::optional_or_absent("computer", &S::computer));
}

}  // namespace morvane_api::types

#pragma once

#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

// A player whom the signed-in player has blocked, and since when.
struct BlockedPlayer {
    std::string id;
    std::string name;
    json::Timestamp since;
    bool operator==(const BlockedPlayer&) const = default;
};

constexpr auto describe(std::type_identity<BlockedPlayer>) {
    using R = BlockedPlayer;
    return json::record<R>("BlockedPlayer", json::required("id", &R::id), json::with_reader(json::required("name", &R::name), &json::read_name),
                           json::required("since", &R::since));
}

}  // namespace morvane_api::types

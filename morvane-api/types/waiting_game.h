#pragma once

// An open game: started by one player, waiting until others fill its open seats. Only
// read.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/waiting_seats.h"

namespace morvane_api::types {

struct WaitingGame {
    std::string id;  // lists drop every game with the id taken or withdrawn
    std::string game_type;
    json::Json options = json::Json::object();      // start options by key, member order kept
    json::Json house_rules = json::Json::object();  // house rules by key
    std::uint32_t seats = 0;
    std::uint32_t open_seats = 0;
    json::Timestamp waiting_since;
    json::Timestamp runs_out_at;
    std::string started_by;
    std::vector<WaitingSeat> players;
    // From then on the starter may give an open seat to a computer; never when none.
    std::optional<json::Timestamp> computer_from;
    std::optional<OpenFriend> friend_;  // "friend": the signed-in player's friend whose game this is
    // Json members compare with nlohmann's ==, which is enough for tests.
    bool operator==(const WaitingGame&) const = default;
};

constexpr auto describe(std::type_identity<WaitingGame>) {
    using R = WaitingGame;
    return json::record<R>("WaitingGame", json::required("id", &R::id), json::required("game_type", &R::game_type),
                           json::with_reader(json::null_as_empty("options", &R::options), &json::read_object),
                           json::with_reader(json::null_as_empty("house_rules", &R::house_rules), &json::read_object),
                           json::defaulted("seats", &R::seats), json::defaulted("open_seats", &R::open_seats),
                           json::required("waiting_since", &R::waiting_since),
                           json::required("runs_out_at", &R::runs_out_at), json::defaulted("started_by", &R::started_by),
                           json::null_as_empty("players", &R::players),
                           json::optional_or_absent("computer_from", &R::computer_from),
                           json::optional_or_absent("friend", &R::friend_));
}

}  // namespace morvane_api::types

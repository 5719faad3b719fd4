#pragma once

// Players looked up: ones the signed-in player may add or seat, the operators' view
// of one account found by its player code, and the body that names a player by code.

#include <string>
#include <type_traits>
#include <optional>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/waiting_game.h"

namespace morvane_api::types {

struct PlayerToAdd {
    std::string id;
    std::string name;
    std::optional<std::string> picture;  // as the server names it; none without one
    std::vector<std::string> plays;       // game type keys
    std::vector<std::string> open_games;  // passed on unread
    std::vector<WaitingGame> open_seats;
    bool operator==(const PlayerToAdd&) const = default;
};

struct FoundPlayer {
    std::string name;
    std::string player_code;
    std::string created_at;  // plain text, never parsed as a date here
    bool picture_uploaded = false;
    bool operator==(const FoundPlayer&) const = default;
};

constexpr auto describe(std::type_identity<PlayerToAdd>) {
    using R = PlayerToAdd;
    return json::record<R>("PlayerToAdd", json::required("id", &R::id), json::with_reader(json::required("name", &R::name), &json::read_name),
                           json::optional_or_absent("picture", &R::picture), json::null_as_empty("plays", &R::plays),
                           json::null_as_empty("open_games", &R::open_games),
                           json::null_as_empty("open_seats", &R::open_seats));
}

constexpr auto describe(std::type_identity<FoundPlayer>) {
    using R = FoundPlayer;
    return json::record<R>("FoundPlayer", json::with_reader(json::required("name", &R::name), &json::read_name),
                           json::required("player_code", &R::player_code), json::defaulted("created_at", &R::created_at),
                           json::defaulted("picture_uploaded", &R::picture_uploaded));
}

struct PlayerCodeRequest {
    std::string player_code;
};

void write_json(json::Writer& w, const PlayerCodeRequest& r);

}  // namespace morvane_api::types

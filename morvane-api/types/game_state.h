#pragma once

// The server's full state of one game and the timing of its current turn.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/invitations.h"
#include "morvane-api/types/outcomes.h"
#include "morvane-api/types/players.h"

namespace morvane_api::types {

struct Turn {
    json::Timestamp started_at;
    json::Timestamp stalls_at;  // after more time was asked, the end of that time
    bool extended = false;
    bool stalled = false;
    std::uint32_t days = 14;
    bool operator==(const Turn&) const = default;
};

constexpr auto describe(std::type_identity<Turn>) {
    return json::record<Turn>("Turn", json::required("started_at", &Turn::started_at),
                              json::required("stalls_at", &Turn::stalls_at),
                              json::defaulted("extended", &Turn::extended), json::defaulted("stalled", &Turn::stalled),
                              json::defaulted("days", &Turn::days));
}

// "state", "options" and "legal_moves" go to the game's table unread, members in the
// order the server sent them.
struct GameState {
    std::string game_id;
    std::string game_type;
    std::vector<PlayerRef> players;  // in seat order
    std::string current_player;      // empty when none is named
    std::optional<std::vector<std::string>> on_turn;
    std::uint64_t sequence = 0;
    json::Json state;
    bool is_game_over = false;
    std::vector<std::string> winners;
    json::TextMap<Outcome> outcomes;
    json::TextMap<std::int64_t> scores;
    bool your_turn = false;
    json::Json options = json::Json::object();
    std::optional<std::string> daily_day;
    std::vector<json::Json> legal_moves;
    std::optional<Turn> turn;
    bool ended_by_claim = false;  // a player claimed the win from a stalled opponent
    bool ended_abandoned = false;
    bool began_open = false;
    std::optional<Invitation> invitation;

    // Whether the player with this id is to move: "on_turn" when the server sends it
    // (an empty list names nobody), else "current_player". Ids compare exactly.
    bool is_on_turn(std::string_view player_id) const;
    // Raw values compare with nlohmann's ==, which is not the server's equality.
    bool operator==(const GameState&) const = default;
};

constexpr auto describe(std::type_identity<GameState>) {
    using G = GameState;
    return json::record<G>(
        "GameState", json::required("game_id", &G::game_id), json::required("game_type", &G::game_type),
        json::null_as_empty("players", &G::players), json::defaulted("current_player", &G::current_player),
        json::optional_or_absent("on_turn", &G::on_turn), json::defaulted("sequence", &G::sequence),
        json::required("state", &G::state), json::defaulted("is_game_over", &G::is_game_over),
        json::null_as_empty("winners", &G::winners), json::null_as_empty("outcomes", &G::outcomes),
        json::null_as_empty("scores", &G::scores), json::defaulted("your_turn", &G::your_turn),
        json::with_reader(json::null_as_empty("options", &G::options), &json::read_object),
        json::optional_or_absent("daily_day", &G::daily_day), json::null_as_empty("legal_moves", &G::legal_moves),
        json::optional_or_absent("turn", &G::turn), json::defaulted("ended_by_claim", &G::ended_by_claim),
        json::defaulted("ended_abandoned", &G::ended_abandoned), json::defaulted("began_open", &G::began_open),
        json::optional_or_absent("invitation", &G::invitation));
}

}  // namespace morvane_api::types

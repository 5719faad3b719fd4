#pragma once

// One game as the game lists and game actions give it, and who must move in it now.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/invitations.h"
#include "morvane-api/types/outcomes.h"
#include "morvane-api/types/players.h"

namespace morvane_api::types {

// Why the server cannot give a game's state right now.
struct Unavailable {
    std::string code;
    std::string message;
    bool operator==(const Unavailable&) const = default;
};

constexpr auto describe(std::type_identity<Unavailable>) {
    return json::record<Unavailable>("Unavailable", json::defaulted("code", &Unavailable::code),
                                     json::with_reader(json::defaulted("message", &Unavailable::message), &json::read_line));
}

// Only read, and copied whole by pages that keep their own lists. Times are whole
// seconds since 1970-01-01T00:00:00 UTC, unlike the time stamps of other records.
struct Game {
    std::string id;
    std::string game_type;
    std::vector<PlayerRef> players;  // the seats, in the server's order
    std::string current_player;      // used only when on_turn is none
    std::optional<std::vector<std::string>> on_turn;
    std::int64_t created_at = 0;
    std::int64_t updated_at = 0;
    std::uint64_t sequence = 0;  // grows as the game moves on
    std::vector<std::string> winners;
    json::TextMap<Outcome> outcomes;  // by player id
    json::TextMap<std::int64_t> scores;
    std::uint32_t chat_unread = 0;
    std::optional<Turn> turn;
    bool ended_by_claim = false;
    bool ended_abandoned = false;
    bool began_open = false;
    std::optional<Unavailable> unavailable;
    std::optional<std::string> detail;
    std::optional<DeleteRequest> delete_request;
    std::optional<Invitation> invitation;
    json::Json options = json::Json::object();  // members in the order sent
    std::optional<std::string> daily_day;

    // The ids of the players who must move now, as views into this record. A present
    // on_turn decides even when it is empty; otherwise current_player, when set.
    std::vector<std::string_view> players_on_turn() const&;
    // Views into a record about to go away would dangle.
    std::vector<std::string_view> players_on_turn() const&& = delete;
    // Exact comparison: no case folding or trimming.
    bool is_on_turn(std::string_view player_id) const;
};

constexpr auto describe(std::type_identity<Game>) {
    using G = Game;
    return json::record<G>(
        "Game", json::required("id", &G::id), json::required("game_type", &G::game_type),
        json::null_as_empty("players", &G::players), json::defaulted("current_player", &G::current_player),
        json::optional_or_absent("on_turn", &G::on_turn), json::defaulted("created_at", &G::created_at),
        json::defaulted("updated_at", &G::updated_at), json::defaulted("sequence", &G::sequence),
        json::null_as_empty("winners", &G::winners), json::null_as_empty("outcomes", &G::outcomes),
        json::null_as_empty("scores", &G::scores), json::defaulted("chat_unread", &G::chat_unread),
        json::optional_or_absent("turn", &G::turn), json::defaulted("ended_by_claim", &G::ended_by_claim),
        json::defaulted("ended_abandoned", &G::ended_abandoned), json::defaulted("began_open", &G::began_open),
        json::optional_or_absent("unavailable", &G::unavailable), json::with_reader(json::optional_or_absent("detail", &G::detail), &json::read_optional_note),
        json::optional_or_absent("delete_request", &G::delete_request),
        json::optional_or_absent("invitation", &G::invitation),
        json::with_reader(json::null_as_empty("options", &G::options), &json::read_object),
        json::optional_or_absent("daily_day", &G::daily_day));
}

// The "data" of the active and completed game lists. The member names mean nothing to
// the client: a game is known by its own id, and a repeated name keeps the later game.
using GameMap = json::TextMap<Game>;

// The games of a list answer, in no defined order.
std::vector<Game> games_of(GameMap map);

}  // namespace morvane_api::types

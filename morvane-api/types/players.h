#pragma once

// Who sits at a game: the server's player references, computer players, and the
// seats the client asks for when it starts a game.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

// The AI opponents' characters; the first is the default.
enum class Character { Wren, Bramble, Sorrel };

// Exact names only; every other text is Wren.
Character character_from_text(std::string_view text);
std::string_view wire_text(Character c);

struct Computer {
    std::string strength;  // matched against a game type's strength keys
    bool ai_opponent = false;
    Character character = Character::Wren;
    bool operator==(const Computer&) const = default;
};

struct Strength {
    std::string key;
    std::string name;
    bool operator==(const Strength&) const = default;
};

struct Seat {
    struct Player {
        std::string id;
        bool operator==(const Player&) const = default;
    };
    struct Computer {
        std::string strength;
        bool operator==(const Computer&) const = default;
    };
    struct AiOpponent {
        Character character = Character::Wren;
        bool flag = false;
        bool operator==(const AiOpponent&) const = default;
    };
    struct Open {
        bool flag = false;
        bool operator==(const Open&) const = default;
    };
    std::variant<Player, Computer, AiOpponent, Open> kind;

    // Seats of different kinds are never equal.
    bool operator==(const Seat&) const = default;
    // The id of a named player's seat.
    const std::string* player_id() const;
};

struct PlayerRef {
    std::string id;
    std::string name;
    std::optional<Computer> computer;
    bool deleted = false;

    // The seat that puts the same player at a new game.
    Seat seat() const;
    // The AI character, for AI opponents only.
    std::optional<Character> character() const;
    bool operator==(const PlayerRef&) const = default;
};

// The ids of the seats when every seat names a player (views into the seats);
// nothing at the first seat that does not. An empty list gives an empty list.
std::optional<std::vector<std::string_view>> player_ids(std::span<const Seat> seats);

void write_json(json::Writer& w, const Seat& seat);
void write_json(json::Writer& w, Character c);

// "character" inside a computer record: null reads as Wren.
bool read_character_or_wren(json::Reader& r, Character& out);

constexpr auto describe(std::type_identity<Computer>) {
    return json::record<Computer>(
        "Computer", json::defaulted("strength", &Computer::strength),
        json::defaulted("ai_opponent", &Computer::ai_opponent),
        json::with_reader(json::defaulted("character", &Computer::character), &read_character_or_wren));
}

constexpr auto describe(std::type_identity<Strength>) {
    return json::record<Strength>("Strength", json::required("key", &Strength::key),
                                  json::with_reader(json::required("name", &Strength::name), &json::read_name));
}

constexpr auto describe(std::type_identity<PlayerRef>) {
    return json::record<PlayerRef>("PlayerRef", json::required("id", &PlayerRef::id),
                                   json::with_reader(json::required("name", &PlayerRef::name), &json::read_name),
                                   json::optional_or_absent("computer", &PlayerRef::computer),
                                   json::defaulted("deleted", &PlayerRef::deleted));
}

}  // namespace morvane_api::types

// A character standing alone must be a string; unknown names read as Wren.
template <>
struct morvane_api::json::Codec<morvane_api::types::Character> {
    static bool read(Reader& r, morvane_api::types::Character& out) {
        std::string text;
        if (!r.read_string(text)) return false;
        out = morvane_api::types::character_from_text(text);
        return true;
    }
};

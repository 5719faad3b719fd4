/*
 * Turns characters and seats into their JSON form and maps a player reference from the server back
 * to a seat for a new game. Seat is a variant, so what is written depends on the alternative it
 * holds. Wren is the fallback throughout: unknown text and null read as Wren, and Wren is left out
 * when a seat is written.
 */
#include "morvane-api/types/players.h"

namespace morvane_api::types {

Character character_from_text(std::string_view text) {
    if (text == "bramble") return Character::Bramble;
    if (text == "sorrel") return Character::Sorrel;
    return Character::Wren;
}

// Wren leaves the switch for the final return, so a value outside the enumerators also gives
// "wren". Without a default label, compilers can warn when a new character is not handled.
std::string_view wire_text(Character c) {
    switch (c) {
    case Character::Bramble: return "bramble";
    case Character::Sorrel: return "sorrel";
    case Character::Wren: break;
    }
    return "wren";
}

bool read_character_or_wren(json::Reader& r, Character& out) {
    // Only null starts with n in JSON, so one character decides. The codec accepts nothing but a
    // string and would turn null down.
    if (r.peek() == 'n') {
        out = Character::Wren;
        return r.read_null();
    }
    return json::Codec<Character>::read(r, out);
}

// The pointer goes into the seat itself, so it holds only while the seat lives and its kind is not
// reassigned.
const std::string* Seat::player_id() const {
    const auto* p = std::get_if<Player>(&kind);
    return p ? &p->id : nullptr;
}

Seat PlayerRef::seat() const {
    if (!computer) return {Seat::Player{id}};
    // Tested before the strength is used: an AI opponent's seat keeps the character and drops the
    // strength.
    if (computer->ai_opponent) return {Seat::AiOpponent{computer->character, true}};
    return {Seat::Computer{computer->strength}};
}

std::optional<Character> PlayerRef::character() const {
    if (computer && computer->ai_opponent) return computer->character;
    return std::nullopt;
}

std::optional<std::vector<std::string_view>> player_ids(std::span<const Seat> seats) {
    std::vector<std::string_view> ids;
    for (const auto& seat : seats) {
        const std::string* id = seat.player_id();
        // One computer or open seat among four gives up the whole list, including the ids already
        // gathered.
        if (!id) return std::nullopt;
        ids.emplace_back(*id);
    }
    return ids;
}

void write_json(json::Writer& w, Character c) { w.string(wire_text(c)); }

void write_json(json::Writer& w, const Seat& seat) {
    w.begin_object();
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, Seat::Player>) {
                w.key("player_id").string(s.id);
            } else if constexpr (std::is_same_v<S, Seat::Computer>) {
                w.key("computer").begin_object().key("strength").string(s.strength).end_object();
            } else if constexpr (std::is_same_v<S, Seat::AiOpponent>) {
                w.key("computer").begin_object().key("ai_opponent").boolean(s.flag);
                // Wren gives {"computer":{"ai_opponent":true}}; Sorrel adds "character":"sorrel"
                // inside the inner object.
                if (s.character != Character::Wren) w.key("character").string(wire_text(s.character));
                w.end_object();
            } else {
                // Takes every alternative not named above, today just Open. A new kind of seat
                // needs its own branch, or it would be written as open.
                w.key("open").boolean(s.flag);
            }
        },
        seat.kind);
    w.end_object();
}

}  // namespace morvane_api::types

#pragma once

// Klondike as the server sends it: the player's view of the position, the piles a
// move names, and the moves. The server deals and decides every rule; the client reads
// the view and the legal moves and writes back the one the player picks.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cards/card.h"
#include "cards/card_json.h"
#include "morvane-api/json/record.h"

namespace klondike {

namespace json = morvane_api::json;
using json::Json;
using cards::Card;
using cards::Suit;

struct Column {
    std::uint64_t hidden = 0;   // face-down cards at the bottom
    std::vector<Card> cards;    // the face-up cards, the exposed one last
    bool operator==(const Column&) const = default;
};

struct Foundations {
    std::uint8_t spades = 0;
    std::uint8_t hearts = 0;
    std::uint8_t diamonds = 0;
    std::uint8_t clubs = 0;
    // The count of a suit: its cards from the ace up lie there.
    std::uint8_t of(Suit suit) const;
    unsigned sum() const { return unsigned(spades) + hearts + diamonds + clubs; }
    bool operator==(const Foundations&) const = default;
};

struct View {
    std::uint64_t stock = 0;
    std::vector<Card> waste;  // bottom first: the last card is the one to play
    Foundations foundations;
    std::vector<Column> tableau;
    std::uint64_t draw_count = 0;
    std::optional<std::uint64_t> passes_left;  // none: no limit
    bool operator==(const View&) const = default;
};

// A place a move starts from or goes to. Made by the three functions below only, so
// that the fields a kind does not use stay at their defaults and == compares kinds.
struct Pile {
    enum class Kind : std::uint8_t { Waste, Tableau, Foundation };
    Kind kind = Kind::Waste;
    std::uint64_t column = 0;  // Tableau: 1 for the leftmost
    Suit suit = Suit::Spades;  // Foundation

    static Pile waste() { return {}; }
    static Pile tableau(std::uint64_t number) { return {Kind::Tableau, number, Suit::Spades}; }
    static Pile foundation(Suit suit) { return {Kind::Foundation, 0, suit}; }
    bool is_waste() const { return kind == Kind::Waste; }
    bool is_tableau() const { return kind == Kind::Tableau; }
    bool is_foundation() const { return kind == Kind::Foundation; }
    bool operator==(const Pile&) const = default;
};

// "waste", "tableau-3", "foundation-hearts".
std::string pile_text(const Pile& pile);
// Fails with "unknown pile " and the whole text.
std::expected<Pile, std::string> read_pile(std::string_view text);

struct Draw {
    bool operator==(const Draw&) const = default;
};
struct Play {
    Pile from;
    Pile to;
    std::uint64_t count = 0;
    bool operator==(const Play&) const = default;
};
struct Finish {
    bool operator==(const Finish&) const = default;
};
struct Undo {
    bool operator==(const Undo&) const = default;
};
struct GiveUp {
    bool operator==(const GiveUp&) const = default;
};

// On the wire an object tagged by "type": "draw", "move" (a Play), "finish", "undo",
// "give_up".
using Move = std::variant<Draw, Play, Finish, Undo, GiveUp>;

constexpr auto describe(std::type_identity<Column>) {
    return json::record<Column>("Column", json::required("hidden", &Column::hidden),
                                json::defaulted("cards", &Column::cards));
}

constexpr auto describe(std::type_identity<Foundations>) {
    return json::record<Foundations>("Foundations", json::defaulted("spades", &Foundations::spades),
                                     json::defaulted("hearts", &Foundations::hearts),
                                     json::defaulted("diamonds", &Foundations::diamonds),
                                     json::defaulted("clubs", &Foundations::clubs));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>("View", json::required("stock", &View::stock), json::defaulted("waste", &View::waste),
                              json::required("foundations", &View::foundations),
                              json::required("tableau", &View::tableau),
                              json::required("draw_count", &View::draw_count),
                              json::optional_or_absent("passes_left", &View::passes_left));
}

constexpr auto describe(std::type_identity<Play>) {
    return json::record<Play>("Play", json::required("from", &Play::from), json::required("to", &Play::to),
                              json::required("count", &Play::count));
}

// The reader's message, without a position: the text read is only the client's own
// rendering of a value it already holds.
std::expected<View, std::string> read_view(const Json& value);
std::expected<Move, std::string> read_move(const Json& value);
// "type" first; a Play then "from", "to", "count".
Json write_move(const Move& move);
// The listed moves that read, in the server's order; the others are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool contains(std::span<const Move> moves, const Move& move);

// The wire name of a move's variant, also the id of its action button.
std::string_view move_name(const Move& move);

}  // namespace klondike

namespace morvane_api::json {

// A pile travels as its text.
template <>
struct Codec<klondike::Pile> {
    static bool read(Reader& r, klondike::Pile& out);
};

// Moves hold back every member until the tag is known, wherever "type" stands.
template <>
struct Codec<klondike::Move> {
    static bool read(Reader& r, klondike::Move& out);
};

}  // namespace morvane_api::json

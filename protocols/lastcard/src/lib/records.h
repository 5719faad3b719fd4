#pragma once

// Last Card as the server sends it: the player's view of a position, the last play,
// the cards, and the move the client sends back. Every rule stays on the server.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace lastcard {

namespace json = morvane_api::json;
using json::Json;

// Declared order is also the order colours are sorted in: orange first, lime last.
enum class Colour : std::uint8_t { orange, teal, plum, lime };

// Declared order is the sort order of kinds.
enum class Kind : std::uint8_t { number, skip, reverse, draw_two, wild, wild_four };

constexpr auto describe_choice(std::type_identity<Colour>) {
    constexpr std::pair<Colour, std::string_view> values[] = {
        {Colour::orange, "orange"}, {Colour::teal, "teal"}, {Colour::plum, "plum"}, {Colour::lime, "lime"}};
    return json::choice(values);
}

constexpr auto describe_choice(std::type_identity<Kind>) {
    constexpr std::pair<Kind, std::string_view> values[] = {
        {Kind::number, "number"},     {Kind::skip, "skip"}, {Kind::reverse, "reverse"},
        {Kind::draw_two, "draw_two"}, {Kind::wild, "wild"}, {Kind::wild_four, "wild_four"}};
    return json::choice(values);
}

// "orange", "teal", "plum" or "lime"; none for any other text, case included.
std::optional<Colour> colour_named(std::string_view text);

struct Card {
    std::uint32_t id = 0;
    std::optional<Colour> colour;  // none on a wild and a wild four
    Kind kind = Kind::number;
    std::optional<std::uint8_t> number;  // only on a number card

    // The text printed in the corners and the centre.
    std::string face() const;
    bool wild() const { return kind == Kind::wild || kind == Kind::wild_four; }
    bool operator==(const Card&) const = default;
};

struct Last {
    std::uint64_t seat = 0;
    std::string kind;  // "play", "draw", "keep", "pass", "resign", "turned", or as received
    std::optional<Card> card;
    std::vector<Card> cards;  // a play of two or more, in the order they went down
    std::string colour;       // the colour named, or empty
    std::uint64_t drew = 0;
    std::optional<std::uint64_t> target;
    std::uint64_t forced = 0;
    std::uint64_t owed = 0;
    bool blocked = false;
    bool operator==(const Last&) const = default;
};

struct View {
    std::optional<std::int64_t> seat;
    std::vector<Card> hand;
    std::vector<std::uint64_t> hands;
    Card top;
    std::string colour;
    std::int8_t direction = 1;  // negative: the other way round
    std::uint64_t draw_pile = 0;
    std::uint64_t discard_pile = 0;
    std::uint64_t turn_seat = 0;
    std::optional<Card> drawn;
    std::uint64_t draws_left = 0;
    std::uint64_t owed = 0;
    std::optional<Last> last;
    std::vector<std::uint64_t> winner_seats;
    std::vector<std::uint8_t> out;  // per seat, 1 when resigned (JSON booleans)
    std::uint64_t hands_played = 0;
    std::vector<std::uint64_t> totals;
    std::vector<std::uint64_t> scored;
    std::vector<std::uint64_t> went_out;

    // The colour in play; none means any card goes.
    std::optional<Colour> in_play() const { return colour_named(colour); }
    bool operator==(const View&) const = default;
};

struct Play {
    std::uint32_t card = 0;
    std::vector<std::uint32_t> then;  // further cards of the same play, laid in this order
    std::optional<Colour> colour;     // named with a wild or a wild four

    // card, then the then ids.
    std::vector<std::uint32_t> cards() const;
    bool operator==(const Play&) const = default;
};
struct Draw {
    bool operator==(const Draw&) const = default;
};
struct Keep {
    bool operator==(const Keep&) const = default;
};
struct Pass {
    bool operator==(const Pass&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

// On the wire an object tagged by "type", or an array with the tag first.
struct Move {
    std::variant<Play, Draw, Keep, Pass, Resign> kind;

    static Move play(std::uint32_t card, std::vector<std::uint32_t> then = {},
                     std::optional<Colour> colour = std::nullopt) {
        return {Play{card, std::move(then), colour}};
    }
    static Move draw() { return {Draw{}}; }
    static Move keep() { return {Keep{}}; }
    static Move pass() { return {Pass{}}; }
    static Move resign() { return {Resign{}}; }
    const Play* as_play() const { return std::get_if<Play>(&kind); }
    bool operator==(const Move&) const = default;
};

constexpr auto describe(std::type_identity<Card>) {
    return json::record<Card>("Card", json::required("id", &Card::id),
                              json::optional_or_absent("colour", &Card::colour), json::required("kind", &Card::kind),
                              json::optional_or_absent("number", &Card::number));
}

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>(
        "Last", json::required("seat", &Last::seat), json::required("kind", &Last::kind),
        json::optional_or_absent("card", &Last::card), json::defaulted("cards", &Last::cards),
        json::defaulted("colour", &Last::colour), json::defaulted("drew", &Last::drew),
        json::optional_or_absent("target", &Last::target), json::defaulted("forced", &Last::forced),
        json::defaulted("owed", &Last::owed), json::defaulted("blocked", &Last::blocked));
}

// JSON booleans into bytes (0 or 1): the reader cannot fill std::vector<bool>.
bool read_flags(json::Reader& r, std::vector<std::uint8_t>& out);

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::optional_or_absent("seat", &View::seat), json::defaulted("hand", &View::hand),
        json::defaulted("hands", &View::hands), json::required("top", &View::top),
        json::defaulted("colour", &View::colour), json::defaulted("direction", &View::direction),
        json::defaulted("draw_pile", &View::draw_pile), json::defaulted("discard_pile", &View::discard_pile),
        json::required("turn_seat", &View::turn_seat), json::optional_or_absent("drawn", &View::drawn),
        json::defaulted("draws_left", &View::draws_left), json::defaulted("owed", &View::owed),
        json::optional_or_absent("last", &View::last), json::defaulted("winner_seats", &View::winner_seats),
        json::with_reader(json::defaulted("out", &View::out), &read_flags), json::defaulted("hands_played", &View::hands_played),
        json::defaulted("totals", &View::totals), json::defaulted("scored", &View::scored),
        json::defaulted("went_out", &View::went_out));
}

bool read_named_colour(json::Reader& r, std::optional<Colour>& out);

constexpr auto describe(std::type_identity<Play>) {
    return json::record<Play>(
        "variant Move::Play", json::required("card", &Play::card), json::defaulted("then", &Play::then),
        json::with_reader(json::optional_or_absent("colour", &Play::colour), &read_named_colour));
}

// The reader's message for the first problem, without line and column.
using Decoded = std::string;

std::expected<View, Decoded> decode_view(const Json& value);
std::expected<Move, Decoded> decode_move(const Json& value);

// "type" first; for a play "card", then "then" when not empty, then "colour" when named.
Json encode(const Move& move);
Json encode(Colour colour);

}  // namespace lastcard

namespace morvane_api::json {

// Moves hold back every member until the tag is known, wherever "type" stands.
template <>
struct Codec<lastcard::Move> {
    static bool read(Reader& r, lastcard::Move& out);
};

}  // namespace morvane_api::json

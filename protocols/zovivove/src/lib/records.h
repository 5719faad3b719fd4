#pragma once

// Spite and Malice as the server sends it: the viewer's view of the game (the four
// shared building piles, every seat's stock top and discard piles, the viewer's hand),
// the moves the client sends back, and the places a card is lifted from and laid on.
// Cards are numbers without suits: 1 to 12, and 0 the joker. The rules stay on the
// server; the client only offers the moves it listed.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <QMetaType>

#include "morvane-api/json/record.h"

namespace zovivove {

namespace json = morvane_api::json;
using json::Json;

using Card = std::uint8_t;
inline constexpr Card JOKER = 0;

// The largest table the view reads: more seats, or a longer pile or hand, is refused.
inline constexpr std::size_t MOST_SEATS = 6;
inline constexpr std::size_t MOST_CARDS = 256;

using Pile = std::vector<Card>;  // bottom card first

// Exactly four piles: the building piles, or one seat's discard piles.
struct Four {
    std::array<Pile, 4> piles;
    const Pile& operator[](std::size_t i) const { return piles[i]; }
    Pile& operator[](std::size_t i) { return piles[i]; }
    bool operator==(const Four&) const = default;
};

// One seat's entry of "out"; a plain bool cannot be read into a vector's element.
struct Flag {
    bool on = false;
    bool operator==(const Flag&) const = default;
};

struct View {
    std::int64_t seat = 0;  // negative, or past the seats: an onlooker's view
    std::uint64_t turn_seat = 0;
    std::uint64_t stock_size = 0;
    std::vector<Card> hand;  // the server's order
    std::vector<std::uint64_t> hands;
    std::vector<std::uint64_t> stocks;  // its length is the number of seats
    std::vector<std::optional<Card>> stock_tops;
    std::vector<Four> discards;
    Four building;
    std::uint64_t draw = 0;
    std::optional<std::uint64_t> winner_seat;
    bool drawn = false;
    std::uint64_t passes = 0;
    std::vector<std::uint64_t> fewest;
    std::vector<Flag> out;
    std::optional<std::uint64_t> resigned_seat;

    std::size_t seats() const { return stocks.size(); }
    // The viewer's seat when the viewer sits at the table.
    std::optional<std::uint64_t> own() const;
    // Per-seat entries; a seat outside a list holds nothing.
    std::uint64_t stock(std::uint64_t s) const { return s < stocks.size() ? stocks[s] : 0; }
    std::uint64_t in_hand(std::uint64_t s) const { return s < hands.size() ? hands[s] : 0; }
    std::optional<Card> stock_top(std::uint64_t s) const { return s < stock_tops.size() ? stock_tops[s] : std::nullopt; }
    const Four& discards_of(std::uint64_t s) const;
    bool resigned(std::uint64_t s) const { return s < out.size() && out[s].on; }
    // A winner, a draw, or nobody able to play on.
    bool over() const { return winner_seat || drawn || !fewest.empty(); }
    // The seat that won: the winner, or the only seat with the fewest cards.
    bool won(std::uint64_t s) const;
    bool operator==(const View&) const = default;
};

enum class Source : std::uint8_t { Hand, Stock, Discard };

// Where a card is lifted from. Hand cards are told apart by value alone, so two equal
// cards in the hand are one spot. Made by the functions below, so that == compares kinds.
struct Spot {
    enum class Kind : std::uint8_t { Hand, Stock, Discard };
    Kind kind = Kind::Stock;
    std::uint64_t value = 0;  // the hand card, or the discard pile's index

    static Spot hand(Card card) { return {Kind::Hand, card}; }
    static Spot stock() { return {Kind::Stock, 0}; }
    static Spot discard(std::uint64_t index) { return {Kind::Discard, index}; }
    bool operator==(const Spot&) const = default;
};

// Where a lifted card may go: a building pile, or one of the viewer's discard piles.
struct Target {
    enum class Kind : std::uint8_t { Pile, Discard };
    Kind kind = Kind::Pile;
    std::uint64_t index = 0;

    static Target pile(std::uint64_t i) { return {Kind::Pile, i}; }
    static Target discard(std::uint64_t i) { return {Kind::Discard, i}; }
    bool operator==(const Target&) const = default;
};

struct Build {
    Source from = Source::Hand;
    std::optional<Card> card;              // from the hand
    std::optional<std::uint64_t> discard;  // from a discard pile
    std::uint64_t pile = 0;
    bool operator==(const Build&) const = default;
};
// A hand card on one of the mover's discard piles: the end of the turn.
struct Discard {
    Card card = 0;
    std::uint64_t discard = 0;
    bool operator==(const Discard&) const = default;
};
struct Pass {
    bool operator==(const Pass&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

// On the wire an object tagged by "type": "build", "discard", "pass", "resign".
using Move = std::variant<Build, Discard, Pass, Resign>;

// The spot a move starts from and the target it goes to; none for Pass and Resign.
std::optional<Spot> start(const Move& move);
std::optional<Target> target(const Move& move);

constexpr auto describe_choice(std::type_identity<Source>) {
    constexpr std::pair<Source, std::string_view> values[] = {
        {Source::Hand, "hand"}, {Source::Stock, "stock"}, {Source::Discard, "discard"}};
    return json::choice(values);
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::required("seat", &View::seat), json::required("turn_seat", &View::turn_seat),
        json::required("stock_size", &View::stock_size), json::defaulted("hand", &View::hand),
        json::required("hands", &View::hands), json::required("stocks", &View::stocks),
        json::required("stock_tops", &View::stock_tops), json::required("discards", &View::discards),
        json::required("building", &View::building), json::required("draw", &View::draw),
        json::optional_or_absent("winner_seat", &View::winner_seat), json::defaulted("drawn", &View::drawn),
        json::defaulted("passes", &View::passes), json::defaulted("fewest", &View::fewest),
        json::defaulted("out", &View::out), json::optional_or_absent("resigned_seat", &View::resigned_seat));
}

// In the array form a move's fields are all given; in the object form the card and
// the discard index of a build may be missing or null.
constexpr auto describe(std::type_identity<Build>) {
    return json::record<Build>("Build", json::required("from", &Build::from), json::optional("card", &Build::card),
                               json::optional("discard", &Build::discard), json::required("pile", &Build::pile));
}

constexpr auto describe(std::type_identity<Discard>) {
    return json::record<Discard>("Discard", json::required("card", &Discard::card),
                                 json::required("discard", &Discard::discard));
}

// The reader's message, without a position. A view past the bounds above does not read
// either: its message is the translated "zovivove.too_large".
std::expected<View, std::string> read_view(const Json& value);
std::expected<Move, std::string> read_move(const Json& value);
// "type" first, then the fields in their order; a build's absent card and discard are
// left out.
Json write_move(const Move& move);
// The listed moves that read, in the server's order; the others are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool contains(std::span<const Move> moves, const Move& move);
// Whether the view lies within the bounds the table draws.
bool bounded(const View& view);

}  // namespace zovivove

Q_DECLARE_METATYPE(zovivove::Spot)

namespace morvane_api::json {

template <>
struct Codec<zovivove::Four> {
    static bool read(Reader& r, zovivove::Four& out);
};

template <>
struct Codec<zovivove::Flag> {
    static bool read(Reader& r, zovivove::Flag& out) { return Codec<bool>::read(r, out.on); }
};

// Moves hold back every member until the tag is known, wherever "type" stands.
template <>
struct Codec<zovivove::Move> {
    static bool read(Reader& r, zovivove::Move& out);
};

}  // namespace morvane_api::json

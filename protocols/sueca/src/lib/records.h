#pragma once

// Sueca as it travels between the server and the client: the view of a hand and the
// match, and the two moves. The server runs every rule; the client reads the view and
// the legal moves and writes back the one the player picks.
//
// Seats are 0 to 3; partners sit opposite (s XOR 2), the side of a seat is s mod 2.
// In a game of three the view names a dead seat: its hand lies face up and the player
// opposite it (the holder) plays it too.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "cards/card.h"
#include "cards/card_json.h"
#include "cards/finished.h"
#include "morvane-api/json/record.h"

namespace sueca {

using morvane_api::json::Json;
using Seat = std::uint64_t;

// Two numbers by side, read from an array of exactly two.
struct Sides {
    std::array<std::uint32_t, 2> by{0, 0};
    std::uint32_t operator[](std::uint64_t side) const { return side < 2 ? by[side] : 0; }
    bool operator==(const Sides&) const = default;
};

struct Laid {
    Seat seat = 0;
    cards::Card card;
    bool operator==(const Laid&) const = default;
};

struct LastTrick {
    Seat winner = 0;
    std::vector<Laid> cards;
    bool operator==(const LastTrick&) const = default;
};

struct LastHand {
    Sides card_points;
    bool operator==(const LastHand&) const = default;
};

struct HandResult {
    Sides card_points;
    std::uint32_t game_points = 0;
    bool operator==(const HandResult&) const = default;
};

struct Paid {
    std::uint64_t side = 0;
    std::uint32_t game_points = 0;
    bool operator==(const Paid&) const = default;
};

struct View {
    std::optional<Seat> seat;           // the viewer's seat; none for a watcher
    std::vector<cards::Card> hand;      // the viewer's cards
    std::vector<std::uint64_t> cards;   // cards held, by seat
    Seat dealer_seat = 0;
    std::optional<cards::Card> trump;   // the card shown with the trump suit
    cards::Suit trump_suit = cards::Suit::Spades;
    Seat turn_seat = 0;                 // the dead seat when the dead hand is to play
    std::vector<Laid> trick;
    std::optional<LastTrick> last_trick;
    std::uint32_t hand_number = 0;
    Sides tricks;
    Sides card_points;
    Sides game_points;
    std::uint32_t target = 0;
    std::optional<LastHand> last_hand;
    std::vector<Paid> paid;
    std::vector<HandResult> results;
    std::optional<std::uint64_t> winner;  // the side that won the match
    std::optional<Seat> dead_seat;        // only in a game of three
    std::vector<cards::Card> dead_hand;
    std::optional<Seat> resigned_seat;
    bool operator==(const View&) const = default;

    std::uint64_t count(Seat s) const { return s < cards.size() ? cards[s] : 0; }
};

inline constexpr std::size_t VIEW_FIELDS = 21;

constexpr auto describe(std::type_identity<Laid>) {
    namespace json = morvane_api::json;
    return json::record<Laid>("Laid", json::required("seat", &Laid::seat), json::required("card", &Laid::card));
}
constexpr auto describe(std::type_identity<LastTrick>) {
    namespace json = morvane_api::json;
    return json::record<LastTrick>("LastTrick", json::required("winner", &LastTrick::winner),
                                   json::defaulted("cards", &LastTrick::cards));
}
constexpr auto describe(std::type_identity<LastHand>) {
    namespace json = morvane_api::json;
    return json::record<LastHand>("LastHand", json::defaulted("card_points", &LastHand::card_points));
}
constexpr auto describe(std::type_identity<HandResult>) {
    namespace json = morvane_api::json;
    return json::record<HandResult>("HandResult", json::defaulted("card_points", &HandResult::card_points),
                                    json::defaulted("game_points", &HandResult::game_points));
}
constexpr auto describe(std::type_identity<Paid>) {
    namespace json = morvane_api::json;
    return json::record<Paid>("Paid", json::required("side", &Paid::side),
                              json::required("game_points", &Paid::game_points));
}
constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    using V = View;
    return json::record<View>(
        "View", json::optional_or_absent("seat", &V::seat), json::defaulted("hand", &V::hand),
        json::defaulted("cards", &V::cards), json::required("dealer_seat", &V::dealer_seat),
        json::optional_or_absent("trump", &V::trump), json::required("trump_suit", &V::trump_suit),
        json::required("turn_seat", &V::turn_seat), json::defaulted("trick", &V::trick),
        json::optional_or_absent("last_trick", &V::last_trick), json::defaulted("hand_number", &V::hand_number),
        json::defaulted("tricks", &V::tricks), json::defaulted("card_points", &V::card_points),
        json::defaulted("game_points", &V::game_points), json::defaulted("target", &V::target),
        json::optional_or_absent("last_hand", &V::last_hand), json::defaulted("paid", &V::paid),
        json::defaulted("results", &V::results), json::optional_or_absent("winner", &V::winner),
        json::optional_or_absent("dead_seat", &V::dead_seat), json::defaulted("dead_hand", &V::dead_hand),
        json::optional_or_absent("resigned_seat", &V::resigned_seat));
}

// The finished-trick review tells tricks apart by winner and laid cards.
void hash_into(cards::finished::Hasher& h, const LastTrick& trick);

// A card from the mover's own hand (no seat), or from the dead hand (its seat).
struct Play {
    cards::Card card;
    std::optional<Seat> seat;
    bool operator==(const Play&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};
using Move = std::variant<Play, Resign>;

// The view from a game's state; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, as an object tagged by "type" or as an array starting with the tag.
std::expected<Move, std::string> read_move(const Json& value);
// {"type": "play", "card": …, "seat": …}; an absent seat is left out.
Json write_move(const Move& move);
// The moves that read, in order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool is_legal(const std::vector<Move>& moves, const Move& move);

// The players of a game of three by seat: the holder of the dead hand first, then the
// two others in seat order. A game of four has 0, 1, 2, 3.
std::array<Seat, 3> seats(Seat dead);
std::vector<Seat> players(std::optional<Seat> dead);

constexpr std::uint64_t side_of(Seat seat) { return seat % 2; }
constexpr Seat partner_of(Seat seat) { return (seat % 4) ^ 2; }

}  // namespace sueca

namespace morvane_api::json {

template <>
struct Codec<sueca::Sides> {
    static bool read(Reader& r, sueca::Sides& out);
};

}  // namespace morvane_api::json

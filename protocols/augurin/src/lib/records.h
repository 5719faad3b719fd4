#pragma once

// Augurin as it travels between the server and the client: the view of a game in
// rounds (bids, a turned-up trump, tricks, a score sheet) and the four moves. The
// server runs every rule; the client reads the view and the legal moves and writes
// back the one the player picks.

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

namespace augurin {

using morvane_api::json::Json;
using cards::Suit;
using Seat = std::uint64_t;

// A numbered card (suit and rank 1 … 13), a Joker ("star") or a Pass card ("fool");
// the number of a Joker or a Pass card tells the copies of the deck apart.
struct Card {
    enum class Kind : std::uint8_t { Numbered, Star, Fool };
    Kind kind = Kind::Numbered;
    Suit suit = Suit::Spades;  // numbered cards only; spades on the others
    std::uint8_t number = 1;   // the rank, or the Joker's or Pass card's number

    static constexpr Card numbered(Suit suit, std::uint8_t rank) { return {Kind::Numbered, suit, rank}; }
    static constexpr Card star(std::uint8_t n) { return {Kind::Star, Suit::Spades, n}; }
    static constexpr Card fool(std::uint8_t n) { return {Kind::Fool, Suit::Spades, n}; }
    bool is_numbered() const { return kind == Kind::Numbered; }
    cards::Card plain() const { return {suit, number}; }
    bool operator==(const Card& o) const {
        return kind == o.kind && number == o.number && (kind != Kind::Numbered || suit == o.suit);
    }
};

struct Laid {
    Seat seat = 0;
    Card card;
    bool operator==(const Laid&) const = default;
};

struct LastTrick {
    Seat winner = 0;
    std::vector<Laid> cards;
    bool operator==(const LastTrick&) const = default;
};

// One finished round of the score sheet; lists by seat.
struct Row {
    std::uint32_t round = 0;
    Seat dealer_seat = 0;
    std::string trump;
    std::vector<std::uint32_t> bids;
    std::vector<std::uint32_t> tricks;
    std::vector<std::int64_t> scores;
    bool operator==(const Row&) const = default;
};

struct View {
    std::optional<std::int64_t> seat;  // negative or none: an onlooker
    std::vector<Card> hand;            // the viewer's cards, in the server's order
    std::vector<std::uint64_t> cards;  // cards held, by seat; its length is the seat count
    std::uint64_t deck = 0;
    std::uint32_t round = 0;
    std::uint32_t rounds = 0;
    Seat dealer_seat = 0;
    std::string phase;  // "bid", "trump", "over", anything else: trick play
    Seat turn_seat = 0;
    Seat lead_seat = 0;
    std::optional<Card> trump_card;  // turned up after the deal
    std::optional<std::string> trump;  // a suit's name, any other text no trump; none: not named yet
    std::vector<std::optional<std::uint32_t>> bids;
    std::vector<std::uint32_t> tricks;
    std::vector<Laid> trick;
    std::optional<LastTrick> last_trick;
    std::vector<Row> sheet;
    std::vector<std::int64_t> totals;
    std::vector<Seat> winners;
    bool uneven_bids = false;
    std::optional<Seat> resigned_seat;
    bool operator==(const View&) const = default;

    std::optional<Seat> own() const {
        if (!seat || *seat < 0) return std::nullopt;
        return static_cast<Seat>(*seat);
    }
    // The larger of the per-seat lists that count seats.
    std::size_t seat_count() const { return std::max(cards.size(), totals.size()); }
    std::uint64_t count(Seat s) const { return s < cards.size() ? cards[s] : 0; }
    std::optional<std::uint32_t> bid(Seat s) const { return s < bids.size() ? bids[s] : std::nullopt; }
    std::uint32_t took(Seat s) const { return s < tricks.size() ? tricks[s] : 0; }
    std::int64_t total(Seat s) const { return s < totals.size() ? totals[s] : 0; }
    // The trump suit when the trump names one.
    std::optional<Suit> trump_suit() const;
};

inline constexpr std::size_t VIEW_FIELDS = 21;

struct Trump {
    Suit suit = Suit::Spades;
    bool operator==(const Trump&) const = default;
};
struct Bid {
    std::uint32_t tricks = 0;
    bool operator==(const Bid&) const = default;
};
struct Play {
    Card card;
    bool operator==(const Play&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};
using Move = std::variant<Trump, Bid, Play, Resign>;

constexpr auto describe(std::type_identity<Laid>) {
    namespace json = morvane_api::json;
    return json::record<Laid>("Laid", json::required("seat", &Laid::seat), json::required("card", &Laid::card));
}
constexpr auto describe(std::type_identity<LastTrick>) {
    namespace json = morvane_api::json;
    return json::record<LastTrick>("LastTrick", json::required("winner", &LastTrick::winner),
                                   json::defaulted("cards", &LastTrick::cards));
}
constexpr auto describe(std::type_identity<Row>) {
    namespace json = morvane_api::json;
    return json::record<Row>("Row", json::required("round", &Row::round), json::defaulted("dealer_seat", &Row::dealer_seat),
                             json::defaulted("trump", &Row::trump), json::defaulted("bids", &Row::bids),
                             json::defaulted("tricks", &Row::tricks), json::defaulted("scores", &Row::scores));
}
constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    using V = View;
    return json::record<View>(
        "View", json::optional_or_absent("seat", &V::seat), json::defaulted("hand", &V::hand),
        json::defaulted("cards", &V::cards), json::defaulted("deck", &V::deck), json::required("round", &V::round),
        json::required("rounds", &V::rounds), json::required("dealer_seat", &V::dealer_seat),
        json::required("phase", &V::phase), json::required("turn_seat", &V::turn_seat),
        json::defaulted("lead_seat", &V::lead_seat), json::optional_or_absent("trump_card", &V::trump_card),
        json::optional_or_absent("trump", &V::trump), json::defaulted("bids", &V::bids),
        json::defaulted("tricks", &V::tricks), json::defaulted("trick", &V::trick),
        json::optional_or_absent("last_trick", &V::last_trick), json::defaulted("sheet", &V::sheet),
        json::defaulted("totals", &V::totals), json::defaulted("winners", &V::winners),
        json::defaulted("uneven_bids", &V::uneven_bids), json::optional_or_absent("resigned_seat", &V::resigned_seat));
}

// The finished-trick memory tells tricks apart by winner and laid cards: the variant,
// then the suit of a numbered card, then its rank or number.
void hash_into(cards::finished::Hasher& h, const Card& card);
void hash_into(cards::finished::Hasher& h, const LastTrick& trick);

// The view from a game's state; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, as an object tagged by "type" or as an array starting with the tag.
std::expected<Move, std::string> read_move(const Json& value);
std::expected<Card, std::string> read_card(const Json& value);
// "type" first, then the variant's field.
Json write_move(const Move& move);
// The moves that read, in order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool is_legal(const std::vector<Move>& moves, const Move& move);

// {"suit", "rank"}, {"star"} or {"fool"}; nlohmann finds it.
void to_json(Json& out, const Card& card);

}  // namespace augurin

namespace morvane_api::json {

template <>
struct Codec<augurin::Card> {
    static bool read(Reader& r, augurin::Card& out);
};

template <>
struct Codec<augurin::Move> {
    static bool read(Reader& r, augurin::Move& out);
};

}  // namespace morvane_api::json

#pragma once

// King as the server sends it: the player's view of the game (the current hand, its
// auction, tricks, the score sheet) and the moves, read from and written to their
// JSON forms. The rules stay on the server; these records only carry what it decided.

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

namespace king {

namespace json = morvane_api::json;
using json::Json;
using cards::Card;

using Seat = std::uint64_t;
// Exactly one value per seat.
template <class Int>
struct Four {
    std::array<Int, 4> values{};
    Int& operator[](std::size_t i) { return values[i]; }
    const Int& operator[](std::size_t i) const { return values[i]; }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const Four&) const = default;
};
using Fours = Four<std::uint32_t>;
using Scores = Four<std::int64_t>;

// One bid of the auction.
struct Bid {
    Seat seat = 0;
    std::optional<std::uint32_t> tricks;  // none for a turn that names no number
    bool down = false;
    bool pass = false;
    bool operator==(const Bid&) const = default;
};

// A card on the table and the seat that laid it.
struct Laid {
    Seat seat = 0;
    Card card;
    bool operator==(const Laid&) const = default;
};

struct LastTrick {
    Seat winner = 0;
    std::vector<Laid> cards;  // in the order laid
    bool operator==(const LastTrick&) const = default;
};

// One finished hand of the score sheet.
struct Row {
    std::uint32_t hand = 0;
    std::string rule;
    Seat dealer_seat = 0;
    std::optional<Seat> buyer_seat;
    std::uint32_t bid = 0;
    bool down = false;
    Scores scores{};
    bool operator==(const Row&) const = default;
};

struct View {
    std::optional<Seat> seat;          // the viewer's; none for onlookers
    std::vector<Card> hand;
    std::vector<std::uint64_t> cards;  // cards held, by seat
    Seat dealer_seat = 0;
    std::uint32_t hand_number = 0;
    std::string rule;                  // the hand's kind: "tricks" … "positive"
    std::string phase;                 // "choose", "auction", "answer", "ultimatum", "trump", "play", "over"
    Seat turn_seat = 0;
    std::optional<std::string> trump;
    bool down = false;
    bool ultimatum = false;
    std::optional<Bid> best_bid;
    std::vector<Bid> bids;
    std::optional<Seat> buyer_seat;
    std::vector<Laid> trick;
    std::optional<LastTrick> last_trick;
    Fours tricks{};
    Fours penalties{};
    Scores hand_scores{};
    std::vector<Row> sheet;
    Scores totals{};
    std::vector<Seat> winners;
    std::optional<Seat> resigned_seat;
    bool operator==(const View&) const = default;
};

// ---- moves

struct Play {
    Card card;
    bool operator==(const Play&) const = default;
};
struct Choose {
    std::optional<std::string> trump;
    bool down = false;
    std::optional<bool> auction;
    bool operator==(const Choose&) const = default;
};
struct BidMove {
    std::uint32_t tricks = 0;
    bool down = false;
    bool operator==(const BidMove&) const = default;
};
struct Pass {
    bool operator==(const Pass&) const = default;
};
struct Accept {
    bool operator==(const Accept&) const = default;
};
struct Refuse {
    bool operator==(const Refuse&) const = default;
};
struct Ultimatum {
    bool operator==(const Ultimatum&) const = default;
};
struct Decline {
    bool operator==(const Decline&) const = default;
};
struct Trump {
    std::string trump;
    bool operator==(const Trump&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

// On the wire an object tagged by "type" (or an array with the tag first).
using Move = std::variant<Play, Choose, BidMove, Pass, Accept, Refuse, Ultimatum, Decline, Trump, Resign>;

// The reader's message for the first problem, without a position.
using Decoded = std::string;

std::expected<View, Decoded> read_view(const Json& value);
std::expected<Move, Decoded> read_move(const Json& value);
// The listed moves that read, in the server's order; the others are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);
// "type" first, then the move's members; false flags and absent values left out.
Json write_move(const Move& move);
bool contains(const std::vector<Move>& moves, const Move& move);

// The pieces a finished trick is told apart by.
void hash_into(cards::finished::Hasher& h, const Laid& laid);
void hash_into(cards::finished::Hasher& h, const LastTrick& trick);

// ---- record descriptions

constexpr auto describe(std::type_identity<Bid>) {
    return json::record<Bid>("Bid", json::required("seat", &Bid::seat),
                             json::optional_or_absent("tricks", &Bid::tricks), json::defaulted("down", &Bid::down),
                             json::defaulted("pass", &Bid::pass));
}

constexpr auto describe(std::type_identity<Laid>) {
    return json::record<Laid>("Laid", json::required("seat", &Laid::seat), json::required("card", &Laid::card));
}

constexpr auto describe(std::type_identity<LastTrick>) {
    return json::record<LastTrick>("LastTrick", json::required("winner", &LastTrick::winner),
                                   json::defaulted("cards", &LastTrick::cards));
}

constexpr auto describe(std::type_identity<Row>) {
    return json::record<Row>("Row", json::required("hand", &Row::hand), json::required("rule", &Row::rule),
                             json::defaulted("dealer_seat", &Row::dealer_seat),
                             json::optional_or_absent("buyer_seat", &Row::buyer_seat),
                             json::defaulted("bid", &Row::bid), json::defaulted("down", &Row::down),
                             json::defaulted("scores", &Row::scores));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::optional_or_absent("seat", &View::seat), json::defaulted("hand", &View::hand),
        json::defaulted("cards", &View::cards), json::required("dealer_seat", &View::dealer_seat),
        json::defaulted("hand_number", &View::hand_number), json::required("rule", &View::rule),
        json::required("phase", &View::phase), json::required("turn_seat", &View::turn_seat),
        json::optional_or_absent("trump", &View::trump), json::defaulted("down", &View::down),
        json::defaulted("ultimatum", &View::ultimatum), json::optional_or_absent("best_bid", &View::best_bid),
        json::defaulted("bids", &View::bids), json::optional_or_absent("buyer_seat", &View::buyer_seat),
        json::defaulted("trick", &View::trick), json::optional_or_absent("last_trick", &View::last_trick),
        json::defaulted("tricks", &View::tricks),
        json::defaulted("penalties", &View::penalties),
        json::defaulted("hand_scores", &View::hand_scores),
        json::defaulted("sheet", &View::sheet), json::defaulted("totals", &View::totals),
        json::defaulted("winners", &View::winners), json::optional_or_absent("resigned_seat", &View::resigned_seat));
}

}  // namespace king

namespace morvane_api::json {

bool read_four(Reader& r, king::Fours& out);
bool read_four(Reader& r, king::Scores& out);

template <class Int>
struct Codec<king::Four<Int>> {
    static bool read(Reader& r, king::Four<Int>& out) { return read_four(r, out); }
};

}  // namespace morvane_api::json

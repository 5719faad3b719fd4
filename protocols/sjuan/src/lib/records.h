#pragma once

// Sjuan as the server sends it: the table's rows of laid cards, the hands, whose turn
// it is, who owes whom a card; and the moves the client sends back. The rules stay on
// the server; these records only carry what it decided.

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
#include "morvane-api/json/record.h"

namespace sjuan {

namespace json = morvane_api::json;
using json::Json;
using cards::Card;
using cards::Suit;

// One seat must give another a card: the giver is the seat to move.
struct Owed {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    bool operator==(const Owed&) const = default;
};

// The card another seat gave the viewer.
struct Given {
    std::uint64_t from = 0;
    Card card;
    bool operator==(const Given&) const = default;
};

struct Last {
    std::uint64_t seat = 0;
    std::string kind;                    // "play", "pass", "give", "resign", or another
    std::optional<Card> card;            // the card laid or given, when told
    std::optional<std::uint64_t> target; // "give": who got it; "pass": who owes the passer
    bool operator==(const Last&) const = default;
};

// One seat's entry of "out"; a plain bool cannot be read into a vector's element.
struct Flag {
    bool on = false;
    bool operator==(const Flag&) const = default;
};

enum class Spot : std::uint8_t { Laid, Gone, Absent };

struct Placed {
    Card card;
    Spot spot = Spot::Laid;
    bool operator==(const Placed&) const = default;
};

struct Pile {
    std::uint64_t count = 0;
    Placed top;           // the present card farthest from the seven
    bool closed = false;  // the king above or the ace below is on it
    bool operator==(const Pile&) const = default;
};

// Above the seven (8 to king), the seven, below it (6 to ace).
using Piles = std::array<std::optional<Pile>, 3>;

struct View {
    std::optional<std::int64_t> seat;  // the viewer's; none or negative for a watcher
    std::vector<Card> hand;
    std::vector<std::uint64_t> hands;  // cards held, by seat
    std::vector<Card> laid;
    std::vector<Card> gone;            // taking places in the rows, drawn apart
    std::uint64_t turn_seat = 0;
    std::optional<Owed> owed;
    bool laying = false;
    std::optional<Given> given;
    std::optional<Last> last;
    std::vector<std::uint64_t> winner_seats;
    std::vector<Flag> out;             // resigned, by seat

    // The viewer's seat when seated.
    std::optional<std::uint64_t> own() const;
    Spot spot(const Card& card) const;
    // The present cards of the suit at these ranks (listed from the seven outward),
    // farthest first.
    std::vector<Placed> pile(Suit suit, std::span<const std::uint8_t> ranks) const;
    Piles piles(Suit suit) const;
    bool won(std::uint64_t s) const;
    bool resigned(std::uint64_t s) const { return s < out.size() && out[s].on; }
    bool operator==(const View&) const = default;
};

struct Play {
    Card card;
    bool operator==(const Play&) const = default;
};
struct Give {
    Card card;
    bool operator==(const Give&) const = default;
};
struct Pass {
    bool operator==(const Pass&) const = default;
};
struct Stop {
    bool operator==(const Stop&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

// On the wire an object tagged by "type": {"type":"play","card":{…}} or {"type":"pass"}.
struct Move {
    std::variant<Play, Give, Pass, Stop, Resign> kind;

    static Move play(Card c) { return {Play{c}}; }
    static Move give(Card c) { return {Give{c}}; }
    static Move pass() { return {Pass{}}; }
    static Move stop() { return {Stop{}}; }
    static Move resign() { return {Resign{}}; }
    const Play* as_play() const { return std::get_if<Play>(&kind); }
    const Give* as_give() const { return std::get_if<Give>(&kind); }
    bool operator==(const Move&) const = default;
};

constexpr auto describe(std::type_identity<Owed>) {
    return json::record<Owed>("Owed", json::required("from", &Owed::from), json::required("to", &Owed::to));
}

constexpr auto describe(std::type_identity<Given>) {
    return json::record<Given>("Given", json::required("from", &Given::from), json::required("card", &Given::card));
}

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>("Last", json::required("seat", &Last::seat), json::required("kind", &Last::kind),
                              json::optional_or_absent("card", &Last::card),
                              json::optional_or_absent("target", &Last::target));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::optional_or_absent("seat", &View::seat), json::defaulted("hand", &View::hand),
        json::defaulted("hands", &View::hands), json::defaulted("laid", &View::laid),
        json::defaulted("gone", &View::gone), json::required("turn_seat", &View::turn_seat),
        json::optional_or_absent("owed", &View::owed), json::defaulted("laying", &View::laying),
        json::optional_or_absent("given", &View::given), json::optional_or_absent("last", &View::last),
        json::defaulted("winner_seats", &View::winner_seats), json::defaulted("out", &View::out));
}

// The reader's message for the first problem, without a position.
using Decoded = std::string;

std::expected<View, Decoded> decode_view(const Json& value);
std::expected<Move, Decoded> decode_move(const Json& value);

// The listed moves that read as moves, in the server's order; the rest are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool holds(const std::vector<Move>& moves, const Move& move);

// "type" first, then "card" for a play or a gift.
Json encode(const Move& move);

}  // namespace sjuan

namespace morvane_api::json {

// Moves hold back every key until the tag is known, wherever "type" stands.
template <>
struct Codec<sjuan::Flag> {
    static bool read(Reader& r, sjuan::Flag& out) { return Codec<bool>::read(r, out.on); }
};

template <>
struct Codec<sjuan::Move> {
    static bool read(Reader& r, sjuan::Move& out);
};

}  // namespace morvane_api::json

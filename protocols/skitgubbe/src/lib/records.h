#pragma once

// Palace as the server sends it: each seat's hand, three face-down and three face-up
// table cards, the pile, the stock, the pile that last left the table; and the six
// moves the client sends back. The rules stay on the server; these records only carry
// what it decided.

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

namespace skitgubbe {

namespace json = morvane_api::json;
using json::Json;
using cards::Card;
using Seat = std::uint64_t;

enum class Phase : std::uint8_t { Swapping, Playing, Over };
// Where a card on a pile came from.
enum class Source : std::uint8_t { Hand, Up, Down };

constexpr auto describe_choice(std::type_identity<Phase>) {
    return json::choice<Phase>({{Phase::Swapping, "swapping"}, {Phase::Playing, "playing"}, {Phase::Over, "over"}});
}
constexpr auto describe_choice(std::type_identity<Source>) {
    return json::choice<Source>({{Source::Hand, "hand"}, {Source::Up, "up"}, {Source::Down, "down"}});
}

// One seat's entry of a list of flags; a plain bool cannot be read into a vector's element.
struct Flag {
    bool on = false;
    bool operator==(const Flag&) const = default;
};

struct Laid {
    Seat seat = 0;
    Card card;
    Source from = Source::Hand;
    bool operator==(const Laid&) const = default;
};

// The pile that last left the table: taken into a hand, or turned away out of play.
struct LastPile {
    Seat seat = 0;
    bool taken = false;
    std::vector<Laid> cards;  // in the order laid; the last was the top
    bool operator==(const LastPile&) const = default;
};

struct View {
    std::int64_t seat = -1;  // the viewer's; negative for a watcher
    Phase phase = Phase::Swapping;
    std::vector<Card> hand;
    std::vector<std::uint64_t> cards;                     // cards in hand, by seat
    std::vector<std::vector<std::optional<Card>>> up;     // face-up slots, by seat
    std::vector<std::vector<Flag>> down;                  // face-down slots, by seat
    std::vector<Flag> ready;
    std::uint64_t stock = 0;
    std::vector<Laid> pile;  // the last entry is the top
    std::optional<LastPile> last_pile;
    std::uint64_t gone = 0;  // cards turned away out of play
    Seat turn_seat = 0;
    std::vector<Flag> out;
    std::optional<Seat> loser_seat;

    // The viewer's seat when seated.
    std::optional<Seat> own() const;
    // Exactly three entries per seat, cut or padded; a seat beyond the lists is empty.
    std::array<std::optional<Card>, 3> face_up(Seat s) const;
    std::array<bool, 3> face_down(Seat s) const;
    std::size_t up_count(Seat s) const;
    std::size_t down_count(Seat s) const;
    std::uint64_t held(Seat s) const { return s < cards.size() ? cards[s] : 0; }
    bool is_out(Seat s) const { return s < out.size() && out[s].on; }
    bool is_ready(Seat s) const { return s < ready.size() && ready[s].on; }
    bool operator==(const View&) const = default;
};

inline constexpr std::size_t VIEW_FIELDS = 14;

constexpr auto describe(std::type_identity<Laid>) {
    return json::record<Laid>("Laid", json::required("seat", &Laid::seat), json::required("card", &Laid::card),
                              json::defaulted("from", &Laid::from));
}

constexpr auto describe(std::type_identity<LastPile>) {
    return json::record<LastPile>("LastPile", json::required("seat", &LastPile::seat),
                                  json::defaulted("taken", &LastPile::taken),
                                  json::defaulted("cards", &LastPile::cards));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::defaulted("seat", &View::seat), json::defaulted("phase", &View::phase),
        json::defaulted("hand", &View::hand), json::defaulted("cards", &View::cards), json::defaulted("up", &View::up),
        json::defaulted("down", &View::down), json::defaulted("ready", &View::ready),
        json::defaulted("stock", &View::stock), json::defaulted("pile", &View::pile),
        json::optional_or_absent("last_pile", &View::last_pile), json::defaulted("gone", &View::gone),
        json::required("turn_seat", &View::turn_seat), json::defaulted("out", &View::out),
        json::optional_or_absent("loser_seat", &View::loser_seat));
}

struct Swap {
    std::uint64_t hand = 0;  // an index into the view's hand
    std::uint64_t slot = 0;  // a face-up slot
    bool operator==(const Swap&) const = default;
};
struct Ready {
    bool operator==(const Ready&) const = default;
};
struct Play {
    std::vector<Card> cards;  // of one rank; the order counts
    bool operator==(const Play&) const = default;
};
struct Turn {
    std::uint64_t slot = 0;  // a face-down slot
    bool operator==(const Turn&) const = default;
};
struct Try {
    bool operator==(const Try&) const = default;
};
struct Take {
    bool operator==(const Take&) const = default;
};

// The members of the moves that carry some.
constexpr auto describe(std::type_identity<Swap>) {
    return json::record<Swap>("Swap", json::required("hand", &Swap::hand), json::required("slot", &Swap::slot));
}
constexpr auto describe(std::type_identity<Play>) {
    return json::record<Play>("Play", json::required("cards", &Play::cards));
}
constexpr auto describe(std::type_identity<Turn>) {
    return json::record<Turn>("Turn", json::required("slot", &Turn::slot));
}

// On the wire an object tagged by "type": {"type":"swap","hand":2,"slot":0}, or an
// array with the tag first: ["swap", 2, 0].
struct Move {
    std::variant<Swap, Ready, Play, Turn, Try, Take> kind;

    template <class K>
    const K* as() const {
        return std::get_if<K>(&kind);
    }
    template <class K>
    bool is() const {
        return std::holds_alternative<K>(kind);
    }
    bool operator==(const Move&) const = default;
};

// The reader's message for the first problem, without a position.
using Decoded = std::string;

std::expected<View, Decoded> decode_view(const Json& value);
std::expected<Move, Decoded> decode_move(const Json& value);

// The listed moves that read as moves, in the server's order; the rest are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool holds(const std::vector<Move>& moves, const Move& move);

// "type" first, then the kind's members in their order.
Json encode(const Move& move);

}  // namespace skitgubbe

namespace morvane_api::json {

template <>
struct Codec<skitgubbe::Flag> {
    static bool read(Reader& r, skitgubbe::Flag& out) { return Codec<bool>::read(r, out.on); }
};

// Moves hold back every member until the tag is known, wherever "type" stands.
template <>
struct Codec<skitgubbe::Move> {
    static bool read(Reader& r, skitgubbe::Move& out);
};

}  // namespace morvane_api::json

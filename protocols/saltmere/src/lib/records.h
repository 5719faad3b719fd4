#pragma once

// Saltmere as the server sends it: the viewer's view of a game of building a town
// from a shared layout of cards over three eras, and the eight moves. The server
// applies every rule; the client shows what the view says and sends back one of the
// listed moves.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace saltmere {

namespace json = morvane_api::json;
using json::Json;

// One thing a card, a landmark or a breakthrough does.
struct Effect {
    std::string type;
    std::vector<std::string> goods;
    std::vector<std::string> kinds;
    std::string per;     // what a counting effect counts; empty: the cards of `kinds`
    std::string symbol;
    std::int64_t amount = 0;
    std::int64_t coins = 0;  // a society's coins per counted thing
};

struct Card {
    std::string id;
    std::uint8_t era = 0;
    std::string kind;
    std::int64_t coins = 0;
    std::vector<std::string> needs;  // one unit per entry
    std::string grants;              // the chain mark it carries
    std::string free_with;           // the chain mark that builds it at no cost
    std::vector<Effect> effects;
};

struct Landmark {
    std::string id;
    std::vector<std::string> needs;
    std::vector<Effect> effects;
    bool built = false;
};

struct Breakthrough {
    std::string id;
    std::vector<Effect> effects;
};

struct Points {
    std::int64_t cards = 0;
    std::int64_t landmarks = 0;
    std::int64_t breakthroughs = 0;
    std::int64_t societies = 0;
    std::int64_t track = 0;
    std::int64_t coins = 0;
    std::int64_t total = 0;
};

struct City {
    std::int64_t coins = 0;
    std::vector<Card> cards;
    std::vector<Landmark> landmarks;
    std::vector<Breakthrough> breakthroughs;
    json::TextMap<std::int64_t> goods;
    std::vector<std::vector<std::string>> choices;
    std::vector<std::string> discounts;
    std::vector<std::string> symbols;
    json::TextMap<std::int64_t> kinds;
    Points points;
};

// One place of the era's layout: taken (empty), face down (no card) or face up.
struct Slot {
    std::uint64_t row = 0;
    std::uint64_t x = 0;
    bool taken = false;
    bool free = false;
    std::string back;  // "society", else the era's back
    std::optional<Card> card;
};

// A choice the player on turn settles before play goes on.
struct Pending {
    std::string kind;  // "destroy", "breakthrough", anything else: revive from the discard pile
    std::vector<std::string> options;
};

struct Last {
    std::uint64_t seat = 0;
    std::string type;
    std::string card;
    std::string landmark;
    std::string breakthrough;
};

struct Price {
    std::int64_t coins = 0;
    bool chained = false;
    bool affordable = false;
};

struct Prices {
    json::TextMap<Price> cards;
    json::TextMap<Price> landmarks;
    std::int64_t discard = 0;  // coins a discard yields the viewer now
};

struct View {
    std::int64_t seat = -1;
    std::string phase;  // "draft", "choose", "over"; anything else is an ordinary turn
    std::uint8_t era = 0;
    std::uint64_t turn_seat = 0;
    std::vector<Landmark> offer;
    std::vector<Slot> layout;
    std::vector<City> cities;
    std::vector<Breakthrough> breakthroughs;
    std::vector<Card> discard;
    std::int64_t track = 0;
    std::int64_t track_end = 9;
    std::int64_t symbols_to_win = 6;
    std::int64_t landmarks_built = 0;
    std::int64_t landmark_limit = 7;
    std::optional<Pending> pending;
    Prices prices;
    std::string way;
    std::vector<std::uint64_t> winner_seats;
    std::optional<std::uint64_t> resigned_seat;
    std::optional<Last> last;

    // The card of that id: in the layout first, then the towns' built cards in seat
    // order, then the discard pile; null when none has it.
    const Card* card(std::string_view id) const;
};

constexpr auto describe(std::type_identity<Effect>) {
    return json::record<Effect>("Effect", json::required("type", &Effect::type),
                                json::defaulted("goods", &Effect::goods), json::defaulted("kinds", &Effect::kinds),
                                json::defaulted("per", &Effect::per), json::defaulted("symbol", &Effect::symbol),
                                json::defaulted("amount", &Effect::amount), json::defaulted("coins", &Effect::coins));
}

constexpr auto describe(std::type_identity<Card>) {
    return json::record<Card>("Card", json::required("id", &Card::id), json::defaulted("era", &Card::era),
                              json::required("kind", &Card::kind), json::defaulted("coins", &Card::coins),
                              json::defaulted("needs", &Card::needs), json::defaulted("grants", &Card::grants),
                              json::defaulted("free_with", &Card::free_with),
                              json::defaulted("effects", &Card::effects));
}

constexpr auto describe(std::type_identity<Landmark>) {
    return json::record<Landmark>("Landmark", json::required("id", &Landmark::id),
                                  json::defaulted("needs", &Landmark::needs),
                                  json::defaulted("effects", &Landmark::effects),
                                  json::defaulted("built", &Landmark::built));
}

constexpr auto describe(std::type_identity<Breakthrough>) {
    return json::record<Breakthrough>("Breakthrough", json::required("id", &Breakthrough::id),
                                      json::defaulted("effects", &Breakthrough::effects));
}

constexpr auto describe(std::type_identity<Points>) {
    return json::record<Points>("Points", json::defaulted("cards", &Points::cards),
                                json::defaulted("landmarks", &Points::landmarks),
                                json::defaulted("breakthroughs", &Points::breakthroughs),
                                json::defaulted("societies", &Points::societies),
                                json::defaulted("track", &Points::track), json::defaulted("coins", &Points::coins),
                                json::defaulted("total", &Points::total));
}

constexpr auto describe(std::type_identity<City>) {
    return json::record<City>("City", json::defaulted("coins", &City::coins), json::defaulted("cards", &City::cards),
                              json::defaulted("landmarks", &City::landmarks),
                              json::defaulted("breakthroughs", &City::breakthroughs),
                              json::defaulted("goods", &City::goods), json::defaulted("choices", &City::choices),
                              json::defaulted("discounts", &City::discounts),
                              json::defaulted("symbols", &City::symbols), json::defaulted("kinds", &City::kinds),
                              json::defaulted("points", &City::points));
}

constexpr auto describe(std::type_identity<Slot>) {
    return json::record<Slot>("Slot", json::required("row", &Slot::row), json::required("x", &Slot::x),
                              json::defaulted("taken", &Slot::taken), json::defaulted("free", &Slot::free),
                              json::defaulted("back", &Slot::back), json::optional_or_absent("card", &Slot::card));
}

constexpr auto describe(std::type_identity<Pending>) {
    return json::record<Pending>("Pending", json::required("kind", &Pending::kind),
                                 json::defaulted("options", &Pending::options));
}

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>("Last", json::required("seat", &Last::seat), json::required("type", &Last::type),
                              json::defaulted("card", &Last::card), json::defaulted("landmark", &Last::landmark),
                              json::defaulted("breakthrough", &Last::breakthrough));
}

constexpr auto describe(std::type_identity<Price>) {
    return json::record<Price>("Price", json::defaulted("coins", &Price::coins),
                               json::defaulted("chained", &Price::chained),
                               json::defaulted("affordable", &Price::affordable));
}

constexpr auto describe(std::type_identity<Prices>) {
    return json::record<Prices>("Prices", json::defaulted("cards", &Prices::cards),
                                json::defaulted("landmarks", &Prices::landmarks),
                                json::defaulted("discard", &Prices::discard));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::defaulted("seat", &View::seat), json::required("phase", &View::phase),
        json::defaulted("era", &View::era), json::required("turn_seat", &View::turn_seat),
        json::defaulted("offer", &View::offer), json::defaulted("layout", &View::layout),
        json::required("cities", &View::cities), json::defaulted("breakthroughs", &View::breakthroughs),
        json::defaulted("discard", &View::discard), json::defaulted("track", &View::track),
        json::defaulted("track_end", &View::track_end), json::defaulted("symbols_to_win", &View::symbols_to_win),
        json::defaulted("landmarks_built", &View::landmarks_built),
        json::defaulted("landmark_limit", &View::landmark_limit), json::optional_or_absent("pending", &View::pending),
        json::defaulted("prices", &View::prices), json::defaulted("way", &View::way),
        json::defaulted("winner_seats", &View::winner_seats),
        json::optional_or_absent("resigned_seat", &View::resigned_seat), json::optional_or_absent("last", &View::last));
}

// The moves, each naming its things by identifier.
struct Draft {
    std::string landmark;
    bool operator==(const Draft&) const = default;
};
struct Build {
    std::string card;
    bool operator==(const Build&) const = default;
};
struct Discard {
    std::string card;
    bool operator==(const Discard&) const = default;
};
struct BuildLandmark {
    std::string card;
    std::string landmark;
    bool operator==(const BuildLandmark&) const = default;
};
struct TakeBreakthrough {
    std::string breakthrough;
    bool operator==(const TakeBreakthrough&) const = default;
};
struct Destroy {
    std::string card;
    bool operator==(const Destroy&) const = default;
};
struct Revive {
    std::string card;
    bool operator==(const Revive&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

// On the wire an object tagged by "type" ("draft", "build", "discard", "landmark",
// "breakthrough", "destroy", "revive", "resign"), or an array of the tag and the fields.
using Move = std::variant<Draft, Build, Discard, BuildLandmark, TakeBreakthrough, Destroy, Revive, Resign>;

// The wire tag of the move's kind.
std::string_view tag_of(const Move& move);

// The state of a position or of a replay step; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
std::expected<Move, std::string> read_move(const Json& value);
// "type" first, then the fields in their order.
Json write_move(const Move& move);
// The listed moves that read, in the server's order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool holds(const std::vector<Move>& moves, const Move& move);

}  // namespace saltmere

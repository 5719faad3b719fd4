#pragma once

// Kilnbrook as it travels between the server and the client: the game's state (the
// companies, the furnace market and its auction, the fuel market, the map of towns and
// pipes) and the moves. The server decides every rule; the client reads the state and
// the legal moves and writes back the one the player picks.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace kilnbrook {

using morvane_api::json::Json;

// A JSON number held as the nearest 32-bit float; it reads and counts as a float.
struct Float {
    float value = 0;
    Float() = default;
    Float(float v) : value(v) {}
    operator float() const { return value; }
    bool operator==(const Float&) const = default;
};

}  // namespace kilnbrook

template <>
struct morvane_api::json::Codec<kilnbrook::Float> {
    static bool read(Reader& r, kilnbrook::Float& out) {
        double value = 0;
        if (!r.read_double(value)) return false;
        out.value = static_cast<float>(value);
        return true;
    }
};

namespace kilnbrook {

// An amount of each fuel kind.
struct Fuels {
    std::uint32_t wood = 0;
    std::uint32_t coal = 0;
    std::uint32_t oil = 0;
    std::uint32_t peat = 0;
    bool operator==(const Fuels&) const = default;
    bool empty() const { return wood == 0 && coal == 0 && oil == 0 && peat == 0; }
};

// One furnace taking part in a firing, with the fuel it burns for it.
struct Firing {
    std::uint32_t furnace = 0;
    Fuels fuel;
    bool operator==(const Firing&) const = default;
};

struct Furnace {
    std::uint32_t number = 0;
    std::string fuel;  // "coal", "oil", "peat", "wood", "mixed" (coal or oil), "none"
    std::uint32_t burns = 0;
    std::uint32_t warms = 0;
    bool operator==(const Furnace&) const = default;
};

struct Company {
    std::uint32_t money = 0;
    std::vector<Furnace> furnaces;
    Fuels fuel;
    std::uint32_t towns = 0;
    bool settled = false;  // its firing this round is settled: `warmed` counts
    std::uint32_t warmed = 0;
    bool operator==(const Company&) const = default;
};

struct Auction {
    Furnace furnace;
    std::uint32_t bid = 0;
    std::uint64_t leader_seat = 0;
    std::vector<std::uint64_t> bidder_seats;
    bool operator==(const Auction&) const = default;
};

struct Supply {
    std::string kind;
    std::uint32_t stock = 0;
    std::vector<std::uint32_t> prices;
    bool operator==(const Supply&) const = default;
};

struct Town {
    std::string id;
    std::string name;
    std::string region;
    Float x;
    Float y;
    std::vector<std::uint64_t> houses;  // seats that built here, in the server's order
    bool operator==(const Town&) const = default;
};

struct Pipe {
    std::string from;
    std::string to;
    std::uint32_t cost = 0;
    bool operator==(const Pipe&) const = default;
};

struct View {
    std::optional<std::int64_t> seat;
    std::uint32_t round = 0;
    std::uint32_t stage = 0;
    std::string phase;  // "auction", "fuel", "build", "fire", "discard", "over"
    std::vector<std::uint64_t> order;
    std::uint64_t turn_seat = 0;
    std::vector<Company> companies;  // one per seat, in seat order
    Float width;
    Float height;
    std::vector<Town> towns;
    std::vector<Pipe> pipes;
    std::vector<Furnace> offered;
    std::vector<Furnace> later;
    std::uint32_t pile = 0;
    bool last_stage_near = false;
    std::vector<Supply> fuels;
    std::optional<Auction> auction;
    std::optional<std::uint32_t> bought_furnace;
    std::uint32_t second_stage_at = 0;
    std::uint32_t ends_at = 0;
    bool ending = false;
    std::vector<std::uint64_t> winner_seats;
    bool operator==(const View&) const = default;
};

constexpr auto describe(std::type_identity<Fuels>) {
    namespace json = morvane_api::json;
    return json::record<Fuels>("Fuels", json::defaulted("wood", &Fuels::wood), json::defaulted("coal", &Fuels::coal),
                               json::defaulted("oil", &Fuels::oil), json::defaulted("peat", &Fuels::peat));
}

constexpr auto describe(std::type_identity<Firing>) {
    namespace json = morvane_api::json;
    return json::record<Firing>("Firing", json::required("furnace", &Firing::furnace),
                                json::defaulted("fuel", &Firing::fuel));
}

constexpr auto describe(std::type_identity<Furnace>) {
    namespace json = morvane_api::json;
    return json::record<Furnace>("Furnace", json::required("number", &Furnace::number),
                                 json::required("fuel", &Furnace::fuel), json::defaulted("burns", &Furnace::burns),
                                 json::required("warms", &Furnace::warms));
}

constexpr auto describe(std::type_identity<Company>) {
    namespace json = morvane_api::json;
    return json::record<Company>("Company", json::defaulted("money", &Company::money),
                                 json::defaulted("furnaces", &Company::furnaces), json::defaulted("fuel", &Company::fuel),
                                 json::defaulted("towns", &Company::towns), json::defaulted("settled", &Company::settled),
                                 json::defaulted("warmed", &Company::warmed));
}

constexpr auto describe(std::type_identity<Auction>) {
    namespace json = morvane_api::json;
    return json::record<Auction>("Auction", json::required("furnace", &Auction::furnace),
                                 json::required("bid", &Auction::bid),
                                 json::required("leader_seat", &Auction::leader_seat),
                                 json::defaulted("bidder_seats", &Auction::bidder_seats));
}

constexpr auto describe(std::type_identity<Supply>) {
    namespace json = morvane_api::json;
    return json::record<Supply>("Supply", json::required("kind", &Supply::kind),
                                json::defaulted("stock", &Supply::stock), json::defaulted("prices", &Supply::prices));
}

constexpr auto describe(std::type_identity<Town>) {
    namespace json = morvane_api::json;
    return json::record<Town>("Town", json::required("id", &Town::id), json::required("name", &Town::name),
                              json::defaulted("region", &Town::region),
                              json::required("x", &Town::x),
                              json::required("y", &Town::y),
                              json::defaulted("houses", &Town::houses));
}

constexpr auto describe(std::type_identity<Pipe>) {
    namespace json = morvane_api::json;
    return json::record<Pipe>("Pipe", json::required("from", &Pipe::from), json::required("to", &Pipe::to),
                              json::required("cost", &Pipe::cost));
}

constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    return json::record<View>(
        "View", json::optional_or_absent("seat", &View::seat), json::required("round", &View::round),
        json::required("stage", &View::stage), json::required("phase", &View::phase),
        json::defaulted("order", &View::order), json::required("turn_seat", &View::turn_seat),
        json::defaulted("companies", &View::companies),
        json::required("width", &View::width),
        json::required("height", &View::height), json::defaulted("towns", &View::towns),
        json::defaulted("pipes", &View::pipes), json::defaulted("offered", &View::offered),
        json::defaulted("later", &View::later), json::defaulted("pile", &View::pile),
        json::defaulted("last_stage_near", &View::last_stage_near), json::defaulted("fuels", &View::fuels),
        json::optional_or_absent("auction", &View::auction),
        json::optional_or_absent("bought_furnace", &View::bought_furnace),
        json::defaulted("second_stage_at", &View::second_stage_at), json::defaulted("ends_at", &View::ends_at),
        json::defaulted("ending", &View::ending), json::defaulted("winner_seats", &View::winner_seats));
}

// The state of a position or of a history step, and each record on its own; the error
// is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
std::expected<Company, std::string> read_company(const Json& value);
std::expected<Furnace, std::string> read_furnace(const Json& value);
std::expected<Auction, std::string> read_auction(const Json& value);
std::expected<Supply, std::string> read_supply(const Json& value);
std::expected<Town, std::string> read_town(const Json& value);
std::expected<Pipe, std::string> read_pipe(const Json& value);
std::expected<Fuels, std::string> read_fuels(const Json& value);

// The moves, in the order of their tags.
struct Open {
    std::uint32_t furnace = 0;
    std::uint32_t bid = 0;
    bool operator==(const Open&) const = default;
};
struct Bid {
    std::uint32_t bid = 0;
    bool operator==(const Bid&) const = default;
};
struct Pass {
    bool operator==(const Pass&) const = default;
};
struct Discard {
    std::uint32_t furnace = 0;
    Fuels returned;
    bool operator==(const Discard&) const = default;
};
struct Buy {
    std::string fuel;
    std::uint32_t amount = 0;
    std::uint32_t cost = 0;
    bool operator==(const Buy&) const = default;
};
struct Build {
    std::string town;
    std::uint32_t cost = 0;
    bool operator==(const Build&) const = default;
};
struct Done {
    bool operator==(const Done&) const = default;
};
struct Fire {
    std::vector<Firing> furnaces;  // none fires nothing
    bool operator==(const Fire&) const = default;
};

using Move = std::variant<Open, Bid, Pass, Discard, Buy, Build, Done, Fire>;

// One move, as an object tagged by "type" or as an array starting with the tag.
std::expected<Move, std::string> read_move(const Json& value);
// "type" first, then the fields in order; empty amounts and lists left out.
Json write_move(const Move& move);
// The moves that read, in the server's order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);

}  // namespace kilnbrook

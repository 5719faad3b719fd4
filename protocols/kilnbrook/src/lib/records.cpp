#include "protocols/kilnbrook/src/lib/records.h"

#include <array>

#include "morvane-api/json/tree.h"

namespace kilnbrook {

namespace json = morvane_api::json;

// A move's fields on their own, read from the tagged object (whose "type" is a key they
// skip) or from the array after the tag.
constexpr auto describe(std::type_identity<Open>) {
    return json::record<Open>("Open", json::required("furnace", &Open::furnace), json::required("bid", &Open::bid));
}
constexpr auto describe(std::type_identity<Bid>) {
    return json::record<Bid>("Bid", json::required("bid", &Bid::bid));
}
constexpr auto describe(std::type_identity<Discard>) {
    return json::record<Discard>("Discard", json::required("furnace", &Discard::furnace),
                                 json::defaulted("returned", &Discard::returned));
}
constexpr auto describe(std::type_identity<Buy>) {
    return json::record<Buy>("Buy", json::required("fuel", &Buy::fuel), json::required("amount", &Buy::amount),
                             json::required("cost", &Buy::cost));
}
constexpr auto describe(std::type_identity<Build>) {
    return json::record<Build>("Build", json::required("town", &Build::town), json::required("cost", &Build::cost));
}
constexpr auto describe(std::type_identity<Fire>) {
    return json::record<Fire>("Fire", json::defaulted("furnaces", &Fire::furnaces));
}

namespace {

constexpr std::array<std::string_view, 8> MOVE_NAMES = {"open", "bid",  "pass", "discard",
                                                        "buy",  "build", "done", "fire"};

template <class M>
std::expected<Move, std::string> fields_of(const Json& fields) {
    auto read = json::read_tree<M>(fields);
    if (!read) return std::unexpected(read.error());
    return Move{std::move(*read)};
}

Json fuels_json(const Fuels& fuels) {
    Json out = Json::object();
    if (fuels.wood) out["wood"] = fuels.wood;
    if (fuels.coal) out["coal"] = fuels.coal;
    if (fuels.oil) out["oil"] = fuels.oil;
    if (fuels.peat) out["peat"] = fuels.peat;
    return out;
}

}  // namespace

namespace {

// The shared reader calls an over-long record array "trailing characters"; the
// record's own message names the array's length.
template <class R>
std::expected<R, std::string> record_of(const Json& value) {
    if (value.is_array() && value.size() > json::RecordTable<R>::count)
        return std::unexpected("invalid length " + std::to_string(value.size()) + ", expected fewer elements in array");
    return json::read_tree<R>(value);
}

}  // namespace

std::expected<View, std::string> read_view(const Json& value) { return record_of<View>(value); }
std::expected<Company, std::string> read_company(const Json& value) { return record_of<Company>(value); }
std::expected<Furnace, std::string> read_furnace(const Json& value) { return record_of<Furnace>(value); }
std::expected<Auction, std::string> read_auction(const Json& value) { return record_of<Auction>(value); }
std::expected<Supply, std::string> read_supply(const Json& value) { return record_of<Supply>(value); }
std::expected<Town, std::string> read_town(const Json& value) { return record_of<Town>(value); }
std::expected<Pipe, std::string> read_pipe(const Json& value) { return record_of<Pipe>(value); }
std::expected<Fuels, std::string> read_fuels(const Json& value) { return record_of<Fuels>(value); }

std::expected<Move, std::string> read_move(const Json& value) {
    auto move = json::tagged_tree(value, MOVE_NAMES);
    if (!move) return std::unexpected(move.error());
    const Json& fields = move->fields;
    switch (move->kind) {
    case 0: return fields_of<Open>(fields);
    case 1: return fields_of<Bid>(fields);
    case 3: return fields_of<Discard>(fields);
    case 4: return fields_of<Buy>(fields);
    case 5: return fields_of<Build>(fields);
    case 7: return fields_of<Fire>(fields);
    default: break;
    }
    // Pass and Done carry nothing: the tag alone.
    const bool pass = move->kind == 2;
    if (fields.is_array() && !fields.empty())
        return std::unexpected(json::invalid_length(fields.size(), pass ? "Pass" : "Done", 0));
    if (pass) return Move{Pass{}};
    return Move{Done{}};
}

Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = std::string(MOVE_NAMES[move.index()]);
    std::visit(
        [&out](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Open>) {
                out["furnace"] = m.furnace;
                out["bid"] = m.bid;
            } else if constexpr (std::is_same_v<M, Bid>) {
                out["bid"] = m.bid;
            } else if constexpr (std::is_same_v<M, Discard>) {
                out["furnace"] = m.furnace;
                if (!m.returned.empty()) out["returned"] = fuels_json(m.returned);
            } else if constexpr (std::is_same_v<M, Buy>) {
                out["fuel"] = m.fuel;
                out["amount"] = m.amount;
                out["cost"] = m.cost;
            } else if constexpr (std::is_same_v<M, Build>) {
                out["town"] = m.town;
                out["cost"] = m.cost;
            } else if constexpr (std::is_same_v<M, Fire>) {
                if (m.furnaces.empty()) return;
                Json list = Json::array();
                for (const auto& firing : m.furnaces) {
                    Json one = Json::object();
                    one["furnace"] = firing.furnace;
                    if (!firing.fuel.empty()) one["fuel"] = fuels_json(firing.fuel);
                    list.push_back(std::move(one));
                }
                out["furnaces"] = std::move(list);
            }
        },
        move);
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) {
    std::vector<Move> moves;
    moves.reserve(values.size());
    for (const auto& value : values)
        if (auto move = read_move(value)) moves.push_back(std::move(*move));
    return moves;
}

}  // namespace kilnbrook

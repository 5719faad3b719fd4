/*
 * Turns JSON into the game's views and moves, and moves back into JSON. A move is read in two
 * stages: its tag picks the kind, then a take's fields go through a record of their own, and an
 * error at either stage is returned to the caller. Lists of legal moves use the same reader, so a
 * move can be looked up among them by value.
 */
#include "protocols/runnelby/src/lib/records.h"

#include <algorithm>
#include <array>

#include "morvane-api/json/tree.h"

namespace runnelby {

namespace {

// A take's fields on their own, so that the record reader gives its messages; "type"
// is one of the keys it skips. In the array form only `row` may be left off.
struct TakeFields {
    Source from = Source::Pool;
    std::optional<std::uint64_t> pool;
    std::uint64_t colour = 0;
    Target into = Target::Row;
    std::optional<std::uint64_t> row;
};

constexpr auto describe(std::type_identity<TakeFields>) {
    return json::record<TakeFields>("Take", json::required("from", &TakeFields::from),
                                    json::optional("pool", &TakeFields::pool),
                                    json::required("colour", &TakeFields::colour),
                                    json::required("into", &TakeFields::into),
                                    json::optional_or_absent("row", &TakeFields::row));
}

// The order matters: read_move() takes the index as the kind, so 1 has to stay "resign".
constexpr std::array<std::string_view, 2> MOVE_NAMES = {"take", "resign"};

}  // namespace

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, std::string> read_move(const Json& value) {
    auto tagged = json::tagged_tree(value, MOVE_NAMES);
    if (!tagged) return std::unexpected(tagged.error());
    if (tagged->kind == 1) return Resign{};
    auto read = json::read_tree<TakeFields>(tagged->fields);
    if (!read) return std::unexpected(read.error());
    // The values are passed by position and must follow the order of Take's members.
    return Take{read->from, read->pool, read->colour, read->into, read->row};
}

Json write_move(const Move& move) {
    Json out = Json::object();
    if (const auto* take = std::get_if<Take>(&move)) {
        out["type"] = "take";
        out["from"] = std::string(json::wire_name(take->from));
        // An unset option is left out of the object instead of being written as null.
        if (take->pool) out["pool"] = *take->pool;
        out["colour"] = take->colour;
        out["into"] = std::string(json::wire_name(take->into));
        if (take->row) out["row"] = *take->row;
    } else {
        out["type"] = "resign";
    }
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

// Moves of different kinds are never equal, so a resignation matches only a listed resignation.
bool contains(const std::vector<Move>& moves, const Move& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace runnelby

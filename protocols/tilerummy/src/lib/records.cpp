/*
 * Converts between the server's JSON and the typed views, moves and trial arrangements, and offers
 * small queries on moves and tiles. Reading goes through field descriptions and returns either a
 * value or the reader's message; writing is done by hand, which fixes the key order and which keys
 * are left out. Moves depend on one shared order: the name list, the switch in read_move and the
 * alternatives of the Move variant must agree.
 */
#include "protocols/tilerummy/src/lib/records.h"

#include <algorithm>
#include <array>

#include "morvane-api/json/tree.h"

namespace tilerummy {

namespace json = morvane_api::json;

namespace {

// Stands in for Play while reading. Both fields may be absent and then stay empty.
struct PlayFields {
    std::vector<std::vector<std::uint32_t>> sets;
    std::vector<At> at;
};
// Draw and Pass have the same shape, so both are read through this.
struct AtFields {
    std::vector<At> at;
};

constexpr auto describe(std::type_identity<PlayFields>) {
    return json::record<PlayFields>("Play", json::defaulted("sets", &PlayFields::sets),
                                    json::defaulted("at", &PlayFields::at));
}
constexpr auto describe(std::type_identity<AtFields>) {
    return json::record<AtFields>("Cells", json::defaulted("at", &AtFields::at));
}

// Indexed by Move's variant index when writing and matched to the switch when reading. Reordering
// one without the others would turn one move into another.
constexpr std::array<std::string_view, 5> MOVE_NAMES = {"play", "draw", "pass", "touch", "resign"};
// The number of fields in View's description; it has to change along with them, or read_view would
// refuse longer arrays that are valid.
constexpr std::size_t VIEW_FIELDS = 19;

std::string colour_name(Colour colour) { return std::string(json::wire_name(colour)); }

}  // namespace

// With four racks, seats 0 to 3 are returned, while -1, 4 and an absent seat give nothing. A
// result can therefore index racks directly.
std::optional<std::uint64_t> View::seated() const {
    if (!seat || *seat < 0 || static_cast<std::uint64_t>(*seat) >= racks.size()) return std::nullopt;
    return static_cast<std::uint64_t>(*seat);
}

std::expected<View, std::string> read_view(const Json& value) {
    // The reader stops at the extra element; the message names the length instead.
    if (value.is_array() && value.size() > VIEW_FIELDS)
        return std::unexpected("invalid length " + std::to_string(value.size()) + ", expected fewer elements in array");
    return json::read_tree<View>(value);
}

std::expected<Move, std::string> read_move(const Json& value) {
    auto tagged = json::tagged_tree(value, MOVE_NAMES);
    if (!tagged) return std::unexpected(tagged.error());
    switch (tagged->kind) {
    case 0: {
        auto read = json::read_tree<PlayFields>(tagged->fields);
        if (!read) return std::unexpected(read.error());
        return Play{std::move(read->sets), std::move(read->at)};
    }
    case 1:
    case 2: {
        auto read = json::read_tree<AtFields>(tagged->fields);
        if (!read) return std::unexpected(read.error());
        if (tagged->kind == 1) return Draw{std::move(read->at)};
        return Pass{std::move(read->at)};
    }
    // Touch and Resign hold no data, so whatever fields came with them are not looked at.
    case 3:
        return Touch{};
    // Reached by "resign", the last name. A name added to the list would also end up here until it
    // has its own case.
    default:
        return Resign{};
    }
}

Json write_at(const At& at) {
    Json out = Json::object();
    out["col"] = at.col;
    out["row"] = at.row;
    return out;
}

namespace {

Json cells_of(const std::vector<At>& at) {
    Json out = Json::array();
    for (const auto& a : at) out.push_back(write_at(a));
    return out;
}

}  // namespace

// The variant's index picks the type name, so no separate mapping is needed.
Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = std::string(MOVE_NAMES[move.index()]);
    if (const auto* play = std::get_if<Play>(&move)) {
        // Leaving out an empty list loses nothing, as read_move turns a missing one back into an
        // empty one. A Draw without cells is just its type.
        if (!play->sets.empty()) {
            Json sets = Json::array();
            for (const auto& set : play->sets) {
                Json ids = Json::array();
                for (auto id : set) ids.push_back(id);
                sets.push_back(std::move(ids));
            }
            out["sets"] = std::move(sets);
        }
        if (!play->at.empty()) out["at"] = cells_of(play->at);
    } else if (const auto* draw = std::get_if<Draw>(&move)) {
        if (!draw->at.empty()) out["at"] = cells_of(draw->at);
    } else if (const auto* pass = std::get_if<Pass>(&move)) {
        if (!pass->at.empty()) out["at"] = cells_of(pass->at);
    }
    return out;
}

std::expected<Arranging, std::string> read_arranging(const Json& value) { return json::read_tree<Arranging>(value); }

Json write_arranging(const Arranging& arranging) {
    Json out = Json::object();
    Json sets = Json::array();
    for (const auto& set : arranging.sets) {
        Json tiles = Json::array();
        for (const auto& t : set) {
            // Positional, so an absent colour or number is written as null to keep the later
            // places fixed: [12, "red", 7], or [40, null, null] for a tile with neither.
            Json triple = Json::array();
            triple.push_back(t.id);
            if (t.colour) triple.push_back(colour_name(*t.colour));
            else triple.push_back(nullptr);
            if (t.number) triple.push_back(*t.number);
            else triple.push_back(nullptr);
            tiles.push_back(std::move(triple));
        }
        sets.push_back(std::move(tiles));
    }
    out["sets"] = std::move(sets);
    Json at = Json::array();
    for (const auto& pair : arranging.at) at.push_back(Json::array({pair[0], pair[1]}));
    out["at"] = std::move(at);
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

// Compares the contents too: a Play with the same sets in another order is a different move.
bool contains(const std::vector<Move>& moves, const Move& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

// Looks only at the kind, so an empty Draw finds a listed Draw that carries cells.
bool has_kind(const std::vector<Move>& moves, const Move& kind) {
    return std::any_of(moves.begin(), moves.end(), [&](const Move& m) { return same_kind(m, kind); });
}

int colour_rank(const std::optional<Colour>& colour) { return colour ? static_cast<int>(*colour) : 4; }

// Takes the tiles by value, so the caller's own order is untouched.
std::vector<Tile> sorted(std::vector<Tile> tiles, bool by_colour) {
    const auto key = [by_colour](const Tile& t) {
        // A missing number sorts behind the real ones, as a missing colour does with rank 4.
        const int number = t.number ? *t.number : 255;
        const int colour = colour_rank(t.colour);
        // Arrays compare from the first element on, so the joker flag outweighs the rest and the
        // id settles what is left. By colour, red 9 comes before blue 2; by number, after it.
        return by_colour ? std::array<std::int64_t, 4>{t.joker, colour, number, t.id}
                         : std::array<std::int64_t, 4>{t.joker, number, colour, t.id};
    };
    std::stable_sort(tiles.begin(), tiles.end(), [&](const Tile& a, const Tile& b) { return key(a) < key(b); });
    return tiles;
}

std::vector<std::uint32_t> ids_of(const std::vector<Tile>& tiles) {
    std::vector<std::uint32_t> out;
    out.reserve(tiles.size());
    for (const auto& t : tiles) out.push_back(t.id);
    return out;
}

// Flattens set by set in the given order; where one set ends and the next begins is lost.
std::vector<std::uint32_t> ids_of(const std::vector<Set>& sets) {
    std::vector<std::uint32_t> out;
    for (const auto& set : sets)
        for (const auto& t : set) out.push_back(t.id);
    return out;
}

}  // namespace tilerummy

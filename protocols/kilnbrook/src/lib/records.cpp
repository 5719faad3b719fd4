/*
 * Turns the server's JSON into the game's records and moves, and a chosen move back into JSON.
 * Records go through record_of(), which rewords one kind of reader error after walking the value
 * again. Moves go through read_move(), which picks the type from the tag and hands the remaining
 * fields to the descriptions below. write_move() leaves out empty amounts and lists, which the
 * same descriptions fill with defaults on reading.
 */
#include "protocols/kilnbrook/src/lib/records.h"

#include <array>
#include <optional>
#include <span>

#include "morvane-api/json/tree.h"

namespace kilnbrook {

namespace json = morvane_api::json;

// A move's fields on their own, read from the tagged object (whose "type" is a key they
// skip) or from the array after the tag.
constexpr auto describe(std::type_identity<Open>) {
    // The order of the fields is their order in the array form: after the tag comes the furnace,
    // then the bid.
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

// The order must match both the alternatives of Move and the case numbers in read_move():
// write_move() indexes this with the variant's index, so Discard, at index 3, is written
// "discard".
constexpr std::array<std::string_view, 8> MOVE_NAMES = {"open", "bid",  "pass", "discard",
                                                        "buy",  "build", "done", "fire"};

// Reads the fields as one move type and wraps the result in the variant; the reader's error passes
// through unchanged.
template <class M>
std::expected<Move, std::string> fields_of(const Json& fields) {
    auto read = json::read_tree<M>(fields);
    if (!read) return std::unexpected(read.error());
    return Move{std::move(*read)};
}

// Zero amounts are left out and read back as 0 by default: 2 wood and 1 oil give {"wood": 2,
// "oil": 1}.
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
// record's own message names the array's length. On that failure the value is walked
// in reading order for the first record array that is too long.
enum class Kind : std::uint8_t { View, Company, Furnace, Auction, Supply, Town, Pipe, Fuels, None };

// Where a record holds other records: by key in the object form, by index in the array form. With
// list set, the field is an array of such records rather than a single one.
struct Nested {
    std::string_view key;
    std::size_t index;
    Kind kind;
    bool list;
};

std::size_t fields_of(Kind kind) {
    switch (kind) {
    case Kind::View: return json::RecordTable<View>::count;
    case Kind::Company: return json::RecordTable<Company>::count;
    case Kind::Furnace: return json::RecordTable<Furnace>::count;
    case Kind::Auction: return json::RecordTable<Auction>::count;
    case Kind::Supply: return json::RecordTable<Supply>::count;
    case Kind::Town: return json::RecordTable<Town>::count;
    case Kind::Pipe: return json::RecordTable<Pipe>::count;
    case Kind::Fuels: return json::RecordTable<Fuels>::count;
    case Kind::None: break;
    }
    return 0;
}

// Each index is the field's position in the record's describe(), so inserting or moving a field
// there means renumbering here; "auction" is 16 because sixteen fields precede it in View. Lists
// of plain numbers or strings have no entry, as they have no fixed length to exceed. The arrays
// are static, so the returned span stays valid.
std::span<const Nested> nested_in(Kind kind) {
    static constexpr Nested VIEW[] = {{"companies", 6, Kind::Company, true}, {"towns", 9, Kind::Town, true},
                                      {"pipes", 10, Kind::Pipe, true},       {"offered", 11, Kind::Furnace, true},
                                      {"later", 12, Kind::Furnace, true},    {"fuels", 15, Kind::Supply, true},
                                      {"auction", 16, Kind::Auction, false}};
    static constexpr Nested COMPANY[] = {{"furnaces", 1, Kind::Furnace, true}, {"fuel", 2, Kind::Fuels, false}};
    static constexpr Nested AUCTION[] = {{"furnace", 0, Kind::Furnace, false}};
    if (kind == Kind::View) return VIEW;
    if (kind == Kind::Company) return COMPANY;
    if (kind == Kind::Auction) return AUCTION;
    return {};
}

// Declared ahead because it and over_long_child() call each other.
std::optional<std::size_t> over_long(const Json& value, Kind kind);

// A null or a value of the wrong shape yields nothing here, so an absent auction ends the descent.
std::optional<std::size_t> over_long_child(const Json& value, const Nested& n) {
    if (!n.list) return over_long(value, n.kind);
    if (!value.is_array()) return std::nullopt;
    for (const auto& element : value)
        if (auto found = over_long(element, n.kind)) return found;
    return std::nullopt;
}

// Children are checked before the record's own length, since a reader meets them first. A Company
// array of 7 entries (6 fields) whose furnace array has 5 (4 fields) reports 5, not 7.
std::optional<std::size_t> over_long(const Json& value, Kind kind) {
    if (value.is_array()) {
        const auto nested = nested_in(kind);
        // Entries past the last field belong to no known record, so they are not descended into.
        for (std::size_t i = 0; i < value.size() && i < fields_of(kind); ++i)
            for (const auto& n : nested)
                if (n.index == i)
                    if (auto found = over_long_child(value[i], n)) return found;
        if (value.size() > fields_of(kind)) return value.size();
    } else if (value.is_object()) {
        // An object has no length to exceed; only its nested records are searched, and keys
        // without an entry are passed over.
        for (const auto& [key, member] : value.items())
            for (const auto& n : nested_in(kind))
                if (n.key == key)
                    if (auto found = over_long_child(member, n)) return found;
    }
    return std::nullopt;
}

// Only an error starting with "trailing characters" is reworded, for example to "invalid length 5,
// expected fewer elements in array". Other errors, and this one when the walk finds no long array,
// are returned as they came. The kind must name the same record as R, or the walk measures against
// the wrong field count.
template <class R>
std::expected<R, std::string> record_of(const Json& value, Kind kind) {
    auto read = json::read_tree<R>(value);
    if (read || !read.error().starts_with("trailing characters")) return read;
    if (const auto n = over_long(value, kind))
        return std::unexpected("invalid length " + std::to_string(*n) + ", expected fewer elements in array");
    return read;
}

}  // namespace

std::expected<View, std::string> read_view(const Json& value) { return record_of<View>(value, Kind::View); }
std::expected<Company, std::string> read_company(const Json& value) { return record_of<Company>(value, Kind::Company); }
std::expected<Furnace, std::string> read_furnace(const Json& value) { return record_of<Furnace>(value, Kind::Furnace); }
std::expected<Auction, std::string> read_auction(const Json& value) { return record_of<Auction>(value, Kind::Auction); }
std::expected<Supply, std::string> read_supply(const Json& value) { return record_of<Supply>(value, Kind::Supply); }
std::expected<Town, std::string> read_town(const Json& value) { return record_of<Town>(value, Kind::Town); }
std::expected<Pipe, std::string> read_pipe(const Json& value) { return record_of<Pipe>(value, Kind::Pipe); }
std::expected<Fuels, std::string> read_fuels(const Json& value) { return record_of<Fuels>(value, Kind::Fuels); }

// The tag's place in MOVE_NAMES selects the type. Places 2 and 6, pass and done, fall through to
// the end because they have no fields to read.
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
    // An array form with anything after the tag is refused, while extra keys in the object form
    // are ignored, as "type" itself is among them.
    if (fields.is_array() && !fields.empty())
        return std::unexpected(json::invalid_length(fields.size(), pass ? "Pass" : "Done", 0));
    if (pass) return Move{Pass{}};
    return Move{Done{}};
}

// The move must hold a value, since its index picks the name. Each branch writes the same keys
// that the matching describe() reads.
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
                // Leaves only the visitor: the result is then just the "type", which reads back as
                // a Fire with an empty list.
                if (m.furnaces.empty()) return;
                Json list = Json::array();
                for (const auto& firing : m.furnaces) {
                    Json one = Json::object();
                    one["furnace"] = firing.furnace;
                    // A firing that burns no fuel is written with its furnace number alone.
                    if (!firing.fuel.empty()) one["fuel"] = fuels_json(firing.fuel);
                    list.push_back(std::move(one));
                }
                out["furnaces"] = std::move(list);
            }
        },
        move);
    return out;
}

// A move that fails to read is dropped, so positions here can differ from those in the server's
// list.
std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

}  // namespace kilnbrook

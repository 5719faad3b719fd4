/*
 * Turns the server's JSON into typed states and moves, writes a picked move back as JSON, and
 * answers questions about tile geometry and move lists. read_view and read_move return either the
 * value or an error text, and the lands and kinds inside a state are read through the codecs
 * defined here. The helpers at the end filter an already parsed move list by square or turn.
 * Nothing is kept between calls, so each result depends on its arguments alone.
 */
#include "protocols/velthorn/src/lib/records.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "morvane-api/json/tree.h"

namespace morvane_api::json {

namespace {

// The place of a name is cast straight to the enum, so both lists must follow the order of Land
// and Kind. The same word differs between them: "lake" is 2 as a land but 1 as a kind.
constexpr std::array<std::string_view, 3> LANDS = {"moor", "trail", "lake"};
constexpr std::array<std::string_view, 3> KINDS = {"trail", "lake", "lodge"};

// The plain form "name" or the form {"name": null}; the place of the name in `names`.
bool read_named(Reader& r, std::span<const std::string_view> names, std::size_t& out) {
    // Writes `out` only on a match; an unknown name becomes a reader error that lists the accepted
    // names.
    auto find = [&](std::string_view name) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                out = i;
                return true;
            }
        }
        return r.fail_here(unknown_variant(name, names));
    };
    const int c = r.peek();
    if (c == '"') {
        std::string_view name;
        return r.read_string_view(name) && find(name);
    }
    // The map form is read whole before it is judged. The name is checked before its value, so
    // {"swamp": 1} reports the unknown name and {"lake": 1} reports the value that isn't null.
    Json value;
    if (!r.read_json(value)) return false;
    if (!value.is_object()) return r.fail_here(invalid_type(value, "string or map"));
    if (value.size() != 1) return r.fail_here("invalid value: map, expected map with a single key");
    const auto member = value.begin();
    if (!find(member.key())) return false;
    if (!member.value().is_null()) return r.fail_here(invalid_type(member.value(), "unit"));
    return true;
}

}  // namespace

bool Codec<velthorn::Land>::read(Reader& r, velthorn::Land& out) {
    std::size_t i = 0;
    if (!read_named(r, LANDS, i)) return false;
    out = static_cast<velthorn::Land>(i);
    return true;
}

bool Codec<velthorn::Kind>::read(Reader& r, velthorn::Kind& out) {
    std::size_t i = 0;
    if (!read_named(r, KINDS, i)) return false;
    out = static_cast<velthorn::Kind>(i);
    return true;
}

}  // namespace morvane_api::json

namespace velthorn {

namespace json = morvane_api::json;

bool read_edges(json::Reader& r, Edges& out) {
    if (r.peek() != '[') return r.fail_invalid_type("an array of length 4");
    // The array is read as a tree first so that its length is judged before its lands: five
    // entries with a bad first one give the length error, not the land's.
    Json value;
    if (!r.read_json(value)) return false;
    if (value.size() < 4) return r.fail_here(json::fixed_length(value.size(), 4));
    if (value.size() > 4)
        return r.fail_here("invalid length " + std::to_string(value.size()) + ", expected fewer elements in array");
    for (std::size_t i = 0; i < 4; ++i) {
        auto land = json::read_tree<Land>(value[i]);
        if (!land) return r.fail_here(land.error());
        out[i] = *land;
    }
    return true;
}

// With y downwards, one clockwise quarter takes (x, y) to (1 - y, x): the middle of the top side
// (0.5, 0) goes to (1, 0.5), the middle of the right side.
Point turned(Point p, std::uint8_t quarters) {
    switch (quarters % 4) {
    case 1: return {1 - p.y, p.x};
    case 2: return {1 - p.x, 1 - p.y};
    case 3: return {p.y, 1 - p.x};
    default: return p;
    }
}

// The new top-left corner comes from a different old corner each time: after one quarter it is the
// old bottom-left, which gives x = 1 - y - height and puts r[3] first. Odd quarters swap width and
// height. A strip at (0.43, 0) sized 0.14 by 0.34 becomes one at (0.66, 0.43) sized 0.34 by 0.14.
Patch Patch::turned(std::uint8_t quarters) const {
    const auto& r = radii;
    switch (quarters % 4) {
    case 1: return {1 - y - height, x, height, width, {r[3], r[0], r[1], r[2]}, kind};
    case 2: return {1 - x - width, 1 - y - height, width, height, {r[2], r[3], r[0], r[1]}, kind};
    case 3: return {y, 1 - x - width, height, width, {r[1], r[2], r[3], r[0]}, kind};
    default: return *this;
    }
}

std::vector<Patch> Shape::patches(std::uint8_t turn) const {
    std::vector<Patch> out;
    each_patch(turn, [&](const Patch& p) { out.push_back(p); });
    return out;
}

// Works out the point on the unturned tile, then applies the tile's turn. Lodges, trails with
// several sides and features without sides keep the centre.
std::optional<Point> Shape::anchor(std::size_t spot, std::uint8_t turn) const {
    if (spot >= features.size()) return std::nullopt;
    const Feature& f = features[spot];
    const std::size_t n = f.edges.size();
    Point p{0.5f, 0.5f};
    if (f.kind != Kind::Lodge && n == 1) {
        // The point is given for the top side and turned to the feature's own side. A trail on
        // side 1 gives (0.8, 0.5), and a tile turn of 1 then moves it to (0.5, 0.8).
        p = velthorn::turned(f.kind == Kind::Trail ? Point{0.5f, 0.2f} : Point{0.5f, 0.13f}, f.edges[0] % 4);
    } else if (f.kind == Kind::Lake && n >= 2) {
        // The mean of the side middles: sides 0 and 1 give (0.75, 0.25), while opposite sides
        // cancel out to the centre.
        constexpr Point MIDDLES[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
        Point sum{0, 0};
        for (const auto e : f.edges) {
            sum.x += MIDDLES[e % 4].x;
            sum.y += MIDDLES[e % 4].y;
        }
        p = {sum.x / static_cast<float>(n), sum.y / static_cast<float>(n)};
    }
    return velthorn::turned(p, turn);
}

// The pointer leads into this view's own map, so it must not outlive the view; an unknown name
// gives null.
const Shape* View::shape(std::string_view name) const {
    const auto it = tiles.find(name);
    return it == tiles.end() ? nullptr : &it->second;
}

const Placed* View::at(std::int32_t x, std::int32_t y) const {
    for (const auto& placed : board)
        if (placed.x == x && placed.y == y) return &placed;
    return nullptr;
}

// A seat past the end of its list counts as having 0 points, 0 supply and as still in the game, so
// callers needn't check the list lengths.
std::uint32_t View::points_of(std::uint64_t seat) const { return seat < points.size() ? points[seat] : 0; }
std::uint32_t View::supply_of(std::uint64_t seat) const { return seat < supply.size() ? supply[seat] : 0; }
bool View::out_of(std::uint64_t seat) const { return seat < out.size() && out[seat]; }

namespace {

// The shared reader calls an over-long record array "trailing characters"; the game's
// message names the array's length. The records are walked in reading order, so the
// first over-long one found is the one the reader stopped at.
enum class Rec : std::uint8_t { View, Shape, Feature, Placed, Ranger, Last, Scoring };

// Where a record holds further records: `key` finds the field when the parent is an object, `at`
// when it is an array. `form` tells whether the field is one record, a list of them or a map with
// records as values.
struct Nested {
    std::string_view key;
    std::size_t at;
    Rec rec;
    enum { One, List, Map } form;
};

// Must equal the number of fields in each record's describe() in the header; Placed, Ranger and
// Scoring share the default of 4.
std::size_t fields_of(Rec rec) {
    switch (rec) {
    case Rec::View: return 15;
    case Rec::Shape: return 2;
    case Rec::Feature: return 3;
    case Rec::Last: return 7;
    default: return 4;
    }
}

// The `at` values are places in the order of describe(), so inserting a field there shifts them.
// The tables are static because the returned span refers to them after the call.
std::span<const Nested> nested_of(Rec rec) {
    static constexpr Nested VIEW[] = {{"tiles", 1, Rec::Shape, Nested::Map},
                                      {"board", 2, Rec::Placed, Nested::List},
                                      {"rangers", 3, Rec::Ranger, Nested::List},
                                      {"last", 11, Rec::Last, Nested::One}};
    static constexpr Nested SHAPE[] = {{"features", 1, Rec::Feature, Nested::List}};
    static constexpr Nested LAST[] = {{"scored", 6, Rec::Scoring, Nested::List}};
    switch (rec) {
    case Rec::View: return VIEW;
    case Rec::Shape: return SHAPE;
    case Rec::Last: return LAST;
    default: return {};
    }
}

// Declared ahead because over_long and over_long_in call each other down the nesting.
std::optional<std::string> over_long(const Json& value, Rec rec);

std::optional<std::string> over_long_in(const Json& value, const Nested& n) {
    if (n.form == Nested::One) return over_long(value, n.rec);
    if (n.form == Nested::List && value.is_array()) {
        for (const auto& item : value)
            if (auto found = over_long(item, n.rec)) return found;
    }
    if (n.form == Nested::Map && value.is_object()) {
        for (const auto& item : value.items())
            if (auto found = over_long(item.value(), n.rec)) return found;
    }
    return std::nullopt;
}

// Nested fields are searched before the record's own length, since surplus elements come after the
// declared ones. A tile placement of five elements inside the board is thus reported as length 5
// even when the outer array is too long as well. An object has no length limit, and a null, such
// as an absent last placement, finds nothing.
std::optional<std::string> over_long(const Json& value, Rec rec) {
    const auto nested = nested_of(rec);
    if (value.is_array()) {
        const std::size_t fields = fields_of(rec);
        for (std::size_t i = 0; i < value.size() && i < fields; ++i)
            for (const auto& n : nested)
                if (n.at == i)
                    if (auto found = over_long_in(value[i], n)) return found;
        if (value.size() > fields)
            return "invalid length " + std::to_string(value.size()) + ", expected fewer elements in array";
    } else if (value.is_object()) {
        for (const auto& item : value.items())
            for (const auto& n : nested)
                if (n.key == item.key())
                    if (auto found = over_long_in(item.value(), n)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::expected<View, std::string> read_view(const Json& value) {
    auto read = json::read_tree<View>(value);
    // The second walk runs only after this failure. When it finds no over-long record, the
    // reader's own message stands.
    if (!read && read.error().starts_with("trailing characters"))
        if (auto found = over_long(value, Rec::View)) return std::unexpected(std::move(*found));
    return read;
}

// ---- moves

namespace {

// A case's data on its own, so that the record reader gives its messages; "type" is
// one of the keys it skips.
struct PlaceFields {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t rotation = 0;
};
struct PostFields {
    std::size_t spot = 0;
};

constexpr auto describe(std::type_identity<PlaceFields>) {
    return json::record<PlaceFields>("variant Move::Place", json::required("x", &PlaceFields::x),
                                     json::required("y", &PlaceFields::y),
                                     json::required("rotation", &PlaceFields::rotation));
}
constexpr auto describe(std::type_identity<PostFields>) {
    return json::record<PostFields>("variant Move::Ranger", json::required("spot", &PostFields::spot));
}

// The place in this list is the kind that read_move switches on, so reordering the names means
// renumbering its cases.
constexpr std::array<std::string_view, 4> MOVE_NAMES = {"place", "ranger", "skip", "resign"};

}  // namespace

std::expected<Move, std::string> read_move(const Json& value) {
    auto tagged = json::tagged_tree(value, MOVE_NAMES);
    if (!tagged) return std::unexpected(tagged.error());
    const Json& fields = tagged->fields;
    switch (tagged->kind) {
    case 0: {
        auto read = json::read_tree<PlaceFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Place{read->x, read->y, read->rotation};
    }
    case 1: {
        auto read = json::read_tree<PostFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Post{read->spot};
    }
    default:
        // Skip and resign carry no data: an array with elements left after the tag is refused with
        // its length, while keys in an object are passed over.
        if (fields.is_array() && !fields.empty())
            return std::unexpected(
                json::invalid_length(fields.size(), tagged->kind == 2 ? "variant Move::Skip" : "variant Move::Resign", 0));
        if (tagged->kind == 2) return Skip{};
        return Resign{};
    }
}

// Uses the same tags and field names that read_move expects, so a change on one side must reach
// the other. The last branch takes whatever the earlier ones didn't; an alternative added to Move
// would go out as "resign" unless it gets its own branch.
Json write_move(const Move& move) {
    Json out = Json::object();
    if (const auto* place = std::get_if<Place>(&move)) {
        out["type"] = "place";
        out["x"] = place->x;
        out["y"] = place->y;
        out["rotation"] = static_cast<std::uint64_t>(place->rotation);
    } else if (const auto* post = std::get_if<Post>(&move)) {
        out["type"] = "ranger";
        out["spot"] = static_cast<std::uint64_t>(post->spot);
    } else if (std::holds_alternative<Skip>(move)) {
        out["type"] = "skip";
    } else {
        out["type"] = "resign";
    }
    return out;
}

// Left-out values close the gap, so a place in the result need not be the same place in `values`.
std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

// Rotations are compared as they stand, without modulo 4: turn 4 doesn't find a move with rotation
// 0.
std::vector<Square> squares(const std::vector<Move>& moves, std::uint8_t turn) {
    std::vector<Square> out;
    for (const auto& move : moves)
        if (const auto* place = std::get_if<Place>(&move); place && place->rotation == turn)
            out.push_back({place->x, place->y});
    return out;
}

std::vector<std::size_t> spots(const std::vector<Move>& moves) {
    std::vector<std::size_t> out;
    for (const auto& move : moves)
        if (const auto* post = std::get_if<Post>(&move)) out.push_back(post->spot);
    return out;
}

namespace {

// One flag per turn drops repeats and gives ascending order: rotations 3, 1, 3 come out as 1, 3.
// The check for less than 4 comes before the flag is set and keeps the index inside the array.
template <class Where>
std::vector<std::uint8_t> turns_where(const std::vector<Move>& moves, Where&& where) {
    std::array<bool, 4> used{};
    for (const auto& move : moves)
        if (const auto* place = std::get_if<Place>(&move); place && place->rotation < 4 && where(*place))
            used[place->rotation] = true;
    std::vector<std::uint8_t> out;
    for (std::uint8_t t = 0; t < 4; ++t)
        if (used[t]) out.push_back(t);
    return out;
}

}  // namespace

std::vector<std::uint8_t> rotations(const std::vector<Move>& moves) {
    return turns_where(moves, [](const Place&) { return true; });
}

std::vector<std::uint8_t> turns_at(const std::vector<Move>& moves, std::int32_t x, std::int32_t y) {
    return turns_where(moves, [&](const Place& p) { return p.x == x && p.y == y; });
}

// Tries the wanted turn first and then each next quarter, wrapping after 3. With 0 and 2 fitting,
// turn 3 gives 0 and turn 1 gives 2. The answer is reduced modulo 4, so turn 7 comes back as 3
// when 3 fits.
std::optional<std::uint8_t> turn_to_fit(const std::vector<Move>& moves, std::int32_t x, std::int32_t y,
                                        std::uint8_t turn) {
    const auto fits = turns_at(moves, x, y);
    for (int k = 0; k < 4; ++k) {
        const auto t = static_cast<std::uint8_t>((turn % 4 + k) % 4);
        if (std::find(fits.begin(), fits.end(), t) != fits.end()) return t;
    }
    return std::nullopt;
}

}  // namespace velthorn

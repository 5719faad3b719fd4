#pragma once

// Velthorn as it travels between the server and the client: the state of a game (the
// tiles on the map, the rangers on them, scores and whose turn it is), the shapes of
// the tiles it names, and the moves. The server decides every rule; the client reads
// the state and the legal moves and writes back the one the player picks.
//
// Tile units run 0 to 1 across and down one tile, y downwards. Sides are 0 top,
// 1 right, 2 bottom, 3 left; a turn counts clockwise quarter turns, modulo 4.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "morvane-api/json/flags.h"
#include "morvane-api/json/record.h"

namespace velthorn {

using morvane_api::json::Json;

enum class Land : std::uint8_t { Moor, Trail, Lake };
enum class Kind : std::uint8_t { Trail, Lake, Lodge };

}  // namespace velthorn

namespace morvane_api::json {

// "name" or {"name": null}.
template <>
struct Codec<velthorn::Land> {
    static bool read(Reader& r, velthorn::Land& out);
};
template <>
struct Codec<velthorn::Kind> {
    static bool read(Reader& r, velthorn::Kind& out);
};

}  // namespace morvane_api::json

namespace velthorn {

// The four lands along the sides; read as exactly four.
struct Edges : std::array<Land, 4> {};

struct Feature {
    Kind kind = Kind::Trail;
    std::vector<std::uint8_t> edges;  // sides, in the server's order; the first places a spring
    bool spring = false;
    bool operator==(const Feature&) const = default;
};

enum class PatchKind : std::uint8_t { Lake = 0, Trail = 1, Hub = 2, LodgeBase = 3, LodgeTop = 4, Spring = 5 };

// One rounded rectangle of a tile's layout, in tile units; radii top-left,
// top-right, bottom-right, bottom-left.
struct Patch {
    float x = 0, y = 0, width = 0, height = 0;
    std::array<float, 4> radii{};
    std::uint8_t kind = 0;
    bool operator==(const Patch&) const = default;

    Patch turned(std::uint8_t quarters) const;
};

struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A point of a tile turned clockwise by quarter turns (taken modulo 4).
Point turned(Point p, std::uint8_t quarters);

struct Shape {
    Edges edges{};
    std::vector<Feature> features;
    bool operator==(const Shape&) const = default;

    // The layout in drawing order: lakes, trails, the hub, lodges, springs, each group
    // in feature order, all turned by the turn. Handed to `each` one by one.
    template <class Each>
    void each_patch(std::uint8_t turn, Each&& each) const;
    std::vector<Patch> patches(std::uint8_t turn) const;

    // Where a ranger posted on the feature stands, turned; none past the features.
    std::optional<Point> anchor(std::size_t spot, std::uint8_t turn) const;
};

using Shapes = morvane_api::json::TextMap<Shape>;

struct Placed {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string tile;
    std::uint8_t rotation = 0;
    bool operator==(const Placed&) const = default;
};

struct Ranger {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint64_t spot = 0;
    std::uint64_t seat = 0;
    bool operator==(const Ranger&) const = default;
};

struct Scoring {
    Kind kind = Kind::Trail;
    std::uint32_t points = 0;
    std::vector<std::uint64_t> seats;
    bool complete = false;
    bool operator==(const Scoring&) const = default;
};

// The latest placement.
struct Last {
    std::uint64_t seat = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string tile;
    std::uint8_t rotation = 0;
    std::optional<std::uint64_t> spot;
    std::vector<Scoring> scored;
    bool operator==(const Last&) const = default;
};

struct View {
    std::optional<std::int64_t> seat;  // the viewer's seat is the position's, not this
    Shapes tiles;
    std::vector<Placed> board;
    std::vector<Ranger> rangers;
    std::vector<std::uint32_t> supply;
    std::vector<std::uint32_t> points;
    std::string drawn;  // empty: no tile drawn
    std::uint32_t tiles_left = 0;
    std::vector<std::string> set_aside;
    std::uint64_t turn_seat = 0;
    std::string phase;  // "ranger", "over", or placing
    std::optional<Last> last;
    std::vector<std::uint64_t> winner_seats;
    std::vector<bool> out;
    std::optional<std::uint64_t> resigned_seat;
    bool operator==(const View&) const = default;

    const Shape* shape(std::string_view name) const;
    // The first tile laid on the square.
    const Placed* at(std::int32_t x, std::int32_t y) const;
    std::uint32_t points_of(std::uint64_t seat) const;
    std::uint32_t supply_of(std::uint64_t seat) const;
    bool out_of(std::uint64_t seat) const;
};

bool read_edges(morvane_api::json::Reader& r, Edges& out);

}  // namespace velthorn

namespace morvane_api::json {

template <>
struct Codec<velthorn::Edges> {
    static bool read(Reader& r, velthorn::Edges& out) { return velthorn::read_edges(r, out); }
};

}  // namespace morvane_api::json

namespace velthorn {

constexpr auto describe(std::type_identity<Feature>) {
    namespace json = morvane_api::json;
    return json::record<Feature>("Feature", json::required("kind", &Feature::kind),
                                 json::defaulted("edges", &Feature::edges), json::defaulted("spring", &Feature::spring));
}

constexpr auto describe(std::type_identity<Shape>) {
    namespace json = morvane_api::json;
    return json::record<Shape>("Shape", json::required("edges", &Shape::edges),
                               json::defaulted("features", &Shape::features));
}

constexpr auto describe(std::type_identity<Placed>) {
    namespace json = morvane_api::json;
    return json::record<Placed>("Placed", json::required("x", &Placed::x), json::required("y", &Placed::y),
                                json::required("tile", &Placed::tile), json::required("rotation", &Placed::rotation));
}

constexpr auto describe(std::type_identity<Ranger>) {
    namespace json = morvane_api::json;
    return json::record<Ranger>("Ranger", json::required("x", &Ranger::x), json::required("y", &Ranger::y),
                                json::required("spot", &Ranger::spot), json::required("seat", &Ranger::seat));
}

constexpr auto describe(std::type_identity<Scoring>) {
    namespace json = morvane_api::json;
    return json::record<Scoring>("Scoring", json::required("kind", &Scoring::kind),
                                 json::required("points", &Scoring::points), json::defaulted("seats", &Scoring::seats),
                                 json::defaulted("complete", &Scoring::complete));
}

constexpr auto describe(std::type_identity<Last>) {
    namespace json = morvane_api::json;
    return json::record<Last>("Last", json::required("seat", &Last::seat), json::required("x", &Last::x),
                              json::required("y", &Last::y), json::required("tile", &Last::tile),
                              json::required("rotation", &Last::rotation),
                              json::optional_or_absent("spot", &Last::spot), json::defaulted("scored", &Last::scored));
}

constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    return json::record<View>(
        "View", json::optional_or_absent("seat", &View::seat), json::required("tiles", &View::tiles),
        json::required("board", &View::board), json::defaulted("rangers", &View::rangers),
        json::defaulted("supply", &View::supply), json::defaulted("points", &View::points),
        json::defaulted("drawn", &View::drawn), json::defaulted("tiles_left", &View::tiles_left),
        json::defaulted("set_aside", &View::set_aside), json::required("turn_seat", &View::turn_seat),
        json::required("phase", &View::phase), json::optional_or_absent("last", &View::last),
        json::defaulted("winner_seats", &View::winner_seats), json::defaulted("out", &View::out),
        json::optional_or_absent("resigned_seat", &View::resigned_seat));
}

// The state of a position or of a history step; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);

// ---- moves

struct Place {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t rotation = 0;
    bool operator==(const Place&) const = default;
};
struct Post {
    std::size_t spot = 0;
    bool operator==(const Post&) const = default;
};
struct Skip {
    bool operator==(const Skip&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

using Move = std::variant<Place, Post, Skip, Resign>;

struct Square {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Square&) const = default;
};

// One move, as an object tagged by "type" or as an array led by the tag.
std::expected<Move, std::string> read_move(const Json& value);
// "type" first, then the case's fields in their order.
Json write_move(const Move& move);
// The moves that read, in the server's order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// The squares of the place moves in exactly this turn, repeats kept.
std::vector<Square> squares(const std::vector<Move>& moves, std::uint8_t turn);
// The spots of the ranger moves, in order, repeats kept.
std::vector<std::size_t> spots(const std::vector<Move>& moves);
// The turns 0 to 3 some place move uses, ascending.
std::vector<std::uint8_t> rotations(const std::vector<Move>& moves);
// The turns 0 to 3 of the place moves on the square, ascending.
std::vector<std::uint8_t> turns_at(const std::vector<Move>& moves, std::int32_t x, std::int32_t y);
// The turn itself when it fits on the square, else the fewest clockwise quarter turns
// forward that fit; none when nothing may be laid there.
std::optional<std::uint8_t> turn_to_fit(const std::vector<Move>& moves, std::int32_t x, std::int32_t y,
                                        std::uint8_t turn);

// ---- geometry, inline for the lazy walk

namespace detail {
inline Patch base(float x, float y, float w, float h, std::array<float, 4> radii, PatchKind kind) {
    return Patch{x, y, w, h, radii, static_cast<std::uint8_t>(kind)};
}
}  // namespace detail

template <class Each>
void Shape::each_patch(std::uint8_t turn, Each&& each) const {
    const auto q = static_cast<std::uint8_t>(turn % 4);
    auto give = [&](const Patch& p) { each(p.turned(q)); };
    using detail::base;
    for (const auto& f : features) {
        if (f.kind != Kind::Lake) continue;
        const std::size_t n = f.edges.size();
        const bool opposite = n == 2 && (f.edges[0] + 2 == f.edges[1] || f.edges[1] + 2 == f.edges[0]);
        if (n >= 3 || opposite) give(base(0.12f, 0.12f, 0.76f, 0.76f, {0.1f, 0.1f, 0.1f, 0.1f}, PatchKind::Lake));
        for (const auto e : f.edges) {
            Patch strip;
            if (n == 1) strip = base(0.12f, 0, 0.76f, 0.26f, {0, 0, 0.26f, 0.26f}, PatchKind::Lake);
            else if (n == 2 && !opposite) strip = base(0.12f, 0, 0.76f, 0.3f, {0, 0, 0, 0}, PatchKind::Lake);
            else strip = base(0.12f, 0, 0.76f, 0.14f, {0, 0, 0, 0}, PatchKind::Lake);
            give(strip.turned(e % 4));
        }
    }
    std::size_t short_trails = 0;
    bool lodge = false;
    for (const auto& f : features) {
        if (f.kind == Kind::Lodge) lodge = true;
        if (f.kind != Kind::Trail) continue;
        const std::size_t n = f.edges.size();
        if (n == 1) ++short_trails;
        for (const auto e : f.edges) {
            const Patch strip = n == 1 ? base(0.43f, 0, 0.14f, 0.34f, {0, 0, 0.07f, 0.07f}, PatchKind::Trail)
                                       : base(0.43f, 0, 0.14f, 0.57f, {0, 0, 0, 0}, PatchKind::Trail);
            give(strip.turned(e % 4));
        }
    }
    if (short_trails >= 2 && !lodge) give(base(0.4f, 0.4f, 0.2f, 0.2f, {0.1f, 0.1f, 0.1f, 0.1f}, PatchKind::Hub));
    for (const auto& f : features) {
        if (f.kind != Kind::Lodge) continue;
        give(base(0.34f, 0.34f, 0.32f, 0.32f, {0.04f, 0.04f, 0.04f, 0.04f}, PatchKind::LodgeBase));
        give(base(0.41f, 0.41f, 0.18f, 0.18f, {0.03f, 0.03f, 0.03f, 0.03f}, PatchKind::LodgeTop));
    }
    for (const auto& f : features) {
        if (f.kind != Kind::Lake || !f.spring || f.edges.empty()) continue;
        give(base(0.62f, 0.07f, 0.16f, 0.16f, {0.08f, 0.08f, 0.08f, 0.08f}, PatchKind::Spring).turned(f.edges[0] % 4));
    }
}

}  // namespace velthorn

#pragma once

// Go as the server sends it: the position, its count and result, and the move the
// client sends back. The rules stay on the server: ko points, captures, counts and the
// result are shown as the position reports them, never worked out here.
//
// Points are (x, y): column x from the left, row y from the top, both from 0. People
// read the column as a letter without "I" and the row as size - y.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace gogame {

namespace json = morvane_api::json;
using json::Json;

struct Point {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    bool operator==(const Point&) const = default;
};

// One value per colour.
template <class T>
struct Sides {
    T black{};
    T white{};
    bool operator==(const Sides&) const = default;
};

struct Last {
    std::string type;
    std::string color;
    std::optional<Point> point;  // where the stone went
    bool operator==(const Last&) const = default;
};

struct Ended {
    std::string winner;  // "black" or "white"; anything else: nobody won
    std::string by;      // "resignation" or "score"
    std::optional<Sides<double>> score;
    std::optional<Sides<std::vector<Point>>> points;
    std::optional<double> margin;
    bool operator==(const Ended&) const = default;
};

struct Count {
    Sides<double> score;
    std::optional<Sides<std::vector<Point>>> points;
    bool operator==(const Count&) const = default;
};

struct View {
    std::uint64_t size = 0;
    std::vector<std::string> board;  // one text per row from the top: "b" black, "." empty, else white
    std::string black;               // the identifier of Black's player
    double komi = 0;
    std::uint32_t handicap = 0;
    std::string next;                // "black", anything else counts as White
    Sides<std::uint32_t> captures;
    std::uint32_t passes = 0;        // 1: the other player just passed
    std::optional<Last> last;
    std::vector<Point> ko;
    std::optional<Count> count;
    std::optional<Ended> result;

    // The stone at a point, counted in whole UTF-8 characters; none for "." or off the
    // rows given.
    std::optional<char32_t> stone(std::uint64_t x, std::uint64_t y) const;
    bool black_next() const { return next == "black"; }
    bool operator==(const View&) const = default;
};

struct Place {
    Point point;
    bool operator==(const Place&) const = default;
};
struct Pass {
    bool operator==(const Pass&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

// On the wire an object tagged by "type": {"type":"place","point":{"x":3,"y":15}},
// {"type":"pass"} or {"type":"resign"}.
using Move = std::variant<Place, Pass, Resign>;

inline Move place(std::uint64_t x, std::uint64_t y) { return Place{{x, y}}; }
inline const Point* point_of(const Move& move) {
    const auto* place = std::get_if<Place>(&move);
    return place ? &place->point : nullptr;
}

constexpr auto describe(std::type_identity<Point>) {
    return json::record<Point>("Point", json::required("x", &Point::x), json::required("y", &Point::y));
}

template <class T>
constexpr auto describe(std::type_identity<Sides<T>>) {
    return json::record<Sides<T>>("Sides", json::required("black", &Sides<T>::black),
                                  json::required("white", &Sides<T>::white));
}

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>("Last", json::required("type", &Last::type), json::defaulted("color", &Last::color),
                              json::optional_or_absent("point", &Last::point));
}

constexpr auto describe(std::type_identity<Ended>) {
    return json::record<Ended>("Ended", json::defaulted("winner", &Ended::winner), json::defaulted("by", &Ended::by),
                               json::optional_or_absent("score", &Ended::score),
                               json::optional_or_absent("points", &Ended::points),
                               json::optional_or_absent("margin", &Ended::margin));
}

constexpr auto describe(std::type_identity<Count>) {
    return json::record<Count>("Count", json::required("score", &Count::score),
                               json::optional_or_absent("points", &Count::points));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::required("size", &View::size), json::required("board", &View::board),
        json::defaulted("black", &View::black), json::defaulted("komi", &View::komi),
        json::defaulted("handicap", &View::handicap), json::required("next", &View::next),
        json::defaulted("captures", &View::captures), json::defaulted("passes", &View::passes),
        json::optional_or_absent("last", &View::last), json::defaulted("ko", &View::ko),
        json::optional_or_absent("count", &View::count), json::optional_or_absent("result", &View::result));
}

constexpr auto describe(std::type_identity<Place>) {
    return json::record<Place>("Place", json::required("point", &Place::point));
}

// The reader's message for the first problem, without a line and column: the text read
// is the client's own rendering of a value it already holds.
using Decoded = std::string;

std::expected<View, Decoded> decode_view(const Json& value);
std::expected<Move, Decoded> decode_move(const Json& value);

// The listed moves that read as moves, in the server's order, duplicates kept; the
// rest are dropped without a word.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// "type" first, then "point" with "x" before "y" for a place.
Json encode(const Move& move);

// The column letter (no "I"; "?" from the 26th column on) and the row number
// size - y (0 below the board): (3, 15) on 19 lines is "D4".
std::string point_name(std::uint64_t x, std::uint64_t y, std::uint64_t size);

}  // namespace gogame

namespace morvane_api::json {

// Moves hold back every key until the tag is known, wherever "type" stands.
template <>
struct Codec<gogame::Move> {
    static bool read(Reader& r, gogame::Move& out);
};

}  // namespace morvane_api::json

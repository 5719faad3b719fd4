#pragma once

// Furrowmead as it travels between the server and the client: the state one viewer
// sees (seasons, wishes, the card to draw, every seat's croft, the scores) and the
// moves. The server decides every rule; the client reads the state and the legal moves
// and writes back the one picked.

#include <array>
#include <compare>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/flags.h"
#include "morvane-api/json/record.h"

namespace furrowmead {

using morvane_api::json::Json;

inline constexpr std::size_t SIDE = 11;  // a croft is SIDE × SIDE squares

// A square: row 0 is the top row, column 0 the left column.
struct Cell {
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    auto operator<=>(const Cell&) const = default;
};
using Cells = std::vector<Cell>;

// An array of exactly N values on the wire.
template <class T, std::size_t N>
struct Exact : std::array<T, N> {};

// Square codes, indexed [row][column].
using Croft = Exact<Exact<std::uint8_t, SIDE>, SIDE>;

struct Season {
    std::uint64_t threshold = 0;
    std::vector<std::uint64_t> wishes;
    bool operator==(const Season&) const = default;
};

struct Scored {
    std::vector<std::int32_t> wishes;
    std::int32_t coins = 0;
    std::int32_t bracken = 0;
    bool operator==(const Scored&) const = default;
    // The wishes plus the coins less the bracken, wrapping in 32 bits as the server does.
    std::int32_t total() const;
};

struct Event {
    std::string card;
    Cells cells;
    bool operator==(const Event&) const = default;
};

struct Shape {
    std::string shape;
    Cells cells;
    bool coin = false;
    bool operator==(const Shape&) const = default;
};

struct Card {
    std::uint64_t index = 0;
    std::string key;
    std::uint64_t time = 0;
    std::vector<std::string> crops;
    std::vector<Shape> options;
    bool steading = false;
    bool operator==(const Card&) const = default;
};

struct Wish {
    std::string key;
    std::uint64_t kind = 0;
    std::vector<std::string> crops;
    std::int32_t points = 0;
    Cells cells;
    bool operator==(const Wish&) const = default;
};

struct Drawing {
    std::uint64_t card = 0;
    std::optional<std::uint64_t> option;
    Cells cells;
    std::string crop;
    bool operator==(const Drawing&) const = default;
};

struct View {
    std::int32_t seat = 0;
    std::uint64_t season = 0;
    std::vector<Season> seasons;
    std::vector<Wish> wishes;
    std::uint64_t time = 0;
    std::vector<std::uint64_t> drawn;
    std::vector<bool> done;
    std::optional<Card> card;
    std::vector<Event> happened;
    std::vector<Croft> crofts;
    Cells steadings;
    std::int32_t coins = 0;
    Cells bracken;
    std::vector<std::vector<Scored>> scored;
    std::vector<std::int32_t> scores;
    bool over = false;
    std::vector<std::uint64_t> winner_seats;
    std::vector<bool> out;
    std::optional<std::uint64_t> resigned_seat;
    std::optional<Drawing> last;
    bool operator==(const View&) const = default;

    std::size_t seats() const { return crofts.size(); }
    // The viewer's seat when it is one of the crofts; none for a watcher.
    std::optional<std::size_t> own() const;
    // The seasons, ascending, whose wishes hold this wish.
    std::vector<std::uint64_t> seasons_of(std::uint64_t wish) const;
};

constexpr auto describe(std::type_identity<Season>) {
    namespace json = morvane_api::json;
    return json::record<Season>("Season", json::required("threshold", &Season::threshold),
                                json::required("wishes", &Season::wishes));
}

constexpr auto describe(std::type_identity<Scored>) {
    namespace json = morvane_api::json;
    return json::record<Scored>("Scored", json::required("wishes", &Scored::wishes),
                                json::required("coins", &Scored::coins), json::required("bracken", &Scored::bracken));
}

constexpr auto describe(std::type_identity<Event>) {
    namespace json = morvane_api::json;
    return json::record<Event>("Event", json::required("card", &Event::card), json::required("cells", &Event::cells));
}

constexpr auto describe(std::type_identity<Shape>) {
    namespace json = morvane_api::json;
    return json::record<Shape>("Shape", json::required("shape", &Shape::shape), json::required("cells", &Shape::cells),
                               json::required("coin", &Shape::coin));
}

constexpr auto describe(std::type_identity<Card>) {
    namespace json = morvane_api::json;
    return json::record<Card>("Card", json::required("index", &Card::index), json::required("key", &Card::key),
                              json::required("time", &Card::time), json::required("crops", &Card::crops),
                              json::required("options", &Card::options), json::required("steading", &Card::steading));
}

constexpr auto describe(std::type_identity<Wish>) {
    namespace json = morvane_api::json;
    return json::record<Wish>("Wish", json::required("key", &Wish::key), json::required("kind", &Wish::kind),
                              json::required("crops", &Wish::crops), json::required("points", &Wish::points),
                              json::required("cells", &Wish::cells));
}

constexpr auto describe(std::type_identity<Drawing>) {
    namespace json = morvane_api::json;
    return json::record<Drawing>("Drawing", json::required("card", &Drawing::card),
                                 json::optional("option", &Drawing::option), json::required("cells", &Drawing::cells),
                                 json::required("crop", &Drawing::crop));
}

// The server fills every field; the later ones may be left out of an object, and then
// read as nothing (an empty list, 0, false).
constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    return json::record<View>(
        "View", json::required("seat", &View::seat), json::required("season", &View::season),
        json::required("seasons", &View::seasons), json::required("wishes", &View::wishes),
        json::required("time", &View::time), json::required("drawn", &View::drawn),
        json::required("done", &View::done), json::optional("card", &View::card),
        json::defaulted("happened", &View::happened), json::defaulted("crofts", &View::crofts),
        json::defaulted("steadings", &View::steadings), json::defaulted("coins", &View::coins),
        json::defaulted("bracken", &View::bracken), json::defaulted("scored", &View::scored),
        json::defaulted("scores", &View::scores), json::defaulted("over", &View::over),
        json::defaulted("winner_seats", &View::winner_seats), json::defaulted("out", &View::out),
        json::optional("resigned_seat", &View::resigned_seat), json::optional("last", &View::last));
}

// The moves: draw a shape (or one square) of the card in a crop, pass, resign.
struct Draw {
    std::uint64_t card = 0;
    std::optional<std::uint64_t> option;  // none: a single square
    Cells cells;
    std::string crop;
    bool operator==(const Draw&) const = default;
};
struct Pass {
    std::uint64_t card = 0;
    bool operator==(const Pass&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

using Move = std::variant<Draw, Pass, Resign>;

// The square code of a crop name; 0 for any other text.
std::uint8_t crop_value(std::string_view crop);

// The state of a position or of a history step; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, as an object tagged by "type" or as an array starting with the tag.
std::expected<Move, std::string> read_move(const Json& value);
// {"type", "card", "option" (only when there is one), "cells", "crop"}, as far as the
// move has them.
Json write_move(const Move& move);
// The moves that read, in the server's order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// The cells mirrored left to right (when asked), then turned a quarter clockwise
// `turns` times, then normalized. The order of the result is what the server lists.
Cells oriented(const Cells& cells, std::uint64_t turns, bool mirror);
// Shifted to touch row 0 and column 0, sorted by row, then column; duplicates kept.
Cells normalized(const std::vector<std::pair<std::int32_t, std::int32_t>>& points);

}  // namespace furrowmead

namespace morvane_api::json {

// Squares, croft rows and crofts hold exactly their length, and the records' array forms
// exactly their fields; a longer array names its length ("fewer elements in array").
template <>
struct Codec<furrowmead::Cell> {
    static bool read(Reader& r, furrowmead::Cell& out);
};

bool read_exact_array(Reader& r, std::size_t length, bool (*element)(Reader&, void*, std::size_t), void* out);

template <class T, std::size_t N>
struct Codec<furrowmead::Exact<T, N>> {
    static bool read(Reader& r, furrowmead::Exact<T, N>& out) {
        return read_exact_array(r, N, [](Reader& in, void* to, std::size_t i) {
            return Codec<T>::read(in, (*static_cast<furrowmead::Exact<T, N>*>(to))[i]);
        }, &out);
    }
};

#define FURROWMEAD_RECORD(R)                        \
    template <>                                     \
    struct Codec<furrowmead::R> {                   \
        static bool read(Reader& r, furrowmead::R& out); \
    };
FURROWMEAD_RECORD(Season)
FURROWMEAD_RECORD(Scored)
FURROWMEAD_RECORD(Event)
FURROWMEAD_RECORD(Shape)
FURROWMEAD_RECORD(Card)
FURROWMEAD_RECORD(Wish)
FURROWMEAD_RECORD(Drawing)
FURROWMEAD_RECORD(View)
#undef FURROWMEAD_RECORD

}  // namespace morvane_api::json

#pragma once

// Tile rummy as it travels between the server and the client: the receiver's view of
// the game, the moves, and the trial arrangement shared with watchers. The server
// decides every rule; the client reads what it is given.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/flags.h"
#include "morvane-api/json/record.h"

namespace tilerummy {

using morvane_api::json::Json;

// The order is the order of sorting by colour.
enum class Colour : std::uint8_t { red, blue, green, black };

constexpr auto describe_choice(std::type_identity<Colour>) {
    return morvane_api::json::choice<Colour>(
        {{Colour::red, "red"}, {Colour::blue, "blue"}, {Colour::green, "green"}, {Colour::black, "black"}});
}

struct Tile {
    std::uint32_t id = 0;
    std::optional<Colour> colour;
    std::optional<std::uint8_t> number;
    bool joker = false;
    bool operator==(const Tile&) const = default;
};

using Set = std::vector<Tile>;

struct At {
    std::uint64_t col = 0;
    std::uint64_t row = 0;
    bool operator==(const At&) const = default;
};

struct TableGrid {
    std::uint64_t columns = 0;
    std::uint64_t rows = 0;
    bool operator==(const TableGrid&) const = default;
};

struct Last {
    std::uint64_t seat = 0;
    std::string kind;
    std::uint64_t tiles = 0;
    bool operator==(const Last&) const = default;
};

struct LastGame {
    std::uint64_t game = 0;
    std::vector<std::int64_t> gains;
    std::vector<std::uint64_t> winners;
    std::vector<std::int64_t> rack_values;
    bool operator==(const LastGame&) const = default;
};

struct Match {
    std::uint64_t games = 0;
    std::uint64_t game = 0;
    std::vector<std::int64_t> points;
    std::optional<LastGame> last_game;
    std::vector<LastGame> played;
    bool operator==(const Match&) const = default;

    // Only a match of two or more games counts as one.
    bool real() const { return games >= 2; }
};

struct View {
    std::optional<std::int64_t> seat;
    std::vector<Tile> rack;
    std::vector<std::uint64_t> racks;
    std::uint64_t pool = 0;
    std::vector<Set> sets;
    std::vector<At> cells;
    std::optional<TableGrid> table_grid;
    std::vector<bool> opened;
    std::uint32_t opening = 0;
    bool any_means = false;
    std::uint64_t turn_seat = 0;
    bool touched = false;
    std::vector<std::uint32_t> placed;
    std::optional<Last> last;
    std::vector<std::uint64_t> winners;
    std::vector<bool> out;
    std::vector<std::int64_t> rack_values;
    std::vector<std::int64_t> scores;
    std::optional<Match> match;
    bool operator==(const View&) const = default;

    // The receiver's seat when it is one of the game's seats.
    std::optional<std::uint64_t> seated() const;
    bool real_match() const { return match && match->real(); }
};

constexpr auto describe(std::type_identity<Tile>) {
    namespace json = morvane_api::json;
    return json::record<Tile>("Tile", json::required("id", &Tile::id), json::optional_or_absent("colour", &Tile::colour),
                              json::optional_or_absent("number", &Tile::number), json::defaulted("joker", &Tile::joker));
}

constexpr auto describe(std::type_identity<At>) {
    namespace json = morvane_api::json;
    return json::record<At>("At", json::required("col", &At::col), json::required("row", &At::row));
}

constexpr auto describe(std::type_identity<TableGrid>) {
    namespace json = morvane_api::json;
    return json::record<TableGrid>("TableGrid", json::required("columns", &TableGrid::columns),
                                   json::required("rows", &TableGrid::rows));
}

constexpr auto describe(std::type_identity<Last>) {
    namespace json = morvane_api::json;
    return json::record<Last>("Last", json::required("seat", &Last::seat), json::required("kind", &Last::kind),
                              json::defaulted("tiles", &Last::tiles));
}

constexpr auto describe(std::type_identity<LastGame>) {
    namespace json = morvane_api::json;
    return json::record<LastGame>("LastGame", json::defaulted("game", &LastGame::game),
                                  json::defaulted("gains", &LastGame::gains),
                                  json::defaulted("winners", &LastGame::winners),
                                  json::defaulted("rack_values", &LastGame::rack_values));
}

constexpr auto describe(std::type_identity<Match>) {
    namespace json = morvane_api::json;
    return json::record<Match>("Match", json::defaulted("games", &Match::games), json::defaulted("game", &Match::game),
                               json::defaulted("points", &Match::points),
                               json::optional_or_absent("last_game", &Match::last_game),
                               json::defaulted("played", &Match::played));
}

constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    return json::record<View>(
        "View", json::optional_or_absent("seat", &View::seat), json::defaulted("rack", &View::rack),
        json::defaulted("racks", &View::racks), json::defaulted("pool", &View::pool),
        json::defaulted("sets", &View::sets), json::defaulted("cells", &View::cells),
        json::optional_or_absent("table_grid", &View::table_grid), json::defaulted("opened", &View::opened),
        json::defaulted("opening", &View::opening), json::defaulted("any_means", &View::any_means),
        json::required("turn_seat", &View::turn_seat), json::defaulted("touched", &View::touched),
        json::defaulted("placed", &View::placed), json::optional_or_absent("last", &View::last),
        json::defaulted("winners", &View::winners), json::defaulted("out", &View::out),
        json::defaulted("rack_values", &View::rack_values), json::defaulted("scores", &View::scores),
        json::optional_or_absent("match", &View::match));
}

// The moves, in their declared order.
struct Play {
    std::vector<std::vector<std::uint32_t>> sets;
    std::vector<At> at;
    bool operator==(const Play&) const = default;
};
struct Draw {
    std::vector<At> at;
    bool operator==(const Draw&) const = default;
};
struct Pass {
    std::vector<At> at;
    bool operator==(const Pass&) const = default;
};
struct Touch {
    bool operator==(const Touch&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

using Move = std::variant<Play, Draw, Pass, Touch, Resign>;

inline bool same_kind(const Move& a, const Move& b) { return a.index() == b.index(); }

// A tile as a trial arrangement writes it: id, colour or null, number or null.
struct Triple {
    std::uint32_t id = 0;
    std::optional<Colour> colour;
    std::optional<std::uint8_t> number;
    bool operator==(const Triple&) const = default;
};

constexpr auto describe(std::type_identity<Triple>) {
    namespace json = morvane_api::json;
    return json::record<Triple>("Triple", json::required("id", &Triple::id),
                                json::optional("colour", &Triple::colour), json::optional("number", &Triple::number));
}

// Another player's table as they are trying it: the sets and a [column, row] per set.
struct Arranging {
    std::vector<std::vector<Triple>> sets;
    std::vector<morvane_api::json::Fixed<std::uint64_t, 2>> at;
    bool operator==(const Arranging&) const = default;
};

constexpr auto describe(std::type_identity<Arranging>) {
    namespace json = morvane_api::json;
    return json::record<Arranging>("Arranging", json::required("sets", &Arranging::sets),
                                   json::required("at", &Arranging::at));
}

// The state of a position or of a history step; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
std::expected<Move, std::string> read_move(const Json& value);
// "type" first, then "sets" and "at", each only when not empty.
Json write_move(const Move& move);
std::expected<Arranging, std::string> read_arranging(const Json& value);
// "sets" then "at", both always.
Json write_arranging(const Arranging& arranging);
Json write_at(const At& at);

// The moves that read, in the server's order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool contains(const std::vector<Move>& moves, const Move& move);
// Whether a move of that kind is listed.
bool has_kind(const std::vector<Move>& moves, const Move& kind);

// Red 0, blue 1, green 2, black 3, no colour 4.
int colour_rank(const std::optional<Colour>& colour);
// Naturals before jokers; then number and colour (colour and number when by colour);
// then id.
std::vector<Tile> sorted(std::vector<Tile> tiles, bool by_colour);

std::vector<std::uint32_t> ids_of(const std::vector<Tile>& tiles);
std::vector<std::uint32_t> ids_of(const std::vector<Set>& sets);

}  // namespace tilerummy

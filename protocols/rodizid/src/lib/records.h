#pragma once

// Ludo as it travels between the server and the client: the game's state with its
// seats, the latest throw and move, and the moves. The server decides every rule; the
// client reads the state and the legal moves and writes back the one the player picks.
//
// A piece's position counts along its own path: negative in the yard, 0 its start
// square, up to 39 on the loop, 40 to 43 its home column, 44 home.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace rodizid {

using morvane_api::json::Json;

inline constexpr std::int32_t YARD = -1;
inline constexpr std::int32_t COLUMN = 40;  // the first square of the home column
inline constexpr std::int32_t HOME = 44;

struct Seat {
    std::string player;
    std::uint64_t colour = 0;  // 0 red, 1 blue, 2 yellow, 3 green
    morvane_api::json::Fixed<std::int32_t, 4> pieces{};
    bool resigned = false;
    bool operator==(const Seat&) const = default;

    std::uint64_t home() const;  // pieces at 44
};

struct Throw {
    std::uint64_t seat = 0;
    std::uint8_t die = 0;
    bool operator==(const Throw&) const = default;
};

struct Knock {
    std::uint64_t seat = 0;
    std::uint64_t piece = 0;
    bool operator==(const Knock&) const = default;
};

struct Last {
    std::uint64_t seat = 0;
    std::uint64_t piece = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::vector<Knock> knocked;
    bool operator==(const Last&) const = default;
};

struct View {
    std::vector<Seat> seats;
    bool blocks = false;
    std::uint64_t next = 0;
    bool thrown = false;
    std::uint64_t throws = 0;  // the server's count; nothing here depends on it
    std::optional<Throw> throw_;
    std::optional<Last> last;
    std::optional<std::uint64_t> winner;
    bool operator==(const View&) const = default;
};

constexpr auto describe(std::type_identity<Seat>) {
    namespace json = morvane_api::json;
    return json::record<Seat>("Seat", json::required("player", &Seat::player), json::required("colour", &Seat::colour),
                              json::required("pieces", &Seat::pieces), json::defaulted("resigned", &Seat::resigned));
}

constexpr auto describe(std::type_identity<Throw>) {
    namespace json = morvane_api::json;
    return json::record<Throw>("Throw", json::required("seat", &Throw::seat), json::required("die", &Throw::die));
}

constexpr auto describe(std::type_identity<Knock>) {
    namespace json = morvane_api::json;
    return json::record<Knock>("Knock", json::required("seat", &Knock::seat), json::required("piece", &Knock::piece));
}

constexpr auto describe(std::type_identity<Last>) {
    namespace json = morvane_api::json;
    return json::record<Last>("Last", json::required("seat", &Last::seat), json::required("piece", &Last::piece),
                              json::required("from", &Last::from), json::required("to", &Last::to),
                              json::defaulted("knocked", &Last::knocked));
}

constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    return json::record<View>("View", json::required("seats", &View::seats), json::defaulted("blocks", &View::blocks),
                              json::required("next", &View::next), json::defaulted("thrown", &View::thrown),
                              json::defaulted("throws", &View::throws), json::optional_or_absent("throw", &View::throw_),
                              json::optional_or_absent("last", &View::last),
                              json::optional_or_absent("winner", &View::winner));
}

// The moves: throw the die, move one of the mover's pieces by the number thrown, or
// resign.
struct ThrowDie {
    bool operator==(const ThrowDie&) const = default;
};
struct MovePiece {
    std::uint64_t piece = 0;
    bool operator==(const MovePiece&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

using Move = std::variant<ThrowDie, MovePiece, Resign>;

// The state of a position or of a history step; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, as an object tagged by "type" or as an array starting with the tag.
std::expected<Move, std::string> read_move(const Json& value);
// {"type": ..., "piece": ...}, "type" first.
Json write_move(const Move& move);
// The moves that read, in the server's order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// A square of the 11 × 11 board: column 0 at the left, row 0 at the top. Cells order
// by row, then column.
struct Cell {
    std::uint64_t column = 0;
    std::uint64_t row = 0;
    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell& other) const {
        if (row != other.row) return row <=> other.row;
        return column <=> other.column;
    }
};

}  // namespace rodizid

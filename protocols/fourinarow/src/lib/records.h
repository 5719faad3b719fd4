#pragma once

// Four in a row as it travels between the server and the client: the position, its
// cells and result, and the moves. The server decides every rule; the client only
// reads the position and the legal moves and writes back the one the player picks.
// The variant "four" drops discs into columns; any other variant (Three in a row)
// places them on empty squares.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace fourinarow {

using morvane_api::json::Json;

// Column 0 is the leftmost, row 0 the top row.
struct Cell {
    std::uint64_t column = 0;
    std::uint64_t row = 0;
    bool operator==(const Cell&) const = default;
};

struct Ended {
    std::string winner;  // "x" or "o"; empty when nobody won
    std::string end;     // "line", "full", "resign"; anything else only says it is over
    bool operator==(const Ended&) const = default;
};

struct View {
    std::string variant;             // "four": drop play; anything else: place play
    std::uint64_t columns = 0;
    std::uint64_t rows = 0;
    std::vector<std::string> board;  // the rows, top first; "." empty, "x", any other letter is o
    std::string x;                   // the player of the x side
    std::string next;                // "x", or anything else for the o side
    std::optional<Cell> last;        // the newest disc
    std::vector<Cell> line;          // the winning line
    std::optional<Ended> result;     // once the game has ended
    bool operator==(const View&) const = default;

    bool drops() const { return variant == "four"; }
};

constexpr auto describe(std::type_identity<Cell>) {
    namespace json = morvane_api::json;
    return json::record<Cell>("Cell", json::required("column", &Cell::column), json::required("row", &Cell::row));
}

constexpr auto describe(std::type_identity<Ended>) {
    namespace json = morvane_api::json;
    return json::record<Ended>("Ended", json::defaulted("winner", &Ended::winner),
                               json::defaulted("end", &Ended::end));
}

constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    return json::record<View>("View", json::required("variant", &View::variant),
                              json::required("columns", &View::columns), json::required("rows", &View::rows),
                              json::required("board", &View::board), json::defaulted("x", &View::x),
                              json::required("next", &View::next), json::optional_or_absent("last", &View::last),
                              json::defaulted("line", &View::line),
                              json::optional_or_absent("result", &View::result));
}

struct Drop {
    std::uint64_t column = 0;
    bool operator==(const Drop&) const = default;
};
struct Place {
    std::uint64_t column = 0;
    std::uint64_t row = 0;
    bool operator==(const Place&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

using Move = std::variant<Drop, Place, Resign>;

// The position from the state of a game record; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, as an object tagged by "type" or as an array starting with the variant.
std::expected<Move, std::string> read_move(const Json& value);
// {"type": ..., "column": ..., "row": ...}, keys in that order.
Json write_move(const Move& move);
// The moves that read, in order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// The disc at the cell as one character (a code point), or none for an empty hole;
// cells beyond the strings are empty.
std::optional<char32_t> piece(const View& view, Cell cell);
// Where a disc dropped into the column comes to rest; none when the column is full.
std::optional<Cell> landing(const View& view, std::uint64_t column);
// "A1" is the bottom-left cell. Letters go up to G; further columns are "?".
std::string cell_name(Cell cell, std::uint64_t rows);

}  // namespace fourinarow

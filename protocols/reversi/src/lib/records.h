#pragma once

// Reversi as the server sends it: the position, the latest move, the result, and the
// move the client sends back. The rules stay on the server; these records only carry
// what it decided (legal squares, turned discs, counts, the winner).

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace reversi {

namespace json = morvane_api::json;
using json::Json;

struct Counts {
    std::uint64_t dark = 0;
    std::uint64_t light = 0;
    bool operator==(const Counts&) const = default;
};

struct Cell {
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    bool operator==(const Cell&) const = default;
};

struct Last {
    Cell cell;
    std::string piece;           // "d" or "l"
    std::vector<Cell> flipped;   // turned over by this move
    bool skipped = false;        // the other side had no move: the same side moves again
    bool operator==(const Last&) const = default;
};

struct Outcome {
    std::string winner;  // "d", "l", or empty for a draw
    std::uint64_t dark = 0;
    std::uint64_t light = 0;
    bool resigned = false;
    bool operator==(const Outcome&) const = default;
};

struct View {
    std::vector<std::string> board;  // one string per row, row 0 first; "d", "l", else empty
    std::uint64_t dark_seat = 0;
    std::string next;  // "d" or "l"
    Counts counts;
    std::optional<Last> last;
    std::optional<Outcome> result;

    // The character at a square, counted in whole UTF-8 characters; '.' off the board.
    char32_t at(std::uint64_t row, std::uint64_t column) const;
    // The number of characters in the longest row.
    std::uint64_t widest() const;
    bool operator==(const View&) const = default;
};

struct Place {
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    bool operator==(const Place&) const = default;
};

struct Resign {
    bool operator==(const Resign&) const = default;
};

// On the wire an object tagged by "type": {"type":"place","row":2,"column":3} or
// {"type":"resign"}.
struct Move {
    std::variant<Place, Resign> kind;

    static Move place(std::uint64_t row, std::uint64_t column) { return {Place{row, column}}; }
    static Move resign() { return {Resign{}}; }
    const Place* as_place() const { return std::get_if<Place>(&kind); }
    bool resigns() const { return std::holds_alternative<Resign>(kind); }
    bool operator==(const Move&) const = default;
};

constexpr auto describe(std::type_identity<Counts>) {
    return json::record<Counts>("Counts", json::required("dark", &Counts::dark),
                                json::required("light", &Counts::light));
}

constexpr auto describe(std::type_identity<Cell>) {
    return json::record<Cell>("Cell", json::required("row", &Cell::row), json::required("column", &Cell::column));
}

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>("Last", json::required("cell", &Last::cell), json::required("piece", &Last::piece),
                              json::required("flipped", &Last::flipped), json::required("skipped", &Last::skipped));
}

constexpr auto describe(std::type_identity<Outcome>) {
    return json::record<Outcome>("Outcome", json::required("winner", &Outcome::winner),
                                 json::required("dark", &Outcome::dark), json::required("light", &Outcome::light),
                                 json::required("resigned", &Outcome::resigned));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>("View", json::required("board", &View::board),
                              json::required("dark_seat", &View::dark_seat), json::required("next", &View::next),
                              json::required("counts", &View::counts), json::optional("last", &View::last),
                              json::optional("result", &View::result));
}

constexpr auto describe(std::type_identity<Place>) {
    return json::record<Place>("Place", json::required("row", &Place::row),
                               json::required("column", &Place::column));
}

// The reader's message for the first problem; no position, since the text read is the
// client's own rendering of a value it already holds.
using Decoded = std::string;

std::expected<View, Decoded> decode_view(const Json& value);
std::expected<Move, Decoded> decode_move(const Json& value);

// The listed moves that read as moves, in the server's order; the rest are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// "type" first, then "row" and "column" for a place move.
Json encode(const Move& move);

// The column letter and the row number from 1: row 2, column 3 is "d3".
std::string square_name(std::uint64_t row, std::uint64_t column);

}  // namespace reversi

namespace morvane_api::json {

// Moves hold back every key until the tag is known, wherever "type" stands.
template <>
struct Codec<reversi::Move> {
    static bool read(Reader& r, reversi::Move& out);
};

}  // namespace morvane_api::json

#pragma once

// Checkers as it travels between the server and the client: the position (rows of
// board characters), the previous move and the result, and the moves. The server
// decides every rule; the client reads the position and its legal moves, and writes
// back the one the player builds.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <QMetaType>

#include "morvane-api/json/record.h"

namespace draughts {

namespace json = morvane_api::json;
using json::Json;

// Row 0 is the first string of the board, column 0 the first character of a row.
struct Cell {
    std::uint64_t row = 0;
    std::uint64_t col = 0;
    bool operator==(const Cell&) const = default;
};

// Read from a board character: "d", "D", "l", "L".
struct Piece {
    bool dark = false;
    bool king = false;
    bool operator==(const Piece&) const = default;
};

struct Last {
    std::string side;             // carried, not read
    std::vector<Cell> path;       // the start square, then every landing square
    std::vector<Cell> captured;   // where pieces were taken
    bool crowned = false;
    bool operator==(const Last&) const = default;
};

struct Ended {
    std::string winner;  // "dark", "light"; anything else: nobody
    std::string reason;  // "resigned", "agreement", "repetition", "forty_moves", or others
    bool operator==(const Ended&) const = default;
};

struct View {
    std::string variant;             // kept, never read
    std::vector<std::string> board;  // the rows; the board has as many columns as rows
    std::string next;                // "dark", else light
    std::optional<Last> last;
    std::uint64_t quiet = 0;         // single moves in a row without a capture
    std::string draw_offer;          // "" none, "dark", else light
    std::optional<Ended> result;
    bool operator==(const View&) const = default;

    std::uint64_t size() const { return board.size(); }
    bool dark_next() const { return next == "dark"; }
    // The piece on a square; none off the board (rows and columns both up to the
    // board's size), past a row's end or on any other character. Columns count
    // characters, not bytes.
    std::optional<Piece> piece(std::uint64_t row, std::uint64_t col) const;
    std::optional<Piece> piece(Cell cell) const { return piece(cell.row, cell.col); }
    struct Count {
        std::uint64_t men = 0;
        std::uint64_t kings = 0;
        bool operator==(const Count&) const = default;
    };
    // One side's men and kings within the board's size.
    Count counted(bool dark) const;
    // Whether some square strictly between two consecutive cells holds a piece.
    bool captures(const std::vector<Cell>& path) const;
};

constexpr auto describe(std::type_identity<Cell>) {
    return json::record<Cell>("Cell", json::required("row", &Cell::row), json::required("col", &Cell::col));
}

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>("Last", json::required("side", &Last::side), json::required("path", &Last::path),
                              json::defaulted("captured", &Last::captured),
                              json::defaulted("crowned", &Last::crowned));
}

constexpr auto describe(std::type_identity<Ended>) {
    return json::record<Ended>("Ended", json::defaulted("winner", &Ended::winner),
                               json::defaulted("reason", &Ended::reason));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>("View", json::defaulted("variant", &View::variant),
                              json::required("board", &View::board), json::required("next", &View::next),
                              json::optional_or_absent("last", &View::last), json::defaulted("quiet", &View::quiet),
                              json::defaulted("draw_offer", &View::draw_offer),
                              json::optional_or_absent("result", &View::result));
}

// Move a piece along the path: the start square, then every landing square.
struct Step {
    std::vector<Cell> path;
    bool operator==(const Step&) const = default;
};
struct OfferDraw {
    bool operator==(const OfferDraw&) const = default;
};
struct AcceptDraw {
    bool operator==(const AcceptDraw&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

// Tagged by "type" on the wire: "move", "offer_draw", "accept_draw", "resign".
using Move = std::variant<Step, OfferDraw, AcceptDraw, Resign>;

// The reader's message for the first problem, without a place in the text.
std::expected<View, std::string> read_view(const Json& value);
// An object tagged by "type", or an array starting with the type.
std::expected<Move, std::string> read_move(const Json& value);
// "type" first, then "path" for a move, each cell "row" then "col".
Json write_move(const Move& move);
Json write_cell(Cell cell);

// The listed moves that read, in order; the others are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);
// The path of every move of kind "move", in order.
std::vector<std::vector<Cell>> paths(const std::vector<Move>& moves);

// "a1" is the last row's first square; columns past "j" are "?", rows past the board 0.
std::string square_name(std::uint64_t row, std::uint64_t col, std::uint64_t size);

}  // namespace draughts

Q_DECLARE_METATYPE(draughts::Cell)

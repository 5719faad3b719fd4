#pragma once

// Chess as it travels between the server and the client: the position with its last
// move, and the moves. The server decides every rule (legal moves, check, results);
// the client reads them and writes back the one move the player makes.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace chess {

namespace json = morvane_api::json;
using json::Json;

struct Last {
    std::string from;
    std::string to;
    std::string notation;  // with piece letters, as the server writes it
    bool operator==(const Last&) const = default;
};

// A square: column 0 is file a, row 0 is rank 1.
struct Square {
    int column = 0;
    int row = 0;
    bool operator==(const Square&) const = default;
};

struct View {
    std::vector<std::string> board;  // rank 8 first; one character per file, "." empty
    std::string turn;                // "white", anything else is black
    std::uint64_t white_seat = 0;
    bool check = false;              // the side to move is in check
    std::optional<Last> last;
    std::string captured;            // every piece taken so far
    std::string result;              // empty while the game goes on
    std::string winner;
    std::string draw_offer;          // the side whose offer is open
    bool operator==(const View&) const = default;

    bool white_to_move() const { return turn == "white"; }
    // The character on the square (a code point), or none for an empty square or one
    // beyond the board. Only eight ranks of eight files are ever read.
    std::optional<char32_t> piece(int column, int row) const;
    // The square of the king of the side to move when it stands in check.
    std::optional<std::string> checked_king() const;
};

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>("Last", json::required("from", &Last::from), json::required("to", &Last::to),
                              json::defaulted("notation", &Last::notation));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::required("board", &View::board), json::required("turn", &View::turn),
        json::defaulted("white_seat", &View::white_seat), json::defaulted("check", &View::check),
        json::optional_or_absent("last", &View::last), json::defaulted("captured", &View::captured),
        json::defaulted("result", &View::result), json::defaulted("winner", &View::winner),
        json::defaulted("draw_offer", &View::draw_offer));
}

struct Play {
    std::string from;
    std::string to;
    std::optional<std::string> promotion;  // "q", "r", "b" or "n" on a pawn's last-rank move
    bool operator==(const Play&) const = default;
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

using Move = std::variant<Play, OfferDraw, AcceptDraw, Resign>;

// The position from the state of a game record; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, an object tagged by "type" (or an array starting with the tag).
std::expected<Move, std::string> read_move(const Json& value);
// "type" first, then "from", "to" and, when there is one, "promotion".
Json write_move(const Move& move);
// The listed moves that read, in the server's order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// "e4" is column 4, row 3; none for anything but a file a–h and a rank 1–8.
std::optional<Square> at(std::string_view name);
std::string square_name(Square square);

}  // namespace chess

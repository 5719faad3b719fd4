#pragma once

// Chinese checkers as it travels between the server and the client: the position with
// its seats, pegs, last move and result, and the moves. The server decides every rule;
// the client reads the position and the legal moves and writes back the one the player
// picks. Holes are axial (q, r) on the 121-hole star.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <QMetaType>

#include "morvane-api/json/record.h"

namespace chinesecheckers {

using morvane_api::json::Json;

struct Hole {
    std::int32_t q = 0;
    std::int32_t r = 0;
    bool operator==(const Hole&) const = default;
};

struct Seat {
    std::string player;
    std::uint64_t point = 0;   // the home corner, where the seat's pegs start
    std::uint64_t target = 0;  // the corner the seat must fill
    bool out = false;          // resigned
    bool operator==(const Seat&) const = default;
};

struct Last {
    std::uint64_t seat = 0;
    std::string kind;
    std::optional<Hole> from;
    std::vector<Hole> path;  // the holes landed on, in order
    bool operator==(const Last&) const = default;
};

struct Ended {
    std::optional<std::uint64_t> winner;
    std::string end;  // "home", "resign", "rounds"; anything else only says it is over
    bool operator==(const Ended&) const = default;
};

struct View {
    std::vector<Seat> seats;
    std::vector<std::vector<Hole>> pegs;  // pegs[i]: the holes of seat i
    std::uint64_t turn = 0;
    std::uint64_t turns = 0;
    std::uint64_t limit = 0;
    std::optional<Last> last;
    std::optional<Ended> result;
    bool operator==(const View&) const = default;

    // The first seat with a peg in the hole.
    std::optional<std::size_t> owner(Hole hole) const;
};

constexpr auto describe(std::type_identity<Hole>) {
    namespace json = morvane_api::json;
    return json::record<Hole>("Hole", json::required("q", &Hole::q), json::required("r", &Hole::r));
}

constexpr auto describe(std::type_identity<Seat>) {
    namespace json = morvane_api::json;
    return json::record<Seat>("Seat", json::required("player", &Seat::player), json::required("point", &Seat::point),
                              json::required("target", &Seat::target), json::defaulted("out", &Seat::out));
}

constexpr auto describe(std::type_identity<Last>) {
    namespace json = morvane_api::json;
    return json::record<Last>("Last", json::required("seat", &Last::seat), json::required("kind", &Last::kind),
                              json::optional_or_absent("from", &Last::from), json::defaulted("path", &Last::path));
}

constexpr auto describe(std::type_identity<Ended>) {
    namespace json = morvane_api::json;
    return json::record<Ended>("Ended", json::optional_or_absent("winner", &Ended::winner),
                               json::defaulted("end", &Ended::end));
}

constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    return json::record<View>("View", json::required("seats", &View::seats), json::required("pegs", &View::pegs),
                              json::required("turn", &View::turn), json::defaulted("turns", &View::turns),
                              json::defaulted("limit", &View::limit), json::optional_or_absent("last", &View::last),
                              json::optional_or_absent("result", &View::result));
}

// One step, or one chain of hops, of the peg standing on `from`; the path's last hole
// is where it ends.
struct Step {
    Hole from;
    std::vector<Hole> path;
    bool operator==(const Step&) const = default;
};
struct Pass {
    bool operator==(const Pass&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

using Move = std::variant<Step, Pass, Resign>;

// The position from the state of a game record; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, as an object tagged by "type" or as an array starting with the tag.
std::expected<Move, std::string> read_move(const Json& value);
// {"type": ..., "from": ..., "path": ...}, keys in that order.
Json write_move(const Move& move);
// The moves that read, in order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// The start hole of a step; none for a pass or a resignation.
std::optional<Hole> from_of(const Move& move);

// ---- the star

// The 121 holes, rows r = −8 … 8, each row by ascending q: a hole's place here is its
// board number.
std::vector<Hole> holes();
// The board number of a hole; none off the board.
std::optional<std::size_t> number_of(Hole hole);
// The corner (0 to 5) a hole lies in; none in the central hexagon and off the board.
std::optional<std::uint64_t> corner_of(Hole hole);
// The hole turned k sixths: each sixth takes (q, r) to (−r, q + r), corner c to c + 1.
Hole turned(Hole hole, std::uint64_t k);

// Board units: the star is 13 across and 14.875 down, neighbours one unit apart.
inline constexpr float BOARD_WIDTH = 13;
inline constexpr float BOARD_HEIGHT = 14.875f;
struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};
// The centre of the hole turned k sixths, in board units.
Point point_of(Hole hole, std::uint64_t k);

// What the legal moves allow, read from them alone.
// The start hole of every listed step, once per move, in order.
std::vector<Hole> movable(const std::vector<Move>& moves);
// The steps from the hole with a path, each with its end hole, in the moves' order.
std::vector<std::pair<Hole, Step>> ends(const std::vector<Move>& moves, Hole from);
// The end holes of those pairs, in the same order.
std::vector<Hole> targets(const std::vector<std::pair<Hole, Step>>& ends);

}  // namespace chinesecheckers

namespace chinesecheckers::view {

// The holes of the seat's target corner that none of its own pegs fill, in board
// order, each with the seat; nothing for no seat, a seat beyond the view's or one out.
std::vector<std::pair<std::size_t, Hole>> waiting(const View& view, std::optional<std::size_t> seat);

}  // namespace chinesecheckers::view

Q_DECLARE_METATYPE(chinesecheckers::Hole)

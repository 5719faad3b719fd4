#pragma once

// Backgammon as it travels between the server and the client: the board of a
// position, its finished rounds, the checker moves and the ten kinds of move. The
// server holds every rule; the client reads the board and the legal moves and writes
// back the one the player makes.
//
// Numbering shared by everything that names a place: points 1 to 24 are points[n - 1],
// positive for white's checkers and negative for black's; place 0 is the mover's bar
// and 25 the mover's off tray, for both colours. Player numbers: 1 white, 2 black,
// 0 nobody. Seat 0 plays white, every other seat black.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace backgammon {

namespace json = morvane_api::json;
using json::Json;

enum class Color : std::uint8_t { White, Black };

inline Color other(Color c) { return c == Color::White ? Color::Black : Color::White; }
// Seat 0 plays white, any other seat black.
inline Color colour_of_seat(std::size_t seat) { return seat == 0 ? Color::White : Color::Black; }
// 1 white, 2 black, anything else nobody.
inline std::optional<Color> colour_of_player(std::int32_t player) {
    if (player == 1) return Color::White;
    if (player == 2) return Color::Black;
    return std::nullopt;
}

// An array of exactly N values on the wire; any other length is unreadable.
template <class T, std::size_t N>
using Fixed = morvane_api::json::Fixed<T, N>;

enum class OpeningStep : std::uint8_t { Choose, Play, Done };

struct RoundRecord {
    std::int32_t winner = 0;
    std::string result;  // "single", "gammon", "backgammon"; anything else is unnamed
    std::uint32_t points = 0;
    bool operator==(const RoundRecord&) const = default;
};

struct CheckerMove {
    std::uint8_t from = 0;  // 0 bar, 1 to 24 a point
    std::uint8_t to = 0;    // 1 to 24 a point, 25 off
    std::uint8_t dice = 0;  // the die this step uses
    bool operator==(const CheckerMove&) const = default;
};

struct Board {
    Fixed<std::int32_t, 24> points{};
    std::uint32_t white_bar = 0;
    std::uint32_t black_bar = 0;
    std::uint32_t white_born_off = 0;
    std::uint32_t black_born_off = 0;
    Fixed<std::uint8_t, 2> dice{};
    std::vector<std::uint8_t> used_moves;  // die values spent this turn
    bool has_rolled = false;
    std::int32_t turn_player = 0;
    std::uint32_t doubling_cube = 0;
    std::int32_t cube_owner = 0;
    std::int32_t pending_double = 0;  // non-zero while a double waits for its answer
    std::string game_phase;           // the server's; the client decides nothing on it
    std::int32_t winner = 0;
    std::uint32_t match_length = 0;   // 0 and 1: a single game
    std::uint32_t white_match_points = 0;
    std::uint32_t black_match_points = 0;
    std::int32_t round_winner = 0;
    std::string round_result;
    std::uint32_t round_points = 0;
    bool crawford = false;
    std::int32_t resigned_by = 0;
    std::vector<RoundRecord> rounds;  // oldest first
    Fixed<std::uint8_t, 2> opening_dice{};  // white's die, black's die; 0 not rolled
    std::int32_t opening_winner = 0;
    OpeningStep opening_step = OpeningStep::Done;
    bool operator==(const Board&) const = default;

    bool match() const { return match_length >= 2; }
    std::uint32_t bar(Color c) const { return c == Color::White ? white_bar : black_bar; }
    std::uint32_t born_off(Color c) const { return c == Color::White ? white_born_off : black_born_off; }
    std::uint32_t match_points(Color c) const {
        return c == Color::White ? white_match_points : black_match_points;
    }
    // The colour on point n (1 to 24), none for an empty point or a number off the board.
    std::optional<Color> owner(std::uint8_t point) const;
    // How many checkers stand on point n (1 to 24); 0 off the board.
    std::uint32_t count(std::uint8_t point) const;
};

// The ten kinds, in their declared order.
enum class Kind : std::uint8_t { Keep, Reroll, Roll, Move, Double, Accept, Decline, NextRound, ResignMatch, Resign };

inline constexpr std::size_t TAGS_COUNT = 10;

// The wire tag of a kind: "keep", "move", "resign_match", …
std::string_view tag_of(Kind kind);

struct Move {
    Kind kind = Kind::Roll;
    std::vector<CheckerMove> moves;  // kind Move only: the whole play; empty is a pass

    static Move of(Kind kind) { return {kind, {}}; }
    static Move play(std::vector<CheckerMove> moves) { return {Kind::Move, std::move(moves)}; }
    bool is_play() const { return kind == Kind::Move; }
    bool operator==(const Move&) const = default;
};

// The checker moves of the turn in progress, shared with those watching.
struct Shared {
    std::vector<CheckerMove> moves;
    bool operator==(const Shared&) const = default;
};

constexpr auto describe_choice(std::type_identity<OpeningStep>) {
    constexpr std::pair<OpeningStep, std::string_view> values[] = {
        {OpeningStep::Choose, "choose"}, {OpeningStep::Play, "play"}, {OpeningStep::Done, "done"}};
    return json::choice(values, std::optional(OpeningStep::Done));
}

constexpr auto describe(std::type_identity<RoundRecord>) {
    return json::record<RoundRecord>("RoundRecord", json::required("winner", &RoundRecord::winner),
                                     json::defaulted("result", &RoundRecord::result),
                                     json::defaulted("points", &RoundRecord::points));
}

constexpr auto describe(std::type_identity<CheckerMove>) {
    return json::record<CheckerMove>("CheckerMove", json::required("from", &CheckerMove::from),
                                     json::required("to", &CheckerMove::to),
                                     json::required("dice", &CheckerMove::dice));
}

constexpr auto describe(std::type_identity<Shared>) {
    return json::record<Shared>("Shared", json::required("moves", &Shared::moves));
}

constexpr auto describe(std::type_identity<Board>) {
    return json::record<Board>(
        "Board", json::required("points", &Board::points),
        json::required("white_bar", &Board::white_bar), json::required("black_bar", &Board::black_bar),
        json::required("white_born_off", &Board::white_born_off),
        json::required("black_born_off", &Board::black_born_off),
        json::required("dice", &Board::dice),
        json::null_as_empty("used_moves", &Board::used_moves), json::required("has_rolled", &Board::has_rolled),
        json::required("turn_player", &Board::turn_player), json::required("doubling_cube", &Board::doubling_cube),
        json::required("cube_owner", &Board::cube_owner), json::required("pending_double", &Board::pending_double),
        json::defaulted("game_phase", &Board::game_phase), json::defaulted("winner", &Board::winner),
        json::defaulted("match_length", &Board::match_length),
        json::defaulted("white_match_points", &Board::white_match_points),
        json::defaulted("black_match_points", &Board::black_match_points),
        json::defaulted("round_winner", &Board::round_winner), json::defaulted("round_result", &Board::round_result),
        json::defaulted("round_points", &Board::round_points), json::defaulted("crawford", &Board::crawford),
        json::defaulted("resigned_by", &Board::resigned_by), json::defaulted("rounds", &Board::rounds),
        json::defaulted("opening_dice", &Board::opening_dice),
        json::defaulted("opening_winner", &Board::opening_winner),
        json::defaulted("opening_step", &Board::opening_step));
}

// Reading from values already parsed; the error is the reader's message alone.
std::expected<Board, std::string> read_board(const Json& value);
std::expected<Move, std::string> read_move(const Json& value);
std::expected<Shared, std::string> read_shared(const Json& value);

// {"type": ..., "moves": [{"from", "to", "dice"}, …]}, keys in that order; "moves"
// only for kind Move.
Json write_move(const Move& move);
Json write_checker_move(const CheckerMove& move);
// {"moves": [...]}.
Json write_shared(const Shared& shared);

}  // namespace backgammon

namespace morvane_api::json {

// A move holds back every key until its "type" is known, wherever it stands.
template <>
struct Codec<backgammon::Move> {
    static bool read(Reader& r, backgammon::Move& out);
};

}  // namespace morvane_api::json

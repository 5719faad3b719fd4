#pragma once

// Runnelby as it travels between the server and the client: the state of a position
// with its boards, takes and scorings, and the moves. The server keeps every rule; the
// client reads the state and the legal moves and writes back the take the player makes.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/flags.h"
#include "morvane-api/json/record.h"

namespace runnelby {

using morvane_api::json::Json;
namespace json = morvane_api::json;

// Where the stones of a take come from, and where they go.
enum class Source : std::uint8_t { Pool, Basin };
enum class Target : std::uint8_t { Row, Ballast };

constexpr auto describe_choice(std::type_identity<Source>) {
    constexpr std::pair<Source, std::string_view> values[] = {{Source::Pool, "pool"}, {Source::Basin, "basin"}};
    return json::choice(values);
}
constexpr auto describe_choice(std::type_identity<Target>) {
    constexpr std::pair<Target, std::string_view> values[] = {{Target::Row, "row"}, {Target::Ballast, "ballast"}};
    return json::choice(values);
}

// The ballast entry of the first-stone token.
inline constexpr std::int32_t TOKEN = -2;

// A loading row: a negative colour is an empty row.
struct Row {
    std::int32_t colour = -1;
    std::uint64_t count = 0;
    bool operator==(const Row&) const = default;
};

struct Board {
    json::Fixed<Row, 5> rows{};
    json::Fixed<json::Fixed<bool, 5>, 5> quay{};  // [row][column]: holds a stone
    std::vector<std::int32_t> ballast;            // a colour per stone, TOKEN for the token
    bool token = false;
    bool operator==(const Board&) const = default;
};

// One take, as the state records it.
struct Last {
    std::uint64_t seat = 0;
    Source from = Source::Pool;
    std::optional<std::uint64_t> pool;
    std::uint64_t colour = 0;
    std::uint64_t taken = 0;
    Target into = Target::Row;
    std::optional<std::uint64_t> row;  // 0 to 4; shown counted from 1
    std::uint64_t ballast = 0;         // the taken stones that ended on the ballast
    bool token = false;
    bool operator==(const Last&) const = default;
};

// One stone set onto the quay in a scoring.
struct Scored {
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    std::uint64_t colour = 0;
    std::uint64_t across = 0;
    std::uint64_t down = 0;
    std::int32_t points = 0;
    bool operator==(const Scored&) const = default;
};

// One seat's scoring of one round.
struct Tally {
    std::uint64_t round = 0;  // 0: not given
    std::vector<json::Fixed<std::uint64_t, 2>> placed;  // [row, column]
    std::int32_t points = 0;
    std::vector<Scored> stones;
    std::vector<std::int32_t> ballast;
    std::int32_t lost = 0;
    std::int32_t gained = 0;  // differs from points when the score stayed at 0
    bool operator==(const Tally&) const = default;
};

// One seat's end-of-game bonuses.
struct Bonus {
    std::int32_t rounds = 0;
    std::uint64_t rows = 0;
    std::uint64_t columns = 0;
    std::uint64_t colours = 0;
    std::int32_t row_points = 0;
    std::int32_t column_points = 0;
    std::int32_t colour_points = 0;
    std::int32_t points = 0;
    bool operator==(const Bonus&) const = default;
};

// The state of one position. Per-seat lists are in seat order.
struct View {
    std::int32_t seat = 0;
    std::vector<std::vector<std::uint64_t>> pools;
    std::vector<std::uint64_t> basin;
    bool token_in_basin = false;
    std::uint64_t bag = 0;
    std::uint64_t spoil = 0;
    std::vector<Board> boards;
    json::Fixed<json::Fixed<std::uint64_t, 5>, 5> quay_colours{};
    std::vector<std::int32_t> ballast_costs;
    std::vector<std::int32_t> penalties;
    std::vector<std::int32_t> scores;
    std::uint64_t round = 0;
    std::uint64_t turn_seat = 0;
    bool over = false;
    std::vector<std::uint64_t> winner_seats;
    std::vector<bool> out;
    std::optional<std::uint64_t> resigned_seat;
    std::optional<Last> last;
    std::vector<Tally> tallies;
    std::vector<Bonus> bonuses;
    bool tie_broken_on_rows = false;
    std::vector<std::vector<std::int32_t>> round_gains;
    bool operator==(const View&) const = default;
};

constexpr auto describe(std::type_identity<Row>) {
    return json::record<Row>("Row", json::required("colour", &Row::colour), json::required("count", &Row::count));
}

constexpr auto describe(std::type_identity<Board>) {
    return json::record<Board>("Board", json::required("rows", &Board::rows), json::required("quay", &Board::quay),
                               json::required("ballast", &Board::ballast), json::required("token", &Board::token));
}

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>("Last", json::required("seat", &Last::seat), json::required("from", &Last::from),
                              json::optional("pool", &Last::pool), json::required("colour", &Last::colour),
                              json::required("taken", &Last::taken), json::required("into", &Last::into),
                              json::optional("row", &Last::row), json::required("ballast", &Last::ballast),
                              json::required("token", &Last::token));
}

constexpr auto describe(std::type_identity<Scored>) {
    return json::record<Scored>("Scored", json::required("row", &Scored::row),
                                json::required("column", &Scored::column), json::required("colour", &Scored::colour),
                                json::required("across", &Scored::across), json::required("down", &Scored::down),
                                json::required("points", &Scored::points));
}

constexpr auto describe(std::type_identity<Tally>) {
    return json::record<Tally>("Tally", json::defaulted("round", &Tally::round),
                               json::required("placed", &Tally::placed), json::required("points", &Tally::points),
                               json::defaulted("stones", &Tally::stones), json::defaulted("ballast", &Tally::ballast),
                               json::defaulted("lost", &Tally::lost), json::defaulted("gained", &Tally::gained));
}

constexpr auto describe(std::type_identity<Bonus>) {
    return json::record<Bonus>("Bonus", json::required("rounds", &Bonus::rounds), json::required("rows", &Bonus::rows),
                               json::required("columns", &Bonus::columns), json::required("colours", &Bonus::colours),
                               json::required("row_points", &Bonus::row_points),
                               json::required("column_points", &Bonus::column_points),
                               json::required("colour_points", &Bonus::colour_points),
                               json::required("points", &Bonus::points));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::required("seat", &View::seat), json::required("pools", &View::pools),
        json::required("basin", &View::basin), json::required("token_in_basin", &View::token_in_basin),
        json::required("bag", &View::bag), json::required("spoil", &View::spoil),
        json::required("boards", &View::boards), json::required("quay_colours", &View::quay_colours),
        json::required("ballast_costs", &View::ballast_costs), json::required("penalties", &View::penalties),
        json::required("scores", &View::scores), json::required("round", &View::round),
        json::required("turn_seat", &View::turn_seat), json::required("over", &View::over),
        json::required("winner_seats", &View::winner_seats), json::required("out", &View::out),
        json::optional("resigned_seat", &View::resigned_seat), json::optional("last", &View::last),
        json::required("tallies", &View::tallies), json::defaulted("bonuses", &View::bonuses),
        json::defaulted("tie_broken_on_rows", &View::tie_broken_on_rows),
        json::defaulted("round_gains", &View::round_gains));
}

// Take every stone of one colour from a pool or the basin into a loading row or onto
// the ballast. The server gives `pool` with a pool and `row` with a row; the client
// keeps what it sent and compares all five fields.
struct Take {
    Source from = Source::Pool;
    std::optional<std::uint64_t> pool;
    std::uint64_t colour = 0;
    Target into = Target::Row;
    std::optional<std::uint64_t> row;
    bool operator==(const Take&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

using Move = std::variant<Take, Resign>;

// The state of a position; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, as an object tagged by "type" or as an array led by the variant's name.
std::expected<Move, std::string> read_move(const Json& value);
// {"type", "from", "pool", "colour", "into", "row"}, absent fields left out.
Json write_move(const Move& move);
// The moves that read, in order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);
bool contains(const std::vector<Move>& moves, const Move& move);

}  // namespace runnelby

#pragma once

// Crestcount as the server sends it: the state of a game of climbing 11 peaks with
// dice, the previous turn's outcome, and the four moves. The rules stay on the server:
// climbs, storms and summits are shown as the state reports them.
//
// Peaks are numbered 2 to 12 in moves and addressed by index 0 to 10 (number - 2) in
// the state's fixed arrays of 11 entries.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "morvane-api/json/record.h"

namespace crestcount {

namespace json = morvane_api::json;
using json::Json;

inline constexpr std::size_t PEAKS = 11;

// An array of exactly N values on the wire; any other length is unreadable.
template <class T, std::size_t N>
struct Fixed : std::array<T, N> {};

using Row = Fixed<std::uint8_t, PEAKS>;

struct Last {
    std::uint64_t seat = 0;
    bool busted = false;  // the turn ended in a storm and its climb was lost
    std::vector<std::uint8_t> dice;
    bool operator==(const Last&) const = default;
};

struct View {
    std::optional<std::int64_t> seat;  // the viewer's; none for an onlooker, negative matches no seat
    Row heights{};                     // squares from foot to summit, per peak
    std::vector<Row> markers;          // per seat: where its kept climb stands, 0 none
    Fixed<std::optional<std::uint64_t>, PEAKS> owners{};  // who took each summit
    std::vector<std::uint8_t> won;     // summits taken, per seat
    std::uint8_t columns_to_win = 3;
    std::uint64_t turn_seat = 0;
    std::string phase;                 // "roll", "split", "over"; anything else: roll again or stop
    std::vector<std::uint8_t> dice;
    Row runners{};                     // this turn's climbers, 0 none
    std::optional<Last> last;
    std::optional<std::uint64_t> winner_seat;
    std::optional<std::uint64_t> resigned_seat;
    std::vector<std::uint8_t> out;     // per seat: resigned and out, JSON booleans (read by read_flags)

    // The seats with a markers row that have not resigned.
    std::vector<std::size_t> still_in() const;
    // The viewer's seat when it can be one.
    std::optional<std::size_t> viewer() const;
    bool operator==(const View&) const = default;
};

struct Roll {
    bool operator==(const Roll&) const = default;
};
struct Split {
    std::vector<std::uint8_t> columns;  // peak numbers, one climb each
    bool operator==(const Split&) const = default;
};
struct Stop {
    bool operator==(const Stop&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

// On the wire an object tagged by "type": {"type":"roll"}, {"type":"split","columns":[7,9]},
// {"type":"stop"}, {"type":"resign"}; the array form is the tag, then the columns.
using Move = std::variant<Roll, Split, Stop, Resign>;

constexpr auto describe(std::type_identity<Last>) {
    return json::record<Last>("Last", json::required("seat", &Last::seat), json::required("busted", &Last::busted),
                              json::defaulted("dice", &Last::dice));
}

// A list of JSON booleans.
bool read_flags(json::Reader& r, std::vector<std::uint8_t>& out);

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::optional_or_absent("seat", &View::seat), json::required("heights", &View::heights),
        json::defaulted("markers", &View::markers), json::defaulted("owners", &View::owners),
        json::defaulted("won", &View::won), json::defaulted("columns_to_win", &View::columns_to_win),
        json::required("turn_seat", &View::turn_seat), json::required("phase", &View::phase),
        json::defaulted("dice", &View::dice), json::defaulted("runners", &View::runners),
        json::optional_or_absent("last", &View::last), json::optional_or_absent("winner_seat", &View::winner_seat),
        json::optional_or_absent("resigned_seat", &View::resigned_seat), json::with_reader(json::defaulted("out", &View::out), &read_flags));
}

constexpr auto describe(std::type_identity<Split>) {
    return json::record<Split>("Split", json::required("columns", &Split::columns));
}

// "invalid length 10, expected an array of length 11".
std::string fixed_length(std::size_t found, std::size_t wanted);

// The reader's message for the first problem, without a line and column.
std::expected<View, std::string> read_view(const Json& value);
std::expected<Move, std::string> read_move(const Json& value);

// The listed moves that read as moves, in the server's order, duplicates kept; the
// rest are dropped without a word.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// "type" first, then "columns" for a split.
Json write_move(const Move& move);

}  // namespace crestcount

namespace morvane_api::json {

template <class T, std::size_t N>
struct Codec<crestcount::Fixed<T, N>> {
    static bool read(Reader& r, crestcount::Fixed<T, N>& out) {
        if (r.peek() != '[') return r.fail_invalid_type("an array of length " + std::to_string(N));
        if (!r.begin_array()) return false;
        bool first = true;
        for (std::size_t i = 0;; ++i) {
            bool done = false;
            if (!r.next_element(first, done)) return false;
            if (done) {
                if (i == N) return true;
                return r.fail_here(crestcount::fixed_length(i, N));
            }
            if (i >= N) {
                // Counted to the end, so that the message names the length found.
                std::size_t n = i;
                for (;;) {
                    if (!r.skip_value()) return false;
                    ++n;
                    if (!r.next_element(first, done)) return false;
                    if (done) return r.fail_here(crestcount::fixed_length(n, N));
                }
            }
            if (!Codec<T>::read(r, out[i])) return false;
        }
    }
};

// A move holds back every key until its "type" is known, wherever it stands.
template <>
struct Codec<crestcount::Move> {
    static bool read(Reader& r, crestcount::Move& out);
};

}  // namespace morvane_api::json

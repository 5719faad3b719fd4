#pragma once

// Sudoku as the server sends it: the puzzle as the player sees it (its grid shape,
// givens, the player's digits and notes, marks, counters and score) and the moves the
// player may make. The grid's shape is data: cells with their places and the units
// that hold every digit once, so any shape with holes reads.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace sudoku {

namespace json = morvane_api::json;
using json::Json;

// Cells are named by their index in the layout's `cells` everywhere.
using CellIndex = std::uint64_t;
using Digit = std::uint8_t;  // 1 to the layout's digits; 0 is no digit

struct Place {
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    std::uint64_t box = 0;
    bool operator==(const Place&) const = default;
};

struct Layout {
    std::uint64_t rows = 0;
    std::uint64_t columns = 0;
    Digit digits = 0;
    std::uint64_t each = 0;  // how often every digit stands in the solved grid
    std::vector<Place> cells;
    std::vector<std::vector<CellIndex>> units;
    bool operator==(const Layout&) const = default;
};

struct Points {
    std::int64_t start = 0;
    std::int64_t hints = 0;
    std::int64_t mistakes = 0;
    bool operator==(const Points&) const = default;
};

struct View {
    Layout layout;
    std::vector<Digit> givens;
    std::vector<Digit> entries;
    std::vector<std::vector<Digit>> notes;   // may be shorter than the cells
    std::vector<std::vector<Digit>> centre;  // may be shorter than the cells
    std::vector<CellIndex> hinted;
    std::vector<CellIndex> wrong;
    std::string difficulty;
    std::string check;  // kept, not read
    bool auto_notes = false;
    std::int64_t score = 0;
    std::uint32_t hints = 0;
    std::uint32_t mistakes = 0;
    Points points;
    std::optional<std::vector<Digit>> solution;  // only once revealed; may be shorter

    std::size_t cell_count() const { return layout.cells.size(); }
    // The given digit when not 0, else the entered one; 0 past the lists.
    Digit shown(CellIndex cell) const;
    bool given(CellIndex cell) const { return cell < givens.size() && givens[cell] != 0; }
    Digit entered(CellIndex cell) const { return cell < entries.size() ? entries[cell] : 0; }
    bool is_hinted(CellIndex cell) const;
    bool is_wrong(CellIndex cell) const;
    const std::vector<Digit>& notes_of(CellIndex cell) const;
    const std::vector<Digit>& centre_of(CellIndex cell) const;
    std::optional<Digit> solution_of(CellIndex cell) const;
    // Every cell holds a given or an entered digit.
    bool full() const;
    bool operator==(const View&) const = default;

    // The view when it can be drawn (its layout within bounds and one given and one
    // entry per cell), else the English message that says why not.
    static std::expected<View, std::string> checked(View view);
};

// The most rows and columns a grid may have: the board keeps one entry per position.
inline constexpr std::uint64_t MOST_ACROSS = 32;

enum class Kind : std::uint8_t { Place, Clear, Note, Centre, Pair, FillNotes, Hint, GiveUp };

// One move. The fields a kind does not have stay 0, so two moves are equal exactly when
// their kind and that kind's fields are.
struct Move {
    Kind kind = Kind::GiveUp;
    CellIndex cell = 0;
    Digit digit = 0;

    static Move place(CellIndex cell, Digit digit) { return {Kind::Place, cell, digit}; }
    static Move clear(CellIndex cell) { return {Kind::Clear, cell, 0}; }
    static Move note(CellIndex cell, Digit digit) { return {Kind::Note, cell, digit}; }
    static Move centre(CellIndex cell, Digit digit) { return {Kind::Centre, cell, digit}; }
    static Move pair(CellIndex cell) { return {Kind::Pair, cell, 0}; }
    static Move fill_notes() { return {Kind::FillNotes, 0, 0}; }
    static Move hint(CellIndex cell) { return {Kind::Hint, cell, 0}; }
    static Move give_up() { return {Kind::GiveUp, 0, 0}; }

    bool has_cell() const { return kind != Kind::FillNotes && kind != Kind::GiveUp; }
    bool has_digit() const { return kind == Kind::Place || kind == Kind::Note || kind == Kind::Centre; }
    bool operator==(const Move&) const = default;
};

struct MoveHash {
    std::size_t operator()(const Move& move) const {
        return std::hash<std::uint64_t>{}((move.cell << 12) ^ (std::uint64_t(move.digit) << 4) ^
                                          std::uint64_t(move.kind));
    }
};

// The tag of a kind, the value of "type".
std::string_view tag(Kind kind);

constexpr auto describe(std::type_identity<Place>) {
    return json::record<Place>("Place", json::required("row", &Place::row), json::required("column", &Place::column),
                               json::required("box", &Place::box));
}

constexpr auto describe(std::type_identity<Layout>) {
    return json::record<Layout>("Layout", json::required("rows", &Layout::rows),
                                json::required("columns", &Layout::columns), json::required("digits", &Layout::digits),
                                json::required("each", &Layout::each), json::required("cells", &Layout::cells),
                                json::required("units", &Layout::units));
}

constexpr auto describe(std::type_identity<Points>) {
    return json::record<Points>("Points", json::required("start", &Points::start),
                                json::required("hints", &Points::hints),
                                json::required("mistakes", &Points::mistakes));
}

constexpr auto describe(std::type_identity<View>) {
    return json::record<View>(
        "View", json::required("layout", &View::layout), json::required("givens", &View::givens),
        json::required("entries", &View::entries), json::defaulted("notes", &View::notes),
        json::defaulted("centre", &View::centre), json::defaulted("hinted", &View::hinted),
        json::defaulted("wrong", &View::wrong), json::defaulted("difficulty", &View::difficulty),
        json::defaulted("check", &View::check), json::defaulted("auto_notes", &View::auto_notes),
        json::defaulted("score", &View::score), json::defaulted("hints", &View::hints),
        json::defaulted("mistakes", &View::mistakes), json::defaulted("points", &View::points),
        json::optional_or_absent("solution", &View::solution));
}

// The reader's message for the first problem, without line and column.
using Decoded = std::string;

std::expected<View, Decoded> decode_view(const Json& value);
std::expected<Move, Decoded> decode_move(const Json& value);

// The listed moves that read as moves, in the server's order; the rest are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// "type" first, then "cell", then "digit", each only where the kind has it.
Json encode(const Move& move);

}  // namespace sudoku

namespace morvane_api::json {

// Moves hold back every key until the tag is known, wherever "type" stands.
template <>
struct Codec<sudoku::Move> {
    static bool read(Reader& r, sudoku::Move& out);
};

}  // namespace morvane_api::json

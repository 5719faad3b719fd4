/*
 * Reads views and moves from JSON, writes moves back, and answers per-cell questions about a view.
 * Views are read through the field descriptions in the header, while moves have their own codec,
 * because the tag decides which fields follow. A move may come as a tagged array or as an object,
 * and both paths end in the same Move with unused fields at 0.
 */
#include "protocols/sudoku/src/lib/records.h"

#include <algorithm>
#include <array>

#include "morvane-api/json/tree.h"

namespace sudoku {

namespace {

// Lets the note accessors return a reference even for a cell past the end of the list.
const std::vector<Digit> NONE;

// Indexed by the value of Kind, so the order must follow the enum, and the spelling must match
// TAG_NAMES below or encoded moves would not read back.
constexpr std::array<std::string_view, 8> TAGS = {"place", "clear", "note", "centre",
                                                  "pair",  "fill_notes", "hint", "give_up"};

}  // namespace

std::string_view tag(Kind kind) { return TAGS[static_cast<std::size_t>(kind)]; }

// A given digit wins over an entry. An index past both lists yields 0.
Digit View::shown(CellIndex cell) const {
    if (cell < givens.size() && givens[cell] != 0) return givens[cell];
    return entered(cell);
}

bool View::is_hinted(CellIndex cell) const { return std::ranges::find(hinted, cell) != hinted.end(); }

bool View::is_wrong(CellIndex cell) const { return std::ranges::find(wrong, cell) != wrong.end(); }

const std::vector<Digit>& View::notes_of(CellIndex cell) const { return cell < notes.size() ? notes[cell] : NONE; }

const std::vector<Digit>& View::centre_of(CellIndex cell) const {
    return cell < centre.size() ? centre[cell] : NONE;
}

// No value means that the solution is not revealed or is too short for this cell.
std::optional<Digit> View::solution_of(CellIndex cell) const {
    if (!solution || cell >= solution->size()) return std::nullopt;
    return (*solution)[cell];
}

// Asks only whether digits are present, not whether they are right.
bool View::full() const {
    for (CellIndex cell = 0; cell < cell_count(); ++cell)
        if (shown(cell) == 0) return false;
    return true;
}

std::expected<View, Decoded> decode_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, Decoded> decode_move(const Json& value) { return json::read_tree<Move>(value); }

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, decode_move); }

Json encode(const Move& move) {
    Json out = Json::object();
    out["type"] = tag(move.kind);
    if (move.has_cell()) out["cell"] = move.cell;
    if (move.has_digit()) out["digit"] = move.digit;
    return out;
}

}  // namespace sudoku

namespace morvane_api::json {

namespace {

using sudoku::Kind;


// The fields a kind reads; a kind reads the ones it has and ignores the others.
struct CellDigit {
    std::uint64_t cell = 0;
    std::uint8_t digit = 0;
};
struct CellOnly {
    std::uint64_t cell = 0;
};

constexpr auto describe(std::type_identity<CellDigit>) {
    return record<CellDigit>("CellDigit", required("cell", &CellDigit::cell), required("digit", &CellDigit::digit));
}
constexpr auto describe(std::type_identity<CellOnly>) {
    return record<CellOnly>("CellOnly", required("cell", &CellOnly::cell));
}

// The position in this list is cast straight to Kind, so a new tag must stand at the place of its
// enum value.
constexpr std::string_view TAG_NAMES[] = {"place", "clear", "note", "centre", "pair", "fill_notes", "hint", "give_up"};

std::optional<Kind> kind_of(std::string_view tag) {
    for (std::size_t i = 0; i < std::size(TAG_NAMES); ++i)
        if (TAG_NAMES[i] == tag) return static_cast<Kind>(i);
    return std::nullopt;
}

// Asks a sample move which fields its kind has, so the rule stays in Move alone: place gives 2,
// clear 1 and give_up 0.
std::size_t field_count(Kind kind) {
    const sudoku::Move m{kind, 0, 0};
    return m.has_digit() ? 2 : m.has_cell() ? 1 : 0;
}

// ["place", cell, digit], ["clear", cell], ["fill_notes"] and so on.
bool read_move_array(Reader& r, sudoku::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("invalid length 0, expected a tagged variant of Move");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    const auto kind = kind_of(tag);
    if (!kind) return r.fail_here(unknown_variant(tag, TAG_NAMES));
    sudoku::Move move{*kind, 0, 0};
    const std::size_t fields = field_count(*kind);
    // The cell comes first, then the digit: ["place", 5, 3] sets cell 5 and digit 3. If the array
    // ends early, i is the number of fields read so far and goes into the message.
    for (std::size_t i = 0; i < fields; ++i) {
        if (!r.next_element(first, done)) return false;
        if (done) return r.fail_here(invalid_length(i, tag, fields));
        if (i == 0 ? !r.read_integer(move.cell, "u64") : !r.read_integer(move.digit, "u8")) return false;
    }
    // Set before the end of the array is checked, so the caller may use it only when the result is
    // true.
    out = move;
    return r.end_fixed_array();
}

}  // namespace

bool Codec<sudoku::Move>::read(Reader& r, sudoku::Move& out) {
    const int c = r.peek();
    if (c == '[') return read_move_array(r, out);
    // In an object the type may stand after the other keys, so the members are held back and read
    // once the kind is known.
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    const std::string& tag = tagged.tag;
    const std::string& held = tagged.members;
    const auto kind = kind_of(tag);
    if (!kind) return r.fail_here(unknown_variant(tag, TAG_NAMES));
    sudoku::Move move{*kind, 0, 0};
    // Kinds with a digit also have a cell, so this case must be asked first. A kind with neither
    // reads no fields.
    if (move.has_digit()) {
        CellDigit fields;
        if (!read_flattened(r, fields, held)) return false;
        move.cell = fields.cell;
        move.digit = fields.digit;
    } else if (move.has_cell()) {
        CellOnly fields;
        if (!read_flattened(r, fields, held)) return false;
        move.cell = fields.cell;
    }
    out = move;
    return true;
}

}  // namespace morvane_api::json

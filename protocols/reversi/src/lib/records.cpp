/*
 * Turns the server's JSON into a typed position and typed moves, and a move back into JSON.
 * Reading a Move comes down to Codec::read, which takes either an object tagged by "type" or an
 * array that starts with the tag; encode writes only the object form. A single decode gives a
 * whole value or the reader's message, while legal_moves passes over what fails and carries on.
 */
#include "protocols/reversi/src/lib/records.h"

#include "morvane-api/json/tree.h"
#include "morvane-api/text/utf8.h"

#include <algorithm>
#include <array>

namespace reversi {

char32_t View::at(std::uint64_t row, std::uint64_t column) const {
    // A missing row and a column past the end of a short row both read as '.', so callers may ask
    // for any square without checking the board's size.
    if (row >= board.size()) return U'.';
    return morvane_api::utf8::lenient_at(board[row], column).value_or(U'.');
}

std::uint64_t View::widest() const {
    std::uint64_t most = 0;
    for (const std::string_view line : board) most = std::max<std::uint64_t>(most, morvane_api::utf8::count_lenient(line));
    return most;
}

std::expected<View, Decoded> decode_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, Decoded> decode_move(const Json& value) { return json::read_tree<Move>(value); }

// An entry that fails leaves no gap, so an index into the result need not match one into values.
std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, decode_move); }

Json encode(const Move& move) {
    Json out = Json::object();
    if (const Place* place = move.as_place()) {
        out["type"] = "place";
        out["row"] = place->row;
        out["column"] = place->column;
    } else {
        out["type"] = "resign";
    }
    return out;
}

std::string square_name(std::uint64_t row, std::uint64_t column) {
    // Column 3 gives 'd' and column 24 gives 'y'; from 25 on the letter stays 'z', so a large
    // column cannot run past the alphabet.
    const char letter = column <= 24 ? static_cast<char>('a' + column) : 'z';
    return letter + std::to_string(row + 1);
}

}  // namespace reversi

namespace morvane_api::json {

namespace {

constexpr std::array<std::string_view, 2> move_names = {"place", "resign"};

// ["place", row, column] or ["resign"].
bool read_move_array(Reader& r, reversi::Move& out) {
    if (!r.begin_array()) return false;
    // These two carry the state of the array from one next_element call to the next, so the same
    // pair must serve the tag and both numbers.
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("invalid length 0, expected a tagged variant of Move");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    if (tag == "resign") {
        out = reversi::Move::resign();
        return r.end_fixed_array();
    }
    if (tag != "place") return r.fail_here(unknown_variant(tag, move_names));
    reversi::Place place;
    std::uint64_t* fields[] = {&place.row, &place.column};
    // i counts the numbers after the tag: ["place", 2] stores row 2, then ends at i = 1 and is
    // reported as length 1 where 2 were expected.
    for (std::size_t i = 0; i < 2; ++i) {
        if (!r.next_element(first, done)) return false;
        if (done) return r.fail_here(invalid_length(i, "Place", 2));
        if (!r.read_integer(*fields[i], "u64")) return false;
    }
    out = reversi::Move{place};
    return r.end_fixed_array();
}

}  // namespace

bool Codec<reversi::Move>::read(Reader& r, reversi::Move& out) {
    const int c = r.peek();
    if (c == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    const std::string& tag = tagged.tag;
    const std::string& held = tagged.members;
    if (tag == "resign") {
        // held is not looked at in this branch, so other members beside a "resign" tag have no
        // effect on the move.
        out = reversi::Move::resign();
        return true;
    }
    if (tag != "place") return r.fail_here(unknown_variant(tag, move_names));
    reversi::Place place;
    if (!read_flattened(r, place, held)) return false;
    out = reversi::Move{place};
    return true;
}

}  // namespace morvane_api::json

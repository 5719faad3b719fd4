#include "protocols/reversi/src/lib/records.h"

#include "morvane-api/json/tree.h"
#include "morvane-api/text/utf8.h"

#include <algorithm>
#include <array>

namespace reversi {

char32_t View::at(std::uint64_t row, std::uint64_t column) const {
    if (row >= board.size()) return U'.';
    const std::string_view line = board[row];
    std::uint64_t index = 0;
    for (std::size_t i = 0; i < line.size(); ++index) {
        const auto step = morvane_api::utf8::next_lenient(line, i);
        if (index == column) return step.code;
        i += step.length;
    }
    return U'.';
}

std::uint64_t View::widest() const {
    std::uint64_t most = 0;
    for (const std::string_view line : board) most = std::max<std::uint64_t>(most, morvane_api::utf8::count_lenient(line));
    return most;
}

std::expected<View, Decoded> decode_view(const Json& value) {
    auto read = json::read<View>(json::text_of(value));
    if (!read) return std::unexpected(read.error().message);
    return std::move(*read);
}

std::expected<Move, Decoded> decode_move(const Json& value) {
    auto read = json::read<Move>(json::text_of(value));
    if (!read) return std::unexpected(read.error().message);
    return *read;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) {
    std::vector<Move> moves;
    moves.reserve(values.size());
    for (const auto& value : values)
        if (auto move = decode_move(value)) moves.push_back(*move);
    return moves;
}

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

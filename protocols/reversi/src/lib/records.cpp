#include "protocols/reversi/src/lib/records.h"

#include "morvane-api/json/tree.h"

#include <algorithm>
#include <array>

namespace reversi {

namespace {

// The length of the UTF-8 sequence a lead byte starts; a stray byte counts as one.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

char32_t decoded(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return lead < 0x80 ? char32_t(lead) : U'\uFFFD';
    char32_t value = lead & (0x7F >> bytes.size());
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        value = (value << 6) | (next & 0x3F);
    }
    return value;
}

}  // namespace

char32_t View::at(std::uint64_t row, std::uint64_t column) const {
    if (row >= board.size()) return U'.';
    const std::string_view line = board[row];
    std::uint64_t index = 0;
    for (std::size_t i = 0; i < line.size(); ++index) {
        const std::size_t length = std::min(sequence_length(static_cast<unsigned char>(line[i])), line.size() - i);
        if (index == column) return decoded(line.substr(i, length));
        i += length;
    }
    return U'.';
}

std::uint64_t View::widest() const {
    std::uint64_t most = 0;
    for (const std::string_view line : board) {
        std::uint64_t count = 0;
        for (std::size_t i = 0; i < line.size(); ++count) i += sequence_length(static_cast<unsigned char>(line[i]));
        most = std::max(most, count);
    }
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

/*
 * Converts positions and moves between JSON and the game's types. Most types are read through
 * their describe functions in the header, but a move's shape depends on its tag, so decode_move
 * ends up in the Codec at the bottom, and legal_moves runs decode_move on each listed value. That
 * codec accepts a tagged object or an array, while encode writes only the object form.
 */
#include "protocols/go/src/lib/records.h"

#include <algorithm>
#include <array>

#include "morvane-api/json/tree.h"
#include "morvane-api/text/utf8.h"

namespace gogame {

std::optional<char32_t> View::stone(std::uint64_t x, std::uint64_t y) const {
    // The board may hold fewer rows than size promises, so the row is checked against the rows
    // themselves before it is indexed.
    if (y >= board.size()) return std::nullopt;
    const auto cell = morvane_api::utf8::lenient_at(board[y], x);
    if (cell == U'.') return std::nullopt;
    return cell;
}

std::expected<View, Decoded> decode_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, Decoded> decode_move(const Json& value) { return json::read_tree<Move>(value); }

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, decode_move); }

Json encode(const Move& move) {
    Json out = Json::object();
    if (const Point* point = point_of(move)) {
        out["type"] = "place";
        Json at = Json::object();
        at["x"] = point->x;
        at["y"] = point->y;
        out["point"] = std::move(at);
    } else {
        out["type"] = std::holds_alternative<Pass>(move) ? "pass" : "resign";
    }
    return out;
}

std::string point_name(std::uint64_t x, std::uint64_t y, std::uint64_t size) {
    constexpr std::string_view letters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
    const char letter = x < letters.size() ? letters[x] : '?';
    // The subtraction is unsigned: without the test, y = 10 on 9 lines would wrap to a huge number
    // instead of giving 0. For x = 8, y = 0 on 9 lines the name is "J9", as "I" is skipped.
    return letter + std::to_string(y > size ? 0 : size - y);
}

}  // namespace gogame

namespace morvane_api::json {

namespace {

constexpr std::array<std::string_view, 3> move_names = {"place", "pass", "resign"};

// ["place", point], ["pass"] or ["resign"].
bool read_move_array(Reader& r, gogame::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    // first and done carry the position in the array from one call to the next, so the same pair
    // has to be passed each time.
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("invalid length 0, expected a tagged variant of Move");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    if (tag == "pass" || tag == "resign") {
        // out is written before the end of the array is checked, so callers must ignore it when
        // the result is false.
        out = tag == "pass" ? gogame::Move{gogame::Pass{}} : gogame::Move{gogame::Resign{}};
        return r.end_fixed_array();
    }
    if (tag != "place") return r.fail_here(unknown_variant(tag, move_names));
    gogame::Place place;
    if (!r.next_element(first, done)) return false;
    // The tag is not counted: ["place"] is reported as length 0 where 1 is expected.
    if (done) return r.fail_here(invalid_length(0, "Place", 1));
    if (!Codec<gogame::Point>::read(r, place.point)) return false;
    out = place;
    return r.end_fixed_array();
}

}  // namespace

bool Codec<gogame::Move>::read(Reader& r, gogame::Move& out) {
    const int c = r.peek();
    if (c == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    const std::string& tag = tagged.tag;
    const std::string& held = tagged.members;
    // For a pass or a resignation the held members are never read, so extra ones do not make the
    // move fail here.
    if (tag == "pass") {
        out = gogame::Pass{};
        return true;
    }
    if (tag == "resign") {
        out = gogame::Resign{};
        return true;
    }
    if (tag != "place") return r.fail_here(unknown_variant(tag, move_names));
    gogame::Place place;
    if (!read_flattened(r, place, held)) return false;
    out = place;
    return true;
}

}  // namespace morvane_api::json

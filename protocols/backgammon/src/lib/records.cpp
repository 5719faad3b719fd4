/*
 * Converts backgammon's records to and from JSON. Boards and shared moves are read through the
 * field descriptions in the header, while a move has its own codec because its fields depend on
 * its tag. One tag table serves both directions, and the writers build their objects key by key.
 */
#include "protocols/backgammon/src/lib/records.h"

#include <array>

#include "morvane-api/json/tree.h"

namespace backgammon {

namespace {

// Indexed by the numeric value of Kind, so the order must match the enum: Kind::Move is 3 and
// yields "move". Reordering only one of the two would change the wire tags without a compile
// error.
constexpr std::array<std::string_view, 10> TAGS = {"keep",   "reroll",  "roll",       "move",         "double",
                                                   "accept", "decline", "next_round", "resign_match", "resign"};

}  // namespace


std::optional<Color> Board::owner(std::uint8_t point) const {
    if (point < 1 || point > 24) return std::nullopt;
    const auto n = points[point - 1];
    if (n > 0) return Color::White;
    if (n < 0) return Color::Black;
    return std::nullopt;
}

std::uint32_t Board::count(std::uint8_t point) const {
    if (point < 1 || point > 24) return 0;
    // Widened before the sign is flipped, because the most negative 32-bit value has no positive
    // counterpart in 32 bits. A stored -3 gives 3.
    const std::int64_t n = points[point - 1];
    return static_cast<std::uint32_t>(n < 0 ? -n : n);
}

// There is no range check, so the kind must be one of the ten declared values.
std::string_view tag_of(Kind kind) { return TAGS[static_cast<std::size_t>(kind)]; }

std::expected<Board, std::string> read_board(const Json& value) { return json::read_tree<Board>(value); }
std::expected<Move, std::string> read_move(const Json& value) { return json::read_tree<Move>(value); }
std::expected<Shared, std::string> read_shared(const Json& value) { return json::read_tree<Shared>(value); }

Json write_checker_move(const CheckerMove& move) {
    Json out = Json::object();
    out["from"] = move.from;
    out["to"] = move.to;
    out["dice"] = move.dice;
    return out;
}

namespace {
Json written(const std::vector<CheckerMove>& moves) {
    Json list = Json::array();
    for (const auto& move : moves) list.push_back(write_checker_move(move));
    return list;
}
}  // namespace

Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = std::string(tag_of(move.kind));
    if (move.is_play()) out["moves"] = written(move.moves);
    return out;
}

Json write_shared(const Shared& shared) {
    Json out = Json::object();
    out["moves"] = written(shared.moves);
    return out;
}

}  // namespace backgammon

namespace morvane_api::json {

namespace {

using backgammon::Kind;

// The body of a play, read once its tag is known.
struct Body {
    std::vector<backgammon::CheckerMove> moves;
};

constexpr auto describe(std::type_identity<Body>) {
    return record<Body>("Move", defaulted("moves", &Body::moves));
}

// Searches the tags in enum order and casts the matching index back to a Kind. An unknown tag
// fails with an error built from all ten names, and out is left untouched.
bool kind_of(Reader& r, const std::string& tag, Kind& out) {
    for (std::size_t i = 0; i < backgammon::TAGS_COUNT; ++i) {
        if (backgammon::tag_of(static_cast<Kind>(i)) == tag) {
            out = static_cast<Kind>(i);
            return true;
        }
    }
    std::array<std::string_view, backgammon::TAGS_COUNT> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = backgammon::tag_of(static_cast<Kind>(i));
    return r.fail_here(unknown_variant(tag, names));
}

// ["move", [moves…]] or ["roll"]: the tag first, then the fields.
bool read_move_array(Reader& r, backgammon::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("invalid length 0, expected a tagged variant of Move");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    Kind kind{};
    if (!kind_of(r, tag, kind)) return false;
    out = backgammon::Move::of(kind);
    // Kinds other than Move carry no fields, so the array is closed straight after the tag.
    if (kind != Kind::Move) return r.end_fixed_array();
    if (!r.next_element(first, done)) return false;
    // A bare ["move"] is accepted as a play with no checker moves, which is a pass. The end of the
    // array has already been met here, so it is not closed again.
    if (done) return true;
    if (!Codec<std::vector<backgammon::CheckerMove>>::read(r, out.moves)) return false;
    return r.end_fixed_array();
}

}  // namespace

// Accepts both wire forms, choosing by the first character: an array goes to read_move_array,
// anything else is read as a tagged object. For the object, the other members are kept as text
// until the tag shows whether they matter.
bool Codec<backgammon::Move>::read(Reader& r, backgammon::Move& out) {
    const int c = r.peek();
    if (c == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    const std::string& tag = tagged.tag;
    const std::string& held = tagged.members;
    Kind kind{};
    if (!kind_of(r, tag, kind)) return false;
    // Replaces the whole move, so nothing from an earlier value of out survives. For other kinds
    // the held members are never looked at: a "roll" that also carries "moves" still ends with an
    // empty list and compares equal to Move::of(Kind::Roll).
    out = backgammon::Move::of(kind);
    if (kind != Kind::Move) return true;
    Body body;
    if (!read_flattened(r, body, held)) return false;
    out.moves = std::move(body.moves);
    return true;
}

}  // namespace morvane_api::json

/*
 * Turns Last Card's JSON into views and moves, and moves back into JSON. A move may arrive as a
 * tagged object or as an array; both readers try the moves without data first and read a play only
 * after that, and both report an unknown tag from the same list of names. Readers return false
 * once they have recorded a failure, and callers pass that straight up. Encoding always writes the
 * object form.
 */
#include "protocols/lastcard/src/lib/records.h"

#include <array>

#include "morvane-api/json/tree.h"

namespace lastcard {

std::optional<Colour> colour_named(std::string_view text) {
    for (const auto& [value, name] : describe_choice(std::type_identity<Colour>{}).values)
        if (name == text) return value;
    return std::nullopt;
}

std::string Card::face() const {
    switch (kind) {
    // A number card without a number gives an empty face instead of failing.
    case Kind::number: return number ? std::to_string(*number) : std::string();
    case Kind::skip: return "»";
    case Kind::reverse: return "⇄";
    case Kind::draw_two: return "+2";
    case Kind::wild: return "✦";
    case Kind::wild_four: return "+4";
    }
    return {};
}

// The card named first stays first, followed by the others in the order played.
std::vector<std::uint32_t> Play::cards() const {
    std::vector<std::uint32_t> ids{card};
    ids.insert(ids.end(), then.begin(), then.end());
    return ids;
}

// Inside a move, {} names no colour, as null does.
bool read_named_colour(json::Reader& r, std::optional<Colour>& out) {
    // Besides the usual forms, a colour may come as an object with the colour's name as its single
    // key and null as the value. A second key is an error, and out is set only once the object has
    // closed.
    if (r.peek() == '{') {
        if (!r.begin_object()) return false;
        bool first = true, done = false;
        std::string_view key;
        if (!r.next_key(first, done, key)) return false;
        if (done) {
            out.reset();
            return true;
        }
        Colour colour{};
        if (!json::match_choice(r, key, colour) || !r.colon()) return false;
        if (r.peek() != 'n') return r.fail_invalid_type("unit");
        if (!r.read_null()) return false;
        bool last_done = false;
        std::string_view more;
        if (!r.next_key(first, last_done, more)) return false;
        if (!last_done) return r.fail_here("expected value");
        out = colour;
        return true;
    }
    return json::Codec<std::optional<Colour>>::read(r, out);
}

bool read_flags(json::Reader& r, std::vector<std::uint8_t>& out) {
    if (r.peek() != '[') return r.fail_invalid_type("a sequence");
    if (!r.begin_array()) return false;
    // Cleared once the array has opened. A failure further on leaves the flags read so far in out,
    // so callers must go by the return value.
    out.clear();
    bool first = true;
    for (;;) {
        bool done = false;
        if (!r.next_element(first, done)) return false;
        if (done) return true;
        bool flag = false;
        if (!r.read_bool(flag)) return false;
        out.push_back(flag);
    }
}

std::expected<View, Decoded> decode_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, Decoded> decode_move(const Json& value) { return json::read_tree<Move>(value); }

Json encode(Colour colour) { return Json(std::string(json::wire_name(colour))); }

Json encode(const Move& move) {
    Json out = Json::object();
    if (const Play* play = move.as_play()) {
        out["type"] = "play";
        out["card"] = play->card;
        // Empty parts are left out: card 12 played alone becomes type "play" and card 12, with
        // neither "then" nor "colour".
        if (!play->then.empty()) out["then"] = play->then;
        if (play->colour) out["colour"] = encode(*play->colour);
        return out;
    }
    // Indexed by the position of the alternative in the move's kind, so the order here must match
    // that variant. The first entry only holds the place, since plays have already returned.
    static constexpr std::array<std::string_view, 5> TYPES = {"play", "draw", "keep", "pass", "resign"};
    out["type"] = std::string(TYPES[move.kind.index()]);
    return out;
}

}  // namespace lastcard

namespace morvane_api::json {

namespace {

constexpr std::array<std::string_view, 5> MOVE_NAMES = {"play", "draw", "keep", "pass", "resign"};

// The moves without data, by their tag; false for "play" and unknown tags.
bool plain_move(std::string_view tag, lastcard::Move& out) {
    if (tag == "draw") out = lastcard::Move::draw();
    else if (tag == "keep") out = lastcard::Move::keep();
    else if (tag == "pass") out = lastcard::Move::pass();
    else if (tag == "resign") out = lastcard::Move::resign();
    else return false;
    return true;
}

// ["play", card, then, colour] or ["draw"] and the other plain moves.
bool read_move_array(Reader& r, lastcard::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("invalid length 0, expected internally tagged enum Move");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    if (plain_move(tag, out)) return r.end_fixed_array();
    if (tag != "play") return r.fail_here(unknown_variant(tag, MOVE_NAMES));
    lastcard::Play play;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here(invalid_length(0, "variant Move::Play", 3));
    if (!r.read_integer(play.card, "u32")) return false;
    // The card is required, but the rest may be missing from the end: ["play", 7] is a play of
    // card 7 with no further cards and no colour. A colour can only follow a list, which may be
    // empty, and a fifth element is refused.
    if (!r.next_element(first, done)) return false;
    if (!done) {
        if (!Codec<std::vector<std::uint32_t>>::read(r, play.then)) return false;
        if (!r.next_element(first, done)) return false;
        if (!done) {
            if (!lastcard::read_named_colour(r, play.colour)) return false;
            if (!r.next_element(first, done)) return false;
            if (!done) return r.fail_here("invalid length 4, expected fewer elements in array");
        }
    }
    out = lastcard::Move{std::move(play)};
    return true;
}

}  // namespace

bool Codec<lastcard::Move>::read(Reader& r, lastcard::Move& out) {
    const int c = r.peek();
    if (c == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    const std::string& tag = tagged.tag;
    const std::string& held = tagged.members;
    // A move without data is settled by its tag alone; the other members are read only for a play.
    if (plain_move(tag, out)) return true;
    if (tag != "play") return r.fail_here(unknown_variant(tag, MOVE_NAMES));
    lastcard::Play play;
    if (!read_flattened(r, play, held)) return false;
    out = lastcard::Move{std::move(play)};
    return true;
}

}  // namespace morvane_api::json

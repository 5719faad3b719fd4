/*
 * Turns the server's JSON into views and moves, and moves back into JSON. The seat accessors stand
 * between the lists as received, which may be short or long, and callers that count on three
 * slots. A move arrives as an object or as an array; the array form is rewritten as the member
 * text of an object, so both end in read_kind. Both paths check the tag with members_of first,
 * because read_kind itself does not reject an unknown one.
 */
#include "protocols/skitgubbe/src/lib/records.h"

#include <algorithm>

#include "morvane-api/json/tree.h"

namespace skitgubbe {

std::optional<Seat> View::own() const {
    if (seat < 0) return std::nullopt;
    return static_cast<Seat>(seat);
}

// The result starts as three empty slots and the loop stops at the shorter of three and the row
// received. A row of one card gives that card and two empty slots; a row of five gives its first
// three.
std::array<std::optional<Card>, 3> View::face_up(Seat s) const {
    std::array<std::optional<Card>, 3> out{};
    if (s >= up.size()) return out;
    for (std::size_t i = 0; i < 3 && i < up[s].size(); ++i) out[i] = up[s][i];
    return out;
}

std::array<bool, 3> View::face_down(Seat s) const {
    std::array<bool, 3> out{false, false, false};
    if (s >= down.size()) return out;
    for (std::size_t i = 0; i < 3 && i < down[s].size(); ++i) out[i] = down[s][i].on;
    return out;
}

std::size_t View::up_count(Seat s) const {
    // Counting goes through face_up, so the answer stays within 0 to 3 even when the received row
    // is longer.
    const auto slots = face_up(s);
    return static_cast<std::size_t>(std::ranges::count_if(slots, [](const auto& c) { return c.has_value(); }));
}

std::size_t View::down_count(Seat s) const {
    const auto slots = face_down(s);
    return static_cast<std::size_t>(std::ranges::count(slots, true));
}

std::expected<View, Decoded> decode_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, Decoded> decode_move(const Json& value) { return json::read_tree<Move>(value); }

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, decode_move); }

// Moves compare member by member, and a Play's cards compare in order: the same cards listed in
// another order are a different move and are not found.
bool holds(const std::vector<Move>& moves, const Move& move) { return std::ranges::find(moves, move) != moves.end(); }

Json encode(const Move& move) {
    Json out = Json::object();
    std::visit(
        [&]<class K>(const K& kind) {
            if constexpr (std::is_same_v<K, Swap>) {
                out["type"] = "swap";
                out["hand"] = kind.hand;
                out["slot"] = kind.slot;
            } else if constexpr (std::is_same_v<K, Ready>) {
                out["type"] = "ready";
            } else if constexpr (std::is_same_v<K, Play>) {
                out["type"] = "play";
                out["cards"] = cards::cards_json(kind.cards);
            } else if constexpr (std::is_same_v<K, Turn>) {
                out["type"] = "turn";
                out["slot"] = kind.slot;
            } else if constexpr (std::is_same_v<K, Try>) {
                out["type"] = "try";
            } else {
                // This branch takes whatever kind is left, now just Take. A kind added to the
                // variant needs its own branch above, or it would be sent as "take".
                out["type"] = "take";
            }
        },
        move.kind);
    return out;
}

}  // namespace skitgubbe

namespace morvane_api::json {

namespace {

// These names go into the unknown-tag message, while members_of decides what is accepted; a new
// tag has to be added to both.
constexpr std::array<std::string_view, 6> move_names = {"swap", "ready", "play", "turn", "try", "take"};

// The member names of a kind in their order; none for an unknown tag.
std::optional<std::vector<std::string_view>> members_of(std::string_view tag) {
    if (tag == "swap") return std::vector<std::string_view>{"hand", "slot"};
    if (tag == "play") return std::vector<std::string_view>{"cards"};
    if (tag == "turn") return std::vector<std::string_view>{"slot"};
    // An empty list means a known tag without members, which callers must keep apart from nullopt,
    // the unknown tag.
    if (tag == "ready" || tag == "try" || tag == "take") return std::vector<std::string_view>{};
    return std::nullopt;
}

// Used in the message for too few members, which can arise only for a tag that has some, so the
// three tags without members need no case.
std::string variant_name(std::string_view tag) {
    if (tag == "swap") return "Swap";
    if (tag == "play") return "Play";
    return "Turn";
}

// The kind of the tag, its members read from the held text.
bool read_kind(Reader& r, std::string_view tag, const std::string& held, skitgubbe::Move& out) {
    if (tag == "swap") {
        skitgubbe::Swap swap;
        if (!read_flattened(r, swap, held)) return false;
        out.kind = swap;
    } else if (tag == "play") {
        skitgubbe::Play play;
        if (!read_flattened(r, play, held)) return false;
        out.kind = std::move(play);
    } else if (tag == "turn") {
        skitgubbe::Turn turn;
        if (!read_flattened(r, turn, held)) return false;
        out.kind = turn;
    } else if (tag == "ready") {
        out.kind = skitgubbe::Ready{};
    } else if (tag == "try") {
        out.kind = skitgubbe::Try{};
    } else {
        // Only "take" can reach this branch, since both callers have already turned away tags that
        // members_of does not know.
        out.kind = skitgubbe::Take{};
    }
    return true;
}

// ["swap", 2, 0], ["ready"]: the tag, then exactly the kind's members in their order.
bool read_move_array(Reader& r, skitgubbe::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("missing field `type`");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    std::vector<std::string_view> rest;
    for (;;) {
        if (!r.next_element(first, done)) return false;
        if (done) break;
        r.peek();
        const std::size_t start = r.offset();
        if (!r.skip_value(true)) return false;
        // Each value is kept as a slice of the input, not parsed, because its type is known only
        // once the tag has picked the kind.
        rest.push_back(r.input().substr(start, r.offset() - start));
    }
    const auto names = members_of(tag);
    if (!names) return r.fail_here(unknown_variant(tag, move_names));
    // Too many values and too few give different messages. ["ready", 5] fails with "invalid length
    // 1, expected 0 elements in sequence", ["swap", 2] with "invalid length 1, expected struct
    // variant Move::Swap with 2 elements".
    if (rest.size() != names->size()) {
        if (names->empty() || rest.size() > names->size())
            return r.fail_here("invalid length " + std::to_string(rest.size()) + ", expected " +
                               std::to_string(names->size()) + " element" + (names->size() == 1 ? "" : "s") +
                               " in sequence");
        return r.fail_here("invalid length " + std::to_string(rest.size()) + ", expected struct variant Move::" +
                           variant_name(tag) + " with " + std::to_string(names->size()) + " element" +
                           (names->size() == 1 ? "" : "s"));
    }
    // Pairs the values with the member names by position, without outer braces: ["swap", 2, 0]
    // becomes "hand":2,"slot":0. The length check above keeps the index into names within range.
    std::string held;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i > 0) held += ',';
        held += quoted_key((*names)[i]);
        held += ':';
        held += rest[i];
    }
    return read_kind(r, tag, held, out);
}

}  // namespace

bool Codec<skitgubbe::Move>::read(Reader& r, skitgubbe::Move& out) {
    if (r.peek() == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    // The tag must be checked before read_kind, which would otherwise read an unknown one as
    // "take".
    if (!members_of(tagged.tag)) return r.fail_here(unknown_variant(tagged.tag, move_names));
    return read_kind(r, tagged.tag, tagged.members, out);
}

}  // namespace morvane_api::json

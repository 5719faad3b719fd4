/*
 * Decodes the server's JSON into Views and Moves and encodes Moves as JSON objects. A view goes
 * through the generic tree reader, whose four-value arrays come back here to read_fixed by way of
 * read_four. A move's tag is first resolved to a kind number, then both wire shapes are reduced to
 * three member pointers so that one function, move_of, can check them. That number ties TAGS,
 * ARITY, MEMBERS, the switch and the alternatives of Move together, so they must change in step.
 */
#include "protocols/king/src/lib/records.h"

#include <array>
#include <string_view>

#include "morvane-api/json/tree.h"

namespace king {

// Fills out in place, so after a false return its leading entries may already be overwritten. The
// messages spell out 4 and 5, which fits because both callers below have N = 4.
template <class Int, std::size_t N>
bool read_fixed(json::Reader& r, std::array<Int, N>& out, std::string_view type_name) {
    if (r.peek() != '[') return r.fail_invalid_type("an array of length 4");
    if (!r.begin_array()) return false;
    bool first = true;
    for (std::size_t i = 0;; ++i) {
        bool done = false;
        if (!r.next_element(first, done)) return false;
        if (done) {
            // i counts the elements already read: [1,2,3] closes at i = 3 and reports invalid
            // length 3, while four values close at i = N.
            if (i == N) return true;
            return r.fail_here("invalid length " + std::to_string(i) + ", expected an array of length 4");
        }
        // Has to come before the read below, since out[N] would be past the end; a fifth element
        // fails here without being read.
        if (i == N) return r.fail_here("invalid length 5, expected an array of length 4");
        if (!r.read_integer(out[i], type_name)) return false;
    }
}

namespace {

// The order must equal that of Move's alternatives, because write_move indexes this with
// move.index(). The case numbers in move_of follow it too: "bid" is 2, as BidMove is.
constexpr std::string_view TAGS[] = {"play", "choose", "bid",       "pass",  "accept",
                                     "refuse", "ultimatum", "decline", "trump", "resign"};

std::expected<bool, Decoded> flag(const Json& value, std::string_view name) {
    if (!value.is_boolean()) return std::unexpected(json::invalid_type(value, "a boolean") + " for `" + std::string(name) + "`");
    return value.get<bool>();
}

// No pointer and a JSON null both give a successful result holding an empty optional; the error
// side is kept for a value of the wrong type.
std::expected<std::optional<std::string>, Decoded> optional_text(const Json* value) {
    if (!value || value->is_null()) return std::optional<std::string>{};
    if (!value->is_string()) return std::unexpected(json::invalid_type(*value, "a string"));
    return std::optional<std::string>{value->get<std::string>()};
}

std::expected<std::uint32_t, Decoded> count(const Json& value) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= 0xFFFFFFFFull)
        return static_cast<std::uint32_t>(value.get<std::uint64_t>());
    // A non-negative number may also be held as signed, so that form gets its own range check.
    // 4294967295 passes, while 4294967296 and -1 drop to the u32 error.
    if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= 0 &&
        value.get<std::int64_t>() <= 0xFFFFFFFFll)
        return static_cast<std::uint32_t>(value.get<std::int64_t>());
    return std::unexpected(json::invalid_type(value, "u32"));
}

// The move of kind i from its members by position (absent trailing ones are null).
std::expected<Move, Decoded> move_of(std::size_t kind, const Json* a, const Json* b, const Json* c) {
    switch (kind) {
    case 0: {
        // Only the object form can arrive without a card: the array form has already been held to
        // ARITY's minimum of one.
        if (!a) return std::unexpected("missing field `card`");
        auto card = cards::read_card(*a);
        if (!card) return std::unexpected(card.error());
        return Play{*card};
    }
    case 1: {
        Choose out;
        auto trump = optional_text(a);
        if (!trump) return std::unexpected(trump.error());
        out.trump = *trump;
        if (b) {
            auto down = flag(*b, "down");
            if (!down) return std::unexpected(down.error());
            out.down = *down;
        }
        // Unlike down, a null here leaves the optional empty. A given false is kept as false,
        // which is not the same as not given.
        if (c && !c->is_null()) {
            auto auction = flag(*c, "auction");
            if (!auction) return std::unexpected(auction.error());
            out.auction = *auction;
        }
        return out;
    }
    case 2: {
        if (!a) return std::unexpected("missing field `tricks`");
        auto tricks = count(*a);
        if (!tricks) return std::unexpected(tricks.error());
        BidMove out{*tricks, false};
        if (b) {
            auto down = flag(*b, "down");
            if (!down) return std::unexpected(down.error());
            out.down = *down;
        }
        return out;
    }
    case 3: return Pass{};
    case 4: return Accept{};
    case 5: return Refuse{};
    case 6: return Ultimatum{};
    case 7: return Decline{};
    case 8: {
        if (!a) return std::unexpected("missing field `trump`");
        if (!a->is_string()) return std::unexpected(json::invalid_type(*a, "a string"));
        return Trump{a->get<std::string>()};
    }
    // Kind 9, "resign", lands here. A kind added to TAGS needs its own case, or it would be read
    // as Resign.
    default: return Resign{};
    }
}

// The members each kind takes by position: at least, at most.
constexpr std::pair<std::size_t, std::size_t> ARITY[] = {{1, 1}, {0, 3}, {1, 2}, {0, 0}, {0, 0},
                                                         {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}};
constexpr std::array<std::array<std::string_view, 3>, 10> MEMBERS = {{{"card"},
                                                                     {"trump", "down", "auction"},
                                                                     {"tricks", "down"},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {"trump"},
                                                                     {}}};

}  // namespace


std::expected<View, Decoded> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, Decoded> read_move(const Json& value) {
    if (value.is_object()) {
        const auto type = value.find("type");
        if (type == value.end()) return std::unexpected("missing field `type`");
        auto kind = json::variant_of(*type, TAGS);
        if (!kind) return std::unexpected(kind.error());
        std::array<const Json*, 3> members{};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto name = MEMBERS[*kind][i];
            // Empty slots pad the kinds with fewer than three members. Names a kind does not list
            // are never looked up, so extra members of the object are ignored.
            if (name.empty()) continue;
            const auto found = value.find(std::string(name));
            if (found != value.end()) members[i] = &*found;
        }
        // An object's null `down` is a wrong kind, not an absent member.
        return move_of(*kind, members[0], members[1], members[2]);
    }
    if (value.is_array()) {
        if (value.empty()) return std::unexpected("invalid length 0, expected a tagged variant of Move");
        auto kind = json::variant_of(value[0], TAGS);
        if (!kind) return std::unexpected(kind.error());
        const std::size_t given = value.size() - 1;
        const auto [least, most] = ARITY[*kind];
        // ["bid", 8] has given = 1, within 1 to 2, and becomes 8 tricks with down false; ["pass",
        // 1] exceeds its maximum of 0 and fails.
        if (given < least || given > most)
            return std::unexpected("invalid length " + std::to_string(given) + ", expected " +
                                   std::to_string(most) + " members of " + std::string(TAGS[*kind]));
        std::array<const Json*, 3> members{};
        for (std::size_t i = 0; i < given; ++i) members[i] = &value[i + 1];
        return move_of(*kind, members[0], members[1], members[2]);
    }
    return std::unexpected(json::invalid_type(value, "internally tagged enum Move"));
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = std::string(TAGS[move.index()]);
    if (const auto* play = std::get_if<Play>(&move)) {
        out["card"] = play->card;
    } else if (const auto* choose = std::get_if<Choose>(&move)) {
        if (choose->trump) out["trump"] = *choose->trump;
        if (choose->down) out["down"] = true;
        // Written whenever set, false included, so that reading it back gives an equal Choose. A
        // false down can be dropped because its absence already reads as false.
        if (choose->auction) out["auction"] = *choose->auction;
    } else if (const auto* bid = std::get_if<BidMove>(&move)) {
        out["tricks"] = bid->tricks;
        if (bid->down) out["down"] = true;
    } else if (const auto* trump = std::get_if<Trump>(&move)) {
        out["trump"] = trump->trump;
    }
    return out;
}

// Equality covers the kind and its members, so a Choose whose auction is false does not match one
// where auction is absent.
bool contains(const std::vector<Move>& moves, const Move& move) {
    for (const auto& m : moves)
        if (m == move) return true;
    return false;
}

void hash_into(cards::finished::Hasher& h, const Laid& laid) {
    cards::finished::hash_into(h, laid.seat);
    cards::finished::hash_into(h, laid.card);
}

void hash_into(cards::finished::Hasher& h, const LastTrick& trick) {
    cards::finished::hash_into(h, trick.winner);
    cards::finished::hash_into(h, trick.cards);
}

}  // namespace king

namespace morvane_api::json {

// read_fixed is a template defined only in this file, so the header's Codec reaches it through
// these two plain overloads. They differ in the integer type and in its name for error messages.
bool read_four(Reader& r, king::Fours& out) { return king::read_fixed(r, out.values, "u32"); }
bool read_four(Reader& r, king::Scores& out) { return king::read_fixed(r, out.values, "i64"); }

}  // namespace morvane_api::json

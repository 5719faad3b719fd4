/*
 * Moves game state and moves between JSON and the typed records, and answers small questions about
 * them. A view is parsed whole by its described fields and then held against the size bounds, so a
 * View from read_view() has passed both. Moves need their own codec because they arrive in two
 * shapes, an object or an array; both shapes are split into a tag and the raw text of the fields,
 * and end in bare() for moves without fields or in fielded() for the others. start() and target()
 * reduce a move to the two places that the lifting of cards works with.
 */
#include "protocols/zovivove/src/lib/records.h"

#include <algorithm>

#include "morvane-api/json/tree.h"
#include "protocols/zovivove/src/lib/texts.h"

namespace zovivove {

namespace {

// discards_of() returns a reference, so its empty answer needs an object that outlives the call.
const Four EMPTY_FOUR{};

// Indexed by the variant's index in write_move(), so the order must match the alternatives of
// Move.
constexpr std::array<std::string_view, 4> TAGS = {"build", "discard", "pass", "resign"};

bool short_enough(const Pile& pile) { return pile.size() <= MOST_CARDS; }

}  // namespace

std::optional<std::uint64_t> View::own() const {
    if (seat < 0 || static_cast<std::uint64_t>(seat) >= seats()) return std::nullopt;
    return static_cast<std::uint64_t>(seat);
}

const Four& View::discards_of(std::uint64_t s) const { return s < discards.size() ? discards[s] : EMPTY_FOUR; }

// A named winner settles the question alone. Otherwise a fewest list of {2} makes seat 2 the
// winner, while {1, 2} is shared and no seat has won.
bool View::won(std::uint64_t s) const {
    if (winner_seat) return *winner_seat == s;
    return fewest.size() == 1 && fewest.front() == s;
}

// A build from the hand that names no card counts as the joker, and one from a discard pile that
// names no index counts as pile 0.
std::optional<Spot> start(const Move& move) {
    if (const auto* build = std::get_if<Build>(&move)) {
        switch (build->from) {
            case Source::Hand: return Spot::hand(build->card.value_or(JOKER));
            case Source::Stock: return Spot::stock();
            case Source::Discard: return Spot::discard(build->discard.value_or(0));
        }
    }
    if (const auto* discard = std::get_if<Discard>(&move)) return Spot::hand(discard->card);
    return std::nullopt;
}

std::optional<Target> target(const Move& move) {
    if (const auto* build = std::get_if<Build>(&move)) return Target::pile(build->pile);
    if (const auto* discard = std::get_if<Discard>(&move)) return Target::discard(discard->discard);
    return std::nullopt;
}

// The limits are inclusive: 6 entries in a per-seat list and 256 cards in a pile or hand still
// pass. Each list is measured by itself, so this does not show that the lists have equal lengths;
// the View accessors check the index for that reason.
bool bounded(const View& view) {
    for (const std::size_t n : {view.hands.size(), view.stocks.size(), view.stock_tops.size(), view.discards.size(),
                                view.out.size(), view.fewest.size()})
        if (n > MOST_SEATS) return false;
    if (view.hand.size() > MOST_CARDS) return false;
    if (!std::ranges::all_of(view.building.piles, short_enough)) return false;
    return std::ranges::all_of(view.discards, [](const Four& four) { return std::ranges::all_of(four.piles, short_enough); });
}

std::expected<View, std::string> read_view(const Json& value) {
    auto read = json::read_tree<View>(value);
    if (!read) return std::unexpected(std::move(read.error()));
    // The bounds are tested once the whole tree has been read, so a view that is malformed gets
    // the reader's message rather than the one about size.
    if (!bounded(*read))
        return std::unexpected(text_now("zovivove.too_large", {{"seats", std::to_string(MOST_SEATS)},
                                                               {"cards", std::to_string(MOST_CARDS)}}));
    return std::move(*read);
}

std::expected<Move, std::string> read_move(const Json& value) { return json::read_tree<Move>(value); }

Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = TAGS[move.index()];
    if (const auto* build = std::get_if<Build>(&move)) {
        out["from"] = json::wire_name(build->from);
        if (build->card) out["card"] = *build->card;
        if (build->discard) out["discard"] = *build->discard;
        out["pile"] = build->pile;
    } else if (const auto* discard = std::get_if<Discard>(&move)) {
        out["card"] = discard->card;
        out["discard"] = discard->discard;
    }
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

bool contains(std::span<const Move> moves, const Move& move) { return std::ranges::find(moves, move) != moves.end(); }

}  // namespace zovivove

namespace morvane_api::json {

namespace {

constexpr std::array<std::string_view, 4> move_names = {"build", "discard", "pass", "resign"};

// An empty result is no error yet: the caller goes on to fielded(), which refuses a tag that it
// does not know either.
std::optional<zovivove::Move> bare(std::string_view tag) {
    if (tag == "pass") return zovivove::Pass{};
    if (tag == "resign") return zovivove::Resign{};
    return std::nullopt;
}

// The variant's fields: from the array's further elements, or the members set aside.
template <class R>
bool read_fields(Reader& r, const std::string& held, bool array, zovivove::Move& out) {
    // The fields go into a local first, so a failed read leaves the caller's move as it was.
    R read;
    if (array) {
        Reader inner(held);
        // The inner reader counts positions within the held text, so just its message is passed on
        // and the failure is raised on the outer reader.
        if (!Codec<R>::read(inner, read)) return r.fail_here(inner.error().message);
    } else if (!read_flattened(r, read, held)) {
        return false;
    }
    out = read;
    return true;
}

bool fielded(Reader& r, const std::string& tag, const std::string& held, bool array, zovivove::Move& out) {
    if (tag == "build") return read_fields<zovivove::Build>(r, held, array, out);
    if (tag == "discard") return read_fields<zovivove::Discard>(r, held, array, out);
    return r.fail_here(unknown_variant(tag, move_names));
}

// ["build", "stock", null, null, 2]: the tag, then the variant's fields in their order.
bool read_move_array(Reader& r, zovivove::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("missing field `type`");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    std::size_t rest = 0;
    // The fields are gathered as raw text into an array without the tag: ["build", "stock", null,
    // null, 2] becomes ["stock",null,null,2], with rest at 4.
    std::string held = "[";
    for (;;) {
        if (!r.next_element(first, done)) return false;
        if (done) break;
        r.peek();
        const std::size_t from = r.offset();
        if (!r.skip_value(true)) return false;
        if (rest++ > 0) held.push_back(',');
        held.append(r.input().substr(from, r.offset() - from));
    }
    held.push_back(']');
    if (auto move = bare(tag)) {
        // A move without fields must stand alone, so ["pass", 1] fails with a length of 1.
        if (rest != 0) return r.fail_here("invalid length " + std::to_string(rest) + ", expected 0 elements in sequence");
        out = *move;
        return true;
    }
    return fielded(r, tag, held, true, out);
}

}  // namespace

bool Codec<zovivove::Four>::read(Reader& r, zovivove::Four& out) {
    if (r.peek() != '[') return r.fail_invalid_type("four piles");
    if (!r.begin_array()) return false;
    bool first = true;
    std::size_t n = 0;
    for (;;) {
        bool done = false;
        if (!r.next_element(first, done)) return false;
        if (done) break;
        // Tested before the element is read, because a fifth pile would be written past the end of
        // the array.
        if (n == 4) return r.fail_here("invalid length, expected 4 piles");
        if (!Codec<zovivove::Pile>::read(r, out.piles[n])) return false;
        ++n;
    }
    if (n != 4) return r.fail_here("invalid length " + std::to_string(n) + ", expected 4 piles");
    return true;
}

bool Codec<zovivove::Move>::read(Reader& r, zovivove::Move& out) {
    if (r.peek() == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    if (auto move = bare(tagged.tag)) {
        out = *move;
        return true;
    }
    return fielded(r, tagged.tag, tagged.members, false, out);
}

}  // namespace morvane_api::json

/*
 * Turns the server's JSON into table records and moves, and moves back into JSON. A state goes
 * through decode_view, which reads the JSON text into a View and rewords one kind of error; the
 * view then answers questions about seats and piles from its own lists of cards. Moves come in
 * through decode_move or legal_moves, both of which end in the Codec at the bottom, and go out
 * through encode. The tag names in encode, bare, carded and move_names have to agree, or a move
 * sent out would not read back.
 */
#include "protocols/sjuan/src/lib/records.h"

#include <algorithm>

#include "morvane-api/json/tree.h"

namespace sjuan {

namespace {

// The ranks run from the seven outward because View::pile walks them backwards: the king is looked
// at first here, and the ace first in LOWER.
constexpr std::uint8_t UPPER[] = {8, 9, 10, 11, 12, 13};
constexpr std::uint8_t SEVEN[] = {7};
constexpr std::uint8_t LOWER[] = {6, 5, 4, 3, 2, 1};

// pile() lists the farthest card first, so front() is the top. The pile is closed when that top is
// the end card itself: with 8, 9 and 13 present it is closed with a count of 3. The seven passes 7
// as its last rank and so never closes.
std::optional<Pile> pile_of(const View& view, Suit suit, std::span<const std::uint8_t> ranks, std::uint8_t last) {
    const auto present = view.pile(suit, ranks);
    if (present.empty()) return std::nullopt;
    return Pile{present.size(), present.front(), last != 7 && present.front().card.rank == last};
}

// The shared reader calls an over-long record array "trailing characters"; the game's
// message names the array's length. Records are walked in reading order.
std::optional<std::string> over_long(const Json& value, std::size_t fields,
                                     std::initializer_list<std::pair<std::string_view, std::size_t>> parts) {
    const auto length = [](std::size_t n) {
        return "invalid length " + std::to_string(n) + ", expected fewer elements in array";
    };
    // A value that is not an array passes here; its length is not what went wrong.
    const auto part = [&](const Json& inner, std::size_t count) -> std::optional<std::string> {
        if (inner.is_array() && inner.size() > count) return length(inner.size());
        return std::nullopt;
    };
    // In the array form a field is known by its position alone. The positions 6, 8 and 9 belong to
    // owed, given and last in the order View's describe lists them, so the caller must name the
    // parts in that order, and no more than three of them.
    if (value.is_array()) {
        std::size_t i = 0;
        for (const auto& [key, count] : parts) {
            (void)key;
            // View's parts stand at 6, 8 and 9.
            static constexpr std::size_t at[] = {6, 8, 9};
            if (at[i] < value.size() && at[i] < fields)
                if (auto found = part(value[at[i]], count)) return found;
            ++i;
        }
        // The outer length comes after the parts, since a reader going from front to back meets an
        // over-long inner record before the surplus at the end.
        if (value.size() > fields) return length(value.size());
        return std::nullopt;
    }
    if (value.is_object())
        for (const auto& [key, inner] : value.items())
            for (const auto& [name, count] : parts)
                if (key == name)
                    if (auto found = part(inner, count)) return found;
    return std::nullopt;
}

}  // namespace

// The sign is tested before the cast: -1 would otherwise become 18446744073709551615 and count as
// a seat.
std::optional<std::uint64_t> View::own() const {
    if (!seat || *seat < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*seat);
}

Spot View::spot(const Card& card) const {
    // laid is searched first, so a card found in both lists counts as Laid.
    if (std::ranges::find(laid, card) != laid.end()) return Spot::Laid;
    if (std::ranges::find(gone, card) != gone.end()) return Spot::Gone;
    return Spot::Absent;
}

std::vector<Placed> View::pile(Suit suit, std::span<const std::uint8_t> ranks) const {
    std::vector<Placed> out;
    // Walking the ranks in reverse puts the farthest card first: for UPPER with 8, 9 and 10
    // present the result is 10, 9, 8. Gaps are skipped, so the present cards need not be adjacent.
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) {
        const Card card{suit, *rank};
        const Spot at = spot(card);
        if (at != Spot::Absent) out.push_back({card, at});
    }
    return out;
}

Piles View::piles(Suit suit) const {
    // The order above, seven, below is fixed by Piles; SjuanTable::column picks the entries by
    // index.
    return {pile_of(*this, suit, UPPER, 13), pile_of(*this, suit, SEVEN, 7), pile_of(*this, suit, LOWER, 1)};
}

bool View::won(std::uint64_t s) const { return std::ranges::find(winner_seats, s) != winner_seats.end(); }

std::expected<View, Decoded> decode_view(const Json& value) {
    auto read = json::read<View>(json::text_of(value));
    if (!read) {
        // This one message is replaced, and only if over_long finds an array to name; otherwise
        // the reader's own words stand. The 12 is the number of fields in View's describe and has
        // to change with it.
        if (read.error().message == "trailing characters")
            if (auto named = over_long(value, 12, {{"owed", 2}, {"given", 2}, {"last", 4}})) return std::unexpected(*named);
        return std::unexpected(read.error().message);
    }
    return std::move(*read);
}

std::expected<Move, Decoded> decode_move(const Json& value) { return json::read_tree<Move>(value); }

// An entry that fails to decode is left out without an error, so one unknown kind of move does not
// cost the player the others.
std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, decode_move); }

bool holds(const std::vector<Move>& moves, const Move& move) { return std::ranges::find(moves, move) != moves.end(); }

Json encode(const Move& move) {
    Json out = Json::object();
    std::visit(
        [&]<class K>(const K& kind) {
            if constexpr (std::is_same_v<K, Play>) {
                out["type"] = "play";
                out["card"] = kind.card;
            } else if constexpr (std::is_same_v<K, Give>) {
                out["type"] = "give";
                out["card"] = kind.card;
            } else if constexpr (std::is_same_v<K, Pass>) {
                out["type"] = "pass";
            } else if constexpr (std::is_same_v<K, Stop>) {
                out["type"] = "stop";
            } else {
                // The last branch takes whatever the branches above do not name, today just
                // Resign. A new kind of move needs its own branch, or it would be sent as a
                // resignation.
                out["type"] = "resign";
            }
        },
        move.kind);
    return out;
}

}  // namespace sjuan

namespace morvane_api::json {

namespace {

// The card of a play or a gift, read from the members set aside.
struct Carded {
    cards::Card card;
};

constexpr auto describe(std::type_identity<Carded>) {
    return record<Carded>("Move", with_reader(required("card", &Carded::card), &cards::read_card_in_move));
}

constexpr std::array<std::string_view, 5> move_names = {"play", "give", "pass", "stop", "resign"};

// The moves without a card, by tag; none for play, give and unknown tags.
std::optional<sjuan::Move> bare(std::string_view tag) {
    if (tag == "pass") return sjuan::Move::pass();
    if (tag == "stop") return sjuan::Move::stop();
    if (tag == "resign") return sjuan::Move::resign();
    return std::nullopt;
}

sjuan::Move carded(std::string_view tag, cards::Card card) {
    // Any tag but "play" becomes a gift, so callers must have turned away unknown tags first.
    return tag == "play" ? sjuan::Move::play(card) : sjuan::Move::give(card);
}

// ["play", card], ["pass"].
bool read_move_array(Reader& r, sjuan::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("missing field `type`");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    // The other elements, set aside: the first one's text is kept for a card.
    std::size_t rest = 0;
    // A view into the reader's input, not a copy; it is parsed below by a second reader while that
    // input still exists.
    std::string_view held;
    for (;;) {
        if (!r.next_element(first, done)) return false;
        if (done) break;
        r.peek();
        const std::size_t start = r.offset();
        if (!r.skip_value(true)) return false;
        // Later elements are skipped and counted but not kept: ["play", a, b] ends with rest at 2
        // and held on a.
        if (rest++ == 0) held = r.input().substr(start, r.offset() - start);
    }
    // Tags without a card accept nothing after them: ["pass", 1] fails with length 1.
    if (auto move = bare(tag)) {
        if (rest != 0) return r.fail_here("invalid length " + std::to_string(rest) + ", expected 0 elements in sequence");
        out = *move;
        return true;
    }
    if (tag != "play" && tag != "give") return r.fail_here(unknown_variant(tag, move_names));
    if (rest == 0)
        return r.fail_here(std::string("invalid length 0, expected struct variant Move::") +
                           (tag == "play" ? "Play" : "Give") + " with 1 element");
    if (rest > 1) return r.fail_here("invalid length " + std::to_string(rest) + ", expected 1 element in sequence");
    Reader inner(held);
    cards::Card card;
    // The inner reader holds its own error, so its message is raised again on r, the reader the
    // caller asks.
    if (!cards::read_card_in_move(inner, card)) return r.fail_here(inner.error().message);
    out = carded(tag, card);
    return true;
}

}  // namespace

bool Codec<sjuan::Move>::read(Reader& r, sjuan::Move& out) {
    const int c = r.peek();
    if (c == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    const std::string& tag = tagged.tag;
    const std::string& held = tagged.members;
    // In the object form the members held back are not looked at for a move without a card,
    // whereas the array form counts its extra elements.
    if (auto move = bare(tag)) {
        out = *move;
        return true;
    }
    if (tag != "play" && tag != "give") return r.fail_here(unknown_variant(tag, move_names));
    Carded read;
    if (!read_flattened(r, read, held)) return false;
    out = carded(tag, read.card);
    return true;
}

}  // namespace morvane_api::json

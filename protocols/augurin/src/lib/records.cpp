/*
 * Moves Augurin's cards, moves and views between JSON and typed records, and feeds cards and
 * tricks to a hasher. Reading a card or a move ends in the Codec specialisations at the bottom: a
 * move may be an object with a `type` key or an array led by its tag, and a card is tried against
 * three shapes in turn. Writing yields the object form only. Parsing settles the shape of a move,
 * not whether it may be made; `is_legal` looks it up in the list of legal moves for that.
 */
#include "protocols/augurin/src/lib/records.h"

#include <algorithm>
#include <array>

#include "morvane-api/json/tree.h"

namespace augurin {

namespace json = morvane_api::json;

// A trump text that matches no suit name gives none, the same as no trump at all; a caller that
// must tell the two apart has to look at `trump` itself.
std::optional<Suit> View::trump_suit() const {
    if (!trump) return std::nullopt;
    for (const Suit s : cards::SUITS)
        if (*trump == cards::json_name(s)) return s;
    return std::nullopt;
}

void hash_into(cards::finished::Hasher& h, const Card& card) {
    // The kind goes in first so that a Star and a Fool with the same number feed different data.
    // The suit follows only for a numbered card, since it means nothing for the others and must
    // not change their hash.
    h.write_u64(static_cast<std::uint64_t>(card.kind));
    if (card.is_numbered()) cards::finished::hash_into(h, card.suit);
    cards::finished::hash_into(h, card.number);
}

void hash_into(cards::finished::Hasher& h, const LastTrick& trick) {
    cards::finished::hash_into(h, trick.winner);
    // The count goes in before the cards, so tricks of different lengths stay distinct and
    // whatever is hashed next cannot pass for another card.
    h.write_u64(trick.cards.size());
    for (const auto& laid : trick.cards) {
        cards::finished::hash_into(h, laid.seat);
        hash_into(h, laid.card);
    }
}

std::expected<View, std::string> read_view(const Json& value) {
    // The record reader stops an over-long array at its first extra element; the
    // message names the whole length instead.
    if (value.is_array() && value.size() > VIEW_FIELDS) {
        // The leading fields are read first, so an error inside one of them is reported in
        // preference to the excess length.
        auto head = json::read_tree<View>(Json(std::vector<Json>(value.begin(), value.begin() + VIEW_FIELDS)));
        if (!head) return head;
        return std::unexpected("invalid length " + std::to_string(value.size()) + ", expected fewer elements in array");
    }
    return json::read_tree<View>(value);
}

std::expected<Move, std::string> read_move(const Json& value) { return json::read_tree<Move>(value); }

std::expected<Card, std::string> read_card(const Json& value) { return json::read_tree<Card>(value); }

void to_json(Json& out, const Card& card) {
    out = Json::object();
    switch (card.kind) {
    case Card::Kind::Numbered:
        out["suit"] = cards::json_name(card.suit);
        out["rank"] = card.number;
        break;
    case Card::Kind::Star: out["star"] = card.number; break;
    case Card::Kind::Fool: out["fool"] = card.number; break;
    }
}

Json write_move(const Move& move) {
    Json out = Json::object();
    std::visit(
        [&]<class K>(const K& kind) {
            if constexpr (std::is_same_v<K, Trump>) {
                out["type"] = "trump";
                out["suit"] = cards::json_name(kind.suit);
            } else if constexpr (std::is_same_v<K, Bid>) {
                out["type"] = "bid";
                out["tricks"] = kind.tricks;
            } else if constexpr (std::is_same_v<K, Play>) {
                out["type"] = "play";
                // The card is converted by `to_json` above, so its keys are those `Codec<Card>`
                // reads back.
                out["card"] = kind.card;
            } else {
                // Takes whatever alternative is left, which is Resign. A new kind of move needs
                // its own branch before this one, or it would be written as a resignation.
                out["type"] = "resign";
            }
        },
        move);
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

bool is_legal(const std::vector<Move>& moves, const Move& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace augurin

namespace morvane_api::json {

namespace {

// This and the next two records are the shapes a card may have in JSON. Their fields are required,
// which is what lets a failed read tell one shape from another.
struct Numbered {
    cards::Suit suit = cards::Suit::Spades;
    std::uint8_t rank = 0;
};
struct Starred {
    std::uint8_t star = 0;
};
struct Fooled {
    std::uint8_t fool = 0;
};
constexpr auto describe(std::type_identity<Numbered>) {
    return record<Numbered>("Numbered", required("suit", &Numbered::suit), required("rank", &Numbered::rank));
}
constexpr auto describe(std::type_identity<Starred>) {
    return record<Starred>("Star", required("star", &Starred::star));
}
constexpr auto describe(std::type_identity<Fooled>) {
    return record<Fooled>("Fool", required("fool", &Fooled::fool));
}

template <class T>
bool fits(std::string_view text, T& out) {
    // A reader of its own keeps a failed try from moving the outer reader or leaving an error in
    // it. `out` may be half filled after a failure, so use it only when the result is true.
    Reader inner(text);
    return Codec<T>::read(inner, out) && inner.finish();
}

// The fields of the moves that carry one, read from the members set aside.
struct Suited {
    cards::Suit suit = cards::Suit::Spades;
};
struct Counted {
    std::uint32_t tricks = 0;
};
struct Carded {
    augurin::Card card;
};
constexpr auto describe(std::type_identity<Suited>) {
    return record<Suited>("Trump", with_reader(required("suit", &Suited::suit), &cards::read_suit_in_move));
}
constexpr auto describe(std::type_identity<Counted>) { return record<Counted>("Bid", required("tricks", &Counted::tricks)); }
constexpr auto describe(std::type_identity<Carded>) { return record<Carded>("Play", required("card", &Carded::card)); }

// The order is fixed: `kind_of` returns the index, and both move readers compare it with literal
// numbers, 0 for trump up to 3 for resign.
constexpr std::array<std::string_view, 4> MOVE_NAMES = {"trump", "bid", "play", "resign"};

std::optional<std::size_t> kind_of(std::string_view tag) {
    for (std::size_t i = 0; i < MOVE_NAMES.size(); ++i)
        if (MOVE_NAMES[i] == tag) return i;
    return std::nullopt;
}

// ["bid", 3], ["play", card], ["resign"].
bool read_move_array(Reader& r, augurin::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("missing field `type`");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    std::size_t rest = 0;
    std::string_view held;
    for (;;) {
        if (!r.next_element(first, done)) return false;
        if (done) break;
        r.peek();
        const std::size_t start = r.offset();
        if (!r.skip_value(true)) return false;
        // Only the first value after the tag is kept, as a slice of the input; later ones are just
        // counted, so that the length error can give the full number. For ["bid", 3, 4] `held` is
        // "3" and `rest` ends at 2.
        if (rest++ == 0) held = r.input().substr(start, r.offset() - start);
    }
    // The tag is judged after the whole array has been walked, so broken JSON further on is
    // reported before an unknown tag.
    const auto kind = kind_of(tag);
    if (!kind) return r.fail_here(unknown_variant(tag, MOVE_NAMES));
    // Resign carries no value: ["resign", 1] fails with length 1 where 0 was expected.
    if (*kind == 3) {
        if (rest != 0) return r.fail_here("invalid length " + std::to_string(rest) + ", expected 0 elements in sequence");
        out = augurin::Resign{};
        return true;
    }
    if (rest != 1) return r.fail_here("invalid length " + std::to_string(rest) + ", expected 1 element in sequence");
    Reader inner(held);
    bool ok = false;
    if (*kind == 0) {
        cards::Suit suit{};
        ok = cards::read_suit(inner, suit);
        if (ok) out = augurin::Trump{suit};
    } else if (*kind == 1) {
        std::uint32_t n = 0;
        ok = Codec<std::uint32_t>::read(inner, n);
        if (ok) out = augurin::Bid{n};
    } else {
        augurin::Card card;
        ok = Codec<augurin::Card>::read(inner, card);
        if (ok) out = augurin::Play{card};
    }
    // `inner` has seen only the held slice, so its message is raised again on `r`, the reader
    // whose error the caller sees.
    return ok || r.fail_here(inner.error().message);
}

}  // namespace

bool Codec<augurin::Card>::read(Reader& r, augurin::Card& out) {
    // Untagged: the variant is the first whose keys read, numbered, then Joker, then Pass.
    const int c = r.peek();
    if (c != '{' && c != '[') return r.fail_invalid_type("an untagged enum Card");
    const std::size_t start = r.offset();
    // Skipping the value once on `r` leaves it past the card whichever shape fits, while each try
    // starts afresh on the same slice.
    if (!r.skip_value(true)) return false;
    const std::string_view text = r.input().substr(start, r.offset() - start);
    // For {"fool": 1} this try fails for want of `suit` and `rank`, the next for want of `star`,
    // and the third fits.
    if (Numbered n; fits(text, n)) {
        out = augurin::Card::numbered(n.suit, n.rank);
        return true;
    }
    if (Starred s; fits(text, s)) {
        out = augurin::Card::star(s.star);
        return true;
    }
    if (Fooled f; fits(text, f)) {
        out = augurin::Card::fool(f.fool);
        return true;
    }
    return r.fail_here("data did not match any variant of untagged enum Card");
}

bool Codec<augurin::Move>::read(Reader& r, augurin::Move& out) {
    if (r.peek() == '[') return read_move_array(r, out);
    Tagged tagged;
    // Sets the tag apart from the other members, since the record to read them into is known only
    // once the tag is.
    if (!read_tagged(r, "Move", tagged)) return false;
    const auto kind = kind_of(tagged.tag);
    if (!kind) return r.fail_here(unknown_variant(tagged.tag, MOVE_NAMES));
    switch (*kind) {
    case 0: {
        Suited s;
        if (!read_flattened(r, s, tagged.members)) return false;
        out = augurin::Trump{s.suit};
        return true;
    }
    case 1: {
        Counted n;
        if (!read_flattened(r, n, tagged.members)) return false;
        out = augurin::Bid{n.tricks};
        return true;
    }
    case 2: {
        Carded p;
        if (!read_flattened(r, p, tagged.members)) return false;
        out = augurin::Play{p.card};
        return true;
    }
    // `kind_of` gives no index above 3, so this is resign. Its other members are not looked at
    // here, whereas the array form refuses extra elements.
    default: out = augurin::Resign{}; return true;
    }
}

}  // namespace morvane_api::json

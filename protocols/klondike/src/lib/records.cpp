/*
 * Turns the server's JSON into Klondike's views and moves, and a chosen move back into JSON. A
 * listed move passes from legal_moves through read_move to the Move codec, whose piles go through
 * the Pile codec to read_pile. Writing goes the other way through write_move and pile_text, so the
 * names on both sides must agree. Bad input comes back as an error message, except in legal_moves,
 * which drops it.
 */
#include "protocols/klondike/src/lib/records.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "morvane-api/json/tree.h"

namespace klondike {

namespace {

constexpr std::string_view TABLEAU = "tableau-";
constexpr std::string_view FOUNDATION = "foundation-";

// At least one digit, one leading "+" allowed, within 64 bits.
std::optional<std::uint64_t> unsigned_decimal(std::string_view digits) {
    // from_chars accepts no plus sign, so one is removed here. "+3" gives 3, while "++3" still
    // fails the digit test.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    // The empty test is needed because all_of is true for no characters. It also refuses a lone
    // "+".
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Overflow ends here: 18446744073709551616 is all digits but one more than 64 bits hold.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::uint8_t Foundations::of(Suit suit) const {
    switch (suit) {
        case Suit::Spades: return spades;
        case Suit::Hearts: return hearts;
        case Suit::Diamonds: return diamonds;
        case Suit::Clubs: return clubs;
    }
    // Reached only by a value outside the four suits.
    return 0;
}

std::string pile_text(const Pile& pile) {
    switch (pile.kind) {
        case Pile::Kind::Waste: return "waste";
        case Pile::Kind::Tableau: return std::string(TABLEAU) + std::to_string(pile.column);
        case Pile::Kind::Foundation: return std::string(FOUNDATION) + std::string(cards::json_name(pile.suit));
    }
    return {};
}

std::expected<Pile, std::string> read_pile(std::string_view text) {
    if (text == "waste") return Pile::waste();
    if (text.starts_with(TABLEAU)) {
        const auto number = unsigned_decimal(text.substr(TABLEAU.size()));
        // Columns count from 1, so "tableau-0" and "tableau-8" fall through to the error below.
        // "tableau-03" reads as column 3, which pile_text writes back as "tableau-3".
        if (number && *number >= 1 && *number <= 7) return Pile::tableau(*number);
    } else if (text.starts_with(FOUNDATION)) {
        const std::string_view name = text.substr(FOUNDATION.size());
        // Compares with the same json_name that pile_text writes, which keeps reading and writing
        // inverse.
        for (const Suit suit : cards::SUITS)
            if (name == cards::json_name(suit)) return Pile::foundation(suit);
    }
    return std::unexpected("unknown pile " + std::string(text));
}

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, std::string> read_move(const Json& value) { return json::read_tree<Move>(value); }

std::string_view move_name(const Move& move) {
    constexpr std::array<std::string_view, 5> names = {"draw", "move", "finish", "undo", "give_up"};
    // Indexed by the variant's position, so the names must stay in the order of Move's
    // alternatives: a Play is index 1 and gives "move".
    return names[move.index()];
}

Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = move_name(move);
    // Play is the one alternative with members; the others are written with "type" alone.
    if (const Play* play = std::get_if<Play>(&move)) {
        out["from"] = pile_text(play->from);
        out["to"] = pile_text(play->to);
        out["count"] = play->count;
    }
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

bool contains(std::span<const Move> moves, const Move& move) {
    // Equal means the same alternative with equal members, so a Play with another count does not
    // match.
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace klondike

namespace morvane_api::json {

namespace {

// Lists the accepted tags for the unknown-variant message.
constexpr std::array<std::string_view, 5> move_names = {"draw", "move", "finish", "undo", "give_up"};

// A variant without members, by its tag; false for "move" or an unknown tag.
std::optional<klondike::Move> bare(std::string_view tag) {
    if (tag == "draw") return klondike::Draw{};
    if (tag == "finish") return klondike::Finish{};
    if (tag == "undo") return klondike::Undo{};
    if (tag == "give_up") return klondike::GiveUp{};
    return std::nullopt;
}

// ["draw"] or ["move", from, to, count].
bool read_move_array(Reader& r, klondike::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("invalid length 0, expected a tagged variant of Move");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    if (auto move = bare(tag)) {
        out = *move;
        return r.end_fixed_array();
    }
    if (tag != "move") return r.fail_here(unknown_variant(tag, move_names));
    klondike::Play play;
    // The order is fixed as from, to, count. For ["move","waste"] the first round reads the waste,
    // the second finds the end, and the error reports length 1 where 3 were expected.
    for (std::size_t i = 0; i < 3; ++i) {
        if (!r.next_element(first, done)) return false;
        if (done) return r.fail_here(invalid_length(i, "Play", 3));
        const bool read = i == 0   ? Codec<klondike::Pile>::read(r, play.from)
                          : i == 1 ? Codec<klondike::Pile>::read(r, play.to)
                                   : r.read_integer(play.count, "u64");
        if (!read) return false;
    }
    // Copied out only once all three parts have been read, so a failure midway leaves the caller's
    // move as it was.
    out = play;
    return r.end_fixed_array();
}

}  // namespace

bool Codec<klondike::Pile>::read(Reader& r, klondike::Pile& out) {
    std::string text;
    // Checked before reading, so a number or object is reported as not being a pile name.
    if (r.peek() != '"') return r.fail_invalid_type("a pile name");
    if (!r.read_string(text)) return false;
    auto pile = klondike::read_pile(text);
    if (!pile) return r.fail_here(pile.error());
    out = *pile;
    return true;
}

bool Codec<klondike::Move>::read(Reader& r, klondike::Move& out) {
    const int c = r.peek();
    // A move may come as an array or as a tagged object, and the first character decides which.
    if (c == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    const std::string& tag = tagged.tag;
    const std::string& held = tagged.members;
    // The held members are not looked at here, so extra ones beside "draw" do not fail at this
    // step.
    if (auto move = bare(tag)) {
        out = *move;
        return true;
    }
    if (tag != "move") return r.fail_here(unknown_variant(tag, move_names));
    klondike::Play play;
    // The members set aside while the tag was sought are now read as a Play, whose three fields
    // are all required.
    if (!read_flattened(r, play, held)) return false;
    out = play;
    return true;
}

}  // namespace morvane_api::json

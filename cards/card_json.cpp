/*
 * Reads suits and cards from JSON and writes them back, either into a Json value or straight
 * through a Writer. The grammar lives in the functions that take a Reader; those that take a Json
 * value dump it to text and run that through the same reader, so both ways follow one set of
 * rules. read_card passes in_move down to read_suit, where it loosens a single check. Every step
 * that fails ends the read at once, and out is assigned only after the whole value has been
 * accepted, so a failed read leaves the caller's card or suit as it was.
 */
#include "cards/card_json.h"

#include <array>

namespace cards {

namespace json = morvane_api::json;

namespace {

// Position i here names SUITS[i]; named() pairs the two by index, so both must keep one order.
constexpr std::array<std::string_view, 4> NAMES = {"spades", "hearts", "diamonds", "clubs"};
constexpr std::string_view SINGLE_KEY = "invalid value: map, expected map with a single key";

// The match is exact and minds case: "hearts" is found, "Hearts" gives nullopt.
std::optional<Suit> named(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return SUITS[i];
    return std::nullopt;
}

// A value as the reader's type errors describe it.
std::string described(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return v.get<bool>() ? "boolean `true`" : "boolean `false`";
    case Json::value_t::string: return json::describe_string(v.get_ref<const std::string&>());
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    case Json::value_t::number_float: return "floating point `" + v.dump() + "`";
    // Signed and unsigned integers both end here: 3 becomes "integer `3`".
    default: return "integer `" + v.dump() + "`";
    }
}

// T selects what json::read expects. A Json object holds each key once, so the duplicate-field
// error below cannot arise on this path, only when a Reader runs over original text.
template <class T>
std::expected<T, std::string> from_value(const Json& value) {
    // Replacing bad UTF-8 keeps the dump from throwing; the reader then sees the
    // replacement character, which names no suit.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    auto read = json::read<T>(text);
    if (!read) return std::unexpected(std::move(read.error().message));
    return std::move(*read);
}

// Takes the members in any order and skips unknown ones with their values. A repeated suit or rank
// is an error, as is a missing one.
bool read_card_object(json::Reader& r, Card& out, bool in_move) {
    if (!r.begin_object()) return false;
    bool first = true, has_suit = false, has_rank = false;
    Card card;
    for (;;) {
        bool done = false;
        std::string_view key;
        if (!r.next_key(first, done, key)) return false;
        if (done) break;
        if (key == "suit" || key == "rank") {
            bool& seen = key == "suit" ? has_suit : has_rank;
            if (seen) return r.fail_in_struct('}', std::string("duplicate field `").append(key).append("`"));
            // Settled before the reader moves on, because key is only a view and is not looked at
            // again after colon().
            const bool suit = key == "suit";
            if (!r.colon()) return false;
            if (suit ? !read_suit(r, card.suit, in_move) : !r.read_integer(card.rank, "u8")) return false;
            seen = true;
        } else if (!r.colon() || !r.skip_value()) {
            return false;
        }
    }
    // Suit is checked first, so {} reports the missing suit and not the rank.
    if (!has_suit) return r.fail_here("missing field `suit`");
    if (!has_rank) return r.fail_here("missing field `rank`");
    out = card;
    return true;
}

// Takes the suit first and the rank second. [] fails with length 0 and ["spades"] with length 1.
bool read_card_array(json::Reader& r, Card& out, bool in_move) {
    if (!r.begin_array()) return false;
    Card card;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here(json::invalid_length(0, "Card", 2));
    if (!read_suit(r, card.suit, in_move)) return false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here(json::invalid_length(1, "Card", 2));
    if (!r.read_integer(card.rank, "u8")) return false;
    std::size_t length = 2;
    // Surplus elements are skipped but counted, so that the error can give the full length:
    // ["spades", 5, 1, 2] fails with "invalid length 4".
    for (;;) {
        if (!r.next_element(first, done)) return false;
        if (done) break;
        if (!r.skip_value()) return false;
        ++length;
    }
    if (length > 2) return r.fail_here("invalid length " + std::to_string(length) + ", expected fewer elements in array");
    out = card;
    return true;
}

}  // namespace

bool read_suit(json::Reader& r, Suit& out, bool in_move) {
    const int c = r.peek();
    if (c == '"') {
        std::string_view name;
        if (!r.read_string_view(name)) return false;
        const auto suit = named(name);
        if (!suit) return r.fail_here(json::unknown_variant(name, NAMES));
        out = *suit;
        return true;
    }
    if (c != '{') return r.fail_invalid_type("string or map");
    // The member count decides before any name is looked at, so the whole object is
    // read first.
    Json object;
    if (!r.read_json_object(object)) return false;
    // {} stops here as well, so begin() below points at a real member.
    if (object.size() != 1) return r.fail_here(SINGLE_KEY);
    const auto member = object.begin();
    const std::string& name = member.key();
    const Json& value = member.value();
    const auto suit = named(name);
    if (!suit) return r.fail_here(json::unknown_variant(name, NAMES));
    // {"hearts": null} passes everywhere, {"hearts": {}} only with in_move; without it the error
    // reads "invalid type: map, expected unit".
    const bool unit = value.is_null() || (in_move && value.is_object() && value.empty());
    if (!unit) return r.fail_here("invalid type: " + described(value) + ", expected unit");
    out = *suit;
    return true;
}

bool read_card(json::Reader& r, Card& out, bool in_move) {
    const int c = r.peek();
    if (c == '{') return read_card_object(r, out, in_move);
    if (c == '[') return read_card_array(r, out, in_move);
    return r.fail_invalid_type(json::struct_expected("Card"));
}

// Two-parameter functions of their own, since a default argument is not part of a function's type
// and would be lost when read_suit is passed as a callable.
bool read_suit_in_move(json::Reader& r, Suit& out) { return read_suit(r, out, true); }
bool read_card_in_move(json::Reader& r, Card& out) { return read_card(r, out, true); }

std::expected<Suit, std::string> read_suit(const Json& value) { return from_value<Suit>(value); }
std::expected<Card, std::string> read_card(const Json& value) { return from_value<Card>(value); }
std::expected<std::optional<Card>, std::string> read_optional_card(const Json& value) {
    return from_value<std::optional<Card>>(value);
}
std::expected<std::vector<Card>, std::string> read_cards(const Json& value) {
    return from_value<std::vector<Card>>(value);
}
std::expected<std::vector<std::optional<Card>>, std::string> read_optional_cards(const Json& value) {
    return from_value<std::vector<std::optional<Card>>>(value);
}
std::expected<std::vector<std::vector<std::optional<Card>>>, std::string> read_optional_card_rows(const Json& value) {
    return from_value<std::vector<std::vector<std::optional<Card>>>>(value);
}

void to_json(Json& out, Suit suit) { out = std::string(json_name(suit)); }

void to_json(Json& out, const Card& card) {
    // Starting from a new object drops whatever out held before.
    out = Json::object();
    out["suit"] = std::string(json_name(card.suit));
    out["rank"] = static_cast<std::uint64_t>(card.rank);
}

Json cards_json(std::span<const Card> list) {
    // Starts as an array, so an empty list gives [] and not null.
    Json out = Json::array();
    for (const Card& card : list) out.push_back(Json(card));
    return out;
}

void write_json(json::Writer& w, Suit suit) { w.string(json_name(suit)); }

// Writes the same members in the same order as to_json above. A change to one has to be made in
// the other, and in both card readers.
void write_json(json::Writer& w, const Card& card) {
    w.begin_object();
    w.key("suit").string(json_name(card.suit));
    w.key("rank").number(static_cast<std::uint64_t>(card.rank));
    w.end_object();
}

}  // namespace cards

/*
 * Turns the server's JSON into views and moves, writes a chosen move back, and works out the seat
 * order of a game. A move may arrive as an object or as an array, and both forms end in the same
 * Move value, so a picked move can be compared with the list that legal_moves has read. Reading
 * failures travel back as a message in the std::expected, and nothing is kept between calls.
 */
#include "protocols/sueca/src/lib/records.h"

#include <algorithm>

#include "morvane-api/json/tree.h"

namespace morvane_api::json {

// Stores the first two elements as they arrive; later ones are skipped but still counted, so that
// the message can name the full length. For [1, 2, 3] it stores 1 and 2, skips 3 and fails with
// "invalid length 3". After a failure, out may already hold numbers that were read.
bool Codec<sueca::Sides>::read(Reader& r, sueca::Sides& out) {
    constexpr std::string_view expected = "an array of length 2";
    if (r.peek() != '[') return r.fail_invalid_type(expected);
    if (!r.begin_array()) return false;
    bool first = true;
    std::size_t n = 0;
    for (;;) {
        bool done = false;
        if (!r.next_element(first, done)) return false;
        if (done) break;
        if (n < 2) {
            if (!Codec<std::uint32_t>::read(r, out.by[n])) return false;
        } else if (!r.skip_value(true)) {
            return false;
        }
        ++n;
    }
    if (n < 2) return r.fail_here("invalid length " + std::to_string(n) + ", expected " + std::string(expected));
    if (n > 2) return r.fail_here("invalid length " + std::to_string(n) + ", expected fewer elements in array");
    return true;
}

}  // namespace morvane_api::json

namespace sueca {

namespace json = morvane_api::json;

// The number of cards goes in ahead of the cards themselves, so tricks of different length feed
// different sequences. The order of the cards counts as well. A field added to Laid or LastTrick
// has to be fed here too if it is to tell tricks apart.
void hash_into(cards::finished::Hasher& h, const LastTrick& trick) {
    cards::finished::hash_into(h, trick.winner);
    h.write_u64(trick.cards.size());
    for (const auto& laid : trick.cards) {
        cards::finished::hash_into(h, laid.seat);
        cards::finished::hash_into(h, laid.card);
    }
}

namespace {

struct PlayFields {
    cards::Card card;
    std::optional<Seat> seat;
};

constexpr auto describe(std::type_identity<PlayFields>) {
    return json::record<PlayFields>(
        "Play", json::with_reader(json::required("card", &PlayFields::card), &cards::read_card_in_move),
        json::optional_or_absent("seat", &PlayFields::seat));
}

// The position is the move's kind: read_move compares it with 1 for a resignation and treats the
// other as a play, so the order must stay.
constexpr std::array<std::string_view, 2> MOVE_NAMES = {"play", "resign"};

std::string invalid_length(std::size_t n, std::string_view expected) {
    return "invalid length " + std::to_string(n) + ", expected " + std::string(expected);
}

}  // namespace

std::expected<View, std::string> read_view(const Json& value) {
    // The record reader stops an over-long array at its first extra element; the
    // message names the whole length instead.
    if (value.is_array() && value.size() > VIEW_FIELDS) {
        // Reads the leading fields first, so a bad value among them is reported before the length
        // is. With 23 elements, the first 21 must read before the error "invalid length 23" is
        // given.
        auto head = json::read_tree<View>(Json(std::vector<Json>(value.begin(), value.begin() + VIEW_FIELDS)));
        if (!head) return head;
        return std::unexpected(invalid_length(value.size(), "fewer elements in array"));
    }
    return json::read_tree<View>(value);
}

std::expected<Move, std::string> read_move(const Json& value) {
    std::size_t kind = 0;
    if (value.is_object()) {
        const auto type = value.find("type");
        if (type == value.end()) return std::unexpected(std::string("missing field `type`"));
        auto named = json::variant_of(*type, MOVE_NAMES);
        if (!named) return std::unexpected(named.error());
        kind = *named;
        // Returns before any other field is read, so further keys beside the tag do not matter
        // here, while the array form refuses extra elements.
        if (kind == 1) return Resign{};
        auto fields = json::read_tree<PlayFields>(value);
        if (!fields) return std::unexpected(fields.error());
        return Play{fields->card, fields->seat};
    }
    if (!value.is_array()) return std::unexpected(json::invalid_type(value, "internally tagged enum Move"));
    if (value.empty()) return std::unexpected(std::string("missing field `type`"));
    auto named = json::variant_of(value.front(), MOVE_NAMES);
    if (!named) return std::unexpected(named.error());
    // Counts what follows the tag, and the messages use this count: ["play"] reports length 0, and
    // a play with three elements after its tag reports 3.
    const std::size_t rest = value.size() - 1;
    if (*named == 1) {
        if (rest > 0) return std::unexpected(invalid_length(rest, "0 elements in sequence"));
        return Resign{};
    }
    if (rest == 0) return std::unexpected(invalid_length(0, "struct variant Move::Play with 2 elements"));
    if (rest > 2) return std::unexpected(invalid_length(rest, "2 elements in sequence"));
    auto card = cards::read_card(value[1]);
    if (!card) return std::unexpected(card.error());
    Play play{*card, std::nullopt};
    // A null in the seat's place means the same as no seat: the card comes from the mover's own
    // hand.
    if (rest == 2 && !value[2].is_null()) {
        auto seat = json::read_tree<Seat>(value[2]);
        if (!seat) return std::unexpected(seat.error());
        play.seat = *seat;
    }
    return play;
}

Json write_move(const Move& move) {
    Json out = Json::object();
    if (const auto* play = std::get_if<Play>(&move)) {
        out["type"] = "play";
        out["card"] = play->card;
        if (play->seat) out["seat"] = *play->seat;
    } else {
        out["type"] = "resign";
    }
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

// Equality covers the seat too, so a card listed with the dead hand's seat does not match the same
// card without one.
bool is_legal(const std::vector<Move>& moves, const Move& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

// The holder fills the first slot and the loop adds the two remaining seats in ascending order.
// For dead = 1 the holder is (1 + 2) % 4 = 3, and the result is 3, 0, 2.
std::array<Seat, 3> seats(Seat dead) {
    const Seat holder = (dead + 2) % 4;
    std::array<Seat, 3> out{holder, 0, 0};
    std::size_t at = 1;
    for (Seat s = 0; s < 4 && at < 3; ++s)
        if (s != dead % 4 && s != holder) out[at++] = s;
    return out;
}

std::vector<Seat> players(std::optional<Seat> dead) {
    if (!dead) return {0, 1, 2, 3};
    const auto three = seats(*dead);
    return {three.begin(), three.end()};
}

}  // namespace sueca

/*
 * Turns the JSON of the game server into C++ values and a chosen move back into JSON, and
 * translates between square names and coordinates. A position goes through read_view() as a whole,
 * while a move is first split into its tag and its fields and then built by kind. Failures come
 * back as messages in std::expected. No chess rule is checked here: a move that reads well may
 * still be illegal.
 */
#include "protocols/chess/src/lib/records.h"

#include "morvane-api/json/tree.h"
#include "morvane-api/text/utf8.h"

#include <array>

namespace chess {

namespace {

// The fields of a played move on their own, so that the record reader gives its
// messages; "type" is one of the keys it skips.
struct PlayFields {
    std::string from;
    std::string to;
    std::optional<std::string> promotion;
};

// The record reader finds this through the type_identity argument, so it must stay in the same
// namespace as PlayFields. The name "Play" is what error messages show.
constexpr auto describe(std::type_identity<PlayFields>) {
    return json::record<PlayFields>("Play", json::required("from", &PlayFields::from),
                                    json::required("to", &PlayFields::to),
                                    json::optional_or_absent("promotion", &PlayFields::promotion));
}

// The order must match the alternatives of Move, since write_move() picks the tag by the variant's
// index and move_of() picks the alternative by the tag's index: index 3 is both "resign" and
// Resign.
constexpr std::array<std::string_view, 4> MOVE_NAMES = {"move", "offer_draw", "accept_draw", "resign"};

// fields: the object itself, or the array of the values after the tag.
std::expected<Move, std::string> move_of(std::size_t kind, const Json& fields) {
    if (kind == 0) {
        auto read = json::read_tree<PlayFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Play{std::move(read->from), std::move(read->to), std::move(read->promotion)};
    }
    constexpr std::string_view names[] = {"", "OfferDraw", "AcceptDraw", "Resign"};
    // In array form these moves may carry nothing after the tag: ["resign", 1] leaves one value
    // and is an error. In object form, extra keys are let through. The first name is empty because
    // kind 0 has returned above.
    if (fields.is_array() && !fields.empty()) return std::unexpected(json::invalid_length(fields.size(), names[kind], 0));
    if (kind == 1) return OfferDraw{};
    if (kind == 2) return AcceptDraw{};
    return Resign{};
}

}  // namespace

// Row 0 is rank 1 but the board lists rank 8 first, hence 7 - row: e4 is column 4, row 3 and is
// read from board[4]. The column counts characters and not bytes. A missing or short rank gives
// none, like an empty square.
std::optional<char32_t> View::piece(int column, int row) const {
    if (column < 0 || column > 7 || row < 0 || row > 7) return std::nullopt;
    const auto index = static_cast<std::size_t>(7 - row);
    if (index >= board.size()) return std::nullopt;
    const auto c = morvane_api::utf8::lenient_at(board[index], static_cast<std::size_t>(column));
    if (!c || *c == U'.') return std::nullopt;
    return c;
}

std::optional<std::string> View::checked_king() const {
    const char32_t king = white_to_move() ? U'K' : U'k';
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // An empty square yields an empty optional, which differs from any king, so it is
            // skipped too. The first king found settles the answer.
            if (piece(column, row) != king) continue;
            if (!check) return std::nullopt;
            return square_name({column, row});
        }
    }
    return std::nullopt;
}

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

// A tag outside MOVE_NAMES fails here with its own message, before any field is looked at.
std::expected<Move, std::string> read_move(const Json& value) {
    auto move = json::tagged_tree(value, MOVE_NAMES);
    if (!move) return std::unexpected(move.error());
    return move_of(move->kind, move->fields);
}

Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = MOVE_NAMES[move.index()];
    if (const auto* play = std::get_if<Play>(&move)) {
        out["from"] = play->from;
        out["to"] = play->to;
        if (play->promotion) out["promotion"] = *play->promotion;
    }
    return out;
}

// A move of a kind this client doesn't know is skipped and doesn't spoil the rest, so the result
// can be shorter than the input and its indexes may not match.
std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

// The length is tested first, so the two characters can be read. "e4" gives 'e' - 'a' = 4 and '4'
// - '1' = 3; a capital letter as in "E4" is refused.
std::optional<Square> at(std::string_view name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') return std::nullopt;
    return Square{name[0] - 'a', name[1] - '1'};
}

// The reverse of at(): column 4, row 3 gives "e4". The range isn't checked, so callers must pass 0
// to 7 for both; column 8 would give the letter i.
std::string square_name(Square square) {
    std::string name;
    name += static_cast<char>('a' + square.column);
    name += static_cast<char>('1' + square.row);
    return name;
}

}  // namespace chess

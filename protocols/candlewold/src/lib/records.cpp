/*
 * Turns the server's JSON into views and moves, and moves back into JSON. Reading a move goes in
 * two steps: the tag is matched against MOVE_NAMES, then its position there selects the type to
 * build. Failures travel back as error strings rather than exceptions.
 */
#include "protocols/candlewold/src/lib/records.h"

#include "morvane-api/json/tree.h"

namespace candlewold {

namespace json = morvane_api::json;

namespace {

struct BidFields {
    std::uint32_t weight = 0;
};

constexpr auto describe(std::type_identity<BidFields>) {
    return json::record<BidFields>("Bid", json::required("weight", &BidFields::weight));
}

// The order must match the alternatives of Move and the kinds in move_of: write_move indexes this
// array with move.index(), so "bid" has to stay at 2, where Bidding is.
constexpr std::array<std::string_view, 5> MOVE_NAMES = {"add", "ring", "bid", "pass", "resign"};
constexpr std::array<std::string_view, 5> PLAIN_NAMES = {"Add", "Ring", "Bid", "Pass", "Resign"};

// fields: the object itself, or the array of the values after the tag.
std::expected<Move, std::string> move_of(std::size_t kind, const Json& fields) {
    if (kind == 2) {
        auto read = json::read_tree<BidFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Bidding{read->weight};
    }
    // The other moves carry no values, so ["pass", 3] is refused because one value follows the
    // tag. Extra members of an object are not checked here.
    if (fields.is_array() && !fields.empty())
        return std::unexpected(json::invalid_length(fields.size(), PLAIN_NAMES[kind], 0));
    switch (kind) {
    case 0: return Add{};
    case 1: return Ring{};
    case 3: return Pass{};
    default: return Resign{};
    }
}

}  // namespace

std::vector<std::pair<std::string, std::uint32_t>> View::held(std::uint64_t seat) const {
    std::vector<std::pair<std::string, std::uint32_t>> out;
    if (seat >= holdings.size()) return out;
    const Counts& counts = holdings[seat];
    // Walking GOODS rather than the map fixes the order: wool 2, clove 0 and pepper 1 give pepper
    // 1, then wool 2. A good not named in GOODS is left out.
    for (const auto good : GOODS) {
        const auto found = counts.find(good);
        if (found != counts.end() && found->second > 0) out.emplace_back(std::string(good), found->second);
    }
    return out;
}

std::vector<std::int32_t> View::tally(std::uint32_t on, std::uint64_t seat, std::string_view source) const {
    std::vector<std::int32_t> out;
    for (const auto& entry : ledger)
        if (entry.evening == on && entry.seat == seat && entry.source == source) out.push_back(entry.points);
    return out;
}

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, std::string> read_move(const Json& value) {
    auto move = json::tagged_tree(value, MOVE_NAMES);
    if (!move) return std::unexpected(move.error());
    return move_of(move->kind, move->fields);
}

Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = std::string(MOVE_NAMES[move.index()]);
    if (const auto* bid = std::get_if<Bidding>(&move)) out["weight"] = bid->weight;
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

}  // namespace candlewold

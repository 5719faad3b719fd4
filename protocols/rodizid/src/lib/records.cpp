#include "protocols/rodizid/src/lib/records.h"

#include <algorithm>
#include <array>

#include "morvane-api/json/tree.h"

namespace rodizid {

namespace json = morvane_api::json;

namespace {

// A piece move's data on its own, so that the record reader gives its messages;
// "type" is one of the keys it skips.
struct PieceFields {
    std::uint64_t piece = 0;
};

constexpr auto describe(std::type_identity<PieceFields>) {
    return json::record<PieceFields>("Move", json::required("piece", &PieceFields::piece));
}

constexpr std::array<std::string_view, 3> MOVE_NAMES = {"throw", "move", "resign"};

// fields: the object itself, or the array of the values after the tag.
std::expected<Move, std::string> move_of(std::size_t kind, const Json& fields) {
    if (kind == 1) {
        auto read = json::read_tree<PieceFields>(fields);
        if (!read) return std::unexpected(read.error());
        return MovePiece{read->piece};
    }
    if (fields.is_array() && !fields.empty())
        return std::unexpected(json::invalid_length(fields.size(), kind == 0 ? "Throw" : "Resign", 0));
    if (kind == 0) return ThrowDie{};
    return Resign{};
}

}  // namespace

std::uint64_t Seat::home() const {
    return static_cast<std::uint64_t>(std::count(pieces.begin(), pieces.end(), HOME));
}

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, std::string> read_move(const Json& value) {
    auto move = json::tagged_tree(value, MOVE_NAMES);
    if (!move) return std::unexpected(move.error());
    return move_of(move->kind, move->fields);
}

Json write_move(const Move& move) {
    Json out = Json::object();
    if (std::holds_alternative<ThrowDie>(move)) {
        out["type"] = "throw";
    } else if (const auto* piece = std::get_if<MovePiece>(&move)) {
        out["type"] = "move";
        out["piece"] = piece->piece;
    } else {
        out["type"] = "resign";
    }
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

}  // namespace rodizid

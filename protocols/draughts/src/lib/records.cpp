/*
 * Turns checkers JSON into positions and moves, writes moves back as JSON, and answers simple
 * questions about a position. Reading a move takes two steps: the tag is matched against a list of
 * names, then its index chooses the variant alternative to build. The board questions all go
 * through View::piece, which holds the bounds checks.
 */
#include "protocols/draughts/src/lib/records.h"

#include "morvane-api/json/tree.h"
#include "morvane-api/text/utf8.h"

#include <array>

namespace draughts {

namespace {

// The fields of a "move" on their own, so that the record reader gives its messages;
// "type" is one of the keys it skips.
struct StepFields {
    std::vector<Cell> path;
};

// Has to stay in the namespace of StepFields, where argument-dependent lookup finds it. The path
// is required, so a "move" without one is an error.
constexpr auto describe(std::type_identity<StepFields>) {
    return json::record<StepFields>("Move", json::required("path", &StepFields::path));
}

// The index in this list is the kind that move_of compares and uses for its names array, so all
// three must keep the same order.
constexpr std::array<std::string_view, 4> MOVE_NAMES = {"move", "offer_draw", "accept_draw", "resign"};

// fields: the object itself, or the array of the values after the type.
std::expected<Move, std::string> move_of(std::size_t kind, const Json& fields) {
    if (kind == 0) {
        auto read = json::read_tree<StepFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Step{std::move(read->path)};
    }
    // Draw offers, acceptances and resignations carry no fields. ["resign"] leaves an empty array
    // and passes, while ["resign", 1] leaves one value and is refused.
    if (fields.is_array() && !fields.empty()) {
        constexpr std::string_view names[] = {"", "OfferDraw", "AcceptDraw", "Resign"};
        return std::unexpected(json::invalid_length(fields.size(), names[kind], 0));
    }
    if (kind == 1) return OfferDraw{};
    if (kind == 2) return AcceptDraw{};
    // Every remaining kind ends here, so a new name in MOVE_NAMES needs its own branch above or it
    // reads as a resignation.
    return Resign{};
}

}  // namespace

std::optional<Piece> View::piece(std::uint64_t row, std::uint64_t col) const {
    // The board is as wide as it is high: what a row holds past that is never read.
    if (row >= board.size() || col >= board.size()) return std::nullopt;
    const auto cell = morvane_api::utf8::lenient_at(board[row], col);
    if (!cell) return std::nullopt;
    switch (*cell) {
    case U'd': return Piece{true, false};
    case U'D': return Piece{true, true};
    case U'l': return Piece{false, false};
    case U'L': return Piece{false, true};
    default: return std::nullopt;
    }
}

View::Count View::counted(bool dark) const {
    Count count;
    const std::uint64_t n = size();
    for (std::uint64_t row = 0; row < n; ++row) {
        for (std::uint64_t col = 0; col < n; ++col) {
            const auto p = piece(row, col);
            if (!p || p->dark != dark) continue;
            if (p->king) ++count.kings;
            else ++count.men;
        }
    }
    return count;
}

bool View::captures(const std::vector<Cell>& path) const {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Cell a = path[i - 1];
        const Cell b = path[i];
        // The cells are unsigned, so the smaller row is taken from the larger to avoid wrapping.
        const std::uint64_t d = a.row > b.row ? a.row - b.row : b.row - a.row;
        // Both ends are left out. From row 5, column 2 to row 3, column 4, d is 2 and only row 4,
        // column 3 is looked at; a one-row step looks at nothing.
        for (std::uint64_t k = 1; k < d; ++k) {
            const std::uint64_t row = a.row < b.row ? a.row + k : a.row - k;
            if (a.col >= b.col && k > a.col) continue;  // before the first column: empty
            const std::uint64_t col = a.col < b.col ? a.col + k : a.col - k;
            if (piece(row, col)) return true;
        }
    }
    return false;
}

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, std::string> read_move(const Json& value) {
    auto move = json::tagged_tree(value, MOVE_NAMES);
    if (!move) return std::unexpected(move.error());
    return move_of(move->kind, move->fields);
}

Json write_cell(Cell cell) {
    Json out = Json::object();
    out["row"] = cell.row;
    out["col"] = cell.col;
    return out;
}

Json write_move(const Move& move) {
    Json out = Json::object();
    if (const auto* step = std::get_if<Step>(&move)) {
        out["type"] = "move";
        Json path = Json::array();
        for (const Cell cell : step->path) path.push_back(write_cell(cell));
        out["path"] = std::move(path);
    } else if (std::holds_alternative<OfferDraw>(move)) {
        out["type"] = "offer_draw";
    } else if (std::holds_alternative<AcceptDraw>(move)) {
        out["type"] = "accept_draw";
    } else {
        out["type"] = "resign";
    }
    return out;
}

// Unreadable entries leave no gap, so an index in the result may differ from the one in values.
std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

std::vector<std::vector<Cell>> paths(const std::vector<Move>& moves) {
    std::vector<std::vector<Cell>> out;
    for (const auto& move : moves)
        if (const auto* step = std::get_if<Step>(&move)) out.push_back(step->path);
    return out;
}

// Rows count from the top but names from the bottom: row 5, column 2 on a board of size 8 is "c3".
// The row check keeps the unsigned subtraction from wrapping.
std::string square_name(std::uint64_t row, std::uint64_t col, std::uint64_t size) {
    constexpr std::string_view letters = "abcdefghij";
    std::string name(1, col < letters.size() ? letters[col] : '?');
    name += std::to_string(row < size ? size - row : 0);
    return name;
}

}  // namespace draughts

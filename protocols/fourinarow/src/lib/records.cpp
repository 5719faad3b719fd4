/*
 * Turns JSON into positions and moves, writes a move back as JSON, and works out where discs lie.
 * read_move finds the variant name first and then has move_of read the fields for that kind;
 * legal_moves applies it to a whole list. The functions keep no state. piece interprets the
 * characters of the board, and landing relies on it to find the lowest free cell.
 */
#include "protocols/fourinarow/src/lib/records.h"

#include "morvane-api/json/tree.h"

#include <array>

namespace fourinarow {

namespace json = morvane_api::json;

namespace {

// The fields of each move kind on their own, so that the record reader gives its
// messages; "type" is one of the keys it skips.
struct DropFields {
    std::uint64_t column = 0;
};
struct PlaceFields {
    std::uint64_t column = 0;
    std::uint64_t row = 0;
};

constexpr auto describe(std::type_identity<DropFields>) {
    return json::record<DropFields>("Drop", json::required("column", &DropFields::column));
}
constexpr auto describe(std::type_identity<PlaceFields>) {
    return json::record<PlaceFields>("Place", json::required("column", &PlaceFields::column),
                                     json::required("row", &PlaceFields::row));
}

// The position in this array is the kind that move_of switches on: 0 is drop, 1 is place, and the
// rest falls to resign. Reordering the names means reordering the cases.
constexpr std::array<std::string_view, 3> MOVE_NAMES = {"drop", "place", "resign"};

// fields: the object itself, or the array of the values after the variant name.
std::expected<Move, std::string> move_of(std::size_t kind, const Json& fields) {
    switch (kind) {
    case 0: {
        auto read = json::read_tree<DropFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Drop{read->column};
    }
    case 1: {
        auto read = json::read_tree<PlaceFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Place{read->column, read->row};
    }
    default:
        // Resign has no fields. In the array form a value after the name is an error, as in
        // ["resign", 1]; an object is accepted whatever other keys it has.
        if (fields.is_array() && !fields.empty()) return std::unexpected(json::invalid_length(fields.size(), "Resign", 0));
        return Resign{};
    }
}

}  // namespace

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, std::string> read_move(const Json& value) {
    auto move = json::tagged_tree(value, MOVE_NAMES);
    if (!move) return std::unexpected(move.error());
    return move_of(move->kind, move->fields);
}

Json write_move(const Move& move) {
    Json out = Json::object();
    if (const auto* drop = std::get_if<Drop>(&move)) {
        out["type"] = "drop";
        out["column"] = drop->column;
    } else if (const auto* place = std::get_if<Place>(&move)) {
        out["type"] = "place";
        out["column"] = place->column;
        out["row"] = place->row;
    } else {
        out["type"] = "resign";
    }
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

std::optional<char32_t> piece(const View& view, Cell cell) {
    if (cell.row >= view.board.size()) return std::nullopt;
    const std::string& line = view.board[cell.row];
    // Columns count characters: every byte that does not continue a UTF-8 sequence
    // starts one.
    std::uint64_t at = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        std::size_t length = 1;
        if (lead >= 0xf0) length = 4;
        else if (lead >= 0xe0) length = 3;
        else if (lead >= 0xc0) length = 2;
        // A sequence cut off by the end of the row is shortened to the bytes that are there, so
        // the loop below does not read past the string.
        if (i + length > line.size()) length = line.size() - i;
        if (at == cell.column) {
            // The mask strips the length marker from the first byte: for three bytes 0x7f >> 3 is
            // 0x0f, so 0xe2 leaves 2. Each following byte then adds six bits.
            char32_t c = length == 1 ? lead : lead & (0x7f >> length);
            for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3f);
            if (c == U'.') return std::nullopt;
            return c;
        }
        ++at;
        i += length;
    }
    return std::nullopt;
}

std::optional<Cell> landing(const View& view, std::uint64_t column) {
    if (view.rows == 0) return std::nullopt;
    // The row is unsigned, so a condition such as row >= 0 would never end the loop; the check for
    // row 0 inside does. With 6 rows and discs in rows 5 and 4, the search starts at 5 and stops
    // at 3.
    for (std::uint64_t row = view.rows - 1;; --row) {
        if (!piece(view, {column, row})) return Cell{column, row};
        if (row == 0) return std::nullopt;
    }
}

std::string cell_name(Cell cell, std::uint64_t rows) {
    constexpr std::string_view letters = "ABCDEFG";
    std::string name(1, cell.column < letters.size() ? letters[cell.column] : '?');
    // Rows count down from the top but names count up from the bottom: with 6 rows, row 5 is "1"
    // and row 0 is "6". A row beyond the board gives 0, since the unsigned subtraction would wrap
    // to a huge number.
    name += std::to_string(cell.row > rows ? 0 : rows - cell.row);
    return name;
}

}  // namespace fourinarow

/*
 * Turns the JSON of game states and moves into typed records and writes moves back as JSON. States
 * pass through the record codecs at the top, which accept an object or an array and word length
 * errors by the true element count. Moves are first split into kind and fields, then read through
 * small private records. The rest works on the records: scores, seats, and card shapes that are
 * turned, mirrored and shifted to the origin.
 */
#include "protocols/furrowmead/src/lib/records.h"

#include <algorithm>
#include <limits>

#include "morvane-api/json/tree.h"

namespace morvane_api::json {

namespace {

std::string too_long(std::size_t n) { return "invalid length " + std::to_string(n) + ", expected fewer elements in array"; }

// Counts by skipping over values without reading them. Text that is not an array counts as 0, and
// a broken one gives the number of elements before the break.
std::size_t elements(std::string_view array) {
    Reader r(array);
    if (r.peek() != '[' || !r.begin_array()) return 0;
    bool first = true;
    for (std::size_t n = 0;; ++n) {
        bool done = false;
        if (!r.next_element(first, done) || done) return n;
        if (!r.skip_value()) return n;
    }
}

// The object form as the shared reader has it. The array form is read on its own
// copy, so that a failure of its length can name the array's length.
template <class R>
bool read_whole(Reader& r, R& out) {
    // Objects need no length wording, so they go straight to the shared reader.
    if (r.peek() != '[') return read_record(r, out);
    const RecordEntry& table = RecordTable<R>::table;
    const std::size_t start = r.offset();
    // Skipping first moves the outer reader past the array, so on success nothing more has to be
    // consumed, and the slice between the two offsets is exactly the array's text.
    if (!r.skip_value(true)) return false;
    const std::string_view array = r.input().substr(start, r.offset() - start);
    Reader inner(array);
    if (read_record(inner, out)) return true;
    std::string message = inner.error().message;
    const std::size_t n = elements(array);
    const std::string tail = "expected struct " + std::string(table.name) + " with " + std::to_string(table.count) +
                             " elements";
    // Only the two length errors are reworded. With a record of 2 fields and 3 elements, trailing
    // characters becomes invalid length 3. Other errors, such as a wrong type inside an element,
    // keep their own message.
    if (n > table.count && message == "trailing characters") message = too_long(n);
    else if (n < table.count && message.ends_with(tail)) message = invalid_length(n, table.name, table.count);
    return r.fail_here(message);
}

}  // namespace

// Reads an array whose length is fixed, handing each element to the callback with its index. Extra
// elements are skipped but still counted, so the error can name the real length: for length 2, one
// element gives "invalid length 1, expected an array of length 2". On failure, out may already
// hold the elements read so far.
bool read_exact_array(Reader& r, std::size_t length, bool (*element)(Reader&, void*, std::size_t), void* out) {
    const std::string expected = "an array of length " + std::to_string(length);
    if (r.peek() != '[') return r.fail_invalid_type(expected);
    if (!r.begin_array()) return false;
    bool first = true;
    std::size_t n = 0;
    for (;; ++n) {
        bool done = false;
        if (!r.next_element(first, done)) return false;
        if (done) break;
        if (n < length) {
            if (!element(r, out, n)) return false;
        } else if (!r.skip_value(true)) {
            return false;
        }
    }
    if (n < length) return r.fail_here("invalid length " + std::to_string(n) + ", expected " + expected);
    if (n > length) return r.fail_here(too_long(n));
    return true;
}

// A cell is a two-element array with the row first; an object is refused. The lambda captures
// nothing, so it can be passed as a plain function pointer, and the cell reaches it through the
// untyped one.
bool Codec<furrowmead::Cell>::read(Reader& r, furrowmead::Cell& out) {
    return read_exact_array(r, 2, [](Reader& in, void* to, std::size_t i) {
        auto& cell = *static_cast<furrowmead::Cell*>(to);
        return Codec<std::uint64_t>::read(in, i == 0 ? cell.row : cell.column);
    }, &out);
}

// A record listed here needs a field table that read_whole can find for its type.
#define FURROWMEAD_RECORD(R) \
    bool Codec<furrowmead::R>::read(Reader& r, furrowmead::R& out) { return read_whole(r, out); }
FURROWMEAD_RECORD(Season)
FURROWMEAD_RECORD(Scored)
FURROWMEAD_RECORD(Event)
FURROWMEAD_RECORD(Shape)
FURROWMEAD_RECORD(Card)
FURROWMEAD_RECORD(Wish)
FURROWMEAD_RECORD(Drawing)
FURROWMEAD_RECORD(View)
#undef FURROWMEAD_RECORD

}  // namespace morvane_api::json

namespace furrowmead {

namespace json = morvane_api::json;

namespace {

struct DrawFields {
    std::uint64_t card = 0;
    std::optional<std::uint64_t> option;
    Cells cells;
    std::string crop;
};

// The order of the fields is also their order in the array form, so moving one changes what is
// accepted.
constexpr auto describe(std::type_identity<DrawFields>) {
    return json::record<DrawFields>("Draw", json::required("card", &DrawFields::card),
                                    json::optional_or_absent("option", &DrawFields::option),
                                    json::required("cells", &DrawFields::cells),
                                    json::required("crop", &DrawFields::crop));
}

struct PassFields {
    std::uint64_t card = 0;
};

constexpr auto describe(std::type_identity<PassFields>) {
    return json::record<PassFields>("Pass", json::required("card", &PassFields::card));
}

// The position in this list is the kind that read_move switches on, so the order must match its
// cases.
constexpr std::array<std::string_view, 3> MOVE_NAMES = {"draw", "pass", "resign"};

// Codes start at 1, which leaves 0 free for a name that is not listed.
constexpr std::pair<std::string_view, std::uint8_t> CROPS[] = {{"pasture", 1}, {"barley", 2}, {"kale", 3},
                                                             {"woodlot", 4}, {"water", 5},  {"bracken", 6}};

// Wrapping, as 32-bit arithmetic on the server wraps.
std::int32_t wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

}  // namespace

// Adds up in unsigned numbers because signed overflow is undefined. Wishes of 3 and 4 with 2 coins
// and 5 bracken give 7 + 2 - 5 = 4; 2147483647 plus 1 wraps to -2147483648.
std::int32_t Scored::total() const {
    std::uint32_t sum = 0;
    for (const auto w : wishes) sum += static_cast<std::uint32_t>(w);
    sum += static_cast<std::uint32_t>(coins);
    sum -= static_cast<std::uint32_t>(bracken);
    return static_cast<std::int32_t>(sum);
}

// Empty when the viewer holds no seat: with two crofts, 0 and 1 are accepted while -1 and 2 are
// not. A value returned here can be used as an index into crofts.
std::optional<std::size_t> View::own() const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= crofts.size()) return std::nullopt;
    return static_cast<std::size_t>(seat);
}

// Gives indexes into seasons in rising order, one per season even if the wish is listed twice
// there, and an empty list if no season has it.
std::vector<std::uint64_t> View::seasons_of(std::uint64_t wish) const {
    std::vector<std::uint64_t> out;
    for (std::size_t i = 0; i < seasons.size(); ++i)
        if (std::ranges::find(seasons[i].wishes, wish) != seasons[i].wishes.end()) out.push_back(i);
    return out;
}

std::uint8_t crop_value(std::string_view crop) {
    for (const auto& [name, code] : CROPS)
        if (name == crop) return code;
    return 0;
}

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, std::string> read_move(const Json& value) {
    auto tagged = json::tagged_tree(value, MOVE_NAMES);
    if (!tagged) return std::unexpected(tagged.error());
    const Json& fields = tagged->fields;
    switch (tagged->kind) {
    case 0: {
        // From elements, exactly card, option (null for none), cells and crop.
        if (fields.is_array() && fields.size() != 4)
            return std::unexpected("invalid length " + std::to_string(fields.size()) + ", expected 4 elements");
        // Fields given by name skip the count check above, so there the option may be left out; in
        // an array its place must be filled, with null for none.
        auto read = json::read_tree<DrawFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Draw{read->card, read->option, std::move(read->cells), std::move(read->crop)};
    }
    case 1: {
        if (fields.is_array() && fields.size() != 1)
            return std::unexpected("invalid length " + std::to_string(fields.size()) + ", expected 1 element");
        auto read = json::read_tree<PassFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Pass{read->card};
    }
    // The remaining kind is resign, which has no fields to read.
    default: return Resign{};
    }
}

Json write_move(const Move& move) {
    Json out = Json::object();
    if (const auto* draw = std::get_if<Draw>(&move)) {
        out["type"] = "draw";
        out["card"] = draw->card;
        // Left out rather than written as null when there is no option. The cells go out as row
        // then column, the order in which the codec reads them.
        if (draw->option) out["option"] = *draw->option;
        Json cells = Json::array();
        for (const auto& cell : draw->cells) cells.push_back(Json::array({cell.row, cell.column}));
        out["cells"] = std::move(cells);
        out["crop"] = draw->crop;
    } else if (const auto* pass = std::get_if<Pass>(&move)) {
        out["type"] = "pass";
        out["card"] = pass->card;
    } else {
        out["type"] = "resign";
    }
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

Cells oriented(const Cells& cells, std::uint64_t turns, bool mirror) {
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
    points.reserve(cells.size());
    // Keeps the low 32 bits, so 4294967295 becomes -1 just as it would in 32-bit arithmetic.
    for (const auto& cell : cells)
        points.emplace_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(cell.row)),
                            static_cast<std::int32_t>(static_cast<std::uint32_t>(cell.column)));
    // The mirror comes before the turns; for a quarter turn the other order gives a different
    // shape. Negating in 64 bits avoids overflow for the lowest 32-bit value.
    if (mirror)
        for (auto& [row, column] : points) column = wrap(-std::int64_t{column});
    // One clockwise quarter turn makes (row, column) into (column, -row). The cells (0,0), (1,0),
    // (1,1) become (0,0), (0,-1), (1,-1), which normalized shifts to (0,0), (0,1), (1,0). Four
    // turns change nothing, so 5 counts as 1.
    for (std::uint64_t t = 0; t < turns % 4; ++t)
        for (auto& point : points) point = {point.second, wrap(-std::int64_t{point.first})};
    return normalized(points);
}

Cells normalized(const std::vector<std::pair<std::int32_t, std::int32_t>>& points) {
    if (points.empty()) return {};
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    for (const auto& [row, column] : points) {
        top = std::min(top, row);
        left = std::min(left, column);
    }
    Cells out;
    out.reserve(points.size());
    // Subtracting the smallest row and column leaves no negative value. It is done in 64 bits
    // because the distance between two 32-bit numbers can reach 4294967295.
    for (const auto& [row, column] : points)
        out.push_back({static_cast<std::uint64_t>(std::int64_t{row} - top),
                       static_cast<std::uint64_t>(std::int64_t{column} - left)});
    // Sorted so that two orientations covering the same cells compare equal, whatever order the
    // points came in.
    std::ranges::sort(out);
    return out;
}

}  // namespace furrowmead

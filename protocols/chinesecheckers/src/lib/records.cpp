/*
 * Turns positions and moves from JSON into typed values and back, and does the geometry of the
 * star on which they are drawn. A move is read in two stages, first its tag and then its fields,
 * and a failure travels up as the reader's message. The geometry rests on one membership test,
 * from which come the ordered list of holes, their numbers and their corners. The view helpers
 * only filter what was read; no rule of play is worked out here.
 */
#include "protocols/chinesecheckers/src/lib/records.h"

#include <algorithm>
#include <array>

#include "morvane-api/json/tree.h"

namespace chinesecheckers {

namespace json = morvane_api::json;

namespace {

// The fields of a step on their own, so that the record reader gives its messages;
// "type" is one of the keys it skips.
struct StepFields {
    Hole from;
    std::vector<Hole> path;
};

constexpr auto describe(std::type_identity<StepFields>) {
    return json::record<StepFields>("Move", json::required("from", &StepFields::from),
                                    json::required("path", &StepFields::path));
}

// The order is tied to the cases of move_of, which receives the index of the matched name: 0 is a
// step, 1 a pass and the rest a resignation. A name added here needs its own case there.
constexpr std::array<std::string_view, 3> MOVE_NAMES = {"move", "pass", "resign"};

// fields: the object itself, or the array of the values after the tag.
std::expected<Move, std::string> move_of(std::size_t kind, const Json& fields) {
    switch (kind) {
    case 0: {
        auto read = json::read_tree<StepFields>(fields);
        if (!read) return std::unexpected(read.error());
        return Step{read->from, std::move(read->path)};
    }
    case 1:
        // A pass and a resignation carry no data, so their fields are not looked at.
        return Pass{};
    default:
        return Resign{};
    }
}

Json hole_json(Hole hole) {
    Json out = Json::object();
    out["q"] = hole.q;
    out["r"] = hole.r;
    return out;
}

// Wide enough that no coordinate overflows on the way.
bool on_board(std::int64_t q, std::int64_t r) {
    // The third axial coordinate, so that q + r + s = 0. The star is the union of two large
    // triangles, one with no coordinate below −4 and one with none above 4. (5, −2) has s = −3 and
    // lies in the first; (5, 0) has s = −5 and lies in neither.
    const std::int64_t s = -q - r;
    return (q >= -4 && r >= -4 && s >= -4) || (q <= 4 && r <= 4 && s <= 4);
}

}  // namespace

std::optional<std::size_t> View::owner(Hole hole) const {
    for (std::size_t i = 0; i < pegs.size(); ++i)
        if (std::find(pegs[i].begin(), pegs[i].end(), hole) != pegs[i].end()) return i;
    return std::nullopt;
}

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

// tagged_tree settles which kind of move it is and hands on the remaining fields, so move_of need
// not know whether the move came as an object or as an array.
std::expected<Move, std::string> read_move(const Json& value) {
    auto move = json::tagged_tree(value, MOVE_NAMES);
    if (!move) return std::unexpected(move.error());
    return move_of(move->kind, move->fields);
}

// Writes the object form whichever form was read. "from" and "path" appear for a step only.
Json write_move(const Move& move) {
    Json out = Json::object();
    if (const auto* step = std::get_if<Step>(&move)) {
        out["type"] = "move";
        out["from"] = hole_json(step->from);
        Json path = Json::array();
        for (const Hole hole : step->path) path.push_back(hole_json(hole));
        out["path"] = std::move(path);
    } else if (std::holds_alternative<Pass>(move)) {
        out["type"] = "pass";
    } else {
        out["type"] = "resign";
    }
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

std::optional<Hole> from_of(const Move& move) {
    if (const auto* step = std::get_if<Step>(&move)) return step->from;
    return std::nullopt;
}

// Scans the 17 × 17 square around the centre and keeps the 121 holes on the star. The loop order
// fixes the board numbers: (4, −8), alone in the top row, is 0, and the next row holds 1 and 2.
std::vector<Hole> holes() {
    std::vector<Hole> out;
    out.reserve(121);
    for (std::int32_t r = -8; r <= 8; ++r)
        for (std::int32_t q = -8; q <= 8; ++q)
            if (on_board(q, r)) out.push_back({q, r});
    return out;
}

std::optional<std::size_t> number_of(Hole hole) {
    const auto all = holes();
    const auto at = std::find(all.begin(), all.end(), hole);
    if (at == all.end()) return std::nullopt;
    return static_cast<std::size_t>(at - all.begin());
}

// On the star at most one coordinate lies beyond 4 in size, because the three sum to zero, so the
// order of the corner tests does not matter. The board test must come first: (9, 0) is off the
// star but would otherwise count as corner 0. (4, −8) has r < −4 and lies in corner 5.
std::optional<std::uint64_t> corner_of(Hole hole) {
    const std::int64_t q = hole.q;
    const std::int64_t r = hole.r;
    const std::int64_t s = -q - r;
    if (!on_board(q, r)) return std::nullopt;
    if (q > 4) return 0;
    if (s < -4) return 1;
    if (r > 4) return 2;
    if (q < -4) return 3;
    if (s > 4) return 4;
    if (r < -4) return 5;
    return std::nullopt;
}

Hole turned(Hole hole, std::uint64_t k) {
    // Only board holes are turned; unsigned arithmetic keeps any other hole defined.
    for (std::uint64_t i = 0; i < k % 6; ++i) {
        // Traced from the tip of corner 0: (8, −4) goes to (4, 4), the tip of corner 1, and then
        // to (−4, 8), the tip of corner 2. Six turns come back to the start, hence the k % 6.
        const auto q = static_cast<std::uint32_t>(hole.q);
        const auto r = static_cast<std::uint32_t>(hole.r);
        hole = {static_cast<std::int32_t>(0u - r), static_cast<std::int32_t>(q + r)};
    }
    return hole;
}

Point point_of(Hole hole, std::uint64_t k) {
    const Hole t = turned(hole, k);
    const auto q = static_cast<float>(t.q);
    const auto r = static_cast<float>(t.r);
    // Each row lies half a unit further right and √3 / 2 further down than the one before. The
    // central hole (0, 0) lands on (6.5, 7.4375), the middle of the board, and (4, −8) on about
    // (6.5, 0.51).
    return {q + r * 0.5f + 6.5f, r * 1.7320508f * 0.5f + 7.4375f};
}

std::vector<Hole> movable(const std::vector<Move>& moves) {
    std::vector<Hole> out;
    for (const auto& move : moves)
        if (auto from = from_of(move)) out.push_back(*from);
    return out;
}

// A step with an empty path is left out, since it has no last hole to take. Two chains that end in
// the same hole give two entries.
std::vector<std::pair<Hole, Step>> ends(const std::vector<Move>& moves, Hole from) {
    std::vector<std::pair<Hole, Step>> out;
    for (const auto& move : moves)
        if (const auto* step = std::get_if<Step>(&move); step && step->from == from && !step->path.empty())
            out.emplace_back(step->path.back(), *step);
    return out;
}

std::vector<Hole> targets(const std::vector<std::pair<Hole, Step>>& ends) {
    std::vector<Hole> out;
    out.reserve(ends.size());
    for (const auto& end : ends) out.push_back(end.first);
    return out;
}

}  // namespace chinesecheckers

namespace chinesecheckers::view {

std::vector<std::pair<std::size_t, Hole>> waiting(const View& view, std::optional<std::size_t> seat) {
    std::vector<std::pair<std::size_t, Hole>> out;
    // The order of the tests matters: the seat must exist and be within range before it is used as
    // an index.
    if (!seat || *seat >= view.seats.size() || view.seats[*seat].out) return out;
    const std::uint64_t target = view.seats[*seat].target;
    static const std::vector<Hole> none;
    // A seat without a peg list counts as having no pegs, so its whole corner is waiting. The
    // static empty list lets both branches yield a reference without copying the pegs.
    const auto& own = *seat < view.pegs.size() ? view.pegs[*seat] : none;
    // Only the seat's own pegs fill a hole; another seat's peg leaves it waiting. With three of
    // the corner's ten holes filled, seven are returned. A target above 5 matches no corner and
    // returns nothing.
    for (const Hole hole : holes())
        if (corner_of(hole) == target && std::find(own.begin(), own.end(), hole) == own.end())
            out.emplace_back(*seat, hole);
    return out;
}

}  // namespace chinesecheckers::view

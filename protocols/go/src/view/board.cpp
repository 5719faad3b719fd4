// What the board view draws, worked out at every drawing so that tests read it
// without a window: the cell size, the column letters and one look per point.

#include <algorithm>
#include <cmath>

#include "morvane-kit/marks/explain.h"
#include "protocols/go/src/view/table.h"
#include "protocols/go/src/view/wording.h"

namespace gogame::view {

namespace {

bool has(const std::vector<Point>& points, Point point) {
    return std::find(points.begin(), points.end(), point) != points.end();
}

}  // namespace

// Fits size + 2 cells into the shorter side of the room, in whole units. The lower bound wins over
// the room: 9 lines give floor(286 / 11) = 26 and 19 lines give 13, even if the board then does
// not fit. The upper bound is 64, and a room that is not a number gets the lower bound.
float cell_size(std::uint64_t size, std::pair<float, float> room) {
    const float cells = static_cast<float>(std::max<std::uint64_t>(size, 1) + 2);
    const float lower = std::floor(286 / cells);
    float cell = std::floor((std::min(room.first, room.second) - FRAME) / cells);
    if (std::isnan(cell)) cell = lower;
    return std::min(64.0f, std::max(lower, cell));
}

// Crosses the listed lines with each other, so 19 lines give nine points from (3, 3) to (15, 15).
// Other sizes leave the list empty and get no stars.
std::vector<Point> stars(std::uint64_t size) {
    std::vector<std::uint64_t> lines;
    if (size == 19) lines = {3, 9, 15};
    else if (size == 13) lines = {3, 6, 9};
    else if (size == 9) lines = {2, 4, 6};
    std::vector<Point> out;
    for (const auto y : lines)
        for (const auto x : lines)
            // On 9 lines the middle joins only the middle: five points, not nine.
            if (size != 9 || (x == 4) == (y == 4)) out.push_back({x, y});
    return out;
}

const PointLook* Board::at(std::uint64_t x, std::uint64_t y) const {
    if (x >= lines || y >= lines) return nullptr;
    // Relies on draw() adding the points row by row. The pointer is valid only as long as points
    // is not changed.
    return &points[y * lines + x];
}

// The minimum matters on small cells: a cell of 13 would give 2.6 and gets 4, while a cell of 26
// gives 5.2.
float Board::star_side() const { return std::max(0.2f * cell, 4.0f); }
float Board::territory_side() const { return std::round(cell / 3); }
float Board::label_size() const { return std::min(13.0f, std::max(8.0f, 0.38f * cell)); }

Board GoTable::draw() const {
    Board board;
    const View* shown = shown_view();
    if (!shown) return board;
    const View& view = *shown;
    // At least one line, so that n - 1 below cannot wrap around when the position reports size 0.
    const std::uint64_t n = std::max<std::uint64_t>(view.size, 1);
    board.lines = n;
    board.cell = view::cell_size(view.size, room_);
    for (std::uint64_t x = 0; x < n; ++x)
        board.letters.push_back(QString::fromStdString(point_name(x, 0, n).substr(0, 1)));

    const auto star_points = stars(view.size);
    // Territory shows once the game is over, or while a pass would end it.
    const Sides<std::vector<Point>>* territory = nullptr;
    // A result takes precedence over the running count: if it carries no points, no territory is
    // shown, even when the count has some.
    if (view.result) {
        if (view.result->points) territory = &*view.result->points;
    } else if (!replayed_ && view.count && view.count->points && view.passes == 1) {
        territory = &*view.count->points;
    }

    // Work and memory grow with the square of the size; replay() puts a position through too_large
    // before keeping it.
    board.points.reserve(n * n);
    for (std::uint64_t y = 0; y < n; ++y) {
        for (std::uint64_t x = 0; x < n; ++x) {
            PointLook p;
            p.at = {x, y};
            p.number = y * view.size + x;
            p.name = QString::fromStdString(point_name(x, y, view.size));
            p.left = x != 0;
            // The x == 0 case keeps this true on a board of one line, where x is also the last
            // column; down does the same for rows.
            p.right = x == 0 || x != n - 1;
            p.up = y != 0;
            p.down = y == 0 || y != n - 1;
            p.star = has(star_points, p.at);

            const auto stone = view.stone(x, y);
            const ShownStone* gliding = nullptr;
            // The comparison is exact, so a stone drawn between two points matches neither. One
            // standing on this point lends its opacity, and also its colour when the position has
            // no stone here, which lets a removed stone stay visible as long as shown_ holds it.
            for (const auto& s : shown_)
                if (s.x == static_cast<float>(x) && s.y == static_cast<float>(y)) {
                    gliding = &s;
                    break;
                }
            p.stone = stone ? stone : gliding ? std::optional(gliding->stone) : std::nullopt;
            p.opacity = gliding ? gliding->opacity : 1;
            // Only points without a stone in the position are marked, true for Black and false for
            // White. A point on both lists counts as Black's.
            if (territory && !stone) {
                if (has(territory->black, p.at)) p.territory = true;
                else if (has(territory->white, p.at)) p.territory = false;
            }
            std::optional<QString> by;
            if (stone && !replayed_)
                if (const auto* mark = marks_.find(p.at)) {
                    p.glow = true;
                    // A step without a known mover glows without naming anyone.
                    if (!mark->by.isEmpty()) by = mark->by;
                }
            // last->point is optional: after a pass it holds nothing, equals no point, and no
            // stone is marked as newest.
            p.newest = stone && view.last && view.last->point == p.at;
            p.pending = pending_ == p.at;
            p.pending_black = view.black_next();
            p.ko = !replayed_ && has(view.ko, p.at);
            p.playable = !replayed_ && find(Place{p.at});

            QStringList said;
            // The words follow the position's stone, not p.stone, so a stone present only in
            // shown_ is not described.
            if (p.ko && !stone) {
                said << text("go.explain.ko");
            } else if (stone) {
                said << text(*stone == U'b' ? "go.explain.black" : "go.explain.white");
                if (p.newest) said << text("go.explain.newest");
            }
            std::optional<QString> explanation;
            if (!said.isEmpty()) explanation = said.join(' ');
            p.tooltip = morvane_kit::explain::tip(std::move(explanation), std::move(by));
            board.points.push_back(std::move(p));
        }
    }
    return board;
}

}  // namespace gogame::view

/*
 * Works out which part of the map to show, and remembers a sight for each game. Fitting, limiting
 * and centring all start from the smallest box around the squares, with a fallback of their own
 * when there are none. The remembered sights lie in one map in memory, shared by all callers and
 * gone when the program ends.
 */
#include "protocols/velthorn/src/view/camera.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace velthorn::view {

namespace {

// Both ends are squares inside the box, so its width is max_x - min_x + 1.
struct Box {
    std::int32_t min_x, min_y, max_x, max_y;
};

template <class Squares>
void grow(std::optional<Box>& box, const Squares& squares) {
    for (const auto& s : squares) {
        // The first square starts the box; an empty list leaves it as it was, so several lists can
        // grow one box in turn.
        if (!box) box = Box{s.x, s.y, s.x, s.y};
        box->min_x = std::min(box->min_x, s.x);
        box->min_y = std::min(box->min_y, s.y);
        box->max_x = std::max(box->max_x, s.x);
        box->max_y = std::max(box->max_y, s.y);
    }
}

std::map<std::string, Sight, std::less<>>& sights() {
    static std::map<std::string, Sight, std::less<>> map;
    return map;
}

}  // namespace

Framed fitted(const std::vector<Placed>& tiles, const std::vector<Square>& extra, float width, float height) {
    std::optional<Box> box;
    grow(box, tiles);
    grow(box, extra);
    float span_x = 2, span_y = 2;
    Point center{0.5f, 0.5f};
    if (box) {
        const float lo_x = static_cast<float>(box->min_x), hi_x = static_cast<float>(box->max_x);
        const float lo_y = static_cast<float>(box->min_y), hi_y = static_cast<float>(box->max_y);
        center = {(lo_x + hi_x + 1) / 2, (lo_y + hi_y + 1) / 2};
        // One for the last square itself and one for a margin of half a tile on each side: columns
        // 0 to 3 give a span of 5 around centre 2.
        span_x = hi_x - lo_x + 2;
        span_y = hi_y - lo_y + 2;
    }
    const float across = width / span_x;
    const float down = height / span_y;
    // The tighter direction decides: 800 / 5 = 160 across and 600 / 4 = 150 down give 150, before
    // the limits below.
    float zoom = std::isnan(down) ? across : std::min(across, down);
    // A zoom that is no number takes the smallest.
    if (!(zoom >= 1)) zoom = 1;
    return {std::min(zoom, FIT_MOST), center};
}

// Keeps the centre within the outer edges of the tiles: columns 0 to 2 allow x from 0 to 3.
// Without tiles the centre passes unchanged.
Point kept(const std::vector<Placed>& tiles, Point center) {
    std::optional<Box> box;
    grow(box, tiles);
    if (!box) return center;
    return {std::clamp(center.x, static_cast<float>(box->min_x), static_cast<float>(box->max_x) + 1),
            std::clamp(center.y, static_cast<float>(box->min_y), static_cast<float>(box->max_y) + 1)};
}

Point middle(const std::vector<Placed>& tiles) {
    std::optional<Box> box;
    grow(box, tiles);
    if (!box) return {0.5f, 0.5f};
    return {(static_cast<float>(box->min_x) + static_cast<float>(box->max_x) + 1) / 2,
            (static_cast<float>(box->min_y) + static_cast<float>(box->max_y) + 1) / 2};
}

// A newer sight replaces the older one of the same game; a game without a name is not remembered.
void remember_sight(const std::string& game, const Sight& sight) {
    if (game.empty()) return;
    sights().insert_or_assign(game, sight);
}

std::optional<Sight> remembered_sight(const std::string& game) {
    const auto it = sights().find(game);
    if (it == sights().end()) return std::nullopt;
    // Hands out a copy, so a sight remembered later does not change what the caller holds.
    return it->second;
}

}  // namespace velthorn::view

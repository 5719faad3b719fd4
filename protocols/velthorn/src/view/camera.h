#pragma once

// The camera's arithmetic: the zoom and centre that frame a map, the clamp that keeps
// the centre over the tiles, and the sights remembered per game while the program runs.

#include <optional>
#include <string>
#include <vector>

#include "protocols/velthorn/src/lib/records.h"

namespace velthorn::view {

inline constexpr float FIT_MOST = 72;   // the fit zoom never goes above this
inline constexpr float ZOOM_MOST = 128;  // nor any zoom above this

struct Sight {
    std::optional<Point> center;
    float zoom = 72;
    bool fitting = true;
    bool operator==(const Sight&) const = default;
};

struct Framed {
    float zoom = 1;
    Point center;
    bool operator==(const Framed&) const = default;
};

// The zoom (1 to 72) and centre framing the tiles and the extra squares with half a
// square of margin; (0.5, 0.5) with nothing at all.
Framed fitted(const std::vector<Placed>& tiles, const std::vector<Square>& extra, float width, float height);
// The centre held inside the tiles' bounding box (its far edges at max + 1).
Point kept(const std::vector<Placed>& tiles, Point center);
// The middle of the tiles' bounding box; (0.5, 0.5) without tiles.
Point middle(const std::vector<Placed>& tiles);

// The sights remembered per game for the life of the process, on the UI thread.
void remember_sight(const std::string& game, const Sight& sight);
std::optional<Sight> remembered_sight(const std::string& game);

}  // namespace velthorn::view

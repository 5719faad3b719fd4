#pragma once

// The shapes of the painted map as lists of points: the land of a square with a ragged
// coast where the map ends, lake outlines that wobble, trails that sway in the middle.
// Every irregularity is a hash of a map position, so a map paints the same way in every
// frame and two neighbouring tiles agree on every point they share.

#include <array>
#include <cstdint>
#include <vector>

#include "protocols/velthorn/src/lib/records.h"

namespace velthorn::painted {

using Points = std::vector<Point>;

// A value in [0, 1) for a map position (to 1/64) and a salt.
float noise(Point p, std::uint64_t salt);

// The outline of the land of a square, 32 points clockwise from its top-left corner,
// pushed out by 0.02 across closed sides and by 0.02 to 0.08 across open ones (sides
// top, right, bottom, left).
Points land(std::int32_t col, std::int32_t row, std::array<bool, 4> open);

// The outline of a patch's rectangle with rounded corners, 20 points in tile units,
// grown by 0.03 at the tile's border and by `margin` elsewhere.
Points rounded(const Patch& rect, float margin);

// The closed outline with no piece longer than 0.07.
Points dense(const Points& outline);

// The densified outline in map units, its points inside the tile jittered.
Points wobbled(const Points& outline, std::int32_t col, std::int32_t row, float amp);

// 11 points of the quadratic curve from a to b pulled towards c.
Points curve(Point a, Point c, Point b);

// The trail lines of a tile in tile units, by feature and edge.
std::vector<Points> trail_lines(const std::vector<Feature>& features, std::uint8_t turn, bool central, Point centre);

// The line in map units, swayed sideways in its middle; its ends stay put.
Points swayed(Points line, std::int32_t col, std::int32_t row);

}  // namespace velthorn::painted

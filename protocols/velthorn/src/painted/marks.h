#pragma once

// The painted map: the placed tiles of a view as one list of drawing instructions in
// painting order (banks, moor, flecks, shores, waters, trail edges, trails, then
// lodges, stones and springs), and the painter that draws such a list in a design's
// colours.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <QColor>
#include <QPointF>

#include "protocols/velthorn/src/painted/geometry.h"
#include "protocols/velthorn/src/settings/settings.h"

class QPainter;

namespace velthorn::painted {

enum class InkKind : std::uint8_t {
    Bank, Moor, Fleck1, Fleck2, Fleck3, Shore, Water, Deep, TrailEdge, Trail, Stone, Wall, Roof, Door, Spring, Shadow
};

struct Ink {
    InkKind kind = InkKind::Moor;
    std::uint64_t stone = 0;  // which of the three stone colours
    bool operator==(const Ink&) const = default;
};

// The ink's colour in the palette.
QColor ink_colour(Ink ink, const settings::Palette& palette);

struct Fill {
    Ink ink;
    Points points;
    bool operator==(const Fill&) const = default;
};
struct Line {
    Ink ink;
    Points points;
    float width = 0;
    bool operator==(const Line&) const = default;
};
struct Dot {
    Ink ink;
    Point centre;
    float radius = 0;
    bool operator==(const Dot&) const = default;
};
struct Ring {
    Ink ink;
    Point centre;
    float radius = 0;
    bool operator==(const Ring&) const = default;
};
struct Picture {
    std::string name;
    Point corner;
    float size = 0;
    bool operator==(const Picture&) const = default;
};

using Mark = std::variant<Fill, Line, Dot, Ring, Picture>;

// The map of the view, in painting order, in map units.
std::vector<Mark> marks(const View& view);
// A lodge in the middle of the tile at (x, y): shadow, wall, roof, door.
std::vector<Mark> lodge(float x, float y);

// Map units to pixels.
using Transform = std::function<QPointF(Point)>;

// Draws the marks in order; `unit` is the pixels of one map unit.
void paint(QPainter& painter, const std::vector<Mark>& marks, const Transform& at, const settings::Palette& palette,
           float unit);

}  // namespace velthorn::painted

/*
 * Holds the colours of the four board designs and paints the fixed part of the board from them. A
 * stored key selects a palette, paint_list turns the palette into squares with fills, and
 * paint_surface lays those down, followed by grain, arrows, outlines and the centre. Lengths are
 * multiples of the cell side c, so the drawing scales with the board. Corner points of the squares
 * come from the view's geometry, which lets the circular and the square designs share one list.
 */
#include "protocols/rodizid/src/settings/design.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/ui/colours.h"
#include "protocols/rodizid/src/view/geometry.h"

namespace rodizid::design {

namespace {

// The three classic tables also serve FIA, so a change here shows in both designs.
constexpr Four CLASSIC_COLOURS{0xd9483b, 0x2f7dd1, 0xe8b021, 0x2e9e5b};
constexpr Four CLASSIC_EDGES{0x8f2219, 0x174a85, 0x9a6d07, 0x176239};
constexpr Four CLASSIC_TINTS{0xf6c9c3, 0xc6dcf5, 0xf8e6b0, 0xc4e8d3};
constexpr Four FELT_COLOURS{0xc23a2c, 0x2462ab, 0xe2a822, 0x1f8c4c};
constexpr Four WOODEN_COLOURS{0xa8432f, 0x2f5f8c, 0xc79424, 0x3d7746};

// The values are positional and follow the order of Palette's members, so a member added in the
// middle means editing all four palettes. CLASSIC_COLOURS appears twice, for the squares and for
// the corner fields.
const Palette CLASSIC{std::nullopt,   {0xf7ecd2, 0xead9b4}, 0xfffaf0, 0x6b5636, 1.0f, CLASSIC_COLOURS,
                      CLASSIC_COLOURS, CLASSIC_EDGES,       2.0f,     CLASSIC_TINTS,    0xfbf4e2, false};
// Differs from CLASSIC in the background, the line width and the circular flag.
const Palette FIA{std::nullopt,   {0xf8f0dc, 0xeadcb8}, 0xfffaf0, 0x6b5636, 1.5f, CLASSIC_COLOURS,
                  CLASSIC_COLOURS, CLASSIC_EDGES,       2.0f,     CLASSIC_TINTS,    0xfbf4e2, true};
// The four corner fields share one green; the seat colour shows in their wide edges, which reuse
// FELT_COLOURS.
const Palette FELT{std::nullopt,
                   {0x1f5e3b, 0x0f3a22},
                   0xf4ecd6,
                   0xc9a04a,
                   2.0f,
                   FELT_COLOURS,
                   {0x184f30, 0x184f30, 0x184f30, 0x184f30},
                   FELT_COLOURS,
                   5.0f,
                   {0xf1c4bd, 0xc3d6f0, 0xf6e2ad, 0xc2e3cf},
                   0xf4ecd6,
                   false};
const Palette WOODEN{0x5b3a1a,
                     {0xcf9455, 0x93602f},
                     0xeccf9a,
                     0x5b3a1a,
                     1.5f,
                     WOODEN_COLOURS,
                     WOODEN_COLOURS,
                     {0x5e2214, 0x1a3956, 0x7a570c, 0x22482a},
                     2.0f,
                     {0xe8bfae, 0xbccde2, 0xf1dca8, 0xc0d9c2},
                     0xeccf9a,
                     false};

QColor colour_of(std::uint32_t rgb, double alpha = 1) {
    QColor c = morvane_kit::ui::color(rgb).qcolor();
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

}  // namespace

// The palettes have static storage, so the returned reference stays valid after the call.
const Palette& palette_of(std::string_view key) {
    if (key == "fia") return FIA;
    if (key == "felt") return FELT;
    if (key == "wooden") return WOODEN;
    return CLASSIC;
}

std::vector<Spot> paint_list(const Palette& palette) {
    std::vector<Spot> out;
    // 40 loop squares plus 4 colours times 4 column squares make 56.
    out.reserve(56);
    for (std::uint64_t square = 0; square < 40; ++square) {
        const Cell cell = view::loop_square(square);
        // Squares 0, 10, 20 and 30 are the start squares; square 20, for example, takes colours[20
        // / 10], the third colour.
        const std::uint32_t colour = square % 10 == 0 ? palette.colours[square / 10] : palette.square;
        out.push_back({cell.column, cell.row, colour});
    }
    for (std::uint64_t i = 0; i < 4; ++i) {
        // Runs over positions 40 to 43. Home itself gets no square, since the centre triangles
        // stand for it.
        for (std::int32_t p = COLUMN; p < HOME; ++p) {
            const Cell cell = view::cell_of(i, 0, p);
            out.push_back({cell.column, cell.row, palette.colours[i]});
        }
    }
    return out;
}

// The tip lies r ahead of the square's centre m along d, and the other two corners lie r behind
// it, 0.9 r to each side. With c = 50, r is 11, so colour 0 has its tip 11 to the right and its
// base corners 11 to the left, 9.9 above and below.
std::array<QPointF, 3> start_arrow(std::uint64_t colour, double c) {
    static constexpr std::array<QPointF, 4> WAYS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const Cell start = view::loop_square(10 * (colour % 4));
    const QPointF m((static_cast<double>(start.column) + 0.5) * c, (static_cast<double>(start.row) + 0.5) * c);
    const QPointF d = WAYS[colour % 4];
    const QPointF n(-d.y(), d.x());
    const double r = 0.22 * c;
    return {m + r * d, m - r * d + 0.9 * r * n, m - r * d - 0.9 * r * n};
}

std::array<QPointF, 3> centre_triangle(bool circular, std::uint64_t colour, double c) {
    const QPointF centre(5.5 * c, 5.5 * c);
    const std::uint64_t i = colour % 4;
    if (circular) {
        // Each triangle has its base across the centre point, 0.6 c long, and its tip 0.54 c
        // outwards. The four overlap around the centre, so the one painted last lies on top there.
        static constexpr std::array<QPointF, 4> TOWARDS{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
        const QPointF e = TOWARDS[i];
        const QPointF n(-e.y(), e.x());
        return {centre + 0.54 * c * e, centre + 0.3 * c * n, centre - 0.3 * c * n};
    }
    // Here the triangles split the centre cell along its diagonals: left, top, right and bottom
    // for colours 0 to 3, each with a side of the cell as its base.
    const double lo = 5 * c, hi = 6 * c;
    switch (i) {
    case 0: return {QPointF(lo, lo), QPointF(lo, hi), centre};
    case 1: return {QPointF(lo, lo), QPointF(hi, lo), centre};
    case 2: return {QPointF(hi, lo), QPointF(hi, hi), centre};
    default: return {QPointF(lo, hi), QPointF(hi, hi), centre};
    }
}

void shape(QPainter& painter, const std::vector<QPointF>& points, bool stroke, std::uint32_t colour, double width) {
    // front() on an empty vector would be undefined behaviour.
    if (points.empty()) return;
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    path.closeSubpath();
    if (stroke) painter.strokePath(path, QPen(colour_of(colour), width));
    else painter.fillPath(path, colour_of(colour));
}

void grain(QPainter& painter, std::uint32_t colour, double c) {
    const QPen pen(colour_of(colour, 0.14), 0.8);
    // The lines lie 0.2 c apart, the first at 0.1 c. The remainders vary the waves without random
    // numbers, so each repaint gives the same picture: the phases start 0, 7, 3, 10, and the
    // amplitude ranges from 0.04 c to 0.088 c.
    for (int k = 0; k < 55; ++k) {
        const double phase = (7 * k) % 11;
        const double base = (k + 0.5) * 11 * c / 55;
        const double amplitude = (((3 * k) % 5) * 0.012 + 0.04) * c;
        QPainterPath path;
        // 45 points at steps of 0.25 c reach from 0 to 11 c, the full width of the board.
        for (int j = 0; j < 45; ++j) {
            const double x = j * 0.25 * c;
            const QPointF at(x, base + amplitude * std::sin(0.9 * x / c + phase));
            if (j == 0) path.moveTo(at);
            else path.lineTo(at);
        }
        painter.strokePath(path, pen);
    }
}

void paint_surface(QPainter& painter, const Palette& palette, double c) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const auto spots = paint_list(palette);
    for (const auto& spot : spots)
        shape(painter, view::spot_corners(palette.circular, spot.column, spot.row, c), false, spot.colour, 0);
    // Grain goes over the filled squares but under the arrows, outlines and centre, which stay
    // unstreaked.
    if (palette.grain) grain(painter, *palette.grain, c);
    for (std::uint64_t i = 0; i < 4; ++i) {
        const auto arrow = start_arrow(i, c);
        shape(painter, {arrow.begin(), arrow.end()}, false, 0xffffff, 0);
    }
    // A second pass over the squares, because a stroke is centred on its path: outlining during
    // the first pass would let the next square's fill cover half of a shared edge.
    for (const auto& spot : spots)
        shape(painter, view::spot_corners(palette.circular, spot.column, spot.row, c), true, palette.line,
              palette.line_width);
    for (std::uint64_t i = 0; i < 4; ++i) {
        const auto t = centre_triangle(palette.circular, i, c);
        const std::vector<QPointF> points(t.begin(), t.end());
        shape(painter, points, false, palette.colours[i], 0);
        shape(painter, points, true, palette.line, palette.line_width);
    }
    painter.restore();
}

}  // namespace rodizid::design

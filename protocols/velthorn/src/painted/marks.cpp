/*
 * Turns the placed tiles of a view into a flat list of marks in map units, and draws such a list
 * with a painter. The list is built layer by layer over all tiles, so a later layer of one tile
 * can cover an earlier layer of its neighbours. Drawing knows nothing of tiles: it takes the marks
 * in list order, scales lengths by the unit and looks up each ink in the palette only then, so one
 * list can be drawn in any design.
 */
#include "protocols/velthorn/src/painted/marks.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/marks/looks.h"
#include "protocols/velthorn/src/art/art.h"

namespace velthorn::painted {

namespace {

// What the layers need to know of one drawable placement, worked out once. `placed` points into
// the view's board, so a Tile must not outlive the view.
struct Tile {
    const Placed* placed;
    const Shape* shape;
    // Top, right, bottom, left, in the order of BEYOND; true where the next square holds no
    // placement.
    std::array<bool, 4> open;
    bool lodge = false;
    bool hub = false;
    bool central = false;
};

// Works on its own copy of the points. Map y grows downwards, so a positive dy lowers the outline.
Points shifted(Points points, float dy) {
    for (auto& p : points) p.y += dy;
    return points;
}

// Shores and waters go to separate lists so that the caller can lay the shores of all tiles below
// all water. In one list, the shore of a later tile could cover the water of its neighbour where
// two lakes meet.
void lakes(const Tile& tile, std::vector<Mark>& shores, std::vector<Mark>& waters) {
    const auto col = tile.placed->x, row = tile.placed->y;
    std::vector<Patch> patches;
    tile.shape->each_patch(tile.placed->rotation, [&](const Patch& p) {
        if (p.kind == static_cast<std::uint8_t>(PatchKind::Lake)) patches.push_back(p);
    });
    for (const auto& p : patches) shores.push_back(Fill{{InkKind::Shore}, wobbled(rounded(p, 0.05f), col, row, 0.1f)});
    for (const auto& p : patches) waters.push_back(Fill{{InkKind::Water}, wobbled(rounded(p, 0), col, row, 0.08f)});
    for (const auto& p : patches) {
        // Only a lake patch more than half a tile long both ways gets a deep part, inset by 0.12
        // on each side: 0.6 by 0.8 leaves 0.36 by 0.56.
        if (!(p.width > 0.5f && p.height > 0.5f)) continue;
        const Patch inner{p.x + 0.12f, p.y + 0.12f, p.width - 0.24f, p.height - 0.24f, {0.12f, 0.12f, 0.12f, 0.12f}, p.kind};
        waters.push_back(Fill{{InkKind::Deep}, wobbled(rounded(inner, 0), col, row, 0.05f)});
    }
}

}  // namespace

// The numbers are fixed places in the palette, so they must keep step with the colour order of
// every design.
QColor ink_colour(Ink ink, const settings::Palette& palette) {
    const auto c = [&](std::size_t entry, double alpha = 1) { return morvane_kit::color(palette[entry], alpha); };
    switch (ink.kind) {
    case InkKind::Bank: return c(2);
    case InkKind::Moor: return c(3);
    case InkKind::Fleck1: return c(5, 0.7);
    case InkKind::Fleck2: return c(6, 0.8);
    case InkKind::Fleck3: return c(7, 0.85);
    case InkKind::Shore: return c(8);
    case InkKind::Water: return c(9);
    case InkKind::Deep: return c(10);
    case InkKind::TrailEdge: return c(11);
    case InkKind::Trail: return c(12);
    // The remainder keeps the entry within 13 to 15, whatever the stone number: stone 4 takes
    // entry 14.
    case InkKind::Stone: return c(13 + ink.stone % 3);
    case InkKind::Wall: return c(16);
    case InkKind::Roof: return c(17);
    case InkKind::Door: return c(18);
    case InkKind::Spring: return c(19);
    // The one ink that ignores the palette: black at a quarter strength in every design.
    case InkKind::Shadow: return morvane_kit::color(0, 0.25);
    }
    return c(3);
}

// The points are offsets within a tile, moved by (x, y). The order of the four fills matters: the
// wall hides the top of the shadow, which shows from 0.68 to 0.71, the roof overlaps the wall's
// top edge, and the door lies on the wall.
std::vector<Mark> lodge(float x, float y) {
    const auto at = [&](std::initializer_list<Point> points) {
        Points out;
        for (const auto& p : points) out.push_back({x + p.x, y + p.y});
        return out;
    };
    return {Fill{{InkKind::Shadow}, at({{0.3f, 0.66f}, {0.72f, 0.66f}, {0.72f, 0.71f}, {0.3f, 0.71f}})},
            Fill{{InkKind::Wall}, at({{0.33f, 0.47f}, {0.67f, 0.47f}, {0.67f, 0.68f}, {0.33f, 0.68f}})},
            Fill{{InkKind::Roof}, at({{0.28f, 0.49f}, {0.5f, 0.3f}, {0.72f, 0.49f}})},
            Fill{{InkKind::Door}, at({{0.46f, 0.56f}, {0.54f, 0.56f}, {0.54f, 0.68f}, {0.46f, 0.68f}})}};
}

std::vector<Mark> marks(const View& view) {
    // Holds every placement, even one whose shape is not found. Such a tile is not drawn, yet its
    // neighbours still count the side towards it as closed.
    std::set<std::pair<std::int32_t, std::int32_t>> taken;
    for (const auto& p : view.board) taken.insert({p.x, p.y});
    std::vector<Tile> tiles;
    for (const auto& p : view.board) {
        const Shape* shape = view.shape(p.tile);
        if (!shape) continue;
        Tile t{&p, shape, {}};
        constexpr std::pair<int, int> BEYOND[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (int s = 0; s < 4; ++s) t.open[s] = !taken.contains({p.x + BEYOND[s].first, p.y + BEYOND[s].second});
        std::size_t ends = 0;
        for (const auto& f : shape->features) {
            if (f.kind == Kind::Lodge) t.lodge = true;
            // A trail with a single edge ends inside the tile; one that joins two edges is not
            // counted.
            if (f.kind == Kind::Trail && f.edges.size() == 1) ++ends;
        }
        // Two or more trail ends without a lodge make a hub, which gets stones. With a lodge the
        // tile is central but no hub, as the lodge stands where the stones would; a single end
        // without a lodge makes neither.
        t.hub = !t.lodge && ends >= 2;
        t.central = t.lodge || ends >= 2;
        tiles.push_back(t);
    }
    // Asked once per call, so all tiles agree on whether a picture or drawn shapes are used.
    const bool moor_art = art::picture("moor").has_value();
    const bool lodge_art = art::picture("lodge").has_value();
    const bool spring_art = art::picture("spring").has_value();
    std::vector<Mark> out;
    // The bank is the land outline lowered by 0.05, of which a strip stays visible below the moor.
    // All banks come before any moor, so the tile below covers the strip where two tiles touch.
    for (const auto& t : tiles)
        out.push_back(Fill{{InkKind::Bank}, shifted(land(t.placed->x, t.placed->y, t.open), 0.05f)});
    for (const auto& t : tiles) {
        const float col = static_cast<float>(t.placed->x), row = static_cast<float>(t.placed->y);
        if (moor_art) out.push_back(Picture{"moor", {col, row}, 1});
        else out.push_back(Fill{{InkKind::Moor}, land(t.placed->x, t.placed->y, t.open)});
    }
    // Flecks belong to the drawn moor only; a moor picture goes without them.
    if (!moor_art) {
        for (const auto& t : tiles) {
            const float col = static_cast<float>(t.placed->x), row = static_cast<float>(t.placed->y);
            // Samples noise from the tile's position and k alone. Each fleck i uses its own three
            // values of k, 3i to 3i + 2, so its place and its look do not share a sample.
            const auto v = [&](int k) { return noise({col + 0.37f * static_cast<float>(k), row - 0.61f * static_cast<float>(k)}, 7); };
            for (int i = 0; i < 18; ++i) {
                // A sample from 0 to 1 puts the centre between 0.05 and 0.95 of the tile, clear of
                // its edges.
                const Point centre{col + 0.05f + 0.9f * v(3 * i), row + 0.05f + 0.9f * v(3 * i + 1)};
                const float u = v(3 * i + 2);
                // One sample picks both ink and size: 0.2 gives Fleck1 with radius 0.016, 0.5
                // gives Fleck2 with 0.012, and 0.9 gives Fleck3 with 0.027.
                if (u < 0.3f) out.push_back(Dot{{InkKind::Fleck1}, centre, 0.014f + 0.01f * u});
                else if (u < 0.8f) out.push_back(Dot{{InkKind::Fleck2}, centre, 0.012f});
                else out.push_back(Dot{{InkKind::Fleck3}, centre, 0.018f + 0.01f * u});
            }
        }
    }
    std::vector<Mark> shores, waters;
    for (const auto& t : tiles) lakes(t, shores, waters);
    std::move(shores.begin(), shores.end(), std::back_inserter(out));
    std::move(waters.begin(), waters.end(), std::back_inserter(out));
    // Kept as finished lines because they are stroked twice; both strokes must follow the same
    // sway for the edge to stay even.
    std::vector<Points> trails;
    for (const auto& t : tiles)
        for (auto& line : trail_lines(t.shape->features, t.placed->rotation, t.central, {0.5f, 0.5f}))
            trails.push_back(swayed(std::move(line), t.placed->x, t.placed->y));
    // Strokes the trails of all tiles in one ink. The wide edge goes first and the narrower trail
    // over it, which leaves 0.025 of edge on each side. The dots of half the width round off the
    // ends, since the painter draws lines with flat caps.
    const auto stroke = [&](InkKind ink, float width) {
        for (const auto& line : trails) {
            out.push_back(Line{{ink}, line, width});
            // front() and back() need at least one point; the empty Line already added is skipped
            // when painting.
            if (line.empty()) continue;
            out.push_back(Dot{{ink}, line.front(), width / 2});
            out.push_back(Dot{{ink}, line.back(), width / 2});
        }
    };
    stroke(InkKind::TrailEdge, 0.15f);
    stroke(InkKind::Trail, 0.1f);
    for (const auto& t : tiles) {
        const float col = static_cast<float>(t.placed->x), row = static_cast<float>(t.placed->y);
        if (t.lodge) {
            if (lodge_art) out.push_back(Picture{"lodge", {col + 0.25f, row + 0.3f}, 0.5f});
            else for (auto& m : lodge(col, row)) out.push_back(std::move(m));
        }
        if (t.hub) {
            // Three overlapping stones around the middle of the tile, each in its own stone
            // colour.
            out.push_back(Dot{{InkKind::Stone, 0}, {col + 0.46f, row + 0.52f}, 0.06f});
            out.push_back(Dot{{InkKind::Stone, 1}, {col + 0.55f, row + 0.53f}, 0.052f});
            out.push_back(Dot{{InkKind::Stone, 2}, {col + 0.5f, row + 0.45f}, 0.05f});
        }
        t.shape->each_patch(t.placed->rotation, [&](const Patch& p) {
            if (p.kind != static_cast<std::uint8_t>(PatchKind::Spring)) return;
            const Point c{col + p.x + p.width / 2, row + p.y + p.height / 2};
            // The picture is twice as wide as the patch and centred on it, while the ring stays
            // inside: a patch 0.3 wide gives a picture of 0.6 or a ring of radius 0.15.
            if (spring_art) out.push_back(Picture{"spring", {c.x - p.width, c.y - p.width}, 2 * p.width});
            else out.push_back(Ring{{InkKind::Spring}, c, p.width / 2});
        });
    }
    return out;
}

// `unit` must match the scale of `at`: points go through `at`, but widths, radii and picture sizes
// are only multiplied by `unit`.
void paint(QPainter& painter, const std::vector<Mark>& marks, const Transform& at, const settings::Palette& palette,
           float unit) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const auto path_of = [&](const Points& points, bool closed) {
        QPainterPath path;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF p = at(points[i]);
            if (i == 0) path.moveTo(p);
            else path.lineTo(p);
        }
        if (closed) path.closeSubpath();
        return path;
    };
    for (const auto& mark : marks) {
        if (const auto* fill = std::get_if<Fill>(&mark)) {
            if (fill->points.empty()) continue;
            painter.fillPath(path_of(fill->points, true), ink_colour(fill->ink, palette));
        } else if (const auto* line = std::get_if<Line>(&mark)) {
            if (line->points.empty()) continue;
            QPen pen(ink_colour(line->ink, palette), line->width * unit);
            // A pen's default square cap would run half a width past the end and stick out behind
            // the round end dots.
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.strokePath(path_of(line->points, false), pen);
        } else if (const auto* dot = std::get_if<Dot>(&mark)) {
            const float r = dot->radius * unit;
            // drawEllipse uses the painter's current pen and brush, so both are set each time;
            // otherwise the pen of an earlier ring would outline this dot.
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink_colour(dot->ink, palette));
            painter.drawEllipse(at(dot->centre), r, r);
        } else if (const auto* ring = std::get_if<Ring>(&mark)) {
            const float r = ring->radius * unit;
            // The border grows with the zoom but never gets thinner than 1.5 pixels: a unit of 40
            // gives 1.5, a unit of 100 gives 2.5.
            const float border = std::max(0.025f * unit, 1.5f);
            painter.setPen(QPen(ink_colour(ring->ink, palette), border));
            painter.setBrush(Qt::NoBrush);
            // The border lies inside the disc's box, as a box border does.
            painter.drawEllipse(at(ring->centre), r - border / 2, r - border / 2);
        } else if (const auto* picture = std::get_if<Picture>(&mark)) {
            const auto image = art::picture(picture->name);
            // A picture that cannot be found leaves a gap here; the choice of drawn shapes instead
            // was made when the list was built.
            if (!image) continue;
            const QPointF corner = at(picture->corner);
            painter.drawImage(QRectF(corner, QSizeF(picture->size * unit, picture->size * unit)), *image);
        }
    }
    painter.restore();
}

}  // namespace velthorn::painted

/*
 * Builds the outlines and trail lines of the painted map as point lists. rounded() and
 * trail_lines() work in tile units and yield what wobbled() and swayed() take; those two add the
 * square's column and row, so each must be applied once. land() produces map units directly. The
 * irregularities come from noise(), with a different salt for each use, and no state is kept
 * between calls.
 */
#include "protocols/velthorn/src/painted/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velthorn::painted {

namespace {

constexpr Point OUT[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Rounds to steps of 1/64, so 0.5 becomes 32. NaN and values beyond 64 bits are caught first
// because casting them to an integer is undefined.
std::int64_t quantised(float v) {
    const double q = std::round(static_cast<double>(v) * 64);
    if (std::isnan(q)) return 0;
    if (q >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (q <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(q);
}

float push(Point p, bool open) { return open ? 0.02f + 0.06f * noise(p, 1) : 0.02f; }

}  // namespace

float noise(Point p, std::uint64_t salt) {
    const auto qx = static_cast<std::uint64_t>(quantised(p.x));
    const auto qy = static_cast<std::uint64_t>(quantised(p.y));
    // Unsigned arithmetic wraps, so negative map positions hash without undefined overflow.
    const std::uint64_t h = qx * 0x9E3779B97F4A7C15ull + qy * 0xC2B2AE3D27D4EB4Full + salt * 0x165667B19E3779F9ull;
    const std::uint64_t z = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    // The shift leaves 24 bits, which a float holds exactly; dividing by 2^24 keeps the result
    // below 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

Points land(std::int32_t col, std::int32_t row, std::array<bool, 4> open) {
    Points out;
    out.reserve(32);
    const float cx = static_cast<float>(col), cy = static_cast<float>(row);
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 8; ++k) {
            // f stops at 7/8, since a side's end point is the next side's k = 0.
            const float f = static_cast<float>(k) / 8;
            Point t;
            switch (s) {
            case 0: t = {f, 0}; break;
            case 1: t = {1, f}; break;
            case 2: t = {1 - f, 1}; break;
            default: t = {0, 1 - f}; break;
            }
            const Point P{cx + t.x, cy + t.y};
            const float c = push(P, open[s]);
            Point q{P.x + OUT[s].x * c, P.y + OUT[s].y * c};
            // A corner belongs to two sides and is pushed along both: with all sides closed, (0,
            // 0) moves to (-0.02, -0.02).
            if (k == 0) {
                const int before = (s + 3) % 4;
                const float b = push(P, open[before]);
                q = {q.x + OUT[before].x * b, q.y + OUT[before].y * b};
            }
            out.push_back(q);
        }
    }
    return out;
}

Points rounded(const Patch& rect, float margin) {
    const float L = rect.x, T = rect.y, R = rect.x + rect.width, B = rect.y + rect.height;
    const auto border = [](float v) { return v <= 0.001f || v >= 0.999f; };
    const auto inside = [&](float v) { return !border(v); };
    std::array<float, 4> r = rect.radii;
    // Radii run top left, top right, bottom right, bottom left. A corner off the tile's border on
    // both axes gets at least 0.16.
    if (inside(L) && inside(T)) r[0] = std::max(r[0], 0.16f);
    if (inside(R) && inside(T)) r[1] = std::max(r[1], 0.16f);
    if (inside(R) && inside(B)) r[2] = std::max(r[2], 0.16f);
    if (inside(L) && inside(B)) r[3] = std::max(r[3], 0.16f);
    const auto e = [&](float v) { return border(v) ? 0.03f : margin; };
    const float L2 = L - e(L), T2 = T - e(T), R2 = R + e(R), B2 = B + e(B);
    const float half_w = (R2 - L2) / 2, half_h = (B2 - T2) / 2;
    // Capped at half the grown size, so two arcs on one side cannot overlap.
    for (auto& radius : r) {
        if (!std::isnan(half_w)) radius = std::min(radius, half_w);
        if (!std::isnan(half_h)) radius = std::min(radius, half_h);
    }
    // start counts quarter turns with y pointing down: 2 is the angle π, the leftmost point of the
    // top-left arc. d points inward, towards the arc's centre.
    struct Corner {
        Point at;
        float start;
        Point d;
    };
    const Corner corners[] = {{{L2, T2}, 2, {1, 1}}, {{R2, T2}, 3, {-1, 1}}, {{R2, B2}, 0, {-1, -1}}, {{L2, B2}, 1, {1, -1}}};
    Points out;
    out.reserve(20);
    for (int i = 0; i < 4; ++i) {
        const auto& c = corners[i];
        const Point centre{c.at.x + c.d.x * r[i], c.at.y + c.d.y * r[i]};
        for (int k = 0; k < 5; ++k) {
            const double a = (c.start + k * 0.25) * std::numbers::pi / 2;
            out.push_back({static_cast<float>(centre.x + r[i] * std::cos(a)),
                           static_cast<float>(centre.y + r[i] * std::sin(a))});
        }
    }
    return out;
}

Points dense(const Points& outline) {
    Points out;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i];
        const Point b = outline[(i + 1) % outline.size()];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // A length of 0.2 gives 3 pieces of about 0.067. The minimum of 1 keeps a point that
        // coincides with its successor; b itself is left to the next piece.
        const int n = std::max(1, static_cast<int>(std::ceil(length / 0.07f)));
        for (int k = 0; k < n; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(n);
            out.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
        }
    }
    return out;
}

Points wobbled(const Points& outline, std::int32_t col, std::int32_t row, float amp) {
    Points d = dense(outline);
    for (auto& p : d) {
        // Points on or beyond the border are not jittered, so outlines still meet across tiles;
        // inner ones move by at most amp / 2 on each axis.
        const bool inner = p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1;
        const Point at{static_cast<float>(col) + p.x, static_cast<float>(row) + p.y};
        p = at;
        if (inner) p = {at.x + (noise(at, 2) - 0.5f) * amp, at.y + (noise(at, 3) - 0.5f) * amp};
    }
    return d;
}

Points curve(Point a, Point c, Point b) {
    Points out;
    out.reserve(11);
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10, u = 1 - t;
        out.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
    return out;
}

std::vector<Points> trail_lines(const std::vector<Feature>& features, std::uint8_t turn, bool central, Point centre) {
    constexpr Point EDGE[] = {{0.5f, -0.03f}, {1.03f, 0.5f}, {0.5f, 1.03f}, {-0.03f, 0.5f}};
    std::vector<Points> out;
    for (const auto& f : features) {
        if (f.kind != Kind::Trail) continue;
        Points ends;
        for (const auto e : f.edges) ends.push_back(velthorn::turned(EDGE[e % 4], turn));
        if (ends.size() == 1 && !central) {
            // Stops short of the middle: the end (0.5, -0.03) leads to about (0.5, 0.33).
            out.push_back({ends[0], {0.32f * ends[0].x + 0.34f, 0.32f * ends[0].y + 0.34f}});
        } else if (ends.size() == 2 && !central) {
            out.push_back(curve(ends[0], centre, ends[1]));
        } else {
            // Three or more ends, or central set: one straight line for each end, and none for a
            // trail without edges.
            for (const auto& end : ends) out.push_back({end, centre});
        }
    }
    return out;
}

Points swayed(Points line, std::int32_t col, std::int32_t row) {
    // At least 1, so that a single point does not divide by zero.
    const float n = std::max(1.0f, static_cast<float>(line.size()) - 1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Point P{static_cast<float>(col) + line[i].x, static_cast<float>(row) + line[i].y};
        // Zero at the first point and nearly zero at the last. Point 5 of an 11-point curve gets
        // the full 0.025 and moves at most 0.0125 on each axis; a two-point line stays practically
        // straight.
        const float s = 0.025f * std::sin(static_cast<float>(i) * std::numbers::pi_v<float> / n);
        line[i] = {P.x + (noise(P, 4) - 0.5f) * s, P.y + (noise(P, 5) - 0.5f) * s};
    }
    return line;
}

}  // namespace velthorn::painted

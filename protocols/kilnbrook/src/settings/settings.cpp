/*
 * Supplies the map's colours for the chosen board design and draws the small tile that previews
 * each one. The drawing and the table share map_palette(), which lays a design's colours over a
 * base palette.
 */
#include "protocols/kilnbrook/src/settings/settings.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/base/context.h"

namespace kilnbrook::settings {

namespace ui = morvane_kit::ui;
namespace kd = morvane_kit::design;

// Colours a design does not set stay those of the base, such as amber under "blueprint"; an
// unknown design returns the base unchanged.
ui::Palette map_palette(std::string_view design, const ui::Palette& base) {
    ui::Palette out = base;
    if (design == "blueprint") {
        out.page = 0x16304f;
        out.surface = 0x1d3b63;
        out.line = 0x0f2440;
        out.ink = 0xeaf2fb;
        out.muted = 0x9fb8d6;
    } else if (design == "survey") {
        out.page = 0xfaf3df;
        out.surface = 0xf1e6c8;
        out.line = 0xc2a878;
        out.ink = 0x3b2a14;
        out.muted = 0x7d6440;
        out.amber = 0x9a5709;
    }
    return out;
}

ui::Palette map_palette(const morvane_kit::Context& context) {
    return map_palette(ks::chosen(BOARD, context), ui::palette(context));
}

// An index past the list matches no design and shows the plain light palette.
kd::Swatch preview_swatch(std::size_t index) {
    const auto key = index < std::size(detail::maps) ? detail::maps[index].key : std::string_view();
    const ui::Palette look = map_palette(key, ui::LIGHT);
    kd::Swatch out = kd::tile(look.surface, look.line);
    struct Point {
        float x, y;
    };
    static constexpr Point PIPES[][2] = {{{10, 8}, {40, 6}}, {{22, 26}, {48, 28}}, {{40, 6}, {48, 28}}};
    for (const auto& [a, b] : PIPES) {
        const float dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
        // Pipes are drawn as upright or level bars along their longer side. From (10, 8) to (40,
        // 6), dx is 30 and dy 2, giving a bar at (14, 10), 30 wide and 1.5 high.
        const bool flat = dx >= dy;
        out.lines.push_back({std::min(a.x, b.x) + 4, std::min(a.y, b.y) + 4, flat ? dx : 1.5f, flat ? 1.5f : dy,
                             look.muted});
    }
    // These are the end points used in PIPES; move both together or the bars miss their towns.
    static constexpr Point TOWNS[] = {{10, 8}, {40, 6}, {22, 26}, {48, 28}};
    for (const auto& t : TOWNS) out.discs.push_back(kd::disc(look.page, look.muted, t.x, t.y, 9));
    return out;
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    kd::paint(painter, tile, preview_swatch(index));
}

}  // namespace kilnbrook::settings

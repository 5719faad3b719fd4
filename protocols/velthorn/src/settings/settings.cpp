/*
 * Turns the players' stored choices into what the game draws with: a palette for the design and a
 * Mode for placing. Unknown values fall back to a default rather than fail. The choice is looked
 * up on each call and no copy is kept here. It also moves a placing mode stored under the design's
 * key, and draws the small pictures of the designs.
 */
#include "protocols/velthorn/src/settings/settings.h"

#include <iterator>
#include <optional>
#include <span>
#include <string>

#include <QPainter>
#include <QRectF>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/looks.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/ui/swatch.h"

namespace velthorn::settings {

namespace {

// All palettes share one order of roles, and drawing code picks colours by number. A colour that
// moves must move in all three and wherever its number is used, the miniature included.
constexpr Palette SUMMER{0x1f2a30, 0x0e1417, 0x3b5626, 0x6f8f45, 0x4f6f33, 0x8a5a8f, 0x55743a,
                         0x9a958a, 0xb7c98f, 0x3f8fc4, 0x3580b3, 0x9c8558, 0xe2c890, 0x8d857a,
                         0x776f64, 0xa39b8f, 0x7a4a2a, 0xa8703f, 0x3a1f12, 0xdff3ff};
constexpr Palette AUTUMN{0x2a2320, 0x120e0c, 0x5a3f1e, 0xa0823a, 0x7a6129, 0x9a4a3a, 0x7d6a2c,
                         0x9a958a, 0xd2b878, 0x3d6f8f, 0x325f7c, 0x7a5a32, 0xf0dcb0, 0x8d857a,
                         0x776f64, 0xa39b8f, 0x5e2f1a, 0x8f3f22, 0x2a140a, 0xdff3ff};
constexpr Palette WINTER{0x1b2433, 0x0b1018, 0x8a9aa6, 0xdde5ea, 0xaab8c2, 0xb3a6c4, 0xc2cfd6,
                         0x8a8f96, 0xeef3f6, 0x7fb2d4, 0x5f96bd, 0x9aa3ab, 0x8c7556, 0x6f6a62,
                         0x5c5850, 0x84807a, 0x5b3a26, 0x3f4f5e, 0x2a1a10, 0x2f7fb8};

constexpr std::string_view HINTS_AT[] = {"games", GAME, HINTS.key};
constexpr std::string_view DESIGN_AT[] = {"games", GAME, DESIGN.key};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it.
const Palette& palette_of(std::string_view design) {
    if (design == "autumn") return AUTUMN;
    if (design == "winter") return WINTER;
    return SUMMER;
}

const Palette& palette(const morvane_kit::Context& context) { return palette_of(ks::chosen(DESIGN, context)); }

Mode mode_of(std::string_view value) {
    if (value == "turns") return Mode::Turns;
    if (value == "fit") return Mode::Fit;
    return Mode::Painted;
}

Mode mode(const morvane_kit::Context& context) { return mode_of(ks::chosen(HINTS, context)); }

void move_hints(morvane_kit::Context& context) {
    // A mode already stored under its own key wins, which also makes a second run do nothing.
    if (ks::stored(ks::Path(std::span(HINTS_AT)), context)) return;
    const auto old = ks::stored(ks::Path(std::span(DESIGN_AT)), context);
    if (!old || !old->is_string()) return;
    const std::string value = old->template get<std::string>();
    // Only a value that names a placing mode is moved: "fit" matches and moves, "autumn" matches
    // none and stays as the design.
    for (const auto& choice : detail::hints) {
        if (choice.key != value) continue;
        // The new key is written before the old one is emptied, so the value is held in at least
        // one place throughout.
        ks::set_stored(ks::Path(std::span(HINTS_AT)), morvane_api::json::Json(std::string(choice.key)), context);
        ks::set_stored(ks::Path(std::span(DESIGN_AT)), std::nullopt, context);
        return;
    }
}

Miniature miniature(std::size_t index) {
    // An index past the end of the designs shows summer instead of reading outside the list.
    const std::string_view value = index < std::size(detail::designs) ? detail::designs[index].key : "summer";
    const Palette& p = palette_of(value);
    // The values must follow the field order of Miniature: edge, moor, lake, trail, lodge.
    return {p[0], p[3], p[9], p[12], p[17]};
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    namespace kd = morvane_kit::design;
    const Miniature m = miniature(index);
    kd::Swatch swatch = kd::tile(m.moor, m.edge).with(kd::disc(m.lake, m.lake, 6, 6, 18));
    swatch.lines.push_back({0, 28, 64, 5, m.trail});
    kd::paint(painter, tile, swatch);
    // The lodge has rounded corners, which a swatch's lines do not.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(morvane_kit::color(m.lodge));
    // Adding TILE_BORDER makes 40 and 8 count from the inside of the frame, as the miniature's
    // other places do.
    painter.drawRoundedRect(QRectF(tile.x() + kd::TILE_BORDER + 40, tile.y() + kd::TILE_BORDER + 8, 14, 12), 2, 2);
    painter.restore();
}

}  // namespace velthorn::settings

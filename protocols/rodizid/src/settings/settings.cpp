/*
 * Reads the game's two settings from the context and draws the thumbnail of a design from the same
 * palettes as the real board, so a palette change shows in both.
 */
#include "protocols/rodizid/src/settings/settings.h"

#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/swatch.h"

namespace rodizid::settings {

const design::Palette& palette(const morvane_kit::Context& context) {
    return design::palette_of(ks::chosen(BOARD, context));
}

bool highlight(const morvane_kit::Context& context) { return ks::toggle(HIGHLIGHT_LEGAL_MOVES, context); }

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    // An index past the list yields a key that matches no named design, so the classic look is
    // drawn instead of reading out of bounds.
    const auto key = index < std::size(detail::boards) ? detail::boards[index].key : std::string_view();
    const design::Palette& look = design::palette_of(key);
    namespace kd = morvane_kit::design;
    kd::paint(painter, tile, kd::tile(look.background[0], look.line));
    // The four yards in the corners, in the yards' order; placed from inside the border.
    static constexpr QPointF CORNERS[] = {{2, 2}, {44, 2}, {44, 24}, {2, 24}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF inside = tile.topLeft() + QPointF(kd::TILE_BORDER, kd::TILE_BORDER);
    for (std::size_t i = 0; i < 4; ++i) {
        const QRectF box(inside + CORNERS[i], QSizeF(14, 14));
        // 7 is half of the 14-unit box, so the circular design gets round yards; the inner box of
        // 12 with radius 6 is round too.
        const double radius = look.circular ? 7 : 2;
        QPainterPath outer;
        outer.addRoundedRect(box, radius, radius);
        QPainterPath inner;
        // The inset of 1 leaves a rim in the edge colour around the field.
        inner.addRoundedRect(box.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
        painter.fillPath(outer, morvane_kit::ui::color(look.edges[i]).qcolor());
        painter.fillPath(inner, morvane_kit::ui::color(look.fields[i]).qcolor());
    }
    painter.restore();
}

}  // namespace rodizid::settings

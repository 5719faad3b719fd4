/*
 * Turns the stored choices into what the table draws with, and paints the settings view's sample
 * of a design. Both palette and preview go from an index to a key in detail::cards and then
 * through palette_named, so the order of that list decides which design an index means.
 */
#include "protocols/lastcard/src/settings/settings.h"

#include <QPainter>

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/swatch.h"

namespace lastcard::settings {

design::Palette palette(const morvane_kit::Context& context) {
    // The remainder keeps the index inside the list: with three designs, 3 would read as 0,
    // classic.
    const std::size_t index = ks::choice(CARDS, context) % std::size(detail::cards);
    return design::palette_named(detail::cards[index].key);
}

// 1 is the place of "number" in detail::sorting; reordering that list would turn the answer round.
bool by_number(const morvane_kit::Context& context) { return ks::choice(SORTING, context) == 1; }

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    // An index past the end gives an empty key, which palette_named answers with the classic
    // design.
    const auto value = index < std::size(detail::cards) ? detail::cards[index].key : std::string_view();
    const design::Palette look = design::palette_named(value);
    morvane_kit::design::paint(painter, tile, morvane_kit::design::tile(0x1f5540, 0x1f130a));
    // Placed from the tile's outer corner, scaled with it.
    const double scale = tile.width() / morvane_kit::design::TILE_WIDTH;
    painter.save();
    // Moving before scaling keeps the tile's corner in unscaled units; the card positions below
    // are then in tile units, 16 wide with gaps of 3.
    painter.translate(tile.topLeft());
    painter.scale(scale, scale);
    design::paint_back(painter, QPointF(4, 8), look, 16);
    design::paint_face(painter, QPointF(23, 8), Card{1, Colour::orange, Kind::number, 7}, look, 16);
    design::paint_face(painter, QPointF(42, 8), Card{2, Colour::teal, Kind::number, 4}, look, 16);
    painter.restore();
}

}  // namespace lastcard::settings

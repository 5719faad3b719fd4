/*
 * Reads the player's choices through the kit and turns a board design into colours or into its
 * preview picture.
 */
#include "protocols/reversi/src/settings/settings.h"

#include <iterator>

#include "morvane-kit/base/context.h"

namespace reversi::settings {

// The reference leads to one of the constant palettes, so it stays valid after the context is
// gone.
const design::Palette& palette(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context));
}

bool highlight(const morvane_kit::Context& context) { return ks::toggle(HIGHLIGHT_LEGAL_MOVES, context); }

morvane_kit::design::Swatch swatch(std::size_t index) {
    namespace kd = morvane_kit::design;
    // The bound is tested before the array is read: 0 to 2 are the listed designs, and from 3 on
    // the name is one that design::of answers with its default.
    const design::Palette& p = design::of(index < std::size(detail::boards) ? detail::boards[index].key : "");
    return kd::checker(p.board_from, p.board_to, p.frame_to)
        .with(kd::disc(p.dark_from, p.edge, 14, 8, 14))
        .with(kd::disc(p.light_from, p.edge, 30, 8, 14));
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    morvane_kit::design::paint(painter, tile, swatch(index));
}

}  // namespace reversi::settings

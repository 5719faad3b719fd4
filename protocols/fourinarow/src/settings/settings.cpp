/*
 * Reads the player's board settings and draws the small picture of each design. The live look and
 * the picture both go through design::of, so they agree on what a design value means; they differ
 * in the table row handed to it.
 */
#include "protocols/fourinarow/src/settings/settings.h"

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/board_theme.h"

namespace fourinarow::settings {

design::Look look(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context), morvane_kit::ui::table_row(context));
}

bool highlight(const morvane_kit::Context& context) { return ks::toggle(HIGHLIGHT_LEGAL_MOVES, context); }

morvane_kit::design::Swatch preview_of(std::size_t index) {
    // An index past the list matches neither named design and so gives the felt, here in the
    // colours of the first table row.
    const auto value = index < std::size(detail::boards) ? detail::boards[index].key : std::string_view();
    const design::Look look = design::of(value, morvane_kit::ui::TABLE_ROWS[0]);
    auto swatch = morvane_kit::design::tile(look.grid, look.frame_dark);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            std::uint32_t fill = look.hole;
            // Row 2 is the bottom, so the x disc at column 2, row 1 rests on an o disc, as dropped
            // discs would.
            if ((c == 1 && r == 2) || (c == 2 && r == 1)) fill = look.x_fill;
            if ((c == 2 && r == 2) || (c == 3 && r == 2)) fill = look.o_fill;
            swatch = std::move(swatch).with(
                morvane_kit::design::disc(fill, look.hole_edge, 5.0f + 13 * c, 4.0f + 12 * r, 10));
        }
    }
    return swatch;
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    morvane_kit::design::paint(painter, tile, preview_of(index));
}

}  // namespace fourinarow::settings

/*
 * Reads the game's settings from the context and builds the small picture of each board design.
 * The board look and the preview both go through design::of, so a design's colours have one
 * source; they differ in the table row they pass for the felt.
 */
#include "protocols/chinesecheckers/src/settings/settings.h"

#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/board_theme.h"

namespace chinesecheckers::settings {

design::StarLook look(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context), morvane_kit::ui::table_row(context));
}

bool highlight(const morvane_kit::Context& context) { return ks::toggle(HIGHLIGHT_LEGAL_MOVES, context); }

morvane_kit::design::Swatch preview_of(std::size_t index) {
    // An index past the list yields a key that names no design, which design::of answers with the
    // felt.
    const auto value = index < std::size(detail::boards) ? detail::boards[index].key : std::string_view();
    // The felt preview does not follow the table design: always the classic felt.
    const design::StarLook look = design::of(value, morvane_kit::ui::TABLE_ROWS[0]);
    auto swatch = morvane_kit::design::tile(look.cloth, look.frame_to);
    // Holes hold no rim; the hole colour shows at its alpha over the cloth.
    const auto over = [&](std::uint32_t colour, float alpha) {
        // Gives an opaque colour in place of a translucent one: an alpha of 0.45 becomes a mix of
        // 45 percent over the cloth. Rounding keeps a product just below a whole number from
        // losing a percent.
        return design::mix(look.cloth, colour, static_cast<std::uint32_t>(std::lround(alpha * 100)));
    };
    // Row g holds g + 1 spots, ten in all, which makes a triangle with its tip at the top.
    for (int g = 0; g < 4; ++g) {
        for (int c = 0; c <= g; ++c) {
            // Each row starts 5.5 further left than the one above, half the step of 11 between
            // spots, so the rows interlock. Row 3 starts at 28 − 16.5 = 11.5 and its spots follow
            // at 22.5, 33.5 and 44.5.
            const float left = static_cast<float>(c) * 11 + (static_cast<float>(g) * -5.5f + 28);
            const float top = static_cast<float>(g) * 9.5f + 3;
            // Four spots hold pegs: an amber one in row 1, a blue one in the middle of row 2 and
            // two red ones at the start of row 3. The other six are drawn as holes.
            std::optional<std::size_t> seat;
            if (g == 1 && c == 0) seat = 1;
            else if (g == 2 && c == 1) seat = 3;
            else if (g == 3 && (c == 0 || c == 1)) seat = 0;
            if (seat) {
                swatch = std::move(swatch).with(
                    morvane_kit::design::disc(design::fill(*seat), design::rim(*seat), left, top, 8));
            } else {
                // In a design with tinted corners only the tip shows the tint, in the colour of
                // seat 0.
                const std::uint32_t fill = look.tinted_corners && g == 0 ? over(design::PEG_FILLS[0], look.corner_alpha)
                                                                         : over(look.hole, look.hole_alpha);
                // The shift by 2 centres a hole of size 4 on the spot that a peg of size 8 would
                // take.
                swatch = std::move(swatch).with(morvane_kit::design::disc(fill, fill, left + 2, top + 2, 4));
            }
        }
    }
    return swatch;
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    morvane_kit::design::paint(painter, tile, preview_of(index));
}

}  // namespace chinesecheckers::settings

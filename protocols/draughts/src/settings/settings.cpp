/*
 * Looks up the chosen board design and the legal-move switch afresh on each call, and builds the
 * small picture of each design. The live colours come from design::of(), while swatch() holds its
 * own literals, so a colour changed in design.h has to be changed here as well.
 */
#include "protocols/draughts/src/settings/settings.h"

#include <iterator>

#include "morvane-kit/base/context.h"

namespace draughts::settings {

design::Palette palette(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context), morvane_kit::ui::table_row(context));
}

bool highlight(const morvane_kit::Context& context) { return ks::toggle(HIGHLIGHT_LEGAL_MOVES, context); }

morvane_kit::design::Swatch swatch(std::size_t index) {
    namespace kd = morvane_kit::design;
    const std::string_view board = index < std::size(detail::boards) ? detail::boards[index].key : "";
    // Light squares, dark squares, the frame's border, the disc and its border.
    struct Colours {
        std::uint32_t light, dark, frame, disc, edge;
    };
    // The tournament picture has a fixed dark colour, whereas palette() takes that colour from the
    // current theme.
    Colours c{0xe7d9b8, 0x1f5540, 0x191613, 0x1f5540, 0x191613};
    if (board == "wood") c = {0xe9cc9f, 0x7a4b2a, 0x191613, 0x663e21, 0x191613};
    else if (board == "folding") c = {0xc23a30, 0x232020, 0xd8cfc0, 0x161414, 0xd8cfc0};
    return kd::checker(c.light, c.dark, c.frame).with(kd::disc(c.disc, c.edge, 22, 10, 16));
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    morvane_kit::design::paint(painter, tile, swatch(index));
}

}  // namespace draughts::settings

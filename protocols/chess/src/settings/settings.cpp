/*
 * Looks up the board colours and the legal-move toggle chosen in a context, and paints a small
 * checkered preview of a board design by its index.
 */
#include "protocols/chess/src/settings/settings.h"

#include "morvane-kit/base/context.h"

namespace chess::settings {

const design::Colours& colours(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context));
}

bool highlight(const morvane_kit::Context& context) { return ks::toggle(HIGHLIGHT_LEGAL_MOVES, context); }

morvane_kit::design::Swatch preview_of(std::size_t index) {
    // An index past the end gives an empty key and so the tournament preview. The literals below
    // repeat light, dark and frame from design.h and must change with them.
    const auto value = index < std::size(detail::boards) ? detail::boards[index].key : std::string_view();
    if (value == "marble") return morvane_kit::design::checker(0xF2EFE8, 0x8FA39A, 0x5C625F);
    if (value == "wood") return morvane_kit::design::checker(0xE9CC9F, 0xA26B3D, 0x4A2E1A);
    return morvane_kit::design::checker(0x9FB59A, 0x5F7D63, 0x2F3B33);
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    morvane_kit::design::paint(painter, tile, preview_of(index));
}

}  // namespace chess::settings

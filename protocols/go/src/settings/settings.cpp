/*
 * Turns a board design into colours, for the board from the player's choice and for the settings
 * view from an index. swatch composes the small picture as data and preview paints it, so the
 * picture can be examined without a painter.
 */
#include "protocols/go/src/settings/settings.h"

#include <iterator>

#include "morvane-kit/base/context.h"

namespace gogame::settings {

const design::BoardLook& look(const morvane_kit::Context& context) { return design::of(ks::chosen(BOARD, context)); }

morvane_kit::design::Swatch swatch(std::size_t index) {
    namespace kd = morvane_kit::design;
    const design::BoardLook& l = design::of(index < std::size(detail::boards) ? detail::boards[index].key : "");
    kd::Swatch out = kd::tile(l.board_from, l.line);
    // The grid comes first, in lines one unit thick, 64 long across and 44 long down; the two
    // stones are added after it.
    for (const float top : {10.f, 20.f, 30.f}) out.lines.push_back({0, top, 64, 1, l.line});
    for (const float left : {12.f, 24.f, 36.f, 48.f}) out.lines.push_back({left, 0, 1, 44, l.line});
    return std::move(out)
        .with(kd::disc(l.black_from, l.line, 17, 14, 13))
        .with(kd::disc(l.white_from, l.line, 29, 4, 13));
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    morvane_kit::design::paint(painter, tile, swatch(index));
}

}  // namespace gogame::settings

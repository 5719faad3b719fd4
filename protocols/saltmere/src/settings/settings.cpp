/*
 * Turns a board design name into four colours and paints the small tile that stands for a design
 * in the settings. The live board and the preview share palette_of(), so a design's colours are
 * stated once. palette() feeds it the stored choice and the current theme, while preview() feeds
 * it a fixed theme 0. Nothing is kept between calls.
 */
#include "protocols/saltmere/src/settings/settings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/swatch.h"

namespace saltmere::design {

Palette palette_of(std::string_view design, std::size_t theme) {
    if (design == "driftwood") return {0x5E554A, 0x302A24, 0x1A1612, 0xF0EBE0};
    if (design == "chart") return {0x1F3550, 0x0F1C2C, 0x08101A, 0xEEF3F8};
    const auto& row = morvane_kit::ui::table_row(theme);
    // The gradient and border come from entries 3 to 5 of the theme's row; the card face is fixed,
    // so harbour cards look alike whatever the theme.
    return {row[3], row[4], row[5], 0xF7F1E3};
}

}  // namespace saltmere::design

namespace saltmere::settings {

design::Palette palette(const morvane_kit::Context& context) {
    return design::palette_of(ks::chosen(BOARD, context), ks::choice(ks::BOARD_THEME, context));
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    // An index past the table gives an empty name, which palette_of() takes as the harbour, so the
    // tile is still painted.
    const auto name = index < std::size(detail::boards) ? detail::boards[index].key : std::string_view();
    // The harbour shows its classic colours whatever the theme.
    const design::Palette look = design::palette_of(name, 0);
    namespace kd = morvane_kit::design;
    const auto colour = [](std::uint32_t rgb) { return morvane_kit::ui::color(rgb).qcolor(); };
    kd::paint(painter, tile, kd::tile(look.end, look.border));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inside = tile.adjusted(kd::TILE_BORDER, kd::TILE_BORDER, -kd::TILE_BORDER, -kd::TILE_BORDER);
    QPainterPath felt;
    felt.addRoundedRect(inside, kd::TILE_RADIUS - kd::TILE_BORDER, kd::TILE_RADIUS - kd::TILE_BORDER);
    // 160 degrees: from the upper left towards the lower right, mostly downwards.
    QLinearGradient gradient(inside.center() + QPointF(-inside.height() * 0.17, -inside.height() / 2),
                             inside.center() + QPointF(inside.height() * 0.17, inside.height() / 2));
    gradient.setColorAt(0, colour(look.start));
    gradient.setColorAt(1, colour(look.end));
    painter.fillPath(felt, gradient);
    static constexpr std::uint32_t STRIPES[] = {0x2F6FB5, 0xC9941F, 0xB5402F};
    for (int i = 0; i < 3; ++i) {
        const QRectF card(inside.left() + 6 + 18 * i, inside.top() + 7, 15, 26);
        QPainterPath face;
        face.addRoundedRect(card, 2, 2);
        painter.fillPath(face, colour(look.card));
        // Eight high with rounded corners, then cut to the upper six: the top corners stay round
        // and the lower edge is straight.
        QPainterPath stripe;
        stripe.addRoundedRect(QRectF(card.left(), card.top(), card.width(), 8), 2, 2);
        QPainterPath top;
        top.addRect(QRectF(card.left(), card.top(), card.width(), 6));
        painter.fillPath(stripe.intersected(top), colour(STRIPES[i]));
    }
    painter.restore();
}

}  // namespace saltmere::settings

/*
 * Supplies the colours the board is painted with and paints the sample picture of each design.
 * palette reads the chosen design and the board theme from the context and passes both to
 * palette_of, which picks the six colours. preview gets only an index, so its colours come from a
 * fixed table and do not follow the theme.
 */
#include "protocols/furrowmead/src/settings/settings.h"

#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/swatch.h"

namespace furrowmead::settings {

namespace {

QColor colour(std::uint32_t rgb) { return morvane_kit::ui::color(rgb).qcolor(); }

struct Look {
    std::uint32_t board = 0;
    std::uint32_t edge = 0;
    std::uint32_t empty = 0;
    std::uint32_t square_edge = 0;
};

// Rows stand in the order of detail::designs, because preview is called with an index into that
// list. The colours repeat entries 2, 1, 4 and 5 of the matching palette in palette_of, so change
// both together.
constexpr Look LOOKS[] = {{0x1f5540, 0x3b2616, 0xe8e0cc, 0xb5a687},
                          {0x4a3b4f, 0x2e2432, 0xe6dfd3, 0xa395a6},
                          {0x3f4a52, 0x2a3136, 0xd9d6cf, 0x7d776b}};

}  // namespace

Palette palette_of(std::string_view design, std::size_t theme) {
    if (design == "moorland") return {0x6a5670, 0x2e2432, 0x4a3b4f, 0x1a141c, 0xe6dfd3, 0xa395a6};
    if (design == "drystone") return {0x5f6a72, 0x2a3136, 0x3f4a52, 0x161b1f, 0xd9d6cf, 0x7d776b};
    const auto& row = morvane_kit::ui::table_row(theme);
    // The theme recolours the frame and the board only; the empty square and its edge stay fixed.
    return {row[3], row[4], row[0], row[5], 0xe8e0cc, 0xb5a687};
}

Palette palette(const morvane_kit::Context& context) {
    return palette_of(ks::chosen(BOARD, context), ks::choice(ks::BOARD_THEME, context));
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    // An index past the table shows the first design.
    const Look look = LOOKS[index < std::size(LOOKS) ? index : 0];
    namespace kd = morvane_kit::design;
    kd::paint(painter, tile, kd::tile(look.board, look.edge));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Placed from inside the tile's border and clipped to its rounded inside.
    const QRectF inside(tile.topLeft() + QPointF(kd::TILE_BORDER, kd::TILE_BORDER),
                        QSizeF(kd::TILE_WIDTH - 2 * kd::TILE_BORDER, kd::TILE_HEIGHT - 2 * kd::TILE_BORDER));
    QPainterPath clip;
    clip.addRoundedRect(inside, kd::TILE_RADIUS - kd::TILE_BORDER, kd::TILE_RADIUS - kd::TILE_BORDER);
    painter.setClipPath(clip);
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k) {
            std::uint32_t fill = look.empty;
            if (k == 1 && r < 2) fill = 0x8dbf5a;
            else if (r == 1 && k == 2) fill = 0xe2b94b;
            else if (r == 2 && k == 0) fill = 0x5fa8c9;
            // Squares of 11 on a step of 12 leave a gap of 1; the last column runs from 44 to 55.
            const QRectF square(inside.topLeft() + QPointF(8 + 12 * k, 4 + 12 * r), QSizeF(11, 11));
            QPainterPath edge;
            edge.addRoundedRect(square, 2, 2);
            painter.fillPath(edge, colour(look.square_edge));
            QPainterPath inner;
            inner.addRoundedRect(square.adjusted(1, 1, -1, -1), 1, 1);
            painter.fillPath(inner, colour(fill));
        }
    }
    painter.restore();
}

}  // namespace furrowmead::settings

/*
 * Resolves the table's ten colours from the chosen board design and table theme, and paints the
 * small picture of each design for the settings view. Both paths go through palette_of, so a
 * picture and the live table draw on the same design colours. preview_of turns a design's index
 * into plain data; preview then paints that data and puts the painter's state back at the end.
 */
#include "protocols/runnelby/src/settings/settings.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/looks.h"
#include "morvane-kit/ui/box_item.h"
#include "morvane-kit/ui/swatch.h"

namespace runnelby::settings {

namespace {

// The light shade of each stone colour.
constexpr std::uint32_t LIGHT[] = {0x5B6B7F, 0xD9A441, 0x6E9A4B, 0xB5523B, 0xEDE6D6};

}  // namespace

Palette palette_of(std::string_view board, const morvane_kit::ui::TableRow& row) {
    if (board == "slate")
        return {0x5C646D, 0x2A2E33, 0xA9B0B8, 0x5B646E, 0x2A2F35, 0x515A63, 0x4F8FB0, 0x1F5470, 0x3D434A, 0x15181B};
    if (board == "sandstone")
        return {0x6B4A2A, 0x3E2A18, 0xD6C2A0, 0x9A7C52, 0x4A3320, 0x7A5C3C, 0x5FB0C2, 0x2A6F84, 0x8A6238, 0x2A1A0E};
    // Four entries, 0, 1, 8 and 9, come from the theme row, so this is the one design that changes
    // with the table theme.
    return {row[3], row[4], 0xCFC6B4, 0x8C7A5C, 0x3B3326, 0x6B5C43, 0x5FA8C9, 0x2C6E92, row[0], row[5]};
}

Palette palette(const morvane_kit::Context& context) {
    return palette_of(ks::chosen(BOARD, context), morvane_kit::ui::table_row(context));
}

bool round_summary(const morvane_kit::Context& context) { return ks::toggle(ROUND_SUMMARY, context); }

// An index past the last design gives an empty key, which palette_of resolves to the brook.
Preview preview_of(std::size_t index) {
    const auto key = index < std::size(detail::boards) ? detail::boards[index].key : std::string_view();
    // The brook shows the first table theme, whatever theme the player chose.
    const Palette p = palette_of(key, morvane_kit::ui::TABLE_ROWS[0]);
    Preview out;
    out.fill = p[8];
    out.edge = p[1];
    out.pool_start = p[6];
    out.pool_end = p[7];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            std::uint32_t fill = p[2];
            if (r == 0 && c == 0) fill = LIGHT[1];
            if (r == 1 && c == 1) fill = LIGHT[2];
            if (r == 0 && c == 2) fill = LIGHT[3];
            // A step of 9 leaves 1 px between the 8 px squares: column 2 starts at 32 + 18 = 50.
            out.cells.push_back({32.0f + 9 * c, 7.0f + 9 * r, fill, p[3]});
        }
    }
    return out;
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    const Preview look = preview_of(index);
    morvane_kit::design::paint(painter, tile, morvane_kit::design::tile(look.fill, look.edge));
    painter.save();
    const QPointF inside = tile.topLeft() + QPointF(morvane_kit::design::TILE_BORDER, morvane_kit::design::TILE_BORDER);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(tile.topLeft(), QSizeF(morvane_kit::design::TILE_WIDTH, morvane_kit::design::TILE_HEIGHT))
                            .adjusted(1, 1, -1, -1),
                        morvane_kit::design::TILE_RADIUS, morvane_kit::design::TILE_RADIUS);
    painter.setClipPath(clip);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pool(inside + QPointF(look.pool_x, look.pool_y), QSizeF(look.pool_size, look.pool_size));
    // The line is measured from the pool's own corner, hence the shift of both ends by
    // pool.topLeft().
    const QLineF line = morvane_kit::ui::css_gradient_line(160, pool.width(), pool.height());
    QLinearGradient gradient(line.p1() + pool.topLeft(), line.p2() + pool.topLeft());
    gradient.setColorAt(0, morvane_kit::color(look.pool_start));
    gradient.setColorAt(1, morvane_kit::color(look.pool_end));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(pool);
    for (const auto& cell : look.cells) {
        painter.setBrush(morvane_kit::color(cell.fill));
        painter.setPen(QPen(morvane_kit::color(cell.rim), 1));
        // The 1 px pen straddles the outline, so a 7 px rectangle set in by 0.5 covers 8 px: at x
        // = 32 the outline runs from 32.5 to 39.5 and the rim from 32 to 40.
        painter.drawRoundedRect(QRectF(inside + QPointF(cell.x + 0.5, cell.y + 0.5), QSizeF(7, 7)), 2, 2);
    }
    painter.restore();
}

}  // namespace runnelby::settings

/*
 * Looks up the colours of the chosen board design and paints a small sample grid for a design.
 * preview_of lays the sample out as plain data, measured from the inside corner of the tile, and
 * preview paints that data. Nothing is stored between calls, so each one works from the choice,
 * palette or index it is given.
 */
#include "protocols/sudoku/src/settings/settings.h"

#include <iterator>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/swatch.h"

namespace sudoku::settings {

namespace {

QColor rgb(std::uint32_t value) { return QColor::fromRgb(value & 0xffffff); }

}  // namespace

// The reference is to one of the design constants, so it stays valid but does not follow a later
// change of choice or palette.
const design::BoardColours& colours(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context), morvane_kit::ui::palette(context) == morvane_kit::ui::DARK);
}

Preview preview_of(std::size_t index) {
    // The bound check keeps an index past the last board from reading outside the array.
    const std::string_view board = index < std::size(detail::boards) ? detail::boards[index].key : "";
    const design::BoardColours& c = design::of(board, false);
    Preview p{c.surface, c.thick_line, {}, {}};
    // A corner of a grid: four columns 15 px wide, three rows 40 / 3 px high, the
    // second column line a box edge.
    for (int j = 1; j <= 3; ++j)
        p.lines.push_back({15.0 * j, 0, j == 2 ? 2.0 : 1.0, 44, j == 2 ? c.thick_line : c.thin_line});
    // The cells take 60 by 40 px while the lines run on to 64 and 44, so preview relies on its
    // clip to end them at the inner edge.
    for (int j = 1; j <= 2; ++j) p.lines.push_back({0, 40.0 / 3 * j, 64, 1, c.thin_line});
    p.digits = {{'5', 0, 0, c.given_ink}, {'3', 1, 1, c.entry_ink}, {'7', 3, 0, c.given_ink}, {'1', 2, 2, c.entry_ink}};
    return p;
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    namespace kd = morvane_kit::design;
    const Preview p = preview_of(index);
    // Comes before the clip, which would cut off the border.
    kd::paint(painter, tile, kd::tile(p.surface, p.border));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Placed from the inside of the tile's border, as the kit's swatches are, and kept
    // inside its rounded edge.
    const QRectF inner(tile.x() + kd::TILE_BORDER, tile.y() + kd::TILE_BORDER, kd::TILE_WIDTH - 2 * kd::TILE_BORDER,
                       kd::TILE_HEIGHT - 2 * kd::TILE_BORDER);
    QPainterPath clip;
    // The radius is less by the border's width, so the clip's corners run parallel to the tile's
    // outer ones.
    clip.addRoundedRect(inner, kd::TILE_RADIUS - kd::TILE_BORDER, kd::TILE_RADIUS - kd::TILE_BORDER);
    painter.setClipPath(clip);
    for (const auto& line : p.lines)
        painter.fillRect(QRectF(inner.x() + line.x, inner.y() + line.y, line.width, line.height), rgb(line.colour));
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    for (const auto& d : p.digits) {
        painter.setPen(rgb(d.colour));
        painter.drawText(QRectF(inner.x() + 15.0 * d.column, inner.y() + 40.0 / 3 * d.row, 15, 40.0 / 3),
                         Qt::AlignCenter, QString(QChar(d.digit)));
    }
    painter.restore();
}

}  // namespace sudoku::settings

/*
 * Reads the game's settings through the kit and turns them into what the board needs: a colour set
 * made from the chosen design and table theme, and plain yes-or-no answers. It also paints the
 * small design pictures, whose colours follow the picture's index instead of the stored choice.
 * Nothing is kept here between calls; each answer is asked of the context anew.
 */
#include "protocols/backgammon/src/settings/settings.h"

#include <iterator>

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/looks.h"
#include "morvane-kit/ui/swatch.h"

namespace backgammon::settings {

const design::Theme& theme(const morvane_kit::Context& context) {
    // The mask keeps the row within 0 to 3 whatever index comes back: 2 stays 2, while 5 would
    // become 1.
    return morvane_kit::ui::table_row(ks::choice(ks::BOARD_THEME, context) & 3);
}

design::Colours colours(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context), theme(context));
}

// The 1 is a position in detail::directions, so the flipped entry has to stay second there.
bool flipped(const morvane_kit::Context& context) { return ks::choice(VIEW_DIRECTION, context) == 1; }
bool highlight(const morvane_kit::Context& context) { return ks::toggle(HIGHLIGHT_LEGAL_MOVES, context); }
bool auto_roll(const morvane_kit::Context& context) { return ks::toggle(AUTO_ROLL, context); }
bool auto_play_forced(const morvane_kit::Context& context) { return ks::toggle(AUTO_PLAY_FORCED, context); }

design::Colours preview_colours(std::size_t index) {
    const std::string_view name = index < std::size(detail::boards) ? detail::boards[index].key : "";
    return design::of(name, morvane_kit::ui::table_row(0));
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    namespace kd = morvane_kit::design;
    const design::Colours c = preview_colours(index);
    // The hint, clip, pen and brush set below last until restore, which hands the caller's painter
    // back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(tile.topLeft(), QSizeF(kd::TILE_WIDTH, kd::TILE_HEIGHT));
    QPainterPath outline;
    outline.addRoundedRect(box, kd::TILE_RADIUS, kd::TILE_RADIUS);
    painter.fillPath(outline, morvane_kit::color(c.field_edge));
    const QRectF inside = box.adjusted(kd::TILE_BORDER, kd::TILE_BORDER, -kd::TILE_BORDER, -kd::TILE_BORDER);
    QPainterPath field;
    // A radius smaller by the border's width keeps the inner curve parallel to the outer one.
    field.addRoundedRect(inside, kd::TILE_RADIUS - kd::TILE_BORDER, kd::TILE_RADIUS - kd::TILE_BORDER);
    painter.fillPath(field, morvane_kit::color(c.field_from));
    // Placed from the inside of the border, clipped at the rounded edge.
    painter.setClipPath(field);
    painter.setPen(Qt::NoPen);
    for (int j = 0; j < 6; ++j) {
        // Points stand 9 apart, with 8 more from the fourth on: the third starts at 22, the fourth
        // at 39.
        const double left = 4 + 9 * j + (j >= 3 ? 8 : 0);
        const QRectF point(inside.left() + left, inside.top(), 7, 24.2);
        // Rounded only at the two bottom corners: the points hang from the top edge.
        QPainterPath rounded, square;
        rounded.addRoundedRect(point, 4, 4);
        // This rectangle stops 4 short of the tip, so the union fills the upper corners and leaves
        // the lower curves.
        square.addRect(point.adjusted(0, 0, 0, -4));
        painter.setBrush(morvane_kit::color(j % 2 == 0 ? c.odd_point : c.even_point));
        painter.drawPath(rounded.united(square));
    }
    painter.fillRect(QRectF(inside.left() + 29, inside.top(), 4, 44), morvane_kit::color(c.bar));
    painter.restore();
}

}  // namespace backgammon::settings

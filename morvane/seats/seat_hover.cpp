/*
 * Computes a hover card's text lines and its corner position, in functions that keep no state.
 */
#include "morvane/seats/seat_hover.h"

#include <algorithm>

namespace morvane::seats {

QStringList hover_lines(const QString& text) {
    QStringList out;
    if (text.isEmpty()) return out;
    out = text.split(u'\n');
    if (out.back().isEmpty()) out.removeLast();
    for (auto& line : out)
        if (line.endsWith(u'\r')) line.chop(1);
    return out;
}

QPointF hover_place(QRectF bounds, QSizeF card, QSizeF window) {
    const double right = window.width() - HOVER_MARGIN - card.width();
    const double bottom = window.height() - HOVER_MARGIN - card.height();
    // A window narrower than the card keeps the card's left edge in view.
    const double x = std::max(HOVER_MARGIN, std::min(bounds.left(), right));
    // The margin wins over the bottom limit: a card 120 high in a window 100 high gives bottom
    // -28, so y becomes 8.
    const double y = std::max(HOVER_MARGIN, std::min(bounds.bottom() + HOVER_DROP, bottom));
    return {x, y};
}

}  // namespace morvane::seats

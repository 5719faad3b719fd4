/*
 * Paints the small parts the board is put together from: tiles for goods, weight chips, and seat
 * names with their marks. A tile or chip takes its proportions from the rect it is given, while a
 * seat's mark keeps a fixed 12 px. Nearly every shape ends in one rounded box routine that keeps
 * the border inside the rect, and a disc is that box with half the width as radius. Each painting
 * function puts the painter's state back, so the board can call them in any order between its own
 * texts.
 */
#include "protocols/candlewold/src/view/pieces.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/marks/seat.h"
#include "morvane-kit/ui/box_item.h"
#include "morvane-kit/ui/colours.h"

namespace candlewold::view {

namespace {

QColor colour(std::uint32_t rgb, double alpha = 1) {
    QColor c = morvane_kit::ui::color(rgb).qcolor();
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

QLinearGradient gradient(const QRectF& r, std::uint32_t from, std::uint32_t to) {
    // The line is computed for a box at the origin, so both ends are moved to where the rect
    // really lies.
    const QLineF line = morvane_kit::ui::css_gradient_line(160, r.width(), r.height());
    QLinearGradient g(line.p1() + r.topLeft(), line.p2() + r.topLeft());
    g.setColorAt(0, colour(from));
    g.setColorAt(1, colour(to));
    return g;
}

// A rounded box with its border inside it.
void box(QPainter& painter, const QRectF& r, double radius, const QBrush& fill, const QColor& edge, double width) {
    QPainterPath outer;
    outer.addRoundedRect(r, radius, radius);
    // Without a border the whole shape takes the fill, and the edge colour is not used.
    if (width <= 0) {
        painter.fillPath(outer, fill);
        return;
    }
    QPainterPath inner;
    const double in = std::max(0.0, radius - width);
    inner.addRoundedRect(r.adjusted(width, width, -width, -width), in, in);
    // Ring and interior are filled as separate areas, so a half-clear edge blends with what lies
    // behind the box and not with the box's own fill.
    painter.fillPath(outer.subtracted(inner), edge);
    painter.fillPath(inner, fill);
}

// Round only if the rect is square, as it is for each caller here; a longer one would come out as
// a pill or a squeezed shape.
void disc(QPainter& painter, const QRectF& r, const QBrush& fill, const QColor& edge, double width) {
    box(painter, r, r.width() / 2, fill, edge, width);
}

}  // namespace

GoodLook good_look(std::string_view good) {
    // These first five goods share one pale ground and the disc, so the mark's colour alone tells
    // them apart.
    if (good == "saffron") return {0xf3e9d2, 0xe0a526, Mark::Disc};
    if (good == "pepper") return {0xf3e9d2, 0x3b3330, Mark::Disc};
    if (good == "cinnamon") return {0xf3e9d2, 0x9c5a2c, Mark::Disc};
    if (good == "clove") return {0xf3e9d2, 0x5e2f22, Mark::Disc};
    if (good == "nutmeg") return {0xf3e9d2, 0xb98a5a, Mark::Disc};
    if (good == "wool") return {0xd6ccb6, 0xfbf7ee, Mark::Tufts};
    if (good == "red-cloth") return {0xb83a32, 0xe07a6e, Mark::Bars};
    if (good == "blue-cloth") return {0x2f5d9e, 0x7ea3d8, Mark::Bars};
    if (good == "green-cloth") return {0x3d7a46, 0x86c08e, Mark::Bars};
    if (good == "lantern") return {0x2a2a3a, 0xf6c64a, Mark::Light};
    if (good == "silver") return {0x9aa3ad, 0xeef2f5, Mark::Coin};
    if (good == "toll") return {0x7a2e24, 0xffffff, Mark::Toll};
    // An unknown good gets the same two colours as the toll but a plain disc in place of the
    // number, so the two can still be told apart.
    return {0x7a2e24, 0xffffff, Mark::Disc};
}

// The side is taken from the width alone, so the rect should be square. Marks are placed as shares
// of that side, which lets one routine serve the large offer tiles and the small header icons.
void good_tile(QPainter& painter, std::string_view good, std::uint32_t flames, const QRectF& at) {
    const double s = at.width();
    const GoodLook look = good_look(good);
    const QColor m = colour(look.mark_colour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    box(painter, at, 0.16 * s, colour(look.ground), colour(0x2b2418, 0.5), 1);
    const QPointF o = at.topLeft();
    switch (look.mark) {
    case Mark::Disc: disc(painter, QRectF(o + QPointF(0.25 * s, 0.25 * s), QSizeF(0.5 * s, 0.5 * s)), m, colour(0x2b2418, 0.4), 1); break;
    case Mark::Tufts:
        // The points are the upper left corners of the discs as shares of the side. Each disc
        // overlaps the one before, so their order decides which edge stays visible.
        for (const QPointF p : {QPointF(0.18, 0.30), QPointF(0.42, 0.22), QPointF(0.40, 0.44)})
            disc(painter, QRectF(o + p * s, QSizeF(0.36 * s, 0.36 * s)), m, colour(0xb9ad94), 1);
        break;
    case Mark::Bars:
        for (const double y : {0.28, 0.5}) {
            QPainterPath bar;
            // An inset of 0.12 on both sides and a length of 0.76 make up the full side, so the
            // bars are centred.
            bar.addRoundedRect(QRectF(o + QPointF(0.12 * s, y * s), QSizeF(0.76 * s, 0.12 * s)), 4, 4);
            painter.fillPath(bar, m);
        }
        break;
    case Mark::Light: {
        const QRectF r(o + QPointF(0.27 * s, 0.27 * s), QSizeF(0.46 * s, 0.46 * s));
        // The glow, a soft ring under the light.
        disc(painter, r.adjusted(-2, -1, 2, 3), QColor(0, 0, 0, 40), Qt::transparent, 0);
        disc(painter, r, m, Qt::transparent, 0);
        break;
    }
    case Mark::Coin: {
        const QRectF r(o + QPointF(0.24 * s, 0.24 * s), QSizeF(0.52 * s, 0.52 * s));
        // Only the coin has a gradient, from the mark's light colour to a darker grey, where the
        // other marks are flat.
        disc(painter, r, gradient(r, look.mark_colour, 0xa9b2bb), colour(0x6c757e), 1);
        break;
    }
    case Mark::Toll: {
        QFont font = painter.font();
        font.setPixelSize(std::max(1, static_cast<int>(0.36 * s)));
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(m);
        // The escape takes exactly four hex digits, so this is the minus sign U+2212 followed by a
        // 2, and the tile reads as minus two.
        painter.drawText(QRectF(o + QPointF(0, 0.08 * s), QSizeF(s, 0.56 * s)), Qt::AlignCenter, QStringLiteral("\u22122"));
        break;
    }
    }
    const double d = 0.14 * s;
    for (std::uint32_t k = 0; k < flames; ++k) {
        // Dots run from the right edge to the left, 2 px apart. On a tile of 70 a dot is 9.8 wide,
        // so the first starts at 56.2 and the second at 44.4. As x only falls, the break below
        // also ends the loop early for a very large count.
        const double x = s - (k + 1) * (d + 2) - 2;
        if (x + d < 0) break;  // nothing more fits on the tile
        disc(painter, QRectF(o + QPointF(x, 3), QSizeF(d, d)), colour(0xff9a2e), Qt::transparent, 0);
    }
    painter.restore();
}

void weight_chip(QPainter& painter, std::uint32_t value, bool up, bool highlight, const settings::Wax& wax,
                 const QRectF& at) {
    const double s = at.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Face up, the chip takes its colours from the chosen design; face down, the fill and the
    // number are fixed browns and only the edge follows the design.
    const QBrush fill = up ? QBrush(gradient(at, wax[2], wax[3])) : QBrush(colour(0x5d4a2e));
    // The highlight goes before both faces and also widens the border from 1 to 3 px.
    const QColor edge = highlight ? colour(0xf0a13a) : up ? colour(wax[4], 0.7) : colour(wax[4]);
    box(painter, at, 0.18 * s, fill, edge, highlight ? 3 : 1);
    QFont font = painter.font();
    font.setPixelSize(std::max(1, static_cast<int>(0.42 * s)));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(up ? colour(wax[4]) : colour(0xb9a27a));
    painter.drawText(at, Qt::AlignCenter, QString::number(value));
    painter.restore();
}

void named(QPainter& painter, std::uint64_t seat, const QString& name, const QRectF& at) {
    const auto mark = morvane_kit::seat::mark(seat, 12);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot(at.left(), at.center().y() - 6, 12, 12);
    disc(painter, dot, mark.fill, mark.border, mark.border_width);
    if (!mark.glyph.text.isEmpty()) {
        QFont small = painter.font();
        small.setPixelSize(std::max(1, static_cast<int>(mark.glyph.pixel_size)));
        painter.setFont(small);
        painter.setPen(mark.glyph.colour);
        painter.drawText(dot, Qt::AlignCenter, mark.glyph.text);
    }
    // Restored before the name is written, so that the name uses the caller's font and pen and not
    // the glyph's.
    painter.restore();
    // The text starts after the 12 px mark and its 4 px gap. In a rect narrower than that the
    // width is held at 0 instead of going negative.
    const QRectF text(at.left() + 16, at.top(), std::max(0.0, at.width() - 16), at.height());
    const QString cut = QFontMetricsF(painter.font()).elidedText(name, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, cut);
}

}  // namespace candlewold::view

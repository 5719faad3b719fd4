/*
 * Draws a pawn in layers from the ground up, placed by fractions of the cell side c so that the
 * shape scales with the board. paint_pawn works on a plain painter; PawnItem holds the QML
 * properties, asks for a repaint when one changes and hands its values to paint_pawn. pips stands
 * apart and only places the die's dots.
 */
#include "protocols/rodizid/src/view/pawn.h"

#include <QLinearGradient>
#include <QPainter>

#include "morvane-kit/ui/box_item.h"
#include "morvane-kit/ui/colours.h"
#include "protocols/rodizid/src/settings/design.h"

namespace rodizid::view {

namespace {

QColor colour_of(std::uint32_t rgb, double alpha = 1) {
    QColor c = morvane_kit::ui::color(rgb).qcolor();
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

QLinearGradient gradient(const QRectF& box, double angle, std::uint32_t from, std::uint32_t to) {
    // The line is worked out from the box's size alone, so both ends are moved by its corner;
    // otherwise the head's gradient would start at the cell's origin.
    const QLineF line = morvane_kit::ui::css_gradient_line(angle, box.width(), box.height());
    QLinearGradient g(line.p1() + box.topLeft(), line.p2() + box.topLeft());
    g.setColorAt(0, colour_of(from));
    g.setColorAt(1, colour_of(to));
    return g;
}

}  // namespace

std::vector<std::pair<int, int>> pips(std::uint8_t value) {
    switch (value) {
    case 1: return {{1, 1}};
    case 2: return {{0, 0}, {2, 2}};
    case 3: return {{0, 0}, {1, 1}, {2, 2}};
    case 4: return {{0, 0}, {0, 2}, {2, 0}, {2, 2}};
    case 5: return {{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}};
    default: return {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}};
    }
}

QPainterPath pawn_body(double c) {
    QPainterPath path(QPointF(0.24 * c, 0.752 * c));
    path.quadTo(QPointF(0.26 * c, 0.626 * c), QPointF(0.4 * c, 0.5 * c));
    path.lineTo(QPointF(0.6 * c, 0.5 * c));
    path.quadTo(QPointF(0.74 * c, 0.626 * c), QPointF(0.76 * c, 0.752 * c));
    // The underside sags to about 0.79 c, halfway between its ends at 0.752 c and the control
    // point at 0.8276 c.
    path.quadTo(QPointF(0.5 * c, 0.8276 * c), QPointF(0.24 * c, 0.752 * c));
    path.closeSubpath();
    return path;
}

void paint_pawn(QPainter& painter, std::uint64_t colour, bool playable, bool moved, std::uint64_t count, double c) {
    const std::uint64_t i = colour % 4;
    const std::uint32_t light = design::PAWN_LIGHT[i];
    const std::uint32_t dark = design::PAWN_DARK[i];
    // Pen, brush, font and render hint change below; the matching restore gives the caller's back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(0, 0, 0, 77));
    painter.drawEllipse(QRectF(0.2 * c + 2, 0.677 * c, 0.6 * c, 0.2 * c));

    if (playable) {
        // The border lies inside the ring's box.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour_of(design::RING), 3));
        painter.drawEllipse(QRectF(0.08 * c, 0.59 * c, 0.84 * c, 0.34 * c).adjusted(1.5, 1.5, -1.5, -1.5));
        painter.setPen(Qt::NoPen);
    }

    // The body goes over the ring and hides part of its far edge, so the ring seems to lie on the
    // ground.
    const QPainterPath body = pawn_body(c);
    painter.fillPath(body, gradient(QRectF(0, 0, c, c), 90, light, dark));
    painter.strokePath(body, QPen(colour_of(dark), 1));

    painter.setBrush(colour_of(dark));
    const QRectF collar(0.35 * c, 0.45 * c, 0.3 * c, 0.1 * c);
    painter.drawRoundedRect(collar, collar.height() / 2, collar.height() / 2);

    const QRectF head(0.33 * c, 0.196 * c, 0.34 * c, 0.34 * c);
    // The rim is what the smaller gradient disc leaves uncovered: 2 pixels of white for a moved
    // pawn, else 1 of the dark colour.
    const double edge = moved ? 2 : 1;
    painter.setBrush(moved ? QColor(Qt::white) : colour_of(dark));
    painter.drawEllipse(head);
    painter.setBrush(gradient(head, 160, light, dark));
    painter.drawEllipse(head.adjusted(edge, edge, -edge, -edge));

    painter.setBrush(QColor(255, 255, 255, 191));
    painter.drawEllipse(QRectF(0.41 * c, 0.256 * c, 0.08 * c, 0.08 * c));

    if (count >= 2) {
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0.52 * c, c, 16), Qt::AlignHCenter | Qt::AlignTop, QString::number(count));
    }
    painter.restore();
}

PawnItem::PawnItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &PawnItem::changed, this, [this] { update(); });
}

void PawnItem::paint(QPainter* painter) {
    // Negative values become 0 before the cast to unsigned; a count of -1 would otherwise be drawn
    // as a huge number.
    paint_pawn(*painter, static_cast<std::uint64_t>(std::max(colour_, 0)), playable_, moved_,
               static_cast<std::uint64_t>(std::max(count_, 0)), std::min(width(), height()));
}

}  // namespace rodizid::view

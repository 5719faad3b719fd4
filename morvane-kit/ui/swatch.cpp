/*
 * Builds small board pictures as plain data and draws them with QPainter. A swatch starts as a
 * tile or a checker, gains discs or lines, and goes through the free paint function, which lays
 * the fill, squares, lines, discs and border ring down in that order. The QML item keeps one
 * swatch, repaints when a different one is set, and hands its drawing to that same function.
 */
#include "morvane-kit/ui/swatch.h"

#include <QPainter>
#include <QPainterPath>

namespace morvane_kit::design {

namespace {
// Only the low 24 bits count, so 0xffd9ae6e and 0xd9ae6e give the same opaque colour.
QColor rgb(std::uint32_t value) { return QColor::fromRgb(value & 0xffffff); }
}  // namespace

Swatch tile(std::uint32_t fill, std::uint32_t edge) { return {fill, edge, {}, {}, {}}; }

Swatch checker(std::uint32_t light, std::uint32_t dark, std::uint32_t edge) {
    Swatch s = tile(light, edge);
    // Five columns of 12 px fill the 60 px between the side borders exactly. Column 4 of row 1
    // lands at x 48, y 12 and is dark, since 1 + 4 is odd.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            s.squares.push_back({SQUARE * static_cast<float>(c), SQUARE * static_cast<float>(r), (r + c) % 2 == 0 ? light : dark});
    return s;
}

Disc disc(std::uint32_t fill, std::uint32_t edge, float x, float y, float diameter) {
    return {fill, edge, x, y, diameter};
}

void paint(QPainter& painter, const QRectF& at, const Swatch& swatch) {
    // The clip, translation, pen and brush set below would otherwise leak into the caller's later
    // drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(at.topLeft());
    const QRectF outer(0, 0, TILE_WIDTH, TILE_HEIGHT);
    const QRectF inner = outer.adjusted(TILE_BORDER, TILE_BORDER, -TILE_BORDER, -TILE_BORDER);
    QPainterPath shape;
    shape.addRoundedRect(outer, TILE_RADIUS, TILE_RADIUS);
    // The box's content stays inside its rounded edge, the border on top of it.
    painter.setClipPath(shape);
    painter.fillRect(outer, rgb(swatch.fill));
    painter.setPen(Qt::NoPen);
    for (const auto& sq : swatch.squares)
        painter.fillRect(QRectF(inner.x() + sq.x, inner.y() + sq.y, SQUARE, SQUARE), rgb(sq.fill));
    for (const auto& line : swatch.lines)
        painter.fillRect(QRectF(inner.x() + line.x, inner.y() + line.y, line.width, line.height), rgb(line.fill));
    for (const auto& d : swatch.discs) {
        // Placed from the inside of the border like the squares; the 1 px border lies
        // inside the disc's diameter, as a box border does.
        painter.setBrush(rgb(d.fill));
        // The pen straddles the ellipse's outline, half a pixel each way. With x 14 and diameter
        // 12 the ellipse runs from 16.5 to 27.5, so the painted disc spans 16 to 28, exactly 12
        // px.
        painter.setPen(QPen(rgb(d.edge), 1));
        painter.drawEllipse(QRectF(inner.x() + d.x + 0.5, inner.y() + d.y + 0.5, d.diameter - 1, d.diameter - 1));
    }
    QPainterPath ring = shape;
    QPainterPath hole;
    // The inner radius is 6 - 2 = 4, which keeps the ring 2 px thick around the corners too.
    hole.addRoundedRect(inner, TILE_RADIUS - TILE_BORDER, TILE_RADIUS - TILE_BORDER);
    ring = ring.subtracted(hole);
    painter.fillPath(ring, rgb(swatch.edge));
    painter.restore();
}

SwatchItem::SwatchItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(TILE_WIDTH, TILE_HEIGHT);
    setAntialiasing(true);
}

void SwatchItem::set_swatch(Swatch swatch) {
    // Setting an equal swatch neither signals nor repaints, so a binding that delivers the same
    // value again costs only the comparison.
    if (swatch == swatch_) return;
    swatch_ = std::move(swatch);
    emit swatchChanged();
    update();
}

QVariant SwatchItem::swatch_value() const { return QVariant::fromValue(swatch_); }

void SwatchItem::set_swatch_value(const QVariant& value) {
    // A value that doesn't convert to a Swatch leaves the current picture in place.
    if (value.canConvert<Swatch>()) set_swatch(value.value<Swatch>());
}

// The qualified name is needed because this member hides the free function. A larger item doesn't
// scale the picture: only the top-left corner is used.
void SwatchItem::paint(QPainter* painter) { design::paint(*painter, QRectF(0, 0, width(), height()), swatch_); }

}  // namespace morvane_kit::design

/*
 * Draws single tiles as pictures and answers small questions about a frame's board. One function
 * does the tile drawing, and the QML item wraps it, keeping a look and a radius and asking for a
 * repaint only when one of them changes. The board's methods read an already filled Board: one
 * turns map points into pixels, the other finds an open square. A seat's ranger look comes from
 * fixed tables.
 */
#include "protocols/velthorn/src/view/board.h"

#include <QPainterPath>

#include "morvane-kit/marks/looks.h"

namespace velthorn::view {

namespace {

// `kind` is the patch's raw number, so the cases must keep step with the numbering of PatchKind.
// Any number but 1 to 4 takes the water colour.
QColor patch_colour(std::uint8_t kind, const settings::Palette& palette) {
    switch (kind) {
    case 1: return morvane_kit::color(palette[12]);
    case 2: return morvane_kit::color(palette[14]);
    case 3: return morvane_kit::color(palette[16]);
    case 4: return morvane_kit::color(palette[17]);
    default: return morvane_kit::color(palette[9]);
    }
}

// A rectangle with its own radius at each corner: top-left, top-right, bottom-right,
// bottom-left.
QPainterPath rounded_rect(QRectF r, std::array<float, 4> radii) {
    // No radius may exceed half the shorter side, or the arcs of two corners would overlap: in a
    // box of 40 by 10, a radius of 8 becomes 5.
    const auto clamp = [&](float v) { return std::min<double>({v, r.width() / 2, r.height() / 2}); };
    const double tl = clamp(radii[0]), tr = clamp(radii[1]), br = clamp(radii[2]), bl = clamp(radii[3]);
    QPainterPath path;
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    // Qt counts angles anticlockwise from three o'clock, so a sweep of -90 from 90 runs clockwise
    // from the top to the right side. The other corners go on the same way round.
    path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

}  // namespace

void paint_tile(QPainter& painter, QPointF at, float size, const TileLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(at, QSizeF(size, size));
    painter.setClipRect(box);
    painter.fillRect(box, morvane_kit::color(look.palette[3]));
    look.shape.each_patch(look.turn, [&](const Patch& p) {
        // Patch places, sizes and radii are fractions of the tile: at 100 pixels, an x of 0.25
        // lies 25 pixels in.
        const QRectF r(at.x() + p.x * size, at.y() + p.y * size, p.width * size, p.height * size);
        std::array<float, 4> radii{};
        for (std::size_t i = 0; i < 4; ++i) radii[i] = p.radii[i] * size;
        const QPainterPath path = rounded_rect(r, radii);
        if (p.kind == static_cast<std::uint8_t>(PatchKind::Spring)) {
            // An outline only, its 2 px inside the patch.
            painter.strokePath(rounded_rect(r.adjusted(1, 1, -1, -1), radii), QPen(morvane_kit::color(look.palette[19]), 2));
        } else {
            painter.fillPath(path, patch_colour(p.kind, look.palette));
        }
    });
    // Drawn last so that patches do not cover the edge. The inset of half a pixel puts the 1 pixel
    // line wholly inside the box.
    painter.setPen(QPen(morvane_kit::color(look.palette[4]), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

TileView::TileView(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

QVariant TileView::look_value() const { return look_ ? QVariant::fromValue(*look_) : QVariant(); }

// A value that holds no TileLook clears the look, and the item then draws nothing. An equal look
// returns early, which saves a repaint when the same look is set again.
void TileView::set_look_value(const QVariant& value) {
    std::optional<TileLook> next;
    if (value.canConvert<TileLook>()) next = value.value<TileLook>();
    if (next == look_) return;
    look_ = std::move(next);
    emit lookChanged();
    update();
}

void TileView::set_radius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    emit lookChanged();
    update();
}

void TileView::paint(QPainter* painter) {
    if (!look_) return;
    if (radius_ > 0) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, width(), height()), radius_, radius_);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(clip);
    }
    // The tile stays square, using the shorter side from the top left: an item of 80 by 60 gets a
    // tile of 60.
    paint_tile(*painter, QPointF(0, 0), static_cast<float>(std::min(width(), height())), *look_);
}

// `center` lands in the middle of the board area. With w 800, zoom 50 and center.x 2, a point at x
// 3 comes to 400 + 50 = 450.
QPointF Board::to_pixels(Point p) const {
    return {w / 2 + (p.x - center.x) * zoom, h / 2 + (p.y - center.y) * zoom};
}

// The pointer leads into `squares` and holds only until that list changes; null means the square
// is not open.
const OpenSquare* Board::square(std::int32_t x, std::int32_t y) const {
    for (const auto& s : squares)
        if (s.at == Square{x, y}) return &s;
    return nullptr;
}

RangerLook ranger_look(std::size_t seat) {
    struct Colours {
        std::uint32_t disc, border;
    };
    constexpr Colours COLOURS[] = {
        {0xd9412f, 0x0b0908}, {0xf2c230, 0x0b0908}, {0x9b5de5, 0x0b0908}, {0xf7f5ef, 0x0b0908}, {0x2a2a33, 0xf4f1ea}};
    static const QString SYMBOLS[] = {"", "■", "▲", "◆", "★", "✚"};
    // Five colours and six symbols repeat at different steps, so a pair returns only after 30
    // seats: seat 5 has the colours of seat 0 but another symbol.
    const auto& c = COLOURS[seat % 5];
    return {c.disc, c.border, SYMBOLS[seat % 6]};
}

}  // namespace velthorn::view

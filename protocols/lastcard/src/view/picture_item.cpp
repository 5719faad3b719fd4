/*
 * Paints a single card, and the coloured layer behind the discard pile, with QPainter. Each item
 * connects its own changed signal to update() in its constructor, so a new picture or a changed
 * property leads to a repaint without further calls.
 */
#include "protocols/lastcard/src/view/picture_item.h"

#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/marks/looks.h"

namespace lastcard::view {

PictureItem::PictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &PictureItem::changed, this, [this] { update(); });
}

void PictureItem::set_picture(const Picture& picture) {
    // An equal picture stops here, so setting the same card again causes no repaint and no change
    // of size.
    if (picture == picture_) return;
    picture_ = picture;
    setImplicitWidth(picture_.width);
    setImplicitHeight(picture_.height());
    emit changed();
}

void PictureItem::paint(QPainter* painter) {
    // A picture without a positive width draws nothing at all.
    if (picture_.width <= 0) return;
    if (picture_.card) design::paint_face(*painter, QPointF(0, 0), *picture_.card, picture_.palette, picture_.width);
    else design::paint_back(*painter, QPointF(0, 0), picture_.palette, picture_.width);
}

RingItem::RingItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RingItem::changed, this, [this] { update(); });
}

void RingItem::paint(QPainter* painter) {
    const QRectF box(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    round.addRoundedRect(box, radius_, radius_);
    painter->setClipPath(round);
    if (!quarters_) {
        painter->fillRect(box, fill_);
        return;
    }
    // Orange top left, teal top right, plum bottom left, lime bottom right.
    const Colour colours[] = {Colour::orange, Colour::teal, Colour::plum, Colour::lime};
    const double w = box.width() / 2, h = box.height() / 2;
    // Index 1 gives column 1, row 0, so teal lands top right; index 2 gives column 0, row 1, so
    // plum lands bottom left.
    for (int i = 0; i < 4; ++i)
        painter->fillRect(QRectF((i % 2) * w, (i / 2) * h, w, h), morvane_kit::color(design::fill(colours[i])));
}

}  // namespace lastcard::view

#pragma once

// A Last Card card painted in C++, so that it also draws in the software scene graph:
// the face of the picture's card, or a back, at the picture's width.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include "protocols/lastcard/src/view/board.h"

namespace lastcard::view {

class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardPicture)
    Q_PROPERTY(lastcard::view::Picture picture READ picture WRITE set_picture NOTIFY changed)
public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    Picture picture() const { return picture_; }
    void set_picture(const Picture& picture);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    Picture picture_;
};

// The layer behind the discard pile: the colour in play, or with no colour in play the
// four colours in quarters, inside a box rounded at `radius`.
class RingItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColourRing)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(QColor fill MEMBER fill_ NOTIFY changed)
    // The four colours in quarters instead of the fill.
    Q_PROPERTY(bool quarters MEMBER quarters_ NOTIFY changed)
public:
    explicit RingItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double radius_ = 0;
    QColor fill_;
    bool quarters_ = true;
};

}  // namespace lastcard::view

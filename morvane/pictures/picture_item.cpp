/*
 * Draws one picture, a bitmap or an SVG, into a Qt Quick item. Each setter ignores an equal value;
 * otherwise it stores the new one, emits the shared changed signal and asks for a repaint. A new
 * source or colour rebuilds the tinted SVG text before the signal, so ready() and paint() use
 * finished data and open no file.
 */
#include "morvane/pictures/picture_item.h"

#include <algorithm>

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace morvane::ui {

PictureItem::PictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void PictureItem::set_image(const QImage& image) {
    if (image == image_) return;
    image_ = image;
    emit changed();
    update();
}

void PictureItem::set_source(const QString& source) {
    if (source == source_) return;
    source_ = source;
    document_ = svg(source_, colour_);
    emit changed();
    update();
}

void PictureItem::set_colour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    document_ = svg(source_, colour_);
    emit changed();
    update();
}

void PictureItem::set_radius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    emit changed();
    update();
}

bool PictureItem::ready() const { return !image_.isNull() || !document_.isEmpty(); }

QByteArray PictureItem::svg(const QString& source, const QColor& colour) {
    if (source.isEmpty()) return {};
    // QFile wants ":/a.svg" where QML writes "qrc:/a.svg", so the first three characters go.
    QFile file(source.startsWith("qrc:") ? source.mid(3) : source);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray text = file.readAll();
    if (colour.isValid()) {
        // The RGB name leaves alpha out, so a translucent colour puts its alpha on the root
        // element as an opacity.
        text.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
        if (colour.alphaF() < 1)
            text.replace("<svg ", "<svg opacity=\"" + QByteArray::number(colour.alphaF()) + "\" ");
    }
    return text;
}

void PictureItem::paint(QPainter* painter) {
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (radius_ > 0) {
        // A radius of 30 on a 40 x 20 item becomes 10, so the corners cannot overlap.
        const double r = std::min({radius_, box.width() / 2, box.height() / 2});
        QPainterPath clip;
        clip.addRoundedRect(box, r, r);
        painter->setClipPath(clip);
    }
    // Scaled to fit inside, centred.
    auto fitted = [&](QSizeF natural) {
        if (natural.isEmpty()) return box;
        // A 200 x 100 image in a 50 x 50 item becomes 50 x 25 with its top at 12.5.
        natural.scale(box.size(), Qt::KeepAspectRatio);
        return QRectF(box.center() - QPointF(natural.width() / 2, natural.height() / 2), natural);
    };
    if (!image_.isNull()) {
        painter->drawImage(fitted(image_.size()), image_);
    } else if (!document_.isEmpty()) {
        QSvgRenderer renderer(document_);
        renderer.render(painter, fitted(renderer.viewBoxF().size()));
    }
}

}  // namespace morvane::ui

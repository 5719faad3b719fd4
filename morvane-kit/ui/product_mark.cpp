#include "morvane-kit/ui/product_mark.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <mutex>

namespace morvane_kit::ui {

const QImage& product_mark() {
    static QImage image;
    static std::once_flag once;
    std::call_once(once, [] {
        image = QImage(345, 345, QImage::Format_RGB32);
        image.fill(QColor(0x02, 0x13, 0x1d));
        QFile file(":/qt/qml/Morvane/Kit/art/product-mark.svg");
        if (!file.open(QIODevice::ReadOnly)) return;
        QSvgRenderer renderer(file.readAll());
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, 345, 345));
    });
    return image;
}

LogoItem::LogoItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitWidth(0);
    setImplicitHeight(0);
}

void LogoItem::set_size(double size) {
    if (size == size_) return;
    size_ = size;
    setImplicitWidth(size);
    setImplicitHeight(size);
    emit size_changed();
    update();
}

void LogoItem::paint(QPainter* painter) {
    // Scaled to fit inside the item's box, centred, whatever its shape.
    const double side = std::min(width(), height());
    if (side <= 0) return;
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(box, 0.18 * side, 0.18 * side);
    painter->setClipPath(clip);
    painter->drawImage(box, product_mark());
}

}  // namespace morvane_kit::ui

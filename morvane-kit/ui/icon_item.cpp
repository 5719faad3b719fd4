/*
 * Draws a named SVG from the Qt resources, tinted by editing its text and stretched to the item's
 * size. The setters only store a value and schedule a repaint; each paint reads, tints and parses
 * the file again.
 */
#include "morvane-kit/ui/icon_item.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace morvane_kit::ui {

IconItem::IconItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(16, 16);
    setAntialiasing(true);
}

void IconItem::set_name(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit changed();
    update();
}

void IconItem::set_colour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    emit changed();
    update();
}

QByteArray IconItem::svg(const QString& name, const QColor& colour) {
    QFile file(":/qt/qml/Morvane/Kit/icons/" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray text = file.readAll();
    text.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    // The tint above is written as #rrggbb, which drops alpha, so a translucent colour becomes an
    // opacity on the root element instead.
    if (colour.alphaF() < 1) text.replace("<svg ", "<svg opacity=\"" + QByteArray::number(colour.alphaF()) + "\" ");
    return text;
}

void IconItem::paint(QPainter* painter) {
    const QByteArray text = svg(name_, colour_);
    if (text.isEmpty()) return;
    QSvgRenderer renderer(text);
    painter->setRenderHint(QPainter::Antialiasing);
    renderer.render(painter, QRectF(0, 0, width(), height()));
}

}  // namespace morvane_kit::ui

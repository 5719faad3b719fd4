#pragma once

// The product mark: one picture built on first use and shared for the rest of the
// run, and the item that shows it at any size with rounded corners.

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

// 345 by 345 pixels, 8-bit RGB without alpha. Safe to call from any thread.
const QImage& product_mark();

// The mark fitted into a box of `size` pixels, corners rounded by 0.18 × size.
class LogoItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Logo)
    Q_PROPERTY(double size READ size WRITE set_size NOTIFY size_changed)
public:
    explicit LogoItem(QQuickItem* parent = nullptr);

    double size() const { return size_; }
    void set_size(double size);
    double radius() const { return 0.18 * size_; }
    void paint(QPainter* painter) override;

signals:
    void size_changed();

private:
    double size_ = 0;
};

}  // namespace morvane_kit::ui

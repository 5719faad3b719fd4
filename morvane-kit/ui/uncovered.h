#pragma once

// An item's shape for pointer delivery, less what an open popup above it covers.
// Qt 6.4 hands a press to the pointer handlers of every item under it, even after a
// popup's entry took it, so a tap on a menu entry would also tap the row beneath.
// Set as the item's containmentMask, the item is not under the pointer there.

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

class Uncovered : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE set_item NOTIFY itemChanged)
public:
    using QObject::QObject;
    QQuickItem* item() const { return item_; }
    void set_item(QQuickItem* item);
    // The point is in the item's own coordinates, as Qt asks a mask.
    Q_INVOKABLE bool contains(const QPointF& point) const;
    // Whether an open popup stacked above `item` covers the scene point.
    static bool covered(const QQuickItem* item, const QPointF& scene_point);
signals:
    void itemChanged();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace morvane_kit::ui

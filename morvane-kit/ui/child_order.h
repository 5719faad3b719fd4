#pragma once

// Puts an item's children in the order of their places from the top, the order Tab
// follows among them: a list view adds each row it makes or reuses at the end of its
// children, wherever the row lies.

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

class ChildOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE void byY(QQuickItem* parent) const;
};

}  // namespace morvane_kit::ui

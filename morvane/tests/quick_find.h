#pragma once

// The first item of a scene with that object name, searched from a window's content or
// from an item, depth first; none when there is none. And whether such an item is on
// screen: there, with a size, and neither it nor any item above it hidden.

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QString>
#include <QTest>

namespace quick_find {

inline QQuickItem* find(QObject* root, const QString& name) {
    QQuickItem* item = qobject_cast<QQuickItem*>(root);
    if (!item)
        if (auto* window = qobject_cast<QQuickWindow*>(root)) item = window->contentItem();
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = find(child, name)) return found;
    return nullptr;
}

inline bool shown(QObject* root, const QString& name) {
    auto* item = find(root, name);
    if (!item || item->width() <= 0 || item->height() <= 0) return false;
    for (auto* at = item; at; at = at->parentItem())
        if (!at->isVisible()) return false;
    return true;
}

// Lets the window draw one more frame, so that the views have laid out what the last
// input changed (a person's keys come frames apart).
inline bool next_frame(QQuickWindow* window) {
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return QTest::qWaitFor([&] { return swapped.count() > 0; });
}

}  // namespace quick_find

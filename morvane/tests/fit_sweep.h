#pragma once

// What the window tests that check every shown text share (text_fit.h): a data table
// of each language at the window sizes that matter, and a
// scrolling page checked at each of its positions, top to end.

#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QtTest>

#include <algorithm>

#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane/start/window_layout.h"
#include "morvane/tests/quick_find.h"

namespace fit_sweep {

inline QSize smallest() {
    return {int(morvane::window_layout::floor_size.width), int(morvane::window_layout::floor_size.height)};
}

inline QString size_name(QSize size) { return QString("%1x%2").arg(size.width()).arg(size.height()); }

// The smallest window, the smallest on a 1366 × 768 laptop where the tables need more,
// the usual size and a large screen's.
inline QList<QSize> every_size() { return {smallest(), QSize(1032, 688), QSize(1120, 860), QSize(1920, 1080)}; }

// "language" and "size" columns, a row "<language> <width>x<height>" for each.
inline void rows(const QList<QSize>& sizes = every_size()) {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const auto language : morvane_kit::text::LANGUAGES)
        for (const QSize size : sizes) {
            const QString code = QString::fromUtf8(language.data(), qsizetype(language.size()));
            QTest::newRow(qPrintable(code + " " + size_name(size))) << code << size;
        }
}

// The first scrolling view under the item, the item itself included.
inline QQuickItem* flickable_in(QQuickItem* at) {
    if (!at || at->inherits("QQuickFlickable")) return at;
    for (auto* child : at->childItems())
        if (auto* found = flickable_in(child)) return found;
    return nullptr;
}

// The scrolling view the item sits in.
inline QQuickItem* flickable_around(QQuickItem* at) {
    while (at && !at->inherits("QQuickFlickable")) at = at->parentItem();
    return at;
}

// What does not fit, stubs included, with the view at each of its scroll positions top
// to end, named by where it stood; the view back at its top after. Without a view, the
// window as it stands.
inline QStringList unfit_top_to_end(QQuickWindow* window, QQuickItem* flick, const QString& where = {}) {
    QStringList found;
    const QString at = where.isEmpty() ? QString() : where + " ";
    if (!flick) {
        for (const auto& line : text_fit::unfit(window, {.stubs = true})) found << at + line;
        return found;
    }
    const double room = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
    for (double y = 0;; y += flick->height() / 2) {
        flick->setProperty("contentY", std::min(y, room));
        quick_find::next_frame(window);
        QTest::qWait(40);
        for (const auto& line : text_fit::unfit(window, {.stubs = true}))
            found << QString("%1at %2: %3").arg(at).arg(std::min(y, room)).arg(line);
        if (y >= room) break;
    }
    flick->setProperty("contentY", 0.0);
    return found;
}

// Fails the test function when anything was found, each line on its own (the message
// of a failure is cut short).
#define FIT_SWEEP_VERIFY(found)                                                              \
    do {                                                                                     \
        const QStringList fit_sweep_found_ = (found);                                         \
        for (const auto& line : fit_sweep_found_) qInfo().noquote() << "unfit:" << line;     \
        QVERIFY2(fit_sweep_found_.isEmpty(),                                                 \
                 qPrintable(QString("%1 texts not drawn whole, the first: %2")              \
                                .arg(fit_sweep_found_.size())                                \
                                .arg(fit_sweep_found_.value(0))));                           \
    } while (false)

}  // namespace fit_sweep

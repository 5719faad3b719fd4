#pragma once

// Whether a window's shown texts are drawn whole: none cut without an ellipsis (too
// narrow, or more lines than it may show), none running past the room its layout gave
// it or out of a drawn box it sits in, no button pushed out of such a box, none cut by a clipping item it only partly sits
// in, and when asked none elided to a letter or two. A text that keeps more before its
// ellipsis has chosen to elide; a text a clipping item hides whole (a chip moved to the hidden
// second line) is simply not shown; a scrolling area's clip is what scrolling means.

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <QTest>

namespace text_fit {

// What the check looks for beyond texts drawn cut: texts elided to a stub, on pages
// mended for them.
struct Checks {
    bool stubs = false;
    // Texts side by side in one item whose glyphs run into each other, and texts in a
    // layout's row drawn past the room it gave them.
    bool overlaps = false;
};

namespace detail {

inline bool shown(const QQuickItem* item) {
    for (auto* at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() <= 0.0) return false;
    return item->width() > 0 && item->height() > 0;
}

inline QString described(const QQuickItem* text) {
    QString name = text->property("text").toString().left(40);
    if (name.isEmpty()) name = text->property("Accessible.name").toString().left(40);
    QStringList path;
    for (auto* at = text; at; at = at->parentItem())
        if (!at->objectName().isEmpty()) path.prepend(at->objectName());
    return QString("\"%1\" (%2)").arg(name, path.join('/'));
}

// The box the text's glyphs take, in the text item's own coordinates.
inline QRectF drawn(const QQuickItem* text) {
    const double w = text->property("contentWidth").toDouble();
    const double h = text->property("contentHeight").toDouble();
    const int align = text->property("horizontalAlignment").toInt();
    const double x = (align & Qt::AlignRight) ? text->width() - w : (align & Qt::AlignHCenter) ? (text->width() - w) / 2 : 0;
    const int valign = text->property("verticalAlignment").toInt();
    const double y = (valign & Qt::AlignBottom) ? text->height() - h : (valign & Qt::AlignVCenter) ? (text->height() - h) / 2 : 0;
    return {x, y, w, h};
}

inline bool scrolls(const QQuickItem* item) {
    return item->inherits("QQuickFlickable") || (item->parentItem() && item->parentItem()->inherits("QQuickFlickable"));
}

// Fewer letters than this before the ellipsis is a text cut to a stub.
inline constexpr qsizetype STUB = 4;

inline void walk(QQuickItem* item, QStringList& found, Checks checks) {
    if (!item->isVisible() || item->opacity() <= 0.0) return;
    if (item->inherits("QQuickText") && shown(item) && !item->property("text").toString().trimmed().isEmpty()) {
        // Text.ElideNone is the last of the modes (Qt::ElideNone), not zero: zero is
        // ElideLeft.
        const bool elides = item->property("elide").toInt() != Qt::ElideNone;
        if (item->property("truncated").toBool() && !elides) found << "cut without an ellipsis: " + described(item);
        // An ellipsis after a letter or two says nothing: the text needed more room.
        if (checks.stubs && item->property("truncated").toBool() && elides && item->property("lineCount").toInt() <= 1) {
            const QString text = item->property("text").toString();
            const QFontMetricsF metrics(item->property("font").value<QFont>());
            const QString kept = metrics.elidedText(text, Qt::TextElideMode(item->property("elide").toInt()), item->width());
            if (text.size() > STUB && kept.size() - 1 < STUB)
                found << QString("elided to a stub \"%1\": ").arg(kept) + described(item);
        }
        const QRectF glyphs = drawn(item);
        constexpr double slack = 1.0;
        // Past the room a layout gave it. (A label under a pile may be wider than the
        // pile on purpose.)
        if (auto* parent = item->parentItem(); parent && parent->inherits("QQuickLayout")) {
            const QRectF in_parent = item->mapRectToItem(parent, glyphs);
            if (in_parent.left() < -slack || in_parent.right() > parent->width() + slack)
                found << QString("runs past its parent by %1 px: ")
                             .arg(qMax(-in_parent.left(), in_parent.right() - parent->width()), 0, 'f', 0) +
                             described(item);
        }
        // In a row of a layout, past the room the layout gave it: drawn over what lies
        // beside it.
        if (auto* parent = item->parentItem();
            checks.overlaps && parent && parent->inherits("QQuickLayout") &&
            (glyphs.left() < -slack || glyphs.right() > item->width() + slack))
            found << QString("runs past its room by %1 px: ")
                         .arg(qMax(-glyphs.left(), glyphs.right() - item->width()), 0, 'f', 0) +
                         described(item);
        // Past the side of a drawn box it sits in (a button running out of its card).
        // A box's item reaches past the box by its shadow's margin.
        // A button's label is named with its button, below; content scrolls past a box.
        for (auto* at = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
             at && !at->inherits("QQuickFlickable") && !at->inherits("QQuickAbstractButton"); at = at->parentItem()) {
            if (!at->inherits("morvane_kit::ui::BoxItem")) continue;
            const double m = at->property("margin").toDouble();
            const QRectF in_box = item->mapRectToItem(at, glyphs);
            if (in_box.left() < m - slack || in_box.right() > at->width() - m + slack) {
                found << "runs out of the box " + (at->objectName().isEmpty() ? QString(at->metaObject()->className())
                                                                             : at->objectName()) +
                             ": " + described(item);
                break;
            }
        }
        // Partly inside a clipping item: drawn cut.
        for (auto* at = item->parentItem(); at; at = at->parentItem()) {
            if (!at->clip() || scrolls(at)) continue;
            const QRectF box = item->mapRectToItem(at, glyphs).adjusted(slack, slack, -slack, -slack);
            const QRectF room(0, 0, at->width(), at->height());
            if (box.intersects(room) && !room.contains(box)) {
                found << "cut by a clipping item: " + described(item);
                break;
            }
        }
    }
    // A button pushed past the side of the card or box it sits in, its label or not:
    // an icon button has no text to be seen by, and a button's padding is its too.
    if (item->inherits("QQuickAbstractButton") && shown(item)) {
        for (auto* at = item->parentItem(); at && !at->inherits("QQuickFlickable"); at = at->parentItem()) {
            if (!at->inherits("morvane_kit::ui::BoxItem")) continue;
            const double m = at->property("margin").toDouble();
            const QRectF in_box = item->mapRectToItem(at, QRectF(0, 0, item->width(), item->height()));
            constexpr double slack = 1.0;
            if (in_box.left() < m - slack || in_box.right() > at->width() - m + slack) {
                found << QString("button runs out of the box %1 by %2 px: ")
                             .arg(at->objectName().isEmpty() ? QString(at->metaObject()->className()) : at->objectName())
                             .arg(qMax(m - in_box.left(), in_box.right() - at->width() + m), 0, 'f', 0) +
                             described(item);
                break;
            }
        }
    }
    if (checks.overlaps) {
        QList<QPair<QQuickItem*, QRectF>> texts;
        for (auto* child : item->childItems())
            if (child->inherits("QQuickText") && shown(child) && !child->property("text").toString().trimmed().isEmpty())
                texts.append({child, child->mapRectToItem(item, drawn(child)).adjusted(1, 1, -1, -1)});
        for (qsizetype i = 0; i < texts.size(); ++i)
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                if (texts[i].second.intersects(texts[j].second))
                    found << "runs into " + described(texts[j].first) + ": " + described(texts[i].first);
    }
    for (auto* child : item->childItems()) walk(child, found, checks);
}

}  // namespace detail

// What is wrong with the shown texts of the window, one line each; empty when all fit.
inline QStringList unfit(QQuickWindow* window, Checks checks = {}) {
    QStringList found;
    detail::walk(window->contentItem(), found, checks);
    return found;
}

}  // namespace text_fit

// In a test function: fails it, naming each text, when a shown text of the window is
// not drawn whole; Checks' fields may follow the window (TEXT_FIT_VERIFY(w, .stubs = true)).
#define TEXT_FIT_VERIFY(window, ...)                                            \
    do {                                                                        \
        const QStringList text_fit_unfit_ = text_fit::unfit(window, text_fit::Checks{__VA_ARGS__}); \
        QVERIFY2(text_fit_unfit_.isEmpty(), qPrintable(text_fit_unfit_.join('\n'))); \
    } while (false)

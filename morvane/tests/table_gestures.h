#pragma once

// Gestures the way a person makes them on a game screen in a window: targets named by
// the scene's items and what they hold, pointer presses and drags at the window, keys,
// Tab walks to a named stop, and checks of where the focus stands and its ring.

#include <QDeadlineTimer>
#include <QEventPoint>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace table_gestures {

// A property by a dotted path ("row.place"), through objects and maps.
inline QVariant property_at(QObject* object, const QString& path) {
    QVariant value = QVariant::fromValue(object);
    for (const auto& part : path.split('.')) {
        if (value.canConvert<QJSValue>()) value = value.value<QJSValue>().toVariant();
        if (auto* o = value.value<QObject*>()) value = o->property(part.toUtf8());
        else if (value.canConvert<QVariantMap>()) value = value.toMap().value(part);
        else return {};
    }
    if (value.canConvert<QJSValue>()) value = value.value<QJSValue>().toVariant();
    return value;
}

// "name[prop=value][prop=value]": the name ("*" for any) and what its properties hold.
struct Wanted {
    QString name;
    QList<std::pair<QString, QString>> holds;
    bool matches(QQuickItem* item) const {
        if (name != "*" && item->objectName() != name) return false;
        for (const auto& [path, value] : holds)
            if (property_at(item, path).toString() != value) return false;
        return true;
    }
};

inline Wanted wanted(QString text) {
    Wanted w;
    const auto open = text.indexOf('[');
    w.name = text.left(open);
    if (open < 0) return w;
    for (auto part : text.mid(open + 1).chopped(1).split("][")) {
        const auto eq = part.indexOf('=');
        w.holds.push_back({part.left(eq), part.mid(eq + 1)});
    }
    return w;
}

// The shown items that match under the item, in the order they are drawn.
inline void collect(QQuickItem* item, const Wanted& w, QList<QQuickItem*>& out) {
    if (!item->isVisible()) return;
    if (w.matches(item)) out.push_back(item);
    for (auto* child : item->childItems()) collect(child, w, out);
}

// A target: "name", "name[prop=value]", "name#2" (the third shown that matches),
// "outer/inner" (inner within outer), with "@fx,fy" for a point other than the middle,
// in fractions of the item's size.
struct Target {
    QQuickItem* item = nullptr;
    QPointF at;
};

inline Target find_target(QQuickItem* root, QString text) {
    QPointF fraction(0.5, 0.5);
    if (const auto at = text.indexOf('@'); at >= 0) {
        const auto parts = text.mid(at + 1).split(',');
        fraction = {parts.value(0).toDouble(), parts.value(1).toDouble()};
        text = text.left(at);
    }
    QQuickItem* item = root;
    for (const auto& part : text.split('/')) {
        QString name = part;
        int index = 0;
        if (const auto hash = part.lastIndexOf('#'); hash >= 0 && !part.mid(hash).contains(']')) {
            name = part.left(hash);
            index = part.mid(hash + 1).toInt();
        }
        QList<QQuickItem*> found;
        collect(item, wanted(name), found);
        if (index >= found.size()) return {};
        item = found[index];
    }
    return {item, item->mapToScene(QPointF(item->width() * fraction.x(), item->height() * fraction.y()))};
}

// The names under the item, for a failure's message.
inline void names(QQuickItem* item, QStringList& out) {
    if (!item->isVisible()) return;
    if (!item->objectName().isEmpty()) out.push_back(item->objectName());
    for (auto* child : item->childItems()) names(child, out);
}

// Pointer gestures the way a person makes them, at the window: the pointer comes over
// the place first, presses and releases there, or carries the press along the way.
inline void move_to(QQuickWindow* window, QPointF p) { QTest::mouseMove(window, p.toPoint()); }

inline void drag(QQuickWindow* window, QPointF from, QPointF to) {
    move_to(window, from);
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        const QPointF p = from + (to - from) * (double(i) / steps);
        // With the button held: QTest keeps the pressed buttons.
        QTest::mouseMove(window, p.toPoint(), 15);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint());
}

// Where the focused element's ring does not show: the ring is 2 pixels wide, 1 to 3
// pixels outside the element (the renderer may place it a pixel either way); just
// outside the middle of each side its blue must be drawn, not a neighbour laid over it.
inline QString ring_covered(QQuickWindow* window, QQuickItem* focused) {
    const QImage image = window->grabWindow();
    const qreal dpr = image.devicePixelRatio();
    const QRectF r = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
    const int cx = int(r.center().x()), cy = int(r.center().y());
    const int top = int(std::floor(r.top())), bottom = int(std::ceil(r.bottom()));
    const int left = int(std::floor(r.left())), right = int(std::ceil(r.right()));
    const QList<std::pair<const char*, QList<QPoint>>> sides = {{"top", {{cx, top - 1}, {cx, top - 2}, {cx, top - 3}}},
                                                                {"bottom", {{cx, bottom}, {cx, bottom + 1}, {cx, bottom + 2}}},
                                                                {"left", {{left - 1, cy}, {left - 2, cy}, {left - 3, cy}}},
                                                                {"right", {{right, cy}, {right + 1, cy}, {right + 2, cy}}}};
    for (const auto& [side, points] : sides) {
        QStringList seen;
        for (const auto& p : points) {
            const QColor c = image.pixelColor((QPointF(p) * dpr).toPoint());
            if (c.blue() > c.red() + 60 && c.blue() > c.green() + 30) {
                seen.clear();
                break;
            }
            seen.push_back(c.name());
        }
        if (!seen.isEmpty())
            return QString("the ring of %1 is covered on its %2 side (%3 there)")
                .arg(focused->property("key").toString(), side, seen.join(' '));
    }
    return {};
}

// The gestures of one row, ";" between them: "click T", "double T", "drag T>T",
// "key K" (a key name as Qt spells it, or one character), "tab T" (Tab until T holds
// the focus), "backtab T" (Shift+Tab until it does), "holds T" (T still holds it),
// "ringed" (the focused element's ring shows whole), "inview" (no frame hides it),
// "framed" (a frame hides it, and no ring is drawn outside), "zoom T" (Control and the
// wheel over T), "wait".
inline QString play(QQuickWindow* window, QQuickItem* board, const QString& script) {
    for (const auto& raw : script.split(';', Qt::SkipEmptyParts)) {
        const QString gesture = raw.trimmed();
        const auto space = gesture.indexOf(' ');
        const QString verb = gesture.left(space);
        const QString arg = space < 0 ? QString() : gesture.mid(space + 1).trimmed();
        const auto where = [&](const QString& name) -> std::optional<QPointF> {
            Target t;
            // The board may still be laying out what the last gesture changed.
            // A busy machine can take seconds over it.
            QDeadlineTimer deadline(10000);
            for (;;) {
                t = find_target(board, name);
                if (t.item || deadline.hasExpired()) break;
                QTest::qWait(10);
            }
            if (!t.item) return std::nullopt;
            // A piece still gliding to its place after the last gesture is aimed at once
            // it stands still.
            for (;;) {
                const QPointF at = t.at;
                QTest::qWait(40);
                const Target again = find_target(board, name);
                if (!again.item) return at;
                t = again;
                if (t.at == at || deadline.hasExpired()) break;
            }
            return t.at;
        };
        const auto missing = [&](const QString& name) {
            QStringList all;
            names(board, all);
            all.removeDuplicates();
            return "no " + name + " among: " + all.join(' ');
        };
        if (verb == "click" || verb == "double") {
            auto p = where(arg);
            if (!p) return missing(arg);
            move_to(window, *p);
            if (verb == "click") QTest::mouseClick(window, Qt::LeftButton, {}, p->toPoint());
            else QTest::mouseDClick(window, Qt::LeftButton, {}, p->toPoint());
        } else if (verb == "drag") {
            const auto ends = arg.split('>');
            auto a = where(ends.value(0).trimmed());
            if (!a) return missing(ends.value(0));
            auto b = where(ends.value(1).trimmed());
            if (!b) return missing(ends.value(1));
            drag(window, *a, *b);
        } else if (verb == "key") {
            const int key = QKeySequence::fromString(arg)[0].toCombined();
            QTest::keyClick(window, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        } else if (verb == "tab" || verb == "backtab") {
            // Tab on (or back, as X11 and Wayland send Shift+Tab) through the window's
            // stops until the named one holds the focus.
            const Qt::Key step = verb == "tab" ? Qt::Key_Tab : Qt::Key_Backtab;
            const Wanted w = wanted(arg);
            // A table that has just been shown a new position may still be laying out
            // its stops.
            for (QDeadlineTimer deadline(10000); !find_target(board, arg).item && !deadline.hasExpired();)
                QTest::qWait(10);
            int presses = 0;
            for (; presses < 120; ++presses) {
                auto* focused = window->activeFocusItem();
                if (focused && w.matches(focused)) break;
                QTest::keyClick(window, step, step == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            }
            if (presses == 120) {
                // Where the walk went, to say which stop is missing.
                QStringList seen;
                for (int i = 0; i < 60; ++i) {
                    QTest::keyClick(window, step, step == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                    auto* at = window->activeFocusItem();
                    const QString key = at ? at->property("key").toString() : QString();
                    seen << (at ? (key.isEmpty() ? at->objectName() : key) : QString("-"));
                }
                seen.removeDuplicates();
                return verb + " never reached " + arg + "; the stops: " + seen.join(' ');
            }
        } else if (verb == "holds") {
            // The focus stays where the player left it, across the redraw a key made.
            auto* focused = window->activeFocusItem();
            if (!focused || !wanted(arg).matches(focused)) {
                const QString now = focused ? focused->objectName() + " (" + focused->metaObject()->className() + ")"
                                            : QString("nothing");
                return "the focus left " + arg + " for " + now;
            }
        } else if (verb == "ringed") {
            auto* focused = window->activeFocusItem();
            if (!focused) return QString("ringed: nothing holds the focus");
            QString covered;
            // A piece that just moved may be a frame away from its place.
            for (QDeadlineTimer deadline(10000);;) {
                covered = ring_covered(window, focused);
                if (covered.isEmpty() || deadline.hasExpired()) break;
                QTest::qWait(50);
            }
            if (!covered.isEmpty()) return covered;
        } else if (verb == "framed" || verb == "inview") {
            // "inview": the focused piece lies whole inside every frame that clips it.
            // "framed": a frame hides it, and the ring drawn above the board stays away
            // rather than float over what lies outside the frame.
            auto* focused = window->activeFocusItem();
            if (!focused) return verb + ": nothing holds the focus";
            const auto hidden = [&] {
                const QRectF piece = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
                for (auto* i = focused->parentItem(); i; i = i->parentItem())
                    if (i->clip() && !i->mapRectToScene(QRectF(0, 0, i->width(), i->height())).contains(piece)) return true;
                return false;
            };
            if (verb == "inview") {
                // The pan lands with the table's next frame.
                for (QDeadlineTimer deadline(10000); hidden() && !deadline.hasExpired();) QTest::qWait(50);
                if (hidden()) return QString("inview: the focused piece lies outside its frame");
            } else {
                if (!hidden()) return QString("framed: the focused piece lies inside its frames");
                // The ring follows with the table's next frame, as the pan does.
                QList<QQuickItem*> rings;
                for (QDeadlineTimer deadline(10000);;) {
                    rings.clear();
                    collect(window->contentItem(), wanted("keyRing"), rings);
                    if (rings.isEmpty() || deadline.hasExpired()) break;
                    QTest::qWait(50);
                }
                if (!rings.isEmpty()) return QString("framed: the ring is drawn over what lies outside the frame");
            }
        } else if (verb == "zoom") {
            // Control and the wheel, two notches up, with the pointer over the place.
            auto p = where(arg);
            if (!p) return missing(arg);
            move_to(window, *p);
            QWheelEvent wheel(*p, window->mapToGlobal(*p), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
        } else if (verb == "over") {
            // "over A>B": A's middle lies inside one of the shown B; a click on A taps A
            // alone, none of the tap handlers of the B under it.
            const auto ends = arg.split('>');
            auto a = where(ends.value(0).trimmed());
            if (!a) return missing(ends.value(0));
            QList<QQuickItem*> shown;
            collect(board, wanted(ends.value(1).trimmed()), shown);
            std::vector<std::unique_ptr<QSignalSpy>> taps;
            for (auto* b : shown)
                if (QRectF(0, 0, b->width(), b->height()).contains(b->mapFromScene(*a)))
                    for (auto* handler : b->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
                        if (handler->inherits("QQuickTapHandler"))
                            taps.push_back(std::make_unique<QSignalSpy>(handler, SIGNAL(tapped(QEventPoint, Qt::MouseButton))));
            if (taps.empty()) return ends.value(0) + " does not lie over a tap handler of any " + ends.value(1);
            move_to(window, *a);
            QTest::mouseClick(window, Qt::LeftButton, {}, a->toPoint());
            QTest::qWait(100);
            for (const auto& spy : taps)
                if (!spy->isEmpty()) return ends.value(1) + " under " + ends.value(0) + " was tapped too";
        } else if (verb == "size") {
            // "size W,H": the window at that size, once the board has laid itself out.
            const auto wh = arg.split(',');
            window->resize(wh.value(0).toInt(), wh.value(1).toInt());
            QTest::qWait(300);
        } else if (verb == "wait") {
            QTest::qWait(arg.isEmpty() ? 100 : arg.toInt());
        } else {
            return "a gesture not understood: " + gesture;
        }
        QTest::qWait(30);
    }
    return {};
}

}  // namespace table_gestures

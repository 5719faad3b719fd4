#pragma once

// The handle of a scroll area that view models hold: where the view is scrolled to,
// how far it can go, and the moves the chat and the dashboard ask for (to the bottom,
// to bring a child into view). It also scrolls by the wheel and the touchpad at the
// platform's speed, in place of the flickable's own wheel handling.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

// How far one wheel event moves the view, in pixels, positive towards the end.
// A touchpad's pixel delta is taken as it is; a wheel moves `lines` lines of 20 px
// per notch of 120. Shift turns a vertical wheel into a horizontal one.
QPointF wheel_travel(QPoint angle_delta, QPoint pixel_delta, bool shift, int lines);

class ScrollHandle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A Flickable (typed as an item: the Flickable class is not public API).
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE set_flickable NOTIFY flickableChanged)
    Q_PROPERTY(double offset READ offset WRITE set_offset NOTIFY changed)
    Q_PROPERTY(double maxOffset READ max_offset NOTIFY changed)
    Q_PROPERTY(double offsetX READ offset_x WRITE set_offset_x NOTIFY changed)
    Q_PROPERTY(double maxOffsetX READ max_offset_x NOTIFY changed)
    Q_PROPERTY(bool atBottom READ at_bottom NOTIFY changed)
public:
    explicit ScrollHandle(QObject* parent = nullptr);

    QQuickItem* flickable() const { return flickable_; }
    void set_flickable(QQuickItem* flickable);

    // Vertical offset from the top, 0 to max_offset().
    double offset() const;
    double max_offset() const;
    void set_offset(double offset);
    double offset_x() const;
    double max_offset_x() const;
    void set_offset_x(double offset);
    bool at_bottom() const { return max_offset() - offset() < 0.5; }

    Q_INVOKABLE void scroll_to_bottom();
    // Scrolls as little as brings the child fully into view (its top when it is taller
    // than the view); a child outside the area's content changes nothing.
    Q_INVOKABLE void scroll_to(QQuickItem* child);
    // Scrolls by a wheel event's travel; false when the view cannot move that way.
    bool wheel(QPoint angle_delta, QPoint pixel_delta, Qt::KeyboardModifiers modifiers);

signals:
    void changed();
    void flickableChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double number(const char* name) const;
    void put(const char* name, double value);

    QPointer<QQuickItem> flickable_;
};

}  // namespace morvane_kit::ui

#pragma once

// The handle of a scroll area that view models hold: where the view is scrolled to,
// how far it can go, and the moves the chat and the dashboard ask for (to the bottom,
// to bring a child into view). It also scrolls by the wheel and the touchpad at the
// platform's speed, in place of the flickable's own wheel handling, and with
// `followsFocus` it keeps the element that takes the keyboard focus in sight: Qt
// scrolls no Flickable to its focused child.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

// How far one wheel event moves the view, in pixels, positive towards the end.
// A touchpad's pixel delta is taken as it is; a wheel moves `lines` lines of 20 px
// per notch of 120. Shift turns a vertical wheel into a horizontal one.
QPointF wheel_travel(QPoint angle_delta, QPoint pixel_delta, bool shift, int lines);

// Whether a view takes a wheel's travel: only when it can move along the travel's main
// axis, given where it stands and how far it can go. A view that scrolls only
// sideways so hands a downward turn (a touchpad's sideways wobble and all) to the
// page around it, and a view at its end hands on the turn that would go past it.
bool takes_travel(QPointF travel, QPointF offset, QPointF max_offset);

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
    Q_PROPERTY(bool followsFocus READ follows_focus WRITE set_follows_focus NOTIFY followsFocusChanged)
public:
    // The room kept between a focused element and the view's edge, in pixels: enough
    // for the focus ring and a little of what lies beyond.
    static constexpr double ROOM = 12;

    explicit ScrollHandle(QObject* parent = nullptr);
    ~ScrollHandle() override;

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
    // than the view), with `room` to spare on the side it comes from; a child outside
    // the area's content changes nothing.
    Q_INVOKABLE void scroll_to(QQuickItem* child, double room = 0);
    bool follows_focus() const { return follows_; }
    void set_follows_focus(bool follows);
    // Scrolls by a wheel event's travel; false when the view cannot move that way.
    bool wheel(QPoint angle_delta, QPoint pixel_delta, Qt::KeyboardModifiers modifiers);

signals:
    void changed();
    void flickableChanged();
    void followsFocusChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void keep_in_sight();
    void let_go();

private:
    void watch_window();
    void focus_moved();
    // Brings a rectangle of the scene into view; answers where it then lies in the
    // scene, cut to the view.
    QRectF bring(const QRectF& scene_box, double room);
    double number(const char* name) const;
    void put(const char* name, double value);

    QPointer<QQuickItem> flickable_;
    QPointer<QQuickWindow> window_;
    // The focused element this area last brought into view: while it keeps the focus
    // and the user has not scrolled, content that grows or shrinks around it (a card
    // whose load answers late) brings it back.
    QPointer<QQuickItem> kept_;
    bool follows_ = false;
};

}  // namespace morvane_kit::ui

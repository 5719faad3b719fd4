#include "morvane-kit/ui/scroll_handle.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QHash>
#include <QStyleHints>
#include <QWheelEvent>

namespace morvane_kit::ui {

namespace {
constexpr double LINE = 20;

// The areas that follow the focus, by their flickable: the nearest one around a
// focused element brings it into view, then each one around that in turn.
QHash<const QQuickItem*, ScrollHandle*>& following() {
    static QHash<const QQuickItem*, ScrollHandle*> areas;
    return areas;
}

ScrollHandle* following_around(const QQuickItem* item) {
    for (const QQuickItem* at = item ? item->parentItem() : nullptr; at; at = at->parentItem())
        if (ScrollHandle* h = following().value(at)) return h;
    return nullptr;
}
}  // namespace

QPointF wheel_travel(QPoint angle_delta, QPoint pixel_delta, bool shift, int lines) {
    QPointF travel = !pixel_delta.isNull() ? QPointF(pixel_delta)
                                           : QPointF(angle_delta) / 120.0 * (std::max(lines, 1) * LINE);
    // Deltas are positive when the wheel turns away from the user, which scrolls up.
    travel = -travel;
    if (shift && qFuzzyIsNull(travel.x())) travel = QPointF(travel.y(), 0);
    return travel;
}

bool takes_travel(QPointF travel, QPointF offset, QPointF max_offset) {
    const bool upright = std::abs(travel.y()) >= std::abs(travel.x());
    const double along = upright ? travel.y() : travel.x();
    const double at = upright ? offset.y() : offset.x(), end = upright ? max_offset.y() : max_offset.x();
    if (along > 0) return at < end - 0.5;
    if (along < 0) return at > 0.5;
    return false;
}

ScrollHandle::ScrollHandle(QObject* parent) : QObject(parent) {}

ScrollHandle::~ScrollHandle() {
    for (auto it = following().begin(); it != following().end();)
        it = it.value() == this ? following().erase(it) : std::next(it);
}

void ScrollHandle::set_flickable(QQuickItem* flickable) {
    if (flickable_ == flickable) return;
    if (flickable_) {
        flickable_->removeEventFilter(this);
        disconnect(flickable_, nullptr, this, nullptr);
        following().remove(flickable_);
    }
    flickable_ = flickable;
    if (flickable_) {
        flickable_->installEventFilter(this);
        for (const char* sig : {SIGNAL(contentYChanged()), SIGNAL(contentXChanged()), SIGNAL(contentHeightChanged()),
                                SIGNAL(contentWidthChanged()), SIGNAL(heightChanged()), SIGNAL(widthChanged()),
                                SIGNAL(originYChanged()), SIGNAL(originXChanged())})
            connect(flickable_, sig, this, SIGNAL(changed()));
        for (const char* sig : {SIGNAL(contentHeightChanged()), SIGNAL(contentWidthChanged()), SIGNAL(heightChanged())})
            connect(flickable_, sig, this, SLOT(keep_in_sight()));
        connect(flickable_, SIGNAL(movementStarted()), this, SLOT(let_go()));
        connect(flickable_, &QQuickItem::windowChanged, this, &ScrollHandle::watch_window);
        if (follows_) following().insert(flickable_, this);
    }
    watch_window();
    emit flickableChanged();
    emit changed();
}

void ScrollHandle::set_follows_focus(bool follows) {
    if (follows_ == follows) return;
    follows_ = follows;
    if (flickable_) {
        if (follows_) following().insert(flickable_, this);
        else following().remove(flickable_);
    }
    watch_window();
    emit followsFocusChanged();
}

void ScrollHandle::watch_window() {
    QQuickWindow* window = follows_ && flickable_ ? flickable_->window() : nullptr;
    if (window == window_) return;
    if (window_) disconnect(window_, nullptr, this, nullptr);
    window_ = window;
    if (window_) connect(window_, &QQuickWindow::activeFocusItemChanged, this, &ScrollHandle::focus_moved);
}

void ScrollHandle::keep_in_sight() {
    if (kept_ && window_ && window_->activeFocusItem() == kept_) focus_moved();
}

void ScrollHandle::let_go() { kept_ = nullptr; }

void ScrollHandle::focus_moved() {
    if (!window_ || !flickable_) return;
    QQuickItem* item = window_->activeFocusItem();
    // The nearest area around the element takes it; the ones around that follow.
    if (!item || following_around(item) != this) return;
    kept_ = item;
    QRectF box = item->mapRectToScene(item->boundingRect());
    for (ScrollHandle* area = this; area && !box.isEmpty(); area = following_around(area->flickable_))
        box = area->bring(box, ROOM);
}

QRectF ScrollHandle::bring(const QRectF& scene_box, double room) {
    auto* content = qvariant_cast<QQuickItem*>(flickable_->property("contentItem"));
    if (!content) return {};
    const QRectF box = content->mapRectFromScene(scene_box);
    const auto bring_axis = [room](double start, double extent, double view, double offset) {
        if (start - room < offset || extent + 2 * room > view) return start - room;
        if (start + extent + room > offset + view) return start + extent + room - view;
        return offset;
    };
    const double top = box.y() - number("originY") + number("topMargin");
    const double left = box.x() - number("originX") + number("leftMargin");
    set_offset(bring_axis(top, box.height(), number("height"), offset()));
    if (max_offset_x() > 0) set_offset_x(bring_axis(left, box.width(), number("width"), offset_x()));
    return content->mapRectToScene(box) & flickable_->mapRectToScene(flickable_->boundingRect());
}

double ScrollHandle::number(const char* name) const {
    return flickable_ ? flickable_->property(name).toDouble() : 0;
}

void ScrollHandle::put(const char* name, double value) {
    if (flickable_) flickable_->setProperty(name, value);
}

double ScrollHandle::offset() const { return number("contentY") - number("originY") + number("topMargin"); }

double ScrollHandle::max_offset() const {
    const double content = number("contentHeight") + number("topMargin") + number("bottomMargin");
    return std::max(0.0, content - number("height"));
}

void ScrollHandle::set_offset(double offset) {
    // A view past its end (its content's new height not laid out yet) is not pulled
    // back by a move towards the start.
    const double end = std::max(max_offset(), this->offset());
    put("contentY", std::clamp(offset, 0.0, end) + number("originY") - number("topMargin"));
}

double ScrollHandle::offset_x() const { return number("contentX") - number("originX") + number("leftMargin"); }

double ScrollHandle::max_offset_x() const {
    const double content = number("contentWidth") + number("leftMargin") + number("rightMargin");
    return std::max(0.0, content - number("width"));
}

void ScrollHandle::set_offset_x(double offset) {
    put("contentX", std::clamp(offset, 0.0, max_offset_x()) + number("originX") - number("leftMargin"));
}

void ScrollHandle::scroll_to_bottom() { set_offset(max_offset()); }

void ScrollHandle::scroll_to(QQuickItem* child, double room) {
    if (!flickable_ || !child) return;
    auto* content = qvariant_cast<QQuickItem*>(flickable_->property("contentItem"));
    if (!content || !content->isAncestorOf(child)) return;
    bring(child->mapRectToScene(child->boundingRect()), room);
}

bool ScrollHandle::wheel(QPoint angle_delta, QPoint pixel_delta, Qt::KeyboardModifiers modifiers) {
    const QPointF travel = wheel_travel(angle_delta, pixel_delta, modifiers & Qt::ShiftModifier,
                                        QGuiApplication::styleHints()->wheelScrollLines());
    const double y = offset(), x = offset_x();
    if (!takes_travel(travel, {x, y}, {max_offset_x(), max_offset()})) return false;
    set_offset(y + travel.y());
    set_offset_x(x + travel.x());
    return offset() != y || offset_x() != x;
}

bool ScrollHandle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == flickable_ && event->type() == QEvent::Wheel) {
        auto* wheel_event = static_cast<QWheelEvent*>(event);
        let_go();
        // A view at its end leaves the event to an outer scroll area.
        wheel_event->setAccepted(wheel(wheel_event->angleDelta(), wheel_event->pixelDelta(), wheel_event->modifiers()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace morvane_kit::ui

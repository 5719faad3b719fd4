#include "morvane-kit/ui/shown_part.h"

#include <algorithm>
#include <cmath>

namespace morvane_kit::ui {

namespace {
// Enough rounds for a view whose origin moves as it makes rows, and for the page's
// scroll following it; a change that keeps coming is left for the next one.
constexpr int ROUNDS = 8;

double number(const QQuickItem* item, const char* name) { return item ? item->property(name).toDouble() : 0; }
}  // namespace

void ShownPart::set_area(QQuickItem* area) {
    if (area_ == area) return;
    if (area_) disconnect(area_, nullptr, this, nullptr);
    area_ = area;
    watch(area_, {SIGNAL(yChanged()), SIGNAL(heightChanged())});
    placed_ = false;
    emit areaChanged();
    settle();
}

void ShownPart::set_scroller(QQuickItem* scroller) {
    if (scroller_ == scroller) return;
    if (scroller_) disconnect(scroller_, nullptr, this, nullptr);
    scroller_ = scroller;
    watch(scroller_, {SIGNAL(contentYChanged()), SIGNAL(heightChanged()), SIGNAL(contentHeightChanged())});
    placed_ = false;
    emit scrollerChanged();
    settle();
}

void ShownPart::set_view(QQuickItem* view) {
    if (view_ == view) return;
    if (view_) disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    watch(view_, {SIGNAL(contentHeightChanged())});
    // The view moves its origin in the middle of making rows, before it has its new
    // height: that is taken once it is done.
    if (view_) connect(view_, SIGNAL(originYChanged()), this, SLOT(settle_later()));
    placed_ = false;
    emit viewChanged();
    settle();
}

void ShownPart::watch(QQuickItem* item, std::initializer_list<const char*> signals_of) {
    if (!item) return;
    for (const char* sig : signals_of) connect(item, sig, this, SLOT(settle()));
}

int ShownPart::row_at(double content_y) const {
    int index = -1;
    QMetaObject::invokeMethod(view_, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, 1.0), Q_ARG(qreal, content_y));
    // Between two rows: the next one.
    if (index < 0)
        QMetaObject::invokeMethod(view_, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, 1.0),
                                  Q_ARG(qreal, content_y + number(view_, "spacing")));
    return index;
}

QQuickItem* ShownPart::made(int index) const {
    QQuickItem* row = nullptr;
    if (index >= 0) QMetaObject::invokeMethod(view_, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

void ShownPart::settle_later() {
    if (settling_) {
        again_ = true;
        return;
    }
    if (later_) return;
    later_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            later_ = false;
            settle();
        },
        Qt::QueuedConnection);
}

void ShownPart::settle() {
    if (!area_ || !view_) return;
    // A change made while placing (the view's origin moving as it makes rows) is taken
    // by another round.
    again_ = true;
    if (settling_) return;
    settling_ = true;
    for (int round = 0; round < ROUNDS && again_ && area_ && view_; ++round) {
        again_ = false;
        place();
    }
    settling_ = false;
}

void ShownPart::place() {
    double height = number(view_, "contentHeight");
    area_->setImplicitHeight(height);
    auto* content = scroller_ ? scroller_->property("contentItem").value<QQuickItem*>() : nullptr;
    const auto show = [this](double from, double to) {
        view_->setY(from);
        view_->setHeight(to - from);
        const double y = number(view_, "originY") + from;
        if (std::abs(number(view_, "contentY") - y) >= 0.01) view_->setProperty("contentY", y);
    };
    if (!content) {
        placed_ = false;
        show(0, height);
        return;
    }
    const double starts = area_->mapToItem(content, QPointF(0, 0)).y();
    const double origin = number(view_, "originY");
    double scrolled = number(scroller_, "contentY");
    if (placed_ && std::abs(scrolled - scrolled_) < 0.01) {
        // Nothing else moved the page: the list changed, made rows or guessed again.
        double shift = 0;
        if (from_ > 0.5 && to_ >= height_ - 0.5) {
            // Its end was in sight, or above: the end stays where it was.
            shift = height - height_;
        } else if (from_ > 0.5 && anchor_ >= 0) {
            // Its top above the sight and its end below: the row at the top stays.
            if (QQuickItem* row = made(anchor_)) shift = row->y() - origin - anchor_at_;
        }
        if (std::abs(shift) >= 0.01) {
            scrolled += shift;
            scroller_->setProperty("contentY", scrolled);
        }
    }
    const double from = std::clamp(scrolled - starts, 0.0, height);
    const double to = std::clamp(scrolled + scroller_->height() - starts, from, height);
    show(from, to);
    const int count = view_->property("count").toInt();
    if (from > 0.5 && to >= height - 0.5 && count > 0 && !made(count - 1)) {
        // The list's end is in sight but its last row was guessed to lie elsewhere: the
        // view shows its real end, and the next round moves the page with the end.
        QMetaObject::invokeMethod(view_, "positionViewAtEnd");
        again_ = true;
    }
    placed_ = true;
    scrolled_ = scrolled;
    from_ = from;
    to_ = to;
    height_ = height;
    // The row at the top of the sight, where it was placed: the view's origin may have
    // moved since, as it made rows.
    anchor_ = from > 0.5 && to > from ? row_at(origin + from) : -1;
    const QQuickItem* row = made(anchor_);
    anchor_at_ = row ? row->y() - origin : 0;
    if (!row) anchor_ = -1;
}

}  // namespace morvane_kit::ui

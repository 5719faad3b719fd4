/*
 * Shows a painting inside a QML item and schedules a repaint whenever it changes or is destroyed.
 * The pointer clears itself on destruction, so the repaint that follows finds null and draws
 * nothing.
 */
#include "morvane-kit/ui/painted.h"

#include <QPainter>

namespace morvane_kit::ui {

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void PaintedItem::set_painting(Painting* painting) {
    if (painting_ == painting) return;
    // Without this, a replaced painting would go on triggering repaints.
    QObject::disconnect(changes_);
    QObject::disconnect(gone_);
    painting_ = painting;
    if (painting_) {
        changes_ = connect(painting_, &Painting::changed, this, [this] { update(); });
        // A painting that goes leaves nothing to draw.
        gone_ = connect(painting_, &QObject::destroyed, this, [this] { update(); });
    }
    emit paintingChanged();
    update();
}

void PaintedItem::paint(QPainter* painter) {
    if (!painting_) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painting_->paint(*painter, size());
}

}  // namespace morvane_kit::ui

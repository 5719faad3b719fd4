/*
 * Carries one drag from lift to release. A carrier makes the payload, landings and followers hand
 * its item to the table's hooks only when the kinds match, and a successful drop marks it taken.
 * Release reads that mark, so the drop must come first.
 */
#include "morvane-kit/ui/carried_drag.h"

namespace morvane_kit::drag {

Carried::Carried(QString kind, QVariant item, QVariant look, QPointF grab, QObject* parent)
    : QObject(parent), kind_(std::move(kind)), item_(std::move(item)), look_(std::move(look)), grab_(grab) {}

void Carried::release() {
    if (!ended_) {
        // Set before the carrier is told, so a release re-entered from that call cannot report
        // twice.
        ended_ = true;
        if (!taken_ && carrier_) carrier_->nowhere(item_);
    }
    deleteLater();
}

Carried* Carrier::lift(const QVariant& item, const QVariant& look, QPointF grab) {
    if (!fits(item)) return nullptr;
    held(item, grab);
    // Owned by the carrier until the layer releases it when the drag ends.
    auto* carried = new Carried(kind_, item, look, grab, this);
    carried->carrier_ = this;
    return carried;
}

Landing::Landing(QString kind, ViewModel* table) : QObject(table), kind_(std::move(kind)) {
    if (table)
        connect(table, &ViewModel::changed, this, [this] {
            ++revision_;
            emit revisionChanged();
        });
}

bool Landing::accepts(Carried* carried, const QVariant& place) const {
    return carried && carried->kind() == kind_ && accept(carried->item(), place);
}

bool Landing::dropped(Carried* carried, const QVariant& place) {
    // A refused drop leaves the payload unmarked, so release still reports it as landing nowhere.
    if (!carried || carried->kind() != kind_ || !drop(carried->item(), place)) return false;
    carried->take();
    return true;
}

void Landing::over(Carried* carried, const QVariant& place, QPointF at, QSizeF size) {
    if (carried && carried->kind() == kind_) move(carried->item(), place, at, size);
}

void Follower::moved(Carried* carried, QPointF at, QSizeF size) {
    // Positions outside are passed on too: x = 100 over a width of 100 arrives with inside false.
    if (carried && carried->kind() == kind_) follow(carried->item(), at, size, inside(at, size));
}

}  // namespace morvane_kit::drag

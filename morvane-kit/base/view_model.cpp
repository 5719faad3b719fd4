/*
 * Folds repeated notify() calls into one queued settle() and changed().
 */
#include "morvane-kit/base/view_model.h"

#include <utility>

namespace morvane_kit {

void ViewModel::notify() {
    if (std::exchange(pending_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so a notify() from settle() queues another round.
            pending_ = false;
            settle();
            emit changed();
        },
        Qt::QueuedConnection);
}

}  // namespace morvane_kit

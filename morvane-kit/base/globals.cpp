/*
 * Stops the program on an absent global, and gathers written types into one queued delivery.
 */
#include "morvane-kit/base/globals.h"

#include <algorithm>
#include <string>

namespace morvane_kit {

void Globals::missing(std::string_view name) {
    const std::string text(name);
    qFatal("missing global %s", text.c_str());
}

void Globals::queue_change(std::type_index type) {
    const bool idle = pending_.empty();
    if (std::find(pending_.begin(), pending_.end(), type) == pending_.end()) pending_.push_back(type);
    if (!idle) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Emptied before emitting, so a write made by an observer finds the list idle and
            // queues a fresh delivery.
            const auto written = std::exchange(pending_, {});
            for (const auto& type : written) emit changed(type.hash_code());
        },
        Qt::QueuedConnection);
}

}  // namespace morvane_kit

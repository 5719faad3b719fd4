/*
 * Ties a context to its desktop sources and folds repeated redraw requests into one queued signal.
 */
#include "morvane-kit/base/context.h"

#include <utility>

#include <QLocale>

namespace morvane_kit {

namespace {

std::vector<std::string> system_languages() {
    std::vector<std::string> tags;
    for (const auto& tag : QLocale::system().uiLanguages()) tags.push_back(tag.toStdString());
    return tags;
}

}  // namespace

Context::Context(AppearanceSource& appearance, MotionSource& motion, QObject* parent)
    : QObject(parent), appearance_(&appearance), motion_(&motion), languages_(system_languages) {}

void Context::invalidate() {
    if (std::exchange(pending_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that an invalidate() made by a slot queues another
            // round instead of being dropped.
            pending_ = false;
            emit invalidated();
        },
        Qt::QueuedConnection);
}

}  // namespace morvane_kit

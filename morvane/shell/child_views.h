#pragma once

// A page the shell hosts as a view of its own: the view and the subscriptions the
// shell holds on it. Emptying it drops both together, subscriptions first, so no
// handler runs for a view the shell has let go.

#include <memory>
#include <utility>
#include <vector>

#include <QObject>

#include "morvane-kit/base/view_model.h"

namespace morvane::shell {

struct ChildView {
    std::unique_ptr<QObject> view;
    std::vector<morvane_kit::Subscription> subscriptions;

    ChildView() = default;
    ChildView(ChildView&&) noexcept = default;
    ChildView& operator=(ChildView&& other) noexcept {
        if (this != &other) {
            reset();
            view = std::move(other.view);
            subscriptions = std::move(other.subscriptions);
        }
        return *this;
    }
    ~ChildView() { reset(); }

    explicit operator bool() const { return view != nullptr; }
    template <class T>
    T* as() const {
        return qobject_cast<T*>(view.get());
    }
    // Whether `sender` is the view held now: an event queued by a view since dropped
    // or replaced reaches nobody.
    bool holds(const QObject* sender) const { return sender && sender == view.get(); }
    void reset() {
        subscriptions.clear();
        view.reset();
    }
    // Lets go of the view without deleting it: no handler runs for it from now on.
    std::unique_ptr<QObject> release() {
        subscriptions.clear();
        return std::move(view);
    }
};

// A view's events come queued: after the update that raised them, so a handler may drop
// the view that raised it.
template <class Sender, class Signal, class Handler>
morvane_kit::Subscription on(Sender* sender, Signal signal, QObject* context, Handler handler) {
    return morvane_kit::Subscription(QObject::connect(sender, signal, context, std::move(handler), Qt::QueuedConnection));
}

}  // namespace morvane::shell

#pragma once

// The base of every view model QML binds to, and the handle that ends a subscription.

#include <utility>

#include <QMetaObject>
#include <QObject>

namespace morvane_kit {

// A move-only connection that disconnects when it goes. A default-made one is the
// empty subscription: it never fires.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(QMetaObject::Connection connection) : connection_(std::move(connection)) {}
    Subscription(Subscription&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    bool connected() const { return static_cast<bool>(connection_); }
    void reset() {
        if (connection_) QObject::disconnect(connection_);
        connection_ = {};
    }

private:
    QMetaObject::Connection connection_;
};

// Bindings ask every derived property again on each changed(), so a burst of changes
// in one turn of the event loop costs one redraw.
class ViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Queues one changed() for the end of the current turn of the event loop.
    void notify();

signals:
    void changed();

protected:
    // Runs just before each changed(), so that state derived from the rest is current
    // when bindings read it (QML reads during the emission, before any connection).
    virtual void settle() {}

private:
    bool pending_ = false;
};

}  // namespace morvane_kit

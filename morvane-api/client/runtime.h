#pragma once

// The network runtime: one worker thread for the whole process, created on first use
// and kept while the program runs. Every server exchange runs on it; results go back
// to the thread that waits for them as queued calls, never touching that thread's
// objects from the network thread.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class QThread;

namespace morvane_api::runtime {

// The worker thread and an object living on it, made on first use (also when two
// threads ask at once). A worker that cannot be started stops the program.
QThread* thread();
QObject* context();
bool on_network_thread();

// Runs `work` on the network thread, later, in posting order.
void post(std::move_only_function<void()> work);

namespace detail {

// Lives on the waiting thread; its signal is emitted from the network thread and
// reaches the waiter through a queued connection, which Qt drops when the waiter's
// context object is destroyed.
class Notifier : public QObject {
    Q_OBJECT
signals:
    void ready();
};

struct NotifierDeleter {
    void operator()(Notifier* n) const;
};

template <class R>
struct JoinState {
    enum class Phase { running, done, failed };
    std::mutex m;
    Phase phase = Phase::running;
    std::optional<R> value;
    std::move_only_function<void(std::optional<R>)> waiter;
    std::unique_ptr<Notifier, NotifierDeleter> notifier;

    static void deliver(const std::shared_ptr<JoinState>& s) {
        std::move_only_function<void(std::optional<R>)> w;
        std::optional<R> v;
        {
            std::lock_guard lock(s->m);
            w = std::move(s->waiter);
            v = std::move(s->value);
            // The connection holds the state; going with the notifier, later, frees both.
            if (s->notifier) s->notifier.release()->deleteLater();
        }
        if (w) w(std::move(v));
    }

    void finish(std::optional<R> v) {
        Notifier* n = nullptr;
        {
            std::lock_guard lock(m);
            if (phase != Phase::running) return;
            phase = v ? Phase::done : Phase::failed;
            value = std::move(v);
            n = notifier.get();
        }
        if (n) emit n->ready();
    }
};

}  // namespace detail

// The network side of a spawned task: gives the task's output once. A completer
// dropped without output (the task failed or was lost) ends the task without one.
template <class R>
class Completer {
public:
    explicit Completer(std::shared_ptr<detail::JoinState<R>> s) : state_(std::move(s)) {}
    Completer(Completer&&) noexcept = default;
    Completer& operator=(Completer&& o) noexcept {
        if (this != &o) {
            drop();
            state_ = std::move(o.state_);
        }
        return *this;
    }
    ~Completer() { drop(); }

    void complete(R value) {
        if (auto s = std::exchange(state_, nullptr)) s->finish(std::move(value));
    }
    explicit operator bool() const { return state_ != nullptr; }

private:
    void drop() {
        if (auto s = std::exchange(state_, nullptr)) s->finish(std::nullopt);
    }
    std::shared_ptr<detail::JoinState<R>> state_;
};

// The waiting side: the task's output, or none when it ended without one. Dropping a
// join handle detaches the task; it runs to its end and its output is discarded.
template <class R>
class Join {
public:
    explicit Join(std::shared_ptr<detail::JoinState<R>> s) : state_(std::move(s)) {}

    // Calls `fn` once, later, on `context`'s thread (the calling thread, where
    // `context` must live); never if `context` is destroyed first.
    void then(QObject* context, std::move_only_function<void(std::optional<R>)> fn) && {
        auto s = std::move(state_);
        std::unique_lock lock(s->m);
        s->waiter = std::move(fn);
        if (s->phase == detail::JoinState<R>::Phase::running) {
            s->notifier.reset(new detail::Notifier);
            // Holds the state until delivery, or until `context` goes and takes the
            // connection with it.
            QObject::connect(s->notifier.get(), &detail::Notifier::ready, context,
                             [s] { detail::JoinState<R>::deliver(s); }, Qt::QueuedConnection);
            return;
        }
        lock.unlock();
        QMetaObject::invokeMethod(context, [s] { detail::JoinState<R>::deliver(s); }, Qt::QueuedConnection);
    }

private:
    std::shared_ptr<detail::JoinState<R>> state_;
};

// Starts `task` on the network thread at once; the task gives its output through the
// completer, now or from a later callback there. A task that throws ends without output.
template <class R>
Join<R> spawned(std::move_only_function<void(Completer<R>)> task) {
    auto state = std::make_shared<detail::JoinState<R>>();
    post([task = std::move(task), c = Completer<R>(state)]() mutable {
        try {
            task(std::move(c));
        } catch (...) {
            // The completer, wherever it is now, ends the task without output.
        }
    });
    return Join<R>(std::move(state));
}

// ---- watch channel of one unsigned 64-bit value

namespace detail {
class WatchEmitter : public QObject {
    Q_OBJECT
signals:
    void changed();
    void closed();
};

struct WatchState {
    mutable std::mutex m;
    std::uint64_t value = 0;
    std::uint64_t version = 0;
    bool closed = false;
    std::unique_ptr<WatchEmitter, void (*)(WatchEmitter*)> emitter;
    explicit WatchState(std::uint64_t initial);
};
}  // namespace detail

class WatchReceiver;

// The sending side, shared by everyone who may change the value; when the last holder
// lets go, receivers are told the value will not change again.
class WatchSender {
public:
    explicit WatchSender(std::uint64_t initial = 0);
    ~WatchSender();
    WatchSender(const WatchSender&) = delete;
    WatchSender& operator=(const WatchSender&) = delete;

    // Replaces the value under the channel's lock and wakes every receiver.
    void modify(const std::function<std::uint64_t(std::uint64_t)>& step);
    std::uint64_t value() const;
    // A receiver that counts the current value as seen.
    WatchReceiver subscribe() const;

private:
    std::shared_ptr<detail::WatchState> state_;
};

class WatchReceiver {
public:
    explicit WatchReceiver(std::shared_ptr<detail::WatchState> state);
    WatchReceiver(WatchReceiver&&) noexcept = default;
    WatchReceiver& operator=(WatchReceiver&&) noexcept = default;
    ~WatchReceiver();

    std::uint64_t value() const;
    // A change this receiver has not seen yet.
    bool has_changed() const;
    // The latest value, now counted as seen.
    std::uint64_t take();
    bool closed() const;

    // After each change not yet seen: `fn(latest)` on `context`'s thread, where
    // `context` must live. Changes that come while one call is pending are seen as one.
    void on_change(QObject* context, std::function<void(std::uint64_t)> fn);
    // Once, when the last sender is gone.
    void on_closed(QObject* context, std::function<void()> fn);

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace morvane_api::runtime

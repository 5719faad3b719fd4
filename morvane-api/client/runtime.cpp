/*
 * Runs one worker thread that takes queued work, and a watch channel that tells receivers about
 * changes of a number. Sender and receivers share a WatchState: modify updates value and version
 * under its mutex, then emits a signal that reaches listeners as a queued call on their context's
 * thread. Each receiver compares the version it last saw with the shared one, so merged or late
 * signals cause no repeated call. Signals are emitted after the mutex is released.
 */
#include "morvane-api/client/runtime.h"

#include <QCoreApplication>
#include <QThread>

namespace morvane_api::runtime {

namespace {

struct Runtime {
    QThread* thread = nullptr;
    QObject* context = nullptr;
};

Runtime& runtime() {
    // Made once; a second caller waits for the first. Never deleted: the worker stays
    // for the life of the process, and an undeleted running QThread does not abort.
    static Runtime rt = [] {
        Runtime r;
        r.thread = new QThread;
        r.context = new QObject;
        r.context->moveToThread(r.thread);
        r.thread->start();
        if (!r.thread->isRunning()) qFatal("failed to start the http runtime");
        // Let the worker finish before the application object goes, so nothing on it
        // outlives the event machinery it uses.
        qAddPostRoutine([] {
            // Post routines are plain function pointers and cannot capture, hence the second call
            // to runtime(); it runs after the static is set. The wait is bounded, so a busy worker
            // delays the exit by two seconds at most.
            auto& t = *runtime().thread;
            t.quit();
            t.wait(2000);
        });
        return r;
    }();
    return rt;
}

}  // namespace

QThread* thread() { return runtime().thread; }
QObject* context() { return runtime().context; }
bool on_network_thread() { return QThread::currentThread() == runtime().thread; }

void post(std::move_only_function<void()> work) {
    // The shared pointer makes the lambda copyable although the work is move-only; the work is
    // released with the last copy.
    auto shared = std::make_shared<std::move_only_function<void()>>(std::move(work));
    QMetaObject::invokeMethod(context(), [shared] { (*shared)(); }, Qt::QueuedConnection);
}

// A QObject may be deleted directly only on the thread it lives on; elsewhere deleteLater passes
// the deletion to that thread's event loop.
void detail::NotifierDeleter::operator()(Notifier* n) const {
    if (n->thread() == QThread::currentThread()) delete n;
    else n->deleteLater();
}

// ---- watch channel

namespace {
// The last reference to the state may go on a thread other than the one that made the emitter, so
// the same thread rule applies here.
void delete_emitter(detail::WatchEmitter* e) {
    if (e->thread() == QThread::currentThread()) delete e;
    else e->deleteLater();
}
}  // namespace

detail::WatchState::WatchState(std::uint64_t initial)
    : value(initial), emitter(new WatchEmitter, &delete_emitter) {}

WatchSender::WatchSender(std::uint64_t initial) : state_(std::make_shared<detail::WatchState>(initial)) {}

WatchSender::~WatchSender() {
    {
        // The flag is set before the signal goes out, so whoever reacts to the signal already
        // finds the channel closed.
        std::lock_guard lock(state_->m);
        state_->closed = true;
    }
    emit state_->emitter->closed();
}

void WatchSender::modify(const std::function<std::uint64_t(std::uint64_t)>& step) {
    {
        // step runs with the mutex held and must not call back into this channel, which would
        // deadlock. The version grows even if step returns the same number, so listeners still
        // hear of it.
        std::lock_guard lock(state_->m);
        state_->value = step(state_->value);
        ++state_->version;
    }
    emit state_->emitter->changed();
}

std::uint64_t WatchSender::value() const {
    std::lock_guard lock(state_->m);
    return state_->value;
}

WatchReceiver WatchSender::subscribe() const { return WatchReceiver(state_); }

// State shared by a receiver and its connected lambdas. The lambdas hold it weakly, so once the
// receiver is gone a call still in the queue does nothing.
struct WatchReceiver::Core {
    std::shared_ptr<detail::WatchState> state;
    std::mutex m;
    std::uint64_t seen = 0;
    std::vector<QMetaObject::Connection> connections;

    ~Core() {
        for (auto& c : connections) QObject::disconnect(c);
    }
    bool has_changed() {
        // m guards seen and state->m guards the version; scoped_lock takes both without risk of
        // deadlock from lock order.
        std::scoped_lock lock(m, state->m);
        return seen != state->version;
    }
    std::uint64_t take() {
        std::scoped_lock lock(m, state->m);
        seen = state->version;
        return state->value;
    }
};

WatchReceiver::WatchReceiver(std::shared_ptr<detail::WatchState> state) : core_(std::make_shared<Core>()) {
    core_->state = std::move(state);
    std::lock_guard lock(core_->state->m);
    core_->seen = core_->state->version;
}

WatchReceiver::~WatchReceiver() = default;

std::uint64_t WatchReceiver::value() const {
    std::lock_guard lock(core_->state->m);
    return core_->state->value;
}

bool WatchReceiver::has_changed() const { return core_->has_changed(); }
std::uint64_t WatchReceiver::take() { return core_->take(); }

bool WatchReceiver::closed() const {
    std::lock_guard lock(core_->state->m);
    return core_->state->closed;
}

void WatchReceiver::on_change(QObject* context, std::function<void(std::uint64_t)> fn) {
    auto c = QObject::connect(
        core_->state->emitter.get(), &detail::WatchEmitter::changed, context,
        [w = std::weak_ptr(core_), fn = std::move(fn)] {
            auto core = w.lock();
            // If the version goes from 0 to 2 before the first queued call runs, that call takes 2
            // and the second finds nothing new. A direct take() silences a pending call in the
            // same way.
            if (!core || !core->has_changed()) return;
            fn(core->take());
        },
        Qt::QueuedConnection);
    std::lock_guard lock(core_->m);
    core_->connections.push_back(c);
}

void WatchReceiver::on_closed(QObject* context, std::function<void()> fn) {
    // fn is copied here, not moved, because the branch for an already closed channel uses it
    // again.
    auto c = QObject::connect(core_->state->emitter.get(), &detail::WatchEmitter::closed, context,
                              [w = std::weak_ptr(core_), fn] {
                                  if (w.lock()) fn();
                              },
                              Qt::QueuedConnection);
    {
        std::lock_guard lock(core_->m);
        core_->connections.push_back(c);
    }
    // Checking after connecting leaves no gap: a close that came before the connection is seen
    // here, and a later one arrives through the signal.
    if (closed()) {
        // Closed before anyone listened: tell the new listener once all the same.
        QObject::disconnect(c);
        QMetaObject::invokeMethod(context, [w = std::weak_ptr(core_), fn = std::move(fn)] {
            if (w.lock()) fn();
        }, Qt::QueuedConnection);
    }
}

}  // namespace morvane_api::runtime

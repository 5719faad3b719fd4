/*
 * Carries notes to the desktop notification service over D-Bus and brings clicks back as targets.
 * The sink that start installs posts each message to a Worker on its own thread, where take queues
 * it and pump sends one bus call at a time. The next call waits until await has seen the reply or
 * the time limit, because the reply to a Notify call supplies the id that later replacements,
 * withdrawals and clicks depend on. A click travels the other way: action_invoked looks up the
 * key, opened crosses to the thread of the Service, and the key is parsed there.
 */
#include "morvane/notifications/service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <atomic>
#include <deque>
#include <map>

#include "morvane-api/log/log.h"
#include "morvane/start/service.h"

namespace morvane::notify {

namespace {

namespace log = morvane_api::log;
constexpr std::string_view platform_target = "morvane::notify::platform";

const QString bus_service = "org.freedesktop.Notifications";
const QString bus_path = "/org/freedesktop/Notifications";
const QString bus_interface = "org.freedesktop.Notifications";

// Gives each worker a connection name of its own, since Qt shares connections by name. Atomic
// because workers of different services run on different threads.
std::atomic<int> connection_count{0};

void info(std::string_view target, std::string_view message, std::vector<log::Field> fields = {}) {
    if (log::enabled(log::Level::info)) log::write({log::Level::info, target, message, std::move(fields), __FILE__});
}

}  // namespace

namespace platform {

// Works in one pass over the input, so the ampersands it writes are not escaped again. The
// reserved size is only a lower bound, as each escaped character grows.
std::string escape_body(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    for (char c : body) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// The worker's own handle is released before the named connection is closed. The name is empty
// when connect_bus never ran, and then there is nothing to close.
Worker::~Worker() {
    bus_.reset();
    if (!name_.isEmpty()) QDBusConnection::disconnectFromBus(name_);
}

// Has to run on the notification thread, which is why the Service constructor posts it instead of
// calling it.
void Worker::connect_bus() {
    name_ = QString("morvane-notify-%1").arg(connection_count++);
    bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_));
    if (!bus_->isConnected()) {
        info(platform_target, "no session bus, so no notifications");
        // A null bus_ is what makes take drop each message from here on.
        bus_.reset();
        return;
    }
    // Without the subscription notes still show; clicks are just never reported.
    bus_->connect(bus_service, bus_path, bus_interface, "ActionInvoked", this, SLOT(action_invoked(uint, QString)));
    // Asked once for the connection, before the first note; a server that does not
    // answer is taken to read bodies as plain text.
    await(QDBusMessage::createMethodCall(bus_service, bus_path, bus_interface, "GetCapabilities"),
          [this](const QDBusMessage& reply, const QString& error) {
              const auto args = reply.arguments();
              if (!error.isEmpty() || args.size() != 1) {
                  info(platform_target, "notification capabilities unknown",
                       {{"error", error.isEmpty() ? std::string("unexpected reply") : error.toStdString()}});
                  // body_markup_ keeps its initial false, so bodies go out unescaped.
                  return;
              }
              body_markup_ = args[0].toStringList().contains("body-markup");
          });
}

// While a call is in flight pump returns at once, and the message waits until the reply handler in
// await pumps again.
void Worker::take(Out out) {
    if (!bus_) return;
    queue_.push_back(std::move(out));
    pump();
}

// The signal also reports notifications of other programs; ids not in clicks_ are ignored. Entries
// are kept after a close, so a late click still finds its key.
void Worker::action_invoked(uint id, const QString&) {
    auto it = clicks_.find(id);
    if (it != clicks_.end()) emit opened(QString::fromStdString(it->second));
}

// Sending sets busy_, which ends the loop until the reply arrives. A close for an unknown key
// sends nothing and leaves busy_ alone, so the loop goes straight on to the next message.
void Worker::pump() {
    while (!busy_ && !queue_.empty()) {
        Out out = std::move(queue_.front());
        queue_.pop_front();
        if (const auto* note = std::get_if<Note>(&out.what)) notify(*note);
        else close(std::get<std::string>(out.what));
    }
}

void Worker::notify(const Note& note) {
    const std::string key = note.target.key();
    auto known = ids_.find(key);
    // An id of 0 asks the service for a new notification; a known id replaces the one already
    // shown for this target.
    const uint replaces = known == ids_.end() ? 0 : known->second;
    const QString desktop_id = QString::fromUtf8(service::desktop_id.data(), qsizetype(service::desktop_id.size()));
    QDBusMessage call = QDBusMessage::createMethodCall(bus_service, bus_path, bus_interface, "Notify");
    const QVariantMap hints{{"desktop-entry", desktop_id}};
    // The order and integer types of the arguments must match the Notify signature. The action
    // list is read in pairs, here one action "default" with the label "Open", and the final -1
    // leaves the expiry to the service.
    call << QString("morvane") << replaces << desktop_id << QString::fromStdString(note.title)
         << QString::fromStdString(body_markup_ ? escape_body(note.body) : note.body) << QStringList{"default", "Open"} << hints << qint32(-1);
    // The key is captured by value, because the note belongs to a local of pump that is gone when
    // the reply arrives.
    await(call, [this, key](const QDBusMessage& reply, const QString& error) {
        const auto args = reply.arguments();
        // On an error or an unexpected reply both tables stay as they were, so an earlier id for
        // this key remains in use.
        if (error.isEmpty() && args.size() == 1 && args[0].metaType().id() == QMetaType::UInt) {
            const uint id = args[0].toUInt();
            ids_[key] = id;
            clicks_[id] = key;
            return;
        }
        info(platform_target, "notification not sent",
             {{"error", error.isEmpty() ? std::string("unexpected reply") : error.toStdString()}});
    });
}

void Worker::close(const std::string& key) {
    auto known = ids_.find(key);
    if (known == ids_.end()) return;
    const uint id = known->second;
    // Forgotten before the call is made, so the next note for this key is sent as new instead of
    // replacing a closed one.
    ids_.erase(known);
    QDBusMessage call = QDBusMessage::createMethodCall(bus_service, bus_path, bus_interface, "CloseNotification");
    call << id;
    await(call, [](const QDBusMessage&, const QString& error) {
        if (!error.isEmpty()) info(platform_target, "notification not withdrawn", {{"error", error.toStdString()}});
    });
}

void Worker::await(const QDBusMessage& call, std::function<void(const QDBusMessage&, const QString&)> done) {
    busy_ = true;
    // The call is asynchronous, so the thread's event loop keeps running. The watcher is a child
    // of the worker and goes with it if the reply never comes.
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(call, time_limit_), this);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, done = std::move(done)] {
        // Deleted later, as this code runs inside the watcher's own signal.
        watcher->deleteLater();
        const QString error =
            watcher->isError() ? watcher->error().name() + ": " + watcher->error().message() : QString();
        // Runs before busy_ is cleared, so the id or capability from this reply is stored before
        // pump sends the next call.
        done(watcher->reply(), error);
        busy_ = false;
        pump();
    });
}

Service::Service(std::function<void(std::string)> opened, int time_limit_ms, QObject* parent) : QObject(parent) {
    // Made without a parent, because Qt does not move an object with a parent to another thread.
    auto* worker = new Worker(time_limit_ms);
    worker->moveToThread(&thread_);
    worker_ = worker;
    QObject::connect(&thread_, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &Worker::opened, this,
                     [opened = std::move(opened)](const QString& key) { opened(key.toStdString()); },
                     Qt::QueuedConnection);
    thread_.start();
    if (!thread_.isRunning()) {
        info("morvane::notify", "notification thread not started, so no notifications");
        // With no running thread the deferred delete would not come. Deleting here also clears
        // worker_, so send finds no worker.
        delete worker;
        return;
    }
    // Posted before the constructor returns, so it runs ahead of anything passed to send.
    QMetaObject::invokeMethod(worker, [worker] { worker->connect_bus(); }, Qt::QueuedConnection);
}

Service::~Service() {
    thread_.quit();
    // The worker must not be deleted while its thread still runs. If the deferred delete has
    // already happened, worker_ is null and the delete below does nothing.
    thread_.wait();
    // While the application itself is being destroyed no event is delivered, the
    // worker's deferred delete neither: the worker goes here, its thread has ended.
    delete worker_.data();
}

bool Service::running() const { return thread_.isRunning(); }

void Service::send(Out out) {
    // Posted events to one object are delivered in order: first in, first out.
    if (Worker* worker = worker_.data(); worker && thread_.isRunning())
        QMetaObject::invokeMethod(worker, [worker, out = std::move(out)]() mutable { worker->take(std::move(out)); },
                                  Qt::QueuedConnection);
}

}  // namespace platform

void start(std::function<void(Target)> open) {
    static bool started = false;
    // A call made before the application object exists returns without setting started, so a later
    // call can still succeed.
    if (started || !QCoreApplication::instance()) return;
    started = true;
    auto* service = new platform::Service(
        [open = std::move(open)](const std::string& key) {
            info("morvane::notify", "notification opened", {{"key", key}});
            // A key that does not parse is logged but opens nothing.
            if (auto target = Target::from_key(key)) open(std::move(*target));
        },
        5000, QCoreApplication::instance());
    // No sink is installed in this case, so show and withdraw drop their messages.
    if (!service->running()) return;
    // The sink can outlive the service, which the application object deletes as its child; the
    // QPointer then turns null and messages are dropped.
    platform::set_sink([service = QPointer(service)](platform::Out out) {
        if (service) service->send(std::move(out));
    });
}

}  // namespace morvane::notify

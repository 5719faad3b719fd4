/*
 * Sends the icon count over the session bus from a thread of its own, so the caller never waits
 * for the bus. Launcher lives with the caller and only queues calls; LauncherWorker lives on the
 * thread, connects first and then sends each count as a signal. The queue keeps that order, so
 * counts sent right after construction find the connection attempt already made. launcher_count()
 * makes the one shared Launcher, and launcher_started() only looks it up.
 */
#include "morvane/notifications/launcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <algorithm>
#include <atomic>

#include "morvane-api/log/log.h"
#include "morvane/start/service.h"

namespace morvane::badge {

namespace {

namespace log = morvane_api::log;
constexpr std::string_view target = "morvane::badge";
// Atomic because it is raised on worker threads. It gives each connection its own name,
// "morvane-launcher-0" first, as connectToBus() hands back the existing connection when a name is
// reused.
std::atomic<int> connection_count{0};

}  // namespace

// Bus object paths allow no dots, so an id like "a.b.C" becomes "/a/b/C".
std::string launcher_path() {
    std::string path = "/" + std::string(service::desktop_id);
    std::replace(path.begin(), path.end(), '.', '/');
    return path;
}

std::string launcher_uri() { return "application://" + std::string(service::desktop_id) + ".desktop"; }

LauncherWorker::~LauncherWorker() {
    // Our own reference goes first, since the connection closes only when no QDBusConnection
    // refers to it any more. An empty name_ means connect_bus() never ran.
    bus_.reset();
    if (!name_.isEmpty()) QDBusConnection::disconnectFromBus(name_);
}

void LauncherWorker::connect_bus() {
    name_ = QString("morvane-launcher-%1").arg(connection_count++);
    bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_));
    if (!bus_->isConnected()) {
        if (log::enabled(log::Level::info))
            log::write({log::Level::info, target, "no session bus, so no count on the launcher", {}, __FILE__});
        // With no bus_, announce() drops each count quietly. name_ stays set, so the destructor
        // still removes the failed connection.
        bus_.reset();
    }
}

void LauncherWorker::announce(std::uint32_t count) {
    if (!bus_) return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromStdString(launcher_path()),
                                                     "com.canonical.Unity.LauncherEntry", "Update");
    // Sent as a signed 64-bit number, which holds any 32-bit count. A count of 0 also goes out,
    // with count-visible false, and that is what takes an old number off the icon.
    signal << QString::fromStdString(launcher_uri())
           << QVariantMap{{"count", QVariant::fromValue(qint64(count))}, {"count-visible", count >= 1}};
    // Success means the signal was queued for sending, not that a launcher heard it.
    if (!bus_->send(signal) && log::enabled(log::Level::info))
        log::write({log::Level::info, target, "launcher count not sent",
                    {{"error", bus_->lastError().message().toStdString()}}, __FILE__});
}

Launcher::Launcher(QObject* parent) : QObject(parent) {
    // Made without a parent, because an object that has one can't be moved to another thread.
    auto* worker = new LauncherWorker;
    worker->moveToThread(&thread_);
    worker_ = worker;
    QObject::connect(&thread_, &QThread::finished, worker, &QObject::deleteLater);
    thread_.start();
    if (!thread_.isRunning()) {
        if (log::enabled(log::Level::info))
            log::write({log::Level::info, target, "launcher thread not started, so no count on the launcher", {},
                        __FILE__});
        // The thread never ran, so finished will not come to delete the worker. The delete also
        // empties worker_, and send() then does nothing.
        delete worker;
        return;
    }
    // Queued, so it runs on the worker's thread once its event loop is up, ahead of any count sent
    // later.
    QMetaObject::invokeMethod(worker, [worker] { worker->connect_bus(); }, Qt::QueuedConnection);
}

Launcher::~Launcher() {
    thread_.quit();
    // The wait has to end before the delete below, so that the worker is no longer in use, and
    // before thread_ goes, since destroying a running QThread aborts the program. If the worker is
    // already gone, worker_ is null and the delete does nothing.
    thread_.wait();
    // While the application itself is being destroyed no event is delivered, the
    // worker's deferred delete neither: the worker goes here, its thread has ended.
    delete worker_.data();
}

void Launcher::send(std::uint32_t count) {
    if (LauncherWorker* worker = worker_.data(); worker && thread_.isRunning())
        QMetaObject::invokeMethod(worker, [worker, count] { worker->announce(count); }, Qt::QueuedConnection);
}

namespace {
// The application owns the launcher as its parent; the QPointer turns null when it is deleted, so
// nobody gets a dangling pointer.
QPointer<Launcher>& the_launcher() {
    static QPointer<Launcher> launcher;
    return launcher;
}
}  // namespace

Launcher* launcher_count() {
    auto& launcher = the_launcher();
    // Before there is an application this returns null without setting made, so a later call can
    // still make the launcher.
    if (!launcher && QCoreApplication::instance()) {
        static bool made = false;  // made once; gone only with the application
        if (made) return nullptr;
        made = true;
        launcher = new Launcher(QCoreApplication::instance());
    }
    return launcher.data();
}

Launcher* launcher_started() { return the_launcher().data(); }

}  // namespace morvane::badge

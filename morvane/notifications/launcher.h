#pragma once

// The number on the launcher icon, announced on the session bus from a thread of its
// own. Fire and forget: nothing answers.

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <cstdint>
#include <memory>
#include <string>

namespace morvane::badge {

// Lives on the launcher thread, the only user of its connection.
class LauncherWorker : public QObject {
    Q_OBJECT
public:
    ~LauncherWorker() override;
    void connect_bus();
    void announce(std::uint32_t count);

private:
    QString name_;
    std::unique_ptr<QDBusConnection> bus_;
};


class Launcher : public QObject {
    Q_OBJECT
public:
    explicit Launcher(QObject* parent = nullptr);
    ~Launcher() override;
    // Never blocks; every count sent is announced, in order. Dropped once the thread has
    // ended (no session bus).
    void send(std::uint32_t count);

private:
    QThread thread_;
    QPointer<LauncherWorker> worker_;
};

// The process-wide launcher, started on first use. None without an application object.
Launcher* launcher_count();
// The launcher if start-up made it, else none: the shell's counts never start the
// thread themselves (smoke runs keep it off).
Launcher* launcher_started();

// The object path and application address the launcher signal names.
std::string launcher_path();
std::string launcher_uri();

}  // namespace morvane::badge

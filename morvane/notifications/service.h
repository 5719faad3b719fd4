#pragma once

// The desktop's notification service, reached over the session bus from a thread of
// its own so that a slow or hung service never holds up the window. The UI thread only
// enqueues; clicks on our notifications come back to it as target keys.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "morvane/notifications/notes.h"

namespace morvane::notify {

// Starts the notification thread once (later calls do nothing) and sends show and
// withdraw there. Each opened notification is logged, parsed and, when its key is a
// target, handed to open on the UI thread.
void start(std::function<void(Target)> open);

namespace platform {

// Lives on the notification thread: the connection, the queue and both tables are its
// alone, so nothing there is locked.
class Worker : public QObject {
    Q_OBJECT
public:
    explicit Worker(int time_limit_ms) : time_limit_(time_limit_ms) {}
    ~Worker() override;
    void connect_bus();
    void take(Out out);

signals:
    void opened(QString key);

private slots:
    void action_invoked(uint id, const QString& action);

private:
    void pump();
    void notify(const Note& note);
    void close(const std::string& key);
    // Sends the call and holds the queue until its reply or time limit; done gets the
    // reply and an error text, empty on success.
    void await(const QDBusMessage& call, std::function<void(const QDBusMessage&, const QString&)> done);

    int time_limit_;
    bool body_markup_ = false;  // the server reads tags in bodies, so ours are escaped
    QString name_;
    std::unique_ptr<QDBusConnection> bus_;
    std::deque<Out> queue_;
    bool busy_ = false;
    std::map<std::string, uint> ids_;    // by key: the id of its last notification
    std::map<uint, std::string> clicks_;  // every id we were given, to its key
};


// One notification thread with its own bus connection. Messages are served first in,
// first out, each bus call waiting for its reply or its time limit before the next.
class Service : public QObject {
    Q_OBJECT
public:
    // opened runs on the thread that made the service.
    Service(std::function<void(std::string)> opened, int time_limit_ms = 5000, QObject* parent = nullptr);
    ~Service() override;
    // False when the thread could not be started; everything sent is then dropped.
    bool running() const;
    void send(Out out);

private:
    QThread thread_;
    QPointer<Worker> worker_;
};

// "&", "<" and ">" as entities: services that announce "body-markup" would take a
// player's name for tags. Others show the body as it is, so it is escaped only for them.
std::string escape_body(std::string_view body);

}  // namespace platform
}  // namespace morvane::notify

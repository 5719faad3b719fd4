// Without a session bus: one log line from each thread, and nothing else happens.

#include <QtTest>

#include <mutex>

#include "morvane-api/log/log.h"
#include "morvane/notifications/launcher.h"
#include "morvane/notifications/service.h"

using namespace morvane::notify;
namespace mlog = morvane_api::log;

class NotifyNoBusTest : public QObject {
    Q_OBJECT
private slots:
    // Set before either sender exists. The socket path does not exist, so connecting fails at
    // once.
    void initTestCase() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/morvane-no-bus"); }

    void each_thread_says_so_once() {
        std::mutex lock;
        QStringList lines;
        // Both senders may log from their own threads, hence the lock. The lambda refers to locals
        // of this test, so the sink is cleared before they go.
        mlog::set_sink([&](const mlog::Record& r) {
            std::lock_guard guard(lock);
            lines << QString::fromStdString(std::string(r.target) + " " + std::string(r.message));
        });
        {
            platform::Service service([](std::string) {});
            morvane::badge::Launcher launcher;
            const Note n{Kind::Turn, Target::game("g1", "chess"), "t", "b", {Claim::Of::Turns, "g1"}};
            // Three rounds give each sender several chances to repeat itself; one line each must
            // remain.
            for (int i = 0; i < 3; ++i) {
                service.send({n});
                service.send({std::string("game:chess:g1")});
                launcher.send(std::uint32_t(i));
            }
            QTest::qWait(300);
        }
        mlog::set_sink({});
        // Which thread logs first is not fixed, so the lines are sorted before comparing.
        lines.sort();
        QCOMPARE(lines, (QStringList{"morvane::badge no session bus, so no count on the launcher",
                                     "morvane::notify::platform no session bus, so no notifications"}));
    }
};

QTEST_MAIN(NotifyNoBusTest)
#include "tst_notify_no_bus.moc"

// Opening an address in the browser never waits: the desktop portal takes it where it
// runs on the session bus, else "xdg-open" is started and left to itself, however long
// it takes. Runs on a private session bus of its own, with a stand-in portal.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/start/service.h"

namespace service = morvane::service;

namespace {

constexpr auto portal_name = "org.freedesktop.portal.Desktop";

// The portal's OpenURI as the desktop offers it, keeping what it was asked to open.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")
public:
    QStringList opened;
public slots:
    Q_SCRIPTABLE QDBusObjectPath OpenURI(const QString&, const QString& uri, const QVariantMap&) {
        opened << uri;
        return QDBusObjectPath("/org/freedesktop/portal/desktop/request/1_1/t");
    }
};

QString read(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class LinkOpenerTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QProcess bus;
    FakePortal portal;
    QString programs;
    QString started, finished;

    void use_programs(const QString& folder) { ::setenv("PATH", folder.toUtf8().constData(), 1); }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // A bus of the test's own, before anything in the process asks for the session bus.
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(bus.waitForStarted(5000), "dbus-daemon is installed by scripts/deps");
        QVERIFY(bus.waitForReadyRead(5000));
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);
        auto own = QDBusConnection::connectToBus(QString::fromUtf8(address), "portal");
        QVERIFY(own.isConnected());
        QVERIFY(own.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportScriptableSlots));
        QVERIFY(QDBusConnection::sessionBus().isConnected());

        // An opener that takes seconds, telling when it began and when it was done.
        programs = dir.path() + "/bin";
        started = dir.path() + "/started";
        finished = dir.path() + "/finished";
        QVERIFY(QDir().mkpath(programs));
        QFile script(programs + "/xdg-open");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nsleep 3\nprintf '%s\\n' \"$1\" >> '%2'\n")
                         .arg(started, finished)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        use_programs(programs + ":/usr/bin:/bin");
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("portal");
        bus.kill();
        bus.waitForFinished(5000);
    }

    void init() {
        QFile::remove(started);
        QFile::remove(finished);
        portal.opened.clear();
    }

    void the_running_portal_takes_the_address() {
        auto own = QDBusConnection("portal");
        QVERIFY(own.registerService(portal_name));
        bool failed = false;
        service::open_link("https://morvane.app/linux/", [&](const std::string&) { failed = true; });
        QTRY_COMPARE(portal.opened, QStringList{"https://morvane.app/linux/"});
        QTest::qWait(300);
        QVERIFY(!QFile::exists(started));  // the desktop's opener was not started as well
        QVERIFY(!failed);
        QVERIFY(own.unregisterService(portal_name));
    }

    void a_slow_opener_leaves_the_loop_answering() {
        // No portal on the bus: xdg-open, which takes three seconds.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(portal_name).value());
        int ticks = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, this, [&] { ++ticks; });
        beat.start(50);
        std::string failure;
        QElapsedTimer clock;
        clock.start();
        service::open_link("https://morvane.app/account", [&](const std::string& e) { failure = e; });
        service::open_link("https://morvane.app/pay", [&](const std::string& e) { failure = e; });
        // A waiting opener would hold the loop for three seconds; on a busy machine a
        // start still takes a moment.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Each runs on its own thread, so either may start first.
        const auto started_links = [&] {
            QStringList links = read(started).split('\n', Qt::SkipEmptyParts);
            links.sort();
            return links;
        };
        QTRY_COMPARE_WITH_TIMEOUT(started_links(), (QStringList{"https://morvane.app/account", "https://morvane.app/pay"}), 5000);
        // Both run at once, and the loop went on turning while they did.
        QTRY_VERIFY_WITH_TIMEOUT(read(finished).count('\n') == 2, 10000);
        // One after the other they would take six seconds or more.
        QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QCOMPARE(QString::fromStdString(failure), QString());
        QVERIFY(portal.opened.isEmpty());
    }

    void no_opener_at_all_is_told() {
        use_programs(dir.path() + "/nothing");
        std::string failure;
        service::open_link("https://morvane.app/linux/", [&](const std::string& e) { failure = e; });
        QTRY_VERIFY(!failure.empty());
        QCOMPARE(QString::fromStdString(failure), QString("No such file or directory"));
        // Without a listener the failure is logged.
        log_capture::Capture logs;
        service::open_link("https://morvane.app/linux/");
        const auto logged = [&] {
            for (const auto& r : logs.records)
                if (r.text.find("browser not started") != std::string::npos) return true;
            return false;
        };
        QTRY_VERIFY(logged());
        // Untrusted addresses from the server are refused before any opener.
        QVERIFY(!service::open_server_address("https://elsewhere.example/"));
        QVERIFY(service::open_server_address("https://morvane.app/help"));
        use_programs(programs + ":/usr/bin:/bin");
    }
};

QTEST_MAIN(LinkOpenerTest)
#include "tst_link_opener.moc"

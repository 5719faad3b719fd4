// Appearance and motion read from the desktop settings portal, against a portal of
// the test's own on a private session bus.

#include <QtTest>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <map>

#include "morvane-kit/base/desktop.h"

using namespace morvane_kit;

namespace {

const QString service = "org.freedesktop.portal.Desktop";
const QString path = "/org/freedesktop/portal/desktop";

using Settings = std::map<std::pair<QString, QString>, QVariant>;

// The settings interface as older portals have it: Read answers a variant inside a
// variant.
class OldPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    Settings settings;

public slots:
    QDBusVariant Read(const QString& group, const QString& key) {
        auto it = settings.find({group, key});
        if (it == settings.end()) {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(it->second)));
    }

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

// Newer portals also have ReadOne, which answers the variant itself.
class Portal : public OldPortal {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key) {
        auto it = settings.find({group, key});
        if (it == settings.end()) {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        return QDBusVariant(it->second);
    }
};

}  // namespace

class DesktopPortalTest : public QObject {
    Q_OBJECT

    QProcess bus;
    QString address;

    // The portal's side: a connection of its own, so that calls really cross the bus.
    QDBusConnection portal_side() { return QDBusConnection::connectToBus(address, "portal-side"); }

    void serve(OldPortal& portal) {
        auto side = portal_side();
        QVERIFY(side.isConnected());
        QVERIFY(side.registerService(service));
        QVERIFY(side.registerObject(path, &portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    }

    void stop_serving() {
        auto side = portal_side();
        side.unregisterObject(path);
        side.unregisterService(service);
    }

private slots:
    void initTestCase() {
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!bus.waitForStarted(5000)) QSKIP("no dbus-daemon to run a private session bus");
        QVERIFY(bus.waitForReadyRead(5000));
        address = QString::fromUtf8(bus.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("portal-side");
        bus.kill();
        bus.waitForFinished();
    }

    void cleanup() { stop_serving(); }

    void the_colour_scheme_and_its_changes() {
        Portal portal;
        portal.settings[{"org.freedesktop.appearance", "color-scheme"}] = 1u;
        serve(portal);
        PortalAppearance appearance;
        QVERIFY(appearance.dark());

        QSignalSpy changed(&appearance, &AppearanceSource::changed);
        emit portal.SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(2u));
        QVERIFY(changed.wait(5000));
        QVERIFY(!appearance.dark());

        // Other settings are no news.
        emit portal.SettingChanged("org.freedesktop.appearance", "accent-color", QDBusVariant(1u));
        emit portal.SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(1u));
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.count(), 2);
        QVERIFY(appearance.dark());

        appearance.request(Mode::Light);  // remembered only; the desktop keeps deciding
        QVERIFY(appearance.dark());
    }

    void an_older_portal_is_read_too() {
        OldPortal portal;
        portal.settings[{"org.freedesktop.appearance", "color-scheme"}] = 1u;
        serve(portal);
        QVERIFY(PortalAppearance().dark());
    }

    void no_preference_and_no_portal_read_as_light() {
        Portal portal;
        portal.settings[{"org.freedesktop.appearance", "color-scheme"}] = 0u;
        serve(portal);
        QVERIFY(!PortalAppearance().dark());
        stop_serving();
        QVERIFY(!PortalAppearance().dark());
        QVERIFY(!PortalMotion().reduced());
    }

    void reduced_motion_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("gnome, animations off") << "org.gnome.desktop.interface" << "enable-animations" << QVariant(false)
                                               << true;
        QTest::newRow("gnome, animations on") << "org.gnome.desktop.interface" << "enable-animations" << QVariant(true)
                                              << false;
        QTest::newRow("kde, no animations") << "org.kde.kdeglobals.KDE" << "AnimationDurationFactor" << QVariant(0.0)
                                            << true;
        QTest::newRow("kde, slow animations") << "org.kde.kdeglobals.KDE" << "AnimationDurationFactor"
                                              << QVariant(2.0) << false;
    }
    void reduced_motion() {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, reduced);
        Portal portal;
        portal.settings[{group, key}] = value;
        serve(portal);
        PortalMotion motion;
        QCOMPARE(motion.reduced(), reduced);

        QSignalSpy changed(&motion, &MotionSource::changed);
        const QVariant flipped = value.typeId() == QMetaType::Bool ? QVariant(!value.toBool())
                                                                    : QVariant(reduced ? 1.0 : 0.0);
        emit portal.SettingChanged(group, key, QDBusVariant(flipped));
        QVERIFY(changed.wait(5000));
        QCOMPARE(motion.reduced(), !reduced);
    }
};

QTEST_GUILESS_MAIN(DesktopPortalTest)
#include "tst_desktop_portal.moc"

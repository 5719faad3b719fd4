// Appearance and motion read from the desktop settings portal, and a file chosen
// through its file chooser, against a portal of the test's own on a private session bus.

#include <QtTest>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <map>
#include <optional>

#include "morvane-kit/base/desktop.h"

using namespace morvane_kit;

namespace {

// Tests the appearance, motion and file-choosing sources against fake portal objects on a private
// dbus-daemon, started once before the tests. A typical test fills a fake, exports it with serve
// or serve_files, and only then builds the source under test; cleanup withdraws the fake
// afterwards. Settings are answered from a map and changes are emitted by hand. File requests are
// recorded, and a separate Response signal answers them later. The fakes speak through a
// connection named "portal-side", while the process's own session bus points at the same daemon.
const QString service = "org.freedesktop.portal.Desktop";
const QString path = "/org/freedesktop/portal/desktop";

using Settings = std::map<std::pair<QString, QString>, QVariant>;

// The settings interface as older portals have it: Read answers a variant inside a
// variant.
class OldPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Keyed by group, then key. Emitting SettingChanged does not update this map, and changing the
    // map emits nothing.
    Settings settings;

public slots:
    QDBusVariant Read(const QString& group, const QString& key) {
        auto it = settings.find({group, key});
        if (it == settings.end()) {
            // Once an error reply is sent, Qt D-Bus ignores the slot's return value, so the empty
            // variant below never reaches the caller.
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        // The inner QDBusVariant has to go through fromValue: passing it straight to the outer
        // constructor would only copy it and lose one level. A stored 1u leaves as a variant
        // holding a variant holding 1.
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
    // Read is inherited and stays callable, so a source may use either. Here the stored value is
    // wrapped once.
    QDBusVariant ReadOne(const QString& group, const QString& key) {
        auto it = settings.find({group, key});
        if (it == settings.end()) {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        return QDBusVariant(it->second);
    }
};

// The file chooser: keeps what it was asked and answers when the test says.
class FilePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    QString title;
    QVariantMap options;
    // Object path of the latest request. respond sends from it, so it is meaningful only after
    // OpenFile has run.
    QString handle;
    bool own_path = false;  // as older portals do, ignoring the token
    // Tests wait on this to learn that the call has arrived, and it also numbers the paths made
    // under own_path.
    int asked = 0;

public slots:
    QDBusObjectPath OpenFile(const QString&, const QString& asked_title, const QVariantMap& asked_options) {
        ++asked;
        title = asked_title;
        options = asked_options;
        // A unique bus name such as ":1.42" becomes "1_42", because an object path allows neither
        // the colon nor the dot. message() is valid only while a D-Bus call is being handled.
        QString sender = message().service().mid(1).replace('.', '_');
        // With own_path the first request gets ".../request/old/1", which the caller cannot work
        // out from its token and has to take from the reply.
        handle = own_path ? "/org/freedesktop/portal/desktop/request/old/" + QString::number(asked)
                          : "/org/freedesktop/portal/desktop/request/" + sender + "/" +
                                asked_options.value("handle_token").toString();
        return QDBusObjectPath(handle);
    }
};

}  // namespace

class DesktopPortalTest : public QObject {
    Q_OBJECT

    QProcess bus;
    QString address;

    // The portal's side: a connection of its own, so that calls really cross the bus.
    QDBusConnection portal_side() { return QDBusConnection::connectToBus(address, "portal-side"); }

    // A failed QVERIFY in this helper leaves only the helper; the test that called it runs on,
    // already marked as failed.
    void serve(OldPortal& portal) {
        auto side = portal_side();
        QVERIFY(side.isConnected());
        QVERIFY(side.registerService(service));
        // The signals must be exported too, or an emitted SettingChanged would stay inside the
        // process.
        QVERIFY(side.registerObject(path, &portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    }

    void serve_files(FilePortal& portal) {
        auto side = portal_side();
        QVERIFY(side.registerService(service));
        QVERIFY(side.registerObject(path, &portal, QDBusConnection::ExportAllSlots));
    }

    // Sends the request's answer from the same connection that served OpenFile. The arguments are
    // the code, then a map holding "uris"; the tests pair 0 with Chosen, 1 with Cancelled and 2
    // with Failed.
    void respond(const FilePortal& portal, uint code, const QStringList& uris) {
        auto signal = QDBusMessage::createSignal(portal.handle, "org.freedesktop.portal.Request", "Response");
        signal << code << QVariantMap{{"uris", uris}};
        QVERIFY(portal_side().send(signal));
    }

    // Asks, lets the portal answer, and gives what the source answered.
    std::optional<FileChoice> choose(FilePortal& portal, PortalFiles& files, uint code, const QStringList& uris) {
        std::optional<FileChoice> got;
        files.choose_file("Choose a picture", [&](FileChoice c) { got = std::move(c); });
        // Expects a fresh portal, since a count left from an earlier request would end the wait at
        // once. Waiting also runs the event loop that lets OpenFile be called.
        if (!QTest::qWaitFor([&] { return portal.asked > 0; }, 5000)) return std::nullopt;
        QTest::qWait(50);  // the call's reply reaches the asking side
        respond(portal, code, uris);
        // The result of the wait is not checked here: on a timeout the optional comes back empty
        // and the caller's QVERIFY fails.
        QTest::qWaitFor([&] { return got.has_value(); }, 5000);
        return got;
    }

    // Results are ignored because this may run with nothing registered, as after a test without a
    // portal or one that already called it.
    void stop_serving() {
        auto side = portal_side();
        side.unregisterObject(path);
        side.unregisterService(service);
    }

private slots:
    void initTestCase() {
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        // Skipping in initTestCase skips all the tests of the class.
        if (!bus.waitForStarted(5000)) QSKIP("no dbus-daemon to run a private session bus");
        QVERIFY(bus.waitForReadyRead(5000));
        // The daemon prints its address as one line; trimming takes off the newline, which would
        // otherwise end up in the environment variable.
        address = QString::fromUtf8(bus.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
        // Must come before the first use of sessionBus(), which opens one shared connection and
        // keeps it. Set later, the sources would talk to the user's real desktop.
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
        // The map still says 1, so reading light here shows that the value came from the signal
        // and not from a second Read.
        emit portal.SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(2u));
        QVERIFY(changed.wait(5000));
        QVERIFY(!appearance.dark());

        // Other settings are no news.
        emit portal.SettingChanged("org.freedesktop.appearance", "accent-color", QDBusVariant(1u));
        // Signals from one connection arrive in order, so when this change is seen the accent
        // colour has been handled already. A count of 2 stands for the changes to 2 and back to 1.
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
        // This portal has no ReadOne, so the answer can only come from Read with both variant
        // levels unwrapped.
        QVERIFY(PortalAppearance().dark());
    }

    void no_preference_and_no_portal_read_as_light() {
        Portal portal;
        portal.settings[{"org.freedesktop.appearance", "color-scheme"}] = 0u;
        serve(portal);
        QVERIFY(!PortalAppearance().dark());
        // From here nobody owns the service name, so the two checks below cover a missing portal
        // rather than a missing preference.
        stop_serving();
        QVERIFY(!PortalAppearance().dark());
        QVERIFY(!PortalMotion().reduced());
    }

    void reduced_motion_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("reduced");
        // The two desktops state it in opposite ways: GNOME's false means reduced, while for KDE a
        // duration factor of 0 does.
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
        // Only the row's own setting exists; a question about the other desktop's setting gets the
        // NotFound error.
        portal.settings[{group, key}] = value;
        serve(portal);
        PortalMotion motion;
        QCOMPARE(motion.reduced(), reduced);

        QSignalSpy changed(&motion, &MotionSource::changed);
        // Keeps the value's type while reversing its meaning: false becomes true, a factor of 0.0
        // becomes 1.0 and 2.0 becomes 0.0.
        const QVariant flipped = value.typeId() == QMetaType::Bool ? QVariant(!value.toBool())
                                                                    : QVariant(reduced ? 1.0 : 0.0);
        emit portal.SettingChanged(group, key, QDBusVariant(flipped));
        QVERIFY(changed.wait(5000));
        QCOMPARE(motion.reduced(), !reduced);
    }

    void a_chosen_file_comes_back_as_a_local_path() {
        FilePortal portal;
        serve_files(portal);
        PortalFiles files;
        const auto got = choose(portal, files, 0, {"file:///tmp/my%20face.png", "https://example.com/x.png"});
        QVERIFY(got);
        QCOMPARE(int(got->outcome), int(FileChoice::Outcome::Chosen));
        // The percent escape is decoded to a space, and the https address is left out because it
        // names no local file.
        QCOMPARE(got->paths, std::vector<QString>{"/tmp/my face.png"});
        // One file, no folders, under the caller's title.
        QCOMPARE(portal.title, QString("Choose a picture"));
        QCOMPARE(portal.options.value("multiple").toBool(), false);
        QCOMPARE(portal.options.value("directory").toBool(), false);
        // The fake builds the request path from this token.
        QVERIFY(!portal.options.value("handle_token").toString().isEmpty());
    }

    void the_portals_other_answers_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("outcome");
        QTest::newRow("cancelled") << 1u << int(FileChoice::Outcome::Cancelled);
        QTest::newRow("failed") << 2u << int(FileChoice::Outcome::Failed);
    }
    void the_portals_other_answers() {
        QFETCH(uint, code);
        QFETCH(int, outcome);
        FilePortal portal;
        serve_files(portal);
        PortalFiles files;
        const auto got = choose(portal, files, code, {});
        QVERIFY(got);
        QCOMPARE(int(got->outcome), outcome);
        QVERIFY(got->paths.empty());
    }

    void an_older_portals_own_request_path_is_followed() {
        FilePortal portal;
        portal.own_path = true;
        serve_files(portal);
        PortalFiles files;
        const auto got = choose(portal, files, 0, {"file:///home/ann/a.jpg"});
        QVERIFY(got);
        QCOMPARE(got->paths, std::vector<QString>{"/home/ann/a.jpg"});
    }

    void without_a_portal_the_chooser_is_unavailable() {
        PortalFiles files;
        std::optional<FileChoice> got;
        files.choose_file("Choose a picture", [&](FileChoice c) { got = std::move(c); });
        // The callback may come later from the event loop, so the check is repeated until it does.
        QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 30000);
        QCOMPARE(int(got->outcome), int(FileChoice::Outcome::Unavailable));
    }

    void an_answer_after_the_source_is_gone_is_dropped() {
        FilePortal portal;
        serve_files(portal);
        // Declared outside the block so that it outlives the source whose callback refers to it.
        bool answered = false;
        {
            PortalFiles files;
            files.choose_file("Choose a picture", [&](FileChoice) { answered = true; });
            // The request must have reached the portal before the source goes, or there would be
            // no handle to answer on.
            QTRY_COMPARE(portal.asked, 1);
            QTest::qWait(50);
        }
        respond(portal, 0, {"file:///tmp/a.png"});
        // Nothing can signal that an answer was dropped, so the test gives a wrong one time to
        // show up.
        QTest::qWait(200);
        QVERIFY(!answered);
    }
};

// D-Bus and QProcess need an application object and its event loop, but no display.
QTEST_GUILESS_MAIN(DesktopPortalTest)
#include "tst_desktop_portal.moc"

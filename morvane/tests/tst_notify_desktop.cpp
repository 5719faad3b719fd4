// Desktop notifications and the launcher count against a notification service of the
// test's own on a private session bus.

#include <QtTest>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <mutex>

#include "morvane-api/log/log.h"
#include "morvane/notifications/launcher.h"
#include "morvane/notifications/service.h"

using namespace morvane::notify;
namespace mlog = morvane_api::log;

namespace {

// Runs the notification and launcher code against a real D-Bus daemon started for the tests, with
// a recording service in place of the desktop's. The daemon's address goes into the environment
// first, then each test gets a fresh service object under the well-known name, with ids starting
// at 10. Notes travel over the bus to that object, which lists the calls it got and can refuse or
// withhold answers; clicks travel back as its signals. Replies arrive asynchronously, so tests
// wait with the event loop running before they compare.
const QString service_name = "org.freedesktop.Notifications";
const QString service_path = "/org/freedesktop/Notifications";

// The log lines written from any thread, as "message key=value…".
struct Lines {
    std::mutex lock;
    QStringList lines;
    Lines() {
        // The sink holds a pointer to this object, which is why the destructor removes it. Only
        // target and message are stored, without the record's other values, and the lock is needed
        // because lines may be written while a test reads them.
        mlog::set_sink([this](const mlog::Record& r) {
            std::lock_guard guard(lock);
            lines << QString::fromStdString(std::string(r.target) + " " + std::string(r.message));
        });
    }
    ~Lines() { mlog::set_sink({}); }
    QStringList of(const QString& prefix) {
        std::lock_guard guard(lock);
        // The space after the escaped prefix ends the target: asking for "morvane::notify" does
        // not bring in lines of "morvane::notify::platform".
        return lines.filter(QRegularExpression("^" + QRegularExpression::escape(prefix) + " "));
    }
};

class Notifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList calls;  // "Notify replaces summary|body", "Close id"
    QVariantList last;  // the last Notify's arguments
    uint next_id = 10;
    bool hang = false;        // the next Notify is never answered
    bool refuse_close = false;
    QList<QDBusMessage> held;
    QStringList capabilities{"actions", "body", "body-markup"};
    bool refuse_capabilities = false;
    int capabilities_asked = 0;

public slots:
    QStringList GetCapabilities() {
        ++capabilities_asked;
        // Once an error reply is sent, Qt drops the slot's return value, so the caller sees the
        // error and not the list returned below.
        if (refuse_capabilities) sendErrorReply("org.freedesktop.DBus.Error.Failed", "not today");
        return capabilities;
    }
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout) {
        calls << QString("Notify %1 %2|%3").arg(replaces).arg(summary, body);
        // Keeps the number of hints beside the one looked up, so that a test comparing this list
        // also notices an unexpected hint.
        last = {app, icon, actions, hints.value("desktop-entry"), hints.size(), timeout};
        if (hang) {
            hang = false;
            // Marks the reply as delayed, so the 0 returned here never reaches the caller. No id
            // is used up: the next note answered still gets the id this one would have had.
            setDelayedReply(true);
            held << message();
            return 0;
        }
        // Hands out a new id even when the call replaces a note, so a note shown twice has had two
        // ids, such as 10 and then 11.
        return next_id++;
    }
    void CloseNotification(uint id) {
        calls << QString("Close %1").arg(id);
        if (refuse_close) sendErrorReply("org.freedesktop.Notifications.Error.NotFound", "no such notification");
    }

signals:
    void ActionInvoked(uint id, const QString& action);
};

// The launcher signals seen on the bus: count and visibility with their bus types.
class Catcher : public QObject {
    Q_OBJECT
public:
    QStringList seen;
public slots:
    void caught(const QDBusMessage& m) {
        const auto args = m.arguments();
        // The map arrives as an undecoded D-Bus argument and has to be cast before its entries can
        // be read. Their type names go into the text too, because a count sent with another
        // integer type would print the same digits.
        const auto map = qdbus_cast<QVariantMap>(args.value(1).value<QDBusArgument>());
        seen << QString("%1 %2 %3 %4:%5 %6:%7")
                    .arg(m.path(), m.signature(), args.value(0).toString(), map.value("count").typeName(),
                         map.value("count").toString(), map.value("count-visible").typeName(),
                         map.value("count-visible").toString());
        if (map.size() != 2) seen << "extra entries";
    }
};

// The target yields the key by which a note is replaced or withdrawn: id "g1" gives
// "game:chess:g1".
Note note(const char* id, std::string title = "Your turn", std::string body = "Ann played") {
    return {Kind::Turn, Target::game(id, "chess"), std::move(title), std::move(body), {Claim::Of::Turns, id}};
}

}  // namespace

class NotifyDesktopTest : public QObject {
    Q_OBJECT

    QProcess bus;
    QString address;
    std::unique_ptr<Notifications> notifications;

    // Qt returns the existing connection when the name is already known, so what one call
    // registers can be released through a later one. The address must have been read first.
    QDBusConnection side() { return QDBusConnection::connectToBus(address, "service-side"); }

private slots:
    void initTestCase() {
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!bus.waitForStarted(5000)) QSKIP("no dbus-daemon to run a private session bus");
        QVERIFY(bus.waitForReadyRead(5000));
        // The daemon prints its address as a line on standard output, descriptor 1; the line break
        // is trimmed because the address is used as it stands.
        address = QString::fromUtf8(bus.readLine()).trimmed();
        // Must come before anything opens the session bus, since Qt reads the variable on
        // connecting and then keeps that connection.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        QVERIFY(side().isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("service-side");
        bus.kill();
        // Waits for the process to end, so that the QProcess member is not destroyed while its
        // child is still running.
        bus.waitForFinished();
    }

    void init() {
        notifications = std::make_unique<Notifications>();
        auto s = side();
        QVERIFY(s.registerService(service_name));
        // Exporting the signals is what carries an emitted ActionInvoked onto the bus; the slots
        // are exported to receive the calls.
        QVERIFY(s.registerObject(service_path, notifications.get(), QDBusConnection::ExportAllSlots |
                                                                         QDBusConnection::ExportAllSignals));
    }

    void cleanup() {
        auto s = side();
        s.unregisterObject(service_path);
        s.unregisterService(service_name);
        notifications.reset();
    }

    void a_note_replaces_its_own_key_and_each_id_opens_it() {
        QStringList opened;
        platform::Service service([&](std::string key) { opened << QString::fromStdString(key); });
        service.send({note("g1", "Your turn", "Ann played")});
        // Sent without waiting for the first answer, yet expected to replace id 10. The service
        // therefore has to hold this note until it knows the id given to the first.
        service.send({note("g1", "Your turn", "Ann played again")});
        service.send({note("g2")});
        QTRY_COMPARE(notifications->calls.size(), 3);
        QCOMPARE(notifications->calls,
                 (QStringList{"Notify 0 Your turn|Ann played", "Notify 10 Your turn|Ann played again",
                              "Notify 0 Your turn|Ann played"}));
        QCOMPARE(notifications->last, (QVariantList{"morvane", "app.morvane.Morvane", QStringList{"default", "Open"},
                                                    "app.morvane.Morvane", 1, -1}));

        // Both ids of g1 lead to it, a press of the button as the click itself; a
        // foreign id leads nowhere.
        QTest::qWait(100);  // the last reply is recorded
        emit notifications->ActionInvoked(10, "default");
        emit notifications->ActionInvoked(11, "Open");
        emit notifications->ActionInvoked(999, "default");
        emit notifications->ActionInvoked(12, "default");
        QTRY_COMPARE(opened.size(), 3);
        // Leaves time for a surplus opening to show up, since the wait above ends as soon as there
        // are three.
        QTest::qWait(100);
        QCOMPARE(opened, (QStringList{"game:chess:g1", "game:chess:g1", "game:chess:g2"}));
    }

    void withdraw_closes_and_the_next_show_is_new() {
        Lines lines;
        notifications->refuse_close = true;
        platform::Service service([](std::string) {});
        // Nothing was shown under this key, so the withdrawal must make no call.
        service.send({std::string("game:chess:never")});
        service.send({note("g1")});
        service.send({std::string("game:chess:g1")});
        // Expected with replaces 0: a withdrawn id is forgotten even though the server refused to
        // close it.
        service.send({note("g1")});
        service.send({std::string("game:chess:g1")});
        // The second withdrawal in a row has no id left and sends nothing, so the calls end at
        // four.
        service.send({std::string("game:chess:g1")});
        QTRY_COMPARE(notifications->calls.size(), 4);
        // The refusals come back after the calls were recorded, and their log lines later still.
        QTest::qWait(100);
        QCOMPARE(notifications->calls, (QStringList{"Notify 0 Your turn|Ann played", "Close 10",
                                                    "Notify 0 Your turn|Ann played", "Close 11"}));
        QCOMPARE(lines.of("morvane::notify::platform"),
                 (QStringList{"morvane::notify::platform notification not withdrawn",
                              "morvane::notify::platform notification not withdrawn"}));
    }

    void a_service_that_never_answers_does_not_hold_later_notes() {
        Lines lines;
        notifications->hang = true;
        platform::Service service([](std::string) {}, 300);
        service.send({note("g1")});
        service.send({note("g2", "Second")});
        QTRY_COMPARE(notifications->calls.size(), 2);
        QCOMPARE(notifications->calls.last(), QString("Notify 0 Second|Ann played"));
        // Checked without a further wait: g1 must have been given up and logged by the time g2
        // reaches the server.
        QCOMPARE(lines.of("morvane::notify::platform"),
                 QStringList{"morvane::notify::platform notification not sent"});
        // The note that was not sent has no id to withdraw.
        service.send({std::string("game:chess:g1")});
        service.send({std::string("game:chess:g2")});
        QTRY_COMPARE(notifications->calls.size(), 3);
        // The unanswered Notify used no id, so g2 holds 10. Withdrawing g1 adds no call, which
        // leaves this close as the third.
        QCOMPARE(notifications->calls.last(), QString("Close 10"));
    }

    // The body is escaped only for a server that reads markup in it; elsewhere the
    // entities would show as they are. The summary is plain text everywhere. The
    // server is asked once, however many notes follow.
    void a_player_named_with_markup_data() {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("body");
        QTest::newRow("server reads markup") << QStringList{"actions", "body", "body-markup"} << false
                                             << "&lt;b&gt;Ann&lt;/b&gt; &amp; co played";
        QTest::newRow("server shows plain text") << QStringList{"actions", "body", "body-hyperlinks"} << false
                                                 << "<b>Ann</b> & co played";
        // The list does contain "body-markup", but it never arrives because the call fails;
        // without an answer the body must go out unescaped.
        QTest::newRow("server does not say") << QStringList{"body-markup"} << true << "<b>Ann</b> & co played";
    }
    void a_player_named_with_markup() {
        QFETCH(QStringList, capabilities);
        QFETCH(bool, refused);
        QFETCH(QString, body);
        // Set before the service exists, because its single question may come at any time after
        // that.
        notifications->capabilities = capabilities;
        notifications->refuse_capabilities = refused;
        platform::Service service([](std::string) {});
        service.send({note("g1", "<b>Ann</b> & co", "<b>Ann</b> & co played")});
        service.send({note("g2", "<b>Ann</b> & co", "<b>Ann</b> & co played")});
        QTRY_COMPARE(notifications->calls.size(), 2);
        QCOMPARE(notifications->calls[0], "Notify 0 <b>Ann</b> & co|" + body);
        QCOMPARE(notifications->calls[1], notifications->calls[0]);
        // Holds for the refused row as well: a failed question is not repeated for the second
        // note.
        QCOMPARE(notifications->capabilities_asked, 1);
    }

    void start_logs_an_opened_key_and_opens_its_target() {
        Lines lines;
        std::vector<Target> opened;
        start([&](Target t) { opened.push_back(std::move(t)); });
        show(note("g5"));
        QTRY_COMPARE(notifications->calls.size(), 1);
        QTest::qWait(100);
        emit notifications->ActionInvoked(10, "default");
        QTRY_COMPARE(opened.size(), 1u);
        // The click carries only an id, so the target compared here has been rebuilt from the
        // note's key.
        QCOMPARE(opened[0], Target::game("g5", "chess"));
        QVERIFY(lines.of("morvane::notify").contains("morvane::notify notification opened"));
        QVERIFY(lines.of("morvane::notify").contains("morvane::notify notify"));
        // The callback given to start refers to the local list, so the sink is emptied before that
        // list goes out of scope.
        platform::set_sink({});
    }

    void launcher_bodies() {
        Catcher catcher;
        auto s = side();
        // The empty service name accepts the signal from any sender, as the launcher's own bus
        // name is not known here. Taking the whole QDBusMessage gives the catcher the path and
        // signature as well.
        QVERIFY(s.connect(QString(), "/app/morvane/Morvane", "com.canonical.Unity.LauncherEntry", "Update", &catcher,
                          SLOT(caught(QDBusMessage))));
        {
            morvane::badge::Launcher launcher;
            // Covers the hidden zero, the smallest visible count, and 150, which must go out as a
            // plain number without the label's "99+" limit.
            for (std::uint32_t n : {0u, 1u, 150u}) launcher.send(n);
            QTRY_COMPARE(catcher.seen.size(), 3);
        }
        const QString head = "/app/morvane/Morvane sa{sv} application://app.morvane.Morvane.desktop ";
        QCOMPARE(catcher.seen, (QStringList{head + "qlonglong:0 bool:false", head + "qlonglong:1 bool:true",
                                            head + "qlonglong:150 bool:true"}));
        // The connection outlives this slot while the catcher does not; the arguments must match
        // those of the connect call for the hook to be removed.
        s.disconnect(QString(), "/app/morvane/Morvane", "com.canonical.Unity.LauncherEntry", "Update", &catcher,
                     SLOT(caught(QDBusMessage)));
    }
};

QTEST_MAIN(NotifyDesktopTest)
#include "tst_notify_desktop.moc"

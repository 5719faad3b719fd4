// The road of a turn with the fake server's live channel and a notification service of
// the test's own on a private session bus: the opponent's move arrives as a hint, the
// lists reload, the turn is posted on the desktop while the window is away and goes
// when its game is opened; a move in another game while one is open becomes a turn
// toast, which the dashboard still shows beside the glowing your-turn button (shot).

#include <QDBusConnection>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/app.h"
#include "morvane/header/header.h"
#include "morvane/header/pulse.h"
#include "morvane/notifications/service.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace notify = morvane::notify;

namespace {

const QString service_name = "org.freedesktop.Notifications";
const QString service_path = "/org/freedesktop/Notifications";

class Notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList calls;  // "Notify summary|body", "Close id"
    uint next_id = 1;
public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body, const QStringList&,
                const QVariantMap&, int) {
        calls << "Notify " + summary + "|" + body;
        return next_id++;
    }
    void CloseNotification(uint id) { calls << QString("Close %1").arg(id); }
signals:
    void ActionInvoked(uint id, const QString& action);
};

// A game of Ann and Bob at this sequence, with this player to move.
QByteArray game(const char* id, int sequence, const char* on_turn) {
    return QByteArray("\"") + id + "\":{\"id\":\"" + id +
           "\",\"game_type\":\"four-in-a-row\",\"players\":[{\"id\":\"p-ann\",\"name\":\"Ann\"},"
           "{\"id\":\"p-bob\",\"name\":\"Bob\"}],\"current_player\":\"" + on_turn +
           "\",\"created_at\":1798500000,\"updated_at\":" + QByteArray::number(1798600000 + sequence) +
           ",\"sequence\":" + QByteArray::number(sequence) + ",\"options\":{}}";
}

int asked(const Fixture& f, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path;
    return n;
}

QStringList turn_toasts(const Shell& shell) {
    QStringList out;
    for (const auto& t : shell.toast_list())
        if (t.key.startsWith("TurnToast:")) out << t.key + " " + t.title + "|" + t.text;
    return out;
}

}  // namespace

class NotifyTurnRoadTest : public QObject {
    Q_OBJECT

    QProcess bus;
    QString address;
    QTemporaryDir config_dir;

    QDBusConnection side() { return QDBusConnection::connectToBus(address, "service-side"); }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane_kit::text::set_language("en");
        qputenv("TZ", "UTC0");
        ::unsetenv("MORVANE_SMOKE");
        // A bus that starts no services: the window's accessibility would otherwise have
        // the bus launch the desktop's accessibility bus, which holds the window up.
        QVERIFY(config_dir.isValid());
        const QString config = config_dir.filePath("bus.conf");
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<busconfig><type>session</type><listen>unix:tmpdir=" + config_dir.path().toUtf8() +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        file.close();
        bus.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
        if (!bus.waitForStarted(5000)) QSKIP("no dbus-daemon to run a private session bus");
        QVERIFY(bus.waitForReadyRead(5000));
        address = QString::fromUtf8(bus.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        QVERIFY(side().isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("service-side");
        bus.kill();
        bus.waitForFinished();
    }

    void a_move_is_posted_toasted_and_withdrawn() {
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);

        Notifications desk;
        QVERIFY(side().registerService(service_name));
        QVERIFY(side().registerObject(service_path, &desk, QDBusConnection::ExportAllSlots |
                                                               QDBusConnection::ExportAllSignals));
        notify::platform::Service service([](std::string) {});
        notify::platform::set_sink([&](notify::platform::Out out) { service.send(std::move(out)); });

        Fixture f;
        morvane_kit::settings::Store store;
        store.player = "p-ann";
        store.root["players"]["p-ann"]["app"] = morvane_kit::settings::Json::parse(R"({"notify_in_app":true})");
        f.desk.context.globals().install(std::move(store));
        f.answer_empty_lists();
        const auto active = [&](QByteArray games) { f.server.answer("GET", "/games/active", data("{" + games + "}")); };
        active(game("g1", 1, "p-bob") + "," + game("g2", 1, "p-bob"));
        f.server.answer("GET", "/game-types",
                        data(R"({"four-in-a-row":{"key":"four-in-a-row","name":"Four in a Row","description":"",)"
                             R"("min_players":2,"max_players":2}})"));
        f.server.answer("GET", "/players", data(R"([{"id":"p-ann","name":"Ann"}])"));
        for (const char* path : {"/friends", "/friends/former", "/groups", "/blocks"}) f.server.answer("GET", path, data("[]"));
        f.server.answer("GET", "/friend-requests", data("{}"));
        auto setup = f.setup();
        setup.clock = &f.clock;  // the glow of the your-turn button follows the test's clock
        morvane_api::live::Timing timing;
        timing.real = [](std::chrono::seconds s) { return std::chrono::milliseconds(s.count() * 100); };
        timing.ping_every = std::chrono::seconds{10};
        setup.live_timing = timing;
        auto shell = std::make_unique<Shell>(f.client("tok"), f.desk.context, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p-ann", .name = "Ann"};
        shell->listen();
        QVERIFY(f.server.wait_for_socket());
        // Both lists loaded: the first snapshot is taken and nothing told.
        QTRY_VERIFY(s.seen.has_value());
        QTRY_VERIFY(!s.games_task.running() && !s.circle_task.running());
        QCOMPARE(s.turn_pulse, 0u);

        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1000, 640);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Another application's window in front.
        QWindow elsewhere;
        elsewhere.setGeometry(0, 0, 100, 100);
        elsewhere.show();
        elsewhere.requestActivate();
        QTRY_VERIFY(!ShellProbe::window_active(*shell));
        QTRY_VERIFY(!s.games_task.running() && !s.circle_task.running());  // the refresh of the first activation

        // Bob moves in g2 while the window is away: a desktop notification.
        active(game("g1", 1, "p-bob") + "," + game("g2", 2, "p-ann"));
        f.server.push_text(R"({"type":"game","game_id":"g2","sequence":2})");
        // A hint heard during a load waits for the hint retry, on the test's clock.
        QTRY_VERIFY((f.clock.advance(std::chrono::seconds(1)), !desk.calls.isEmpty()));
        QCOMPARE(desk.calls, QStringList{"Notify Your turn|Four in a Row with Bob"});
        QCOMPARE(s.turn_pulse, 1u);
        QVERIFY(s.desktop_notes.contains("game:four-in-a-row:g2"));
        QVERIFY(turn_toasts(*shell).isEmpty());

        // The player comes back and opens g2: its notification goes.
        window->requestActivate();
        QTRY_VERIFY(ShellProbe::window_active(*shell));
        shell->open_game("g2", "four-in-a-row");
        QTRY_COMPARE(desk.calls.size(), 2);
        QCOMPARE(desk.calls.last(), QString("Close 1"));
        QVERIFY(s.desktop_notes.empty());
        QTRY_VERIFY(!s.games_task.running());

        // Bob moves in g1 while g2 is open: a turn toast, nothing on the desktop.
        const int loads = asked(f, "/games/active");
        active(game("g1", 2, "p-ann") + "," + game("g2", 2, "p-ann"));
        f.server.push_text(R"({"type":"game","game_id":"g1","sequence":2})");
        // The clock moves only until the reload is asked: a step after the answer would
        // run the pulse it starts to its end before the dashboard is looked at.
        QTRY_VERIFY(asked(f, "/games/active") > loads || (f.clock.advance(std::chrono::seconds(1)), false));
        QTRY_COMPARE(turn_toasts(*shell),
                     QStringList{"TurnToast:game:four-in-a-row:g1 Your turn|Four in a Row with Bob"});
        QCOMPARE(s.turn_pulse, 2u);
        QTest::qWait(150);
        QCOMPARE(desk.calls.size(), 2);

        // Home: the toast stays while g1 waits, and the your-turn button glows.
        shell->close_game();
        QTRY_COMPARE(shell->page(), QString("dashboard"));
        QTRY_VERIFY(!s.games_task.running());
        QCOMPARE(turn_toasts(*shell).size(), 1);
        auto* pulse = shell->header_view()->pulse();
        QVERIFY(pulse->animating());
        QCOMPARE(pulse->element_id(), QString("your-turn-pulse-2"));
        f.clock.advance(std::chrono::milliseconds(500));
        QTRY_VERIFY(pulse->progress() > 0);
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("turn-road-toast.png")));

        shell->set_window(nullptr);
        notify::platform::set_sink({});
        side().unregisterObject(service_path);
        side().unregisterService(service_name);
    }
};

QTEST_MAIN(NotifyTurnRoadTest)
#include "tst_notify_turn_road.moc"

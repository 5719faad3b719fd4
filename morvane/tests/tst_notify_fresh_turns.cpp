// Fresh turns after each load, against a notification service and a launcher listener
// of the test's own on a private session bus: nothing is told at sign-in, a new wait
// raises the your-turn pulse and is told where the switches and the window say, and
// the launcher count goes out only when it changed.

#include <QtTest>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

#include "morvane-api/json/reader.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "morvane/notifications/launcher.h"
#include "morvane/notifications/service.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace notify = morvane::notify;
namespace types = morvane_api::types;

namespace {

// Owning this well-known name on the private bus makes the test the server that desktop
// notifications are sent to.
const QString service_name = "org.freedesktop.Notifications";
const QString service_path = "/org/freedesktop/Notifications";

// The class info fixes the D-Bus interface under which Qt exports the slots. Without it Qt would
// derive a name from the class, and calls made to the freedesktop interface would not reach them.
class Notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList calls;  // "Notify summary|body", "Close id"
    // A new object is made for each test, so ids start at 1 again and "Close 1" means the first
    // note that test raised.
    uint next_id = 1;
public slots:
    // The unnamed parameters are not recorded but have to stay: Qt builds the D-Bus signature from
    // the slot's types, and a call with other types would not be delivered. The id to replace is
    // ignored too, so every call takes a new id.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body, const QStringList&,
                const QVariantMap&, int) {
        calls << "Notify " + summary + "|" + body;
        return next_id++;
    }
    void CloseNotification(uint id) { calls << QString("Close %1").arg(id); }
signals:
    void ActionInvoked(uint id, const QString& action);
};

// The counts the launcher announced.
class Launcher : public QObject {
    Q_OBJECT
public:
    QList<qint64> counts;
public slots:
    // Taking the whole message lets the slot read the arguments itself. The second one is a map
    // that arrives still marshalled, so it needs qdbus_cast before "count" can be looked up; a
    // missing count would read as 0.
    void caught(const QDBusMessage& m) {
        const auto map = qdbus_cast<QVariantMap>(m.arguments().value(1).value<QDBusArgument>());
        counts << map.value("count").toLongLong();
    }
};

// A chess game of "me" and Bob.
types::Game game(const char* id, const char* on_turn) {
    // The ids are pasted into the JSON as they are, so they must not hold quotes or backslashes.
    // Going through the real reader gives the tests a game just as a server answer would.
    const std::string wire = std::string(R"({"id":")") + id +
                             R"(","game_type":"chess","players":[{"id":"me","name":"Ann"},{"id":"p2","name":"Bob"}],)"
                             R"("on_turn":[")" + on_turn + "\"]}";
    auto r = morvane_api::json::read<types::Game>(wire);
    // A function that returns a value cannot use the QtTest checks, which leave with a bare
    // return, so a bad fixture aborts the run.
    if (!r) qFatal("fixture does not read");
    return std::move(*r);
}

std::vector<types::Game> waiting(std::initializer_list<const char*> ids) {
    std::vector<types::Game> out;
    for (const char* id : ids) out.push_back(game(id, "me"));
    return out;
}

// Members are destroyed in reverse order, so the shell goes before the fixture whose client and
// desk it was built on. Keep f declared first.
struct Made {
    Fixture f;
    std::unique_ptr<Shell> shell;
    explicit Made(const char* app = "{}") {
        morvane_kit::settings::Store store;
        store.player = "me";
        store.root["players"]["me"]["app"] = morvane_kit::settings::Json::parse(app);
        f.desk.context.globals().install(std::move(store));
        shell = std::make_unique<Shell>(f.client("tok"), f.desk.context, f.setup());
        // Waits with the event loop running, so that the state written by hand below lands on a
        // shell whose start-up is over.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        f.server.clear();
        s().load_failure.reset();
        // The id matches both the store's player and the on_turn entry that waiting() writes,
        // which is what makes those games the player's own turns.
        s().own_player = Player{.id = "me", .name = "Ann"};
        types::GameType chess;
        // The key matches the game_type in game(), and the name is what turns up in the expected
        // body "Chess with Bob".
        chess.key = "chess";
        chess.name = "Chess";
        ShellProbe::game_types(*shell) = {chess};
        // Inactive is the starting point, so with default switches a new turn goes to the desktop.
        // Tests about the active window set this again.
        ShellProbe::window_active_ref(*shell) = false;
    }
    Shell::Session& s() { return ShellProbe::session(*shell); }
    // Both lists loaded since sign-in, holding these games.
    void loaded(std::vector<types::Game> games) {
        s().games = std::move(games);
        s().games_loaded = s().circle_loaded = true;
        // Each call takes one snapshot. The first after sign-in is only recorded, so a test needs
        // one call for the starting state before a second one can tell anything.
        shell->notify_fresh();
    }
    void open_game(const char* id) {
        // A bare QObject is enough to stand for an open screen; which game it shows comes from the
        // function below.
        s().game_screen = std::make_unique<QObject>();
        // The id is copied into a string because callers pass the buffer of a temporary, which is
        // gone by the time the shell calls this.
        s().game_screen_game = [id = std::string(id)] { return std::optional(notify::Target::game(id, "chess")); };
    }
};

QStringList badge_lines(const log_capture::Capture& log) {
    QStringList out;
    for (const auto& r : log.of("morvane::shell"))
        if (r.text.starts_with("badge ")) out << QString::fromStdString(r.text);
    return out;
}

}  // namespace

// One private bus serves all tests, while the notification server and the service that talks to it
// are rebuilt around each. The launcher listener lives as long as the class, so its counts are
// cleared between tests.
class NotifyFreshTurnsTest : public QObject {
    Q_OBJECT

    QProcess bus;
    QString address;
    std::unique_ptr<Notifications> desk;
    std::unique_ptr<notify::platform::Service> service;
    Launcher launcher;

    // Qt keeps connections by name, so repeated calls return the same one. It is separate from the
    // default session connection, so calls really travel over the bus.
    QDBusConnection side() { return QDBusConnection::connectToBus(address, "service-side"); }

    // What reached the service once everything sent so far was served.
    QStringList served() {
        // A fixed wait, not a wait for some number of calls, because the tests must also notice a
        // call too many or one that should not come. The list is everything since init(), not just
        // what is new.
        QTest::qWait(150);
        return desk->calls;
    }

private slots:
    void initTestCase() {
        morvane_kit::text::set_language("en");
        // The daemon prints its address on standard output, from where it is read below. With
        // --nofork it stays this process's child, so killing it at the end stops the bus.
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!bus.waitForStarted(5000)) QSKIP("no dbus-daemon to run a private session bus");
        QVERIFY(bus.waitForReadyRead(5000));
        address = QString::fromUtf8(bus.readLine()).trimmed();
        // This has to be set before anything opens the default session bus, since the address is
        // read when that connection is made. Later the notes would go to the real desktop.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        QVERIFY(side().isConnected());
        // An empty service name accepts the signal from any sender. D-Bus connections are made by
        // name, which is why the slot is given with SLOT().
        QVERIFY(side().connect(QString(), QString::fromStdString(morvane::badge::launcher_path()),
                               "com.canonical.Unity.LauncherEntry", "Update", &launcher,
                               SLOT(caught(QDBusMessage))));
        QVERIFY(morvane::badge::launcher_count());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("service-side");
        bus.kill();
        bus.waitForFinished();
    }

    // The name and object are registered before the service is made, so there is a server to
    // answer from its first call on.
    void init() {
        desk = std::make_unique<Notifications>();
        auto s = side();
        QVERIFY(s.registerService(service_name));
        QVERIFY(s.registerObject(service_path, desk.get(), QDBusConnection::ExportAllSlots |
                                                               QDBusConnection::ExportAllSignals));
        service = std::make_unique<notify::platform::Service>([](std::string) {});
        // The sink is global and reaches the service through this object, so it must be cleared
        // before the service goes.
        notify::platform::set_sink([this](notify::platform::Out out) { service->send(std::move(out)); });
        launcher.counts.clear();
    }

    void cleanup() {
        // Teardown runs against the order of init(): first the sink, so nothing is passed to a
        // service already gone, then the service, and the server object last, after it has left
        // the bus.
        notify::platform::set_sink({});
        service.reset();
        auto s = side();
        s.unregisterObject(service_path);
        s.unregisterService(service_name);
        desk.reset();
    }

    // With only the games loaded, no snapshot is kept, so seen stays empty. Once the circle is
    // loaded too, the three waiting games are recorded, but pulse, desktop and toast queue stay
    // untouched: they are the starting state, not news.
    void nothing_is_told_until_both_lists_loaded_and_then_only_recorded() {
        Made m;
        m.s().games = waiting({"g1", "g2", "g3"});
        m.s().games_loaded = true;
        m.shell->notify_fresh();
        QVERIFY(!m.s().seen);
        m.s().circle_loaded = true;
        m.shell->notify_fresh();
        QVERIFY(m.s().seen);
        QCOMPARE(m.s().seen->turns.size(), std::size_t(3));
        QCOMPARE(m.s().turn_pulse, 0u);
        QVERIFY(served().isEmpty());
        QVERIFY(m.s().desktop_notes.empty() && m.s().turn_notes.empty());
    }

    void one_more_waiting_game_data() {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("open");  // the game on screen, or ""
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QStringList>("in_app");  // keys queued for the toast pass
        const QStringList none;
        const QStringList told{"Notify Your turn|Chess with Bob"};
        // The open game does not count as looked at while the window is inactive, so the turn in
        // g2 is told although g2 is on screen.
        QTest::newRow("window inactive: on the desktop") << "{}" << false << "g2" << told << none;
        QTest::newRow("the game on screen in the active window") << "{}" << true << "g2" << none << none;
        QTest::newRow("active, another game open, in-app on")
            << R"({"notify_in_app":true})" << true << "g1" << none << QStringList{"game:chess:g2"};
        // In-app is off unless set, and an open game in the active window keeps the turn off the
        // desktop, so here it is told nowhere.
        QTest::newRow("active, another game open, in-app off") << "{}" << true << "g1" << none << none;
        QTest::newRow("outside off") << R"({"notify_outside":false})" << false << "" << none << none;
        QTest::newRow("every switch off")
            << R"({"notify_turns":false,"notify_chat":false,"notify_friends":false,"notify_in_app":false,)"
               R"("notify_outside":false,"badge":false})"
            << true << "g1" << none << none;
    }
    void one_more_waiting_game() {
        QFETCH(QString, app);
        QFETCH(bool, active);
        QFETCH(QString, open);
        QFETCH(QStringList, desktop);
        QFETCH(QStringList, in_app);
        Made m(qPrintable(app));
        if (!open.isEmpty()) m.open_game(qPrintable(open));
        ShellProbe::window_active_ref(*m.shell) = active;
        // The first load makes g1 the starting state; only g2 in the second is new, so one pulse
        // and at most one note can follow.
        m.loaded(waiting({"g1"}));
        m.loaded(waiting({"g1", "g2"}));
        QCOMPARE(m.s().turn_pulse, 1u);  // the glow does not ask the switches
        QStringList queued;
        for (const auto& note : m.s().turn_notes) queued << QString::fromStdString(note.target.key());
        QCOMPARE(queued, in_app);
        QCOMPARE(served(), desktop);
        QCOMPARE(int(m.s().desktop_notes.size()), int(desktop.size()));
    }

    // The pulse compares how many games wait, not which. The waits go 2, 1, 2, 2, and only the
    // step from 1 to 2 raises it. Notes go by game, so g3 and g4 are both told, with ids 1 and 2.
    void the_pulse_counts_waits_not_news() {
        Made m;
        m.loaded(waiting({"g1", "g2"}));
        m.loaded(waiting({"g1"}));
        QCOMPARE(m.s().turn_pulse, 0u);
        m.loaded(waiting({"g1", "g3"}));  // one more than before
        QCOMPARE(m.s().turn_pulse, 1u);
        m.loaded(waiting({"g1", "g4"}));  // as many as before, though g4 is new
        QCOMPARE(m.s().turn_pulse, 1u);
        // g3 left the waits with the last load, so its note went from the desktop.
        QCOMPARE(served(), (QStringList{"Notify Your turn|Chess with Bob", "Notify Your turn|Chess with Bob",
                                        "Close 1"}));
    }

    // The first snapshot holds the request as sent. The next has p5 as a friend and no request,
    // which reads as accepted. The note is keyed by the player's id p5, not by the request's id
    // r2.
    void a_sent_request_is_told_when_the_friend_appears() {
        Made m;
        auto request = morvane_api::json::read<types::FriendRequest>(R"({"id":"r2","player":{"id":"p5","name":"Ivy"}})");
        QVERIFY(request);
        m.s().circle.requests.sent = {*request};
        m.loaded({});
        // Both changes are made before a single notify_fresh(), so they reach the comparison as
        // one step.
        m.s().circle.requests.sent.clear();
        m.s().circle.friends.push_back({.id = "p5", .name = "Ivy"});
        m.shell->notify_fresh();
        QCOMPARE(served(), QStringList{"Notify Friend request accepted|Ivy accepted your Friend request"});
        QVERIFY(m.s().desktop_notes.contains("friend:p5"));
    }

    void sign_out_withdraws_every_desktop_note() {
        Made m;
        // An empty first load leaves both games below to count as new, so there are two desktop
        // notes to withdraw.
        m.loaded({});
        m.loaded(waiting({"g1", "g2"}));
        QCOMPARE(served().size(), 2);
        m.shell->forget_me();
        QCOMPARE(served(), (QStringList{"Notify Your turn|Chess with Bob", "Notify Your turn|Chess with Bob",
                                        "Close 1", "Close 2"}));
        QVERIFY(!m.s().seen && m.s().turn_pulse == 0);
    }

    // The total is the sum of its parts: 1 turn, 2 unread in the game, 1 request and 3 unread in
    // the group make 7. The second sync finds the same values and sends nothing.
    void the_badge_goes_out_when_it_changed() {
        Made m;
        QTest::qWait(100);  // the shell's first count, a zero before the player came, is out
        launcher.counts.clear();
        log_capture::Capture log;
        m.s().games = waiting({"g1"});
        m.s().games.front().chat_unread = 2;
        // Only the number of received requests matters here, so one default-made entry will do.
        m.s().circle.requests.received.resize(1);
        m.s().circle.groups.push_back({.id = "grp", .chat_unread = 3});
        m.shell->sync_badge();
        m.shell->sync_badge();
        QCOMPARE(badge_lines(log), QStringList{"badge count=7 turns=1 chats=2 requests=1 friend_chats=3"});
        m.s().circle.requests.received.clear();
        m.shell->sync_badge();
        QCOMPARE(badge_lines(log).size(), 2);
        QCOMPARE(badge_lines(log).last(), QString("badge count=6 turns=1 chats=2 requests=0 friend_chats=3"));
        // The counts arrive as bus signals some time after the call, so they are waited for, while
        // the log lines can be checked at once.
        QTRY_COMPARE(launcher.counts, (QList<qint64>{7, 6}));

        // A games load sends again, even an equal total.
        m.f.answer_empty_lists();
        // The answer holds the same g1 with two unread, and the circle is left as it was, so the
        // new total is again 1 + 2 + 0 + 3 = 6. A third line therefore shows that the load itself
        // causes a send.
        m.f.server.answer("GET", "/games/active",
                          data(R"({"g1":{"id":"g1","game_type":"chess","players":[{"id":"me","name":"Ann"},)"
                               R"({"id":"p2","name":"Bob"}],"on_turn":["me"],"chat_unread":2}})"));
        m.shell->load_games();
        QTRY_VERIFY(!m.s().games_task.running());
        QTRY_COMPARE(badge_lines(log).size(), 3);
        QCOMPARE(badge_lines(log).last(), QString("badge count=6 turns=1 chats=2 requests=0 friend_chats=3"));
        QTRY_COMPARE(launcher.counts, (QList<qint64>{7, 6, 6}));
    }

    void with_the_badge_off_a_zero_goes_out_once() {
        // The capture starts before the shell is built, so a zero sent during construction is
        // counted too. With the switch off every part is 0, though two games wait, and the later
        // syncs add no second line.
        log_capture::Capture log;
        Made m(R"({"badge":false})");
        m.s().games = waiting({"g1", "g2"});
        m.shell->sync_badge();
        m.shell->sync_badge();
        // Leaves time for a second zero to arrive, so that the exact list below would show it.
        QTest::qWait(150);
        QCOMPARE(badge_lines(log), QStringList{"badge count=0 turns=0 chats=0 requests=0 friend_chats=0"});
        QCOMPARE(launcher.counts, QList<qint64>{0});
    }
};

QTEST_MAIN(NotifyFreshTurnsTest)
#include "tst_notify_fresh_turns.moc"

// The shell on the live channel of the fake server: each event and hint kind, what it
// changes and what it fetches; drops and reconnections, a refused channel, a hundred
// forced drops; the two-minute refresh; and the dashboard before and after a hint moved
// a game to "Your turn" (shots).

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/game_screen_fixture.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Plugins linked statically have to be named in the program, or the linker may drop them and the
// QML modules would not be found when the main window loads.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;

namespace {

// Counts what later work fills in.
class CountingShell : public Shell {
public:
    using Shell::Shell;
    // The override replaces the real fetch, so the tests can count how often settings were asked
    // for without a request being made.
    int settings_fetched = 0;
    void fetch_settings() override { ++settings_fetched; }
};

// Gives the active games as the server sends them: an object with the game under its id. By
// default Bob is on turn, so the game is waiting from Ann's side; the sequence is what hints are
// compared with.
QByteArray game_json(const char* id, int sequence, const char* on_turn = "p-bob") {
    const QByteArray game = QByteArray("{\"id\":\"") + id +
                            "\",\"game_type\":\"four-in-a-row\",\"players\":[{\"id\":\"p-ann\",\"name\":\"Ann\"},"
                            "{\"id\":\"p-bob\",\"name\":\"Bob\"}],\"current_player\":\"" + on_turn +
                            "\",\"created_at\":1798500000,\"updated_at\":1798600000,\"sequence\":" +
                            QByteArray::number(sequence) + ",\"options\":{}}";
    return QByteArray("{\"") + id + "\":" + game + "}";
}

// Counts the requests for exactly this path since the server started. Loading on arrival already
// makes some, so tests compare with a count taken earlier instead of a fixed number.
int asked(const Fixture& f, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path;
    return n;
}

// Every second of the live session passes in 20 ms.
morvane_api::live::Timing fast(int ms_per_second = 20) {
    // Only the length of a second changes, the session's rules stay as they are: at 20 ms a
    // second, the ping set to every 10 seconds goes out every 200 ms.
    morvane_api::live::Timing t;
    t.real = [ms_per_second](std::chrono::seconds s) { return std::chrono::milliseconds(s.count() * ms_per_second); };
    t.ping_every = std::chrono::seconds{10};  // the pings keep the quiet channel open
    return t;
}

// Ann signed in with one game, g1 at sequence 1, listening on the live channel.
struct Listening {
    // The fixture is declared before the shell so that it is destroyed after it; the shell uses
    // the fixture's server and context until its end.
    Fixture f;
    std::unique_ptr<CountingShell> shell;
    // Points into the shell, which owns the session, so it must not be used after the shell is
    // gone.
    Shell::Session* s = nullptr;

    explicit Listening(QByteArray active = game_json("g1", 1), int ms_per_second = 20) {
        // The answers are in place before the shell is made, because it starts asking as soon as
        // it exists.
        f.answer_empty_lists();
        f.server.answer("GET", "/games/active", data(active));
        f.server.answer("GET", "/players", data(R"([{"id":"p-ann","name":"Ann"}])"));
        f.server.answer("GET", "/friends", data("[]"));
        f.server.answer("GET", "/friends/former", data("[]"));
        f.server.answer("GET", "/groups", data("[]"));
        f.server.answer("GET", "/blocks", data("[]"));
        f.server.answer("GET", "/friend-requests", data("{}"));
        auto setup = f.setup();
        setup.live_timing = fast(ms_per_second);
        shell = std::make_unique<CountingShell>(f.client("tok"), f.desk.context, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s = &ShellProbe::session(*shell);
        // The player is set by hand once start-up has settled and before listening begins. The id
        // matches Ann's seat in the game, which decides whose turn the lists show.
        s->own_player = Player{.id = "p-ann", .name = "Ann"};
        shell->listen();
        QVERIFY(f.server.wait_for_socket());
        // Connected loads the lists.
        QTRY_VERIFY(asked(f, "/games/active") >= 1);
        // Both loads must have ended before a test starts counting, or a late request from the
        // arrival would be taken for an effect of the test's own hint.
        QTRY_VERIFY(!s->games_task.running() && !s->circle_task.running());
        QTest::qWait(20);
    }
    // Sends one text message down the open channel. It returns before the shell has handled it, so
    // a test has to wait for the effect.
    void push(const QByteArray& hint) { f.server.push_text(QString::fromUtf8(hint)); }
};

}  // namespace

// Each test makes its own Listening with its own server and shell, so no state passes from one
// test to the next.
class ShellLiveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics interface can only be chosen before the first window is created. Software
        // drawing lets the window be grabbed on a machine without a graphics card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The expected toasts and failure texts below are in English, whatever language the
        // machine uses.
        morvane_kit::text::set_language("en");
        qputenv("TZ", "UTC0");
        ::unsetenv("MORVANE_SMOKE");
    }

    void connected_fetches_everything() {
        Listening l;
        QVERIFY(!l.s->offline);
        QCOMPARE(l.shell->settings_fetched, 1);
        QVERIFY(asked(l.f, "/friends") >= 1);
        QCOMPARE(l.s->games.size(), std::size_t(1));
        QVERIFY(l.shell->session().typist.has_value());
    }

    // Each hint kind: what it fetches (paths and how many more requests) and changes.
    void hints_fetch_what_they_name_data() {
        QTest::addColumn<QByteArray>("hint");
        QTest::addColumn<QString>("path");  // the request it makes; empty: none of the watched ones
        // The list holds g1 at sequence 1 and the hint says 5, so the list is behind and is
        // fetched. A plus sign separates several expected paths.
        QTest::newRow("game, the list behind") << QByteArray(R"({"type":"game","game_id":"g1","sequence":5})")
                                               << "/games/active+/open-games/search";
        QTest::newRow("game in neither list") << QByteArray(R"({"type":"game","game_id":"g9","sequence":1})")
                                              << "/games/active+/open-games/search";
        // Equal sequences mean the list already shows what the hint speaks of, so nothing is
        // fetched.
        QTest::newRow("game the list has reached") << QByteArray(R"({"type":"game","game_id":"g1","sequence":1})")
                                                   << "";
        QTest::newRow("chat") << QByteArray(R"({"type":"chat","chat_id":"c1","sequence":3})") << "/friends";
        QTest::newRow("friends") << QByteArray(R"({"type":"friends"})") << "/friends+/players";
        QTest::newRow("groups") << QByteArray(R"({"type":"groups"})") << "/friends+/players";
        QTest::newRow("players, no circle") << QByteArray(R"({"type":"players"})") << "/players";
        QTest::newRow("open games") << QByteArray(R"({"type":"open_games","game_type":"chess"})")
                                    << "/open-games/search";
        QTest::newRow("waiting game") << QByteArray(R"({"type":"waiting_game","game_id":"w1"})") << "/games/active+/open-games/search";
        QTest::newRow("typing") << QByteArray(R"({"type":"typing","game_id":"g1","chat_id":"","player_id":"p-bob"})")
                                << "";
        QTest::newRow("reaction") << QByteArray(R"({"type":"reaction","game_id":"g1","chat_id":"","sequence":2})")
                                  << "";
    }
    void hints_fetch_what_they_name() {
        QFETCH(QByteArray, hint);
        QFETCH(QString, path);
        Listening l;
        const QStringList watched{"/games/active", "/friends", "/players", "/open-games/search"};
        std::map<QString, int> before;
        for (const auto& p : watched) before[p] = asked(l.f, p);
        l.push(hint);
        const QStringList wanted = path.isEmpty() ? QStringList{} : path.split('+');
        // Waits for the wanted requests first, then gives unwanted ones 100 ms to turn up. The
        // exact counts at the end catch both a doubled request and one for a path the hint should
        // leave alone.
        for (const auto& p : wanted) QTRY_COMPARE(asked(l.f, p), before[p] + 1);
        QTest::qWait(100);
        for (const auto& p : watched) QCOMPARE(asked(l.f, p), before[p] + (wanted.contains(p) ? 1 : 0));
    }

    void a_burst_during_a_load_starts_no_second_load() {
        Listening l;
        // The slow answer keeps the load running while the ten hints below arrive.
        l.f.server.answer("GET", "/games/active", data(game_json("g1", 1), 400));
        const int before = asked(l.f, "/games/active");
        l.shell->load_games();
        for (int i = 2; i <= 11; ++i)
            l.push(QByteArray(R"({"type":"game","game_id":"g1","sequence":)") + QByteArray::number(i) + "}");
        QTRY_VERIFY(!l.s->games_task.running());
        QTest::qWait(100);
        // The one extra request is the load started here. The answer still has g1 at sequence 1,
        // but trying again for the missed hints depends on the fixture's clock, which this test
        // does not advance.
        QCOMPARE(asked(l.f, "/games/active"), before + 1);
        // The highest sequence heard, 11, is remembered even though no load was started for it;
        // that is how the shell can tell later that its list is still behind.
        QCOMPARE(l.s->hints.heard().at("g1"), std::uint64_t(11));
    }

    void a_deleted_game_leaves_the_lists_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("reason");  // empty: none
        QTest::addColumn<bool>("answered");   // the player declined it themselves
        QTest::addColumn<QString>("toast");
        // With no reason given, a toast is shown only if the game was open; the same deletion of
        // another game passes silently, as a row below shows.
        QTest::newRow("the open game, no reason") << true << "" << false << "This game was deleted.";
        // The player has just declined it and knows why it is gone, so no toast repeats it.
        QTest::newRow("the open game the player declined") << true << "" << true << "";
        QTest::newRow("the open game, an invitation declined")
            << true << "declined" << false << "The invitation to Four in a Row with Bob was declined by Bob.";
        QTest::newRow("another game, no reason") << false << "" << false << "";
        // A reason is worth telling even when the game is not open.
        QTest::newRow("another game, the invitation ran out")
            << false << "ran_out" << false << "The invitation to Four in a Row with Bob ran out.";
    }
    void a_deleted_game_leaves_the_lists() {
        QFETCH(bool, open);
        QFETCH(QString, reason);
        QFETCH(bool, answered);
        QFETCH(QString, toast);
        Listening l;
        morvane_api::types::GameType type;
        type.key = "four-in-a-row";
        type.name = "Four in a Row";
        // The type is put in by hand so that the toast can give the name "Four in a Row" for the
        // key.
        ShellProbe::game_types(*l.shell) = {type};
        l.s->other_games = l.s->games;  // both lists hold it
        if (open) l.shell->open_game("g1", "four-in-a-row");
        if (answered) l.s->answered.insert("g1");
        // A sequence is noted beforehand so that the check below can show that deletion clears it,
        // along with the game in both lists.
        l.s->hints.note("g1", 7);
        QByteArray hint = "{\"type\":\"game_deleted\",\"game_id\":\"g1\"";
        // The hint carries only Bob's id. Among the answers set up for this test his name stands
        // only in the game's seats, so the text needs the game before it leaves the lists.
        if (!reason.isEmpty()) hint += ",\"reason\":\"" + reason.toUtf8() + "\",\"player_id\":\"p-bob\"";
        l.push(hint + "}");
        QTRY_VERIFY(l.s->games.empty());
        QVERIFY(l.s->other_games.empty());
        QVERIFY(!l.shell->open_screen());
        QVERIFY(!l.s->hints.heard().contains("g1"));
        l.shell->settle();
        QStringList shown;
        // Only toasts of the Info kind are compared, so a toast of another kind does not disturb
        // the result.
        for (const auto& t : l.shell->toast_list())
            if (t.kind == morvane::shell::Toast::Kind::Info) shown << t.text;
        QCOMPARE(shown, toast.isEmpty() ? QStringList{} : QStringList{toast});
    }

    void presence_follows_online_and_here() {
        Listening l;
        l.push(R"({"type":"online","player_id":"p-bob","online":true})");
        QTRY_VERIFY(l.s->online.contains("p-bob"));
        QVERIFY(!l.s->last_seen.contains("p-bob"));
        // Going offline records when; a player who was not online keeps no time.
        l.push(R"({"type":"online","player_id":"p-cy","online":false})");
        // Bob's message is sent after the one about p-cy, and the channel keeps the order. Once
        // Bob is seen offline the other has been handled too, so the check that p-cy has no time
        // needs no wait of its own.
        l.push(R"({"type":"online","player_id":"p-bob","online":false})");
        QTRY_VERIFY(!l.s->online.contains("p-bob"));
        QVERIFY(l.s->last_seen.contains("p-bob"));
        QVERIFY(!l.s->last_seen.contains("p-cy"));

        l.shell->open_game("g1", "four-in-a-row");
        l.push(R"({"type":"here","game_id":"g1","player_id":"p-bob","here":true})");
        l.push(R"({"type":"here","game_id":"g1","player_id":"p-cy","here":true})");
        QTRY_COMPARE(l.s->here["g1"], (std::set<std::string>{"p-bob", "p-cy"}));
        // The open screen has to receive the same set as the session, since it draws from its own
        // copy of who is here.
        QCOMPARE(morvane::game_screen::GameScreenProbe::here(*l.shell->open_screen()),
                 (std::set<std::string>{"p-bob", "p-cy"}));
        l.push(R"({"type":"here","game_id":"g1","player_id":"p-bob","here":false})");
        l.push(R"({"type":"here","game_id":"g1","player_id":"p-cy","here":false})");
        // The last player leaving removes the table.
        QTRY_VERIFY(!l.s->here.contains("g1"));
    }

    void settings_hints_fetch_only_newer_revisions() {
        Listening l;
        // Records revision 4 as the one Ann already has. The hints for 4 and 3 then bring nothing
        // new, and only 5 leads to a fetch.
        morvane_kit::settings::fetched("p-ann", morvane_api::json::Json::object(), 4, l.f.desk.context);
        const int before = l.shell->settings_fetched;
        l.push(R"({"type":"settings","revision":4})");
        l.push(R"({"type":"settings","revision":3})");
        // There is no event to wait for when nothing should happen, so the test allows a fixed
        // time before it compares.
        QTest::qWait(150);
        QCOMPARE(l.shell->settings_fetched, before);
        l.push(R"({"type":"settings","revision":5})");
        QTRY_COMPARE(l.shell->settings_fetched, before + 1);
    }

    void a_drop_forgets_presence_and_the_reconnection_fetches_again() {
        Listening l;
        l.s->online = {"p-bob"};
        l.s->here = {{"g1", {"p-bob"}}};
        const int loads = asked(l.f, "/games/active");
        const int circles = asked(l.f, "/friends");
        const int settings = l.shell->settings_fetched;
        // The drop and the reconnection follow each other quickly: watch every change.
        bool went_offline = false, forgot = false;
        QObject::connect(l.shell.get(), &Shell::changed, [&] {
            if (l.s->offline) {
                went_offline = true;
                // Read at the moment the shell reports itself offline: presence must already be
                // empty then, or views redrawn on this signal would show players as here while
                // nothing is known about them.
                forgot = l.s->online.empty() && l.s->here.empty();
            }
        });
        l.f.server.drop_sockets();
        QTRY_VERIFY(went_offline);
        QVERIFY(forgot);
        QTRY_VERIFY(!l.s->offline);
        QTRY_VERIFY(asked(l.f, "/games/active") > loads);
        QTRY_VERIFY(asked(l.f, "/friends") > circles);
        // Settings are counted exactly, one fetch per connection, while the lists above only have
        // to be asked for again.
        QCOMPARE(l.shell->settings_fetched, settings + 1);
    }

    void a_refused_channel_signs_out_once_data() {
        QTest::addColumn<bool>("upgrade");  // refused at the upgrade, or closed with 4401
        QTest::newRow("upgrade refused with 401") << true;
        QTest::newRow("closed with 4401") << false;
    }
    void a_refused_channel_signs_out_once() {
        QFETCH(bool, upgrade);
        Listening l;
        const int players = asked(l.f, "/players");
        if (upgrade) {
            morvane_testing::Reply refused;
            refused.status = 401;
            // The refusal is prepared before the drop, because the shell reconnects by itself and
            // it is that attempt that has to meet the 401.
            l.f.server.refuse_upgrade_once("/live", refused);
            l.f.server.drop_sockets();
        } else {
            // Codes from 4000 to 4999 are left to applications by the WebSocket protocol; here
            // 4401 has to lead to the same sign-out as a 401 at the upgrade.
            l.f.server.disconnect_sockets(QWebSocketProtocol::CloseCode(4401));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!l.s->own_player, 5000);
        QCOMPARE(l.s->load_failure, std::optional<QString>("You are signed out. Sign in again."));
        // The reload that follows asks nothing without a sign-in and offers nobody.
        QTRY_VERIFY(ShellProbe::settled(*l.shell));
        QVERIFY(ShellProbe::known_players(*l.shell).empty());
        QTest::qWait(300);
        // An unchanged count after the wait shows that the reload sends no player request without
        // a token. The failure text is checked again because that reload must not replace it.
        QCOMPARE(asked(l.f, "/players"), players);
        QCOMPARE(l.s->load_failure, std::optional<QString>("You are signed out. Sign in again."));
        QVERIFY(!ShellProbe::client(*l.shell).has_token());
    }

    void a_hundred_drops_leave_one_loop_and_the_servers_lists() {
        Listening l;
        for (int i = 0; i < 100; ++i) {
            // Each drop waits until exactly one connection is up, so all hundred hit a live
            // channel instead of falling into a reconnection.
            QTRY_VERIFY(l.f.server.socket_count() == 1);
            l.f.server.drop_sockets();
        }
        QTRY_VERIFY_WITH_TIMEOUT(l.f.server.socket_count() == 1 && !l.s->offline, 10000);
        // A load still running could bring back the old answer after the new one is set, so it has
        // to end first.
        QTRY_VERIFY(!l.s->games_task.running());
        // After the last reconnection the server moves g1 and says so.
        l.f.server.answer("GET", "/games/active", data(game_json("g1", 2, "p-ann")));
        l.push(R"({"type":"game","game_id":"g1","sequence":2})");
        l.push(R"({"type":"online","player_id":"p-bob","online":true})");
        QTRY_VERIFY(!l.s->games.empty() && l.s->games.front().sequence == 2);
        QTRY_VERIFY(l.s->online.contains("p-bob"));
        QCOMPARE(l.s->games.front().current_player, std::string("p-ann"));
        // If a drop had left an old loop running beside the new one, the server would now hold
        // more than one connection.
        QCOMPARE(l.f.server.socket_count(), 1);
    }

    void the_refresh_timer_reloads_every_two_minutes() {
        Listening l;
        log_capture::Capture logs;
        l.shell->enter();
        // A second arrival replaces the channel and the timer: one refresh per period.
        l.shell->listen();
        l.shell->enter();
        QVERIFY(l.f.server.wait_for_connections(2));
        QTRY_VERIFY(asked(l.f, "/games/active") >= 2);
        // Counts log lines that begin with "refresh" and give the timer as the reason, so
        // refreshes from other causes stay out.
        const auto refreshes = [&] {
            int n = 0;
            for (const auto& r : logs.records)
                n += r.text.find("refresh") == 0 && r.text.find("why=timer") != std::string::npos;
            return n;
        };
        // The timer skips its turn while a load runs, so the lists have to be idle before the
        // clock is moved.
        QTRY_VERIFY(!l.s->games_task.running() && !l.s->circle_task.running());
        const int loads = asked(l.f, "/games/active");
        // The fixture's clock moves only when told to: 119 seconds bring no refresh and one more
        // makes the full 120. Two timers left running would give a count of 2 instead of 1.
        l.f.clock.advance(std::chrono::seconds(119));
        QCOMPARE(refreshes(), 0);
        l.f.clock.advance(std::chrono::seconds(1));
        QCOMPARE(refreshes(), 1);
        QTRY_COMPARE(asked(l.f, "/games/active"), loads + 1);
        // While a load runs the timer skips, and logs nothing.
        l.f.server.answer("GET", "/games/active", data(game_json("g1", 1), 500));
        QTRY_VERIFY(!l.s->games_task.running());
        // The answer is now slow, so this load is still running when the next 120 seconds pass and
        // that turn is skipped.
        l.shell->load_games();
        l.f.clock.advance(std::chrono::seconds(120));
        QCOMPARE(refreshes(), 1);
        QTRY_VERIFY(!l.s->games_task.running());
        l.f.clock.advance(std::chrono::seconds(120));
        // The skipped turn did not stop the timer: the next period refreshes again and brings the
        // count to 2.
        QCOMPARE(refreshes(), 2);
    }

    void a_hint_moves_a_game_to_your_turn_on_the_dashboard() {
        // The types have to be registered before the engine loads the window, or the QML that
        // names them fails to load.
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        // A second lasts 100 ms here instead of 20, since drawing the window takes time away from
        // the channel and its pings.
        Listening l(game_json("g1", 1), 100);
        l.f.server.answer("GET", "/game-types",
                          data(R"({"four-in-a-row":{"key":"four-in-a-row","name":"Four in a Row","description":"",)"
                               R"("min_players":2,"max_players":2}})"));
        // The game types are answered only from here on, so the lists are loaded once more before
        // the window opens.
        l.shell->load_games();
        QTRY_VERIFY(!l.s->games_task.running());
        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1000, 640);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, l.shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        l.shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* board = l.shell->dashboard_view();
        QTRY_COMPARE(board->waiting_rows()->count(), 1);
        // Bob is on turn at sequence 1, so Ann's game is under the waiting ones; the hint for
        // sequence 2 gives her the turn and the row has to change sides, not appear twice.
        QCOMPARE(board->turn_rows()->count(), 0);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("live-before-hint.png")));

        l.f.server.answer("GET", "/games/active", data(game_json("g1", 2, "p-ann")));
        l.push(R"({"type":"game","game_id":"g1","sequence":2})");
        // Drawing the window can hold the fake server long enough for the channel to
        // reconnect, and a hint heard during that reload waits for the hint retry.
        QTRY_VERIFY((l.f.clock.advance(std::chrono::seconds(1)), board->turn_rows()->count() == 1));
        QCOMPARE(board->waiting_rows()->count(), 0);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("live-after-hint.png")));
        // The window belongs to the engine, which is destroyed before the shell because it was
        // made later, so the shell has to let go of the pointer first.
        l.shell->set_window(nullptr);
    }
};

QTEST_MAIN(ShellLiveTest)
#include "tst_shell_live.moc"

// The shell's side of notifications: a snapshot's fresh notes reach the desktop or the
// toast pass as the stored switches, the window and the open game say; what the
// launcher count adds up from the shell's lists.

#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/notifications/routing.h"
#include "morvane/notifications/settings.h"
#include "morvane/tests/shell_fixture.h"
#include "notify_seen.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace notify = morvane::notify;
namespace types = morvane_api::types;
using notify_seen::seen;

namespace {

// What reached the desktop service: "show KEY" / "withdraw KEY".
struct Desk {
    // Shows and withdrawals share one list, so a test can check their order as well as their
    // number.
    QStringList calls;
    Desk() {
        // The sink keeps a bare pointer to this Desk. The tests declare their Desk before Made, so
        // the shell is destroyed first and whatever it still reports lands in a live list.
        notify::platform::set_sink([this](notify::platform::Out out) {
            if (const auto* note = std::get_if<notify::Note>(&out.what))
                calls << "show " + QString::fromStdString(note->target.key());
            else
                calls << "withdraw " + QString::fromStdString(std::get<std::string>(out.what));
        });
    }
    // An empty sink replaces the lambda, which would otherwise point at a destroyed Desk during
    // the next test.
    ~Desk() { notify::platform::set_sink({}); }
};

// A store whose player "me" has these app settings.
morvane_kit::settings::Store stored(const char* app) {
    morvane_kit::settings::Store store;
    store.player = "me";
    // The player id is part of the path, so it has to match store.player above and the own player
    // that Made signs in.
    store.root["players"]["me"]["app"] = morvane_kit::settings::Json::parse(app);
    return store;
}

// A shell that has finished starting, with Ann signed in as "me". The fixture is declared before
// the shell because the shell is built from its parts and has to be destroyed before them.
struct Made {
    Fixture f;
    std::unique_ptr<Shell> shell;
    explicit Made(const char* app = "{}") {
        // The store goes in before the shell exists, so the shell starts with the settings under
        // test.
        f.desk.context.globals().install(stored(app));
        shell = std::make_unique<Shell>(f.client(), f.desk.context, f.setup());
        // QTRY_VERIFY runs the event loop while it waits; startup has to be over before session
        // fields are set by hand.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        f.server.clear();
        s().load_failure.reset();
        s().own_player = Player{.id = "me", .name = "Ann"};
        shell->settle();
    }
    Shell::Session& s() { return ShellProbe::session(*shell); }
    void open_game(const char* id) {
        s().game_screen = std::make_unique<QObject>();
        // The screen is a bare QObject; which game it shows comes from this function alone. The id
        // is copied into the lambda because callers may pass qPrintable's buffer, which is gone
        // after the calling statement.
        s().game_screen_game = [id = std::string(id)] { return std::optional(notify::Target::game(id, "chess")); };
    }
};

// The map sorts by key, so "friend:p3" comes before "game:chess:g1" whichever note arrived first.
QStringList keys(const std::map<std::string, notify::Note>& notes) {
    QStringList out;
    for (const auto& [key, note] : notes) out << QString::fromStdString(key);
    return out;
}

// The turn toasts on screen as "key action label".
QStringList turn_toasts(const Shell& shell) {
    QStringList out;
    // Toasts of other kinds are skipped, so one that happens to be up does not upset the
    // comparison.
    for (const auto& t : shell.toast_list())
        if (t.key.startsWith("TurnToast:")) out << t.key + " " + t.action_id + " " + t.action_label;
    return out;
}

// Seats are given by id only. The turn list is assigned even when it is empty, as for game "c" in
// the launcher test.
types::Game game(const char* id, QStringList seats, QStringList on_turn, std::uint32_t unread = 0) {
    types::Game g;
    g.id = id;
    g.game_type = "chess";
    for (const QString& seat : seats) g.players.push_back({.id = seat.toStdString()});
    std::vector<std::string> turn;
    for (const QString& t : on_turn) turn.push_back(t.toStdString());
    g.on_turn = turn;
    g.chat_unread = unread;
    return g;
}

}  // namespace

// The tests hand route_notes snapshots written in seen()'s short notation, then look at the
// session's notes, the desktop calls and the toast list. The window state is set through the
// probe, so no real window is needed.
class NotifyShellTest : public QObject {
    Q_OBJECT
private slots:
    // The expected toast label "Open" is the English text.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void the_first_snapshot_after_sign_in_only_stays() {
        Desk desk;
        Made m;
        // With default settings an inactive window sends fresh notes to the desktop, so the
        // silence checked below comes from this being the first snapshot, not from a switch.
        ShellProbe::window_active_ref(*m.shell) = false;
        m.shell->route_notes(seen("turns:g1 unread:g2=3 asked:p1"));
        QVERIFY(m.s().seen);
        QVERIFY(desk.calls.isEmpty() && m.s().desktop_notes.empty() && m.s().turn_notes.empty());
    }

    void routes_by_the_stored_switches_data() {
        QTest::addColumn<QString>("app");     // the stored app settings
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("open");    // the game on screen, or ""
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QStringList>("toasts");
        const QStringList none;
        // The toast's key is "TurnToast:" followed by the note's target key, then come the action
        // id and its label.
        const QString g2 = "TurnToast:game:chess:g2 turn-toast-open Open";
        QTest::newRow("defaults, window inactive") << "{}" << false << "g1" << QStringList{"game:chess:g2"} << none;
        QTest::newRow("defaults, another game open: dropped") << "{}" << true << "g1" << none << none;
        QTest::newRow("in-app on, another game open: toasted")
            << R"({"notify_in_app":true})" << true << "g1" << none << QStringList{g2};
        QTest::newRow("in-app on, nothing open: desktop")
            << R"({"notify_in_app":true})" << true << "" << QStringList{"game:chess:g2"} << none;
        QTest::newRow("outside off") << R"({"notify_outside":false})" << false << "" << none << none;
        // Apart from notify_turns this is the toasted row above, so it shows that the switch for
        // the kind of note overrules the place where it would appear.
        QTest::newRow("turns off") << R"({"notify_turns":false,"notify_in_app":true})" << true << "g1" << none
                                   << none;
    }
    void routes_by_the_stored_switches() {
        QFETCH(QString, app);
        QFETCH(bool, active);
        QFETCH(QString, open);
        QFETCH(QStringList, desktop);
        QFETCH(QStringList, toasts);
        Desk desk;
        Made m(qPrintable(app));
        if (!open.isEmpty()) m.open_game(qPrintable(open));
        ShellProbe::window_active_ref(*m.shell) = active;
        // The first snapshot is only the starting point. The second repeats g0 and adds g2, so g2
        // is the one fresh turn to be routed.
        m.shell->route_notes(seen("turns:g0"));
        m.shell->route_notes(seen("turns:g0 turns:g2"));
        QCOMPARE(keys(m.s().desktop_notes), desktop);
        QStringList shown;
        // One "show" per expected note and nothing else: a repeated show or a stray withdrawal
        // fails the comparison.
        for (const QString& key : desktop) shown << "show " + key;
        QCOMPARE(desk.calls, shown);
        // The toasts are read after a settle pass, which turns the routed turn notes into entries
        // of the toast list.
        m.shell->settle();
        QCOMPARE(turn_toasts(*m.shell), toasts);
    }

    // The road of one turn: told on the desktop while away, then the game is opened in
    // the active window and the note goes; sign-out takes every other note away.
    void a_note_goes_when_its_game_is_on_screen_and_at_sign_out() {
        Desk desk;
        Made m;
        ShellProbe::window_active_ref(*m.shell) = false;
        m.shell->route_notes(seen("turns:g0"));
        m.shell->route_notes(seen("turns:g0 turns:g1 asked:p3"));
        QCOMPARE(keys(m.s().desktop_notes), (QStringList{"friend:p3", "game:chess:g1"}));
        m.open_game("g1");
        m.shell->settle();
        QCOMPARE(keys(m.s().desktop_notes), (QStringList{"friend:p3", "game:chess:g1"}));  // not looked at yet
        // Changing the flag through the probe does nothing by itself; the settle that follows
        // notices that g1 is now open and the window active. The friend note has no game on screen
        // and stays.
        ShellProbe::window_active_ref(*m.shell) = true;
        m.shell->settle();
        QCOMPARE(keys(m.s().desktop_notes), QStringList{"friend:p3"});
        // Signing out withdraws what is left and drops the stored snapshot, so the next player's
        // first snapshot is a starting point again.
        m.shell->forget_me();
        QCOMPARE(desk.calls, (QStringList{"show friend:p3", "show game:chess:g1", "withdraw game:chess:g1",
                                          "withdraw friend:p3"}));
        QVERIFY(!m.s().seen);
    }

    // By default all switches but in_app are on. The second store reverses all five, so a switch
    // that ignored its stored value would fail one of the two checks.
    void reads_the_switches() {
        Made defaults;
        const notify::Wanted d = notify::wanted(defaults.f.desk.context);
        QVERIFY(d.turns && d.chat && d.friends && !d.in_app && d.outside);
        Made flipped(R"({"notify_turns":false,"notify_chat":false,"notify_friends":false,"notify_in_app":true,)"
                     R"("notify_outside":false})");
        const notify::Wanted f = notify::wanted(flipped.f.desk.context);
        QVERIFY(!f.turns && !f.chat && !f.friends && f.in_app && !f.outside);
    }

    void the_launcher_counts_the_player_s_seated_games_and_circle() {
        Made m;
        auto& s = m.s();
        // Turns: only "a" counts, as "b" waits for p2 and "c" for nobody. Chats: 2 from "a" plus 1
        // from "c" make 3, while the 7 of "b" are left out because "me" has no seat there.
        s.games = {game("a", {"me", "p2"}, {"me"}, 2), game("b", {"p2", "p3"}, {"p2"}, 7)};  // b: not seated
        s.other_games = {game("c", {"me", "p2"}, {}, 1)};
        s.circle.friends.push_back({.id = "f", .chat_unread = 4});
        // An empty request is enough, since only the number of received requests is added up.
        s.circle.requests.received.resize(1);
        const auto parts = m.shell->badge_parts();
        QVERIFY(parts);
        QVERIFY(*parts == (morvane::badge::Parts{.turns = 1, .chats = 3, .requests = 1, .friend_chats = 4}));

        // Without a player there are no parts at all, which differs from parts that are all zero.
        s.own_player.reset();
        QVERIFY(!m.shell->badge_parts());
        // The game would count one turn and two messages, so the missing result is due to the
        // badge switch.
        Made off(R"({"badge":false})");
        off.s().games = {game("a", {"me", "p2"}, {"me"}, 2)};
        QVERIFY(!off.shell->badge_parts());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and has no
// header of its own.
QTEST_MAIN(NotifyShellTest)
#include "tst_notify_shell.moc"

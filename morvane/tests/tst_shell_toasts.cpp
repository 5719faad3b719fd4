// The toast pass of each settle: each kind of toast once, the lasting failure toast
// following its text, turn notes by key, notes for what is on screen, closing turn
// toasts and desktop notes, the toasts' actions, and where the player is looking.

#include <QtTest>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane::shell::Toast;
using morvane_api::types::Player;
namespace notify = morvane::notify;

namespace {

// Records what a toast action asks for instead of carrying it out, so the tests can press "Open"
// and "Upgrade" without opening a game or starting a payment. Targets are kept as keys such as
// "game:chess:g1".
class CountingShell : public Shell {
public:
    using Shell::Shell;
    std::vector<std::string> opened;
    std::vector<int> paid;
    void open_target(const notify::Target& target) override { opened.push_back(target.key()); }
    void pay(int plan_action) override { paid.push_back(plan_action); }
};

// The game is a chess game in each note, so turn("g1") has the target key "game:chess:g1". The
// claim carries the bare game id, "g1", the same key under which the waiting turns are held in
// seen.
notify::Note turn(const char* game_id, const char* body = "Chess with Bo") {
    return {notify::Kind::Turn, notify::Target::game(game_id, "chess"), "Your turn", body,
            {notify::Claim::Of::Turns, game_id}};
}

// The toasts as "kind|key|text", keys of the nameless ones left out.
QStringList shown(const Shell& shell) {
    // Toasts without a name of their own get a key that starts with "toast-". It is blanked here
    // so that the expected text is stable: an info toast reads "info||Waiting", a turn toast
    // "info|TurnToast:game:chess:g1|Chess with Bo".
    QStringList out;
    for (const auto& t : shell.toast_list()) {
        const QString kind = t.kind == Toast::Kind::Error ? "error" : t.kind == Toast::Kind::Warning ? "warning" : "info";
        const QString key = t.key.startsWith("toast-") ? QString() : t.key;
        out << kind + "|" + key + "|" + t.text;
    }
    return out;
}

// A settled shell with no load failure, ready for a test to write into its session. The fixture is
// declared before the shell and so outlives it, which is needed because the shell is built on the
// fixture's client and context.
struct Made {
    Fixture f;
    std::unique_ptr<CountingShell> shell;
    Made() {
        // A player on offer keeps the players page: no sign-in window opens here.
        f.server.answer("GET", "/players", data(R"([{"id":"p9","name":"Zed"}])"));
        // Built by hand and not through the fixture's make, since the tests need the counting
        // class. The answer for the players must be in place before this line.
        shell = std::make_unique<CountingShell>(f.client(), f.desk.context, f.setup());
        QTRY_VERIFY(ShellProbe::settled(*shell));
        f.server.clear();
        shell->settle();
        // The players load without a server answer left its failure: start clean.
        ShellProbe::session(*shell).load_failure.reset();
        // The toast follows load_failure only during a settle. This pass takes down a failure
        // toast that the pass before it may have put up.
        shell->settle();
    }
    Shell::Session& s() { return ShellProbe::session(*shell); }
};

}  // namespace

// The tests share one pattern: write a wish into the session, call settle, then read the toasts. A
// settle turns the wishes into toasts and uses them up, while load_failure is a lasting state that
// the toast has to mirror. Time comes from the fixture's clock, so hiding is tested without
// waiting.
class ShellToastsTest : public QObject {
    Q_OBJECT
private slots:
    void each_kind_once_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("action");  // id and label
        QTest::addColumn<bool>("auto_hide");
        QTest::newRow("error") << "error" << "error||Gone" << "" << true;
        QTest::newRow("plan warning") << "warning" << "warning||Limit" << "upgrade-offer Upgrade" << true;
        QTest::newRow("info") << "info" << "info||Waiting" << "" << true;
        // The key is "TurnToast:" followed by the key of the note's target, and the text is the
        // note's body. The note's title goes into the toast's title, which is checked apart.
        QTest::newRow("turn note") << "turn" << "info|TurnToast:game:chess:g1|Chess with Bo"
                                   << "turn-toast-open Open" << true;
        // The only row that does not hide by itself, and the only one with a fixed key that does
        // not depend on a game.
        QTest::newRow("lasting failure") << "failure" << "error|LoadFailed|Offline" << "" << false;
    }
    void each_kind_once() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QFETCH(QString, action);
        QFETCH(bool, auto_hide);
        Made m;
        auto& s = m.s();
        if (kind == "error") s.error_toast = "Gone";
        if (kind == "warning") s.start_warning = "Limit";
        if (kind == "info") s.info_toasts = {"Waiting"};
        if (kind == "turn") s.turn_notes = {turn("g1")};
        if (kind == "failure") s.load_failure = "Offline";
        m.shell->settle();
        m.shell->settle();  // a second pass adds nothing
        QCOMPARE(shown(*m.shell), QStringList{expected});
        // Read through this reference only before the clock moves: after that the toast it points
        // to may have been removed.
        const Toast& t = m.shell->toast_list()[0];
        // Toasts without an action have an empty id and label, which leaves a single space;
        // trimming it gives the empty text in the table.
        QCOMPARE((t.action_id + " " + t.action_label).trimmed(), action);
        QCOMPARE(t.auto_hide, auto_hide);
        if (kind == "turn") QCOMPARE(t.title, QString("Your turn"));
        // The settle has to empty these four, or the next one would show them again. load_failure
        // is left out on purpose: it stays set for as long as the load has not worked.
        QVERIFY(!s.error_toast && !s.start_warning && s.info_toasts.empty() && s.turn_notes.empty());

        // The model QML reads holds the same row.
        auto* model = m.shell->toasts();
        // The list and the model are two views of the same toasts. Checking only the list would
        // miss a row that QML does not get to see.
        QCOMPARE(model->count(), 1);
        const QVariantMap row = model->get(0);
        QCOMPARE(row["text"].toString(), t.text);
        QCOMPARE(row["actionId"].toString(), t.action_id);

        // Toasts that hide by themselves go after a while; the lasting one stays.
        m.f.clock.advance(std::chrono::seconds(6));
        // Six seconds pass at once on the fixture's clock. The list and the model are both
        // compared, as a hidden toast has to leave both.
        QCOMPARE(int(m.shell->toast_list().size()), auto_hide ? 0 : 1);
        QCOMPARE(model->count(), auto_hide ? 0 : 1);
    }

    // Several infos can wait for one settle. Each becomes a toast of its own, in the order of the
    // list, and none replaces another although they are of the same kind.
    void infos_show_in_order() {
        Made m;
        m.s().info_toasts = {"one", "two", "three"};
        m.shell->settle();
        QCOMPARE(shown(*m.shell), (QStringList{"info||one", "info||two", "info||three"}));
    }

    // The row with A and B shows why a fixed key alone is not enough: the first settle puts up A,
    // the second must take it down and leave B alone. With A, "-" and A the toast must come back
    // although its text is the one shown before.
    void the_lasting_failure_follows_its_text_data() {
        QTest::addColumn<QStringList>("texts");  // one per settle; "-" clears
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same text twice: one toast") << QStringList{"A", "A"} << QStringList{"error|LoadFailed|A"};
        QTest::newRow("changed: replaced") << QStringList{"A", "B"} << QStringList{"error|LoadFailed|B"};
        QTest::newRow("cleared: removed") << QStringList{"A", "-"} << QStringList{};
        QTest::newRow("back again") << QStringList{"A", "-", "A"} << QStringList{"error|LoadFailed|A"};
    }
    void the_lasting_failure_follows_its_text() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        Made m;
        auto& s = m.s();
        for (const auto& text : texts) {
            if (text == "-")
                s.load_failure.reset();
            else
                s.load_failure = text;
            m.shell->settle();
        }
        QCOMPARE(shown(*m.shell), expected);
        // After the last settle the text remembered as shown equals the wanted one; in the cleared
        // row both are empty. If the two drifted apart, a later change could be missed.
        QCOMPARE(s.shown_load_failure, s.load_failure);
    }

    void two_notes_with_one_key_leave_one_entry() {
        Made m;
        auto& s = m.s();
        // Both notes are for g1 and so share the key "game:chess:g1". The later one wins, in the
        // entry and on the toast, and there is no second toast for the same game.
        s.turn_notes = {turn("g1", "first"), turn("g1", "second")};
        m.shell->settle();
        QCOMPARE(s.turn_toasts.size(), 1u);
        QCOMPARE(s.turn_toasts.at("game:chess:g1").body, std::string("second"));
        QCOMPARE(shown(*m.shell), QStringList{"info|TurnToast:game:chess:g1|second"});
    }

    // The game screen is open in both rows. The settings page in front of it is what makes the
    // difference: a covered game does not count as seen, so its note has to show.
    void a_note_for_what_is_on_screen_never_shows_data() {
        QTest::addColumn<bool>("settings_in_front");
        QTest::addColumn<bool>("shows");
        QTest::newRow("its game on screen") << false << false;
        QTest::newRow("the settings page covers it") << true << true;
    }
    void a_note_for_what_is_on_screen_never_shows() {
        QFETCH(bool, settings_in_front);
        QFETCH(bool, shows);
        Made m;
        auto& s = m.s();
        s.own_player = Player{.id = "p1", .name = "Ann"};
        // A plain object is enough for a game screen here. Which game it shows is told by the
        // function on the next line, so both must be set.
        s.game_screen = std::make_unique<QObject>();
        s.game_screen_game = [] { return std::optional(notify::Target::game("g1", "chess")); };
        s.settings_shown = settings_in_front;
        s.turn_notes = {turn("g1")};
        m.shell->settle();
        // A note that is held back leaves no entry either. An entry without a toast would make the
        // game look as if it had been announced.
        QCOMPARE(s.turn_toasts.size(), shows ? 1u : 0u);
        QCOMPARE(m.shell->toast_list().size(), shows ? 1u : 0u);
    }

    // The seen state lists the turns that still wait, by game id, while the open turn toasts are
    // kept by target key. A settle compares the two and closes a toast whose turn is gone.
    void a_turn_toast_closes_when_its_note_does() {
        Made m;
        auto& s = m.s();
        s.seen = notify::Seen{};
        s.seen->turns["g1"] = {notify::Target::game("g1", "chess"), "Your turn", "Chess with Bo"};
        s.turn_notes = {turn("g1")};
        m.shell->settle();
        QCOMPARE(s.turn_toasts.size(), 1u);

        // Started after the toast was shown, so only the lines of the closing are collected.
        log_capture::Capture logs;
        s.seen->turns.erase("g1");  // the turn was played elsewhere
        // Another turn is still waiting, so the state is not empty. The toast has to close because
        // its own game left the list, not because the list ran out.
        s.seen->turns["g2"] = {notify::Target::game("g2", "chess"), "Your turn", "Chess with Cy"};
        m.shell->settle();
        QVERIFY(s.turn_toasts.empty());
        QVERIFY(m.shell->toast_list().empty());
        // Both pieces must stand in one record; a closing line for some other key would not count.
        bool line = false;
        for (const auto& r : logs.records)
            line |= r.text.find("turn toast closed") != std::string::npos && r.text.find("key=game:chess:g1") != std::string::npos;
        QVERIFY(line);
    }

    // The column left counts only g1, the note for the game on screen. With an active window g1
    // and g2 go and g3 stays, so one note is left and two are withdrawn. With an inactive window
    // only g2 goes, so two are left and one is withdrawn.
    void desktop_notes_are_withdrawn_when_closed_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("left");
        // The turn is still waiting; its game is on screen.
        QTest::newRow("window active: on screen counts") << true << 0;
        QTest::newRow("window inactive: only closed without a place") << false << 1;
    }
    void desktop_notes_are_withdrawn_when_closed() {
        QFETCH(bool, active);
        QFETCH(int, left);
        Made m;
        auto& s = m.s();
        s.own_player = Player{.id = "p1", .name = "Ann"};
        s.game_screen = std::make_unique<QObject>();
        s.game_screen_game = [] { return std::optional(notify::Target::game("g1", "chess")); };
        s.seen = notify::Seen{};
        s.seen->turns["g1"] = {notify::Target::game("g1", "chess"), "Your turn", "Chess with Bo"};
        s.seen->turns["g3"] = {notify::Target::game("g3", "chess"), "Your turn", "Chess with Cy"};
        s.desktop_notes["game:chess:g1"] = turn("g1");
        s.desktop_notes["game:chess:g2"] = turn("g2");  // no longer waiting: closed anywhere
        s.desktop_notes["game:chess:g3"] = turn("g3");
        // No window belongs to this shell, so the active state is written straight into it.
        ShellProbe::window_active_ref(*m.shell) = active;
        log_capture::Capture logs;
        m.shell->settle();
        QCOMPARE(int(s.desktop_notes.size()), left + 1);  // g3 stays in either case
        // The size alone could hide a mix-up of notes. g3 still waits and is not on screen, so it
        // must be the one that survives in both rows.
        QVERIFY(s.desktop_notes.count("game:chess:g3"));
        int withdrawn = 0;
        for (const auto& r : logs.of("morvane::notify")) withdrawn += r.text.find("notify withdrawn") != std::string::npos;
        // Three notes at the start less those that stay: 3 - 1 = 2 when active, 3 - 2 = 1 when
        // not.
        QCOMPARE(withdrawn, 3 - (left + 1));
    }

    void opening_a_turn_toast() {
        Made m;
        auto& s = m.s();
        s.waiting_open = true;
        s.turn_notes = {turn("g1")};
        m.shell->settle();
        // The action is found by the toast's key. It closes the waiting list, opens the note's
        // target and removes the toast, but leaves the entry in turn_toasts.
        m.shell->toast_action("TurnToast:game:chess:g1");
        QVERIFY(!s.waiting_open);
        QCOMPARE(m.shell->opened, std::vector<std::string>{"game:chess:g1"});
        QVERIFY(m.shell->toast_list().empty());
        QCOMPARE(s.turn_toasts.size(), 1u);  // the entry waits for its note to close
    }

    void the_upgrade_offer_pays() {
        Made m;
        m.s().start_warning = "Limit";
        m.shell->settle();
        // This toast has a made-up key, so it is read from the list. Pressing its action calls pay
        // with 0.
        m.shell->toast_action(m.shell->toast_list()[0].key);
        QCOMPARE(m.shell->paid, std::vector<int>{0});
        m.shell->toast_action("no such toast");
        // An unknown key, such as that of a toast that has just gone, must do nothing: the count
        // stays at one.
        QCOMPARE(m.shell->paid.size(), 1u);
    }

    void the_player_closes_a_toast() {
        Made m;
        m.s().error_toast = "Gone";
        m.shell->settle();
        // Closing by hand goes by key as well and must not wait for the hide timer; the clock does
        // not move in this test.
        m.shell->dismiss_toast(m.shell->toast_list()[0].key);
        QVERIFY(m.shell->toast_list().empty());
        QCOMPARE(m.shell->toasts()->count(), 0);
    }

    // Signing out removes what belongs to the player: the turn toast, its entry and the desktop
    // note. The error toast is not tied to a player and stays.
    void signing_out_takes_the_player_s_notes_away() {
        Made m;
        auto& s = m.s();
        s.own_player = Player{.id = "p1", .name = "Ann"};
        s.turn_notes = {turn("g1")};
        s.error_toast = "Gone";
        s.desktop_notes["game:chess:g2"] = turn("g2");
        m.shell->settle();
        log_capture::Capture logs;
        m.shell->forget_me();
        QCOMPARE(shown(*m.shell), QStringList{"error||Gone"});
        QVERIFY(s.desktop_notes.empty() && s.turn_toasts.empty());
        // Capturing began after the settle and one desktop note was held, so the sign-out leaves
        // exactly one line.
        QCOMPARE(int(logs.of("morvane::notify").size()), 1);
    }

    // The words in the first column are searched for one by one: "game settings" sets up a game
    // screen and puts the settings page over it. In the last row both chats are open in the view,
    // but the friends page is closed, so neither counts as looked at.
    void where_the_player_is_looking_data() {
        QTest::addColumn<QString>("open");  // what is arranged
        QTest::addColumn<QString>("game");  // the place's game key; empty: none
        QTest::addColumn<QStringList>("chats");
        QTest::addColumn<bool>("friends_open");
        QTest::newRow("game screen") << "game" << "game:chess:g1" << QStringList{} << false;
        QTest::newRow("game screen under the settings page") << "game settings" << "" << QStringList{} << false;
        QTest::newRow("friends page, no chat") << "friends" << "" << QStringList{} << true;
        QTest::newRow("friends page, friend and group chat")
            << "friends chats" << "" << QStringList{"friend:p2", "friend:grp1"} << true;
        QTest::newRow("friends view, page closed") << "chats" << "" << QStringList{} << false;
    }
    void where_the_player_is_looking() {
        QFETCH(QString, open);
        QFETCH(QString, game);
        QFETCH(QStringList, chats);
        QFETCH(bool, friends_open);
        Made m;
        auto& s = m.s();
        s.own_player = Player{.id = "p1", .name = "Ann"};
        m.shell->settle();  // the sign-in window of nobody goes
        if (open.contains("game")) {
            s.game_screen = std::make_unique<QObject>();
            s.game_screen_game = [] { return std::optional(notify::Target::game("g1", "chess")); };
        }
        s.settings_shown = open.contains("settings");
        s.friends_shown = open.contains("friends");
        // The view exists for either word, while the page is shown only for "friends". That keeps
        // "view there, page closed" apart from "no view at all".
        if (open.contains("friends") || open.contains("chats")) {
            Shell::Session::FriendsView view;
            if (open.contains("chats")) {
                view.chatting_with = [] { return std::optional<std::string>("p2"); };
                view.group_open = [] { return std::optional<std::string>("grp1"); };
            }
            s.friends_view = std::move(view);
        }
        // The place is worked out from the session as it stands, so no settle is needed after the
        // fields are written.
        const notify::Place here = m.shell->place();
        QCOMPARE(here.game ? QString::fromStdString(here.game->key()) : QString(), game);
        QStringList keys;
        for (const auto& t : here.chats) keys << QString::fromStdString(t.key());
        // The friend comes before the group, and a group's key is written with "friend:" too, as
        // in "friend:grp1".
        QCOMPARE(keys, chats);
        QCOMPARE(here.friends_open, friends_open);
    }
};

QTEST_MAIN(ShellToastsTest)
#include "tst_shell_toasts.moc"

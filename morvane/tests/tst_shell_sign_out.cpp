// Signing out leaves nothing of the previous player: every field of the session is
// filled, forget_me runs, and each is checked; what belongs to the device stays.

#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane::shell::Shell;
using namespace morvane_api::types;

namespace {

// Something that runs until it is dropped.
void busy(Shell& shell, morvane::shell::TaskSlot& slot, bool& applied) {
    // The callback is the trap: if the slot is not dropped before "/never" answers, applied turns
    // true and the test fails at its end.
    shell.run(slot, shell.client().get<std::string>("/never"), [&](auto) { applied = true; });
}

// Gives the fields values that differ from their empty state, so one that forget_me misses is
// seen. A new session field needs a line here and a check in the test; without the line, its check
// would pass on the default value.
void fill(Shell& shell, Shell::Session& s, bool& applied) {
    s.own_player = Player{.id = "p1", .name = "Ann", .email = "ann@example.org"};
    s.kept_sign_in = morvane_kit::sign_in::SignIn{"p1", "tok"};
    s.payments_open = s.name_pending = s.games_loaded = s.circle_loaded = true;
    s.games.push_back({});
    s.other_games.push_back({});
    s.waiting_games.push_back({});
    s.open_seats.push_back({});
    s.open_total = 4;
    s.open_counts["chess"] = 2;
    s.stored = Stored{{StoredItem{}}};
    s.dailies["sudoku"] = "g9";
    s.running_total = RunningTotal{};
    s.hints.note("g1", 7);
    s.online = {"p2"};
    s.here["g1"] = {"p2"};
    s.last_seen["p2"] = {};
    s.answered = {"inv1"};
    s.picked_players.push_back(Player{.id = "p3", .name = "Bo"});
    s.seated_name = "Bo";
    s.list_filter = morvane::shell::ListFilter::Finished;
    s.type_filter = "chess";
    s.friend_filter = "p2";
    s.picked_type = "chess";
    s.browsed_pick = "go";
    s.whats_new_shown = s.settings_shown = s.friends_shown = s.admin_shown = s.browsing = s.waiting_open = true;
    s.profile_who = morvane::shell::Who{morvane::shell::Who::Kind::Player, "p2"};
    s.game_page = s.house_rules_page = s.rules_page = s.info_page = "chess";
    s.scores_page = morvane::shell::ScoresPage{.game_type = "chess"};
    s.daily_page = morvane::shell::DailyPage{"sudoku", "2026-12-31"};
    s.seats_page = open_seats::State{};
    s.admin_section = "games";
    // A bare QObject stands in for the screen. Its subscription is listed separately, because the
    // test expects both the object and the list of connections to be gone.
    s.game_screen = std::make_unique<QObject>();
    s.game_screen_subscriptions.emplace_back(
        QObject::connect(s.game_screen.get(), &QObject::objectNameChanged, [&] { applied = true; }));
    s.error_toast = s.start_warning = s.load_failure = s.shown_load_failure = "text";
    s.info_toasts.push_back("info");
    // create_task and sign_in_task are not filled here, though the test checks them too: a start
    // is begun through run_start below, and the test waits for the sign-in task to end before
    // calling fill.
    for (auto* slot : {&s.games_task, &s.circle_task, &s.open_games_task, &s.dailies_task, &s.choose_task,
                       &s.seats_task, &s.scores_task, &s.daily_task, &s.total_task, &s.settings_fetch_task,
                       &s.settings_send_task, &s.listen_task, &s.refusals_task, &s.refresh_timer_task})
        busy(shell, *slot, applied);
    // Indexing creates the slot for "g1", so afterwards the map itself must be empty and not
    // merely hold a stopped task.
    busy(shell, s.again_task["g1"], applied);
    // A failed QVERIFY in a helper normally returns from the helper only, so the test checks
    // starting() again after the call.
    QVERIFY(shell.run_start(shell.client().get<std::string>("/never"), [&](auto) { applied = true; }));
}

}  // namespace

class ShellSignOutTest : public QObject {
    Q_OBJECT
private slots:
    void leaves_nothing_of_the_previous_player() {
        Fixture f;
        morvane_testing::Reply late;
        // Long enough for the requests to be still open when forget_me runs, and shorter than the
        // 600 waited at the end.
        late.delay_ms = 300;
        late.body = R"({"success":true,"data":"late"})";
        late.headers = {{"content-type", "application/json"}};
        f.server.answer("GET", "/never", late);
        auto shell = f.make("tok");
        // These three live outside the session and meet different ends: the known players must go,
        // while the game types and the route must stay.
        ShellProbe::known_players(*shell).push_back(Player{.id = "p1", .name = "Ann"});
        ShellProbe::game_types(*shell).push_back(GameType{});
        ShellProbe::route(*shell) = morvane::app_link::Route{morvane::app_link::Route::Settings{}};
        // The shell's own sign-in has to finish first; a late result could otherwise write into
        // the fields that fill is about to set.
        QTRY_VERIFY(!ShellProbe::session(*shell).sign_in_task.running());

        auto& s = ShellProbe::session(*shell);
        bool applied = false;
        fill(*shell, s, applied);
        QVERIFY(shell->starting());
        // Puts the settings store on a player, so the later check that it has none proves
        // something.
        morvane_kit::settings::set_player("p1", f.desk.context);

        // Called directly and not through sign_out, so only the forgetting is tested and no
        // request to the server is expected.
        shell->forget_me();

        // From here to the first retried check no event loop runs, so forget_me must have cleared
        // all of this by the time it returned.
        QVERIFY(!s.own_player);
        QVERIFY(!s.kept_sign_in);
        QVERIFY(!s.payments_open && !s.name_pending && !s.games_loaded && !s.circle_loaded);
        QVERIFY(s.games.empty() && s.other_games.empty() && s.waiting_games.empty() && s.open_seats.empty());
        QCOMPARE(s.open_total, 0u);
        QVERIFY(s.open_counts.empty());
        QVERIFY(!s.stored);
        QVERIFY(s.dailies.empty());
        QVERIFY(!s.running_total);
        QVERIFY(s.hints.empty() && s.online.empty() && s.here.empty() && s.last_seen.empty() && s.answered.empty());
        QVERIFY(s.picked_players.empty());
        QVERIFY(!s.seated_name);
        QVERIFY(!s.list_filter && !s.type_filter && !s.friend_filter && !s.picked_type && !s.browsed_pick);
        QVERIFY(!s.whats_new_shown && !s.settings_shown && !s.friends_shown && !s.admin_shown && !s.browsing &&
                !s.waiting_open);
        QVERIFY(!s.profile_who && !s.game_page && !s.house_rules_page && !s.rules_page && !s.info_page);
        QVERIFY(!s.scores_page && !s.daily_page && !s.seats_page && !s.admin_section);
        QVERIFY(!s.game_screen);
        QVERIFY(s.game_screen_subscriptions.empty());
        // These must hold no value at all; one that still held an empty text would fail.
        QVERIFY(!s.error_toast && !s.start_warning && !s.load_failure && !s.shown_load_failure);
        QVERIFY(s.info_toasts.empty());
        // Stopping matters as much as clearing: a task still running could write the previous
        // player's data into the emptied session.
        for (auto* slot : {&s.games_task, &s.circle_task, &s.open_games_task, &s.dailies_task, &s.create_task,
                           &s.choose_task, &s.seats_task, &s.scores_task, &s.daily_task, &s.total_task,
                           &s.settings_fetch_task, &s.settings_send_task, &s.listen_task, &s.refusals_task,
                           &s.refresh_timer_task, &s.sign_in_task})
            QVERIFY(!slot->running());
        QVERIFY(s.again_task.empty());
        QVERIFY(!shell->starting());

        // The client signs out, the kept sign-in is forgotten; no "/sign-out" is sent.
        QVERIFY(!shell->client().has_token());
        // Exactly one removal is expected, and it may complete after forget_me has returned.
        QTRY_COMPARE(f.items->removes.load(), 1);
        QTest::qWait(600);  // every dropped request has had its answer
        // One flag is shared by the tasks, the start and the screen's subscription, so a single
        // late callback from any of them is enough to fail here.
        QVERIFY(!applied);
        for (const auto& r : f.server.requests()) QVERIFY(r.path != "/sign-out");

        // The players the server offered Ann are not the next person's to see; the
        // settings store is on nobody, so the system's appearance and language apply.
        QVERIFY(ShellProbe::known_players(*shell).empty());
        // Clearing the session does not cover this, because the settings store lives in the
        // context's globals and outlasts the session's fields.
        QVERIFY(!f.desk.context.globals().write<morvane_kit::settings::Store>()->player);
        // The device keeps the catalogue and a waiting link.
        QCOMPARE(ShellProbe::game_types(*shell).size(), 1u);
        QVERIFY(ShellProbe::route(*shell).has_value());
    }
};

QTEST_MAIN(ShellSignOutTest)
#include "tst_shell_sign_out.moc"

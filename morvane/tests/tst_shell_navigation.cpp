// Moving between pages: going home, the page flags that exclude each other, browsing,
// the info page, links waiting, presence, and the outdated app over everything.

#include <QSignalSpy>
#include <QtTest>

#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;

namespace {

// Sign-in runs as a task, so this polls it for at most 500 rounds of 10 ms, about 5 seconds. The
// player is written in by hand after that wait, so that a sign-in ending late does not replace the
// Ann the tests count on. Her id "p1" matters again in the waiting-list test, where the game must
// be on her turn.
std::unique_ptr<Shell> signed_in(Fixture& f) {
    auto shell = f.make("tok");
    for (int i = 0; i < 500 && ShellProbe::session(*shell).sign_in_task.running(); ++i) QTest::qWait(10);
    ShellProbe::session(*shell).own_player = Player{.id = "p1", .name = "Ann"};
    return shell;
}

// The tests set page flags straight on the session, so the shell has to settle before the chosen
// page is read.
std::string page_after(Shell& shell) {
    shell.settle();
    return shell.chosen_page().name;
}

}  // namespace

class ShellNavigationTest : public QObject {
    Q_OBJECT
private slots:
    void going_home_while_signed_out_changes_nothing() {
        Fixture f;
        auto shell = f.make();
        QTRY_VERIFY(!ShellProbe::session(*shell).sign_in_task.running());
        auto& s = ShellProbe::session(*shell);
        // This flag is the witness: it is still set at the end only if going home returned without
        // closing pages.
        s.settings_shown = true;
        // Loads started at the start (the players list) may still answer: wait until
        // the shell has been quiet for a while, so only going home is counted.
        {
            // Up to 30 windows of 300 ms, 9 seconds at most. The spy is cleared at the start of
            // each window, and the first window without a signal ends the loop.
            QSignalSpy settling(shell.get(), &Shell::changed);
            for (int i = 0; i < 30; ++i) {
                settling.clear();
                QTest::qWait(300);
                if (settling.isEmpty()) break;
            }
        }
        QSignalSpy changed(shell.get(), &Shell::changed);
        shell->go_home();
        QTest::qWait(20);
        QCOMPARE(changed.count(), 0);
        QVERIFY(s.settings_shown);
    }

    void going_home_closes_every_page_but_the_board_and_the_seats() {
        Fixture f;
        auto shell = signed_in(f);
        auto& s = ShellProbe::session(*shell);
        s.whats_new_shown = s.settings_shown = s.friends_shown = s.admin_shown = s.browsing = true;
        s.profile_who = morvane::shell::Who{};
        s.game_page = s.house_rules_page = s.rules_page = s.info_page = "chess";
        s.scores_page = morvane::shell::ScoresPage{.game_type = "chess"};
        // The request is still running when the shell goes home, and its callback fails the test
        // if the answer is ever applied. Closing the scores page therefore has to stop the task as
        // well as clear the page.
        shell->run(s.scores_task, shell->client().get<std::string>("/scores"), [](auto) { QFAIL("applied"); });
        // The session holds the screen as a QObject, so a bare one is enough to make a game count
        // as open.
        s.game_screen = std::make_unique<QObject>();
        shell->update().open_update();
        QVERIFY(shell->update().shown());
        s.daily_page = morvane::shell::DailyPage{"sudoku", "2026-12-31"};

        shell->go_home();
        QVERIFY(!s.whats_new_shown && !s.settings_shown && !s.friends_shown && !s.admin_shown && !s.browsing);
        QVERIFY(!s.profile_who && !s.game_page && !s.house_rules_page && !s.rules_page && !s.info_page);
        QVERIFY(!s.scores_page && !s.scores_task.running());
        QVERIFY(!s.game_screen);
        QVERIFY(!shell->update().shown());
        // The daily board goes too: home is the dashboard.
        QVERIFY(!s.daily_page);
        QCOMPARE(page_after(*shell), std::string("dashboard"));
        // Gives an answer to the scores request time to arrive, so that a callback which still ran
        // would be noticed before the test ends.
        QTest::qWait(200);
    }

    // Each step opens the next page through the shell and checks that the flag left by the step
    // before is gone. The last step closes the admin page, and the dashboard shows because no
    // other page was left open underneath.
    void settings_friends_and_admin_exclude_each_other() {
        Fixture f;
        auto shell = signed_in(f);
        auto& s = ShellProbe::session(*shell);
        s.whats_new_shown = true;
        shell->show_settings(true);
        QVERIFY(s.settings_shown && !s.whats_new_shown);
        QCOMPARE(page_after(*shell), std::string("settings"));
        shell->show_friends(true);
        QVERIFY(s.friends_shown && !s.settings_shown);
        QCOMPARE(page_after(*shell), std::string("friends"));
        s.profile_who = morvane::shell::Who{};
        s.own_player->admin = true;  // the page is an operator's
        shell->show_admin(true);
        QVERIFY(s.admin_shown && !s.friends_shown && !s.profile_who);
        QCOMPARE(page_after(*shell), std::string("admin"));
        shell->show_admin(false);
        QCOMPARE(page_after(*shell), std::string("dashboard"));
    }

    void admin_over_an_open_game_and_back() {
        Fixture f;
        auto shell = signed_in(f);
        auto& s = ShellProbe::session(*shell);
        s.game_screen = std::make_unique<QObject>();
        s.own_player->admin = true;  // the page is an operator's
        shell->show_admin(true);
        QCOMPARE(page_after(*shell), std::string("admin"));
        shell->show_admin(false);
        // The game screen was never reset, so once the admin flag is cleared the game is what
        // remains in front.
        shell->settle();
        QCOMPARE(shell->page_kind(), QString("game"));
    }

    void browsing_and_the_info_page() {
        Fixture f;
        auto shell = signed_in(f);
        auto& s = ShellProbe::session(*shell);
        s.whats_new_shown = true;
        shell->browse(true);
        QVERIFY(!s.whats_new_shown);
        QCOMPARE(page_after(*shell), std::string("all-games"));
        // The info page is opened while browsing is on and has to win over it. The test then
        // closes both, the info page first, to end on the dashboard.
        shell->show_info("chess");
        QCOMPARE(page_after(*shell), std::string("info"));
        shell->show_info(std::nullopt);
        shell->browse(false);
        QCOMPARE(page_after(*shell), std::string("dashboard"));
    }

    void each_link_replaces_the_one_waiting() {
        Fixture f;
        // Made without a token, so nobody is signed in and a link cannot be acted on yet. It stays
        // in the single waiting slot, where the second link overwrites the first, while the signal
        // still fires for both.
        auto shell = f.make();
        using Route = morvane::app_link::Route;
        std::vector<Route> followed;
        connect(shell.get(), &morvane::RootView::followed, this, [&](const Route& r) { followed.push_back(r); });
        shell->follow_link(Route{Route::Game{"g1"}});
        shell->follow_link(Route{Route::Friend{"p2"}});
        QVERIFY(ShellProbe::route(*shell) == Route{Route::Friend{"p2"}});
        QCOMPARE(followed.size(), 2u);
    }

    void presence_is_stored_without_a_game_screen() {
        Fixture f;
        auto shell = signed_in(f);
        // A call replaces the whole set and does not add to it, which is why the empty set below
        // clears both players. No game screen exists here, so the shell must cope with having none
        // to pass the news to.
        shell->set_online({"p2", "p3"});
        QCOMPARE(ShellProbe::session(*shell).online.size(), 2u);
        shell->set_online({});
        QVERIFY(ShellProbe::session(*shell).online.empty());
    }

    void an_outdated_app_shows_the_update_page_and_no_errors() {
        Fixture f;
        auto shell = signed_in(f);
        auto& s = ShellProbe::session(*shell);
        // The sign-in window, the toast and the load failure are put in place first, so the update
        // page has to win over them. Both messages must be gone by the time page_after has settled
        // the shell.
        ShellProbe::sign_in_window(*shell) = std::make_unique<QObject>();
        s.error_toast = "failed";
        s.load_failure = "failed to load";
        shell->client().mark_app_outdated();
        QCOMPARE(page_after(*shell), std::string("update"));
        QVERIFY(!s.error_toast && !s.load_failure);
    }

    void the_waiting_list_toggles() {
        Fixture f;
        auto shell = signed_in(f);
        // With nothing waiting the panel stays shut.
        shell->toggle_waiting();
        QVERIFY(!ShellProbe::session(*shell).waiting_open);
        morvane_api::types::Game g;
        g.id = "g1";
        g.game_type = "chess";
        g.players = {{.id = "p1", .name = "Ann"}, {.id = "p2", .name = "Bo"}};
        // The game has two players, no winner and "p1" on turn, which makes it wait for the
        // signed-in player. With that one entry the panel may open, and the next toggle shuts it
        // again.
        g.current_player = "p1";
        ShellProbe::session(*shell).games = {g};
        shell->toggle_waiting();
        QVERIFY(ShellProbe::session(*shell).waiting_open);
        shell->toggle_waiting();
        QVERIFY(!ShellProbe::session(*shell).waiting_open);
    }
};

QTEST_MAIN(ShellNavigationTest)
#include "tst_shell_navigation.moc"

// The settings page's account cards in the real main window, offscreen: the plan card
// free and paid with the yearly offer, the privacy section with stored data, and the
// deletion card open with an error, light and dark; and their buttons reach the shell.
// The pictures go to shots/.

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane/tests/settings_page_fixture.h"

// Drives the account cards in a live window: buttons are found by item name and clicked, and the
// outcome is read from the shell's session through ShellProbe. Each test builds its own Window, so
// no session state passes between tests. The picture test walks one window through several states
// in turn; after writing session fields directly it calls notify() and then waits for or reveals
// the card before it shoots.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace settings_page_fixture;

class SettingsAccountShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shot_setup::init_main_window(); }
    // The theme is one instance for the whole process and this runs after each row, so a dark row
    // can't colour the next test.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void the_cards_buttons_reach_the_shell() {
        Window w;
        std::vector<std::string> opened;
        auto& s = ShellProbe::session(*w.shell);
        s.payments_open = true;
        QVERIFY(w.open());
        w.shell->show_settings(true);
        QTRY_VERIFY(w.item("plan-card"));
        QVERIFY(w.item("plan-0") && w.item("plan-1"));
        QTRY_VERIFY(w.item("privacy-card"));
        w.click("delete-account-open");
        QTRY_VERIFY(s.deleting.has_value());
        QTRY_VERIFY(w.item("delete-account-name"));
        auto* confirm = w.item("delete-account-confirm");
        QVERIFY(confirm);
        QVERIFY(!confirm->isEnabled());
        w.shell->type_delete_name("ann");
        QTRY_VERIFY(confirm->isEnabled());
        // The question slides in: click Keep once it stands still, as a person would.
        auto* keep = w.item("delete-account-keep");
        QVERIFY(keep);
        // Starts at a point the button is not expected at, so one poll is not enough. QTRY_VERIFY
        // runs the lambda again on each poll, and `last` lives outside it to carry the position
        // over: y 120, then 100, then 100 again counts as still on the third poll.
        QPointF last(-1, -1);
        QTRY_VERIFY([&] {
            const QPointF at = keep->mapToScene(QPointF(0, 0));
            const bool still = at == last && keep->isVisible() && keep->isEnabled() && keep->opacity() == 1;
            last = at;
            return still;
        }());
        w.click("delete-account-keep");
        QTRY_VERIFY(!s.deleting.has_value());
    }

    void shots_data() { shot_setup::theme_rows(); }
    void shots() {
        QFETCH(bool, dark);
        Window w;
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        auto& s = ShellProbe::session(*w.shell);
        s.payments_open = true;
        s.started_unfinished = 4;
        using morvane_api::types::StoredItem;
        std::vector<StoredItem> items{
            {.section = "account", .kind = "player_name", .value = "Ann"},
            {.section = "account", .kind = "email", .value = "ann.lindqvist.with.a.very.long.address@example.org"},
            {.section = "account", .kind = "came_from", .value = "player_invite", .values = {"Bo"}},
            {.section = "games", .kind = "games", .count = 38},
            {.section = "games", .kind = "chat_lines", .count = 214},
            {.section = "emails", .kind = "game_emails", .present = true},
            {.section = "app", .kind = "last_client", .value = "0.39.0", .system = "linux"},
            {.section = "account", .kind = "picture", .present = false},
        };
        QVERIFY(w.open());
        w.shell->show_settings(true);
        QTRY_VERIFY(w.item("plan-card"));
        // The page's own load of the stored items lands first.
        QTRY_VERIFY(s.stored.has_value());
        // Written only after the load has landed, because a later answer could replace these rows.
        // They mix text values, a list, counts and present flags, with one overlong address to
        // strain the layout.
        s.stored = morvane_api::types::Stored{items};
        w.shell->notify();
        w.reveal("plan-card");
        w.shoot("settings-plan-free", dark);

        // A fixed moment, used by both the plan and the offer, keeps the pictures the same
        // whatever day they are taken.
        const morvane_api::json::Timestamp june{date::sys_seconds{std::chrono::seconds{1811808000}}, 0};
        s.plan = morvane::shell::PaidPlan{std::string("monthly"), std::string("paddle"), june, false, false};
        s.yearly_switch = morvane_api::types::YearlySwitch{"30.00", "6.00", "USD", june};
        s.pay_message = "Could not reach the server";
        w.shell->notify();
        QTRY_VERIFY(w.item("plan-offer"));
        w.reveal("plan-card");
        w.shoot("settings-plan-yearly-offer", dark);

        w.reveal("privacy-card");
        w.shoot("settings-privacy", dark);

        w.shell->open_delete_account();
        w.shell->type_delete_name("Ann");
        // `deleting` holds a value only while the card is open, so open_delete_account() has to
        // come first. The error is planted here and no request is sent.
        s.deleting->error = "Could not reach the server";
        w.shell->notify();
        QTRY_VERIFY(w.item("delete-account-error"));
        w.scroll_to(1);
        w.shoot("settings-deletion-open", dark);
    }
};

// The class with Q_OBJECT sits in this source file, so its moc output has to be included after it.
QTEST_MAIN(SettingsAccountShotsTest)
#include "tst_settings_account_shots.moc"

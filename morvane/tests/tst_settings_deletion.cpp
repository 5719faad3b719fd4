// Deleting the account: the typed-name rule, one request for two presses, a success
// that signs out and leaves nothing of the player, a failure that keeps the card with
// its error, and a failure after "Keep my account" that only logs.

#include <QtTest>

#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "morvane/settings_page/account_cards.h"
#include "morvane/settings_page/privacy.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::PaidPlan;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;

namespace {

// Takes account deletion through the shell against a fake server and checks both the card and the
// session behind it. Home waits for the shell to settle, then plants a token, a stored secret and
// a named player, so that a deletion has something to clear. The tests open the card, type the
// name and then delete, in that order, since opening empties the typed name. The card reads the
// session at each call, so direct writes show without notify(). Delayed replies leave time to
// press twice or close the card before the answer lands.
int deletes(const Fixture& f) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.method == "POST" && r.path == "/players/delete";
    return n;
}

// The shell is declared after the fixture it is made from, so it is destroyed first.
struct Home {
    Fixture f;
    std::unique_ptr<Shell> shell;

    explicit Home(std::string name = "Ann Lee") {
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann Lee"}])"));
        shell = f.make();
        // The players load from startup has to be over before the session is filled by hand, or
        // its answer could land on top of the values below.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        ShellProbe::client(*shell) = std::move(ShellProbe::client(*shell)).signed_in("tok");
        // Kept under the server's base address, the key under which the deletion test later checks
        // that it is gone.
        f.items->secrets[f.base()] = "kept";
        session().own_player = Player{.id = "p1", .name = std::move(name)};
        session().settings_shown = true;
    }
    Shell::Session& session() { return ShellProbe::session(*shell); }
    morvane::settings_page::DeletionCard& card() { return *shell->settings_page_view()->deletion(); }
};

bool logged(const log_capture::Capture& logs, const std::string& text) {
    for (const auto& r : logs.records)
        if (r.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

class SettingsDeletionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // The rule trims both ends of both names, lowers the case and compares the rest. "  aNN lee
    // \t" becomes "ann lee" and matches, while "Ann  Lee" keeps its two inner blanks and does not.
    // Two blank names are equal once trimmed, yet must not confirm.
    void the_typed_name_confirms_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("as written") << "Ann Lee" << "Ann Lee" << true;
        QTest::newRow("other case, blanks around") << "  aNN lee \t" << "Ann Lee" << true;
        QTest::newRow("blanks around the name") << "ann lee" << " Ann Lee " << true;
        QTest::newRow("inner blanks as typed") << "Ann  Lee" << "Ann Lee" << false;
        QTest::newRow("inner blank missing") << "AnnLee" << "Ann Lee" << false;
        QTest::newRow("full lower case mapping") << "ÅSA" << "åsa" << true;
        QTest::newRow("empty typed") << "" << "Ann" << false;
        QTest::newRow("empty name") << "" << "" << false;
        QTest::newRow("blank name") << "  " << "   " << false;
    }
    void the_typed_name_confirms() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, confirms);
        // The strings go over as UTF-8, where "Å" takes two bytes, so lowering ASCII letters alone
        // would fail the "ÅSA" row.
        QCOMPARE(morvane::delete_account::confirmed(typed.toStdString(), name.toStdString()), confirms);
    }

    void the_card_opens_fresh_and_words_the_plan() {
        Home h;
        QVERIFY(!h.card().is_open());
        h.shell->open_delete_account();
        h.shell->type_delete_name("ann");
        h.session().deleting->error = "old";
        // Opening again without closing must drop both the typed "ann" and the old error.
        h.shell->open_delete_account();
        QVERIFY(h.card().typed().isEmpty() && h.card().error().isEmpty());
        QCOMPARE(h.card().words()["type"].toString(), QString("Type your Player name, Ann Lee, to delete the account"));
        QCOMPARE(h.card().goes().size(), 1);
        QVERIFY(!h.card().renews_warning());
        // A plan adds a second entry to what goes. The renewal warning depends on the provider:
        // shown for app_store, gone once the same plan says paddle.
        h.session().plan = PaidPlan{std::string("yearly"), std::string("app_store"), {}, false, false};
        QCOMPARE(h.card().goes().size(), 2);
        QVERIFY(h.card().renews_warning());
        h.session().plan->provider = "paddle";
        QVERIFY(!h.card().renews_warning());
        QVERIFY(!h.card().can_confirm());
        h.shell->type_delete_name(" ann lee ");
        QVERIFY(h.card().can_confirm());
        h.shell->close_delete_account();
        QVERIFY(!h.card().is_open());
    }

    void a_deletion_signs_out_and_leaves_nothing_of_the_player() {
        Home h;
        log_capture::Capture logs;
        // The 150 ms delay keeps the first request under way while the second press and the busy
        // checks run.
        h.f.server.answer("POST", "/players/delete", data("{}", 150));
        auto& s = h.session();
        // These fields are filled so that finding them empty after the sign-out proves they were
        // cleared.
        s.plan = PaidPlan{std::string("monthly"), std::string("paddle"), {}, false, false};
        s.game_emails = true;
        s.payment_opened_at = h.f.clock.now();
        s.yearly_switch = morvane_api::types::YearlySwitch{};
        h.shell->open_delete_account();
        h.shell->type_delete_name("ANN LEE");
        h.shell->delete_account();
        h.shell->delete_account();
        QVERIFY(h.card().busy());
        QVERIFY(!h.card().can_confirm());
        QTRY_VERIFY(!h.session().own_player);
        QCOMPARE(deletes(h.f), 1);
        // The typed name is not sent: the body is an empty object.
        for (const auto& r : h.f.server.requests())
            if (r.path == "/players/delete") QCOMPARE(r.body, QByteArray("{}"));
        auto& after = h.session();
        QVERIFY(!after.deleting && !after.settings_shown && !after.plan && !after.game_emails);
        QVERIFY(!after.payment_opened_at && !after.yearly_switch);
        QVERIFY(!h.shell->client().has_token());
        QVERIFY(!h.f.items->secrets.count(h.f.base()));
        QVERIFY(logged(logs, "account deleted"));
        // The note stays once the players load that the sign-out started has landed.
        QTRY_VERIFY(!ShellProbe::players_task(*h.shell).running());
        QCOMPARE(after.load_failure, std::optional<QString>("Your account is deleted."));
    }

    void a_failed_deletion_keeps_the_card_with_its_error() {
        Home h;
        log_capture::Capture logs;
        h.f.server.answer("POST", "/players/delete", refusal("busy", 503));
        h.shell->open_delete_account();
        h.shell->type_delete_name("Ann Lee");
        h.shell->delete_account();
        // Once the refusal has landed the typed name is still there, so can_confirm() holds again
        // and the player can retry.
        QTRY_VERIFY(!h.card().busy());
        QVERIFY(h.card().is_open());
        QVERIFY(!h.card().error().isEmpty());
        QVERIFY(h.card().can_confirm());
        QVERIFY(h.session().own_player);
        QVERIFY(logged(logs, "account not deleted"));
    }

    void a_failure_after_keep_only_logs() {
        Home h;
        log_capture::Capture logs;
        morvane_testing::Reply slow = refusal("busy", 503);
        slow.delay_ms = 150;
        h.f.server.answer("POST", "/players/delete", slow);
        h.shell->open_delete_account();
        h.shell->type_delete_name("Ann Lee");
        h.shell->delete_account();
        // Closing does not stop the request. Its refusal arrives when no card is open, so it must
        // reach the log without opening the card again.
        h.shell->close_delete_account();
        QTRY_VERIFY(logged(logs, "account not deleted"));
        QVERIFY(!h.card().is_open());
        QVERIFY(h.session().own_player);
    }
};

QTEST_MAIN(SettingsDeletionTest)
#include "tst_settings_deletion.moc"

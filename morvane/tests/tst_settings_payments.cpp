// The plan card's actions against the fake server, with a fake opener and the fake
// timers: which links open, one step at a time, the yearly offer and switch with its
// re-reads, the plan read again within 30 minutes of a payment page; and which
// actions a plan offers.

#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/text/text.h"
#include "morvane/settings_page/account_cards.h"
#include "morvane/settings_page/plan.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::PaidPlan;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace plan = morvane::plan;

// The expected actions travel as a test data column, which Qt holds through its metatype system,
// so this vector type is made known before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(std::vector<plan::Action>)

namespace {

// Counts since the fixture was set up, not since the last step. A check that nothing new was sent
// therefore needs a path not asked for earlier in the test, or a count taken beforehand. A
// matching request adds 1, since the whole && expression is a bool.
int requests(const Fixture& f, const QByteArray& method, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.method == method && r.path == path;
    return n;
}

// 1811808000 / 86400 is exactly 20970 days, so this is midnight UTC. The tests use it both as the
// held plan's paid_until and as the renewal date of the yearly offer.
const morvane_api::json::Timestamp JUNE{date::sys_seconds{std::chrono::seconds{1811808000}}, 0};  // 2027-06-01

// A signed-in player's record with the given plan name. Its paid_until is December for a monthly
// plan as well as a yearly one, so a test can tell a date read from the server (December) from one
// the device already had (JUNE). The plan name is spliced in unescaped and must not need JSON
// quoting.
QByteArray own(const char* plan) {
    return QByteArray("{\"id\":\"p1\",\"name\":\"Ann\",\"email\":\"ann@example.org\",\"paid\":true,\"plan\":\"") + plan +
           "\",\"plan_provider\":\"paddle\",\"paid_until\":\"2027-12-01T00:00:00Z\",\"payments_open\":true,\"game_emails\":true}";
}

// A settled shell with Ann signed in and payments open. The opener captures this object's address,
// so a Home must stay where it was built. The fixture is declared before the shell and so outlives
// it, which matters because the shell keeps a pointer to the fixture's clock.
struct Home {
    Fixture f;
    std::unique_ptr<Shell> shell;
    std::vector<std::string> opened;

    Home() {
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        auto setup = f.setup();
        setup.clock = &f.clock;
        setup.opener = [this](std::string_view address) { opened.emplace_back(address); };
        shell = f.make(std::nullopt, std::move(setup));
        // The shell's start has to finish before the session is altered by hand below, or its own
        // start-up answers could arrive later and overwrite these values. On a timeout the macro
        // returns from the constructor, leaving Ann not signed in.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        ShellProbe::client(*shell) = std::move(ShellProbe::client(*shell)).signed_in("tok");
        session().own_player = Player{.id = "p1", .name = "Ann"};
        session().payments_open = true;
    }
    Shell::Session& session() { return ShellProbe::session(*shell); }
    QString message() const { return ShellProbe::session(*shell).pay_message.value_or(QString()); }
};

}  // namespace

class SettingsPaymentsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void the_actions_a_plan_offers_data() {
        QTest::addColumn<std::optional<PaidPlan>>("held");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("offer");
        QTest::addColumn<std::vector<plan::Action>>("actions");
        using A = plan::Action;
        // A plan billed by paddle, the provider whose plans get actions in this table. The two
        // flags are "ends at paid_until" and "payment past due", both off unless a row sets them.
        const auto paddle = [](const char* kind, bool ends = false, bool past_due = false) {
            return std::optional(PaidPlan{std::string(kind), std::string("paddle"), JUNE, ends, past_due});
        };
        QTest::newRow("free") << std::optional<PaidPlan>() << true << false
                              << std::vector{A::UpgradeYearly, A::UpgradeMonthly};
        QTest::newRow("payments closed") << std::optional<PaidPlan>() << false << false << std::vector<A>{};
        QTest::newRow("billed elsewhere")
            << std::optional(PaidPlan{std::string("monthly"), std::string("app_store"), JUNE, false, false}) << true
            << false << std::vector<A>{};
        // A past-due plan gets the card update alone: the yearly switch and the manage action that
        // a renewing monthly plan has are both held back.
        QTest::newRow("past due") << paddle("monthly", false, true) << true << false << std::vector{A::UpdateCard};
        QTest::newRow("monthly, renewing") << paddle("monthly") << true << false
                                           << std::vector{A::SwitchYearly, A::Manage};
        // A monthly plan that is set to end loses the switch to yearly but keeps Manage, unlike
        // the renewing one in the row above.
        QTest::newRow("monthly, ending") << paddle("monthly", true) << true << false << std::vector{A::Manage};
        QTest::newRow("yearly") << paddle("yearly") << true << false << std::vector{A::Manage};
        // A held offer takes precedence over the plan's own actions. The plan here is already
        // yearly, which alone would give Manage, yet the answer is the pair that confirms or
        // declines the offer.
        QTest::newRow("an offer held") << paddle("yearly") << true << true
                                       << std::vector{A::ConfirmYearly, A::KeepMonthly};
    }
    void the_actions_a_plan_offers() {
        QFETCH(std::optional<PaidPlan>, held);
        QFETCH(bool, open);
        QFETCH(bool, offer);
        QFETCH(std::vector<plan::Action>, actions);
        // card_actions takes a pointer, with null standing for the free plan, so the optional is
        // unwrapped here.
        QCOMPARE(plan::card_actions(held ? &*held : nullptr, open, offer), actions);
    }

    void only_a_web_page_link_is_opened_data() {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https on the provider's host") << QByteArray("https://pay.example.com/checkout/7") << true;
        QTest::newRow("a local file") << QByteArray("file:///etc/passwd") << false;
        QTest::newRow("plain http") << QByteArray("http://pay.example.com/checkout/7") << false;
        QTest::newRow("a user part") << QByteArray("https://user:pw@pay.example.com/") << false;
        QTest::newRow("a custom scheme") << QByteArray("morvane://friends") << false;
        QTest::newRow("no host") << QByteArray("https:///path") << false;
    }
    void only_a_web_page_link_is_opened() {
        QFETCH(QByteArray, url);
        QFETCH(bool, opens);
        Home h;
        h.f.server.answer("POST", "/payments/checkout", data("{\"url\":\"" + url + "\"}"));
        h.shell->pay(int(plan::Action::UpgradeYearly));
        // paying is set within the call to pay, before the server has answered, so this check must
        // come before the event loop runs again.
        QVERIFY(h.session().paying);
        QTRY_VERIFY(!h.session().paying);
        // The checkout must still be the last request once the step is over, so opening or
        // refusing the link sends nothing further.
        const auto post = h.f.server.last_request();
        QCOMPARE(post.path, QString("/payments/checkout"));
        QCOMPARE(morvane_api::json::Json::parse(post.body.toStdString()), (morvane_api::json::Json{{"plan", "yearly"}}));
        QCOMPARE(h.opened.size(), std::size_t(opens ? 1 : 0));
        if (opens) QCOMPARE(h.opened.front(), url.toStdString());
        // The time that starts the 30 minutes of plan re-reads is stored when a page was really
        // opened. A refused link leaves it unset and is reported with the same message as an
        // unreadable answer.
        QCOMPARE(h.session().payment_opened_at.has_value(), opens);
        QCOMPARE(h.message(), opens ? QString() : QString("The server sent an answer the app cannot read"));
    }

    void the_plan_limit_toast_upgrades_to_yearly() {
        Home h;
        h.f.server.answer("POST", "/payments/checkout", data("{\"url\":\"https://pay.example.com/y\"}"));
        // The toast is made from the session's start_warning when the shell is notified. Its
        // action goes through the same checkout as the plan card's yearly upgrade, with the same
        // body.
        h.session().start_warning = "Free plan limit";
        h.shell->notify();
        QTRY_VERIFY(!h.shell->toast_list().empty());
        const auto key = h.shell->toast_list().back().key;
        QCOMPARE(h.shell->toast_list().back().action_id, QString("upgrade-offer"));
        h.shell->toast_action(key);
        QTRY_COMPARE(h.opened.size(), std::size_t(1));
        QCOMPARE(morvane_api::json::Json::parse(h.f.server.last_request().body.toStdString()),
                 (morvane_api::json::Json{{"plan", "yearly"}}));
    }

    void one_payment_step_at_a_time() {
        Home h;
        // The answer is held back for 200 ms, so the next two calls to pay arrive while the first
        // is still waiting. They must be dropped, not queued: one portal request and one opened
        // page remain at the end.
        h.f.server.answer("POST", "/payments/portal", data("{\"url\":\"https://pay.example.com/portal\"}", 200));
        h.shell->pay(int(plan::Action::Manage));
        h.shell->pay(int(plan::Action::UpdateCard));
        h.shell->pay(int(plan::Action::KeepMonthly));
        auto* card = h.shell->settings_page_view()->plan();
        QVERIFY(card->paying());
        QTRY_VERIFY(!h.session().paying);
        QCOMPARE(requests(h.f, "POST", "/payments/portal"), 1);
        QCOMPARE(h.opened.size(), std::size_t(1));
    }

    void the_yearly_offer_and_not_now() {
        Home h;
        // The first reading of the offer gets null and later ones get a full offer. The null must
        // end the step with a message and no offer, and the second try must then clear that
        // message.
        h.f.server.answer_once("GET", "/payments/yearly", data("null"));
        h.f.server.answer("GET", "/payments/yearly",
                          data(R"({"total":"30.00","tax":"6.00","currency":"USD","renews_at":"2027-06-01T00:00:00Z"})"));
        h.shell->pay(int(plan::Action::SwitchYearly));
        QTRY_VERIFY(!h.session().paying);
        QVERIFY(!h.session().yearly_switch);
        QCOMPARE(h.message(), QString("The server sent an answer the app cannot read"));
        h.shell->pay(int(plan::Action::SwitchYearly));
        QTRY_VERIFY(h.session().yearly_switch.has_value());
        QVERIFY(h.message().isEmpty());
        auto* card = h.shell->settings_page_view()->plan();
        QCOMPARE(card->offer(),
                 QString("Switching charges 30.00 USD now, 6.00 USD of it tax. Your plan then renews on 1 June 2027."));
        QCOMPARE(card->buttons()->count(), 2);
        // Declining is settled on the device. The request count is taken first and compared after
        // a short wait, during which a request sent by mistake would have reached the server.
        const int before = int(h.f.server.requests().size());
        h.shell->pay(int(plan::Action::KeepMonthly));
        QVERIFY(!h.session().yearly_switch);
        QTest::qWait(30);
        QCOMPARE(int(h.f.server.requests().size()), before);
    }

    void the_yearly_switch_waits_for_the_server_data() {
        QTest::addColumn<int>("yearly_at");  // 0: never
        QTest::addColumn<int>("reads");
        QTest::addColumn<QString>("until");
        QTest::newRow("yearly at the third read") << 3 << 3 << QString("2027-12-01");
        QTest::newRow("never reported") << 0 << 10 << QString("2027-06-01");
    }
    void the_yearly_switch_waits_for_the_server() {
        QFETCH(int, yearly_at);
        QFETCH(int, reads);
        QFETCH(QString, until);
        Home h;
        h.session().plan = PaidPlan{std::string("monthly"), std::string("paddle"), JUNE, false, false};
        // The offer is put in place directly, so the test starts at the confirmation. Its date is
        // JUNE, like the held plan's, and so differs from the December date in the server's
        // records.
        h.session().yearly_switch = morvane_api::types::YearlySwitch{"30.00", "6.00", "USD", JUNE};
        h.f.server.answer("POST", "/payments/yearly", data("{}"));
        // Queues the monthly answers that come before the yearly one. With yearly_at 3 the loop
        // queues two and the third read says yearly. With 0 it queues ten, so the ten expected
        // reads all say monthly and the yearly answer is not reached.
        for (int i = 1; i < (yearly_at ? yearly_at : 11); ++i) h.f.server.answer_once("GET", "/players/me", data(own("monthly")));
        h.f.server.answer("GET", "/players/me", data(own("yearly")));
        h.shell->pay(int(plan::Action::ConfirmYearly));
        QTRY_COMPARE(requests(h.f, "POST", "/payments/yearly"), 1);
        // Moves the fake clock one second per round. The wait before it lets the shell arm its
        // timer, as a timer armed after the step would miss it; the wait after it lets the answer
        // be handled. After round i at least min(i, reads) reads must have been sent. Twelve
        // rounds leave room for a read too many, which the exact count below would catch.
        for (int i = 1; i <= 12 && h.session().paying; ++i) {
            QTest::qWait(20);
            h.f.clock.advance(std::chrono::seconds(1));
            QTRY_VERIFY(requests(h.f, "GET", "/players/me") >= std::min(i, reads));
            QTest::qWait(20);
        }
        QTRY_VERIFY(!h.session().paying);
        QCOMPARE(requests(h.f, "GET", "/players/me"), reads);
        QVERIFY(!h.session().yearly_switch);
        QVERIFY(h.session().payment_opened_at);
        // The plan ends up yearly in both rows. When the server never reports it, the date stays
        // at 1 June although the ten monthly answers said December, so those answers did not
        // replace the date.
        QCOMPARE(h.session().plan->plan, std::optional<std::string>("yearly"));
        const auto day = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(h.session().plan->paid_until.seconds));
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
        QCOMPARE(QString(text), until);
    }

    void a_refused_switch_shows_why_and_drops_the_offer() {
        Home h;
        h.session().yearly_switch = morvane_api::types::YearlySwitch{"30.00", "6.00", "USD", JUNE};
        // After a refusal there is nothing to wait for: the offer goes, the reason stays as the
        // message, and no player record is read.
        h.f.server.answer("POST", "/payments/yearly", refusal("signed_out_elsewhere", 409));
        h.shell->pay(int(plan::Action::ConfirmYearly));
        QTRY_VERIFY(!h.session().paying);
        QVERIFY(!h.session().yearly_switch);
        QVERIFY(!h.message().isEmpty());
        QCOMPARE(requests(h.f, "GET", "/players/me"), 0);
    }

    void the_plan_is_read_again_within_30_minutes_of_a_payment_page() {
        Home h;
        h.f.server.answer("GET", "/players/me", data(own("yearly")));
        h.shell->reread_plan();
        QTest::qWait(30);
        QCOMPARE(requests(h.f, "GET", "/players/me"), 0);  // no payment page opened yet
        h.session().payment_opened_at = h.f.clock.now();
        // 29:59 after the page was opened is still inside the window. The one second added further
        // down makes it exactly 30:00, which is already outside, so the limit itself does not
        // count.
        h.f.clock.advance(std::chrono::minutes(29) + std::chrono::seconds(59));
        h.shell->reread_plan();
        QTRY_COMPARE(requests(h.f, "GET", "/players/me"), 1);
        QTRY_VERIFY(h.session().plan.has_value());
        QCOMPARE(h.session().plan->plan, std::optional<std::string>("yearly"));
        h.f.clock.advance(std::chrono::seconds(1));
        h.shell->reread_plan();
        QTest::qWait(50);
        QCOMPARE(requests(h.f, "GET", "/players/me"), 1);
    }
};

QTEST_MAIN(SettingsPaymentsTest)
#include "tst_settings_payments.moc"

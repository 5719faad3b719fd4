#include <QtTest>

#include <memory>
#include <set>

#include "morvane-api/client/client.h"
#include "morvane-api/json/timestamp.h"
#include "morvane-kit/text/text.h"
#include "morvane/admin/admin.h"
#include "morvane/texts/errors.h"
#include "testing/fake_server.h"

using namespace morvane::admin;
using morvane_api::client::Error;
using morvane_testing::Reply;

namespace {

Reply ok(const QByteArray& data) {
    return {200, {{"content-type", "application/json"}}, R"({"success":true,"data":)" + data + "}"};
}
Reply no_data() { return {200, {{"content-type", "application/json"}}, R"({"success":true})"}; }
Reply refusal(const QByteArray& code) {
    return {200, {{"content-type", "application/json"}},
            R"({"success":false,"code":")" + code + R"(","error":"Refused: )" + code + R"("})"};
}
Reply later(Reply reply, int ms) {
    reply.delay_ms = ms;
    return reply;
}

QByteArray stats_for(const QString& period) { return R"({"period":")" + period.toUtf8() + R"("})"; }

// What the page's every GET asks for, the statistics with the period it starts with.
const QStringList FIRST_LOADS = {
    "/admin/ai-opponent/decisions", "/admin/ai-opponent/usage", "/admin/clients/in-use",
    "/admin/email",                 "/admin/games/activity",   "/admin/health",
    "/admin/invites",               "/admin/invites/summary?top=10", "/admin/money",
    "/admin/pictures/reported",     "/admin/players/activity", "/admin/reports",
    "/admin/settings/in-use",       "/admin/social/activity",  "/admin/stats?period=30d",
    "/admin/strangers/activity",    "/admin/subscriptions",
};

QString target(const morvane_testing::Request& r) { return QString::fromUtf8(r.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)); }

// The shell as far as the page sees it: it hears each failure after the update.
struct Shell : QObject {
    std::vector<Error> heard;
    explicit Shell(Admin& page) {
        connect(&page, &Admin::failed, this, [this](const Failed& f) { heard.push_back(f.error); }, Qt::QueuedConnection);
    }
};

struct Page {
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;
    std::unique_ptr<Shell> shell;

    // Every load answers without data; the statistics by the period asked.
    Page() {
        server.start();
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made).signed_in("token"));
        for (const QString& load : FIRST_LOADS) server.answer("GET", QUrl(load).path(), no_data());
        server.answer_with("GET", "/admin/stats", [](const morvane_testing::Request& r) {
            return ok(stats_for(r.query_value("period")));
        });
    }
    Admin& open(std::optional<std::string> game = std::nullopt) {
        admin = std::make_unique<Admin>(*client, std::move(game));
        shell = std::make_unique<Shell>(*admin);
        return *admin;
    }
    // Lets every answer of the first loads arrive.
    void settle() {
        QVERIFY(server.wait_for_requests(FIRST_LOADS.size()));
        QTRY_VERIFY(admin->stats() && admin->paid() && admin->health() && !admin->loading_stats());
        QTest::qWait(30);
    }
    QStringList asked_since(int first) const {
        QStringList out;
        for (int i = first; i < server.requests().size(); ++i) out << target(server.requests()[i]);
        return out;
    }
};

morvane_api::json::Timestamp at(const char* text) { return *morvane_api::json::parse_timestamp(text); }

}  // namespace

class AdminPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        morvane_kit::text::set_language("en");
        qRegisterMetaType<Failed>();
    }

    // ---- creation and loads

    void a_new_page_starts_every_load_once() {
        Page p;
        Admin& admin = p.open();
        QCOMPARE(admin.period(), StatsPeriod::Month);
        QVERIFY(!admin.stats() && !admin.found() && admin.finder_text_value().empty());
        QVERIFY(admin.loading_stats());
        p.settle();
        QStringList asked = p.asked_since(0);
        for (const auto& r : p.server.requests()) QCOMPARE(r.method, QByteArray("GET"));
        asked.sort();
        QCOMPARE(asked, FIRST_LOADS);
        // Answers without data are empty records: present, and no failure.
        QVERIFY(admin.money() && admin.money()->plans.empty());
        QVERIFY(admin.paid() && admin.paid()->accounts.empty());
        QVERIFY(admin.decisions() && admin.pictures() && admin.reports() && admin.invites().summary);
        QVERIFY(admin.activity() && admin.game_activity() && admin.strangers() && admin.social());
        QVERIFY(admin.settings_use() && admin.clients() && admin.email() && admin.ai_usage());
        QCOMPARE(admin.stats()->period, std::string("30d"));
        QVERIFY(p.shell->heard.empty());
        // Switching modes sends nothing.
        admin.pickGame("chess");
        admin.backToReport();
        QTest::qWait(50);
        QCOMPARE(p.server.requests().size(), FIRST_LOADS.size());
    }

    // A failing load tells the shell, except the two the page keeps quiet about.
    void failing_loads_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("heard");
        QTest::newRow("health") << "/admin/health" << true;
        QTest::newRow("money") << "/admin/money" << true;
        QTest::newRow("paid accounts") << "/admin/subscriptions" << false;
        QTest::newRow("decisions") << "/admin/ai-opponent/decisions" << false;
    }
    void failing_loads() {
        QFETCH(QString, path);
        QFETCH(bool, heard);
        Page p;
        p.server.answer("GET", path, refusal("broken"));
        Admin& admin = p.open();
        QVERIFY(p.server.wait_for_requests(FIRST_LOADS.size()));
        QTRY_VERIFY(admin.stats() && admin.email() && admin.invites().place);
        QTest::qWait(100);
        QCOMPARE(p.shell->heard.size(), std::size_t(heard ? 1 : 0));
        if (heard) QCOMPARE(p.shell->heard[0].get<Error::Server>()->code, std::string("broken"));
        if (path == "/admin/health") QVERIFY(!admin.health());
        if (path == "/admin/subscriptions") QVERIFY(!admin.paid());
        if (path == "/admin/ai-opponent/decisions") QVERIFY(!admin.decisions());
    }

    void a_page_gone_drops_late_answers() {
        Page p;
        for (const QString& load : FIRST_LOADS) p.server.answer("GET", QUrl(load).path(), later(refusal("late"), 150));
        p.open();
        QVERIFY(p.server.wait_for_requests(1));
        p.admin.reset();
        // The answers still come, and find no page.
        QVERIFY(p.server.wait_for_requests(FIRST_LOADS.size()));
        QTest::qWait(400);
        QVERIFY(p.shell->heard.empty());
    }

    // ---- the statistics period

    void a_new_period_reloads_the_stats_and_dims_the_old_ones() {
        Page p;
        Admin& admin = p.open();
        p.settle();
        p.server.answer_with("GET", "/admin/stats", [](const morvane_testing::Request& r) {
            return later(ok(stats_for(r.query_value("period"))), 150);
        });
        const int before = p.server.requests().size();
        admin.choosePeriod("7d");
        QCOMPARE(admin.period(), StatsPeriod::Week);
        QVERIFY(admin.reloading());
        QCOMPARE(admin.stats()->period, std::string("30d"));  // kept while the new ones load
        QVERIFY(p.server.wait_for_requests(before + 1));
        QCOMPARE(p.asked_since(before), QStringList{"/admin/stats?period=7d"});
        QTRY_VERIFY(!admin.reloading());
        QCOMPARE(admin.stats()->period, std::string("7d"));
        // The chosen period again: nothing is sent.
        QSignalSpy changes(&admin, &Admin::changed);
        admin.choosePeriod("7d");
        QTest::qWait(100);
        QCOMPARE(p.server.requests().size(), before + 1);
        QCOMPARE(changes.size(), 0);
    }

    // The older period answers last and must not land.
    void only_the_latest_period_lands() {
        Page p;
        Admin& admin = p.open();
        p.settle();
        p.server.answer_with("GET", "/admin/stats", [](const morvane_testing::Request& r) {
            const QString period = r.query_value("period");
            return later(ok(stats_for(period)), period == "7d" ? 250 : 20);
        });
        const int before = p.server.requests().size();
        admin.choosePeriod("7d");
        admin.choosePeriod("all");
        QVERIFY(p.server.wait_for_requests(before + 2));
        QTRY_VERIFY(!admin.loading_stats());
        QTest::qWait(400);
        QCOMPARE(admin.stats()->period, std::string("all"));
        QVERIFY(p.shell->heard.empty());
    }

    void phrases_and_keys_of_the_periods() {
        QCOMPARE(key(StatsPeriod::Week), std::string_view("7d"));
        QCOMPARE(phrase(StatsPeriod::All), std::string("since the start"));
        QCOMPARE(phrase(StatsPeriod::Month), std::string("in the last 30 days"));
        QVERIFY(!period_of("90d"));
    }

    // ---- failures as the shell hears them

    void failures_reach_the_shell_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not an admin") << 200 << QByteArray(R"({"success":false,"code":"not_an_admin","error":"Operators only."})")
                                      << "not_an_admin" << "";
        QTest::newRow("signed out") << 200 << QByteArray(R"({"success":false,"code":"signed_out","error":"Gone."})")
                                    << "signed_out" << "You are signed out. Sign in again.";
        QTest::newRow("no data") << 200 << QByteArray(R"({"success":true})") << "empty"
                                 << "The server sent an answer the app cannot read";
    }
    void failures_reach_the_shell() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        Page p;
        Admin& admin = p.open();
        p.settle();
        p.server.answer("GET", "/admin/stats", {status, {{"content-type", "application/json"}}, body});
        admin.choose(StatsPeriod::All);
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(1));
        QTest::qWait(50);
        QCOMPARE(p.shell->heard.size(), std::size_t(1));
        const Error& e = p.shell->heard[0];
        if (kind == "not_an_admin") QCOMPARE(e.get<Error::Server>()->code, std::string("not_an_admin"));
        if (kind == "signed_out") QVERIFY(e.is<Error::SignedOut>());
        if (kind == "empty") QVERIFY(e.is<Error::Empty>());
        if (!shown.isEmpty()) QCOMPARE(QString::fromStdString(morvane::errors::text(e)), shown);
        // The figures on screen stay; the load has ended.
        QCOMPARE(admin.stats()->period, std::string("30d"));
        QVERIFY(!admin.loading_stats() && !admin.reloading());
    }

    void a_failed_first_load_keeps_loading_and_asks_no_more() {
        Page p;
        p.server.answer("GET", "/admin/stats", {503, {}, "down"});
        Admin& admin = p.open();
        QVERIFY(p.server.wait_for_requests(FIRST_LOADS.size()));
        QTRY_VERIFY(!admin.loading_stats());
        QTest::qWait(100);
        QVERIFY(!admin.stats_shown());
        QCOMPARE(p.server.requests().size(), FIRST_LOADS.size());
        QCOMPARE(p.shell->heard.size(), std::size_t(1));
    }

    // ---- the head and the modes

    void the_head_follows_the_mode() {
        Page p;
        Admin& admin = p.open();
        Known chess;
        chess.key = "chess";
        chess.name = "Chess";
        Known solo;
        solo.key = "klondike";
        solo.name = "Klondike";
        solo.single_player = true;
        admin.set_known({chess, solo});

        PageHead h = admin.head();
        QCOMPARE(h.back_id, std::string("admin-back"));
        QCOMPARE(h.back_label, std::string("Back"));
        QCOMPARE(h.title, std::string("Admin"));
        QVERIFY(h.tags.empty());

        admin.pickGame("klondike");
        h = admin.head();
        QCOMPARE(h.back_id, std::string("admin-report"));
        QCOMPARE(h.back_label, std::string("Admin"));
        QCOMPARE(h.back_icon, std::string("chevron-left"));
        QCOMPARE(h.title, std::string("Klondike"));
        QCOMPARE(h.subtitle, std::string("A single-player game is never stalled and has no claim."));
        QCOMPARE(h.tags.size(), std::size_t(1));

        admin.pickGame("chess");
        QCOMPARE(admin.head().subtitle, std::string("Every game of this kind, computed live."));
        // A key nobody knows shows itself, its figures all zero.
        admin.pickGame("nine-men");
        QCOMPARE(admin.head().title, std::string("nine-men"));
        QCOMPARE(admin.game_stats(), morvane_api::stats::GameTypeStats{});
        // The shell's Back leaves the game first, then closes.
        QVERIFY(admin.back());
        QVERIFY(!admin.game());
        QVERIFY(!admin.back());
    }

    void a_page_can_open_on_a_game() {
        Page p;
        Admin& admin = p.open("chess");
        QVERIFY(admin.game_mode());
        QCOMPARE(admin.head().title, std::string("chess"));
    }

    void the_picker_marks_the_chosen_period() {
        Page p;
        Admin& admin = p.open();
        QCOMPARE(admin.periods()->count(), 3);
        QStringList ids, labels;
        for (const auto& item : admin.periods()->items()) {
            ids << item.values["id"].toString();
            labels << item.values["label"].toString();
        }
        QCOMPARE(ids, (QStringList{"7d", "30d", "all"}));
        QCOMPARE(labels, (QStringList{"Last 7 days", "Last 30 days", "All time"}));
        QVERIFY(admin.periods()->items()[1].values["selected"].toBool());
        admin.choose(StatsPeriod::All);
        QTRY_VERIFY(admin.periods()->items()[2].values["selected"].toBool());
        QVERIFY(!admin.periods()->items()[1].values["selected"].toBool());
    }

    void outcome_colours_follow_the_theme() {
        QCOMPARE(outcome_colours(true), (std::array<std::uint32_t, 4>{0x4cb784, 0xe0735a, 0xd6aa45, 0x6a98ee}));
        QCOMPARE(outcome_colours(false), (std::array<std::uint32_t, 4>{0x2f9a68, 0xc8553b, 0xb88a1c, 0x3f75d6}));
    }
};

QTEST_MAIN(AdminPageTest)
#include "tst_admin_page.moc"

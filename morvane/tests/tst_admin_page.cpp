/*
 * Drives the Admin object without a window and checks the requests it sends, the state it keeps
 * and the values it prepares for drawing. A Page scripts a fake server, open() creates the Admin
 * and so starts its loads, and settle() waits until they are in. Tests then act on the Admin and
 * compare the requests sent since a remembered index. A Shell collects the failures the Admin
 * reports, through the event loop, so a test must let that loop run before counting them. Answers
 * for the first loads have to be scripted before open().
 */
#include <QtTest>

#include <memory>
#include <set>

#include "morvane-api/client/client.h"
#include "morvane-api/json/timestamp.h"
#include "morvane-kit/text/text.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/loaded_rows.h"
#include "morvane/tests/failed_answers.h"
#include "morvane/texts/errors.h"
#include "testing/fake_server.h"

using namespace morvane::admin;
using morvane_api::client::Error;
using morvane_testing::Reply;
using morvane_testing::ok;
using morvane_testing::no_data;

namespace {

// A refusal travels with HTTP status 200 and is told only by the body. With the code "broken" the
// body reads success false, code "broken" and error "Refused: broken".
Reply refusal(const QByteArray& code) {
    return {200, {{"content-type", "application/json"}},
            R"({"success":false,"code":")" + code + R"(","error":"Refused: )" + code + R"("})"};
}
// Takes the reply by value and returns the changed copy. The delay keeps a request open long
// enough to check the state in between.
Reply later(Reply reply, int ms) {
    reply.delay_ms = ms;
    return reply;
}

// Echoes the period asked for, so a test can tell which request's answer landed.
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

// Keeps path and query in encoded form, so tests see the percent-encoding as it was sent, and
// drops the host and port, which belong to the fake server.
QString target(const morvane_testing::Request& r) { return QString::fromUtf8(r.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)); }

// The shell as far as the page sees it: it hears each failure after the update.
struct Shell : QObject {
    std::vector<Error> heard;
    explicit Shell(Admin& page) {
        // The queued connection runs this from the event loop, after the signal's emitter has
        // returned. With this as context, the connection ends when the shell is destroyed.
        connect(&page, &Admin::failed, this, [this](const Failed& f) { heard.push_back(f.error); }, Qt::QueuedConnection);
    }
};

// The shell is declared last and so destroyed first, then the Admin, then the client it was built
// on, and the server at the end.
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
        // Answers are registered by path, so path() cuts the query off:
        // "/admin/invites/summary?top=10" becomes "/admin/invites/summary".
        for (const QString& load : FIRST_LOADS) server.answer("GET", QUrl(load).path(), no_data());
        // Has to follow the loop, which gave this path an answer without data; for the statistics
        // that would be a failure.
        server.answer_with("GET", "/admin/stats", [](const morvane_testing::Request& r) {
            return ok(stats_for(r.query_value("period")));
        });
    }
    // Loads start as soon as the Admin is made. The shell connects before control returns to the
    // event loop, so it misses no failure of an answer.
    Admin& open(std::optional<std::string> game = std::nullopt) {
        admin = std::make_unique<Admin>(*client, std::move(game));
        shell = std::make_unique<Shell>(*admin);
        return *admin;
    }
    // Lets every answer of the first loads arrive.
    void settle() {
        QVERIFY(server.wait_for_requests(FIRST_LOADS.size()));
        // Needs the statistics, the paid list and the health record to arrive, so a test that
        // makes one of these fail has to wait in its own way.
        QTRY_VERIFY(admin->stats() && admin->paid() && admin->health() && !admin->loading_stats());
        // The other answers have no condition of their own here; this short wait lets them in.
        QTest::qWait(30);
    }
    // Take requests().size() before acting and pass it here: the result is what was sent from then
    // on, in order.
    QStringList asked_since(int first) const {
        QStringList out;
        for (int i = first; i < server.requests().size(); ++i) out << target(server.requests()[i]);
        return out;
    }
};

// Dereferences the parse result unchecked, so the text must be a valid timestamp.
morvane_api::json::Timestamp at(const char* text) { return *morvane_api::json::parse_timestamp(text); }

}  // namespace

// A test that talks to the server builds its own Page, so request counts and scripted answers
// start afresh each time.
class AdminPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        morvane_kit::text::set_language("en");
        // Shell's queued connection keeps a copy of Failed until it is delivered, which needs the
        // type known to Qt's meta-type system.
        qRegisterMetaType<Failed>();
    }

    // ---- creation and loads

    void a_new_page_starts_every_load_once() {
        Page p;
        Admin& admin = p.open();
        QCOMPARE(admin.period(), StatsPeriod::Month);
        // Checked before the event loop has run, so no answer can have landed yet.
        QVERIFY(!admin.stats() && !admin.found() && admin.finder_text_value().empty());
        QVERIFY(admin.loading_stats());
        p.settle();
        QStringList asked = p.asked_since(0);
        for (const auto& r : p.server.requests()) QCOMPARE(r.method, QByteArray("GET"));
        // The requests may reach the server in any order. FIRST_LOADS is written in sorted order,
        // so sorting this side is enough.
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
        // Gives a request sent by mistake the time to arrive before the count is compared.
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
        // Replaces the answer the Page constructor gave this path, and must come before open()
        // sends the request.
        p.server.answer("GET", path, refusal("broken"));
        Admin& admin = p.open();
        QVERIFY(p.server.wait_for_requests(FIRST_LOADS.size()));
        // Waits on three records that no row of the data makes fail. settle() would not do, as it
        // needs health and the paid list.
        QTRY_VERIFY(admin.stats() && admin.email() && admin.invites().place);
        // The shell hears failures late and some rows expect silence, so time must pass before
        // counting.
        QTest::qWait(100);
        QCOMPARE(p.shell->heard.size(), std::size_t(heard ? 1 : 0));
        if (heard) QCOMPARE(p.shell->heard[0].get<Error::Server>()->code, std::string("broken"));
        // Heard or not, a load that failed leaves its record absent instead of an empty one.
        if (path == "/admin/health") QVERIFY(!admin.health());
        if (path == "/admin/subscriptions") QVERIFY(!admin.paid());
        if (path == "/admin/ai-opponent/decisions") QVERIFY(!admin.decisions());
    }

    // Destroys the Admin while its requests are still open. The shell stays, so any failure still
    // reported would be seen.
    void a_page_gone_drops_late_answers() {
        Page p;
        // Refusals are used because they would be heard if the page were there, and the 150 ms
        // delay keeps them on their way while it goes.
        for (const QString& load : FIRST_LOADS) p.server.answer("GET", QUrl(load).path(), later(refusal("late"), 150));
        p.open();
        // Makes sure at least one request is out before the Admin is destroyed.
        QVERIFY(p.server.wait_for_requests(1));
        p.admin.reset();
        // The answers still come, and find no page.
        QVERIFY(p.server.wait_for_requests(FIRST_LOADS.size()));
        // Longer than the 150 ms delay, so the answers have had time to come back.
        QTest::qWait(400);
        QVERIFY(p.shell->heard.empty());
    }

    // ---- rows taken from the loaded records

    void day_labels_keep_the_rows_order() {
        morvane_api::activity::PlayerActivity activity;
        // No days give no labels, which the drawing code must be ready for.
        QVERIFY(day_labels(activity.days).empty());
        activity.days.resize(2);
        activity.days[0].day = "2026-12-01";
        activity.days[1].day = "2026-12-02";
        QCOMPARE(day_labels(activity.days), (std::vector<std::string>{"2026-12-01", "2026-12-02"}));
    }

    // The systems are fixed at 6 Linux and 2 Windows. With 8 players that is 6/8 = 75% and 2/8 =
    // 25%; with 0 players there is nothing to divide by and a dash stands in.
    void os_rows_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint64>("players");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("shares of the kind") << "desktop" << quint64(8) << QStringList{"Linux 75%", "Windows 25%"};
        QTest::newRow("a kind with no players") << "desktop" << quint64(0) << QStringList{"Linux –", "Windows –"};
    }
    void os_rows() {
        QFETCH(QString, kind);
        QFETCH(quint64, players);
        QFETCH(QStringList, rows);
        morvane_api::activity::KindInUse k;
        k.kind = kind.toStdString();
        k.players = players;
        k.systems = {{"linux", 6}, {"windows", 2}};
        QStringList shown;
        // The full qualification is needed: inside this class the plain name finds the test slot
        // os_rows.
        for (const auto& r : morvane::admin::os_rows(k)) shown << QString::fromStdString(r.label + " " + r.text);
        QCOMPARE(shown, rows);
    }

    // ---- the statistics period

    void a_new_period_reloads_the_stats_and_dims_the_old_ones() {
        Page p;
        Admin& admin = p.open();
        p.settle();
        // Slows the answers to 150 ms, so that the time between the choice and the new figures can
        // be observed.
        p.server.answer_with("GET", "/admin/stats", [](const morvane_testing::Request& r) {
            return later(ok(stats_for(r.query_value("period"))), 150);
        });
        const int before = p.server.requests().size();
        admin.choosePeriod("7d");
        QCOMPARE(admin.period(), StatsPeriod::Week);
        // Reloading means a load is running while older figures are still there to show.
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
        // Together with the spy this shows the repeated choice does nothing at all: no request and
        // no change signal.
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
            // The period asked first takes 250 ms and the one asked second 20 ms, so the answers
            // come in reverse order.
            return later(ok(stats_for(period)), period == "7d" ? 250 : 20);
        });
        const int before = p.server.requests().size();
        admin.choosePeriod("7d");
        admin.choosePeriod("all");
        QVERIFY(p.server.wait_for_requests(before + 2));
        // Loading ends with the answer of the latest choice, even though the older request is
        // still open.
        QTRY_VERIFY(!admin.loading_stats());
        // Outlasts the 250 ms answer, so it has come in by the time the period is compared.
        QTest::qWait(400);
        QCOMPARE(admin.stats()->period, std::string("all"));
        // An outdated answer is dropped without being reported as a failure.
        QVERIFY(p.shell->heard.empty());
    }

    void phrases_and_keys_of_the_periods() {
        QCOMPARE(key(StatsPeriod::Week), std::string_view("7d"));
        QCOMPARE(phrase(StatsPeriod::All), std::string("since the start"));
        QCOMPARE(phrase(StatsPeriod::Month), std::string("in the last 30 days"));
        // A key that names no period gives an empty optional and does not fall back to a default.
        QVERIFY(!period_of("90d"));
    }

    // ---- failures as the shell hears them

    void failures_reach_the_shell_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        // An empty last column means the shown text is not compared for this row, only the kind of
        // error.
        QTest::newRow("not an admin") << 200 << QByteArray(R"({"success":false,"code":"not_an_admin","error":"Operators only."})")
                                      << "not_an_admin" << "";
        QTest::newRow("signed out") << 200 << QByteArray(R"({"success":false,"code":"signed_out","error":"Gone."})")
                                    << "signed_out" << "You are signed out. Sign in again.";
        // Success without data is a failure for the statistics, unlike several other loads, which
        // take it as an empty record.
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
        // All first loads are done before the bad answer is scripted, so the one failure heard can
        // only come from the period change.
        p.settle();
        p.server.answer("GET", "/admin/stats", {status, {{"content-type", "application/json"}}, body});
        // Choosing another period is what makes the Admin ask for the statistics again.
        admin.choose(StatsPeriod::All);
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(1));
        // The comparison is repeated after a pause to catch a failure that is told twice.
        QTest::qWait(50);
        QCOMPARE(p.shell->heard.size(), std::size_t(1));
        const Error& e = p.shell->heard[0];
        if (kind == "not_an_admin") QCOMPARE(e.get<Error::Server>()->code, std::string("not_an_admin"));
        if (kind == "signed_out") QVERIFY(e.is<Error::SignedOut>());
        if (kind == "empty") QVERIFY(e.is<Error::Empty>());
        if (!shown.isEmpty()) QCOMPARE(QString::fromStdString(morvane::errors::text(e)), shown);
        // The figures on screen stay; the load has ended.
        QCOMPARE(admin.stats()->period, std::string("30d"));
        // A failed reload must clear both flags, or the old figures would stay dimmed.
        QVERIFY(!admin.loading_stats() && !admin.reloading());
    }

    // A failed first load says why in the statistics' place, asks nothing by itself,
    // and "Try again" asks again, with the loading line while it does.
    void a_failed_first_load_shows_why_until_asked_again() {
        Page p;
        // The body is HTML and not the JSON the client expects, so the error is about an
        // unreadable answer.
        p.server.answer("GET", "/admin/stats", {503, {}, "<html>down</html>"});
        Admin& admin = p.open();
        QVERIFY(p.server.wait_for_requests(FIRST_LOADS.size()));
        // settle() would wait for statistics that never come here, so the end of the load is
        // awaited instead.
        QTRY_VERIFY(!admin.loading_stats());
        QTest::qWait(100);
        QVERIFY(!admin.stats_shown());
        // The server answered: its answer could not be read, the network was fine.
        QCOMPARE(admin.stats_failure_text(), QString("The server sent an answer the app cannot read"));
        // The count has not grown, so the Admin did not retry on its own.
        QCOMPARE(p.server.requests().size(), FIRST_LOADS.size());
        QCOMPARE(p.shell->heard.size(), std::size_t(1));

        // Replaces the failing answer; the 100 ms delay leaves time to see the loading state.
        p.server.answer("GET", "/admin/stats", later(ok(stats_for("30d")), 100));
        admin.retryStats();
        QVERIFY(admin.loading_stats());
        // The reason disappears as soon as the new request starts, not when it succeeds.
        QCOMPARE(admin.stats_failure_text(), QString());
        QTRY_VERIFY(admin.stats_shown());
        QCOMPARE(admin.stats_failure_text(), QString());
        // One press gives exactly one more request, for the statistics alone.
        QCOMPARE(p.server.requests().size(), FIRST_LOADS.size() + 1);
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
        // This flag is what changes the subtitle below, since such games are never stalled or
        // claimed.
        solo.single_player = true;
        admin.set_known({chess, solo});

        // No game is chosen yet, so the head is that of the whole service and its button closes
        // the page.
        PageHead h = admin.head();
        QCOMPARE(h.back_id, std::string("admin-back"));
        QCOMPARE(h.back_label, std::string("Back"));
        QCOMPARE(h.title, std::string("Admin"));
        QVERIFY(h.tags.empty());

        admin.pickGame("klondike");
        h = admin.head();
        // With a game chosen the button gets another id, label and icon, because it now leads back
        // to the report.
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
        // The name is looked up among the known games, and the key itself is the fallback.
        QCOMPARE(admin.head().title, std::string("nine-men"));
        QCOMPARE(admin.game_stats(), morvane_api::stats::GameTypeStats{});
        // The shell's Back leaves the game first, then closes.
        QVERIFY(admin.back());
        QVERIFY(!admin.game());
        QVERIFY(!admin.back());
    }

    // A section whose record did not load keeps its place: its title and why, with a
    // Try again that asks for that record alone; once it comes the section shows it.
    void a_section_that_fails_says_why_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("kind");
        // One row for each kind of bad answer, all on the activity section; the sections after it
        // are tried with a single kind each.
        for (const auto& kind : failed_answers::kinds())
            QTest::newRow(qPrintable("activity, " + kind)) << "/admin/players/activity" << "activity"
                                                           << "PLAYERS, LAST 30 DAYS" << kind;
        QTest::newRow("money, refused") << "/admin/money" << "money" << "WREN AND MONEY, LAST 30 DAYS" << "refused";
        QTest::newRow("email, cut json") << "/admin/email" << "email" << "EMAIL, LAST 30 DAYS" << "cut json";
        // Its record holds both kinds of client: one title for the two.
        QTest::newRow("clients, html 500") << "/admin/clients/in-use" << "clients" << "WEB AND APP IN USE, LAST 30 DAYS"
                                           << "html 500";
    }
    void a_section_that_fails_says_why() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, kind);
        Page p;
        // Both bodies are valid JSON with unusable content: days is a number in the first, and a
        // day that is no date in the second.
        p.server.answer("GET", path, failed_answers::answer(kind, R"({"days":7})", R"({"days":[{"day":"@@"}]})"));
        Admin& admin = p.open();
        p.settle();
        // Its blocks as the page draws them: "label:…", "failed:…" or the kind alone.
        const auto drawn = [&] {
            // Reads the model the page draws from, so a state that changed without reaching the
            // rows would be noticed.
            QStringList out;
            for (const auto& item : admin.sections_model()->items()) {
                // Keys start with the section's name and a hyphen, which picks out this section's
                // blocks from the shared list.
                if (!item.key.startsWith(name + "-")) continue;
                const auto kind_of = item.values.value("kind").toString();
                out << (kind_of == "label" || kind_of == "failed" ? kind_of + ":" + item.values.value("text").toString()
                                                                  : kind_of);
            }
            return out;
        };
        // Exactly two blocks may remain, the title and the reason, with nothing drawn from the
        // broken record.
        QTRY_COMPARE(drawn(), (QStringList{"label:" + title, "failed:" + failed_answers::shown(kind)}));
        QCOMPARE(admin.section_failures().at(name.toStdString()), failed_answers::shown(kind).toStdString());
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(1));

        p.server.answer("GET", path, no_data());
        // Remembered after the first loads, so the retry's single request can be told from them.
        const int asked = int(p.server.requests().size());
        admin.retrySection(name);
        // The failure entry goes once the section has loaded, even if the record that came is
        // empty.
        QTRY_VERIFY(admin.section_failures().empty());
        QTRY_COMPARE(p.asked_since(asked), QStringList{path});
        // An empty record: the section stays away, as any that loaded nothing; the
        // clients' note on how players are counted stands even then.
        QTRY_COMPARE(drawn(), name == "clients" ? QStringList{"note"} : QStringList{});
        // Still the one failure from the first load; a successful retry adds none.
        QCOMPARE(p.shell->heard.size(), std::size_t(1));
    }

    // The report waits for the statistics; the sections show what has loaded, in the
    // page's order, and only for the whole service.
    void the_statistics_area_follows_the_mode() {
        Page p;
        Admin& admin = p.open();
        // Without statistics there is no report to build, so the list is empty and not filled with
        // zeros.
        QVERIFY(admin.report_blocks().empty());
        p.settle();
        const auto labels = [](const Blocks& blocks) {
            QStringList out;
            for (const auto& b : blocks)
                if (const auto* l = std::get_if<LabelBlock>(&b)) out << QString::fromStdString(l->text);
            return out;
        };
        // Empty records: the day sections stay away, all but the strangers'.
        QCOMPARE(labels(admin.section_blocks()), (QStringList{"STRANGERS, LAST 30 DAYS", "SETTINGS IN USE"}));
        // The whole-service report has a fixed shape here: with empty figures it still makes 12
        // blocks.
        QCOMPARE(int(admin.report_blocks().size()), 12);
        QCOMPARE(admin.sections_look().size(), int(admin.section_blocks().size()));
        admin.pickGame("chess");
        // The sections cover the whole service, so choosing a game empties them while the report
        // switches to that game's figures.
        QVERIFY(admin.section_blocks().empty());
        QCOMPARE(labels(admin.report_blocks()).first(), QString("0 GAMES STARTED IN THE LAST 30 DAYS"));
        admin.backToReport();
        QCOMPARE(labels(admin.report_blocks()).first(), QString("RIGHT NOW"));
        // The drawn lists follow, and a change elsewhere on the page leaves their rows be.
        QCOMPARE(admin.sections_model()->count(), int(admin.section_blocks().size()));
        QCOMPARE(admin.report_model()->count(), 12);
        // The spies are made only after the mode changes above, so they count nothing but the
        // effect of the finder text.
        QSignalSpy changed(admin.report_model(), &QAbstractItemModel::dataChanged);
        QSignalSpy moved(admin.sections_model(), &QAbstractItemModel::rowsRemoved);
        admin.setFinderText("K7Q2");
        // Typing in the finder must not rewrite report rows, and the sections must not be removed
        // and rebuilt either.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(moved.count(), 0);
    }

    // The game is given at creation and no list of known games is set, so the title is the key
    // "chess" and not the name "Chess".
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
        // The month is the period a new page starts with, and it stands second in the list.
        QVERIFY(admin.periods()->items()[1].values["selected"].toBool());
        admin.choose(StatsPeriod::All);
        // The rows may be refreshed later than the choice, so the new mark is polled for. Once it
        // is there the old one must be gone.
        QTRY_VERIFY(admin.periods()->items()[2].values["selected"].toBool());
        QVERIFY(!admin.periods()->items()[1].values["selected"].toBool());
    }

    // ---- the finder

    void a_blank_finder_sends_nothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("tabs and newline") << "\t \n";
    }
    void a_blank_finder_sends_nothing() {
        QFETCH(QString, text);
        Page p;
        Admin& admin = p.open();
        p.settle();
        QSignalSpy changes(&admin, &Admin::changed);
        admin.setFinderText(text);
        // Setting the text may announce a change of its own; that is let through and cleared, so
        // the spy counts only what Enter causes.
        QTest::qWait(20);
        changes.clear();
        admin.finderEnter();
        QTest::qWait(100);
        QCOMPARE(p.server.requests().size(), FIRST_LOADS.size());
        // A blank search stops before any state changes, so there is no request and no signal.
        QCOMPARE(changes.size(), 0);
        QVERIFY(!admin.finding());
    }

    void the_code_is_sent_trimmed_and_encoded_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("padded, lower case kept") << "  k7q2m9xd \t" << "/admin/players/find?player_code=k7q2m9xd";
        QTest::newRow("hyphen kept") << "K7Q2-M9XD" << "/admin/players/find?player_code=K7Q2-M9XD";
        // Only the outer spaces are trimmed. Inside, the space becomes %20 and / ? & = become %2F
        // %3F %26 %3D, so the text stays one parameter value and cannot start another.
        QTest::newRow("reserved characters") << " a b/c?d&e=f " << "/admin/players/find?player_code=a%20b%2Fc%3Fd%26e%3Df";
        // The letter is encoded by its UTF-8 bytes, C3 and A5.
        QTest::newRow("non-ASCII") << "å" << "/admin/players/find?player_code=%C3%A5";
    }
    void the_code_is_sent_trimmed_and_encoded() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        Page p;
        p.server.answer("GET", "/admin/players/find",
                        ok(R"({"name":"Ann","player_code":"K7Q2-M9XD","created_at":"2026-03-05T10:00:00Z","picture_uploaded":true})"));
        Admin& admin = p.open();
        p.settle();
        admin.setFinderText(typed);
        admin.find();
        // Holds as soon as find() returns, before any answer, and the button is disabled with it.
        QVERIFY(admin.finding());
        QVERIFY(!admin.finder_look()["findEnabled"].toBool());
        QVERIFY(p.server.wait_for_requests(FIRST_LOADS.size() + 1));
        // The first loads take up the earlier indexes, so the search is the first request after
        // them.
        QCOMPARE(p.asked_since(FIRST_LOADS.size()), QStringList{sent});
        QTRY_VERIFY(admin.found());
        QVERIFY(!admin.finding());
        QCOMPARE(admin.finder_text(), typed);  // the field keeps its text
        const QVariantMap look = admin.finder_look();
        QCOMPARE(look["name"].toString(), QString("Ann"));
        QCOMPARE(look["made"].toString(), QString("Account made 5 March 2026"));
        // The answer says the picture was uploaded, which is what offers its removal.
        QVERIFY(look["removeShown"].toBool());
        // Gifts are offered because settle() has already seen the paid list arrive.
        QVERIFY(look["giftShown"].toBool());
    }

    void a_new_find_clears_the_player_and_a_failed_one_tells_once() {
        Page p;
        // Used up by the first search; the searches after it get the refusal registered next.
        p.server.answer_once("GET", "/admin/players/find", ok(R"({"name":"Ann","player_code":"A1"})"));
        p.server.answer("GET", "/admin/players/find", refusal("not_found"));
        Admin& admin = p.open();
        p.settle();
        admin.setFinderText("A1");
        admin.find();
        QTRY_VERIFY(admin.found());
        QVERIFY(!admin.finder_look()["removeShown"].toBool());  // no uploaded picture
        admin.setFinderText("B2");
        admin.finderEnter();
        // The earlier player is gone at once, so nobody can act on Ann while B2 is being looked
        // up.
        QVERIFY(!admin.found());
        QTRY_VERIFY(!admin.finding());
        QTest::qWait(50);
        QVERIFY(!admin.found());
        QCOMPARE(p.shell->heard.size(), std::size_t(1));
        QCOMPARE(p.shell->heard[0].get<Error::Server>()->code, std::string("not_found"));
        // The failure ends the search and frees the button for another try.
        QVERIFY(admin.finder_look()["findEnabled"].toBool());
    }

    void removing_the_found_picture_sends_once_and_shows_the_answer() {
        Page p;
        p.server.answer("GET", "/admin/players/find",
                        ok(R"({"name":"Ann","player_code":"k7q2m9xd","picture_uploaded":true})"));
        // The 100 ms delay keeps the removal open while the second call is made.
        p.server.answer("POST", "/admin/players/picture/remove",
                        later(ok(R"({"name":"Ann","player_code":"K7Q2-M9XD","picture_uploaded":false})"), 100));
        Admin& admin = p.open();
        p.settle();
        admin.setFinderText("k7q2m9xd");
        admin.find();
        QTRY_VERIFY(admin.found());
        const int before = p.server.requests().size();
        admin.removeFoundPicture();
        QVERIFY(admin.judging());
        QVERIFY(!admin.finder_look()["removeEnabled"].toBool());
        // Ignored, because a removal is already running.
        admin.removeFoundPicture();
        // Two requests are expected: one removal, then a reload of the reported pictures, which
        // the removal may have changed.
        QVERIFY(p.server.wait_for_requests(before + 2));
        QTRY_VERIFY(!admin.judging());
        QTest::qWait(50);
        QCOMPARE(p.asked_since(before), (QStringList{"/admin/players/picture/remove", "/admin/pictures/reported"}));
        // The code sent is the one from the found player's record, in the spelling the server gave
        // it.
        QCOMPARE(p.server.requests()[before].body, QByteArray(R"({"player_code":"k7q2m9xd"})"));
        // The same player by another spelling: the finder shows the server's answer.
        QCOMPARE(admin.found()->player_code, std::string("K7Q2-M9XD"));
        // The answer replaced the found player, and its picture_uploaded is now false.
        QVERIFY(!admin.finder_look()["removeShown"].toBool());
    }

    void a_find_without_data_fails() {
        Page p;
        // A search must name a player, so an answer without data is an Empty failure here and not
        // an empty record.
        p.server.answer("GET", "/admin/players/find", no_data());
        Admin& admin = p.open();
        p.settle();
        admin.setFinderText("A1");
        admin.find();
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(1));
        QVERIFY(p.shell->heard[0].is<Error::Empty>());
        QVERIFY(!admin.found());
    }

    void the_account_date_line_data() {
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date and time") << "2026-03-05T10:00:00Z" << "Account made 5 March 2026";
        QTest::newRow("date alone") << "2026-12-24" << "Account made 24 December 2026";
        // Text that is no date is passed through unchanged, so the operator still sees what the
        // server sent.
        QTest::newRow("no date") << "yesterday" << "yesterday";
        // The form is right but there is no month 13, so the whole original text is shown, time
        // included.
        QTest::newRow("month 13") << "2026-13-05T10:00:00Z" << "2026-13-05T10:00:00Z";
        QTest::newRow("empty") << "" << "";
        // The cut would split a character: the text is read whole, and is no date.
        QTest::newRow("cut inside a character") << "2026-03-0\u00e9Z" << "2026-03-0\u00e9Z";
    }
    void the_account_date_line() {
        QFETCH(QString, created);
        QFETCH(QString, shown);
        // In the row with the accented letter, "2026-03-0" is nine bytes and the letter takes
        // bytes ten and eleven, so a cut at the ten bytes of a full date would halve it.
        QCOMPARE(QString::fromStdString(account_made(created.toStdString())), shown);
    }

    // ---- paid time

    void gift_end_dates_data() {
        QTest::addColumn<QString>("now");
        QTest::addColumn<uint>("months");
        QTest::addColumn<QString>("until");
        // February has no 31st, so the date falls back to the month's last day, while the time of
        // day is kept.
        QTest::newRow("31 January, a month") << "2026-01-31T10:20:30Z" << 1u << "2026-02-28T10:20:30Z";
        QTest::newRow("31 January of a leap year") << "2028-01-31T08:00:00Z" << 1u << "2028-02-29T08:00:00Z";
        // Twelve months on, 2029 is no leap year, so the 29th becomes the 28th.
        QTest::newRow("29 February, a year") << "2028-02-29T23:59:59Z" << 12u << "2029-02-28T23:59:59Z";
        QTest::newRow("December, a month") << "2026-12-15T00:00:00Z" << 1u << "2027-01-15T00:00:00Z";
        // April ends on the 30th. The half second survives the sum and is written with three
        // digits, .500.
        QTest::newRow("31 March, a month") << "2026-03-31T12:00:00.5Z" << 1u << "2026-04-30T12:00:00.500Z";
        // Four thousand million months is about 333 million years, which cannot be given as a
        // date; the start comes back unchanged.
        QTest::newRow("out of reach") << "2026-01-01T00:00:00Z" << 4000000000u << "2026-01-01T00:00:00Z";
    }
    void gift_end_dates() {
        QFETCH(QString, now);
        QFETCH(uint, months);
        QFETCH(QString, until);
        // The bytes made by toUtf8() live until the whole expression ends, which is long enough
        // for at() to read them.
        QCOMPARE(QString::fromStdString(morvane_api::json::format_timestamp(gift_end(at(now.toUtf8().constData()), months))),
                 until);
    }

    void a_gift_is_sent_once_and_the_list_reloads() {
        Page p;
        p.server.answer("POST", "/admin/subscriptions/gift", later(no_data(), 100));
        p.server.answer("GET", "/admin/players/find", ok(R"({"name":"Ann","player_code":"K7Q2-M9XD"})"));
        Admin& admin = p.open();
        // Fixes the time at 31 January 2026, 09:00 UTC. A month from there ends on 28 February at
        // 09:00, which is the until value expected in the body.
        admin.set_clock([] { return std::chrono::system_clock::time_point(std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + std::chrono::hours(9)); });
        p.settle();
        admin.setFinderText("K7Q2-M9XD");
        admin.find();
        QTRY_VERIFY(admin.found());
        const int before = p.server.requests().size();
        admin.giveMonth();
        QVERIFY(admin.gifting());
        QVERIFY(!admin.finder_look()["giftEnabled"].toBool());
        // Giving a month, giving a year and ending a gift share one hold: while the first gift is
        // open these three calls send nothing.
        admin.giveMonth();
        admin.giveYear();
        admin.end_gift("x");
        QVERIFY(p.server.wait_for_requests(before + 1));
        QTRY_VERIFY(!admin.gifting());
        // The second request is the list's reload, which goes out only after the gift has been
        // answered.
        QVERIFY(p.server.wait_for_requests(before + 2));
        QTest::qWait(100);
        QCOMPARE(p.asked_since(before), (QStringList{"/admin/subscriptions/gift", "/admin/subscriptions"}));
        const auto& gift = p.server.requests()[before];
        QCOMPARE(gift.method, QByteArray("POST"));
        // The end date is worked out on this side and sent ready-made, not as a number of months.
        QCOMPARE(gift.body, QByteArray(R"({"player_code":"K7Q2-M9XD","until":"2026-02-28T09:00:00Z"})"));
        QVERIFY(p.shell->heard.empty());
    }

    void a_refused_gift_keeps_the_list() {
        Page p;
        p.server.answer("GET", "/admin/subscriptions", ok(R"({"gift":1,"accounts":[{"id":"s1","name":"Ann","player_code":"A1","provider":"gift","plan":"month","paid_until":"2026-02-01T00:00:00Z"}]})"));
        // The id is part of the path, so this answer matches only the account listed above.
        p.server.answer("POST", "/admin/subscriptions/s1/end", refusal("too_late"));
        Admin& admin = p.open();
        p.settle();
        const int before = p.server.requests().size();
        admin.endGift("s1");
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(1));
        QTest::qWait(100);
        // A refusal changed nothing on the server, so the list is not asked for again.
        QCOMPARE(p.asked_since(before), QStringList{"/admin/subscriptions/s1/end"});
        QVERIFY(!admin.gifting());
        // The accounts loaded before stay on screen after the refusal.
        QCOMPARE(admin.paid()->accounts.size(), std::size_t(1));
    }

    void the_end_path_is_encoded() {
        Page p;
        Admin& admin = p.open();
        p.settle();
        const int before = p.server.requests().size();
        // The slash in the id must become %2F, otherwise it would split into a further path
        // segment and name another address.
        admin.end_gift("a b/c");
        QVERIFY(p.server.wait_for_requests(before + 1));
        QCOMPARE(p.asked_since(before), QStringList{"/admin/subscriptions/a%20b%2Fc/end"});
        QCOMPARE(p.server.requests()[before].method, QByteArray("POST"));
        QVERIFY(p.server.requests()[before].body.isEmpty());
    }

    void the_paid_card_data() {
        QTest::addColumn<QByteArray>("overview");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("none");
        QTest::addColumn<QStringList>("rows");  // who | end id or customer
        // This sentence opens the note in every row; the count of free-year accounts, where there
        // is one, is added after it.
        const QString hint = "A Paddle subscription is changed only in Paddle.";
        const QString all0 = "0 monthly \u00b7 0 yearly \u00b7 0 past due \u00b7 0 with a gift";
        QTest::newRow("no data") << QByteArray() << all0 << hint << "Nobody else has paid time." << QStringList{};
        // Accounts on beta_year are counted in the note and left out of the list, so two accounts
        // still read as nobody else having paid time.
        QTest::newRow("only free years")
            << QByteArray(R"({"yearly":2,"accounts":[
                {"id":"f1","name":"Ann","player_code":"A1","provider":"gift","plan":"beta_year","paid_until":"2027-01-01T00:00:00Z"},
                {"id":"f2","name":"Bo","player_code":"B2","provider":"gift","plan":"beta_year","paid_until":"2027-01-01T00:00:00Z"}]})")
            << "0 monthly \u00b7 2 yearly \u00b7 0 past due \u00b7 0 with a gift"
            << hint + " 2 Accounts on the free year are not listed." << "Nobody else has paid time." << QStringList{};
        // Ann is left out for her free year. Cy's gift can be ended here; Di's gift has a customer
        // id, so that is shown in place of the button; Ed is past due.
        QTest::newRow("one free year, a gift, a Paddle gift, a past-due payer")
            << QByteArray(R"({"monthly":1,"gift":2,"past_due":1,"accounts":[
                {"id":"f1","name":"Ann","player_code":"A1","provider":"gift","plan":"beta_year","paid_until":"2027-01-01T00:00:00Z"},
                {"id":"g 1","name":"Cy","player_code":"C3","provider":"gift","plan":"month","paid_until":"2026-02-28T09:00:00Z"},
                {"id":"g2","name":"Di","player_code":"D4","provider":"gift","plan":"year","paid_until":"2027-01-31T00:00:00Z","paddle_customer_id":"ctm_9"},
                {"id":"p1","name":"Ed","player_code":"E5","provider":"paddle","plan":"month","status":"past_due","paid_until":"2026-01-05T00:00:00Z"}]})")
            << "1 monthly \u00b7 0 yearly \u00b7 1 past due \u00b7 2 with a gift"
            << hint + " 1 Account on the free year is not listed." << ""
            << QStringList{"Cy \u00b7 C3|admin-end-gift-g 1|until 28 February 2026", "Di \u00b7 D4|ctm_9|until 31 January 2027",
                           "Ed \u00b7 E5|past due|until 5 January 2026"};
    }
    void the_paid_card() {
        QFETCH(QByteArray, overview);
        QFETCH(QString, counts);
        QFETCH(QString, note);
        QFETCH(QString, none);
        QFETCH(QStringList, rows);
        Page p;
        // An empty overview keeps the Page's answer without data, which gives an empty paid list.
        if (!overview.isEmpty()) p.server.answer("GET", "/admin/subscriptions", ok(overview));
        Admin& admin = p.open();
        p.settle();
        const QVariantMap card = admin.paid_look();
        QVERIFY(card["shown"].toBool());
        QCOMPARE(card["counts"].toString(), counts);
        QCOMPARE(card["note"].toString(), note);
        QCOMPARE(card["none"].toString(), none);
        QStringList shown;
        for (const auto& item : admin.paid_rows()->items()) {
            const QVariantMap& r = item.values;
            // A row offers either a button that ends the gift, known by its id, or the customer
            // id.
            QString end = r["ends"].toBool() ? r["endId"].toString() : r["customer"].toString();
            // Comes last because past due takes the place of either text.
            if (r["pastDue"].toBool()) end = "past due";
            shown << r["who"].toString() + "|" + end + "|" + r["until"].toString();
        }
        QCOMPARE(shown, rows);
    }

    void gift_buttons_wait_for_the_paid_list() {
        Page p;
        // The list arrives 300 ms late, so the player is found first and the state in between can
        // be checked.
        p.server.answer("GET", "/admin/subscriptions", later(no_data(), 300));
        p.server.answer("GET", "/admin/players/find", ok(R"({"name":"Ann","player_code":"A1"})"));
        Admin& admin = p.open();
        // No settle() before this, since it would wait for the very list that is meant to be
        // missing.
        admin.setFinderText("A1");
        admin.find();
        QTRY_VERIFY(admin.found());
        QVERIFY(!admin.paid());
        // Without the paid list the buttons stay hidden even though a player has been found.
        QVERIFY(!admin.finder_look()["giftShown"].toBool());
        QTRY_VERIFY(admin.paid());
        QVERIFY(admin.finder_look()["giftShown"].toBool());
    }

    void outcome_colours_follow_the_theme() {
        // The position in the array tells the outcomes apart, so their order matters as much as
        // the values, which are written as red, green and blue.
        QCOMPARE(outcome_colours(true), (std::array<std::uint32_t, 4>{0x4cb784, 0xe0735a, 0xd6aa45, 0x6a98ee}));
        QCOMPARE(outcome_colours(false), (std::array<std::uint32_t, 4>{0x2f9a68, 0xc8553b, 0xb88a1c, 0x3f75d6}));
    }
};

// Supplies main() with an application object, whose event loop the QTRY waits and queued signals
// depend on. The moc include below is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(AdminPageTest)
#include "tst_admin_page.moc"

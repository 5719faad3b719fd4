/*
 * Checks how AI usage figures become the texts, meters, table rows and chart sizes of the admin
 * page. The earlier tests call the ai_usage functions directly on hand-filled structs, with data
 * tables for the number formats. The last test builds a Page, where a fake server answers a real
 * client and Admin turns the reply into list models, then switches tabs and sends a find. The text
 * language is shared by the whole process: it starts as English, and tests that change it set
 * English again before they end.
 */
#include <QtTest>

#include <memory>

#include "morvane-api/client/client.h"
#include "morvane-kit/text/text.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/ai_usage.h"
#include "testing/fake_server.h"

using namespace morvane::admin;
using morvane_testing::Reply;
using morvane_testing::ok;
using morvane_testing::no_data;
namespace types = morvane_api::types;

namespace {

// The narrow no-break space that the formatters put between digit groups and before k or M. It
// looks much like a plain space, so the expected texts join it by name instead of typing it.
const QString N = QString::fromUtf8("\u202f");


QString s(const std::string& text) { return QString::fromStdString(text); }

// Sets key, calls and cost alone; the token totals keep their defaults, so tests built on this say
// nothing about tokens.
types::AIUsageShare share(std::string key, std::uint64_t calls, double cost) {
    types::AIUsageShare out;
    out.key = std::move(key);
    out.totals.calls = calls;
    out.totals.cost_usd = cost;
    return out;
}

// Pairs a key with its display name. A key that is missing from the list given to a formatter is
// shown as the key itself, which the tests use with "hnefatafl".
Known known(std::string key, std::string name) {
    Known k;
    k.key = std::move(key);
    k.name = std::move(name);
    return k;
}

// The reply behind the page test. Ann is listed under month and Tia under today, so the name in
// the first row tells which list is shown. There is no "all" list under players, and that tab must
// therefore come out empty. Ann's cap_share of 1.5 is above the full cap.
const QByteArray USAGE = "{\"ceiling\":1000,\"cap_usd\":2.0,\"today\":{\"calls\":40,\"tokens_in\":1200,\"tokens_out\":300,\"cost_usd\":0.5},"
                         "\"month\":{\"month\":\"2026-12\",\"players\":3,\"at_cap\":1,\"calls\":400,\"tokens_in\":1,\"tokens_out\":1,\"cost_usd\":8},"
                         "\"all\":{\"calls\":900,\"tokens_in\":1,\"tokens_out\":1,\"cost_usd\":20},\"players\":{"
                         "\"today\":[{\"player_id\":\"p1\",\"player_code\":\"T0DA-Y111\",\"name\":\"Tia\",\"games\":1,\"game_types\":[],\"cap_share\":0.1,\"calls\":4,\"tokens_in\":1,\"tokens_out\":1,\"cost_usd\":0.1}],"
                         "\"month\":[{\"player_id\":\"p2\",\"player_code\":\"K7Q2-M9XD\",\"name\":\"Ann\",\"games\":3,\"game_types\":[\"chess\",\"hnefatafl\"],\"cap_share\":1.5,\"calls\":40,\"tokens_in\":1,\"tokens_out\":1,\"cost_usd\":3}]}}";

// A whole admin page without its window: server, client and Admin. Members are destroyed in
// reverse order, so admin goes first, then the client it was built on, and the server last.
struct Page {
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;

    Page() {
        server.start();
        // The client wants the address without its final slash, so the one asked for by url("/")
        // is cut off again with chopped(1).
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made).signed_in("token"));
        // Nothing in this constructor starts a load by name, yet the wait below expects loaded
        // results. The answers must therefore be in place before Admin is built, or the first
        // requests would find none.
        for (const char* path : {"/admin/ai-opponent/decisions", "/admin/pictures/reported", "/admin/reports",
                                 "/admin/players/activity", "/admin/games/activity", "/admin/strangers/activity",
                                 "/admin/social/activity", "/admin/settings/in-use", "/admin/clients/in-use",
                                 "/admin/money", "/admin/email", "/admin/health", "/admin/subscriptions",
                                 "/admin/invites", "/admin/invites/summary"})
            server.answer("GET", path, no_data());
        server.answer("GET", "/admin/stats", ok(R"({"period":"30d"})"));
        server.answer("GET", "/admin/ai-opponent/usage", ok(USAGE));
        server.answer("GET", "/admin/players/find", ok(R"({"name":"Ann","player_code":"K7Q2-M9XD","picture_uploaded":false})"));
        admin = std::make_unique<Admin>(*client, std::nullopt);
        admin->set_known({known("chess", "Chess")});
        // Runs the event loop until the three results are there. A timeout prints a warning and
        // the test body still runs, so look for this line first when a later check fails oddly.
        if (!QTest::qWaitFor([&] { return admin->ai_usage() && admin->stats() && admin->paid(); })) qWarning("the first loads did not come");
        // The page test counts requests from a starting number. A first load that arrived after
        // that number was taken would be counted as one caused by a tab or a find.
        if (!server.wait_quiet()) qWarning("the first loads did not end");
    }
};

}  // namespace

class AdminAiUsageTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The expected texts, such as "of 0 calls", are English, so
    // another language would break them.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // ---- numbers

    void token_counts_data() {
        QTest::addColumn<qulonglong>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0ull << "0";
        QTest::newRow("999") << 999ull << "999";
        QTest::newRow("1000") << 1000ull << "1" + N + "k";
        // Thousands are cut, not rounded: 1999 gives 1k, and 999 999 stays at 999k instead of
        // becoming 1000k.
        QTest::newRow("1999") << 1999ull << "1" + N + "k";
        QTest::newRow("999 999") << 999'999ull << "999" + N + "k";
        QTest::newRow("a million") << 1'000'000ull << "1.00" + N + "M";
        // Millions are rounded to two decimals. The double nearest to 1.005 lies slightly below
        // it, so this gives 1.00 and not 1.01.
        QTest::newRow("below the midpoint") << 1'005'000ull << "1.00" + N + "M";
        // 1.125 is exact in binary, a true tie, and it goes to the even digit: 1.12, not 1.13.
        QTest::newRow("a tie to even") << 1'125'000ull << "1.12" + N + "M";
        QTest::newRow("1 234 567") << 1'234'567ull << "1.23" + N + "M";
        // 12 345.678901 million rounds to 12345.68. The digits before the point are not grouped,
        // unlike those from grouped().
        QTest::newRow("no grouping") << 12'345'678'901ull << "12345.68" + N + "M";
    }
    void token_counts() {
        QFETCH(qulonglong, count);
        QFETCH(QString, text);
        QCOMPARE(s(ai_usage::tokens(count)), text);
    }

    void grouped_counts_data() {
        QTest::addColumn<qulonglong>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0ull << "0";
        QTest::newRow("999") << 999ull << "999";
        QTest::newRow("1000") << 1000ull << "1" + N + "000";
        QTest::newRow("100000") << 100'000ull << "100" + N + "000";
        QTest::newRow("1234567") << 1'234'567ull << "1" + N + "234" + N + "567";
    }
    void grouped_counts() {
        QFETCH(qulonglong, count);
        QFETCH(QString, text);
        QCOMPARE(s(ai_usage::grouped(count)), text);
        // The same in every language.
        morvane_kit::text::set_language("sv");
        QCOMPARE(s(ai_usage::grouped(count)), text);
        morvane_kit::text::set_language("en");
    }

    // Dollars have two decimals, a point in French too, no grouping, and the minus sign after the
    // dollar sign. A meter clamps its fill to 0 to 1 and is full from exactly 1.0 on: 1.7 gives a
    // fill of 1 and full, -0.2 gives 0 and not full.
    void dollars_and_meters() {
        QCOMPARE(s(ai_usage::dollars(0)), QString("$0.00"));
        QCOMPARE(s(ai_usage::dollars(1234.5)), QString("$1234.50"));
        QCOMPARE(s(ai_usage::dollars(-2.5)), QString("$-2.50"));
        morvane_kit::text::set_language("fr");
        QCOMPARE(s(ai_usage::dollars(3.5)), QString("$3.50"));
        morvane_kit::text::set_language("en");
        QCOMPARE(ai_usage::meter(0.5), (ai_usage::Meter{0.5f, false}));
        QCOMPARE(ai_usage::meter(1.0), (ai_usage::Meter{1.0f, true}));
        QCOMPARE(ai_usage::meter(1.7), (ai_usage::Meter{1.0f, true}));
        QCOMPARE(ai_usage::meter(-0.2), (ai_usage::Meter{0.0f, false}));
    }

    // ---- cards and lines

    void figure_cards() {
        // Cards come in a fixed order: today, this month, all time. The struct is first checked
        // nearly empty, then filled in further and checked again.
        types::AIUsage u;
        u.ceiling = 0;
        u.today.calls = 12;
        u.month.month = "2026-12";
        u.busiest_cap_share = 0.125;
        u.cap_usd = 2;
        auto cards = ai_usage::figure_cards(u);
        QCOMPARE(cards.size(), std::size_t(3));
        QVERIFY(!cards[0].meter);  // no ceiling, no meter
        QCOMPARE(s(cards[0].line), QString("of 0 calls"));
        QCOMPARE(s(cards[1].title), QString("2026-12"));
        QVERIFY(cards[1].meter && !cards[1].meter->full);
        // A share of 0.125 is 12.5%, and the half rounds up to 13%.
        QVERIFY(s(cards[1].hint).startsWith("The busiest Player has used 13% of the $2.00 cap."));
        QCOMPARE(s(cards[2].caption), QString());
        QVERIFY(!cards[2].meter);
        // With no calls of all time set, chat reads 0% too. It is not simply what moves leave
        // over, which would give 100%.
        QVERIFY(s(cards[2].hint).endsWith("moves 0%, chat 0%."));
        u.ceiling = 12;
        u.since = "2026-01-04";
        u.busiest_cap_share = 1.0;
        u.all.calls = 10;
        u.move_share = 0.75;
        cards = ai_usage::figure_cards(u);
        // 12 calls against a ceiling of 12 is a share of exactly 1, which already counts as full.
        QCOMPARE(cards[0].meter, (std::optional<ai_usage::Meter>(ai_usage::Meter{1.0f, true})));
        QVERIFY(cards[1].meter->full);
        QCOMPARE(s(cards[2].caption), QString("since 2026-01-04"));
        QVERIFY(s(cards[2].hint).endsWith("moves 75%, chat 25%."));
    }

    void game_type_lines_data() {
        QTest::addColumn<int>("shares");
        QTest::addColumn<QString>("names");
        // Four types get a line each, and from the fifth on the rest fold into one "more" line. An
        // unknown key is shown as it is, and an empty key reads "Before this was kept".
        QTest::newRow("four") << 4 << "Chess|hnefatafl|Before this was kept|g3";
        QTest::newRow("five") << 5 << "Chess|hnefatafl|Before this was kept|g3|1 more";
        QTest::newRow("seven") << 7 << "Chess|hnefatafl|Before this was kept|g3|3 more";
    }
    void game_type_lines() {
        QFETCH(int, shares);
        QFETCH(QString, names);
        std::vector<types::AIUsageShare> list{share("chess", 1, 1), share("hnefatafl", 1, 1), share("", 1, 1), share("g3", 1, 1)};
        // Each added share has 10 calls and costs 2, more than the first four. They still end up
        // in the folded line, so the order of the list decides and not the cost.
        for (int i = 4; i < shares; ++i) list.push_back(share("g" + std::to_string(i), 10, 2));
        const Known k[] = {known("chess", "Chess")};
        const auto lines = ai_usage::game_type_lines(list, k, 8.0);
        QStringList got;
        for (const auto& l : lines) got << s(l.name);
        QCOMPARE(got.join('|'), names);
        // The bar is the type's cost over the month's cost: 1 / 8 = 0.125.
        QCOMPARE(lines[0].share, 0.125f);
        if (shares > 4) {
            const auto& rest = lines.back();
            QVERIFY(rest.muted);
            // The folded line adds up what it hides. With seven shares, three are folded: 30 calls
            // and a bar of 6 / 8 = 0.75.
            QCOMPARE(s(rest.calls), QString::number(10 * (shares - 4)));
            QCOMPARE(rest.share, float(std::min(1.0, 2.0 * (shares - 4) / 8.0)));
        }
        // Without a month cost every bar is empty.
        for (const auto& l : ai_usage::game_type_lines(list, k, 0)) QCOMPARE(l.share, 0.0f);
    }

    void character_lines() {
        // "wren" and "Wren" differ in case alone, to show that one is a known character and the
        // other is not.
        const types::AIUsageShare list[] = {share("wren", 1, 1), share("Wren", 1, 1), share("", 1, 1), share("sorrel", 3, 2)};
        const auto lines = ai_usage::character_lines(list, 4);
        QCOMPARE(lines.size(), std::size_t(4));
        QCOMPARE(s(lines[0].name), QString("Wren"));
        // The character is an index, here 0 for wren and 2 for sorrel, and -1 when the key matches
        // none.
        QCOMPARE(lines[0].character, 0);
        QCOMPARE(s(lines[1].name), QString("Wren"));  // the key itself: the match is exact
        QCOMPARE(lines[1].character, -1);
        QCOMPARE(s(lines[2].name), QString("Before this was kept"));
        QCOMPARE(lines[3].character, 2);
        QCOMPARE(s(lines[3].cost), QString("$2.00"));
        // The second argument is the month's cost, so sorrel's 2 out of 4 fills half the bar.
        QCOMPARE(lines[3].share, 0.5f);
    }

    void months_and_chart() {
        types::AIUsage u;
        u.ceiling = 1000;
        u.month.month = "2026-12";
        types::AIUsageMonth m1, m2, m3;
        m1.month = "2026-11";
        m2.month = "2026-12";
        m2.totals.calls = 1234;
        // The trailing space makes this a different month. The label gets "so far" on an exact
        // match with the current month, and the row order stays that of the input.
        m3.month = "2026-12 ";
        u.months = {m1, m2, m3};
        const auto rows = ai_usage::month_rows(u);
        QCOMPARE(s(rows[0].label), QString("2026-11"));
        QCOMPARE(s(rows[1].label), QString("2026-12 so far"));
        QCOMPARE(s(rows[2].label), QString("2026-12 "));
        QCOMPARE(s(rows[1].cells[0]), "1" + N + "234");
        // A ceiling of 1000 and no day above it: the scale is 1100.
        types::AIUsageDay d1, d2;
        d1.day = "2026-12-01";
        d1.totals.calls = 1000;
        d2.totals.calls = 550;
        u.days = {d1, d2};
        auto c = ai_usage::chart(u);
        // Sizes are for a chart 140 px high. The top of the ceiling line is measured from above:
        // 140 - 140 * 1000 / 1100 = 12.727.
        QVERIFY(std::abs(c.ceiling_top - 12.727f) < 0.01f);
        // A bar is a height from the bottom, so a day right at the ceiling reaches the line:
        // 127.27 and 12.73 add up to 140.
        QVERIFY(std::abs(c.bars[0] - (140 - c.ceiling_top)) < 0.01f);
        QCOMPARE(s(c.first_day), QString("2026-12-01"));
        // A day of 2000 calls raises the scale to 2200.
        d2.totals.calls = 2000;
        u.days = {d1, d2};
        c = ai_usage::chart(u);
        // The same ceiling now lies lower: 140 - 140 * 1000 / 2200 = 76.36. The day of 2000 calls
        // is 140 * 2000 / 2200 = 127.27 high, so the highest day keeps the same room above it.
        QVERIFY(std::abs(c.ceiling_top - 76.36f) < 0.01f);
        QVERIFY(std::abs(c.bars[1] - 127.27f) < 0.01f);
        // Nothing at all: the scale of 1.1 and the line at the bottom.
        types::AIUsage none;
        c = ai_usage::chart(none);
        QVERIFY(c.bars.empty() && c.first_day.empty());
        QCOMPARE(c.ceiling_top, 140.0f);
    }

    void player_rows() {
        types::AIUsagePlayer p;
        p.name = "Ann";
        p.player_code = "K7Q2-M9XD";
        p.game_types = {"hnefatafl", "chess"};
        p.cap_share = 0.5;
        p.totals.tokens_in = 1500;
        const Known k[] = {known("chess", "Chess")};
        const auto row = ai_usage::player_row(p, k);
        // Names follow the order of the player's own list, not that of the known types, and an
        // unknown key is kept as it is.
        QCOMPARE(s(row.game_types), QString("hnefatafl, Chess"));
        QCOMPARE(s(row.cap_share), QString("50%"));
        QCOMPARE(row.meter, (ai_usage::Meter{0.5f, false}));
        QCOMPARE(s(row.cells[1]), "1" + N + "k");
        p.game_types.clear();
        QCOMPARE(s(ai_usage::player_row(p, k).game_types), QString());
    }

    // ---- the page

    // The tabs pick one of the three lists at once; a row finds its player.
    void tabs_and_rows() {
        // The constructor has waited for the first loads, so the lists can be read right away.
        Page p;
        Admin& admin = p.admin.operator*();
        QCOMPARE(admin.players_tab(), ai_usage::Period::ThisMonth);
        QCOMPARE(admin.ai_players()->rowCount(), 1);
        QCOMPARE(admin.ai_players()->items()[0].values["name"].toString(), QString("Ann"));
        // The row key is built from the position in the shown list, not from the player's id, so
        // it names another player after a change of tab.
        QCOMPARE(admin.ai_players()->items()[0].key, QString("ai-usage-player-0"));
        QVERIFY(admin.ai_tabs()->items()[1].values["selected"].toBool());
        // The number of requests so far, which is also the index of the next one. It stays the
        // same through both tab changes, because the three lists came in one reply.
        const int asked = p.server.requests().size();
        admin.choosePlayersTab("admin.ai_usage.today");
        QTRY_COMPARE(admin.ai_players()->items()[0].values["name"].toString(), QString("Tia"));
        QCOMPARE(admin.players_tab(), ai_usage::Period::Today);
        admin.choosePlayersTab("admin.ai_usage.all");
        QTRY_COMPARE(admin.ai_players()->rowCount(), 0);
        QCOMPARE(admin.ai_usage_look()["playersNone"].toString(), QString("No model calls in this period."));
        QCOMPARE(p.server.requests().size(), asked);
        // A row's code goes into the finder, and one find is sent.
        admin.findPlayer("K7Q2-M9XD");
        QCOMPARE(admin.finder_text(), QString("K7Q2-M9XD"));
        QVERIFY(p.server.wait_for_requests(asked + 1));
        // Scheme and authority are removed, which leaves the path and query to compare whatever
        // address the server got.
        QCOMPARE(p.server.requests()[asked].url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                 QByteArray("/admin/players/find?player_code=K7Q2-M9XD"));
        QTRY_VERIFY(admin.found());
        // An empty code empties the field and asks nothing.
        admin.findPlayer("");
        QCOMPARE(admin.finder_text(), QString());
        // Gives an unwanted request time to reach the server. Without the wait the count below
        // would hold even if one had been sent.
        QTest::qWait(50);
        QCOMPARE(p.server.requests().size(), asked + 1);
    }
};

// Provides main with an application object, whose event loop the waits above need.
QTEST_MAIN(AdminAiUsageTest)
#include "tst_admin_ai_usage.moc"

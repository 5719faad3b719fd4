/*
 * Checks the invite tree of the admin page in two layers. The first tests call the pure text and
 * figure functions with hand-built nodes. The later ones run a real Admin against a FakeServer
 * held by Page, drive it through its public calls, and compare the state it then holds, the texts
 * it shows and the requests the server saw. Failures reach a Shell through a queued signal, so
 * they can be seen once the event loop has run. Answers are changed after open() when a test needs
 * the first loads to land undisturbed.
 */
#include <QtTest>

#include <memory>

#include "morvane-api/client/client.h"
#include "morvane-kit/text/text.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/invites.h"
#include "testing/fake_server.h"

using namespace morvane::admin;
using morvane_api::client::Error;
using morvane_testing::Reply;
using morvane_testing::ok;
using morvane_testing::no_data;
namespace inv = morvane_api::invites;

namespace {

// The HTTP status is 200 and the refusal sits in the body's success field, so a client that looked
// at the status alone would take this for a good answer.
Reply refusal() {
    return {200, {{"content-type", "application/json"}}, "{\"success\":false,\"code\":\"x\",\"error\":\"Refused\"}"};
}
// Takes the reply by value and returns it with a delay set, which keeps a request in flight long
// enough for a test to look at the page meanwhile.
Reply later(Reply reply, int ms) {
    reply.delay_ms = ms;
    return reply;
}

// Path and query, still percent-encoded: a code typed as "K7Q2 M9" reads
// "/admin/invites?player_code=K7Q2%20M9". Scheme and authority are dropped so that the expected
// strings don't depend on where the fake server listens.
QString target(const morvane_testing::Request& r) {
    return QString::fromUtf8(r.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
}

// Builds one tree node as JSON by plain text replacement. Nothing is escaped, so a name or code
// must hold no quote, backslash or percent placeholder.
QByteArray node(const QString& name, const QString& code, int total = 0, int active_below = 0) {
    return QStringLiteral(R"({"name":"%1","player_code":"%2","joined_at":"2026-12-03T10:00:00Z","came_from":"direct",)"
                          R"("admin":false,"games":4,"active":true,"generation":1,"direct":2,"total":%3,"deepest":1,"active_below":%4})")
        .arg(name, code)
        .arg(total)
        .arg(active_below)
        .toUtf8();
}

// A place as the server sends it: the player, a path that holds one ancestor, and as many children
// as asked for. With 31 the children run from "Child 0" to "Child 30".
QByteArray place(const QString& name, int invited) {
    QByteArrayList children;
    for (int i = 0; i < invited; ++i) children << node("Child " + QString::number(i), "C" + QString::number(i));
    return "{\"player\":" + node(name, "P-" + name) + ",\"path\":[" + node("Root", "R1") + "],\"invited\":[" +
           children.join(',') + "]}";
}

// Collects the errors the page reports. The connection is queued, so heard grows only when events
// are processed; checking it straight after an action would find it unchanged.
struct Shell : QObject {
    std::vector<Error> heard;
    explicit Shell(Admin& page) {
        connect(&page, &Admin::failed, this, [this](const Failed& f) { heard.push_back(f.error); }, Qt::QueuedConnection);
    }
};

// A fake server with a client and an admin page on top of it. Members are destroyed in reverse
// order, so the shell and the admin go before the client and the server they work with; keep the
// declarations in this order.
struct Page {
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;
    std::unique_ptr<Shell> shell;

    Page() {
        server.start();
        // The request paths begin with a slash themselves, so the final one of url("/") is taken
        // off to leave the bare base address.
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made).signed_in("token"));
        // Loads that have nothing to do with invites are answered without data, so that they
        // finish and add no failure to what a test hears.
        for (const char* path : {"/admin/ai-opponent/usage", "/admin/ai-opponent/decisions", "/admin/pictures/reported",
                                 "/admin/reports", "/admin/players/activity", "/admin/games/activity",
                                 "/admin/strangers/activity", "/admin/social/activity", "/admin/settings/in-use",
                                 "/admin/clients/in-use", "/admin/money", "/admin/email", "/admin/health",
                                 "/admin/subscriptions"})
            server.answer("GET", path, no_data());
        server.answer("GET", "/admin/stats", ok(R"({"period":"30d"})"));
        server.answer("GET", "/admin/invites/summary", no_data());
        // The answer depends on the query. Without a code it is the default place, named "First";
        // with one, the player is named after the code, which lets a test tell which place has
        // landed. "thirty" and "many" give 30 and 31 children, the two sides of the row limit;
        // other codes give 2.
        server.answer_with("GET", "/admin/invites", [](const morvane_testing::Request& r) {
            const QString code = r.query_value("player_code");
            return ok(place(code.isEmpty() ? "First" : code, code == "many" ? 31 : code == "thirty" ? 30 : 2));
        });
    }
    // Creates the page and returns once its first loads are in. The shell is connected before the
    // event loop gets to run again.
    Admin& open() {
        admin = std::make_unique<Admin>(*client, std::nullopt);
        shell = std::make_unique<Shell>(*admin);
        // qWaitFor stands here in place of QTRY_VERIFY, because that macro leaves the function
        // with a bare return, which a function returning a reference can't have.
        if (!QTest::qWaitFor([&] { return admin->invites().place && admin->invites().summary && admin->stats(); })) qWarning("the first loads did not come");
        // A short pause for whatever is still under way, so that a request count taken after
        // open() starts from a quiet page.
        QTest::qWait(20);
        return *admin;
    }
    // Pass the number of requests counted before an action to get the targets of those that came
    // after it, in the order the server received them.
    QStringList asked_since(int first) const {
        QStringList out;
        for (int i = first; i < server.requests().size(); ++i) out << target(server.requests()[i]);
        return out;
    }
};

// A node with just the fields the text functions are tested on; the rest keep their defaults.
inv::InviteNode named(std::string name, std::uint64_t total = 0, std::uint64_t active_below = 0) {
    inv::InviteNode n;
    n.name = std::move(name);
    n.total = total;
    n.active_below = active_below;
    return n;
}

}  // namespace

class AdminInvitesTest : public QObject {
    Q_OBJECT
private slots:
    // Failed travels through a queued connection, which copies its arguments by way of Qt's type
    // system, hence the registration before a page exists.
    void initTestCase() {
        morvane_kit::text::set_language("en");
        qRegisterMetaType<Failed>();
    }
    // Qt Test calls this before each test function and each data row. Some tests switch the
    // language, which is global, and without this reset the English texts expected after them
    // would not match.
    void init() { morvane_kit::text::set_language("en"); }

    // ---- the texts of the tree

    void chains() {
        QCOMPARE(QString::fromStdString(invites::chain({})), QString());
        const inv::InviteNode one[] = {named("A")};
        QCOMPARE(QString::fromStdString(invites::chain(one)), QString("A"));
        const inv::InviteNode three[] = {named("A"), named("B"), named("C")};
        QCOMPARE(QString::fromStdString(invites::chain(three)), QString::fromUtf8("A \u203a B \u203a C"));
    }

    // Three kinds of input: a full timestamp, a date without a time, and text that can't be read
    // as a date. The last kind comes back unchanged, both for "never" and for month 13, so a
    // strange value from the server is still shown.
    void joined_dates_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "en" << "2026-12-03T10:00:00Z" << "3 December 2026";
        QTest::newRow("Portuguese") << "pt" << "2026-12-03T10:00:00Z" << "3 de dezembro 2026";
        QTest::newRow("a date alone") << "en" << "2026-03-14" << "14 March 2026";
        QTest::newRow("short, no dash") << "en" << "never" << "never";
        QTest::newRow("no month 13") << "en" << "2026-13-03T10:00:00Z" << "2026-13-03T10:00:00Z";
    }
    void joined_dates() {
        QFETCH(QString, language);
        QFETCH(QString, at);
        QFETCH(QString, shown);
        // Set per row, after init() has put English back.
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(QString::fromStdString(invites::joined(at.toStdString())), shown);
    }

    // Two different codes share the label "Inviter deleted", while a value with no label of its
    // own, such as "imported", is shown as it came.
    void origins_data() {
        QTest::addColumn<QString>("came_from");
        QTest::addColumn<QString>("label");
        QTest::newRow("direct") << "direct" << "Direct";
        QTest::newRow("invite link") << "invite_link" << "Inviter deleted";
        QTest::newRow("player invite") << "player_invite" << "Inviter deleted";
        QTest::newRow("exact only") << "Direct" << "Direct";
        QTest::newRow("other") << "imported" << "imported";
    }
    void origins() {
        QFETCH(QString, came_from);
        QFETCH(QString, label);
        QCOMPARE(QString::fromStdString(invites::origin(came_from.toStdString())), label);
    }

    // The share is active_below out of total, rounded to a whole percent with halves going up: 2
    // of 3 is 66.7 and shows 67%, 1 of 8 is 12.5 and shows 13%. With a total of 0 there is nothing
    // to divide by, so a dash stands in.
    void active_shares_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("share");
        QTest::newRow("nobody below") << 0 << 0 << QString::fromUtf8("\u2013");
        QTest::newRow("two of three") << 3 << 2 << "67%";
        QTest::newRow("one of eight rounds away") << 8 << 1 << "13%";
        QTest::newRow("all") << 5 << 5 << "100%";
    }
    void active_shares() {
        QFETCH(int, total);
        QFETCH(int, active);
        QFETCH(QString, share);
        QCOMPARE(QString::fromStdString(invites::active_share(named("x", total, active))), share);
    }

    // Works the three tiles and the generation bars out by hand from one summary. The generations
    // are given out of order on purpose, as neither the deepest one nor the bar scale may depend
    // on their order.
    void figures_of_the_tree() {
        inv::InviteSummary s;
        s.players = 40;
        s.admins = 2;
        s.no_inviter = {{"direct", 12}, {"player_invite", 3}, {"imported", 4}};
        s.generations = {{2, 10}, {0, 5}, {1, 0}};
        const auto t = invites::tiles(s);
        QCOMPARE(t.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(t[0].value), QString("40"));
        QCOMPARE(QString::fromStdString(*t[0].note), QString("2 of them admins"));
        // The sum over no_inviter: 12 + 3 + 4 = 19. The note lists the same three numbers in the
        // order given.
        QCOMPARE(QString::fromStdString(t[1].value), QString("19"));
        QCOMPARE(QString::fromStdString(*t[1].note), QString::fromUtf8("Direct 12 \u00b7 Inviter deleted 3 \u00b7 imported 4"));
        QCOMPARE(QString::fromStdString(t[2].value), QString("2"));  // out of order, still the deepest
        const auto bars = invites::generation_bars(s);
        QCOMPARE(bars.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(bars[0].label), QString("Generation 2"));
        // Widths scale with the largest count, here 10, which gets 420. A count of 5 gets 5 / 10 *
        // 420 = 210, and a count of 0 gets the floor of 2 so that its bar can still be seen.
        QCOMPARE(bars[0].width, 420.0f);
        QCOMPARE(bars[1].width, 210.0f);
        QCOMPARE(bars[2].width, 2.0f);
        // Nothing counted: a dash for the origins, a floor for the bars.
        inv::InviteSummary empty;
        QCOMPARE(QString::fromStdString(*invites::tiles(empty)[1].note), QString::fromUtf8("\u2013"));
        QCOMPARE(QString::fromStdString(invites::tiles(empty)[2].value), QString("0"));
        // Here the largest count is 0 itself, so the scale has nothing to divide by; the bars must
        // come out at the floor width.
        empty.generations = {{0, 0}, {1, 0}};
        for (const auto& b : invites::generation_bars(empty)) QCOMPARE(b.width, 2.0f);
    }

    // ---- the search and the place

    // The summary waits for the default place, and each failure is told on its own.
    void the_first_loads_land_together() {
        Page p;
        // The summary is answered at once and the place 250 ms late, so the two can be told apart
        // by time.
        p.server.answer("GET", "/admin/invites/summary", ok(R"({"players":3})"));
        p.server.answer_with("GET", "/admin/invites", [](const morvane_testing::Request&) { return later(ok(place("First", 1)), 250); });
        p.admin = std::make_unique<Admin>(*p.client, std::nullopt);
        // More than ten requests means the first loads have gone out, so the wait that follows
        // measures answers and not a slow start.
        QTRY_VERIFY(p.server.requests().size() > 10);
        // 120 ms is ample for the immediate summary answer and well short of the 250 ms of the
        // place. If the summary were shown as soon as it arrived, the next check would fail.
        QTest::qWait(120);
        QVERIFY(!p.admin->invites().summary && !p.admin->invites().place);
        QTRY_VERIFY(p.admin->invites().summary && p.admin->invites().place);
        QCOMPARE(p.admin->invites().summary->players, std::uint64_t(3));
        // Both refused: two failures.
        Page q;
        q.server.answer("GET", "/admin/invites/summary", refusal());
        q.server.answer("GET", "/admin/invites", refusal());
        q.admin = std::make_unique<Admin>(*q.client, std::nullopt);
        q.shell = std::make_unique<Shell>(*q.admin);
        // The refusals arrive separately and through the queued signal, so the count is polled
        // until both are there.
        QTRY_COMPARE(q.shell->heard.size(), std::size_t(2));
        QVERIFY(!q.admin->invites().summary && !q.admin->invites().place);
    }

    // Opening a place and searching share one slot: the later one's answer lands.
    void a_search_drops_the_place_on_its_way() {
        Page p;
        p.server.answer("GET", "/admin/invites/search", ok("[{\"player\":" + node("Ann Lee", "A1") + ",\"path\":[]}]"));
        Admin& admin = p.open();
        // Set after open(), so the slow answer meets the request of open_invites and not the first
        // load.
        p.server.answer_with("GET", "/admin/invites", [](const morvane_testing::Request&) { return later(ok(place("Slow", 1)), 300); });
        const int before = p.server.requests().size();
        admin.open_invites("K7Q2 M9");
        QVERIFY(admin.invites_busy());
        admin.setInviteSearch("  Ann Lee ");
        admin.search_invites();
        QTRY_VERIFY(admin.invites().found);
        QCOMPARE(admin.invites().found->size(), std::size_t(1));
        // The slow place is still unanswered at this point, so the busy state belongs to the
        // latest request and not to the one that was dropped.
        QVERIFY(!admin.invites_busy());
        // Longer than the 300 ms delay. By now the answer named "Slow" has had its time to arrive,
        // and the place must still be "First".
        QTest::qWait(400);
        QCOMPARE(QString::fromStdString(admin.invites().place->player.name), QString("First"));
        // Both requests did reach the server; it is the earlier answer that is dropped. The place
        // code is sent as typed, while the search text has lost its outer blanks.
        QCOMPARE(p.asked_since(before), (QStringList{"/admin/invites?player_code=K7Q2%20M9", "/admin/invites/search?q=Ann%20Lee"}));
        // The hit shows its place in the tree.
        QCOMPARE(admin.invite_found()->items()[0].values["chain"].toString(), QString("Top of a tree"));
        QCOMPARE(admin.invite_found()->items()[0].key, QString("invite-found-0"));
        QVERIFY(p.shell->heard.empty());
    }

    // A blank search clears what was found and asks nothing; an empty answer says so.
    void blank_and_empty_searches() {
        Page p;
        p.server.answer("GET", "/admin/invites/search", ok("[]"));
        Admin& admin = p.open();
        admin.setInviteSearch("nobody");
        admin.search_invites();
        QTRY_VERIFY(admin.invites().found);
        // found is optional: set but empty means a search came back with no hits, unset means
        // there is nothing to report. The noneFound text belongs to the first case alone.
        QVERIFY(admin.invites().found->empty());
        QCOMPARE(admin.invites_look()["noneFound"].toString(), QString("No player in the tree has that name or id."));
        const int before = p.server.requests().size();
        admin.setInviteSearch(" \t ");
        admin.search_invites();
        QVERIFY(!admin.invites().found);
        QCOMPARE(admin.invites_look()["noneFound"].toString(), QString());
        // Gives a request sent by mistake time to show up in the count.
        QTest::qWait(50);
        QCOMPARE(p.server.requests().size(), before);
    }

    // A failed search or place tells the shell and keeps what was shown.
    void failures_keep_what_was_shown() {
        Page p;
        p.server.answer("GET", "/admin/invites/search", ok("[{\"player\":" + node("Ann", "A1") + ",\"path\":[]}]"));
        Admin& admin = p.open();
        admin.setInviteSearch("Ann");
        admin.search_invites();
        QTRY_VERIFY(admin.invites().found);
        // From here on searches and places are refused, while the page still holds one hit and the
        // place "First" from before.
        p.server.answer("GET", "/admin/invites/search", refusal());
        p.server.answer("GET", "/admin/invites", refusal());
        admin.search_invites();
        // The search must finish before the place is opened. The two share a slot, so a place
        // opened sooner would displace the search, and its failure would be missing from the two
        // expected.
        QTRY_VERIFY(!admin.invites_busy());
        admin.open_invites("A1");
        QTRY_VERIFY(!admin.invites_busy());
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(2));
        QCOMPARE(admin.invites().found->size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(admin.invites().place->player.name), QString("First"));
    }

    // More than 30 invited players: the first 30 and "Show all"; a new place hides the
    // rest again.
    void show_all_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("button");
        QTest::newRow("thirty") << "thirty" << 30 << "";
        QTest::newRow("thirty-one") << "many" << 30 << "Show all 31";
    }
    void show_all() {
        QFETCH(QString, code);
        QFETCH(int, rows);
        QFETCH(QString, button);
        Page p;
        Admin& admin = p.open();
        admin.openInvites(code);
        // The server names the player after the code, so this wait ends when the asked-for place
        // has landed and not on the default one.
        QTRY_COMPARE(QString::fromStdString(admin.invites().place->player.name), code);
        QCOMPARE(admin.invited_rows()->rowCount(), rows);
        QCOMPARE(admin.invites_look()["showAll"].toString(), button);
        // The row with exactly 30 children has nothing more to unfold and ends here.
        if (button.isEmpty()) return;
        admin.showAllInvited();
        QTRY_COMPARE(admin.invited_rows()->rowCount(), 31);
        QCOMPARE(admin.invites_look()["showAll"].toString(), QString());
        // Even the same code counts as a new place: the list folds from 31 rows back to 30.
        admin.openInvites(code);
        QTRY_COMPARE(admin.invited_rows()->rowCount(), 30);
        // Row keys carry the zero-based position, so the thirtieth row ends in 29.
        QCOMPARE(admin.invited_rows()->items()[29].key, QString("invite-child-29"));
    }

    void a_place_without_invited_players() {
        Page p;
        Admin& admin = p.open();
        p.server.answer("GET", "/admin/invites", ok(place("Alone", 0)));
        admin.openInvites("Alone");
        // The default place has two invited players, so an empty list shows that the new answer
        // has landed.
        QTRY_VERIFY(admin.invites().place->invited.empty());
        QCOMPARE(admin.invites_look()["invitedHeading"].toString(), QString("Invited 0 players"));
        QCOMPARE(admin.invites_look()["invitedNone"].toString(), QString("Nobody yet."));
        // No reload follows the switch: the look is put into words from the held place when it is
        // asked for. Zero takes the plural in English, "0 players", and the singular in French, "0
        // joueur".
        morvane_kit::text::set_language("fr");
        QCOMPARE(admin.invites_look()["invitedHeading"].toString(), QString::fromUtf8("A invité 0 joueur"));
    }
};

// The Q_OBJECT class is declared in this .cpp, so the code moc makes for it has to be included
// after the class; without it the test would not link.
QTEST_MAIN(AdminInvitesTest)
#include "tst_admin_invites.moc"

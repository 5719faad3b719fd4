// Beta invites and the operators' invitation tree against the loopback server: the
// paths asked, and the default values an answer without data gives.

#include <QtTest>

#include <functional>

#include "client_support.h"
#include "morvane-api/types/beta_invite_records.h"
#include "morvane-api/types/invite_summary.h"
#include "morvane-api/types/invite_tree_records.h"

using namespace morvane_api;
using namespace client_support;
using client::Call;
using client::Client;
using client::Result;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

namespace {

// Name, code, games, admin flag and total in one line: node_json gives Ann/ANN1/12/admin/3 and a
// default node gives //0/-/0, so a field that kept its default shows.
QString node(const invites::InviteNode& n) {
    return QString::fromStdString(n.name) + "/" + QString::fromStdString(n.player_code) + "/" +
           QString::number(n.games) + "/" + (n.admin ? "admin" : "-") + "/" + QString::number(n.total);
}

// Only the sizes of path and invited are printed, so the rows can fill them with empty objects:
// [{}] and [{},{}] read as path 1 invited 2.
QString place(const invites::InvitePlace& p) {
    return node(p.player) + " path " + QString::number(p.path.size()) + " invited " + QString::number(p.invited.size());
}

// States other than Joined print as waiting, and :emailed appears only when the flag is set; b2 in
// the first row leaves that key out and so must read as false.
QString invite_list(const std::vector<types::BetaInvite>& list) {
    QString s = QString::number(list.size());
    for (const auto& b : list)
        s += " " + QString::fromStdString(b.id) + ":" + QString::fromStdString(b.email) + ":" +
             (b.state == types::BetaInviteState::Joined ? "joined" : "waiting") + (b.emailed ? ":emailed" : "");
    return s;
}

QString found(const std::vector<invites::InviteFound>& list) {
    QString s = QString::number(list.size());
    for (const auto& f : list) s += " " + node(f.player) + " above " + QString::number(f.path.size());
    return s;
}

QString summary(const invites::InviteSummary& s) {
    return QString::number(s.players) + " players " + QString::number(s.admins) + " admins " +
           QString::number(s.generations.size()) + " generations " + QString::number(s.top_by_direct.size()) + "+" +
           QString::number(s.top_by_total.size()) + " tops";
}

// The key extra has no counterpart in the expected text; a node that carries an unknown key must
// still be read in full.
const QByteArray node_json = R"({"name":"Ann","player_code":"ANN1","games":12,"admin":true,"total":3,"extra":[1]})";

// Built afresh on each call. The lambdas leave this function inside the returned rows, so they
// capture their arguments by value.
std::vector<CallRow> rows() {
    const auto betas = [](const Client& c) { return show(c.beta_invites(), invite_list); };
    // Passing nullopt leaves the query out altogether, while an empty string still sends
    // ?player_code= with no value. The closure owns the string, so the view made at call time
    // points into the closure's copy.
    const auto place_of = [](std::optional<std::string> code) {
        return [code](const Client& c) {
            return show(c.admin_invite_place(code ? std::optional<std::string_view>(*code) : std::nullopt), place);
        };
    };
    const auto summary_top = [](std::uint32_t top) {
        return [top](const Client& c) { return show(c.admin_invite_summary(top), summary); };
    };
    const auto search = [](std::string q) { return [q](const Client& c) { return show(c.admin_invite_search(q), found); }; };
    const QString decode = "Transport: could not reach the server: error decoding response body for url (URL)";
    // What default values look like: an answer without data and one whose data is {} must both
    // give this, and neither counts as an error.
    const QString no_place = "ok //0/-/0 path 0 invited 0";
    // Most of the care here is in the query text. The code a +/&é must go out as
    // a%20%2B%2F%26%C3%A9, with the space as %20 and é as its two UTF-8 bytes, while letters,
    // digits and -._~ stay as they are. Encoding & as %26 is also what keeps a&top=1 a single
    // search value instead of adding a second key. On the way back, one bad value, such as the
    // state sent or games of -1, fails the whole answer with a decode error.
    return {
        {"beta_invites", "GET", "/beta-invites", "/beta-invites", "-",
         ok(R"([{"id":"b1","email":"a@x","state":"waiting","emailed":true},{"id":"b2","email":"b@x","state":"joined"}])"),
         betas, "ok 2 b1:a@x:waiting:emailed b2:b@x:joined"},
        {"beta_invites without data", "GET", "/beta-invites", "/beta-invites", "-", ok(), betas, "ok 0"},
        {"beta_invites, unknown state", "GET", "/beta-invites", "/beta-invites", "-",
         ok(R"([{"id":"b1","email":"a@x","state":"sent"}])"), betas, decode},
        {"beta_invites refused", "GET", "/beta-invites", "/beta-invites", "-", refusal("not_beta", "Not a beta tester", 403), betas,
         "Server(not_beta): Not a beta tester"},
        {"beta_invites, plain 404", "GET", "/beta-invites", "/beta-invites", "-", Reply{404, {}, {}}, betas,
         "Server(not_found): Not found."},
        {"place, no code", "GET", "/admin/invites", "/admin/invites", "-",
         ok(R"({"player":)" + node_json + R"(,"path":[{}],"invited":[{},{}]})"), place_of(std::nullopt),
         "ok Ann/ANN1/12/admin/3 path 1 invited 2"},
        {"place, empty code", "GET", "/admin/invites", "/admin/invites?player_code=", "-", ok("{}"), place_of(""), no_place},
        {"place, code kept", "GET", "/admin/invites", "/admin/invites?player_code=Az09-._~", "-", ok("{}"), place_of("Az09-._~"), no_place},
        {"place, code encoded", "GET", "/admin/invites", "/admin/invites?player_code=a%20%2B%2F%26%C3%A9", "-", ok("{}"),
         place_of("a +/&\xC3\xA9"), no_place},
        {"place without data", "GET", "/admin/invites", "/admin/invites", "-", ok(), place_of(std::nullopt), no_place},
        {"place, bad node", "GET", "/admin/invites", "/admin/invites", "-", ok(R"({"player":{"games":-1}})"), place_of(std::nullopt),
         decode},
        {"summary top 10", "GET", "/admin/invites/summary", "/admin/invites/summary?top=10", "-",
         ok(R"({"players":40,"admins":2,"generations":[{"generation":0,"players":3}],"top_by_direct":[{}],"top_by_total":[]})"),
         summary_top(10), "ok 40 players 2 admins 1 generations 1+0 tops"},
        {"summary top 0", "GET", "/admin/invites/summary", "/admin/invites/summary?top=0", "-", ok(), summary_top(0),
         "ok 0 players 0 admins 0 generations 0+0 tops"},
        {"summary top largest", "GET", "/admin/invites/summary", "/admin/invites/summary?top=4294967295", "-", ok("{}"),
         summary_top(std::numeric_limits<std::uint32_t>::max()), "ok 0 players 0 admins 0 generations 0+0 tops"},
        {"search", "GET", "/admin/invites/search", "/admin/invites/search?q=ann", "-",
         ok(R"([{"player":)" + node_json + R"(,"path":[{},{}]}])"), search("ann"), "ok 1 Ann/ANN1/12/admin/3 above 2"},
        {"search, untrimmed", "GET", "/admin/invites/search", "/admin/invites/search?q=%20ann%20b%20", "-", ok("[]"), search(" ann b "),
         "ok 0"},
        {"search, second key stays in the value", "GET", "/admin/invites/search", "/admin/invites/search?q=a%26top%3D1", "-", ok(),
         search("a&top=1"), "ok 0"},
        {"search without data", "GET", "/admin/invites/search", "/admin/invites/search?q=", "-", ok(), search(""), "ok 0"},
        {"search signed out", "GET", "/admin/invites/search", "/admin/invites/search?q=x", "-", refusal("signed_out", "Sign in", 401),
         search("x"), "SignedOut: Sign in"},
    };
}

}  // namespace

class ClientInviteCallsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;

private slots:
    // Qt Test runs this before each test function and each data row, so no answer or recorded
    // request carries over from an earlier one.
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
    }

    void calls_data() { add_rows(rows()); }
    // The row column is an index into a table that is built again here, so rows() must give the
    // same entries in the same order each time.
    void calls() {
        QFETCH(int, row);
        run_row(*server_, rows()[static_cast<std::size_t>(row)]);
    }

    void a_base_with_trailing_slashes_gets_one() {
        server_->answer("GET", "/beta-invites", ok());
        // The address with path / gets one more slash, so the base ends in two; the request must
        // still go to /beta-invites with a single slash in front.
        const Client c = Client::over(client_for(*server_).http_client(), server_->url("/").toString().toStdString() + "/");
        QVERIFY(await(c.beta_invites()).value());
        QCOMPARE(server_->last_request().url.path(QUrl::FullyEncoded), "/beta-invites");
    }

    // The bad base does not stop the client from being made; it shows when a call is. The error
    // then has to come through the future as a Transport error, and no log record may appear.
    void a_request_that_cannot_be_built_reaches_the_caller() {
        const Client c = Client::over(client_for(*server_).http_client(), "not a base");
        LogCapture log;
        auto r = await(c.admin_invite_place(std::nullopt));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<client::Error::Transport>());
        // Gives a late log record time to turn up before the count is checked.
        QTest::qWait(20);
        QCOMPARE(log.size(), 0u);
    }
};

QTEST_GUILESS_MAIN(ClientInviteCallsTest)
#include "tst_client_invite_calls.moc"

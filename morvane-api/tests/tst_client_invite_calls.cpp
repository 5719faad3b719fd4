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

template <class T, class F>
Call<QString> show(Call<Result<T>> call, F render) {
    return std::move(call).map([render](Result<T> r) -> QString { return r ? "ok " + render(*r) : outcome(r); });
}

QString node(const invites::InviteNode& n) {
    return QString::fromStdString(n.name) + "/" + QString::fromStdString(n.player_code) + "/" +
           QString::number(n.games) + "/" + (n.admin ? "admin" : "-") + "/" + QString::number(n.total);
}

QString place(const invites::InvitePlace& p) {
    return node(p.player) + " path " + QString::number(p.path.size()) + " invited " + QString::number(p.invited.size());
}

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

struct Row {
    const char* name;
    QString route;   // decoded path
    QString target;  // path and query as sent
    Reply reply;
    std::function<Call<QString>(const Client&)> call;
    QString expected;
};

const QByteArray node_json = R"({"name":"Ann","player_code":"ANN1","games":12,"admin":true,"total":3,"extra":[1]})";

std::vector<Row> rows() {
    const auto betas = [](const Client& c) { return show(c.beta_invites(), invite_list); };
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
    const QString no_place = "ok //0/-/0 path 0 invited 0";
    return {
        {"beta_invites", "/beta-invites", "/beta-invites",
         ok(R"([{"id":"b1","email":"a@x","state":"waiting","emailed":true},{"id":"b2","email":"b@x","state":"joined"}])"),
         betas, "ok 2 b1:a@x:waiting:emailed b2:b@x:joined"},
        {"beta_invites without data", "/beta-invites", "/beta-invites", ok(), betas, "ok 0"},
        {"beta_invites, unknown state", "/beta-invites", "/beta-invites",
         ok(R"([{"id":"b1","email":"a@x","state":"sent"}])"), betas, decode},
        {"beta_invites refused", "/beta-invites", "/beta-invites", refusal("not_beta", "Not a beta tester", 403), betas,
         "Server(not_beta): Not a beta tester"},
        {"beta_invites, plain 404", "/beta-invites", "/beta-invites", Reply{404, {}, {}}, betas,
         "Server(not_found): Not found."},
        {"place, no code", "/admin/invites", "/admin/invites",
         ok(R"({"player":)" + node_json + R"(,"path":[{}],"invited":[{},{}]})"), place_of(std::nullopt),
         "ok Ann/ANN1/12/admin/3 path 1 invited 2"},
        {"place, empty code", "/admin/invites", "/admin/invites?player_code=", ok("{}"), place_of(""), no_place},
        {"place, code kept", "/admin/invites", "/admin/invites?player_code=Az09-._~", ok("{}"), place_of("Az09-._~"), no_place},
        {"place, code encoded", "/admin/invites", "/admin/invites?player_code=a%20%2B%2F%26%C3%A9", ok("{}"),
         place_of("a +/&\xC3\xA9"), no_place},
        {"place without data", "/admin/invites", "/admin/invites", ok(), place_of(std::nullopt), no_place},
        {"place, bad node", "/admin/invites", "/admin/invites", ok(R"({"player":{"games":-1}})"), place_of(std::nullopt),
         decode},
        {"summary top 10", "/admin/invites/summary", "/admin/invites/summary?top=10",
         ok(R"({"players":40,"admins":2,"generations":[{"generation":0,"players":3}],"top_by_direct":[{}],"top_by_total":[]})"),
         summary_top(10), "ok 40 players 2 admins 1 generations 1+0 tops"},
        {"summary top 0", "/admin/invites/summary", "/admin/invites/summary?top=0", ok(), summary_top(0),
         "ok 0 players 0 admins 0 generations 0+0 tops"},
        {"summary top largest", "/admin/invites/summary", "/admin/invites/summary?top=4294967295", ok("{}"),
         summary_top(std::numeric_limits<std::uint32_t>::max()), "ok 0 players 0 admins 0 generations 0+0 tops"},
        {"search", "/admin/invites/search", "/admin/invites/search?q=ann",
         ok(R"([{"player":)" + node_json + R"(,"path":[{},{}]}])"), search("ann"), "ok 1 Ann/ANN1/12/admin/3 above 2"},
        {"search, untrimmed", "/admin/invites/search", "/admin/invites/search?q=%20ann%20b%20", ok("[]"), search(" ann b "),
         "ok 0"},
        {"search, second key stays in the value", "/admin/invites/search", "/admin/invites/search?q=a%26top%3D1", ok(),
         search("a&top=1"), "ok 0"},
        {"search without data", "/admin/invites/search", "/admin/invites/search?q=", ok(), search(""), "ok 0"},
        {"search signed out", "/admin/invites/search", "/admin/invites/search?q=x", refusal("signed_out", "Sign in", 401),
         search("x"), "SignedOut: Sign in"},
    };
}

}  // namespace

class ClientInviteCallsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;

private slots:
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
    }

    void calls_data() {
        QTest::addColumn<int>("row");
        const auto all = rows();
        for (std::size_t i = 0; i < all.size(); ++i) QTest::newRow(all[i].name) << static_cast<int>(i);
    }
    void calls() {
        QFETCH(int, row);
        const Row r = rows()[static_cast<std::size_t>(row)];
        server_->answer("GET", r.route, r.reply);
        const Client c = client_for(*server_).signed_in("tok");
        auto got = await(r.call(c));
        QVERIFY(got);
        QCOMPARE(*got, QString(r.expected).replace("URL", server_->url(r.target).toString()));
        QCOMPARE(server_->requests().size(), 1);
        const auto& sent = server_->requests()[0];
        QCOMPARE(sent.method, "GET");
        QCOMPARE(sent.url.toString(QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority), r.target);
        QVERIFY(sent.body.isEmpty());
        QCOMPARE(sent.header("authorization"), "Bearer tok");
    }

    void a_base_with_trailing_slashes_gets_one() {
        server_->answer("GET", "/beta-invites", ok());
        const Client c = Client::over(client_for(*server_).http_client(), server_->url("/").toString().toStdString() + "/");
        QVERIFY(await(c.beta_invites()).value());
        QCOMPARE(server_->last_request().url.path(QUrl::FullyEncoded), "/beta-invites");
    }

    void a_request_that_cannot_be_built_reaches_the_caller() {
        const Client c = Client::over(client_for(*server_).http_client(), "not a base");
        LogCapture log;
        auto r = await(c.admin_invite_place(std::nullopt));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<client::Error::Transport>());
        QTest::qWait(20);
        QCOMPARE(log.size(), 0u);
    }
};

QTEST_GUILESS_MAIN(ClientInviteCallsTest)
#include "tst_client_invite_calls.moc"

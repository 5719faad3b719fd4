// The named calls of the account, friends and operator pages against the loopback
// server: the request each makes and what an answer with or without data gives.

#include <QtTest>

#include "client_support.h"
#include "morvane-api/types/friend_and_invite_requests.h"
#include "morvane-api/types/groups.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-api/types/player_account.h"

using namespace morvane_api;
using namespace client_support;
using client::Client;
using morvane_testing::FakeServer;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Adapts a renderer of T to the calls whose answer may lack data: a success without data shows as
// "none", so those rows expect "ok none". T cannot be deduced from the renderer, so callers must
// name it.
template <class T, class F>
auto maybe(F render) {
    return [render](const std::optional<T>& v) { return v ? render(*v) : QStringLiteral("none"); };
}

// The quotes keep an empty name visible: an unnamed group with one member reads "g1 '' 1".
QString group(const types::Group& g) { return q(g.id) + " '" + q(g.name) + "' " + QString::number(g.members.size()); }

// Expected where a call needs data in its answer and gets none. Here that holds for
// give_beta_invite and add_to_group; the other calls go through maybe and treat the same answer as
// a success.
const QString empty = "Empty: the server sent an empty response";
// The eight-byte PNG signature with nothing after it. All eight bytes give "image/png" in the rows
// below, while the first three alone go out as "image/jpeg".
const QByteArray png_bytes("\x89PNG\r\n\x1a\n", 8);

client::Bytes bytes_of(const QByteArray& b) { return client::Bytes(b.begin(), b.end()); }

// Builds the table afresh on each call. calls_data and calls each build their own copy and share
// only an index, so the order must not vary between calls.
std::vector<CallRow> rows() {
    const auto give = [](const Client& c) {
        return show(c.give_beta_invite("a@x"), [](const types::GivenBetaInvite& g) {
            return q(g.invite.id) + " " + q(g.invite.email) + (g.email_daily_limit ? " limit" : "");
        });
    };
    // The inner lambda copies the name because it runs after this call has returned. An empty name
    // is left out of the expected body, while "Crew" adds a "name" key.
    const auto start = [](std::string name) {
        return [name](const Client& c) { return show(c.start_group({"p1", "p2"}, name), maybe<types::Group>(group)); };
    };
    // The space and slash in the id show that it stays one path segment: "g 1/x" must be sent as
    // "g%201%2Fx", or the slash would split it in two.
    const auto add = [](const Client& c) { return show(c.add_to_group("g 1/x", "p9"), group); };
    // The call passes a challenge and a port; the "finish":true in the expected body is added by
    // the client itself.
    const auto link = [](const Client& c) {
        return show(c.link_start("google id", "abc_-", 53117), maybe<types::LinkStart>([](const types::LinkStart& l) {
                        return q(l.url);
                    }));
    };
    // Missing data gives "none", but data that is there and cannot be read is an error: the row
    // answering with an email alone expects a decoding failure.
    const auto invite = [](const Client& c) {
        return show(c.admin_invite(42), maybe<types::AnsweredInviteRequest>([](const types::AnsweredInviteRequest& a) {
                        return QString::number(a.number) + " " + q(a.email) + (a.given ? " given" : "");
                    }));
    };
    // No content type is passed in, so the one expected at the end of each upload row has to come
    // from the bytes themselves.
    const auto upload = [](QByteArray file) {
        return [file](const Client& c) {
            return show(c.upload_player_picture(bytes_of(file)), maybe<types::PlayerPicture>([](const types::PlayerPicture& p) {
                            return q(p.picture) + " " + q(p.path);
                        }));
        };
    };
    return {
        {"give_beta_invite", "POST", "/beta-invites", "/beta-invites", R"({"email":"a@x"})",
         ok(R"({"id":"b1","email":"a@x","state":"waiting","email_daily_limit":true})"), give, "ok b1 a@x limit"},
        {"give_beta_invite without data", "POST", "/beta-invites", "/beta-invites", R"({"email":"a@x"})", ok(), give, empty},
        {"give_beta_invite refused", "POST", "/beta-invites", "/beta-invites", R"({"email":"a@x"})",
         refusal("invite_limit", "No invites left"), give, "Server(invite_limit): No invites left"},
        {"start_group unnamed", "POST", "/groups", "/groups", R"({"player_ids":["p1","p2"]})",
         ok(R"({"id":"g1","members":[{"id":"p1","name":"Ann"}]})"), start(""), "ok g1 '' 1"},
        {"start_group named, no data", "POST", "/groups", "/groups", R"({"player_ids":["p1","p2"],"name":"Crew"})", ok(),
         start("Crew"), "ok none"},
        {"add_to_group", "POST", "/groups/g 1/x/members", "/groups/g%201%2Fx/members", R"({"player_id":"p9"})",
         ok(R"({"id":"g 1/x","name":"Crew","members":[{"id":"p1","name":"Ann"},{"id":"p9","name":"Bo"}]})"), add, "ok g 1/x 'Crew' 2"},
        {"add_to_group without data", "POST", "/groups/g 1/x/members", "/groups/g%201%2Fx/members",
         R"({"player_id":"p9"})", ok(), add, empty},
        {"link_start", "POST", "/players/me/sign-in-methods/google id/start",
         "/players/me/sign-in-methods/google%20id/start", R"({"code_challenge":"abc_-","port":53117,"finish":true})",
         ok(R"({"url":"https://accounts.example/auth?x=1"})"), link, "ok https://accounts.example/auth?x=1"},
        {"link_start without data", "POST", "/players/me/sign-in-methods/google id/start",
         "/players/me/sign-in-methods/google%20id/start", R"({"code_challenge":"abc_-","port":53117,"finish":true})", ok(),
         link, "ok none"},
        {"admin_invite", "POST", "/admin/invite-requests/invite", "/admin/invite-requests/invite", R"({"number":42})",
         ok(R"({"number":42,"email":"a@x","given":true})"), invite, "ok 42 a@x given"},
        {"admin_invite, unreadable answer", "POST", "/admin/invite-requests/invite", "/admin/invite-requests/invite",
         R"({"number":42})", ok(R"({"email":"a@x"})"), invite,
         "Transport: could not reach the server: error decoding response body for url (URL)"},
        {"upload a PNG", "POST", "/players/picture/upload", "/players/picture/upload", png_bytes,
         ok(R"({"picture":"upload","offered":["upload"],"path":"/p/1.png"})"), upload(png_bytes),
         "ok upload /p/1.png", "image/png"},
        {"upload anything else as JPEG", "POST", "/players/picture/upload", "/players/picture/upload",
         QByteArray("\xff\xd8\xff\xe0", 4), ok(), upload(QByteArray("\xff\xd8\xff\xe0", 4)), "ok none", "image/jpeg"},
        {"upload three PNG bytes", "POST", "/players/picture/upload", "/players/picture/upload", png_bytes.left(3), ok(),
         upload(png_bytes.left(3)), "ok none", "image/jpeg"},
    };
}

}  // namespace

// Qt Test runs init before each data row, so every row gets a new server and sees no requests or
// answers left by another.
class ClientAccountCallsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;

private slots:
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
    }

    void calls_data() { add_rows(rows()); }
    // Qt Test pairs this with calls_data by name and runs it once per row. The fetched index picks
    // the same entry out of a newly built table.
    void calls() {
        QFETCH(int, row);
        run_row(*server_, rows()[static_cast<std::size_t>(row)]);
    }
};

// The guiless main gives the tests a QCoreApplication, and so an event loop, without needing a
// display.
QTEST_GUILESS_MAIN(ClientAccountCallsTest)
#include "tst_client_account_calls.moc"

// One server exchange end to end against the loopback server: headers, the CSRF
// repeat, envelope decoding, update reactions, time and size limits, lost tasks,
// answers in any order, and the request log.

#include <QElapsedTimer>
#include <QtTest>

#include "client_support.h"
#include "morvane-api/types/requests.h"
#include "morvane-api/types/sign_in.h"

using namespace morvane_api;
using namespace client_support;
using client::Client;
using client::Error;
using client::Result;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

namespace {

// Folds every outcome into one string, so a table row can hold its expectation as text. A failure
// reads as outcome() words it, such as "Server(csrf): first answer"; data reads as "data " plus
// its compact dump, such as data {"n":2}; a success with no data or null data reads "absent".
QString shown(const Result<std::optional<json::Json>>& r) {
    if (!r) return outcome(r);
    return *r ? "data " + QString::fromStdString(r->value().dump()) : QStringLiteral("absent");
}

// The two values come back out as the Mrv-App-Version and Mrv-Game-Types headers, so the
// expectations below repeat these exact strings.
declaration::Declaration app_declaration() { return {"1.4.0", "chess=2, go=1"}; }

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot with the same name plus
// _data fills a table. init() and cleanup() run around every row, so each one has its own server
// with no earlier answers or recorded requests.
class ClientExchangeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;
    // Optional so that a test can replace the client with one under tighter limits, or reset it to
    // let go of the fixture's last handle while a request is still running.
    std::optional<Client> client_;

    // Hands out a copy. Signing in or declaring on the copy leaves client_ as it was, but the
    // language cell and the update state are shared between copies. Must not be called once
    // client_ has been reset.
    Client client() const { return *client_; }

    // Sends a GET through send(), for which missing data is a success with an empty optional,
    // unlike get(), which reports it as an Empty error. The path is joined to the base as it
    // stands, so callers may add a query.
    Result<std::optional<json::Json>> fetch(const QString& path) {
        // Two layers come back: the outer one tells whether the wait produced anything, the inner
        // one is the exchange's own result. An empty outer layer becomes Cancelled, so callers
        // have a single result to check.
        auto r = await(client().send<json::Json>(http::RequestBuilder::get(client().base() + path.toStdString())));
        if (!r) return std::unexpected(Error::Cancelled{});
        return std::move(*r);
    }

private slots:
    // The log level is set again for every test because it is not part of the client:
    // log_levels_filter_records leaves it at off, and every later test that waits for a record
    // would otherwise fail.
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
        client_ = client_for(*server_);
        log::set_max_level(log::Level::info);
    }
    void cleanup() {
        // The client goes first, so the fixture never holds one whose server is already destroyed.
        client_.reset();
        server_.reset();
    }

    void session_headers_reach_the_server() {
        server_->answer("GET", "/players", ok("[]"));
        // declaring() and signed_in() give back clients with the extra headers and leave the
        // fixture's client alone. set_language() is different: it writes into a cell that all
        // copies read, which is why it can be called on a const client.
        const Client set_up = client().declaring(app_declaration()).signed_in("tok-1");
        set_up.set_language("sv-SE");
        QVERIFY(await(set_up.get<std::vector<json::Json>>("/players")));
        const auto r = server_->last_request();
        QCOMPARE(r.header("Mrv-App-Version"), "1.4.0");
        QCOMPARE(r.header("Mrv-Game-Types"), "chess=2, go=1");
        QCOMPARE(r.header("Mrv-App-Os"), "linux");
        QCOMPARE(r.header("Mrv-App-Kind"), "app");
        QCOMPARE(r.header("authorization"), "Bearer tok-1");
        QCOMPARE(r.header("accept-language"), "sv-SE");

        // The second request goes through a fresh copy of the fixture's client. It shows that the
        // token and the declaration belong to set_up alone.
        QVERIFY(await(client().get<std::vector<json::Json>>("/players")));
        const auto bare = server_->last_request();
        QVERIFY(!bare.has_header("Mrv-App-Version"));
        QVERIFY(!bare.has_header("authorization"));
        // The language cell is shared: the fresh copy now sends it too.
        QCOMPARE(bare.header("accept-language"), "sv-SE");
    }

    // A move within the API's origin keeps the session; one anywhere else (another
    // port, another host name, another scheme) reaches it without the token or the
    // app's declaration, also when it then leads back.
    void redirects_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("to");  // "same", "other", "localhost", "bounce"
        QTest::addColumn<bool>("own");
        QTest::addColumn<QByteArray>("arriving");  // the method at the end
        QTest::newRow("302 within the origin") << 302 << QByteArray("GET") << "same" << true << QByteArray("GET");
        QTest::newRow("302 to another port") << 302 << QByteArray("GET") << "other" << false << QByteArray("GET");
        QTest::newRow("301 to another host name") << 301 << QByteArray("GET") << "localhost" << false << QByteArray("GET");
        // Without a body a 307 may leave the origin, though the session headers stay behind. The
        // same status with a POST is refused, see a_body_stays_in_its_origin.
        QTest::newRow("307 GET to another port") << 307 << QByteArray("GET") << "other" << false << QByteArray("GET");
        // A 308 keeps both method and body, so the request that arrives must still be a POST with
        // its JSON and its content type.
        QTest::newRow("308 POST within the origin") << 308 << QByteArray("POST") << "same" << true << QByteArray("POST");
        // A 302 turns the POST into a GET. The body goes with it, and so must the content-type
        // header that described it.
        QTest::newRow("302 POST goes on as GET") << 302 << QByteArray("POST") << "same" << true << QByteArray("GET");
        QTest::newRow("303 away and back") << 303 << QByteArray("GET") << "bounce" << true << QByteArray("GET");
    }
    void redirects() {
        QFETCH(int, status);
        QFETCH(QByteArray, method);
        QFETCH(QString, to);
        QFETCH(bool, own);
        QFETCH(QByteArray, arriving);
        FakeServer other;
        QVERIFY(other.start());
        const QString home = server_->url("/to").toString();
        QString location = "/to";
        if (to == "other") location = other.url("/to").toString();
        // The same server and the same port under another name. The request does arrive at
        // server_, yet it counts as leaving the origin, because origins are compared by the host
        // name as written and not by the machine behind it.
        if (to == "localhost") location = QString("http://localhost:%1/to").arg(server_->port());
        // Two hops: /from on the home server leads to /bounce on the other one, which leads to /to
        // at home again. The home server therefore sees two requests and the other server one.
        if (to == "bounce") {
            location = other.url("/bounce").toString();
            other.answer("GET", "/bounce", {302, {{"Location", home.toUtf8()}}, {}});
        }
        // Only "other" ends on the second server. For "localhost" and "bounce" the last request
        // lands on server_, so the answer for /to has to be registered there.
        FakeServer& target = to == "other" ? other : *server_;
        server_->answer(method, "/from", {status, {{"Location", location.toUtf8()}}, "moved"});
        target.answer(arriving, "/to", ok(R"("there")"));

        const Client c = client().declaring(app_declaration()).signed_in("tok-1");
        c.set_language("sv-SE");
        auto builder = http::RequestBuilder(method.toStdString(), c.base() + "/from");
        // Only POST rows carry a body. ChatReadRequest{9} is written as {"sequence":9}, the text
        // looked for on arrival.
        if (method == "POST") builder.json(types::ChatReadRequest{9});
        auto r = await(c.send<json::Json>(std::move(builder)));
        QVERIFY(r);
        QCOMPARE(shown(*r), QString(R"(data "there")"));

        // The count depends on where the route ends: the other server sees only /to, while the
        // home server has already taken /from and needs a second request before last_request() is
        // the one to inspect.
        QVERIFY(target.wait_for_requests(to == "other" ? 1 : 2));
        const auto arrived = target.last_request();
        QCOMPARE(arrived.path, QString("/to"));
        QCOMPARE(arrived.method, arriving);
        // The expectations follow the arriving method and not the one sent: 302 POST arrives as
        // GET, so it must have neither body nor content type, while 308 POST must have both.
        QCOMPARE(arrived.body, arriving == "POST" ? QByteArray(R"({"sequence":9})") : QByteArray());
        QCOMPARE(arrived.has_header("content-type"), arriving == "POST");
        QCOMPARE(arrived.header("authorization"), own ? QByteArray("Bearer tok-1") : QByteArray());
        QCOMPARE(arrived.header("Mrv-App-Version"), own ? QByteArray("1.4.0") : QByteArray());
        // The language is expected on every row, since it is not among the headers held back from
        // another origin.
        QCOMPARE(arrived.header("accept-language"), "sv-SE");
        // Whatever the route, nothing private reached the other server.
        for (const auto& seen : other.requests())
            for (const auto& [name, value] : seen.headers)
                QVERIFY2(name.compare("authorization", Qt::CaseInsensitive) != 0 && !name.toLower().startsWith("mrv-"),
                         name.constData());
    }

    // A body (a password, a chat line, a move) reaches no other origin: a 307 or 308
    // that would carry it there ends the request before anything is sent on.
    void a_body_stays_in_its_origin_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("to");  // "other": another port; "localhost": another host name
        QTest::newRow("307 POST to another port") << 307 << QByteArray("POST") << "other";
        QTest::newRow("308 POST to another port") << 308 << QByteArray("POST") << "other";
        QTest::newRow("307 POST to another host name") << 307 << QByteArray("POST") << "localhost";
        QTest::newRow("308 PUT to another port") << 308 << QByteArray("PUT") << "other";
    }
    // The first server redirects a request with a password in it, and the client has to stop
    // there. The refusal is an error of the client's own, so it comes back as Transport and not as
    // an answer from the server.
    void a_body_stays_in_its_origin() {
        QFETCH(int, status);
        QFETCH(QByteArray, method);
        QFETCH(QString, to);
        FakeServer other;
        QVERIFY(other.start());
        const QString location = to == "other" ? other.url("/to").toString()
                                               : QString("http://localhost:%1/to").arg(server_->port());
        server_->answer(method, "/from", {status, {{"Location", location.toUtf8()}}, "moved"});
        // Both servers would answer /to willingly. A client that did forward the body would get a
        // success, and the checks below would show it, instead of failing for some unrelated
        // reason.
        other.answer(method, "/to", ok(R"("there")"));
        server_->answer(method, "/to", ok(R"("there")"));

        const Client c = client().signed_in("tok-1");
        auto builder = http::RequestBuilder(method.toStdString(), c.base() + "/from");
        builder.json(types::PasswordRequest{"ann@example.com", "secret-password"});
        auto r = await(c.send<json::Json>(std::move(builder)));
        QVERIFY(r);
        QVERIFY(!*r && r->error().is<Error::Transport>());
        QVERIFY2(QString::fromStdString(r->error().text()).contains("another origin"), r->error().text().c_str());
        QCOMPARE(other.requests().size(), 0);
        // For the "localhost" rows a forwarded body would land on this same server, so the empty
        // list of the other one proves nothing there. One request here means that only /from was
        // sent.
        QCOMPARE(server_->requests().size(), 1);
    }

    void redirects_not_followed_data() {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("error");
        QTest::newRow("a loop") << QByteArray("/from") << "too many redirects";
        QTest::newRow("not http") << QByteArray("ftp://127.0.0.1/x") << "not an http or https address";
    }
    // The server sends the same Location every time, so the first row leads back to itself for
    // ever and the second leaves http. Both must end as a Transport error that gives the reason in
    // its text.
    void redirects_not_followed() {
        QFETCH(QByteArray, location);
        QFETCH(QString, error);
        server_->answer("GET", "/from", {302, {{"Location", location}}, {}});
        const auto r = fetch("/from");
        QVERIFY(!r && r.error().is<Error::Transport>());
        QVERIFY2(QString::fromStdString(r.error().text()).contains(error), r.error().text().c_str());
        // The loop ends after ten redirects have been followed: the first request plus 10 more
        // makes 11. An address with another scheme is turned down before anything is sent, which
        // leaves the first request alone.
        QCOMPARE(server_->requests().size(), location == "/from" ? 11 : 1);
    }

    // Only the exact value "true" asks for a repeat; "True", "1" and "yes" do not. The header's
    // name may be in any case, as HTTP names are, and the status plays no part. "sent" is the
    // number of requests the server should see.
    void csrf_repeat_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sent");
        QTest::newRow("refused on 403") << QByteArray("X-CSRF-Refused") << QByteArray("true") << 403 << 2;
        QTest::newRow("refused on 200") << QByteArray("X-CSRF-Refused") << QByteArray("true") << 200 << 2;
        QTest::newRow("name in lower case") << QByteArray("x-csrf-refused") << QByteArray("true") << 403 << 2;
        QTest::newRow("name in mixed case") << QByteArray("X-Csrf-REFUSED") << QByteArray("true") << 403 << 2;
        QTest::newRow("True") << QByteArray("X-CSRF-Refused") << QByteArray("True") << 403 << 1;
        QTest::newRow("TRUE") << QByteArray("X-CSRF-Refused") << QByteArray("TRUE") << 403 << 1;
        QTest::newRow("1") << QByteArray("X-CSRF-Refused") << QByteArray("1") << 403 << 1;
        QTest::newRow("yes") << QByteArray("X-CSRF-Refused") << QByteArray("yes") << 403 << 1;
        QTest::newRow("false") << QByteArray("X-CSRF-Refused") << QByteArray("false") << 403 << 1;
        QTest::newRow("other header") << QByteArray("X-CSRF") << QByteArray("true") << 403 << 1;
        // When the header comes twice, the first value decides: "true" followed by "false" repeats
        // the request, the other way round does not.
        QTest::newRow("true, then false") << QByteArray("X-CSRF-Refused") << QByteArray("true|false") << 403 << 2;
        QTest::newRow("false, then true") << QByteArray("X-CSRF-Refused") << QByteArray("false|true") << 403 << 1;
    }
    // The first request gets the refusal and any later one gets {"n":2}, so the result alone tells
    // which answer was decoded. With one request sent it must be the refusal's own text, with two
    // the data of the second answer.
    void csrf_repeat() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(int, status);
        QFETCH(int, sent);
        Reply first = refusal("csrf", "first answer", status);
        // Each part between the bars becomes a header line of its own, so "true|false" sends
        // X-CSRF-Refused twice and not once with a joined value.
        for (const auto& v : value.split('|')) first = with_header(first, name, v);
        server_->answer_once("POST", "/move", first);
        server_->answer("POST", "/move", ok(R"({"n":2})"));
        LogCapture log;

        const Client c = client().signed_in("t");
        auto r = await(c.send<json::Json>(
            http::RequestBuilder::post(c.base() + "/move").json(types::ChatReadRequest{9})));
        QVERIFY(r);
        QCOMPARE(shown(*r), sent == 2 ? QString(R"(data {"n":2})") : QString("Server(csrf): first answer"));
        QCOMPARE(server_->requests().size(), sent);
        // The repeat has to be the same request again. The body is also compared with its literal
        // text, since two requests that had both lost it would still be equal to each other.
        if (sent == 2) {
            const auto& a = server_->requests()[0];
            const auto& b = server_->requests()[1];
            QCOMPARE(b.method, a.method);
            QCOMPARE(b.url, a.url);
            QCOMPARE(b.body, QByteArray(R"({"sequence":9})"));
            QCOMPARE(b.body, a.body);
            QCOMPARE(b.header("authorization"), a.header("authorization"));
            QCOMPARE(b.header("content-type"), "application/json");
        }
        QVERIFY(log.wait_for(1));
        // Both attempts belong to one exchange and share one record, so a repeat must not add a
        // second line to the log.
        QCOMPARE(log.records().size(), 1u);
    }

    // The client repeats once at most. The second answer asks for a repeat too, but it is decoded
    // as it stands, so a server that keeps refusing cannot trap the client in a loop.
    void a_second_refusal_is_decoded_not_repeated() {
        Reply refused = ok(R"("second")");
        refused = with_header(refused, "X-CSRF-Refused", "true");
        server_->answer_once("GET", "/x", [] {
            Reply r = ok(R"("first")");
            r = with_header(r, "X-CSRF-Refused", "true");
            return r;
        }());
        server_->answer("GET", "/x", refused);
        QCOMPARE(shown(fetch("/x")), QString(R"(data "second")"));
        // Leaves time for a third request to arrive. Counting straight after the answer could miss
        // one that was still on its way.
        QTest::qWait(100);
        QCOMPARE(server_->requests().size(), 2);
    }

    // The first answer is a valid envelope with data, but its header asks for a repeat, and the
    // repeat runs into the 300 ms limit because the server holds it for 2000 ms. The caller must
    // get the timeout and not fall back on "first".
    void a_failed_repeat_is_transport_and_the_first_answer_is_dropped() {
        client_ = client_for(*server_, {.timeout = std::chrono::milliseconds(300)});
        Reply first = ok(R"("first")");
        first = with_header(first, "X-CSRF-Refused", "true");
        server_->answer_once("GET", "/x", first);
        server_->answer("GET", "/x", [] {
            Reply r = ok(R"("late")");
            r.delay_ms = 2000;
            return r;
        }());
        LogCapture log;
        const auto r = fetch("/x");
        QVERIFY(!r && r.error().is<Error::Transport>());
        QVERIFY2(r.error().text().find("operation timed out") != std::string::npos, r.error().text().c_str());
        QCOMPARE(server_->requests().size(), 2);
        QVERIFY(log.wait_for(1));
        QCOMPARE(log.records()[0].level, log::Level::error);
        // The first attempt did have a status, but the record describes the exchange as it ended,
        // without an answer, so the field is left out altogether.
        QVERIFY(!log.records()[0].field("status"));
    }

    void no_answer_at_all() {
        // Listening on port 0 makes the system pick a free port, and the probe closes it again
        // when the lambda returns. With nothing listening there, the connection is refused at once
        // and no time limit has to run out.
        const quint16 closed = [] {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            return probe.serverPort();
        }();
        auto http = http::Client::build({});
        const Client c = Client::over(*http, "http://127.0.0.1:" + std::to_string(closed));
        LogCapture log;
        auto r = await(c.get<json::Json>("/players"));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::Transport>());
        QVERIFY(r->error().text().starts_with("could not reach the server: "));
        QVERIFY(log.wait_for(1));
        const auto rec = log.records()[0];
        QCOMPARE(rec.level, log::Level::error);
        // With no answer there is neither a status nor a server code to log. The keys are compared
        // as one string, so their order counts as well.
        QCOMPARE(QString::fromStdString(rec.keys()), "method,path,duration_ms,error");
        QCOMPARE(rec.text("error"), r->error().text());
    }

    // Envelope rules, whatever the status; a plain 404 is the client's own "not_found".
    void decoding_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("content_type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray js = "application/json";
        // Left open at the address, since the port changes with each run. decoding() sees the
        // ending "for url (" and adds the server's address and the closing bracket.
        const QString decode = "Transport: could not reach the server: error decoding response body for url (";
        QTest::newRow("data") << 200 << js << QByteArray(R"({"success":true,"data":{"a":1}})") << R"(data {"a":1})";
        // A missing data key and a null one mean the same: the request succeeded and there is
        // nothing to hand over.
        QTest::newRow("no data key") << 200 << js << QByteArray(R"({"success":true})") << "absent";
        QTest::newRow("null data") << 200 << js << QByteArray(R"({"success":true,"data":null})") << "absent";
        QTest::newRow("error and code ignored on success")
            << 200 << js << QByteArray(R"({"success":true,"data":1,"error":"x","code":"y"})") << "data 1";
        QTest::newRow("extra key") << 200 << js << QByteArray(R"({"success":true,"data":1,"more":[1]})") << "data 1";
        QTest::newRow("refusal drops data")
            << 200 << js << QByteArray(R"({"success":false,"data":1,"code":"full","error":"Game is full"})")
            << "Server(full): Game is full";
        QTest::newRow("refusal without texts") << 400 << js << QByteArray(R"({"success":false})") << "Server(): ";
        QTest::newRow("signed out") << 401 << js << QByteArray(R"({"success":false,"code":"signed_out","error":"Sign in again"})")
                                    << "SignedOut: Sign in again";
        // The code must match signed_out to the letter to become the SignedOut error. A capital or
        // a trailing space leaves it an ordinary server code, passed on unchanged.
        QTest::newRow("Signed_out is a server code")
            << 401 << js << QByteArray(R"({"success":false,"code":"Signed_out","error":"m"})") << "Server(Signed_out): m";
        QTest::newRow("signed_out with a space")
            << 401 << js << QByteArray(R"({"success":false,"code":"signed_out ","error":"m"})") << "Server(signed_out ): m";
        // The envelope outranks the status: success on a 500 is still a success, and a refusal
        // sent with 200 is still a refusal.
        QTest::newRow("success on 500") << 500 << js << QByteArray(R"({"success":true,"data":"fine"})") << R"(data "fine")";
        QTest::newRow("text/plain envelope") << 200 << QByteArray("text/plain") << QByteArray(R"({"success":true,"data":2})") << "data 2";
        QTest::newRow("html on 500") << 500 << QByteArray("text/html") << QByteArray("<html>down</html>") << decode;
        QTest::newRow("empty body") << 204 << QByteArray() << QByteArray() << decode;
        QTest::newRow("no success") << 200 << js << QByteArray(R"({"data":1})") << decode;
        QTest::newRow("success as text") << 200 << js << QByteArray(R"({"success":"true"})") << decode;
        // A repeated success key makes the envelope invalid even when both values agree.
        QTest::newRow("success twice") << 200 << js << QByteArray(R"({"success":true,"success":true})") << decode;
        QTest::newRow("trailing spaces") << 200 << js << QByteArray("{\"success\":true,\"data\":3} \n\r\t") << "data 3";
        QTest::newRow("trailing text") << 200 << js << QByteArray(R"({"success":true,"data":3}x)") << decode;
        // A 404 is read as an envelope only when its content type says JSON. Without that the body
        // is ignored, even a well-formed success like this one, and the client supplies its own
        // code and text.
        QTest::newRow("plain 404") << 404 << QByteArray() << QByteArray(R"({"success":true,"data":1})") << "Server(not_found): Not found.";
        QTest::newRow("html 404") << 404 << QByteArray("text/html") << QByteArray("<p>no</p>") << "Server(not_found): Not found.";
        // The content type is compared with its case, so "Application/JSON" does not count as JSON
        // and the body is never looked at. The type in small letters with a charset after it does
        // count.
        QTest::newRow("JSON 404 in capitals") << 404 << QByteArray("Application/JSON") << QByteArray(R"({"success":false})")
                                              << "Server(not_found): Not found.";
        QTest::newRow("one byte short") << 404 << QByteArray("application/jso") << QByteArray(R"({"success":false})")
                                        << "Server(not_found): Not found.";
        QTest::newRow("JSON 404 with charset")
            << 404 << QByteArray("application/json; charset=utf-8")
            << QByteArray(R"({"success":false,"code":"no_game","error":"No such game"})") << "Server(no_game): No such game";
        // Once the content type promises JSON, a body that fails to parse is a decoding error and
        // no longer the client's not_found.
        QTest::newRow("JSON 404, not JSON") << 404 << js << QByteArray("nope") << decode;
    }
    // Runs one row through a full exchange and checks the result and its log record together. The
    // query in the request must appear neither in the decoding error's address nor in the logged
    // path.
    void decoding() {
        QFETCH(int, status);
        QFETCH(QByteArray, content_type);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        Reply reply{status, {}, body};
        // An empty content type in the table stands for no header at all, not for a header with an
        // empty value.
        if (!content_type.isEmpty()) reply = with_header(reply, "Content-Type", content_type);
        server_->answer("GET", "/thing", reply);
        LogCapture log;
        const QString got = shown(fetch("/thing?x=1"));
        if (expected.endsWith("for url ("))
            QCOMPARE(got, expected + server_->url("/thing").toString() + ")");
        else
            QCOMPARE(got, expected);
        QVERIFY(log.wait_for(1));
        const auto rec = log.records()[0];
        QCOMPARE(rec.number("status"), std::optional<std::uint64_t>(status));
        QCOMPARE(rec.text("path"), std::string("/thing"));
        // An answer that arrived is logged with its status and never as an error: info when it was
        // a success, warn for a refusal and also for a body that could not be decoded. The error
        // level is for exchanges that got no usable answer from the network.
        QCOMPARE(rec.level, expected.startsWith("data") || expected == "absent" ? log::Level::info : log::Level::warn);
    }

    // The type asked for decides what null data means. A TextMap has a natural empty value, so the
    // caller gets an empty map; plain Json has none here, so the same envelope becomes the Empty
    // error.
    void front_ends_on_an_empty_envelope() {
        server_->answer("GET", "/games/active", ok("null"));
        server_->answer("POST", "/running-total", ok("null"));
        auto map = await(client().get<json::TextMap<json::Json>>("/games/active"));
        QVERIFY(map && *map && (*map)->empty());
        auto total = await(client().post<json::Json>("/running-total", types::NoBody{}));
        QVERIFY(total && !*total);
        QCOMPARE(outcome(*total), "Empty: the server sent an empty response");
        // NoBody is still a body: the request carries {} with a JSON content type.
        QCOMPARE(server_->last_request().body, QByteArray("{}"));
        QCOMPARE(server_->last_request().header("content-type"), "application/json");
    }

    // The id is one path segment, so its slash must become %2F or it would split the path: "a
    // b/cé" turns into a%20b%2Fc%C3%A9. The action is a piece of path by itself and keeps its
    // slash.
    void act_encodes_the_id_but_not_the_action() {
        server_->answer_with("POST", "/games/a b/c\xC3\xA9/invitation/accept", [](const auto&) { return ok(R"({"id":1})"); });
        auto r = await(client().act<json::Json>("a b/c\xC3\xA9", "invitation/accept"));
        QVERIFY(r && *r);
        QCOMPARE(server_->last_request().url.path(QUrl::FullyEncoded), "/games/a%20b%2Fc%C3%A9/invitation/accept");
        QCOMPARE(server_->last_request().body, QByteArray("{}"));
    }

    // Slashes at the end of the base are dropped, here two of them, and none is put back when a
    // path is joined on. "/games" plus "x" therefore gives /gamesx, and callers have to start
    // their paths with a slash.
    void a_path_is_appended_as_given() {
        server_->answer("GET", "/gamesx", ok("1"));
        const auto http = http::Client::build({});
        const Client c = Client::over(*http, server_->url("/games").toString().toStdString() + "//");
        QCOMPARE(c.base(), server_->url("/games").toString().toStdString());
        auto r = await(c.get<json::Json>("x"));
        QVERIFY(r && *r);
        QCOMPARE(server_->last_request().path, "/gamesx");
    }

    void requests_that_cannot_be_built_send_nothing_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("no address") << "base";
        QTest::newRow("line break in the language") << "language";
        QTest::newRow("line break in the token") << "token";
        QTest::newRow("body that cannot be written") << "body";
        QTest::newRow("space in the path") << "path";
    }
    // Each row spoils one part of an otherwise good request. All five must fail while the request
    // is being built, with the same "builder error" opening, and leave no trace on the server or
    // in the log.
    void requests_that_cannot_be_built_send_nothing() {
        QFETCH(QString, what);
        server_->answer("POST", "/groups/1/rename", ok("1"));
        LogCapture log;
        Client c = what == "base" ? Client::over(client().http_client(), "") : client();
        // A line break in a header value would end that header and start another, here X-Evil. The
        // request has to fail as a whole and must not go out with the value cut short.
        if (what == "language") c.set_language("sv\r\nX-Evil: 1");
        if (what == "token") c = std::move(c).signed_in("a\nb");
        const std::string path = what == "path" ? "/groups/1 x/rename" : "/groups/1/rename";
        // The byte 0xFF never occurs in valid UTF-8, so the name cannot be written as JSON. The
        // failure has to come back as an error result and not as an exception.
        const std::string name = what == "body" ? "\xFF" : "ok";
        auto r = await(c.post<json::Json>(path, types::RenameGroupRequest{name}));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::Transport>());
        QVERIFY2(r->error().text().starts_with("could not reach the server: builder error"), r->error().text().c_str());
        QTest::qWait(100);
        QCOMPARE(server_->requests().size(), 0);
        QCOMPARE(log.size(), 0u);
    }

    // "outdated" is the lasting mark that the app is too old, "advances" how far the counter of
    // update refusals moves. An app refusal sets the mark on any path. Only a request for exactly
    // /game-types leaves the counter alone, so the paths below it and the one with a slash at the
    // end still move it.
    void update_reactions_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("outdated");
        QTest::addColumn<int>("advances");
        QTest::newRow("app, own player") << "/players/me" << QByteArray("app_update_required") << true << 1;
        QTest::newRow("app, game types") << "/game-types" << QByteArray("app_update_required") << true << 0;
        QTest::newRow("game type, games") << "/games" << QByteArray("game_type_update_required") << false << 1;
        QTest::newRow("game type, game types") << "/game-types" << QByteArray("game_type_update_required") << false << 0;
        QTest::newRow("game type, below game types") << "/game-types/chess/daily-board"
                                                     << QByteArray("game_type_update_required") << false << 1;
        QTest::newRow("game type, game types slash") << "/game-types/" << QByteArray("game_type_update_required") << false << 1;
        QTest::newRow("capital letter") << "/players" << QByteArray("App_update_required") << false << 0;
        QTest::newRow("trailing space") << "/players" << QByteArray("app_update_required ") << false << 0;
        QTest::newRow("one letter off") << "/players" << QByteArray("game_type_update_requirex") << false << 0;
        QTest::newRow("signed out") << "/players" << QByteArray("signed_out") << false << 0;
        QTest::newRow("success") << "/players" << QByteArray() << false << 0;
    }
    void update_reactions() {
        QFETCH(QString, path);
        QFETCH(QByteArray, code);
        QFETCH(bool, outdated);
        QFETCH(int, advances);
        // An empty code stands for a success, and the code is then placed inside data. A client
        // that searched the whole body for it, and not just the envelope's own code, would react
        // here.
        server_->answer("GET", path, code.isEmpty() ? ok(R"({"code":"app_update_required"})") : refusal(code, "Update"));
        // Taken before the request, so the counter starts at 0 for this client and every advance
        // can reach the callback below.
        auto rx = client().update_refusals();
        LogCapture log;
        bool logged_first = false;
        int woken = 0;
        QObject ctx;
        rx.on_change(&ctx, [&](std::uint64_t) {
            ++woken;
            // Noted inside the callback, because afterwards both have happened. It holds the order
            // in place: the request is logged first and the counter moves next, so a listener that
            // reacts can count on the record being there.
            logged_first = log.size() == 1;
        });
        auto r = await(client().get<json::Json>(path.toStdString()));
        QVERIFY(r);
        // Gives a late or surplus notification time to arrive before the counts are compared. It
        // matters most for the rows that expect none.
        QTest::qWait(50);
        QCOMPARE(client().app_outdated(), outdated);
        QCOMPARE(rx.value(), std::uint64_t(advances));
        QCOMPARE(woken, advances);
        if (advances) QVERIFY(logged_first);
    }

    // Two refusals in flight together must both be counted, giving 2 and not 1, and each receiver
    // keeps its own note of what it has seen: take() on a clears has_changed() for a.
    void concurrent_refusals_add_up() {
        server_->answer("GET", "/players", refusal("game_type_update_required", "u"));
        auto a = client().update_refusals();
        auto b = client().update_refusals();
        int woken_b = 0;
        QObject ctx;
        b.on_change(&ctx, [&](std::uint64_t) { ++woken_b; });
        std::optional<Result<json::Json>> r1, r2;
        client().get<json::Json>("/players").then(&ctx, [&](auto r) { r1 = std::move(r); });
        client().get<json::Json>("/players").then(&ctx, [&](auto r) { r2 = std::move(r); });
        QTRY_VERIFY(r1 && r2);
        QTest::qWait(50);
        QCOMPARE(a.value(), 2u);
        QVERIFY(a.has_changed());
        QCOMPARE(a.take(), 2u);
        QVERIFY(!a.has_changed());
        // At least once and not exactly twice, since both advances may have happened by the time
        // the listener is woken. What counts is the value, which must be 2.
        QVERIFY(woken_b >= 1);
        QCOMPARE(b.value(), 2u);
        QVERIFY(!client().app_outdated());
    }

    // A started request runs to its end even when the waiter and every client handle are gone, and
    // it still writes its record and moves the counter. The 200 ms delay makes sure that all of
    // them are gone before the answer arrives.
    void a_task_outlives_every_handle() {
        server_->answer("GET", "/players/me", [] {
            Reply r = refusal("app_update_required", "Update the app");
            r.delay_ms = 200;
            return r;
        }());
        LogCapture log;
        auto rx = client().update_refusals();
        {
            // The callback is tied to this object. Destroying it at the end of the block cancels
            // the callback but not the request.
            QObject gone;
            client().get<json::Json>("/players/me").then(&gone, [](auto) { QFAIL("the waiter is gone"); });
        }
        client_.reset();  // the last handle
        QVERIFY(log.wait_for(1));
        QTRY_COMPARE(rx.value(), 1u);
        QCOMPARE(log.records()[0].text("code"), std::string("app_update_required"));
        // The counter closes when its last sender is gone. With the client already reset, that is
        // the running task, so closing shows that nothing holds on to the client's state after the
        // end.
        QTRY_VERIFY(rx.closed());  // the task let go of the counter too
    }

    void answers_in_any_order_reach_their_own_callers() {
        server_->answer("GET", "/slow", [] {
            Reply r = ok(R"("slow")");
            r.delay_ms = 600;
            return r;
        }());
        server_->answer("GET", "/fast", ok(R"("fast")"));
        QObject ctx;
        QStringList order;
        QElapsedTimer clock;
        clock.start();
        qint64 fast_at = 0;
        // The slow request is started first on purpose. If requests shared a queue, "slow" would
        // come first in the list and the fast answer would have to wait for it.
        client().get<json::Json>("/slow").then(&ctx, [&](auto r) { order << QString::fromStdString(r->dump()); });
        client().get<json::Json>("/fast").then(&ctx, [&](auto r) {
            order << QString::fromStdString(r->dump());
            fast_at = clock.elapsed();
        });
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, QStringList({R"("fast")", R"("slow")"}));
        // The slow answer takes at least 600 ms, so a fast one that arrives before 500 ms cannot
        // have waited for it.
        QVERIFY2(fast_at < 500, "a slow answer held up another request");
    }

    void a_lost_task_is_cancelled_and_the_next_runs() {
        LogCapture log;
        server_->answer("GET", "/boom", ok("1"));
        server_->answer("GET", "/fine", ok("2"));
        // A decoder that throws makes the task end without a result. The caller must see Cancelled
        // instead of waiting for ever, nothing is logged, and the next request on the same client
        // has to work as usual.
        client::Decoder<int> throwing{nullptr, [](http::Response&&) -> Result<int> { throw std::runtime_error("broken"); }};
        auto r = await(client().exchange<int>(http::RequestBuilder::get(client().base() + "/boom"), std::move(throwing)));
        QVERIFY(r && !*r);
        QCOMPARE(outcome(*r), "Cancelled: the request was cancelled");
        QCOMPARE(log.size(), 0u);
        auto next = await(client().get<json::Json>("/fine"));
        QVERIFY(next && *next);
        QCOMPARE(**next, json::Json(2));
    }

    // Attaching the callback with then() starts the request, and leaving the page only drops the
    // callback. A sign-out is therefore still sent and logged when the page that asked for it
    // closes.
    void an_abandoned_wait_still_sends_and_logs() {
        server_->answer("POST", "/sign-out", ok());
        LogCapture log;
        {
            QObject page;
            client().post<json::Json>("/sign-out", types::NoBody{}).then(&page, [](auto) { QFAIL("page is gone"); });
        }
        QVERIFY(server_->wait_for_requests(1));
        QVERIFY(log.wait_for(1));
        QCOMPARE(log.records()[0].text("path"), std::string("/sign-out"));
        // Keeps events running a little longer, so that a callback wrongly kept alive would get
        // its chance to fail the test.
        QTest::qWait(50);
    }

    // The counterpart to the abandoned wait: a call does nothing until someone waits for it or
    // attaches a callback, so building one and throwing it away sends no request.
    void a_call_never_started_sends_nothing() {
        server_->answer("GET", "/players", ok("[]"));
        { auto unused = client().get<json::Json>("/players"); }
        QTest::qWait(100);
        QCOMPARE(server_->requests().size(), 0);
    }

    void time_limits() {
        client_ = client_for(*server_, {.timeout = std::chrono::milliseconds(300)});
        server_->answer("GET", "/slow", [] {
            Reply r = ok("1");
            r.delay_ms = 1500;
            return r;
        }());
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        const auto r = fetch("/slow");
        // The limit is 300 ms and the answer would take 1500 ms. Ending before 1200 ms shows that
        // the client gave up by itself, with room to spare on a busy machine.
        QVERIFY(clock.elapsed() < 1200);
        QVERIFY(!r && r.error().is<Error::Transport>());
        QVERIFY2(r.error().text().find("operation timed out") != std::string::npos, r.error().text().c_str());
        QVERIFY(log.wait_for(1));
        QCOMPARE(log.records()[0].level, log::Level::error);
    }

    // The limit applies to the body as sent, envelope included. 2000 letters go over 1024 bytes,
    // while 900 leave room for the quotes and the envelope around them. The error names the limit,
    // so it can be told from a broken connection.
    void large_bodies_fail_clearly() {
        client_ = client_for(*server_, {.max_body = 1024});
        server_->answer("GET", "/big", ok('"' + QByteArray(2000, 'x') + '"'));
        server_->answer("GET", "/small", ok('"' + QByteArray(900, 'x') + '"'));
        const auto big = fetch("/big");
        QVERIFY(!big && big.error().is<Error::Transport>());
        QVERIFY2(big.error().text().find("larger than 1024 bytes") != std::string::npos, big.error().text().c_str());
        QVERIFY(fetch("/small"));
    }

    void log_records() {
        server_->answer("GET", "/players/search", ok("[]"));
        server_->answer("GET", "/players/me", refusal("signed_out", "Please sign in", 401));
        server_->answer("POST", "/games", refusal("", "", 422));
        LogCapture log;
        // The calls are made one after another, each waiting for its answer, so the records can be
        // checked by position. The first also has a query, which must not show up in its path.
        QVERIFY(fetch("/players/search?q=anna%20b"));
        QVERIFY(!fetch("/players/me"));
        QVERIFY(!await(client().post<json::Json>("/games", types::NoBody{}))->has_value());
        QVERIFY(log.wait_for(3));
        const auto recs = log.records();
        QCOMPARE(recs[0].level, log::Level::info);
        QCOMPARE(recs[0].target, std::string("morvane_api::client"));
        QCOMPARE(recs[0].message, std::string("request"));
        QCOMPARE(QString::fromStdString(recs[0].keys()), "method,path,status,duration_ms");
        QCOMPARE(recs[0].text("method"), std::string("GET"));
        QCOMPARE(recs[0].text("path"), std::string("/players/search"));
        QCOMPARE(recs[0].number("status"), std::optional<std::uint64_t>(200));

        QCOMPARE(recs[1].level, log::Level::warn);
        // A refusal adds code and error after the fields that a success has.
        QCOMPARE(QString::fromStdString(recs[1].keys()), "method,path,status,duration_ms,code,error");
        QCOMPARE(recs[1].text("code"), std::string("signed_out"));
        QCOMPARE(recs[1].text("error"), std::string("Please sign in"));
        QCOMPARE(recs[1].number("status"), std::optional<std::uint64_t>(401));

        QCOMPARE(recs[2].text("method"), std::string("POST"));
        // An empty code or text is still written, as "", so the keys of a refusal stay the same
        // whatever the server sent.
        QCOMPARE(recs[2].text("code"), std::string(""));
        // Checks the whole line once, spacing and quotes included. The duration differs from run
        // to run, so it is taken from the record itself.
        QCOMPARE(QString::fromStdString(recs[2].line),
                 QString("WARN morvane_api::client: request method=POST path=/games status=422 duration_ms=%1 code=\"\" error=\"\"")
                     .arg(*recs[2].number("duration_ms")));
    }

    void logged_duration_covers_both_attempts() {
        Reply first = ok("1");
        first = with_header(first, "X-CSRF-Refused", "true");
        first.delay_ms = 250;
        server_->answer_once("GET", "/x", first);
        server_->answer("GET", "/x", [] {
            Reply r = ok("2");
            r.delay_ms = 250;
            return r;
        }());
        LogCapture log;
        QVERIFY(fetch("/x"));
        QVERIFY(log.wait_for(1));
        // Both answers are held for 250 ms, so a duration that covers the refused attempt and its
        // repeat is at least 500. Timing the repeat alone would give only about half of that.
        QVERIFY(*log.records()[0].number("duration_ms") >= 500);
    }

    void log_levels_filter_records() {
        server_->answer("GET", "/ok", ok("1"));
        server_->answer("GET", "/no", refusal("nope", "No"));
        LogCapture log;
        // At warn the success is dropped and only the refusal is kept. At off the refusal is
        // dropped too, but the caller still gets its error: the level decides what is written and
        // nothing else.
        log::set_max_level(log::Level::warn);
        QVERIFY(fetch("/ok"));
        QVERIFY(!fetch("/no"));
        QVERIFY(log.wait_for(1));
        QTest::qWait(50);
        QCOMPARE(log.size(), 1u);
        QCOMPARE(log.records()[0].level, log::Level::warn);
        log::set_max_level(log::Level::off);
        QCOMPARE(shown(fetch("/no")), "Server(nope): No");
        QTest::qWait(50);
        QCOMPARE(log.size(), 1u);
    }

    // No token, password, e-mailed code or authorization header in any line.
    void secrets_stay_out_of_the_log() {
        // The body is not JSON, so this sign-in ends in a decoding error. That is the more telling
        // case, since the error text is built from the request's address and is logged.
        server_->answer("POST", "/sign-in/password", [] {
            Reply r{200, {{"Content-Type", "application/json"}}, "not json"};
            return r;
        }());
        // Registered without the query. The code travels in the address here, where it would end
        // up in the log if the path were written with its query.
        server_->answer("GET", "/sign-in/email/confirm", refusal("bad_code", "That code is not right", 400));
        LogCapture log;
        const Client c = client().signed_in("tok-SECRET-1");
        struct Password {
            std::string_view email, password;
        };
        auto r1 = await(c.send<json::Json>(http::RequestBuilder::post(c.base() + "/sign-in/password")
                                               .body(R"({"email":"a@b.c","password":"pw-SECRET-2"})")));
        auto r2 = await(c.get<json::Json>("/sign-in/email/confirm?code=CODE-SECRET-3"));
        QVERIFY(r1 && !*r1 && r2 && !*r2);
        QVERIFY(log.wait_for(2));
        for (const auto& rec : log.records()) {
            // "SECRET" is part of the token, the password and the e-mailed code alike, so one
            // search covers all three. The other two words would give away a logged authorization
            // header even without its value.
            for (const char* secret : {"SECRET", "Bearer", "authorization"})
                QVERIFY2(rec.line.find(secret) == std::string::npos, rec.line.c_str());
        }
        // The error does name the address, so the clean log lines above are not merely the result
        // of an empty error text.
        QVERIFY(r1->error().text().find("/sign-in/password") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(ClientExchangeTest)
#include "tst_client_exchange.moc"

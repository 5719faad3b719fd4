// Password sign-in and the start of a passkey ceremony against the loopback server.

#include <QtTest>

#include "client_support.h"
#include "morvane-api/types/sign_in.h"
#include "morvane-api/types/sign_in_methods.h"

using namespace morvane_api;
using namespace client_support;
using client::Client;
using client::Error;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

// Runs password sign-in and the passkey start against a fake server on this machine, with a new
// server and client for each row. A row pairs a canned reply with the expected text; the slot
// installs the reply, awaits the call, then checks both the outcome and the request the server
// received. Success and failure are flattened into one string, so a single column covers both.
// This registration lets a test column hold a `Reply`.
Q_DECLARE_METATYPE(morvane_testing::Reply)

class ClientSignInCallsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;
    // Optional because the client can only be made once the server is running, and is dropped
    // before it in `cleanup`.
    std::optional<Client> client_;

    const Client& client() const { return *client_; }
    // Rows are made before the server starts: its address goes in later.
    static QString decode(const char* path) {
        // A body that lacks a needed member or repeats one counts as a transport error, and its
        // text carries the address of the request.
        return "Transport: could not reach the server: error decoding response body for url (HOST" + QString(path) + ")";
    }
    QString with_host(QString expected) const {
        // The server's root address ends in a slash and the paths in the rows begin with one, so
        // the last character is cut to avoid a double slash.
        return expected.replace("HOST", server_->url("/").toString().chopped(1));
    }

private slots:
    void init() {
        server_ = std::make_unique<FakeServer>();
        // A failure here makes QtTest skip the test body, so the slots can rely on a running
        // server.
        QVERIFY(server_->start());
        client_ = client_for(*server_);
    }
    void cleanup() {
        client_.reset();
        server_.reset();
    }

    void password_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all three") << ok(R"({"player_id":"p1","token":"t-1","csrf_token":"c-1"})") << "p1 t-1";
        QTest::newRow("no csrf token") << ok(R"({"player_id":"p1","token":"t-1"})") << "p1 t-1";
        // Unknown members are ignored, nested ones too.
        QTest::newRow("extra members") << ok(R"({"player_id":"p1","token":"t","name":"Ann","more":{"a":[1]}})") << "p1 t";
        QTest::newRow("no token") << ok(R"({"player_id":"p1"})") << decode("/sign-in/password");
        QTest::newRow("no player id") << ok(R"({"token":"t"})") << decode("/sign-in/password");
        // A repeated member is refused; neither the first nor the last value wins.
        QTest::newRow("token twice") << ok(R"({"player_id":"p","token":"a","token":"b"})") << decode("/sign-in/password");
        // A success reply without data has its own error, apart from data that is there but does
        // not decode.
        QTest::newRow("no data") << ok() << "Empty: the server sent an empty response";
        QTest::newRow("no data key") << json_reply(200, R"({"success":true})") << "Empty: the server sent an empty response";
        QTest::newRow("wrong password") << refusal("wrong_password", "Wrong e-mail or password", 401)
                                        << "Server(wrong_password): Wrong e-mail or password";
        // Same status as the row above, 401, but a different error: the code in the body decides,
        // and "signed_out" has a kind of its own.
        QTest::newRow("signed out") << refusal("signed_out", "Sign in", 401) << "SignedOut: Sign in";
        // The body is not JSON, so the code and message come from the status alone.
        QTest::newRow("plain 404") << Reply{404, {}, "no"} << "Server(not_found): Not found.";
    }
    void password() {
        QFETCH(Reply, reply);
        QFETCH(QString, expected);
        server_->answer("POST", "/sign-in/password", reply);
        // Set up before the call so that the records the call writes are caught.
        LogCapture log;
        auto r = await(client().sign_in_with_password("ann@example.org", "hunter2"));
        // `r` tells whether the call finished within the wait; `*r` is the call's own result, a
        // value or an error.
        QVERIFY(r);
        QCOMPARE(*r ? QString::fromStdString((*r)->player_id + " " + (*r)->token) : outcome(*r), with_host(expected));
        const auto sent = server_->last_request();
        QCOMPARE(sent.method, "POST");
        // With scheme and authority removed, what remains is the path and any query, so an
        // unexpected query would fail here too.
        QCOMPARE(sent.url.toString(QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority), "/sign-in/password");
        QCOMPARE(sent.body, R"({"email":"ann@example.org","password":"hunter2"})");
        QCOMPARE(sent.header("content-type"), "application/json");
        QVERIFY(!sent.has_header("authorization"));
        // The loop below would pass on an empty log, so a record has to be there first.
        QVERIFY(log.wait_for(1));
        for (const auto& rec : log.records()) {
            QVERIFY(rec.line.find("hunter2") == std::string::npos);
            // These two texts are the tokens of the first row; rows with other tokens are not
            // searched for theirs.
            QVERIFY(rec.line.find("t-1") == std::string::npos);
            QVERIFY(rec.line.find("c-1") == std::string::npos);
        }
        // Signing in makes no change to the client it was asked on.
        QVERIFY(!client().has_token());
    }

    void password_texts_arrive_unchanged_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << "" << "";
        // Quotes and backslashes have to be escaped in the JSON body and come back the same after
        // parsing.
        QTest::newRow("quotes and backslashes") << "\"a\"@b" << "p\\a\"ss";
        QTest::newRow("non-ASCII") << QString::fromUtf8("j\xC3\xB6rg@b.de") << QString::fromUtf8("\xE5\xAF\x86\xE7\xA0\x81 \xF0\x9F\x94\x91");
    }
    void password_texts_arrive_unchanged() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        server_->answer("POST", "/sign-in/password", ok(R"({"player_id":"p","token":"t"})"));
        const std::string e = email.toStdString(), p = password.toStdString();
        auto r = await(client().sign_in_with_password(e, p));
        QVERIFY(r && *r);
        const auto body = server_->last_request().body;
        const auto parsed = json::Json::parse(body.toStdString());
        QCOMPARE(parsed.size(), 2u);
        QCOMPARE(parsed.begin().key(), std::string("email"));
        QCOMPARE(parsed["email"].get<std::string>(), e);
        QCOMPARE(parsed["password"].get<std::string>(), p);
        // Compares positions in the raw body, because the parsed object need not keep the order in
        // which the members were sent.
        QVERIFY(body.indexOf("\"email\"") < body.indexOf("\"password\""));
    }

    void the_kept_sign_in_makes_a_signed_in_client() {
        server_->answer("POST", "/sign-in/password", ok(R"({"player_id":"p1","token":"tok-9","csrf_token":"c"})"));
        server_->answer("POST", "/players/me/passkeys/start", ok(R"({"ceremony":"c1","options":{}})"));
        auto r = await(client().sign_in_with_password("a@b", "pw"));
        QVERIFY(r && *r);
        QCOMPARE(**r, (client::KeptSignIn{"p1", "tok-9"}));
        // Signs in a copy, so the fixture's client stays without a token.
        const Client signed_in = Client(client()).signed_in((*r)->token);
        QVERIFY(await(signed_in.start_passkey()).value());
        // The last request is the passkey start, so this shows that the token from the first call
        // is carried into the second.
        QCOMPARE(server_->last_request().header("authorization"), "Bearer tok-9");
    }

    void passkey_start_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("expected");
        QTest::newRow("object options")
            << ok(R"({"ceremony":"reg-1","options":{"rp":{"id":"x"},"challenge":"abc","n":2.0}})")
            << R"(reg-1 {"rp":{"id":"x"},"challenge":"abc","n":2.0})";
        // Null is a value and is kept; the row without `options` at all is the one that fails to
        // decode.
        QTest::newRow("null options") << ok(R"({"ceremony":"reg-1","options":null})") << "reg-1 null";
        // The reply's members may come in either order, and the options may be any JSON value, not
        // just an object.
        QTest::newRow("array options") << ok(R"({"options":[1,"a"],"ceremony":"r"})") << R"(r [1,"a"])";
        QTest::newRow("extra members") << ok(R"({"ceremony":"r","options":1,"expires":60})") << "r 1";
        QTest::newRow("no options") << ok(R"({"ceremony":"r"})") << decode("/players/me/passkeys/start");
        QTest::newRow("no ceremony") << ok(R"({"options":{}})") << decode("/players/me/passkeys/start");
        // As with password sign-in, a repeated member is refused.
        QTest::newRow("ceremony twice") << ok(R"({"ceremony":"a","ceremony":"b","options":1})")
                                        << decode("/players/me/passkeys/start");
        QTest::newRow("no data") << ok() << "Empty: the server sent an empty response";
        QTest::newRow("signed out") << refusal("signed_out", "Sign in first", 401) << "SignedOut: Sign in first";
    }
    void passkey_start() {
        QFETCH(Reply, reply);
        QFETCH(QString, expected);
        server_->answer("POST", "/players/me/passkeys/start", reply);
        const Client c = Client(client()).signed_in("tok");
        auto r = await(c.start_passkey());
        QVERIFY(r);
        // Options are kept as sent, number forms and member order included.
        QCOMPARE(*r ? QString::fromStdString((*r)->ceremony + " " + json::to_json((*r)->options).value()) : outcome(*r),
                 with_host(expected));
        const auto sent = server_->last_request();
        QCOMPARE(sent.method, "POST");
        QCOMPARE(sent.url.toString(QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority),
                 "/players/me/passkeys/start");
        // The POST carries nothing, so it must not announce a content type either.
        QVERIFY(sent.body.isEmpty());
        QVERIFY(!sent.has_header("content-type"));
        QCOMPARE(sent.header("authorization"), "Bearer tok");
    }

    void passkey_start_without_a_token_sends_no_authorization() {
        // The client does not stop a call that lacks a token; the request goes out and the refusal
        // comes from the server.
        server_->answer("POST", "/players/me/passkeys/start", refusal("signed_out", "Sign in", 401));
        auto r = await(client().start_passkey());
        // The call finished, and its result is an error; both must hold before `error()` is read
        // below.
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::SignedOut>());
        QVERIFY(!server_->last_request().has_header("authorization"));
    }
};

QTEST_GUILESS_MAIN(ClientSignInCallsTest)
#include "tst_client_sign_in_calls.moc"

// Answers read their own way: the move check (by status), the password sign-up (the
// code "has_account" is a result) and rules documents (plain text); and the parts of
// the update feed that the other client tests leave out.

#include <QtTest>

#include "client_support.h"

using namespace morvane_api;
using namespace client_support;
using client::Client;
using client::Error;
using client::Result;
using client::SignUp;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

namespace {

// "URL" is a placeholder. The tests replace it with the real address, since the server's port is
// not known until it has started.
const QString decode = "Transport: could not reach the server: error decoding response body for url (URL)";

// Unwraps two layers: a failed Result is an error, an empty optional means the move is acceptable,
// and a value is a refusal. Data is dumped as JSON, so a refusal without any reads "null": an
// answer of {} becomes "refused ||null".
QString shown(const Result<std::optional<types::Refusal>>& r) {
    if (!r) return outcome(r);
    if (!*r) return "acceptable";
    const auto& f = **r;
    return "refused " + QString::fromStdString(f.code) + "|" + QString::fromStdString(f.error) + "|" +
           QString::fromStdString(f.data.dump());
}

QString shown(const Result<SignUp>& r) {
    if (!r) return outcome(r);
    // std::get below throws if the outcome holds anything but Existing, so a further alternative
    // would need its own branch before it.
    if (std::holds_alternative<SignUp::Sent>(r->outcome)) return "Sent";
    QString s = "Existing [";
    const auto& methods = std::get<SignUp::Existing>(r->outcome).methods;
    // The methods are joined in the order received, which lets a row check that the client does
    // not sort them.
    for (std::size_t i = 0; i < methods.size(); ++i) s += (i ? "," : "") + QString::fromStdString(methods[i]);
    return s + "]";
}

// An empty content type means that no such header is added, which is how rows describe an answer
// that does not state its type.
Reply reply(int status, const QByteArray& content_type, const QByteArray& body) {
    Reply r{status, {}, body};
    if (!content_type.isEmpty()) r.headers.append({"Content-Type", content_type});
    return r;
}

}  // namespace

// init and cleanup run around each test and each data row, so the update signal, the request list
// and the canned answers start afresh every time.
class ClientAnswerReadersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;
    // Optional because the client can be built only once the server is running, and has to be
    // dropped before it.
    std::optional<Client> client_;

    // Valid between init and cleanup only, as it dereferences the optional without a check.
    const Client& client() const { return *client_; }
    QString url(const char* path) const { return server_->url(path).toString(); }

    // Columns shared by the move check and sign-up tables; rows must stream their values in this
    // order and with these types. Qt Test takes a bare literal as a QString, which suits
    // "expected", but the content type and body must be wrapped in QByteArray. The last two
    // columns say whether the app ends up marked outdated and what the update refusal counter
    // reads.
    void answer_columns() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("content_type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("outdated");
        QTest::addColumn<int>("advances");
    }

private slots:
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
        // Must follow start(), because the client is made for the address of the running server.
        client_ = client_for(*server_);
    }
    void cleanup() {
        // The client goes first, so that it never outlives the server it talks to.
        client_.reset();
        server_.reset();
    }

    // ---- move check

    void check_move_data() {
        answer_columns();
        const QByteArray js = "application/json";
        QTest::newRow("204") << 204 << QByteArray() << QByteArray() << "acceptable" << false << 0;
        // The status alone decides here: a body that would fail to parse does no harm, because it
        // is not read.
        QTest::newRow("204 with a body, unread") << 204 << js << QByteArray("not json at all") << "acceptable" << false << 0;
        // Missing fields of a refusal are not an error: code and text become empty and data
        // becomes null.
        QTest::newRow("400 empty object") << 400 << js << QByteArray("{}") << "refused ||null" << false << 0;
        QTest::newRow("400 refusal")
            << 400 << js << QByteArray(R"({"code":"bad_set","error":"Not a set","data":{"sets":[[1,2]],"opening":false}})")
            << R"(refused bad_set|Not a set|{"sets":[[1,2]],"opening":false})" << false << 0;
        QTest::newRow("400 without a content type")
            << 400 << QByteArray() << QByteArray(R"({"code":"x","error":"y"})") << "refused x|y|null" << false << 0;
        // With status 400 the answer is a result of the move check, whatever its code, so the
        // update signal stays still. The same code with status 500 further down marks the app
        // outdated and advances the counter.
        QTest::newRow("400 app update is a refusal, no signal")
            << 400 << js << QByteArray(R"({"code":"app_update_required","error":"Update"})")
            << "refused app_update_required|Update|null" << false << 0;
        QTest::newRow("400 empty body") << 400 << js << QByteArray() << decode << false << 0;
        QTest::newRow("400 html") << 400 << QByteArray("text/html") << QByteArray("<p>bad</p>") << decode << false << 0;
        // A repeated key makes the answer unreadable; neither value wins.
        QTest::newRow("400 code twice") << 400 << js << QByteArray(R"({"code":"a","code":"b"})") << decode << false << 0;
        QTest::newRow("400 code a number") << 400 << js << QByteArray(R"({"code":1})") << decode << false << 0;
        // A 200 is not an answer the move check accepts, even as a successful envelope. It becomes
        // a server error, whose code and text are empty because the body has neither.
        QTest::newRow("200 envelope") << 200 << js << QByteArray(R"({"success":true,"data":{"a":1}})") << "Server(): "
                                      << false << 0;
        // The code, not the status, makes this SignedOut: the 401 row below gives the same result.
        QTest::newRow("200 signed out") << 200 << js << QByteArray(R"({"code":"signed_out","error":"Sign in"})")
                                        << "SignedOut: Sign in" << false << 0;
        QTest::newRow("401 signed out") << 401 << js << QByteArray(R"({"code":"signed_out","error":"Sign in"})")
                                        << "SignedOut: Sign in" << false << 0;
        // Both update codes advance the counter, but only app_update_required also marks the app
        // outdated, as the next row shows.
        QTest::newRow("409 game type update")
            << 409 << js << QByteArray(R"({"code":"game_type_update_required","error":"Update"})")
            << "Server(game_type_update_required): Update" << false << 1;
        QTest::newRow("500 app update") << 500 << js << QByteArray(R"({"code":"app_update_required","error":"Update"})")
                                        << "Server(app_update_required): Update" << true << 1;
        QTest::newRow("500 html") << 500 << QByteArray("text/html") << QByteArray("<p>down</p>") << decode << false << 0;
        QTest::newRow("plain 404") << 404 << QByteArray("text/html") << QByteArray("<p>no</p>")
                                   << "Server(not_found): Not found." << false << 0;
        QTest::newRow("JSON 404") << 404 << js << QByteArray(R"({"code":"gone","error":"Game gone"})")
                                  << "Server(gone): Game gone" << false << 0;
    }
    // Runs one row: sets the answer, makes the call, then checks the result, the request sent, the
    // log record and the update signal in turn.
    void check_move() {
        QFETCH(int, status);
        QFETCH(QByteArray, content_type);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, outdated);
        QFETCH(int, advances);
        // The answer is registered under the plain path, with the space in the id, while the
        // request checked below carries it as "g%201".
        server_->answer("POST", "/games/g 1/check", reply(status, content_type, body));
        // Taken before the call, as is the log capture, so that whatever the call sets off is
        // seen.
        auto rx = client().update_refusals();
        LogCapture log;
        const json::Json move = json::Json::parse(R"({"type":"meld","tiles":[3,1]})");
        auto r = await(client().check_move("g 1", "meld", move));
        // Two layers again: r tells whether await came back with a result at all, and *r is the
        // Result of the call, which may still hold an error.
        QVERIFY(r);
        QCOMPARE(shown(*r), QString(expected).replace("URL", QStringLiteral("http://127.0.0.1:%1/games/g%201/check").arg(server_->port())));

        const auto sent = server_->last_request();
        QCOMPARE(sent.url.path(QUrl::FullyEncoded), "/games/g%201/check");
        // The type comes from the separate argument and the move is passed on whole under "data",
        // so "meld" appears twice.
        QCOMPARE(sent.body, R"({"move_type":"meld","data":{"type":"meld","tiles":[3,1]}})");
        QCOMPARE(sent.header("content-type"), "application/json");
        // Wait for the record before taking records()[0]; the call's result alone does not show
        // that the record has been captured.
        QVERIFY(log.wait_for(1));
        const auto rec = log.records()[0];
        QCOMPARE(rec.number("status"), std::optional<std::uint64_t>(status));
        // A refused move is a successful check and is logged as info. A Result holding an error is
        // a warning, even where the status was 200.
        QCOMPARE(rec.level, *r ? log::Level::info : log::Level::warn);
        // Gives a late signal time to arrive; without the pause, rows expecting no change could
        // pass too early.
        QTest::qWait(20);
        QCOMPARE(client().app_outdated(), outdated);
        QCOMPARE(rx.value(), std::uint64_t(advances));
    }

    // The first answer is used up by the first request and the standing 204 serves the second. Two
    // requests in all, with the body intact in the repeat, show that the call was sent again in
    // full; the empty move type and empty object are sent as they are.
    void check_move_repeats_once_after_a_csrf_refusal() {
        server_->answer_once("POST", "/games/g/check",
                             with_header(json_reply(403, R"({"code":"csrf","error":"x"})"), "X-CSRF-Refused", "true"));
        server_->answer("POST", "/games/g/check", Reply{204, {}, {}});
        const json::Json move = json::Json::object();
        auto r = await(client().check_move("g", "", move));
        QVERIFY(r);
        QCOMPARE(shown(*r), "acceptable");
        QCOMPARE(server_->requests().size(), 2);
        QCOMPARE(server_->requests()[1].body, R"({"move_type":"","data":{}})");
    }

    void check_move_without_an_answer_is_transport() {
        // Shares the HTTP client of the fixture but points at a port where the test runs no
        // server, so the connection is expected to fail.
        const Client gone = Client::over(client().http_client(), "http://127.0.0.1:1");
        LogCapture log;
        auto r = await(gone.check_move("g", "x", json::Json(nullptr)));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::Transport>());
        QVERIFY(log.wait_for(1));
        // No answer at all is logged as an error, a level above the warning for a bad answer, and
        // the record has no status to give.
        QCOMPARE(log.records()[0].level, log::Level::error);
        QVERIFY(!log.records()[0].number("status"));
    }

    // ---- password sign-up

    void sign_up_data() {
        answer_columns();
        const QByteArray js = "application/json";
        QTest::newRow("success alone") << 200 << js << QByteArray(R"({"success":true})") << "Sent" << false << 0;
        // Success is looked at before the code, so the account methods in this answer are ignored.
        QTest::newRow("success wins over has_account")
            << 200 << js << QByteArray(R"({"success":true,"code":"has_account","data":{"methods":["password"]}})") << "Sent"
            << false << 0;
        // Absent data, null data and an empty object all mean an account with no methods listed.
        QTest::newRow("has_account, no data") << 200 << js << QByteArray(R"({"success":false,"code":"has_account"})")
                                              << "Existing []" << false << 0;
        QTest::newRow("has_account, null data")
            << 200 << js << QByteArray(R"({"success":false,"code":"has_account","data":null})") << "Existing []" << false << 0;
        QTest::newRow("has_account, empty object")
            << 200 << js << QByteArray(R"({"success":false,"code":"has_account","data":{}})") << "Existing []" << false << 0;
        QTest::newRow("has_account, two methods in order")
            << 409 << js
            << QByteArray(R"({"success":false,"code":"has_account","error":"Taken","data":{"methods":["passkey","password"]}})")
            << "Existing [passkey,password]" << false << 0;
        // Data may also be an array holding the fields by position: the one element is the methods
        // list, so [["google"]] gives "google". An empty array leaves the list empty, and two
        // elements are one too many.
        QTest::newRow("has_account, array of one list")
            << 200 << js << QByteArray(R"({"success":false,"code":"has_account","data":[["google"]]})") << "Existing [google]"
            << false << 0;
        QTest::newRow("has_account, empty array")
            << 200 << js << QByteArray(R"({"success":false,"code":"has_account","data":[]})") << "Existing []" << false << 0;
        QTest::newRow("has_account, array of two") << 200 << js
                                                   << QByteArray(R"({"success":false,"code":"has_account","data":[[],[]]})")
                                                   << decode << false << 0;
        // The code must match exactly. Another case or a space at either end makes it an ordinary
        // server error, with the code kept as it came.
        QTest::newRow("capital H") << 200 << js << QByteArray(R"({"success":false,"code":"Has_account","error":"e"})")
                                   << "Server(Has_account): e" << false << 0;
        QTest::newRow("space before") << 200 << js << QByteArray(R"({"success":false,"code":" has_account"})")
                                      << "Server( has_account): " << false << 0;
        QTest::newRow("space after") << 200 << js << QByteArray(R"({"success":false,"code":"has_account "})")
                                     << "Server(has_account ): " << false << 0;
        QTest::newRow("signed out") << 401 << js << QByteArray(R"({"success":false,"code":"signed_out","error":"Sign in"})")
                                    << "SignedOut: Sign in" << false << 0;
        QTest::newRow("html 404") << 404 << QByteArray("text/html") << QByteArray("<p>no</p>") << decode << false << 0;
        QTest::newRow("envelope 404")
            << 404 << QByteArray("text/html") << QByteArray(R"({"success":false,"code":"has_account"})") << "Existing []"
            << false << 0;
        QTest::newRow("sign-up closed on 500")
            << 500 << js << QByteArray(R"({"success":false,"code":"sign_up_closed","error":"Invited only"})")
            << "Server(sign_up_closed): Invited only" << false << 0;
        // The "success" field is required here, whereas the refusals of the move check do without
        // it.
        QTest::newRow("no success") << 200 << js << QByteArray(R"({"code":"has_account"})") << decode << false << 0;
        // Null is accepted in place of the whole data but not in place of the list inside it.
        QTest::newRow("methods null") << 200 << js
                                      << QByteArray(R"({"success":false,"code":"has_account","data":{"methods":null}})")
                                      << decode << false << 0;
        QTest::newRow("methods twice")
            << 200 << js << QByteArray(R"({"success":false,"code":"has_account","data":{"methods":[],"methods":[]}})")
            << decode << false << 0;
        // Data is decoded even on success, so a list holding a number spoils an answer that would
        // otherwise be Sent.
        QTest::newRow("bad data on success") << 200 << js << QByteArray(R"({"success":true,"data":{"methods":[1]}})")
                                             << decode << false << 0;
        QTest::newRow("empty body") << 200 << js << QByteArray() << decode << false << 0;
        // A 400 does raise the update signal here; in the move check the same status and code are
        // a plain refusal.
        QTest::newRow("app update") << 400 << js << QByteArray(R"({"success":false,"code":"app_update_required","error":"u"})")
                                    << "Server(app_update_required): u" << true << 1;
        QTest::newRow("game type update")
            << 400 << js << QByteArray(R"({"success":false,"code":"game_type_update_required","error":"u"})")
            << "Server(game_type_update_required): u" << false << 1;
    }
    // Follows the same steps as check_move, but leaves the request itself to the tests below.
    void sign_up() {
        QFETCH(int, status);
        QFETCH(QByteArray, content_type);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, outdated);
        QFETCH(int, advances);
        server_->answer("POST", "/sign-up/password", reply(status, content_type, body));
        auto rx = client().update_refusals();
        LogCapture log;
        auto r = await(client().sign_up_with_password("ann@example.org", "pw"));
        QVERIFY(r);
        QCOMPARE(shown(*r), QString(expected).replace("URL", url("/sign-up/password")));
        QVERIFY(log.wait_for(1));
        // Sent and Existing are both successes.
        QCOMPARE(log.records()[0].level, *r ? log::Level::info : log::Level::warn);
        QTest::qWait(20);
        QCOMPARE(client().app_outdated(), outdated);
        QCOMPARE(rx.value(), std::uint64_t(advances));
    }

    // Uses quotes, backslashes and non-ASCII letters, which would show any trimming or wrong
    // escaping. The answer is a refusal, so the log is checked on the failure path.
    void sign_up_sends_the_texts_as_given_and_logs_neither() {
        server_->answer("POST", "/sign-up/password", json_reply(200, R"({"success":false,"code":"x","error":"no"})"));
        const std::string email = "\"ann\"\\@b\xC3\xA9.org";
        const std::string password = "s3cr\"t\\\xC3\xBC pass";
        LogCapture log;
        auto r = await(client().sign_up_with_password(email, password));
        QVERIFY(r && !*r);
        const auto sent = server_->last_request();
        QCOMPARE(sent.method, "POST");
        QCOMPARE(sent.url.path(), "/sign-up/password");
        QVERIFY(sent.url.query().isEmpty());
        QCOMPARE(sent.body, QByteArray("{\"email\":\"\\\"ann\\\"\\\\@b\xC3\xA9.org\",\"password\":\"s3cr\\\"t\\\\\xC3\xBC pass\"}"));
        QCOMPARE(json::Json::parse(sent.body.toStdString())["password"].get<std::string>(), password);
        QVERIFY(log.wait_for(1));
        // Both fragments end before the first character that JSON would escape, so they would be
        // found in a line whether or not it had been escaped.
        for (const auto& rec : log.records()) {
            QVERIFY(rec.line.find("s3cr") == std::string::npos);
            QVERIFY(rec.line.find("ann") == std::string::npos);
        }
    }

    // Empty texts are not rejected locally: the request goes out with both keys present.
    void sign_up_empty_texts_are_sent() {
        server_->answer("POST", "/sign-up/password", ok());
        auto r = await(client().sign_up_with_password("", ""));
        QVERIFY(r && *r);
        QCOMPARE(server_->last_request().body, R"({"email":"","password":""})");
    }

    // ---- rules text

    void rules_data() {
        // These rows need no columns for the update signal, because rules() expects none for any
        // of them.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("content_type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("markdown") << 200 << QByteArray("text/markdown") << QByteArray("# Chess\n\n*Moves*") << "ok # Chess\n\n*Moves*";
        QTest::newRow("empty") << 200 << QByteArray() << QByteArray() << "ok ";
        QTest::newRow("204") << 204 << QByteArray() << QByteArray() << "ok ";
        // The invalid byte becomes U+FFFD instead of failing the call. The literal is split
        // because "b" is a hex digit and would otherwise be read as part of the \xFF escape.
        QTest::newRow("bad UTF-8") << 200 << QByteArray("text/markdown") << QByteArray("a\xFF" "b")
                                   << QString::fromUtf8("ok a\xEF\xBF\xBD" "b");
        // The declared charset is ignored: 0xE9 is a letter in Latin-1 but invalid as UTF-8 here,
        // so it is replaced too.
        QTest::newRow("Latin-1 still read as UTF-8")
            << 200 << QByteArray("text/markdown; charset=ISO-8859-1") << QByteArray("caf\xE9s")
            << QString::fromUtf8("ok caf\xEF\xBF\xBDs");
        QTest::newRow("an envelope is text") << 200 << QByteArray("application/json") << QByteArray(R"({"success":false})")
                                             << R"(ok {"success":false})";
        QTest::newRow("203 passes") << 203 << QByteArray() << QByteArray("moved") << "ok moved";
        // The status alone makes the failure, and the page is not turned into a "not_found" server
        // error as it is in the move check.
        QTest::newRow("404 is no not_found")
            << 404 << QByteArray("text/html") << QByteArray("<p>no</p>")
            << "Transport: could not reach the server: HTTP status client error (404) for url (URL)";
        // As the body is not read, its update code neither reaches the result nor raises the
        // signal.
        QTest::newRow("500 app update, body unread")
            << 500 << QByteArray("application/json") << QByteArray(R"({"success":false,"code":"app_update_required","error":"u"})")
            << "Transport: could not reach the server: HTTP status server error (500) for url (URL)";
        // Together with the 203 row this shows that a status outside 2xx is not by itself a
        // failure; the rows that fail are a 404 and a 500.
        QTest::newRow("600 passes") << 600 << QByteArray() << QByteArray("odd") << "ok odd";
    }
    void rules() {
        QFETCH(int, status);
        QFETCH(QByteArray, content_type);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        server_->answer("GET", "/rules/chess.md", reply(status, content_type, body));
        // Works on a copy, so the fixture's client stays without version and token. Both are
        // declared to show that rules requests carry the usual headers.
        Client c = Client(client()).declaring({"1.0", "chess=1"}).signed_in("tok");
        auto rx = c.update_refusals();
        LogCapture log;
        // White space at the ends and the doubled leading slash are removed, so the server sees
        // "/rules/chess.md".
        auto r = await(c.rules(" \t//rules/chess.md\n"));
        QVERIFY(r);
        QCOMPARE(*r ? "ok " + QString::fromStdString(**r) : outcome(*r), QString(expected).replace("URL", url("/rules/chess.md")));
        const auto sent = server_->last_request();
        QCOMPARE(sent.url.path(), "/rules/chess.md");
        QCOMPARE(sent.header("authorization"), "Bearer tok");  // an ordinary server request
        QCOMPARE(sent.header("Mrv-App-Version"), "1.0");
        QVERIFY(log.wait_for(1));
        const auto rec = log.records()[0];
        QCOMPARE(rec.number("status"), std::optional<std::uint64_t>(status));
        QCOMPARE(rec.text("path"), std::string("/rules/chess.md"));
        // The logged code is empty even in the 500 row, whose body does name one.
        if (!*r) {
            QCOMPARE(rec.level, log::Level::warn);
            QCOMPARE(rec.text("code"), std::string());
        }
        QTest::qWait(20);
        QVERIFY(!c.app_outdated());
        QCOMPARE(rx.value(), 0u);
    }

    void blank_rules_paths_send_nothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        // The last character is U+2003, an em space, so trimming has to know Unicode white space
        // and not just ASCII.
        QTest::newRow("white space") << QString::fromUtf8(" \t\xE2\x80\x83");
        QTest::newRow("slashes") << " /// ";
    }
    // A path with nothing left after trimming fails as Empty before any request is made, which is
    // why there is no log record either.
    void blank_rules_paths_send_nothing() {
        QFETCH(QString, path);
        LogCapture log;
        auto r = await(client().rules(path.toStdString()));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::Empty>());
        // Absence can be checked only after a pause, since a stray request would need time to
        // reach the server.
        QTest::qWait(50);
        QCOMPARE(server_->requests().size(), 0);
        QCOMPARE(log.size(), 0u);
    }

    void rules_path_keeps_white_space_between_slashes() {
        // Only the ends are trimmed: the inner space stays in the address, which then
        // cannot be built, so nothing is sent or logged.
        LogCapture log;
        auto r = await(client().rules(" / /x.md"));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::Transport>());
        QTest::qWait(50);
        QCOMPARE(server_->requests().size(), 0);
        QCOMPARE(log.size(), 0u);
    }

    void rules_repeat_once_after_a_csrf_refusal() {
        // The refusal has a plain text body, so the header is enough to cause the repeat. The path
        // is given without its leading slash and is still requested as "/rules/go.md".
        server_->answer_once("GET", "/rules/go.md", with_header(Reply{403, {}, "refused"}, "X-CSRF-Refused", "true"));
        server_->answer("GET", "/rules/go.md", Reply{200, {}, "# Go"});
        auto r = await(client().rules("rules/go.md"));
        QVERIFY(r && *r);
        QCOMPARE(**r, std::string("# Go"));
        QCOMPARE(server_->requests().size(), 2);
    }

    // A failed connection is logged as an error without a status, whereas a bad status in rules()
    // is logged as a warning with one.
    void rules_without_an_answer_is_logged_without_status() {
        const Client gone = Client::over(client().http_client(), "http://127.0.0.1:1");
        LogCapture log;
        auto r = await(gone.rules("/rules/x.md"));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::Transport>());
        QVERIFY(log.wait_for(1));
        QCOMPARE(log.records()[0].level, log::Level::error);
        QVERIFY(!log.records()[0].number("status"));
    }

    // ---- update feed: what the other tests leave out

    void appcast_empty_answers_are_empty_texts_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("204") << 204;
    }
    // An empty body is a valid, empty feed and not an Empty error, with either status. The call
    // takes a whole address rather than a path.
    void appcast_empty_answers_are_empty_texts() {
        QFETCH(int, status);
        server_->answer("GET", "/appcast.xml", Reply{status, {}, {}});
        auto r = await(client().appcast(url("/appcast.xml").toStdString()));
        QVERIFY(r && *r);
        QCOMPARE(**r, std::string());
    }

    // The header that makes other calls repeat has no effect here: the first body is returned as
    // it is. A repeat would show up as "second" or as a second request.
    void appcast_takes_a_csrf_refusal_like_any_answer() {
        server_->answer_once("GET", "/appcast.xml", with_header(Reply{200, {}, "<rss/>"}, "X-CSRF-Refused", "true"));
        server_->answer("GET", "/appcast.xml", Reply{200, {}, "second"});
        auto r = await(client().appcast(url("/appcast.xml").toStdString()));
        QVERIFY(r && *r);
        QCOMPARE(**r, std::string("<rss/>"));
        // Leaves time for an unwanted repeat to reach the server before the requests are counted.
        QTest::qWait(50);
        QCOMPARE(server_->requests().size(), 1);
    }
};

QTEST_GUILESS_MAIN(ClientAnswerReadersTest)
#include "tst_client_answer_readers.moc"

// The browser sign-in on 127.0.0.1: the proof-key pair, reading the browser's return,
// answering one connection, the wait that serves one connection at a time, and the
// whole flow with a fake browser that follows the fake server's redirect back to the
// listener, the exchange of the code for a sign-in, and keeping it.

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "morvane-api/client/client.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/types/passkeys.h"
#include "morvane-api/types/sign_in.h"
#include "morvane-kit/signin/browser.h"
#include "morvane-kit/signin/browser_wait.h"
#include "morvane-kit/signin/sign_in.h"
#include "testing/fake_server.h"

using namespace morvane_kit::browser;
using namespace std::chrono_literals;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

namespace {

// Tests the browser side of the sign-in by playing both ends of a connection in one process. Peer
// writes raw request bytes to the port that listen() opened, answer() or Waiting::step() takes the
// connection, and described() turns the outcome into text so that table rows can hold it. In the
// end-to-end case FakeBrowser fetches the start address with Qt networking and is redirected back
// to the listener. The test code runs on one thread, so its helpers poll in short waits and let Qt
// events run in between, and a request is sent before its answer is asked for.
QString described(const std::optional<Returned>& r) {
    if (!r) return "none";
    using namespace returned_as;
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Code>) return "Code " + QString::fromStdString(v.code);
            else if constexpr (std::is_same_v<T, Closed>) return v.share_my_email ? "Closed share" : "Closed";
            else if constexpr (std::is_same_v<T, HasAccount>) {
                QStringList m;
                for (const auto& s : v.methods) m << QString::fromStdString(s);
                return "HasAccount [" + m.join(",") + "]";
            } else if constexpr (std::is_same_v<T, Linked>) return "Linked " + QString::fromStdString(v.linked);
            else if constexpr (std::is_same_v<T, MethodRefused>) return "MethodRefused " + QString::fromStdString(v.error);
            else if constexpr (std::is_same_v<T, Cancelled>) return "Cancelled";
            else return "Failed";
        },
        *r);
}

// The browser's end of a connection: plain blocking sockets.
class Peer {
public:
    // The kernel completes the connection from the listener's queue, so connect() succeeds before
    // anyone accepts. That lets a test connect and send first and call answer() or step()
    // afterwards on the same thread.
    explicit Peer(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Peer() { ::close(fd_); }
    bool connected() const { return connected_; }
    // send() may take a part of the bytes, so what went out is cut off and the rest tried again.
    // MSG_NOSIGNAL turns a connection closed by the other end into an error return; without it
    // SIGPIPE would end the whole test program.
    void send(QByteArray bytes) const {
        while (!bytes.isEmpty()) {
            const ssize_t n = ::send(fd_, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            bytes.remove(0, n);
        }
    }
    // Closes the sending direction alone: the listener reads an end of input, while its answer can
    // still come back on the same connection.
    void done_sending() const { ::shutdown(fd_, SHUT_WR); }
    // Everything until the other end closes, or what came within the time.
    QByteArray received(int timeout_ms = 5000) const {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        char buffer[4096];
        while (t.elapsed() < timeout_ms) {
            pollfd p{fd_, POLLIN, 0};
            // Waits in slices of 20 ms and runs Qt events between them, so that objects living on
            // this thread can go on working. The time limit is looked at between slices and may be
            // passed by about one of them.
            if (::poll(&p, 1, 20) <= 0) {
                QCoreApplication::processEvents();
                continue;
            }
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                // A recv() of 0 is an orderly close and an error is not, so a reset connection
                // also ends the loop but leaves closed() false.
                closed_ = n == 0;
                break;
            }
            out.append(buffer, n);
        }
        return out;
    }
    bool closed() const { return closed_; }

private:
    int fd_;
    bool connected_ = false;
    // Mutable because received() is const. It stays false until a received() call has read up to
    // the orderly end, so ask closed() after that.
    mutable bool closed_ = false;
};

// Compared byte for byte: a different header order or letter case in the answer fails the rows
// that expect it.
const QByteArray not_found = "HTTP/1.1 404 Not Found\r\ncontent-length: 0\r\nconnection: close\r\n\r\n";

// Takes text that is already escaped and puts it in unchanged. The length is counted in UTF-8
// bytes, so an e with an acute accent adds two to content-length.
QByteArray page_of(const QByteArray& escaped) {
    const QByteArray page = "<!doctype html><html><head><meta charset=\"utf-8\"><title>morvane</title></head>"
                            "<body style=\"font: 20px -apple-system, system-ui, sans-serif; text-align: center; "
                            "margin-top: 30vh\">" +
                            escaped + "</body></html>";
    return "HTTP/1.1 200 OK\r\ncontent-type: text/html; charset=utf-8\r\ncontent-length: " +
           QByteArray::number(page.size()) + "\r\nconnection: close\r\n\r\n" + page;
}

// Works out the challenge independently of pkce(), so the two can be compared. The URL alphabet
// has minus and underscore for plus and slash, and the padding sign at the end is dropped.
std::string s256(const std::string& verifier) {
    return QCryptographicHash::hash(QByteArray::fromStdString(verifier), QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

// Steps the wait until it hands something out.
std::optional<Returned> next(Waiting& w, int timeout_ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeout_ms) {
        if (auto r = w.step()) return r;
        // Paces the polling and runs the event loop meanwhile.
        QTest::qWait(10);
    }
    // When time runs out the caller gets no value, which described() shows as "none", so a wait
    // that brings nothing fails a compare and does not hang the test.
    return std::nullopt;
}

// Opens nothing: fetches the address as a browser would, following redirects, and
// keeps what it was shown.
class FakeBrowser : public Opener {
public:
    // Returns before anything is fetched. The request goes on in the event loop, so shown and
    // landed stay empty until the caller has let events run and the reply has finished.
    void open(const QUrl& address) override {
        opened.append(address);
        QNetworkRequest request(address);
        // Follows redirects except from https down to http. The end-to-end case depends on it,
        // since the code reaches the listener through a redirect.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = network.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            shown = reply->readAll();
            // After redirects this is the last address, not the one that was opened, so it tells
            // whether the browser ended at the listener.
            landed = reply->url();
            reply->deleteLater();
        });
    }
    QNetworkAccessManager network;
    QList<QUrl> opened;
    QByteArray shown;
    QUrl landed;
};

// Fetches nothing, so a count of 0 shows that start() gave up before it turned to the opener.
class CountingOpener : public Opener {
public:
    void open(const QUrl&) override { ++count; }
    int count = 0;
};

}  // namespace

// Qt Test runs the private slots as cases, and a slot whose name ends in _data fills the table for
// the slot of the same name without it. served() stands outside the slots and is therefore not run
// as a case.
class SignInBrowserTest : public QObject {
    Q_OBJECT

    // Answers one request sent before it is accepted.
    static std::pair<std::optional<Returned>, QByteArray> served(const QByteArray& request, bool end = true,
                                                                std::string_view page = "Return to morvane") {
        auto listening = listen();
        // Without a listener both parts come back empty. The empty reply then fails the case even
        // where "none" is the expected outcome, because the rows expect either the page or the 404
        // text.
        if (!listening) return {};
        Peer peer(listening->port);
        peer.send(request);
        // A request without a line end needs this: with the sending side left open, nothing would
        // mark it as complete.
        if (end) peer.done_sending();
        // The listener does not block, so accept4() would fail at once if the connection were not
        // ready yet. This waits up to two seconds for it.
        pollfd p{listening->listener.fd(), POLLIN, 0};
        ::poll(&p, 1, 2000);
        Socket connection(::accept4(listening->listener.fd(), nullptr, nullptr, SOCK_CLOEXEC));
        // The connection is moved into answer(). received() on the next line returns early once
        // that end is closed; a connection left open would cost its full five seconds.
        auto outcome = answer(std::move(connection), page);
        return {outcome, peer.received()};
    }

private slots:
    void the_proof_key_pair() {
        const auto a = pkce(), b = pkce();
        QVERIFY(a && b);
        // 43 characters is the unpadded length of 32 bytes: 256 bits at 6 bits a character make
        // 42.7, rounded up.
        const QRegularExpression alphabet("^[A-Za-z0-9_-]{43}$");
        for (const auto& p : {*a, *b}) {
            QVERIFY(alphabet.match(QString::fromStdString(p.verifier)).hasMatch());
            QVERIFY(alphabet.match(QString::fromStdString(p.challenge)).hasMatch());
            QCOMPARE(p.challenge, s256(p.verifier));
        }
        QVERIFY(a->verifier != b->verifier);
        // The transform itself, with the example of RFC 7636.
        QCOMPARE(s256("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"), std::string("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    // Each row pairs a request target with the text described() gives for it. "none" means that
    // the target is no return from the sign-in at all, while "Failed" is a return, known by one of
    // its keys, that has nothing usable in it.
    void reading_the_return_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code") << "/?code=abc" << "Code abc";
        // A plus is read as a space, %2F as a slash, and the two bytes %C3%A9 together as one
        // accented letter.
        QTest::newRow("code decoded") << "/?code=a+b%2Fc%C3%A9" << "Code a b/c\u00e9";
        // Neither %zz nor the cut-off %4 is an escape, so both stay as they are and the code is
        // still accepted.
        QTest::newRow("bad escapes stay") << "/?code=%zz%4" << "Code %zz%4";
        QTest::newRow("invalid UTF-8 replaced") << "/?code=%FFx" << "Code \ufffdx";
        QTest::newRow("code beats error") << "/?error=cancelled&code=abc" << "Code abc";
        QTest::newRow("first code counts") << "/?code=abc&code=def" << "Code abc";
        // A separator written as &amp;amp; in the raw target counts as a single one: the pieces
        // are state=1 and code=abc. The next row has the same characters percent-escaped; they
        // appear after the query is split and so stay inside the value.
        QTest::newRow("escaped separator") << "/?state=1&amp;code=abc" << "Code abc";
        QTest::newRow("percent-escaped separator stays") << "/?code=a%26amp%3Bb" << "Code a&amp;b";
        // An empty code counts as absent and the error is looked at next. With no error beside it,
        // as in the next row, the key alone still makes it a return, hence "Failed" and not
        // "none".
        QTest::newRow("empty code and cancelled") << "/?code=&error=cancelled" << "Cancelled";
        QTest::newRow("only an empty code") << "/?code=" << "Failed";
        QTest::newRow("code without value") << "/?code" << "Failed";
        QTest::newRow("closed with hint") << "/?error=closed&hint=share_my_email" << "Closed share";
        QTest::newRow("closed alone") << "/?error=closed" << "Closed";
        QTest::newRow("closed, other hint") << "/?error=closed&hint=other" << "Closed";
        // The first hint is x, so the share_my_email after it is ignored.
        QTest::newRow("closed, first hint counts") << "/?error=closed&hint=x&hint=share_my_email" << "Closed";
        QTest::newRow("has account") << "/?error=has_account&method=apple&method=password" << "HasAccount [apple,password]";
        // Methods are gathered from the whole query, also from before the error, and are neither
        // sorted, made unique nor stripped of empty ones. The empty one shows as two commas in a
        // row.
        QTest::newRow("has account, empty and repeated")
            << "/?method=google&error=has_account&method=&method=google" << "HasAccount [google,,google]";
        QTest::newRow("has account, no methods") << "/?error=has_account" << "HasAccount []";
        // These two errors keep their name in the outcome, so that the caller can tell them apart;
        // an error that is not known becomes a plain "Failed".
        QTest::newRow("method taken") << "/?error=sign_in_method_taken" << "MethodRefused sign_in_method_taken";
        QTest::newRow("method held") << "/?error=sign_in_method_held" << "MethodRefused sign_in_method_held";
        QTest::newRow("other error") << "/?error=nope" << "Failed";
        QTest::newRow("empty error") << "/?error=" << "Failed";
        QTest::newRow("error in capitals") << "/?error=CANCELLED" << "Failed";
        QTest::newRow("linked") << "/?linked=google" << "Linked google";
        QTest::newRow("empty linked") << "/?linked=" << "Failed";
        // An error wins over linked, as a code wins over an error further up.
        QTest::newRow("linked with error") << "/?linked=google&error=cancelled" << "Cancelled";
        // Keys are compared with their letter case. An unknown key leaves no return at all,
        // whereas the unknown error value in capitals above still gives "Failed".
        QTest::newRow("key in capitals") << "/?Code=abc" << "none";
        QTest::newRow("no known key") << "/?state=1&x=2" << "none";
        QTest::newRow("root alone") << "/" << "none";
        QTest::newRow("only the query mark") << "/?" << "none";
        QTest::newRow("empty pieces only") << "/?&&" << "none";
        QTest::newRow("site icon") << "/favicon.ico" << "none";
        QTest::newRow("another path with a query") << "/done?code=abc" << "none";
        QTest::newRow("absolute form") << "http://127.0.0.1/?code=abc" << "none";
        QTest::newRow("empty") << "" << "none";
    }
    void reading_the_return() {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(described(returned(target.toStdString())), expected);
    }

    void the_listener_is_on_loopback_only() {
        auto listening = listen();
        QVERIFY(listening);
        QVERIFY(listening->port != 0);
        const int fd = listening->listener.fd();
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        QCOMPARE(::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length), 0);
        // The exact loopback address is required: a listener bound to all interfaces would also
        // take connections from other machines.
        QCOMPARE(ntohl(bound.sin_addr.s_addr), std::uint32_t(INADDR_LOOPBACK));
        // The port is read back from the socket, so the number that goes into the sign-in address
        // is compared with the one the kernel really bound.
        QCOMPARE(ntohs(bound.sin_port), listening->port);
        // A wait on a blocking listener would stand still in accept until somebody connects, and
        // step() has to return at once.
        QVERIFY(::fcntl(fd, F_GETFL) & O_NONBLOCK);
        // Not handed on to the browser that this process starts.
        QVERIFY(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
        // The first listener is still open here, so the second one cannot be given the same port.
        QVERIFY(listen()->port != listening->port);
    }

    // Where end is false the client keeps its sending side open, so the answer has to come from
    // the request line without waiting for more input. The rows that stop after one line show that
    // the blank line after the headers is not needed either.
    void answering_one_request_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("end");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray page = page_of("Return to morvane");
        QTest::newRow("browser GET") << QByteArray("GET /?code=abc HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n")
                                     << false << "Code abc" << page;
        QTest::newRow("line without CR") << QByteArray("GET /?error=cancelled HTTP/1.1\n\n") << false << "Cancelled" << page;
        QTest::newRow("tabs between words") << QByteArray("GET\t/?code=x\tHTTP/1.1\r\n") << false << "Code x" << page;
        // Here the end of input takes the place of the missing line end.
        QTest::newRow("no line end") << QByteArray("GET /?code=x") << true << "Code x" << page;
        QTest::newRow("no version") << QByteArray("GET /?code=x\r\n") << false << "Code x" << page;
        QTest::newRow("site icon") << QByteArray("GET /favicon.ico HTTP/1.1\r\n\r\n") << false << "none" << not_found;
        QTest::newRow("root without query") << QByteArray("GET / HTTP/1.1\r\n\r\n") << false << "none" << not_found;
        QTest::newRow("only the query mark") << QByteArray("GET /? HTTP/1.1\r\n\r\n") << false << "none" << not_found;
        // The method is compared with its letter case, so a lower-case get is refused like a POST.
        QTest::newRow("small letters") << QByteArray("get /?code=abc HTTP/1.1\r\n\r\n") << false << "none" << not_found;
        QTest::newRow("POST") << QByteArray("POST /?code=abc HTTP/1.1\r\n\r\n") << false << "none" << not_found;
        QTest::newRow("no target") << QByteArray("GET\r\n\r\n") << false << "none" << not_found;
        QTest::newRow("code on the second line") << QByteArray("GET / HTTP/1.1\r\nGET /?code=abc\r\n") << false << "none"
                                                 << not_found;
        QTest::newRow("empty request") << QByteArray() << true << "none" << not_found;
        // Only the start of an oversized request is read; its line still counts.
        QTest::newRow("oversized") << QByteArray("GET /?code=big HTTP/1.1\r\nX: " + QByteArray(20000, 'a') + "\r\n\r\n")
                                   << false << "Code big" << page;
    }
    void answering_one_request() {
        QFETCH(QByteArray, request);
        QFETCH(bool, end);
        QFETCH(QString, outcome);
        QFETCH(QByteArray, reply);
        const auto [got, received] = served(request, end);
        QCOMPARE(described(got), outcome);
        QCOMPARE(received, reply);
    }

    void the_page_text_is_escaped() {
        // Quotes come back unchanged because the text stands between tags and not in an attribute;
        // the angle brackets and the ampersand are replaced.
        const auto [got, received] = served("GET /?code=x HTTP/1.1\r\n\r\n", false, "Back to <b>\"m\" & 'n'</b> \u00e9");
        QVERIFY(got);
        QCOMPARE(received, page_of("Back to &lt;b&gt;\"m\" &amp; 'n'&lt;/b&gt; \u00e9"));
    }

    void a_silent_connection_is_closed_after_two_seconds_without_an_answer() {
        auto listening = listen();
        QVERIFY(listening);
        Waiting wait(std::move(listening->listener), "Return to morvane");
        // The order of these two matters: the silent peer connects first and so stands first in
        // the listener's queue, in front of the one that has something to send.
        Peer silent(listening->port);
        Peer browser(listening->port);
        QElapsedTimer t;
        t.start();
        QVERIFY(silent.connected() && browser.connected());
        browser.send("GET /?code=late HTTP/1.1\r\n\r\n");
        QVERIFY(!wait.step());
        // One connection at a time: the browser waits for the silent one to be given up.
        const auto got = next(wait, 5000);
        QCOMPARE(described(got), QString("Code late"));
        // The lower bound leaves 200 ms of slack below the two seconds. The upper one shows that a
        // single silent connection was waited out and that the browser behind it was then served
        // promptly.
        QVERIFY2(t.elapsed() >= 1800 && t.elapsed() < 4000, QByteArray::number(t.elapsed()));
        // The silent peer gets no bytes, not even a 404, and then an orderly close.
        QCOMPARE(silent.received(100), QByteArray());
        QVERIFY(silent.closed());
        QCOMPARE(browser.received(), page_of("Return to morvane"));
    }

    void the_wait_hands_out_returns_in_order() {
        auto listening = listen();
        QVERIFY(listening);
        const auto port = listening->port;
        // Held by pointer so that the case can drop the wait before its own end and look at the
        // port afterwards.
        auto wait = std::make_unique<Waiting>(std::move(listening->listener), "Return to morvane");
        QElapsedTimer t;
        t.start();
        QVERIFY(!wait->step());
        QVERIFY(t.elapsed() < 100);

        // The site icon comes first and brings nothing; a reload brings a second return.
        {
            Peer icon(port);
            icon.send("GET /favicon.ico HTTP/1.1\r\n\r\n");
            QElapsedTimer w;
            w.start();
            QByteArray got;
            while (got.isEmpty() && w.elapsed() < 5000) {
                // Serving and reading take turns because both ends are on this thread. Each step
                // must hand out nothing, also the one that answers the icon.
                QVERIFY(!wait->step());
                got = icon.received(20);
            }
            QCOMPARE(got, not_found);
        }
        // Both are connected before either is served, so the expected order is the order in which
        // they joined the queue.
        Peer first(port), second(port);
        first.send("GET /?code=one HTTP/1.1\r\n\r\n");
        second.send("GET /?code=two HTTP/1.1\r\n\r\n");
        QCOMPARE(described(next(*wait)), QString("Code one"));
        QCOMPARE(described(next(*wait)), QString("Code two"));
        QCOMPARE(first.received(), page_of("Return to morvane"));
        QCOMPARE(second.received(), page_of("Return to morvane"));

        // Dropping the wait closes the listener.
        wait.reset();
        // With the listener closed, the kernel refuses a new connection to that port.
        QVERIFY(!Peer(port).connected());
    }

    void a_listener_or_address_that_cannot_be_used_opens_nothing() {
        CountingOpener opener;
        // The function given to start() makes the address from the challenge and the port. A
        // scheme that is not for the web and a text that is no address are both refused.
        QVERIFY(!start(opener, [](std::string_view, std::uint16_t) { return std::string("file:///etc/passwd"); }, "x"));
        QVERIFY(!start(opener, [](std::string_view, std::uint16_t) { return std::string("not an address"); }, "x"));
        QCOMPARE(opener.count, 0);
    }

    // One pass through the whole chain: start() opens the start address, the fake server redirects
    // to the listener, Watch signals the code, the client exchanges it together with the verifier,
    // and a Store keeps the result.
    void signing_in_through_the_browser_end_to_end() {
        FakeServer server;
        QVERIFY(server.start());
        QString challenge;
        // The server's start page sends the browser back to the port it was given.
        server.answer_with("GET", "/sign-in/google/start", [&](const morvane_testing::Request& r) {
            challenge = r.query_value("code_challenge");
            Reply reply{302};
            // The plus is sent as %2B. Written plainly it would be read as a space, and the
            // exchange below, which expects one-time+1, would answer 400.
            reply.headers.append({"location", "http://127.0.0.1:" + r.query_value("port").toUtf8() + "/?code=one-time%2B1"});
            return reply;
        });
        // The exchange of the code checks the verifier against the challenge.
        server.answer_with("POST", "/sign-in/redeem", [&](const morvane_testing::Request& r) {
            const auto body = morvane_api::json::Json::parse(r.body.toStdString());
            const bool good = body.value("code", "") == "one-time+1" &&
                              QString::fromStdString(s256(body.value("code_verifier", ""))) == challenge;
            if (!good) return Reply{400, {{"content-type", "application/json"}}, "{\"success\":false,\"code\":\"bad_code\",\"error\":\"No\"}"};
            return Reply{200, {{"content-type", "application/json"}},
                         "{\"success\":true,\"data\":{\"player_id\":\"p-7\",\"token\":\"tok-e2e\",\"csrf_token\":\"c\"}}"};
        });

        auto client = morvane_api::client::Client::create(server.url("/").toString().toStdString());
        QVERIFY(client);
        FakeBrowser browser;
        auto started = start(
            browser, [&](std::string_view c, std::uint16_t port) { return client->sign_in_start("google", c, port); },
            "Return to morvane");
        QVERIFY(started);
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened[0].path(), QString("/sign-in/google/start"));

        Watch watch(std::move(started->waiting), 150ms);
        // The spy is set up before the event loop runs again, so the signal cannot be missed.
        QSignalSpy came_back(&watch, &Watch::came_back);
        QVERIFY(came_back.wait(8000));
        QVERIFY(!watch.active());
        const auto returned = came_back.takeFirst().at(0).value<Returned>();
        QCOMPARE(described(returned), QString("Code one-time+1"));
        // The signal can come before the fetch has finished, hence the retrying compare. A network
        // reply gives the body without headers, so the expected text is cut at the doctype.
        QTRY_COMPARE(browser.shown, page_of("Return to morvane").mid(page_of("Return to morvane").indexOf("<!doctype")));
        QCOMPARE(browser.landed.host(), QString("127.0.0.1"));

        std::optional<morvane_api::client::Result<morvane_api::types::SignedIn>> redeemed;
        // Declared after redeemed and so destroyed before it: a callback tied to this object does
        // not outlive the variable it writes to.
        QObject context;
        client
            ->post<morvane_api::types::SignedIn>(
                "/sign-in/redeem", morvane_api::types::RedeemRequest{std::get<returned_as::Code>(returned).code, started->verifier})
            .then(&context, [&](auto r) { redeemed.emplace(std::move(r)); });
        QTRY_VERIFY_WITH_TIMEOUT(redeemed.has_value(), 8000);
        QVERIFY(*redeemed);
        const auto sign_in = morvane_api::client::Client::kept(std::move(**redeemed));

        // Nothing but the exchange of the code ever carried the verifier.
        for (const auto& r : server.requests())
            if (r.path != "/sign-in/redeem") QVERIFY(!r.url.toString().contains(QString::fromStdString(started->verifier)));
        // The landed address is checked separately because that request went to the listener and
        // is not among the fake server's requests.
        QVERIFY(!browser.landed.toString().contains(QString::fromStdString(started->verifier)));

        // Kept, and there after a restart.
        QTemporaryDir dir;
        // The opener reports that there is no secret service, which leaves the file in the
        // temporary folder as the one place to keep the sign-in.
        const morvane_kit::sign_in::secret::Places places{
            [] { return std::expected<std::unique_ptr<morvane_kit::sign_in::keyring::Service>, std::string>(std::unexpected("none")); },
            std::filesystem::path(dir.path().toStdString()) / "morvane" / "sign-in.json"};
        {
            const morvane_kit::sign_in::Store store(places);
            store.keep(client->base(), sign_in);
            // keep() hands the work to the store's worker; this waits until it is done, so that
            // the next store finds the file written.
            QVERIFY(store.settle(5s));
        }
        // A new Store object has nothing in memory, so an equal value must have come from disk.
        QCOMPARE(morvane_kit::sign_in::Store(places).stored(client->base()),
                 std::optional<morvane_kit::sign_in::SignIn>({.player_id = "p-7", .token = "tok-e2e"}));
    }
};

// Starts a QCoreApplication and no GUI: event loop and networking work, and no display is needed.
QTEST_GUILESS_MAIN(SignInBrowserTest)
#include "tst_signin_browser.moc"

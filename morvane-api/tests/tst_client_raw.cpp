// Answers outside the envelope: release notes, logos and pictures, the data export
// and the update feed.

#include <QTcpServer>

#include <sys/socket.h>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include "client_support.h"
#include "morvane-api/types/release_notes.h"

using namespace morvane_api;
using namespace client_support;
using client::Bytes;
using client::Client;
using client::Error;
using client::Result;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

namespace {

// Eight bytes that open a PNG file. The logo tests build their bodies on them, so their length is
// part of the expected sizes: with 100 zero bytes behind them a body counts 108.
const QByteArray png_signature("\x89PNG\r\n\x1A\n", 8);

QString bytes_or_error(const Result<Bytes>& r) {
    if (!r) return outcome(r);
    return QString::number(r->size()) + " bytes";
}

// Answers every request with `total` body bytes, one every `every_ms`, and can stop
// sending halfway: a slow download that keeps moving, or one that stalls.
class TrickleServer : public QObject {
public:
    // The default stall_after of -1 can never equal the count of bytes sent, so without it the
    // whole body goes out. total must be at least 1, since the timer stops only when the count
    // reaches it.
    TrickleServer(int total, int every_ms, int stall_after = -1)
        : total_(total), every_ms_(every_ms), stall_after_(stall_after) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (auto* socket = server_.nextPendingConnection()) serve(socket);
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

private:
    void serve(QTcpSocket* socket) {
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n") || socket->property("answering").toBool()) return;
            // Marks the socket before anything is written, so that more input on the same
            // connection cannot start a second answer and a second timer.
            socket->setProperty("answering", true);
            // The head goes out at once and announces the full total even when the body will
            // stall, so a client has the status well before the body and then waits for bytes that
            // were promised.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(total_) + "\r\n\r\n");
            auto* timer = new QTimer(socket);
            auto sent = std::make_shared<int>(0);
            connect(timer, &QTimer::timeout, socket, [=, this] {
                // The timer goes on ticking here without sending, so the connection stays open but
                // silent instead of being closed, which would be a different error.
                if (*sent == stall_after_) return;
                socket->write("x");
                if (++*sent == total_) timer->stop();
            });
            timer->start(every_ms_);
        });
    }

    QTcpServer server_;
    int total_, every_ms_, stall_after_;
};

// Reads request bodies slowly, `chunk` bytes every 100 ms, then answers an envelope:
// a slow upload that keeps moving.
class SlowReader : public QObject {
public:
    explicit SlowReader(qint64 chunk) : chunk_(chunk) {
        server_.listen(QHostAddress::LocalHost, 0);
        // A small window keeps little in flight, so the client's progress follows our reads.
        const int window = 128 << 10;
        ::setsockopt(static_cast<int>(server_.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (auto* socket = server_.nextPendingConnection()) serve(socket);
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

private:
    // Driven by a timer and not by readyRead, so the pace is set here and not by the client: at
    // most chunk_ bytes per tick, about 10 MiB a second for a chunk of 1 MiB.
    void serve(QTcpSocket* socket) {
        // Without this limit Qt would empty the kernel's buffer into its own as fast as data
        // arrives, and the client would see a fast upload whatever the timer does.
        socket->setReadBufferSize(chunk_);
        auto head = std::make_shared<QByteArray>();
        // -1 means that the head is not complete yet; after that it is the number of body bytes
        // still to come.
        auto left = std::make_shared<qint64>(-1);
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [=] {
            QByteArray data = socket->read(chunk_);
            if (*left < 0) {
                *head += data;
                const auto end = head->indexOf("\r\n\r\n");
                if (end < 0) return;
                // The lower-cased copy has the same length, so the position also fits head. The
                // name with its colon is 15 characters; the value is what lies between it and the
                // next line break, 25165824 for a 24 MiB body.
                const auto at = head->toLower().indexOf("content-length:");
                *left = head->mid(at + 15, head->indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
                // The read that completes the head can also hold the start of the body. Only what
                // follows the four bytes of the blank line counts against left; counting the head
                // as well would end the upload early.
                data = head->mid(end + 4);
            }
            *left -= data.size();
            // The answer waits for the whole body. Replying earlier would let the call finish
            // before its upload had, and its duration would say nothing about slow uploads.
            if (*left > 0) return;
            // Has to stop here: another tick would read nothing, find left still at 0 or below and
            // write a second answer.
            timer->stop();
            const QByteArray body = R"({"success":true,"data":"stored"})";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
        });
        timer->start(100);
    }

    QTcpServer server_;
    qint64 chunk_;
};

}  // namespace

class ClientRawTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;
    // Optional because init() can make it only once the server has started, and a test may put in
    // a client with other settings. client() does not check it, so it must be set before use.
    std::optional<Client> client_;

    const Client& client() const { return *client_; }

private slots:
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
        client_ = client_for(*server_);
    }
    void cleanup() {
        client_.reset();
        server_.reset();
    }

    // This call reads a bare JSON array, so an ordinary success envelope is a decode error. The
    // status is judged before the body: [] on 500 or 404 gives a status error, though the same
    // body on 200 is a valid empty list. A 204 passes the status check but its empty body is not
    // JSON.
    void changes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QString decode = "Transport: could not reach the server: error decoding response body for url (URL)";
        QTest::newRow("two releases")
            << 200 << QByteArray(R"([{"version":"0.39.0","date":"2026-12-21","changes":[{"kind":"added","text":"Undo"}]},)"
                                 R"({"version":"0.38.1","date":"2026-11-02","changes":[]}])")
            << "ok 2: 0.39.0 (1 changes), 0.38.1";
        QTest::newRow("empty array") << 200 << QByteArray("[]") << "ok 0";
        QTest::newRow("trailing space") << 200 << QByteArray("[] \n") << "ok 0";
        QTest::newRow("envelope instead") << 200 << QByteArray(R"({"success":true,"data":[]})") << decode;
        // An entry with nothing but a version is incomplete, and it fails the whole list instead
        // of being skipped.
        QTest::newRow("bad entry") << 200 << QByteArray(R"([{"version":"1"}])") << decode;
        QTest::newRow("empty 204") << 204 << QByteArray() << decode;
        QTest::newRow("500") << 500 << QByteArray("[]")
                             << "Transport: could not reach the server: HTTP status server error (500) for url (URL)";
        QTest::newRow("404") << 404 << QByteArray("[]")
                             << "Transport: could not reach the server: HTTP status client error (404) for url (URL)";
    }
    void changes() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        server_->answer("GET", "/notes/chess.json", Reply{status, {{"Content-Type", "application/json"}}, body});
        LogCapture log;
        // White space around the path is dropped and the leading slashes shrink to one: the server
        // must see /notes/chess.json.
        auto r = await(client().changes("  //notes/chess.json "));
        QVERIFY(r);
        QString got;
        if (!*r) {
            got = outcome(*r);
        } else {
            got = "ok " + QString::number((*r)->size());
            for (std::size_t i = 0; i < (*r)->size(); ++i) {
                const auto& rel = (**r)[i];
                got += (i ? ", " : ": ") + QString::fromStdString(rel.version);
                if (!rel.changes.empty()) got += " (" + QString::number(rel.changes.size()) + " changes)";
            }
        }
        QCOMPARE(got, QString(expected).replace("URL", server_->url("/notes/chess.json").toString()));
        QCOMPARE(server_->last_request().path, "/notes/chess.json");
        // The record may come after the result, so it is waited for. It carries the HTTP status
        // even when the body failed to decode.
        QVERIFY(log.wait_for(1));
        QCOMPARE(log.records()[0].number("status"), std::optional<std::uint64_t>(status));
    }

    // A logo is judged by its status first and then by its first eight bytes. The signature alone
    // passes, seven bytes of it do not, and an empty body from the server is NotPng, unlike the
    // Empty error for a blank path.
    void logo_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("content_type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("signature only") << 200 << QByteArray("image/png") << png_signature << "8 bytes";
        QTest::newRow("a file") << 200 << QByteArray("image/png") << png_signature + QByteArray(100, '\0') << "108 bytes";
        QTest::newRow("seven bytes") << 200 << QByteArray("image/png") << png_signature.left(7)
                                     << "NotPng: the server sent a logo that is not a png";
        QTest::newRow("empty") << 200 << QByteArray() << QByteArray() << "NotPng: the server sent a logo that is not a png";
        QTest::newRow("jpeg") << 200 << QByteArray("image/jpeg") << QByteArray("\xFF\xD8\xFF\xE0", 4)
                              << "NotPng: the server sent a logo that is not a png";
        // The body looks like a refusal envelope, yet the logo call does not read it as one; its
        // code x must not show up in the error.
        QTest::newRow("json 404 is no refusal")
            << 404 << QByteArray("application/json") << QByteArray(R"({"success":false,"code":"x"})")
            << "Transport: could not reach the server: HTTP status client error (404) for url (URL)";
        QTest::newRow("png on 500") << 500 << QByteArray("image/png") << png_signature
                                    << "Transport: could not reach the server: HTTP status server error (500) for url (URL)";
    }
    void logo() {
        QFETCH(int, status);
        QFETCH(QByteArray, content_type);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        Reply reply{status, {}, body};
        if (!content_type.isEmpty()) reply = with_header(reply, "Content-Type", content_type);
        server_->answer("GET", "/logos/chess.png", reply);
        auto r = await(client().logo("/logos/chess.png"));
        QVERIFY(r);
        QCOMPARE(bytes_or_error(*r), QString(expected).replace("URL", server_->url("/logos/chess.png").toString()));
        if (*r) QCOMPARE(QByteArray(reinterpret_cast<const char*>((*r)->data()), qsizetype((*r)->size())), body);
    }

    void blank_logo_paths_send_nothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("white space") << " \t ";
        QTest::newRow("slashes") << "///";
    }
    // logo() reports Empty without asking the server, and picture() turns the same case into no
    // value. The wait gives a stray request or log record time to show up before both are counted
    // as zero.
    void blank_logo_paths_send_nothing() {
        QFETCH(QString, path);
        LogCapture log;
        auto r = await(client().logo(path.toStdString()));
        QVERIFY(r && !*r);
        QCOMPARE(outcome(*r), "Empty: the server sent an empty response");
        auto p = await(client().picture(path.toStdString()));
        QVERIFY(p && !p->has_value());
        QTest::qWait(50);
        QCOMPARE(server_->requests().size(), 0);
        QCOMPARE(log.size(), 0u);
    }

    // A request's own cap fails a larger body; the client's cap still holds above it.
    void logo_body_caps_data() {
        // A cap of -1 stands for none given by the caller. A body exactly at a cap passes, at 2048
        // as at 4096, and the smaller of the two caps wins: 5000 bytes under a request cap of 1
        // MiB still fail at the client's 4096.
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the cap") << 2048 << qint64(2048) << "2048 bytes";
        QTest::newRow("one byte over") << 2049 << qint64(2048)
                                       << "Transport: could not reach the server: error reading response body: "
                                          "the response body is larger than 2048 bytes for url (URL)";
        QTest::newRow("no cap of its own") << 4096 << qint64(-1) << "4096 bytes";
        QTest::newRow("above the client's cap") << 5000 << qint64(1 << 20)
                                                << "Transport: could not reach the server: error reading response body: "
                                                   "the response body is larger than 4096 bytes for url (URL)";
    }
    void logo_body_caps() {
        QFETCH(int, size);
        QFETCH(qint64, cap);
        QFETCH(QString, expected);
        client_ = client_for(*server_, {.max_body = 4096});
        // The signature makes the body pass as a logo in all the rows, so only the size can fail
        // it; size must be at least 8. For 2048 that is 8 + 2040 zero bytes.
        server_->answer("GET", "/p/big.png", Reply{200, {}, png_signature + QByteArray(size - 8, '\0')});
        const auto limit = cap < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(cap));
        auto r = await(client().logo("/p/big.png", limit));
        QVERIFY(r);
        QCOMPARE(bytes_or_error(*r), QString(expected).replace("URL", server_->url("/p/big.png").toString()));
    }

    // Only slashes at the front collapse; the pair inside belongs to the path and must reach the
    // server untouched.
    void logo_paths_keep_inner_slashes() {
        server_->answer("GET", "/a//b.png", Reply{200, {}, png_signature});
        QVERIFY(await(client().logo(" //a//b.png"))->has_value());
        QCOMPARE(server_->last_request().url.path(QUrl::FullyEncoded), "/a//b.png");
    }

    // picture() gives no reason for a failure: wrong bytes and a path with no answer set both end
    // as an empty value, while the call itself still finishes. The good body is 8 + 4 = 12 bytes.
    void pictures_drop_failures() {
        server_->answer("GET", "/p/ok.png", Reply{200, {}, png_signature + "rest"});
        server_->answer("GET", "/p/bad.png", Reply{200, {}, "GIF89a"});
        auto good = await(client().picture("p/ok.png"));
        QVERIFY(good && *good);
        QCOMPARE((*good)->size(), 12u);
        auto bad = await(client().picture("p/bad.png"));
        QVERIFY(bad && !*bad);
        auto missing = await(client().picture("p/none.png"));
        QVERIFY(missing && !*missing);
    }

    // outdated and advances are separate columns because both update refusals move the counter by
    // one, but only app_update_required marks the app as outdated. Error statuses are read as
    // refusal envelopes here, so a body that holds none, such as HTML or nothing at all, is a
    // decode error and not a status error as with logos.
    void my_data_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("outdated");
        QTest::addColumn<int>("advances");
        // The length is given because the data holds zero bytes, at the first of which the string
        // would otherwise end.
        QTest::newRow("archive") << 200 << QByteArray("PK\x03\x04\0\0data", 10) << "10 bytes" << false << 0;
        QTest::newRow("empty") << 200 << QByteArray() << "0 bytes" << false << 0;
        QTest::newRow("a refusal on 200 is data")
            << 200 << QByteArray(R"({"success":false,"code":"signed_out","error":"x"})") << "50 bytes" << false << 0;
        QTest::newRow("203 is success") << 203 << QByteArray("z") << "1 bytes" << false << 0;
        // The status outranks the body's own flag: success true in a 403 answer still gives the
        // refusal with its code and text.
        QTest::newRow("403, success ignored")
            << 403 << QByteArray(R"({"success":true,"code":"export_busy","error":"Try again soon"})")
            << "Server(export_busy): Try again soon" << false << 0;
        QTest::newRow("401 signed out") << 401 << QByteArray(R"({"success":false,"code":"signed_out","error":"Sign in"})")
                                        << "SignedOut: Sign in" << false << 0;
        QTest::newRow("game type update")
            << 409 << QByteArray(R"({"success":false,"code":"game_type_update_required","error":"Update"})")
            << "Server(game_type_update_required): Update" << false << 1;
        QTest::newRow("app update") << 409 << QByteArray(R"({"success":false,"code":"app_update_required","error":"Update"})")
                                    << "Server(app_update_required): Update" << true << 1;
        QTest::newRow("html on 500") << 500 << QByteArray("<h1>oops</h1>")
                                     << "Transport: could not reach the server: error decoding response body for url (URL)"
                                     << false << 0;
        QTest::newRow("no success") << 500 << QByteArray(R"({"code":"x"})")
                                    << "Transport: could not reach the server: error decoding response body for url (URL)"
                                    << false << 0;
        QTest::newRow("plain 404") << 404 << QByteArray()
                                   << "Transport: could not reach the server: error decoding response body for url (URL)"
                                   << false << 0;
    }
    void my_data() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, outdated);
        QFETCH(int, advances);
        server_->answer("GET", "/players/me/data", Reply{status, {{"Content-Type", "application/zip"}}, body});
        // Taken before the call, on a client that init() has just made, so the value read at the
        // end equals the number of advances this one answer caused.
        auto rx = client().update_refusals();
        LogCapture log;
        auto r = await(client().my_data());
        QVERIFY(r);
        QCOMPARE(bytes_or_error(*r), QString(expected).replace("URL", server_->url("/players/me/data").toString()));
        if (*r) QCOMPARE(QByteArray(reinterpret_cast<const char*>((*r)->data()), qsizetype((*r)->size())), body);
        QVERIFY(log.wait_for(1));
        QCOMPARE(log.records()[0].text("path"), std::string("/players/me/data"));
        QTest::qWait(20);
        QCOMPARE(client().app_outdated(), outdated);
        QCOMPARE(rx.value(), std::uint64_t(advances));
    }

    void my_data_is_limited_by_progress_not_total_time() {
        // 300 ms without data fails a request; the whole download takes about 1.2 s.
        TrickleServer slow(12, 100);
        auto http = http::Client::build({.timeout = std::chrono::milliseconds(300)});
        const Client c = Client::over(*http, slow.base());
        // The ordinary call is the control: the same slow body under the same 300 ms limit fails
        // by total time, which shows that my_data() succeeds by its own rule and not because the
        // server was quick.
        auto ordinary = await(c.get<json::Json>("/players/me/data"));
        QVERIFY(ordinary && !*ordinary);
        QVERIFY2(ordinary->error().text().find("operation timed out") != std::string::npos, ordinary->error().text().c_str());
        auto exported = await(c.my_data());
        QVERIFY(exported);
        QCOMPARE(bytes_or_error(*exported), "12 bytes");
    }

    void slow_uploads_run_while_they_move() {
        // About 24 MiB read at 1 MiB per 100 ms: well over the 1.5 s limit in all, never
        // long without progress, even on a busy machine.
        SlowReader server(1 << 20);
        auto http = http::Client::build({.timeout = std::chrono::milliseconds(1500)});
        const Client c = Client::over(*http, server.base());
        const std::string big(24 << 20, 'x');
        // Again a control: the same request without slow_transfer has to run into the 1.5 s limit.
        auto plain = await(c.send<std::string>(http::RequestBuilder::post(c.base() + "/pictures").body(big)));
        QVERIFY(plain && !*plain);
        QVERIFY2(plain->error().text().find("operation timed out") != std::string::npos, plain->error().text().c_str());
        QElapsedTimer clock;
        clock.start();
        auto slow = await(c.send<std::string>(c.slow_transfer(http::RequestBuilder::post(c.base() + "/pictures").body(big))));
        QVERIFY(slow);
        QVERIFY2(*slow, slow->has_value() ? "" : slow->error().text().c_str());
        QCOMPARE(**slow, std::optional<std::string>("stored"));
        // Checks the test itself: 24 MiB and the head need at least 25 ticks of 100 ms, about 2.5
        // s, so an upload done within 1.7 s would mean that the 1.5 s limit was hardly put to the
        // test.
        QVERIFY2(clock.elapsed() > 1700, "the upload did not outlast the limit");
    }

    void a_stalled_export_fails() {
        // Three bytes in about 150 ms, then silence: the export is not ended by its length but by
        // the gap of 300 ms after the last byte.
        TrickleServer stalls(12, 50, 3);
        auto http = http::Client::build({.timeout = std::chrono::milliseconds(300)});
        const Client c = Client::over(*http, stalls.base());
        LogCapture log;
        auto r = await(c.my_data());
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::Transport>());
        QVERIFY2(r->error().text().find("operation timed out") != std::string::npos, r->error().text().c_str());
        QVERIFY(log.wait_for(1));
        QCOMPARE(log.records()[0].number("status"), std::optional<std::uint64_t>(200));  // the headers had come
    }

    void an_abandoned_export_is_still_logged() {
        server_->answer("GET", "/players/me/data", Reply{200, {}, "zip", 100});
        LogCapture log;
        {
            QObject page;
            // page is the context of the continuation and dies at the end of the block, before the
            // answer is waited for, so the continuation must not run. The log record has to come
            // all the same.
            client().my_data().then(&page, [](auto) { QFAIL("gone"); });
        }
        QVERIFY(log.wait_for(1));
        QTest::qWait(20);
    }

    void appcast_sends_no_client_headers_and_logs_nothing() {
        server_->answer("GET", "/appcast.xml",
                        Reply{200, {{"Content-Type", "application/json"}},
                              R"({"success":false,"code":"app_update_required","error":"x"})"});
        // Works on a copy that declares a version, is signed in and has a language set, so the
        // headers checked below would have a value if the call sent them.
        Client c = Client(client()).declaring({"1.0", "chess=1"}).signed_in("tok");
        c.set_language("pt");
        LogCapture log;
        auto r = await(c.appcast(server_->url("/appcast.xml").toString().toStdString()));
        QVERIFY(r && *r);
        // The body has the shape of an app update refusal; appcast must hand it back as plain
        // text, without marking the app as outdated.
        QCOMPARE(**r, std::string(R"({"success":false,"code":"app_update_required","error":"x"})"));
        const auto sent = server_->last_request();
        QVERIFY(!sent.has_header("authorization"));
        QVERIFY(!sent.has_header("Mrv-App-Version"));
        QVERIFY(sent.header("accept-language") != "pt");
        QTest::qWait(50);
        QCOMPARE(log.size(), 0u);
        QVERIFY(!c.app_outdated());
    }

    void appcast_answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("feed") << 200 << QByteArray("<rss>\xC3\xA9</rss>") << QString::fromUtf8("ok <rss>\xC3\xA9</rss>");
        // Each bad byte becomes one U+FFFD, in UTF-8 the bytes EF BF BD, instead of failing the
        // call. The literals are split because b is a hex digit and would be taken into the escape
        // before it.
        QTest::newRow("bad UTF-8") << 200 << QByteArray("a\xFF" "b\xC3") << QString::fromUtf8("ok a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
        QTest::newRow("404") << 404 << QByteArray("<rss/>")
                             << "Transport: could not reach the server: HTTP status client error (404) for url (URL)";
    }
    void appcast_answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        server_->answer("GET", "/appcast.xml", Reply{status, {}, body});
        const std::string url = server_->url("/appcast.xml").toString().toStdString();
        auto r = await(client().appcast(url));
        QVERIFY(r);
        const QString got = *r ? "ok " + QString::fromStdString(**r) : outcome(*r);
        QCOMPARE(got, QString(expected).replace("URL", QString::fromStdString(url)));
    }

    void appcast_with_a_bad_address_sends_nothing() {
        // The bad address comes back as an error in the result; the wait afterwards leaves time
        // for a stray request to reach the server.
        auto r = await(client().appcast("not an address"));
        QVERIFY(r && !*r);
        QVERIFY(r->error().is<Error::Transport>());
        QTest::qWait(20);
        QCOMPARE(server_->requests().size(), 0);
    }
};

QTEST_GUILESS_MAIN(ClientRawTest)
#include "tst_client_raw.moc"

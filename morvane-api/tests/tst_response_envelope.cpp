// Reading whole HTTP responses from the loopback server into envelopes.

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpServer>
#include <QtTest>

#include "morvane-api/http/qt_reply.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/players.h"
#include "testing/fake_server.h"

using namespace morvane_api;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

// Each test takes a response from a real network reply and hands it to read_response_envelope;
// apart from the closed-port test, the reply comes from an answer registered on the loopback
// server.
class ResponseEnvelopeTest : public QObject {
    Q_OBJECT

    FakeServer server_;
    // Declared after the server, so it is destroyed first, while the server still exists.
    QNetworkAccessManager net_;

    // Runs one GET to its end and gathers the reply into a plain Response. The unique_ptr owns the
    // reply, so gathering must happen before this returns.
    http::Response fetch(const QString& path) {
        QNetworkRequest request(server_.url(path));
        std::unique_ptr<QNetworkReply> reply(net_.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A reply that has already finished will not signal again, and waiting for it would use up
        // the full five seconds.
        if (!reply->isFinished()) finished.wait(5000);
        return http::gather_reply(*reply);
    }

private slots:
    void initTestCase() {
        // Keeps a proxy set on the machine from catching requests meant for the loopback address.
        net_.setProxy(QNetworkProxy::NoProxy);
        QVERIFY(server_.start());
    }

    void reads_the_payload() {
        server_.answer("GET", "/players", Reply{200, {{"content-type", "application/json"}},
                                                R"({"success":true,"data":[{"id":"p1","name":"Ann","computer":null}]})"});
        auto e = types::read_response_envelope<std::vector<types::PlayerRef>>(fetch("/players"));
        // error() may be read only on failure, hence the check inside the message argument.
        QVERIFY2(e, e ? "" : e.error().text().c_str());
        QVERIFY(e->success);
        QCOMPARE(e->data->at(0).name, std::string("Ann"));
    }

    // A 403 with a readable envelope is not an error of the read: the result holds a value, and
    // the refusal shows in success, code and error.
    void refusal_with_error_status() {
        server_.answer("GET", "/games/x", Reply{403, {}, R"({"success":false,"error":"Not yours","code":"forbidden"})"});
        auto e = types::read_response_envelope<json::Json>(fetch("/games/x"));
        QVERIFY(e);
        QVERIFY(!e->success);
        QCOMPARE(e->code, std::string("forbidden"));
        QCOMPARE(e->error, std::string("Not yours"));
    }

    void decode_error_carries_the_address() {
        server_.answer("GET", "/broken", Reply{200, {}, "<html>oops</html>"});
        const auto response = fetch("/broken");
        const std::string url = response.url;
        // Passes a copy, so the original response stays whole.
        auto e = types::read_response_envelope<json::Json>(http::Response(response));
        QVERIFY(!e);
        QCOMPARE(e.error().kind, http::Error::Kind::decode);
        QCOMPARE(e.error().url, url);
        QVERIFY(url.find("/broken") != std::string::npos);
        QVERIFY(e.error().source);
        // The very first character, "<", cannot start a JSON value.
        QCOMPARE(QString::fromStdString(e.error().source->text()), "expected value at line 1 column 1");
        QVERIFY(QString::fromStdString(e.error().text()).contains("/broken"));
    }

    void body_failure_is_not_a_decode_failure() {
        // Port 0 lets the system pick a free port; the probe closes on return, so nothing should
        // be listening there afterwards.
        const quint16 closed = [] {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            return probe.serverPort();
        }();
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closed)));
        std::unique_ptr<QNetworkReply> reply(net_.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished()) QVERIFY(finished.wait(5000));
        auto e = types::read_response_envelope<json::Json>(http::gather_reply(*reply));
        QVERIFY(!e);
        QCOMPARE(e.error().kind, http::Error::Kind::transport);
        // No JSON was parsed, so there is no parse error to carry.
        QVERIFY(!e.error().source);
    }
};

// Network replies need an event loop but no GUI.
QTEST_GUILESS_MAIN(ResponseEnvelopeTest)
#include "tst_response_envelope.moc"

// TLS: the client trusts only its compiled-in roots. A loopback HTTPS server with a
// certificate from an authority made for this test is refused, also when the system's
// default set-up trusts that authority, and accepted only when the authority is given
// as the anchor.

#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "client_support.h"
#include "morvane-api/client/tls.h"

using namespace morvane_api;
using namespace client_support;
using client::Client;
using client::Error;

namespace {

// Answers one envelope per connection over TLS.
class TlsServer : public QTcpServer {
public:
    // Port 0 lets the system pick a free port, which base() then reads back, so two servers can
    // run in one test. The protocol default suits most tests; the one for old protocols passes its
    // own.
    TlsServer(QSslCertificate cert, QSslKey key, QSsl::SslProtocol protocol = QSsl::TlsV1_2OrLater)
        : cert_(std::move(cert)), key_(std::move(key)), protocol_(protocol) {
        listen(QHostAddress::LocalHost, 0);
    }
    std::string base() const { return "https://127.0.0.1:" + std::to_string(serverPort()); }
    // Counts requests answered, not connections made. A client that breaks off during the
    // handshake leaves it at 0, which tells a refused certificate from a failure after the request
    // was sent.
    int answered = 0;
    // Sent instead of the envelope when set: status line and headers, without the body.
    QByteArray head;

protected:
    // Qt hands over the raw descriptor here. As the override makes its own socket, nothing goes
    // through the server's queue of pending connections; the socket belongs to the server and
    // deletes itself once disconnected.
    void incomingConnection(qintptr handle) override {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            // No signal is connected yet, so nothing else would free the socket before the server
            // goes.
            delete socket;
            return;
        }
        socket->setLocalCertificate(cert_);
        socket->setPrivateKey(key_);
        socket->setProtocol(protocol_);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::sslErrors, socket, [](const QList<QSslError>&) {});
        // Shared by the copies of the lambda, so the bytes gathered so far live as long as the
        // connection. A request may arrive in several pieces.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            // The blank line ends the headers. The requests sent here are GETs, so there is no
            // body to wait for.
            if (!request->contains("\r\n\r\n")) return;
            const QByteArray body = R"({"success":true,"data":"over tls"})";
            if (!head.isEmpty())
                socket->write(head + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
            else
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
            // Closes once the written bytes are out, so the answer is not cut off.
            socket->disconnectFromHost();
            ++answered;
        });
        socket->startServerEncryption();
    }

private:
    QSslCertificate cert_;
    QSslKey key_;
    QSsl::SslProtocol protocol_;
};

// True only for a run that ended by itself within 20 seconds with exit code 0. The working
// directory lets the callers pass bare file names.
bool run_openssl(const QString& dir, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start("openssl", args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file that cannot be opened reads as empty, which gives a null certificate or key instead of an
// error.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The certificates are made once in initTestCase and shared. Each connection test starts its own
// TlsServer with one of the leaves, picks what the client trusts, and reads the result as text
// from answer(): "ok over tls" when the connection was accepted, or a text starting with
// "Transport: " when it was not.
class ClientTlsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // ca_ signs both leaves. other_ca_ signs neither and serves as the wrong anchor.
    QSslCertificate ca_, other_ca_, leaf_, wrong_host_leaf_;
    QSslKey leaf_key_;

    // An authority and leaves for 127.0.0.1 (and one for 127.0.0.2), made with the
    // openssl command into a temporary folder.
    bool make_certificates() {
        const QString d = dir_.path();
        // Self-signed, with the key left unencrypted by -nodes, so that openssl does not stop to
        // ask for a passphrase. For "other" it leaves other.key and other.pem in the folder.
        auto ca = [&](const QString& name) {
            return run_openssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "3650", "-subj",
                                   "/CN=Morvane test " + name, "-keyout", name + ".key", "-out", name + ".pem"});
        };
        // Two steps: a request with a fresh key, then a certificate signed by the authority. For
        // "leaf" the files are leaf.ext, leaf.key, leaf.csr and leaf.pem.
        auto leaf = [&](const QString& name, const QString& ip) {
            QFile ext(d + "/" + name + ".ext");
            if (!ext.open(QIODevice::WriteOnly)) return false;
            // The client connects by address, so the leaf names an IP and not a DNS name.
            ext.write("subjectAltName=IP:" + ip.toLatin1() + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
            ext.close();
            return run_openssl(d, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + ip, "-keyout", name + ".key",
                                   "-out", name + ".csr"}) &&
                   run_openssl(d, {"x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                                   "-CAcreateserial", "-days", "3650", "-extfile", name + ".ext", "-out", name + ".pem"});
        };
        // The order matters: signing a leaf reads ca.pem and ca.key, so the authority has to exist
        // first. The chain stops at the first failure.
        if (!ca("ca") || !ca("other") || !leaf("leaf", "127.0.0.1") || !leaf("wrong", "127.0.0.2")) return false;
        // Both leaves share one key file name pattern; the wrong-host leaf gets its own key.
        ca_ = QSslCertificate(read(d + "/ca.pem"));
        other_ca_ = QSslCertificate(read(d + "/other.pem"));
        leaf_ = QSslCertificate(read(d + "/leaf.pem"));
        wrong_host_leaf_ = QSslCertificate(read(d + "/wrong.pem"));
        leaf_key_ = QSslKey(read(d + "/leaf.key"), QSsl::Rsa);
        wrong_key_ = QSslKey(read(d + "/wrong.key"), QSsl::Rsa);
        return !ca_.isNull() && !leaf_.isNull() && !leaf_key_.isNull() && !wrong_key_.isNull();
    }
    QSslKey wrong_key_;

    // Goes round Client::create and its compiled-in roots. Without a value for tls, Qt's default
    // set-up stays in force, which system_trust_does_not_count relies on.
    static Client client_with(std::optional<QSslConfiguration> tls, const std::string& base) {
        auto http = http::Client::build({.tls = std::move(tls)});
        return Client::over(*http, base);
    }

    // Folds the possible endings into one text: "no answer" when the wait yields nothing, "ok "
    // and the data on success, and otherwise the error as outcome() words it.
    static QString answer(const Client& c) {
        auto r = await(c.get<std::string>("/hello"));
        if (!r) return "no answer";
        return *r ? "ok " + QString::fromStdString(**r) : outcome(*r);
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase skips the whole class, so a machine without TLS or without the
        // openssl command reports no failures.
        if (!QSslSocket::supportsSsl()) QSKIP("no TLS backend");
        QVERIFY(dir_.isValid());
        if (QStandardPaths::findExecutable("openssl").isEmpty()) QSKIP("the openssl command is needed to make certificates");
        QVERIFY(make_certificates());
    }

    // First, so that nothing before it has parsed the roots: making a client leaves
    // them alone, its first request parses them.
    void the_client_refuses_an_unknown_authority() {
        TlsServer server(leaf_, leaf_key_);
        auto made = Client::create(server.base());
        QVERIFY(made);
        // Has to stand between making the client and its first request, as the request is what
        // parses the roots.
        QVERIFY(!tls::web_roots_parsed());
        LogCapture log;
        const QString got = answer(*made);
        QVERIFY2(got.startsWith("Transport: could not reach the server: "), qPrintable(got));
        QVERIFY(tls::web_roots_parsed());
        QVERIFY(log.wait_for(1));
        QCOMPARE(log.records()[0].level, log::Level::error);
        // The handshake failed before any HTTP answer, so there is no status to log.
        QVERIFY(!log.records()[0].field("status"));
    }

    void compiled_in_roots() {
        const auto& roots = tls::web_roots();
        // A lower bound and not an exact count, so the list can change a little without touching
        // this test.
        QVERIFY(roots.size() >= 100);
        for (const auto& r : roots) QVERIFY(!r.isNull());
        const auto a = tls::config();
        const auto b = tls::config();
        QVERIFY(a && b);
        // Equal sizes show that no system certificates were added beside the compiled-in ones.
        QCOMPARE(a->caCertificates().size(), roots.size());
        QCOMPARE(a->protocol(), QSsl::TlsV1_2OrLater);
        QCOMPARE(a->peerVerifyMode(), QSslSocket::VerifyPeer);
        QVERIFY(a->localCertificate().isNull());
        QVERIFY(*a == *b);
    }

    void system_trust_does_not_count() {
        TlsServer server(leaf_, leaf_key_);
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = before;
        trusting.addCaCertificate(ca_);
        // This default holds for the whole process, so it has to be put back before other tests
        // make their connections.
        QSslConfiguration::setDefaultConfiguration(trusting);
        // Qt's own set-up now trusts the authority, as a system store would ...
        QCOMPARE(answer(client_with(std::nullopt, server.base())), "ok over tls");
        // ... the client's does not.
        const QString got = answer(*Client::create(server.base()));
        // Restored before the check, since a failing QVERIFY2 returns at once and would skip
        // anything after it.
        QSslConfiguration::setDefaultConfiguration(before);
        QVERIFY2(got.startsWith("Transport: "), qPrintable(got));
    }

    void the_given_anchor_is_accepted() {
        TlsServer server(leaf_, leaf_key_);
        QCOMPARE(answer(client_with(tls::config_with({ca_}), server.base())), "ok over tls");
        // The same server and leaf with another authority as anchor, so the anchor alone makes the
        // difference. "Transport: " is 11 characters long; the rest of the text is left out of the
        // comparison.
        QCOMPARE(answer(client_with(tls::config_with({other_ca_}), server.base())).left(11), "Transport: ");
    }

    void the_host_name_is_checked() {
        TlsServer server(wrong_host_leaf_, wrong_key_);
        const QString got = answer(client_with(tls::config_with({ca_}), server.base()));
        QVERIFY2(got.startsWith("Transport: "), qPrintable(got));
        // The refusal comes during the handshake, before the request and its headers are sent.
        QCOMPARE(server.answered, 0);
    }

    // Leaving TLS would hand the token to anyone on the way; the move to https on
    // the same server is followed.
    void a_redirect_to_plain_http_is_refused() {
        morvane_testing::FakeServer plain;
        QVERIFY(plain.start());
        plain.answer("GET", "/hello", ok(R"("in the clear")"));
        TlsServer server(leaf_, leaf_key_);
        server.head = "HTTP/1.1 302 Found\r\nLocation: " + plain.url("/hello").toEncoded();
        LogCapture log;
        // Signed in, so that following the redirect would have a token to give away.
        const auto c = client_with(tls::config_with({ca_}), server.base()).signed_in("tok-1");
        const QString got = answer(c);
        QVERIFY2(got.startsWith("Transport: ") && got.contains("from https to plain http"), qPrintable(got));
        // The first exchange over TLS did succeed, so the error stems from the redirect and not
        // from the certificate.
        QCOMPARE(server.answered, 1);
        // Gives a stray request time to arrive; without the pause the list could be empty merely
        // because it was read too early.
        QTest::qWait(100);
        QVERIFY(plain.requests().isEmpty());

        TlsServer upgraded(leaf_, leaf_key_);
        // Now the target is https on another port of the same address. The client is the one from
        // above, and `upgraded` has no head set, so it answers with the envelope.
        server.head = "HTTP/1.1 301 Moved Permanently\r\nLocation: " + QByteArray::fromStdString(upgraded.base()) + "/hello";
        QCOMPARE(answer(c), "ok over tls");
        QCOMPARE(upgraded.answered, 1);
    }

    // Leaf and anchor are the accepted pair from the_given_anchor_is_accepted, so the protocol
    // version is what differs. The handshake fails before a request can be sent.
    void old_protocols_are_refused() {
        TlsServer server(leaf_, leaf_key_, QSsl::TlsV1_1);
        const QString got = answer(client_with(tls::config_with({ca_}), server.base()));
        QVERIFY2(got.startsWith("Transport: "), qPrintable(got));
        QCOMPARE(server.answered, 0);
    }
};

QTEST_GUILESS_MAIN(ClientTlsTest)
#include "tst_client_tls.moc"

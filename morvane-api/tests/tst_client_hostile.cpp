// Hostile answers through the client core's exchange, for an ordinary call (the own
// player) and a list call (the players): each fault gives its error kind and text
// within a bounded time, the client lets go of the connection, and the process's peak
// resident size stays under a stated limit. The peer is a raw loopback socket server,
// since the faults are below what an HTTP server library lets one say.

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>

#include "client_support.h"
#include "morvane-api/types/own_player.h"
#include "morvane-api/types/player.h"

using namespace morvane_api;
using namespace client_support;
using client::Client;

namespace {

// Peak resident size allowed for the whole test: every fault is refused without
// holding more than the 64 MiB body cap once. Sanitized builds keep freed memory in
// quarantine and shadow it, so they get more room.
#if defined(__SANITIZE_ADDRESS__)
constexpr long peak_limit_mib = 1024;
#else
constexpr long peak_limit_mib = 320;
#endif

constexpr qint64 cap = qint64{64} << 20;

enum class Fault { html_500, cut_json, over_cap, over_cap_unannounced, trickle, closed_before_headers,
                   wrong_type, deep, gigabyte_never_sent };

// Without a length the head has no Content-Length, so the client can find the end of the body only
// by the connection closing. The length is taken as given and need not match what is sent
// afterwards, which cut_json and gigabyte_never_sent rely on.
QByteArray head(int status, const QByteArray& reason, const QByteArray& type, std::optional<qint64> length) {
    QByteArray h = "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Type: " + type + "\r\n";
    if (length) h += "Content-Length: " + QByteArray::number(*length) + "\r\n";
    return h + "Connection: close\r\n\r\n";
}

// One fault for every connection, after the request's head has arrived.
class RawServer : public QObject {
public:
    explicit RawServer(Fault fault) : fault_(fault) {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                ++open_;
                s->setParent(this);
                // Runs for a close from either side, so open_ counts the connections still up and
                // the test can wait for 0. The socket is deleted later, not here, because it is
                // still emitting this signal.
                QObject::connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    --open_;
                    heads_.erase(s);  // a later socket may get the same address
                    s->deleteLater();
                });
                // A request head may arrive in several pieces, so they are gathered per socket
                // until the blank line shows up. The call to answer has to stay last: its abort()
                // can run the disconnected handler at once, which erases the entry that got refers
                // to.
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    auto& got = heads_[s];
                    if (got.contains("\r\n\r\n")) return (void)s->readAll();
                    got += s->readAll();
                    if (got.contains("\r\n\r\n")) answer(s);
                });
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    int open() const { return open_; }

private:
    void answer(QTcpSocket* s) {
        const QByteArray envelope = R"({"success":true,"data":{"id":"p","name":"P"}})";
        switch (fault_) {
        case Fault::html_500: {
            const QByteArray page = "<html><body><h1>500 Internal Server Error</h1></body></html>";
            s->write(head(500, "Internal Server Error", "text/html", page.size()) + page);
            s->disconnectFromHost();
            break;
        }
        case Fault::cut_json:
            // Announces all 45 bytes of the envelope but sends 45 / 2 = 22, ending right after the
            // word "data", then closes. The client sees a body that is too short, which the table
            // expects as a body error and not as a decode error.
            s->write(head(200, "OK", "application/json", envelope.size()) + envelope.left(envelope.size() / 2));
            s->disconnectFromHost();
            break;
        case Fault::over_cap:
        case Fault::over_cap_unannounced:
            // The two faults send the same body and differ only in the head: with a length the
            // client can refuse at once, without one it has to count what arrives, and the table
            // allows 3000 against 8000 ms.
            s->write(head(200, "OK", "application/json",
                          fault_ == Fault::over_cap ? std::optional<qint64>(cap + 1) : std::nullopt));
            stream(s, cap + 1);
            break;
        case Fault::trickle: {
            s->write(head(200, "OK", "application/json", envelope.size()));
            auto* timer = new QTimer(s);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, s, [s, sent, envelope] {
                if (*sent < envelope.size()) s->write(envelope.mid((*sent)++, 1));
            });
            // By the row's limit of 11.5 s only about 14 of the 45 bytes have gone out. Since data
            // keeps moving, an idle timeout longer than 800 ms would not end this call; a limit on
            // the whole exchange does.
            timer->start(800);  // the whole body would need 36 s
            break;
        }
        case Fault::closed_before_headers:
            s->abort();
            break;
        case Fault::wrong_type: {
            const QByteArray text = "Service Unavailable";
            s->write(head(200, "OK", "text/plain", text.size()) + text);
            s->disconnectFromHost();
            break;
        }
        case Fault::deep: {
            // The brackets balance, so this is well-formed JSON of 23 + 20,000 + 1 = 20,024 bytes;
            // the row is about depth, not about syntax or size.
            const QByteArray body = R"({"success":true,"data":)" + QByteArray(10'000, '[') + QByteArray(10'000, ']') + "}";
            s->write(head(200, "OK", "application/json", body.size()) + body);
            s->disconnectFromHost();
            break;
        }
        case Fault::gigabyte_never_sent:
            // The connection stays open with no body behind the head, so an error within 3 s has
            // to come from the announced length alone, and open() falls to 0 only if the client
            // closes.
            s->write(head(200, "OK", "application/json", qint64{1} << 30));
            break;
        }
    }

    // Sends `left` bytes a MiB at a time, as the client takes them.
    void stream(QTcpSocket* s, qint64 left) {
        auto remaining = std::make_shared<qint64>(left);
        // Tops the socket's buffer up while less than 4 MiB waits, so it holds under 5 MiB at a
        // time. The server lives in the same process as the client, and queuing all 64 MiB here
        // would count towards the measured peak. The remaining count is shared because this lambda
        // goes on running after stream returns.
        auto more = [s, remaining] {
            while (*remaining > 0 && s->bytesToWrite() < (qint64{4} << 20)) {
                const qint64 n = std::min<qint64>(*remaining, qint64{1} << 20);
                s->write(QByteArray(n, ' '));
                *remaining -= n;
            }
            if (*remaining == 0 && s->bytesToWrite() == 0) s->disconnectFromHost();
        };
        QObject::connect(s, &QTcpSocket::bytesWritten, s, more);
        more();
    }

    Fault fault_;
    QTcpServer server_;
    int open_ = 0;
    std::map<QTcpSocket*, QByteArray> heads_;
};

// ru_maxrss is in KiB on Linux, so dividing by 1024 gives MiB. It is a high-water mark for the
// whole process and never falls: after one row breaks the limit the later rows fail too, so the
// first failing row is the one to look at.
long peak_mib() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

// Lets Fault travel through addColumn and QFETCH. The macro specialises a Qt template, so it has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class ClientHostileTest : public QObject {
    Q_OBJECT

private slots:
    void faults_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("list");
        QTest::addColumn<int>("kind");  // http::Error::Kind
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("within_ms");
        using K = http::Error::Kind;
        // URL in capitals is a placeholder that faults() swaps for the address asked; the
        // replacement is case-sensitive, so the lower-case url before it stays.
        const QString decoding = "could not reach the server: error decoding response body for url (URL)";
        const QString too_large =
            "could not reach the server: error reading response body: the response body is larger than 64 MiB for url (URL)";
        const struct {
            const char* name;
            Fault fault;
            int kind;
            QString text;
            int within_ms;
        } rows[] = {
            {"500 with HTML", Fault::html_500, int(K::decode), decoding, 3000},
            {"JSON cut in the middle", Fault::cut_json, int(K::body), "could not reach the server: error reading response body: Connection closed for url (URL)", 3000},
            {"64 MiB + 1 announced", Fault::over_cap, int(K::body), too_large, 3000},
            {"64 MiB + 1 unannounced", Fault::over_cap_unannounced, int(K::body), too_large, 8000},
            {"trickling body", Fault::trickle, int(K::timeout), "could not reach the server: operation timed out for url (URL)", 11'500},
            {"closed before the headers", Fault::closed_before_headers, int(K::transport), "could not reach the server: error sending request: Connection closed for url (URL)", 3000},
            {"wrong content type", Fault::wrong_type, int(K::decode), decoding, 3000},
            {"nesting 10 000 deep", Fault::deep, int(K::decode), decoding, 3000},
            {"1 GiB announced, never sent", Fault::gigabyte_never_sent, int(K::body), too_large, 3000},
        };
        for (const auto& r : rows) {
            QTest::addRow("%s, one", r.name) << r.fault << false << r.kind << r.text << r.within_ms;
            QTest::addRow("%s, list", r.name) << r.fault << true << r.kind << r.text << r.within_ms;
        }
    }
    void faults() {
        QFETCH(Fault, fault);
        QFETCH(bool, list);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, within_ms);
        RawServer server(fault);
        // The slash added here must not double up: the address in the error text is compared with
        // the base plus /players or /players/me, with a single slash between them.
        auto made = Client::create(server.base() + "/");
        QVERIFY(made);
        const Client c = *made;
        QElapsedTimer clock;
        clock.start();
        std::optional<client::Error> error;
        std::string url;
        // The two calls give different result types, so each branch keeps only the error. r says
        // whether the call finished, *r whether it succeeded, which no fault may bring about.
        if (list) {
            url = server.base() + "/players";
            auto r = await(c.players(), 20'000);
            QVERIFY(r);
            QVERIFY(!*r);
            error = r->error();
        } else {
            url = server.base() + "/players/me";
            auto r = await(c.me(), 20'000);
            QVERIFY(r);
            QVERIFY(!*r);
            error = r->error();
        }
        // Read before the checks, so that waiting for the connection to close is not charged to
        // the call.
        const auto took = clock.elapsed();
        const auto* transport = error->get<client::Error::Transport>();
        QVERIFY2(transport, error->debug().c_str());
        QVERIFY2(int(transport->error.kind) == kind, error->debug().c_str());
        QCOMPARE(QString::fromStdString(error->text()), QString(text).replace("URL", QString::fromStdString(url)));
        QVERIFY2(took < within_ms, qPrintable(QString::number(took)));
        // The client lets go of its connection: the peer sees it closed.
        QTRY_COMPARE_WITH_TIMEOUT(server.open(), 0, 3000);
        QVERIFY2(peak_mib() < peak_limit_mib, qPrintable(QString::number(peak_mib())));
    }

    void cleanupTestCase() { qInfo("peak resident size %ld MiB (limit %ld MiB)", peak_mib(), peak_limit_mib); }
};

QTEST_GUILESS_MAIN(ClientHostileTest)
#include "tst_client_hostile.moc"

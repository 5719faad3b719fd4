// What a hostile live server can send: a message over the channel's limit closes the
// connection with a logged error and the channel comes back on its back-off; a flood
// of huge messages (one frame claiming 1 GiB, or a message of endless continuation
// frames) leaves the process's peak resident size within 48 MiB of where it began;
// and the log file stays small after both.

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "morvane-api/client/live/live.h"
#include "morvane-api/client/live/rules.h"
#include "morvane-api/log/log.h"
#include "morvane-api/log/logging.h"
#include "testing/fake_server.h"

using morvane_api::live::Live;
using morvane_api::live::LiveEvent;
using morvane_api::live::Timing;
using morvane_api::live::native::max_message;
using morvane_testing::FakeServer;
namespace live = morvane_api::live;
namespace mlog = morvane_api::log;

namespace {

// A second is 20 ms here, so the back-off's waits pass quickly.
Timing fast() {
    Timing t;
    t.real = [](std::chrono::seconds s) { return std::chrono::milliseconds(s.count() * 20); };
    t.ping_every = std::chrono::seconds{0};
    return t;
}

auto declaration() {
    auto d = morvane_api::declaration::Declaration::from("1.2.3", {});
    return std::make_shared<const morvane_api::declaration::Declaration>(std::move(d));
}

// Every record goes through the program's own logger into a client.log of its own.
struct FileLog {
    QTemporaryDir dir;
    std::filesystem::path folder{dir.path().toStdString()};
    std::shared_ptr<mlog::Logger> logger = mlog::Logger::open(folder, false);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

    FileLog() {
        logger->set_stream(null);
        mlog::set_sink([l = logger](const mlog::Record& r) { l->log(r); });
    }
    ~FileLog() {
        mlog::set_sink({});
        ::close(null);
    }
    std::uintmax_t size() const {
        std::error_code ec;
        return std::filesystem::file_size(folder / "client.log", ec);
    }
    QStringList lines() const {
        QFile f(QString::fromStdString((folder / "client.log").string()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    int count(const QString& part) const { return int(lines().filter(part).size()); }
};

struct Events {
    QStringList seen;
    QObject context;
    void listen(Live& l) {
        l.listen(&context, [this](LiveEvent e) {
            std::visit(
                [&](const auto& k) {
                    using K = std::decay_t<decltype(k)>;
                    if constexpr (std::is_same_v<K, LiveEvent::Connected>) seen << "connected";
                    else if constexpr (std::is_same_v<K, LiveEvent::Hint>)
                        seen << "hint:" + QString::fromStdString(std::string(live::kind_name(k.hint)));
                    else if constexpr (std::is_same_v<K, LiveEvent::Disconnected>) seen << "disconnected";
                    else seen << "signed out";
                },
                e.kind);
        });
    }
};

// A hint of exactly `bytes` bytes.
QString padded_hint(qsizetype bytes) {
    const QString head = R"({"type":"friends","pad":")";
    const QString tail = R"("})";
    return head + QString(bytes - head.size() - tail.size(), 'x') + tail;
}

// Kilobytes of a line of /proc/self/status.
qint64 status_kb(const char* key) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Accepts WebSocket upgrades and then streams, as fast as the client reads, either one
// text frame whose header claims 1 GiB or a text message of endless 256 KiB
// continuation frames, connection after connection in turn. It stops a connection
// after 64 MiB, so that a client without limits shows up as 64 MiB more resident
// rather than taking the machine.
class FloodServer : public QObject {
public:
    FloodServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (auto* socket = server_.nextPendingConnection()) serve(socket);
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    int upgrades = 0;

private:
    static constexpr qint64 piece = 256 << 10;
    static constexpr qint64 cap = qint64{64} << 20;

    static QByteArray header(quint8 first, quint64 length) {
        QByteArray h(10, '\0');
        h[0] = char(first);
        h[1] = char(127);
        for (int i = 0; i < 8; ++i) h[2 + i] = char((length >> (8 * (7 - i))) & 0xFF);
        return h;
    }

    void serve(QTcpSocket* socket) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto request = std::make_shared<QByteArray>();
        auto sent = std::make_shared<qint64>(-1);  // -1 until upgraded
        const bool one_frame = upgrades % 2 == 0;
        auto pump = [this, socket, sent, one_frame] {
            static const QByteArray bytes(piece, 'a');
            while (*sent >= 0 && *sent < cap && socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < piece) {
                if (one_frame) {
                    if (*sent == 0) socket->write(header(0x81, quint64{1} << 30));
                    socket->write(bytes);
                } else {
                    socket->write(header(*sent == 0 ? 0x01 : 0x00, quint64(piece)));
                    socket->write(bytes);
                }
                *sent += piece;
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, sent, pump] {
            if (*sent >= 0) {
                socket->readAll();  // the client's close frame
                return;
            }
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n")) return;
            QByteArray key;
            for (const QByteArray& line : request->split('\n'))
                if (line.toLower().startsWith("sec-websocket-key:")) key = line.mid(18).trimmed();
            const QByteArray accept =
                QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
            socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                          "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
            ++upgrades;
            *sent = 0;
            pump();
        });
    }

    QTcpServer server_;
};

}  // namespace

class LiveLimitsTest : public QObject {
    Q_OBJECT
private slots:
    // Tasks of the previous test end on their own, shortly.
    void init() {
        QTest::qWait(150);
        mlog::set_max_level(mlog::Level::info);
    }

    void a_message_over_the_limit_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("closes");
        QTest::newRow("at the limit") << qint64(max_message) << false;
        QTest::newRow("one byte over") << qint64(max_message + 1) << true;
        QTest::newRow("four times over") << qint64(4 * max_message) << true;
    }
    void a_message_over_the_limit() {
        QFETCH(qint64, bytes);
        QFETCH(bool, closes);
        FakeServer server;
        QVERIFY(server.start());
        FileLog log;
        Events events;
        auto channel = Live::connect(server.url("/api").toString().toStdString(), nullptr, declaration(), fast());
        events.listen(channel);
        QVERIFY(server.wait_for_socket());
        QTRY_COMPARE(events.seen, QStringList{"connected"});

        server.push_text(padded_hint(bytes));
        if (closes) {
            QTRY_COMPARE(events.seen, (QStringList{"connected", "disconnected", "connected"}));
            QVERIFY(server.wait_for_connections(2));
            const auto errors = log.lines().filter("level=ERROR");
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors[0].contains("msg=\"live message too large\" limit_bytes=1048576"), qPrintable(errors[0]));
            QCOMPARE(log.count("msg=\"live connecting again\" failures=0 wait_s=1"), 1);
        } else {
            QTRY_COMPARE(events.seen, (QStringList{"connected", "hint:friends"}));
            // The whole message is logged cut, its length beside it.
            QCOMPARE(log.count(QString(" message_bytes=%1").arg(bytes)), 1);
        }
        // The channel still serves.
        QTRY_COMPARE(server.socket_count(), 1);
        server.push_text(R"({"type":"groups"})");
        QTRY_COMPARE(events.seen.last(), QString("hint:groups"));
        QVERIFY2(log.size() < 32 << 10, qPrintable(QString::number(log.size())));
    }

    void a_flood_of_huge_messages() {
        FloodServer server;
        FileLog log;
        // Resets the peak to the present size, so that earlier tests do not count.
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        const qint64 before = status_kb("VmRSS:");
        QVERIFY(before > 0);
        {
            Events events;
            auto channel = Live::connect(server.base(), nullptr, declaration(), fast());
            events.listen(channel);
            QTRY_VERIFY_WITH_TIMEOUT(server.upgrades >= 12, 20000);
            const qint64 peak = status_kb("VmHWM:");
            qInfo("resident before %lld kB, peak %lld kB", before, peak);
#ifndef __SANITIZE_ADDRESS__
            // Under the address sanitizer freed memory waits in quarantine, so resident
            // size says nothing there.
            QVERIFY2(peak - before < 48 << 10, qPrintable(QString("peak %1 kB, before %2 kB").arg(peak).arg(before)));
#endif
            QTRY_VERIFY(log.count("msg=\"live message too large\"") >= 11);
        }
        QVERIFY2(log.size() < 64 << 10, qPrintable(QString::number(log.size())));
    }
};

QTEST_GUILESS_MAIN(LiveLimitsTest)
#include "tst_live_limits.moc"

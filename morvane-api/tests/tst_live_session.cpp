/*
 * Runs the live channel client against servers on the local machine and checks which events reach
 * the application, which records are logged and which frames go out. A test starts a peer, opens a
 * session with shortened time, attaches a listener, then drives the peer or the client and waits
 * for the expected list of events or log lines. Time is scaled by a function handed to the
 * session, so waits are asserted by the nominal seconds in the log, not by a clock. Log lines are
 * collected under a lock, while events go into a plain list. The last tests check the client's
 * entry point, the parsing of a refusal text and the building of the upgrade request without a
 * full session.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <mutex>
#include <string>
#include <vector>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/live.h"
#include "morvane-api/client/live/native.h"
#include "morvane-api/log/log.h"
#include "testing/fake_server.h"

using morvane_api::live::Hint;
using morvane_api::live::Live;
using morvane_api::live::LiveEvent;
using morvane_api::live::Timing;
using morvane_testing::FakeServer;
using morvane_testing::Reply;
namespace live = morvane_api::live;
namespace mlog = morvane_api::log;

namespace {

// Every fixed time of the session passes faster: a second is 20 ms unless told.
Timing fast(bool pings = true, int ms_per_second = 20) {
    // Fields not set here keep their defaults. At 20 ms per second, a logged wait_s=16 lasts 320
    // ms and a ping interval of 10 s lasts 200 ms.
    Timing t;
    t.real = [ms_per_second](std::chrono::seconds s) { return std::chrono::milliseconds(s.count() * ms_per_second); };
    // Zero seconds stands for no pings; the silence test needs that, as pongs would otherwise
    // count as traffic.
    t.ping_every = pings ? std::chrono::seconds{10} : std::chrono::seconds{0};
    return t;
}

// Log records of the live channel, written from the network thread.
struct LogLines {
    // Guards `lines`, which the sink appends to while the test thread reads it.
    std::mutex m;
    std::vector<std::string> lines;
    LogLines() {
        // The sink holds a bare `this`, so the destructor has to take it out again before the
        // members go away.
        mlog::set_sink([this](const mlog::Record& r) {
            // Records of other targets are dropped before the lock is taken, so counts and dumps
            // cover only the live channel.
            if (!std::string_view(r.target).starts_with("morvane_api::live")) return;
            std::lock_guard lock(m);
            lines.push_back(mlog::format(r));
        });
    }
    ~LogLines() { mlog::set_sink({}); }
    std::vector<std::string> take() {
        std::lock_guard lock(m);
        // Copies the lines while the lock is still held, so the caller can walk them freely.
        return lines;
    }
    int count(std::string_view part) {
        std::lock_guard lock(m);
        int n = 0;
        // Adds one for each line that contains `part`, however often it occurs in that line.
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::string all() {
        std::lock_guard lock(m);
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
};

// What the application received, in order: "connected", "hint:<kind>", "disconnected",
// "signed out", and "end" when the channel ended.
struct Events {
    // Has no lock, so the callbacks must run on the thread that reads the list, which is the one
    // `context` was created on.
    QStringList seen;
    QObject context;
    // Both callbacks capture `this`, so this object must not go away while they can still be
    // called. The tests declare it before the session, which is therefore destroyed first.
    void listen(Live& live) {
        live.listen(
            &context,
            [this](LiveEvent e) {
                std::visit(
                    [&](const auto& k) {
                        using K = std::decay_t<decltype(k)>;
                        // The branches are picked at compile time for each alternative of the
                        // event. The last one takes whatever is not named above it, so a new kind
                        // of event would be listed as "signed out" until it gets its own branch.
                        if constexpr (std::is_same_v<K, LiveEvent::Connected>) seen << "connected";
                        else if constexpr (std::is_same_v<K, LiveEvent::Hint>)
                            seen << "hint:" + QString::fromStdString(std::string(live::kind_name(k.hint)));
                        else if constexpr (std::is_same_v<K, LiveEvent::Disconnected>) seen << "disconnected";
                        else seen << "signed out";
                    },
                    e.kind);
            },
            [this] { seen << "end"; });
    }
};

// A peer that takes every connection and either answers the upgrade with `reply`
// and keeps the connection open, as a proxy in front of a server under maintenance
// does, or (no reply) never answers at all.
struct StubbornPeer {
    QTcpServer listener;
    QByteArray reply;
    // The sockets belong to the listener; a QPointer turns null when its socket is deleted, so old
    // entries can stay in the list. Its size is thus the number of connections ever taken.
    QList<QPointer<QTcpSocket>> taken;
    explicit StubbornPeer(QByteArray answer) : reply(std::move(answer)) {
        QObject::connect(&listener, &QTcpServer::newConnection, &listener, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket* s = listener.nextPendingConnection()) {
                taken << s;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // The blank line ends the request's headers, so the reply goes out only after
                    // them. Nothing closes the socket here: ending the connection is left to the
                    // client.
                    if (s->readAll().contains("\r\n\r\n") && !reply.isEmpty()) s->write(reply);
                });
            }
        });
    }
    // No port is given, so the system picks a free one; base() is only useful after this has
    // succeeded.
    bool start() { return listener.listen(QHostAddress::LocalHost); }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(listener.serverPort()); }
    int open_connections() const {
        int n = 0;
        // A deleted socket and one that is no longer connected both add zero.
        for (const auto& s : taken) n += s && s->state() == QAbstractSocket::ConnectedState;
        return n;
    }
};

// The base ends in "/api"; the tests expect the session to ask for "/api/live".
std::string base_of(const FakeServer& server) {
    return server.url("/api").toString().toStdString();
}

auto declaration() {
    auto d = morvane_api::declaration::Declaration::from("1.2.3", {});
    return std::make_shared<const morvane_api::declaration::Declaration>(std::move(d));
}

}  // namespace

// Qt Test runs each private slot as a test, calls init() before each test and each data row, and
// feeds a test from the slot of the same name ending in _data. In most tests the server is
// declared first and the session last, so the session is destroyed before the log, the events and
// the server it uses.
class LiveSessionTest : public QObject {
    Q_OBJECT
private slots:
    // Tasks of the previous test end on their own, shortly; their records must not
    // land in this test's log.
    void init() {
        QTest::qWait(150);
        // Set anew before each test, so the level does not depend on what ran earlier.
        mlog::set_max_level(mlog::Level::info);
    }

    // Hints arrive in order; bad frames are logged and skipped while the connection stays.
    void reads_hints_and_skips_bad_frames() {
        FakeServer server;
        QVERIFY(server.start());
        LogLines log;
        Events events;
        // Time runs at 20 ms per second, but the QTRY macros below wait in real time while the
        // event loop keeps turning.
        auto live = Live::connect(base_of(server), std::make_shared<const std::string>("tok"), declaration(), fast());
        events.listen(live);
        QVERIFY(server.wait_for_socket());
        QTRY_COMPARE(events.seen, QStringList{"connected"});
        const auto s = server.socket_sessions().front();
        QCOMPARE(s.path, QString("/api/live"));
        QCOMPARE(s.header("authorization"), QByteArray("Bearer tok"));
        QCOMPARE(s.header("mrv-app-version"), QByteArray("1.2.3"));

        server.push_text(R"({"type":"game","game_id":"g","sequence":1})");
        server.push_text("not json");
        server.push_text(R"({"type":"game"})");
        // The padding is 512 << 10 = 524288 characters: a large frame must still give its hint.
        server.push_text(QString(R"({"type":"friends","pad":")") + QString(512 << 10, 'x') + "\"}");
        server.push_binary("\x01\x02");
        server.push_text(R"({"type":"groups"})");
        // The hint after the bad frames shows that reading went on. As order is kept, the bad
        // frames have been dealt with by the time "hint:groups" is seen.
        QTRY_COMPARE(events.seen, (QStringList{"connected", "hint:game", "hint:friends", "hint:groups"}));
        // Three frames give no hint, the broken text, the game without its fields and the binary
        // one, yet only two such records are expected.
        QCOMPARE(log.count("live message not read"), 2);
        QCOMPARE(server.socket_count(), 1);
        // The token must not be logged. The search is for the bare letters "tok", so a record with
        // the word "token" would fail this too.
        QVERIFY(log.all().find("tok") == std::string::npos);
    }

    void refused_upgrade_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signed_out");
        QTest::newRow("401 signs out") << 401 << true;
        QTest::newRow("403 retries") << 403 << false;
        QTest::newRow("500 retries") << 500 << false;
    }
    void refused_upgrade() {
        QFETCH(int, status);
        QFETCH(bool, signed_out);
        FakeServer server;
        QVERIFY(server.start());
        // Only one upgrade is refused, so the retry in the rows that do not sign out can reach
        // "connected".
        server.refuse_upgrade_once("/api/live", Reply{status, {}, "no"});
        LogLines log;
        Events events;
        auto live = Live::connect(base_of(server), nullptr, declaration(), fast());
        events.listen(live);
        if (signed_out) {
            QTRY_COMPARE(events.seen, (QStringList{"signed out", "end"}));
            QCOMPARE(log.count("live connecting again"), 0);
            // The text includes level and target, so this also pins the record to a warning from
            // the native part.
            QCOMPARE(log.count("WARN morvane_api::live::native: live signed out"), 1);
        } else {
            QTRY_COMPARE(events.seen, (QStringList{"disconnected", "connected"}));
            QVERIFY2(log.count("live not connected") == 1, log.all().c_str());
            // A refused first attempt counts as one failure and waits 2 s, which is 40 ms here.
            QCOMPARE(log.count("live connecting again failures=1 wait_s=2"), 1);
        }
    }

    // Each attempt ends on its own, whether the server refuses and keeps the connection
    // open or never answers: the waits grow 2, 4, 8, 16 s, and the client lets go of the
    // connections it gave up on. A 401 kept open still signs out.
    void stubborn_upgrade_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("signed_out");
        const QByteArray page = "<html><body>Down for maintenance</body></html>";
        // Content-Length matches the page, so the answer is complete although the connection stays
        // open; the client cannot rely on a close to find its end.
        const auto refusal = [&](const QByteArray& status) {
            return "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                   QByteArray::number(page.size()) + "\r\nConnection: keep-alive\r\n\r\n" + page;
        };
        QTest::newRow("503 kept open") << refusal("503 Service Unavailable") << false;
        QTest::newRow("never answered") << QByteArray() << false;
        QTest::newRow("401 kept open") << refusal("401 Unauthorized") << true;
    }
    void stubborn_upgrade() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, signed_out);
        StubbornPeer peer(reply);
        QVERIFY(peer.start());
        LogLines log;
        Events events;
        Timing timing = fast();
        // This limit is in real milliseconds and is not scaled, as the "300 ms" in the expected
        // error text shows.
        timing.connect_within = std::chrono::milliseconds(300);
        auto live = Live::connect(peer.base(), nullptr, declaration(), timing);
        events.listen(live);
        if (signed_out) {
            QTRY_COMPARE(events.seen, (QStringList{"signed out", "end"}));
            QCOMPARE(log.count("live connecting again"), 0);
            return;
        }
        // For the silent peer, four attempts of 300 ms and waits of 2 + 4 + 8 s at 20 ms each come
        // to about 1.5 s, well inside the limit.
        QTRY_VERIFY2_WITH_TIMEOUT(log.count("live connecting again failures=4 wait_s=16") == 1, log.all().c_str(),
                                  10'000);
        QCOMPARE(log.count("live connecting again failures=1 wait_s=2"), 1);
        QCOMPARE(log.count("live connecting again failures=2 wait_s=4"), 1);
        QCOMPARE(log.count("live connecting again failures=3 wait_s=8"), 1);
        QVERIFY(int(peer.taken.size()) >= 4);
        // The offline pill follows these: one for each failed attempt.
        QTRY_VERIFY(events.seen.count("disconnected") >= 4);
        QVERIFY(!events.seen.contains("connected"));
        // The reason logged differs by row: a timeout when nothing was answered, the HTTP status
        // when a refusal came.
        const char* why = reply.isEmpty() ? "error=\"no answer within 300 ms\"" : "status code: 503";
        QVERIFY2(log.count(why) >= 4, log.all().c_str());
        // The connections given up are closed; at most the current attempt's stays.
        QTRY_VERIFY(peer.open_connections() <= 1);
    }

    void close_code_4401_signs_out() {
        FakeServer server;
        QVERIFY(server.start());
        LogLines log;
        Events events;
        auto live = Live::connect(base_of(server), nullptr, declaration(), fast());
        events.listen(live);
        QVERIFY(server.wait_for_socket());
        QTRY_COMPARE(events.seen, QStringList{"connected"});
        server.disconnect_sockets(QWebSocketProtocol::CloseCode(4401), "bye");
        QTRY_COMPARE(events.seen, (QStringList{"connected", "signed out", "end"}));
        // 200 ms is 10 s of session time, longer than the first waits of 1 s or 2 s seen in other
        // tests, so a reconnection would show up here.
        QTest::qWait(200);
        QCOMPARE(server.socket_sessions().size(), 1);
        QCOMPARE(log.count("live connecting again"), 0);
    }

    // After a drop the latest presence goes first; typing while down is never sent.
    // The wait after a drop (400 ms here) is long enough for signals to fall into it.
    void reconnects_and_announces_presence() {
        FakeServer server;
        QVERIFY(server.start());
        LogLines log;
        Events events;
        auto live = Live::connect(base_of(server), nullptr, declaration(), fast(true, 400));
        const auto typist = live.typist();
        events.listen(live);
        // Called without waiting for "connected"; the frame must still arrive once the session is
        // up.
        typist.here("A");
        QVERIFY(server.wait_for_frames(1));
        QCOMPARE(server.received_frames().front(), QString(R"({"type":"here","game_id":"A"})"));
        server.disconnect_sockets(QWebSocketProtocol::CloseCodeNormal, "bye");
        // The drop must be known to the client before the next signals, or they would not fall
        // into the gap between connections.
        QTRY_VERIFY(events.seen.contains("disconnected"));
        typist.here("B");
        typist.typing("A");
        QVERIFY(server.wait_for_connections(2));
        QVERIFY(server.wait_for_frames(2));
        // Leaves time for an unwanted typing frame to arrive, so that the exact comparison below
        // means something.
        QTest::qWait(100);
        QCOMPARE(server.received_frames(), (QStringList{R"({"type":"here","game_id":"A"})",
                                                        R"({"type":"here","game_id":"B"})"}));
        QCOMPARE(events.seen, (QStringList{"connected", "disconnected", "connected"}));
        QVERIFY2(log.count("live disconnected reason=\"closed 1000 bye\"") == 1, log.all().c_str());
        // A drop after a working connection is not a failed attempt: the count is 0 and the wait 1
        // s, against failures=1 and 2 s after a refused attempt.
        QCOMPARE(log.count("live connecting again failures=0 wait_s=1"), 1);

        typist.draft("A", morvane_api::json::Json::array({1}));
        QVERIFY(server.wait_for_frames(3));
        QCOMPARE(server.received_frames().back(), QString(R"({"type":"draft","game_id":"A","draft":[1]})"));

        // Cleared presence: the next reconnection announces nothing.
        typist.here(std::nullopt);
        // Clearing the presence sends a frame of its own, the fourth. The count must still be 4
        // after the reconnection below.
        QVERIFY(server.wait_for_frames(4));
        server.drop_sockets();
        QVERIFY(server.wait_for_connections(3));
        QTest::qWait(100);
        QCOMPARE(server.received_frames().size(), 4);
        // Sockets dropped without a close frame give this reason, unlike the "closed 1000 bye" of
        // the orderly close above.
        QVERIFY2(log.count("live disconnected reason=\"the stream ended\"") == 1, log.all().c_str());
    }

    void backs_off_while_unreachable() {
        quint16 port = 0;
        {
            FakeServer gone;
            QVERIFY(gone.start());
            // The port is read while the server still listens. Once the block ends nothing listens
            // there, so attempts to connect are refused.
            port = gone.port();
        }
        LogLines log;
        Events events;
        auto live = Live::connect("http://127.0.0.1:" + std::to_string(port), nullptr, declaration(), fast());
        events.listen(live);
        QTRY_VERIFY_WITH_TIMEOUT(log.count("live connecting again failures=4 wait_s=16") == 1, 5000);
        QVERIFY2(log.count("live connecting again failures=1 wait_s=2") == 1, log.all().c_str());
        QCOMPARE(log.count("live connecting again failures=2 wait_s=4"), 1);
        QCOMPARE(log.count("live connecting again failures=3 wait_s=8"), 1);
        // Doubling would give 32 s after the fifth failure; the expected 30 shows the upper limit
        // of the wait.
        QTRY_VERIFY_WITH_TIMEOUT(log.count("live connecting again failures=5 wait_s=30") == 1, 5000);
        QVERIFY(!events.seen.contains("connected"));
        QCOMPARE(events.seen.first(), QString("disconnected"));
    }

    void silence_ends_the_session() {
        FakeServer server;
        QVERIFY(server.start());
        LogLines log;
        Events events;
        // Pings are off and the server sends nothing, so the 20 s limit, 400 ms here, runs out.
        auto live = Live::connect(base_of(server), nullptr, declaration(), fast(false));
        events.listen(live);
        QVERIFY(server.wait_for_socket());
        QTRY_VERIFY_WITH_TIMEOUT(log.count("live disconnected reason=\"nothing heard for 20 s\"") == 1, 3000);
        // Silence is handled as a drop, not as an end: a second connection must follow.
        QVERIFY(server.wait_for_connections(2));
    }

    // With our own pings the server's pongs keep a quiet connection open.
    void pongs_keep_the_session() {
        FakeServer server;
        QVERIFY(server.start());
        LogLines log;
        Events events;
        auto live = Live::connect(base_of(server), nullptr, declaration(), fast(true));
        events.listen(live);
        QVERIFY(server.wait_for_socket());
        // 1200 ms is 60 s of session time, three times the 20 s silence limit, with pings due
        // every 10 s.
        QTest::qWait(1200);
        QCOMPARE(log.count("live disconnected"), 0);
        QCOMPARE(server.socket_sessions().size(), 1);
    }

    // The application goes away while a Typist copy keeps the signal queue open.
    void app_leaving_ends_the_task() {
        FakeServer server;
        QVERIFY(server.start());
        LogLines log;
        // Declared outside the block so that it outlives both the session and the listener.
        std::optional<live::Typist> typist;
        {
            // Created before the session, so at the end of the block the session goes first and
            // the listener, with its context object, after it.
            auto events = std::make_unique<Events>();
            auto live = Live::connect(base_of(server), nullptr, declaration(), fast());
            typist = live.typist();
            events->listen(live);
            QVERIFY(server.wait_for_socket());
            QTRY_COMPARE(events->seen, QStringList{"connected"});
        }
        QTRY_VERIFY(log.count("live disconnected reason=\"the app stopped listening\"") == 1);
        QTest::qWait(200);
        // After 10 s of session time there is still one connection: the task ended and did not
        // reconnect.
        QCOMPARE(server.socket_sessions().size(), 1);
        typist->typing("x");  // goes nowhere, and returns
    }

    // The API client's entry: its base, its token, its declaration.
    void client_opens_the_channel() {
        FakeServer server;
        QVERIFY(server.start());
        // The added slash must not end up doubled: the path checked below is still "/api/live".
        auto made = morvane_api::client::Client::create(base_of(server) + "/");
        QVERIFY(made.has_value());
        auto client = std::move(*made)
                          .declaring(morvane_api::declaration::Declaration::from("2.0", {}))
                          .signed_in("secret");
        Events events;
        // No timing is passed here, so this session runs on the client's own; the test only needs
        // the first connection.
        auto live = client.live();
        events.listen(live);
        QVERIFY(server.wait_for_socket());
        QTRY_COMPARE(events.seen, QStringList{"connected"});
        const auto s = server.socket_sessions().front();
        QCOMPARE(s.path, QString("/api/live"));
        QCOMPARE(s.header("authorization"), QByteArray("Bearer secret"));
        QCOMPARE(s.header("mrv-app-version"), QByteArray("2.0"));
    }

    // Qt 6.4 names a refused upgrade's status only in its error text.
    void refused_status_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");  // -1: none
        QTest::newRow("401") << "QWebSocketPrivate::processHandshake: Unhandled http status code: 401 (Unauthorized)."
                             << 401;
        QTest::newRow("403") << "QWebSocketPrivate::processHandshake: Unhandled http status code: 403 (Forbidden)."
                             << 403;
        QTest::newRow("refused") << "Connection refused" << -1;
        // Has the words "status code:" but no digits after them, so finding the words alone must
        // not yield a status.
        QTest::newRow("no number") << "status code: (none)" << -1;
    }
    void refused_status() {
        QFETCH(QString, text);
        QFETCH(int, status);
        // -1 stands for an empty result, which the table could not hold as an int otherwise.
        QCOMPARE(live::native::refused_status(text.toStdString()).value_or(-1), status);
    }

    void request_headers() {
        // A line break inside a header value could start another header, so such a version or
        // token is left out while the request itself is still built.
        morvane_api::declaration::Declaration d = morvane_api::declaration::Declaration::from("1.0\nX", {});
        const std::string token = "bad\ntoken";
        const auto r = live::native::request("wss://h.test/live", &token, d);
        QVERIFY(r.has_value());
        QVERIFY(!r->hasRawHeader("authorization"));
        QVERIFY(!r->hasRawHeader("mrv-app-version"));
        // A URL without scheme and host, and one with https in place of a WebSocket scheme, give
        // no request at all.
        QVERIFY(!live::native::request("/live", nullptr, d).has_value());
        QVERIFY(!live::native::request("https://h/live", nullptr, d).has_value());
    }
};

// Starts a core application without a GUI, which provides the event loop that sockets and the
// waiting macros need.
QTEST_GUILESS_MAIN(LiveSessionTest)
#include "tst_live_session.moc"

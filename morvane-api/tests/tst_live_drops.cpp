// The live channel through a hundred drops against the loopback server: a close 1000,
// a cut connection, a cut followed by an upgrade refused with 500, and silence past
// the read window, in turn. The session's fixed times run on the injected Timing (a
// second is 50 ms here). After each reconnect the presence is announced again, and
// hints pushed after that announcement arrive in order, exactly once. At the end one
// socket is live on either side, and the network thread holds the same objects and
// running timers as after the first connection: nothing is left of earlier sessions.

#include <QTimer>
#include <QWebSocket>
#include <QtTest>

#include <map>
#include <mutex>
#include <set>

#include "morvane-api/client/live/live.h"
#include "morvane-api/client/runtime.h"
#include "morvane-api/log/log.h"
#include "testing/fake_server.h"

// Qt's hooks for tools that track objects (qhooks_p.h): entries 3 and 4 are called
// from every QObject's constructor and destructor.
extern quintptr Q_CORE_EXPORT qtHookData[];

using morvane_api::live::Hint;
using morvane_api::live::Live;
using morvane_api::live::LiveEvent;
using morvane_api::live::Timing;
using morvane_testing::FakeServer;
using morvane_testing::Reply;
namespace mlog = morvane_api::log;
namespace runtime = morvane_api::runtime;

namespace {

constexpr int drops = 100;
constexpr int ms_per_second = 50;

// Objects alive, with the thread that made them.
struct Objects {
    std::mutex m;
    std::map<QObject*, QThread*> alive;
};
Objects& objects() {
    static Objects o;
    return o;
}
void added(QObject* o) {
    std::lock_guard lock(objects().m);
    objects().alive[o] = QThread::currentThread();
}
void removed(QObject* o) {
    std::lock_guard lock(objects().m);
    objects().alive.erase(o);
}

// Class name → count of the network thread's objects, and its running timers, taken
// on the network thread itself.
struct Census {
    std::map<QString, int> classes;
    int running_timers = 0;
    bool operator==(const Census&) const = default;
};

Census census() {
    std::optional<Census> out;
    std::mutex m;
    runtime::post([&] {
        Census c;
        std::lock_guard lock(objects().m);
        for (const auto& [object, thread] : objects().alive) {
            if (thread != runtime::thread()) continue;
            ++c.classes[QString::fromLatin1(object->metaObject()->className())];
            if (auto* t = qobject_cast<QTimer*>(object); t && t->isActive()) ++c.running_timers;
        }
        std::lock_guard done(m);
        out = std::move(c);
    });
    QTest::qWaitFor([&] {
        std::lock_guard lock(m);
        return out.has_value();
    }, 5000);
    std::lock_guard lock(m);
    return out.value_or(Census{});
}

QString shown(const Census& c) {
    QString s = QString("timers running: %1;").arg(c.running_timers);
    for (const auto& [name, n] : c.classes) s += QString(" %1=%2").arg(name).arg(n);
    return s;
}

struct LogLines {
    std::mutex m;
    std::vector<std::string> lines;
    LogLines() {
        mlog::set_sink([this](const mlog::Record& r) {
            if (!std::string_view(r.target).starts_with("morvane_api::live")) return;
            std::lock_guard lock(m);
            lines.push_back(mlog::format(r));
        });
    }
    ~LogLines() { mlog::set_sink({}); }
    int count(std::string_view part) {
        std::lock_guard lock(m);
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace

class LiveDropsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qtHookData[3] = reinterpret_cast<quintptr>(&added);
        qtHookData[4] = reinterpret_cast<quintptr>(&removed);
        mlog::set_max_level(mlog::Level::info);
    }

    void a_hundred_drops() {
        FakeServer server;
        QVERIFY(server.start());
        LogLines log;
        // No pings of our own: the server's answers to them would keep a silent session open.
        Timing timing;
        timing.real = [](std::chrono::seconds s) { return std::chrono::milliseconds(s.count() * ms_per_second); };
        timing.ping_every = std::chrono::seconds{0};

        QStringList seen;       // connected / disconnected / hint sequences
        std::vector<std::uint64_t> sequences;
        QObject context;
        bool ended = false;
        auto live = Live::connect(server.url("/api").toString().toStdString(), nullptr,
                                  std::make_shared<const morvane_api::declaration::Declaration>(
                                      morvane_api::declaration::Declaration::from("1.0.0", {})),
                                  timing);
        live.listen(
            &context,
            [&](LiveEvent e) {
                if (std::holds_alternative<LiveEvent::Connected>(e.kind)) seen << "connected";
                else if (std::holds_alternative<LiveEvent::Disconnected>(e.kind)) seen << "disconnected";
                else if (auto* h = std::get_if<LiveEvent::Hint>(&e.kind)) {
                    if (auto* g = std::get_if<Hint::Game>(&h->hint.kind)) sequences.push_back(g->sequence);
                } else seen << "signed out";
            },
            [&] { ended = true; });
        live.typist().here("G");

        const QString presence = R"({"type":"here","game_id":"G"})";
        std::optional<Census> first;
        int refused = 0, silent = 0, connected_events = 0;
        std::uint64_t next = 0;
        for (int session = 0; session <= drops; ++session) {
            // The session is up and announced: the presence is its first frame.
            QVERIFY2(server.wait_for_connections(session + 1, 10'000), qPrintable(QString::number(session)));
            QVERIFY(server.wait_for_frames(session + 1, 10'000));
            QTRY_COMPARE_WITH_TIMEOUT(int(seen.count("connected")), session + 1, 10'000);
            QCOMPARE(server.received_frames().size(), session + 1);
            QCOMPARE(server.received_frames().back(), presence);
            QCOMPARE(server.socket_count(), 1);
            ++connected_events;

            const std::uint64_t from = next;
            for (int i = 0; i < 3; ++i)
                server.push_text(QString(R"({"type":"game","game_id":"g","sequence":%1})").arg(next++));
            QTRY_COMPARE_WITH_TIMEOUT(sequences.size(), std::size_t(next), 10'000);
            for (std::uint64_t s = from; s < next; ++s) QCOMPARE(sequences[s], s);
            if (!first) {
                QTest::qWait(50);
                first = census();
            }
            if (session == drops) break;

            switch (session % 4) {
            case 0:
                server.disconnect_sockets(QWebSocketProtocol::CloseCodeNormal, "bye");
                break;
            case 1:
                server.drop_sockets();
                break;
            case 2:
                server.refuse_upgrade_once("/api/live", Reply{500, {}, "<html>down</html>"});
                server.drop_sockets();
                ++refused;
                break;
            case 3:
                ++silent;  // the window of 20 "seconds" passes without a frame
                break;
            }
            QTRY_VERIFY_WITH_TIMEOUT(seen.count("disconnected") >= session + 1 + refused, 10'000);
        }

        QVERIFY(!ended);
        QCOMPARE(connected_events, drops + 1);
        QCOMPARE(int(seen.count("disconnected")), drops + refused);
        QCOMPARE(int(seen.count("signed out")), 0);
        QCOMPARE(sequences.size(), std::size_t(3 * (drops + 1)));
        // The back-off series: 1 s after each ended session, 2 s after the refused attempt.
        QCOMPARE(log.count("live connecting again failures=0 wait_s=1"), drops);
        QCOMPARE(log.count("live connecting again failures=1 wait_s=2"), refused);
        QCOMPARE(log.count("live disconnected reason=\"nothing heard for 20 s\""), silent);
        QCOMPARE(log.count("live disconnected reason=\"closed 1000 bye\""), drops / 4);

        QTest::qWait(100);
        QCOMPARE(server.socket_count(), 1);
        const Census last = census();
        QVERIFY2(last.classes.at("QWebSocket") == 1, qPrintable(shown(last)));
        QVERIFY2(last == *first, qPrintable(shown(*first) + "\n" + shown(last)));
    }
};

QTEST_GUILESS_MAIN(LiveDropsTest)
#include "tst_live_drops.moc"

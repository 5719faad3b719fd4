// The real limits, in real time: an ordinary request gives up after 10 seconds, the
// update feed waits up to 20 and no longer.

#include <QElapsedTimer>
#include <QtTest>

#include "client_support.h"

using namespace morvane_api;
using namespace client_support;
using client::Client;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

// All three requests start together against one loopback server, so the test lasts about as long
// as the longest limit, 20 seconds, and not the sum of the waits.
class ClientTimeLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void ten_seconds_for_requests_twenty_for_the_feed() {
        FakeServer server;
        QVERIFY(server.start());
        server.answer("GET", "/players", [] {
            Reply r = ok("[]");
            // 11.5 seconds lies past the 10 second limit and inside the 20 second one. The feed
            // below gets the same delay, so a difference in outcome comes from the limit and not
            // from the server.
            r.delay_ms = 11'500;
            return r;
        }());
        server.answer("GET", "/appcast.xml", Reply{200, {}, "<rss/>", 11'500});
        server.answer("GET", "/slow-appcast.xml", Reply{200, {}, "<rss/>", 21'500});
        auto made = Client::create(server.url("/").toString().toStdString());
        QVERIFY(made);
        const Client c = *made;

        QObject ctx;
        QElapsedTimer clock;
        clock.start();
        std::optional<client::Result<json::Json>> request;
        std::optional<client::Result<std::string>> feed, slow_feed;
        qint64 request_at = 0, feed_at = 0, slow_feed_at = 0;
        // Each callback notes its own time, because the wait below ends with the last of the three
        // and would hide when the others finished.
        c.get<json::Json>("/players").then(&ctx, [&](auto r) {
            request = std::move(r);
            request_at = clock.elapsed();
        });
        c.appcast(server.url("/appcast.xml").toString().toStdString()).then(&ctx, [&](auto r) {
            feed = std::move(r);
            feed_at = clock.elapsed();
        });
        c.appcast(server.url("/slow-appcast.xml").toString().toStdString()).then(&ctx, [&](auto r) {
            slow_feed = std::move(r);
            slow_feed_at = clock.elapsed();
        });
        QTRY_VERIFY_WITH_TIMEOUT(request && feed && slow_feed, 30'000);

        QVERIFY(!*request);
        QVERIFY2(request->error().text().find("operation timed out") != std::string::npos, request->error().text().c_str());
        // The answer would arrive at 11.5 seconds, so an error before that comes from the limit.
        // The lower bound leaves half a second for timer slack.
        QVERIFY2(request_at >= 9'500 && request_at < 11'500, qPrintable(QString::number(request_at)));
        QVERIFY(feed->has_value());
        // Anything past 10.5 seconds shows that the feed outlived the ordinary limit.
        QVERIFY2(feed_at >= 10'500, qPrintable(QString::number(feed_at)));
        QCOMPARE(**feed, std::string("<rss/>"));
        QVERIFY(!*slow_feed);
        QVERIFY2(slow_feed->error().text().find("operation timed out") != std::string::npos,
                 slow_feed->error().text().c_str());
        // The same bracket around 20 seconds, closed by the moment the late answer would come.
        QVERIFY2(slow_feed_at >= 19'500 && slow_feed_at < 21'500, qPrintable(QString::number(slow_feed_at)));
    }
};

QTEST_GUILESS_MAIN(ClientTimeLimitsTest)
#include "tst_client_time_limits.moc"

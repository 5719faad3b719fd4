/*
 * Runs a FakeServer and checks it from outside with real Qt clients: QNetworkAccessManager for
 * HTTP, QWebSocket for upgrades and a bare QTcpSocket for malformed bytes. init() gives each test
 * a new server and HTTP client, so answers and captured requests never carry over. A typical test
 * registers answers, sends requests through call() or exchange(), then compares what the client
 * received with what the server captured. Waiting is done with signal spies, QTRY macros and the
 * server's own wait calls, which are bounded in time.
 */
#include "testing/fake_server.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

using morvane_testing::FakeServer;
using morvane_testing::Reply;
using morvane_testing::Request;
using morvane_testing::SocketSession;

namespace {

// A copy of what matters in a QNetworkReply, so the reply can be deleted before the test compares
// anything. Check `finished` first: after a timeout `error` may still be NoError, because the
// request has not failed yet.
struct Response {
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  int status = 0;
  QList<QNetworkReply::RawHeaderPair> headers;
  QByteArray body;
  bool finished = false;
};

// Sends one request and blocks, with the event loop running, until it finishes or five seconds
// pass. sendCustomRequest takes the verb as data, so the same path serves GET, PATCH and DELETE.
Response exchange(QNetworkAccessManager& nam, const QNetworkRequest& request, const QByteArray& method,
                  const QByteArray& body = {}) {
  // The caller owns a reply that the manager hands out; holding it here deletes it on return,
  // while the manager still exists.
  std::unique_ptr<QNetworkReply> reply(nam.sendCustomRequest(request, method, body));
  QSignalSpy done(reply.get(), &QNetworkReply::finished);
  Response response;
  // The spy only sees signals emitted after it was made. Without the isFinished() test, a reply
  // that was already done would cost the full wait and count as unfinished.
  response.finished = reply->isFinished() || done.wait(5000);
  response.error = reply->error();
  // With no HTTP status, as after a refused connection, the attribute is an invalid QVariant and
  // toInt() gives 0.
  response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  response.headers = reply->rawHeaderPairs();
  // An aborted reply, such as one cut by a transfer timeout, is already closed, and reading a
  // closed device only logs a warning.
  if (reply->isOpen()) response.body = reply->readAll();
  return response;
}

}  // namespace

class TestFakeServer : public QObject {
  Q_OBJECT

  std::unique_ptr<FakeServer> server;
  std::unique_ptr<QNetworkAccessManager> nam;

  // Resolves `target` against the server's base URL, so it may carry a query:
  // "/players/me?fields=a%20b&n=1" keeps its path and its query apart.
  Response call(const QByteArray& method, const QString& target, const QByteArray& body = {},
                const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
    QNetworkRequest request(server->url().resolved(QUrl(target)));
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    return exchange(*nam, request, method, body);
  }

 private slots:
  // Qt Test calls this before each test function and again for each data row; if a check fails
  // here, that test's body is skipped.
  void init() {
    server = std::make_unique<FakeServer>();
    QVERIFY(server->start());
    nam = std::make_unique<QNetworkAccessManager>();
    // Keeps a proxy configured on the machine from taking the loopback requests.
    nam->setProxy(QNetworkProxy::NoProxy);
  }

  // The client goes first, so its kept-alive connections are closed before the server they lead to
  // is destroyed.
  void cleanup() {
    nam.reset();
    server.reset();
  }

  void listens_on_loopback_only() {
    QVERIFY(server->port() != 0);
    QCOMPARE(server->url(QStringLiteral("/a/b")).toString(),
             QStringLiteral("http://127.0.0.1:%1/a/b").arg(server->port()));
    QCOMPARE(server->ws_url(QStringLiteral("/live")).toString(),
             QStringLiteral("ws://127.0.0.1:%1/live").arg(server->port()));

    // Bound to 127.0.0.1 itself, not to every address: another loopback
    // address on the same port finds nobody.
    QTcpSocket other;
    other.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), server->port());
    QVERIFY(!other.waitForConnected(2000));
    QCOMPARE(other.error(), QAbstractSocket::ConnectionRefusedError);
  }

  void canned_answer_comes_back_whole() {
    // The id is 2^53 + 1, which a double cannot hold, so a body that was parsed and rewritten as
    // JSON numbers would come back ending in 992. The "Ü" takes two bytes in UTF-8, so a length
    // counted in characters would be one short.
    const QByteArray body = R"({"id":9007199254740993,"name":"Ünal"})";
    server->answer("GET", "/players/me",
                   Reply{200, {{"content-type", "application/json"}, {"x-trace", "abc"}}, body});

    const Response response = call("GET", "/players/me?fields=a%20b&n=1");
    QVERIFY(response.finished);
    QCOMPARE(response.error, QNetworkReply::NoError);
    QCOMPARE(response.status, 200);
    QCOMPARE(response.body, body);
    // Header names are case-insensitive in HTTP, so the lookup must not depend on the spelling
    // sent. A missing header gives an empty array, which fails the comparisons below.
    auto header = [&](QByteArrayView name) {
      for (const auto& [key, value] : response.headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
      return QByteArray();
    };
    QCOMPARE(header("content-type"), QByteArray("application/json"));
    QCOMPARE(header("x-trace"), QByteArray("abc"));
    // The canned reply names no content-length, so this value has to come from the server itself.
    QCOMPARE(header("content-length"), QByteArray::number(body.size()));

    // The query does not take part in matching but is captured decoded.
    const auto request = server->last_request();
    QCOMPARE(request.path, QStringLiteral("/players/me"));
    QCOMPARE(request.query_value(QStringLiteral("fields")), QStringLiteral("a b"));
    QCOMPARE(request.query_value(QStringLiteral("n")), QStringLiteral("1"));
  }

  void request_is_captured_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("POST json") << QByteArray("POST") << QByteArray(R"({"seat":2})");
    // The length is given because the data starts with a zero byte; read as a C string it would be
    // empty.
    QTest::newRow("PUT binary") << QByteArray("PUT") << QByteArray("\x00\xff\r\n\x01", 5);
    QTest::newRow("PATCH") << QByteArray("PATCH") << QByteArray("x");
    QTest::newRow("DELETE no body") << QByteArray("DELETE") << QByteArray();
  }

  // Runs once per row above. The header lookups use other letter cases than those sent, to show
  // that header() ignores case.
  void request_is_captured() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, body);
    server->answer(method, "/tables/7", Reply{204, {}, {}});

    const Response response = call(method, "/tables/7", body,
                                   {{"Authorization", "Bearer t0k"}, {"Content-Type", "application/json"},
                                    {"X-Request-Id", "r1"}});
    QVERIFY(response.finished);
    QCOMPARE(response.status, 204);

    QCOMPARE(server->requests().size(), 1);
    const auto request = server->last_request();
    QCOMPARE(request.method, method);
    QCOMPARE(request.path, QStringLiteral("/tables/7"));
    QCOMPARE(request.body, body);
    QCOMPARE(request.header("authorization"), QByteArray("Bearer t0k"));
    QCOMPARE(request.header("CONTENT-TYPE"), QByteArray("application/json"));
    QCOMPARE(request.header("x-request-id"), QByteArray("r1"));
    QVERIFY(request.has_header("host"));
    QVERIFY(!request.has_header("x-absent"));
    // Null, not merely empty: a caller can tell an absent header from one sent without a value.
    QVERIFY(request.header("x-absent").isNull());
  }

  void answers_are_per_method() {
    server->answer("POST", "/games", Reply{201, {}, "made"});
    QCOMPARE(call("GET", "/games").status, 404);
    QCOMPARE(call("POST", "/games", "{}").status, 201);
  }

  // The standing answer is registered first yet served last, so the queue wins whatever the order
  // of registration. The four calls get 503, 429, 200 and 200: queued answers leave in the order
  // they were added, and the standing one is never used up.
  void queued_answers_come_first_then_the_standing_one() {
    server->answer("GET", "/status", Reply{200, {}, "up"});
    server->answer_once("GET", "/status", Reply{503, {{"retry-after", "1"}}, "busy"});
    server->answer_once("GET", "/status", Reply{429, {}, "slow down"});

    QCOMPARE(call("GET", "/status").status, 503);
    QCOMPARE(call("GET", "/status").status, 429);
    for (int i = 0; i < 2; ++i) {
      const Response response = call("GET", "/status");
      QCOMPARE(response.status, 200);
      QCOMPARE(response.body, QByteArray("up"));
    }
    QCOMPARE(server->requests().size(), 4);
  }

  void queued_answers_alone_run_out_into_404() {
    server->answer_once("GET", "/once", Reply{200, {}, "first"});
    QCOMPARE(call("GET", "/once").status, 200);
    QCOMPARE(call("GET", "/once").status, 404);
  }

  void computed_answer_sees_the_request() {
    // The handler runs with the captured request: body "abc" plus the X-Tag value "!" gives
    // "abc!".
    server->answer_with("POST", "/echo", [](const morvane_testing::Request& request) {
      return Reply{200, {}, request.body + request.header("x-tag")};
    });
    QCOMPARE(call("POST", "/echo", "abc", {{"X-Tag", "!"}}).body, QByteArray("abc!"));
  }

  void unknown_path_is_404_and_captured() {
    server->answer("GET", "/known", Reply{200, {}, "yes"});
    const Response response = call("GET", "/unknown%20place?x=1");
    QVERIFY(response.finished);
    // Qt reports a 404 as an error of the reply, although the exchange itself completed.
    QCOMPARE(response.error, QNetworkReply::ContentNotFoundError);
    QCOMPARE(response.status, 404);
    QVERIFY(response.body.isEmpty());
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(server->last_request().path, QStringLiteral("/unknown place"));
    // The captured URL still holds the encoded form, while `path` is decoded.
    QCOMPARE(server->last_request().url.path(QUrl::FullyEncoded), QStringLiteral("/unknown%20place"));
  }

  void clear_forgets_requests_and_answers() {
    server->answer("GET", "/a", Reply{200, {}, {}});
    QCOMPARE(call("GET", "/a").status, 200);
    server->clear();
    QVERIFY(server->requests().isEmpty());
    QCOMPARE(call("GET", "/a").status, 404);
  }

  void wait_for_requests_runs_the_event_loop() {
    std::unique_ptr<QNetworkReply> reply(nam->get(QNetworkRequest(server->url(QStringLiteral("/w")))));
    // No answer is registered for "/w"; a request counts as soon as it is captured, whatever it
    // gets back.
    QVERIFY(server->wait_for_requests(1));
    // Only one request was sent, so waiting for a second must give up after 50 ms and return
    // false.
    QVERIFY(!server->wait_for_requests(2, 50));
  }

  // A client that gives up while the reply is held back leaves the server usable.
  void delayed_reply_outlasts_an_impatient_client() {
    // The last field of Reply holds the answer back, in milliseconds. Only the first request meets
    // the delay of 400; the next one falls through to the immediate standing answer.
    server->answer_once("GET", "/slow", Reply{200, {}, "late", 400});
    server->answer("GET", "/slow", Reply{200, {}, "now"});

    QNetworkRequest impatient(server->url(QStringLiteral("/slow")));
    impatient.setTransferTimeout(50);
    const Response timed_out = exchange(*nam, impatient, "GET");
    QVERIFY(timed_out.finished);
    // Qt aborts the request when its transfer timeout runs out and reports that as a cancellation.
    QCOMPARE(timed_out.error, QNetworkReply::OperationCanceledError);

    QTest::qWait(500);  // let the held reply fire at a socket that is gone
    const Response response = call("GET", "/slow");
    QCOMPARE(response.body, QByteArray("now"));
  }

  void delayed_reply_arrives() {
    server->answer("GET", "/slow", Reply{200, {}, "late", 100});
    QElapsedTimer clock;
    clock.start();
    const Response response = call("GET", "/slow");
    QCOMPARE(response.body, QByteArray("late"));
    // Asks for 90 rather than 100 because Qt's coarse timers may fire a few percent early.
    QVERIFY(clock.elapsed() >= 90);
  }

  // With `abort` false the client sends its bytes and stays connected; with true it cuts the
  // connection in the middle of a message.
  void survives_bad_input_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("abort");
    QTest::newRow("garbage line") << QByteArray("HELLO THERE\r\n\r\n") << false;
    QTest::newRow("binary noise") << QByteArray("\x16\x03\x01\x00\xff\x00\x00\x00", 8) << false;
    QTest::newRow("bad header") << QByteArray("GET / HTTP/1.1\r\nno colon here\r\n\r\n") << false;
    QTest::newRow("bad content length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: -5\r\n\r\n") << false;
    QTest::newRow("cut in headers") << QByteArray("GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\nAcc") << true;
    // Announces 100 body bytes but sends three, so the server is still waiting for the rest when
    // the connection is cut.
    QTest::newRow("cut in body") << QByteArray("POST /x HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc") << true;
    // Asks for a WebSocket but leaves out the Sec-WebSocket-Key header that the handshake
    // requires.
    QTest::newRow("bad upgrade") << QByteArray("GET /live HTTP/1.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n")
                                 << false;
  }

  void survives_bad_input() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, abort);
    server->answer("GET", "/ok", Reply{200, {}, "ok"});

    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, server->port());
    QVERIFY(raw.waitForConnected(5000));
    raw.write(bytes);
    QVERIFY(raw.waitForBytesWritten(5000));
    if (abort) {
      // Gives the server time to read the partial request before the connection goes away.
      QTest::qWait(50);
      raw.abort();
    } else {
      // The server closes or answers; either way it must still serve others.
      QSignalSpy closed(&raw, &QTcpSocket::disconnected);
      // The result is ignored on purpose: a server that keeps the connection open passes too,
      // after half a second.
      closed.wait(500);
    }
    // The actual check: a separate, well-formed request is still answered after the bad one.
    QCOMPARE(call("GET", "/ok").body, QByteArray("ok"));
  }

  void websocket_round_trip() {
    QWebSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    // The spies are attached before open(), so no signal can be missed.
    QSignalSpy connected(&client, &QWebSocket::connected);
    QSignalSpy texts(&client, &QWebSocket::textMessageReceived);
    QSignalSpy binaries(&client, &QWebSocket::binaryMessageReceived);
    QSignalSpy disconnected(&client, &QWebSocket::disconnected);

    QUrl target = server->ws_url(QStringLiteral("/live"));
    target.setQuery(QStringLiteral("v=2"));
    QNetworkRequest request(target);
    request.setRawHeader("Authorization", "Bearer live-token");
    client.open(request);
    QVERIFY(connected.wait(5000));
    // The client's connected signal does not prove that the server has registered the socket yet,
    // so both sides are waited for.
    QVERIFY(server->wait_for_socket(5000));
    QCOMPARE(server->socket_count(), 1);

    QCOMPARE(server->socket_sessions().size(), 1);
    const auto session = server->socket_sessions().first();
    QCOMPARE(session.path, QStringLiteral("/live"));
    QCOMPARE(session.query.queryItemValue(QStringLiteral("v")), QStringLiteral("2"));
    QCOMPARE(session.header("authorization"), QByteArray("Bearer live-token"));
    QCOMPARE(session.header("upgrade").toLower(), QByteArray("websocket"));
    QVERIFY(server->requests().isEmpty());  // upgrades are not HTTP requests

    server->push_text(QStringLiteral(R"({"type":"hello","n":1})"));
    server->push_binary(QByteArray("\x00\x01\x02", 3));
    QTRY_COMPARE(texts.size(), 1);
    QCOMPARE(texts.first().first().toString(), QStringLiteral(R"({"type":"hello","n":1})"));
    QTRY_COMPARE(binaries.size(), 1);
    QCOMPARE(binaries.first().first().toByteArray(), QByteArray("\x00\x01\x02", 3));

    client.sendTextMessage(QStringLiteral("ping é"));
    // The byte 0xfe never occurs in valid UTF-8, so handling this frame as text would damage it.
    client.sendBinaryMessage(QByteArray("\xfe", 1));
    // Text and binary frames count together here, one of each, but are then read from separate
    // lists.
    QVERIFY(server->wait_for_frames(2));
    QCOMPARE(server->received_frames(), QStringList{QStringLiteral("ping é")});
    QCOMPARE(server->received_binary_frames(), QList<QByteArray>{QByteArray("\xfe", 1)});

    // 4001 lies in the range kept for applications, 4000 to 4999, and has no enumerator, hence the
    // cast.
    server->disconnect_sockets(QWebSocketProtocol::CloseCode(4001), QStringLiteral("bye"));
    QVERIFY(disconnected.wait(5000));
    QCOMPARE(int(client.closeCode()), 4001);
    QCOMPARE(client.closeReason(), QStringLiteral("bye"));
    QTRY_COMPARE(server->socket_count(), 0);
  }

  void pushes_reach_every_client_and_drops_cut_them() {
    QWebSocket first;
    QWebSocket second;
    for (QWebSocket* client : {&first, &second}) {
      client->setProxy(QNetworkProxy::NoProxy);
      client->open(server->ws_url(QStringLiteral("/live")));
    }
    QVERIFY(server->wait_for_connections(2));
    // The server can count a connection before the client has read the handshake's answer; a push
    // is only checked once both ends are up.
    QTRY_COMPARE(first.state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE(second.state(), QAbstractSocket::ConnectedState);

    QSignalSpy first_texts(&first, &QWebSocket::textMessageReceived);
    QSignalSpy second_texts(&second, &QWebSocket::textMessageReceived);
    server->push_text(QStringLiteral("all"));
    QTRY_COMPARE(first_texts.size(), 1);
    QTRY_COMPARE(second_texts.size(), 1);

    QSignalSpy first_gone(&first, &QWebSocket::disconnected);
    server->drop_sockets();
    QVERIFY(first_gone.wait(5000));
    // A dropped connection ends without a close frame, so there is no reason to report, unlike
    // after disconnect_sockets().
    QVERIFY(first.closeReason().isEmpty());
    QTRY_COMPARE(server->socket_count(), 0);

    // The same server takes a reconnect.
    first.open(server->ws_url(QStringLiteral("/live")));
    // Connections are counted over the server's life: two earlier ones plus this make three, while
    // socket_count() covers only the one now open.
    QVERIFY(server->wait_for_connections(3));
    QCOMPARE(server->socket_count(), 1);
  }

  void refused_upgrade_gets_the_http_reply() {
    server->refuse_upgrade_once(QStringLiteral("/live"), Reply{401, {{"www-authenticate", "Bearer"}}, "no"});

    QWebSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    QSignalSpy connected(&client, &QWebSocket::connected);
    // `error` is both a getter and a signal in QWebSocket; qOverload picks the signal by its
    // argument.
    QSignalSpy failed(&client, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error));
    client.open(server->ws_url(QStringLiteral("/live")));
    QVERIFY(failed.wait(5000));
    QCOMPARE(connected.size(), 0);
    QCOMPARE(server->socket_count(), 0);
    // A refused upgrade is recorded among the HTTP requests, whereas an accepted one appears only
    // as a socket session.
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(server->last_request().path, QStringLiteral("/live"));
    QCOMPARE(server->last_request().header("upgrade").toLower(), QByteArray("websocket"));

    // The refusal is used up: the next attempt is accepted.
    client.abort();
    client.open(server->ws_url(QStringLiteral("/live")));
    QVERIFY(connected.wait(5000));
    QCOMPARE(server->socket_count(), 1);
  }

  // The check decides by the upgrade's headers; a queued refusal still comes first,
  // and pushes can pick sockets by their upgrade.
  void upgrades_are_checked_and_pushes_picked() {
    // Returning nullopt lets the upgrade through; returning a Reply refuses it with that answer.
    server->check_upgrades([](const Request& r) -> std::optional<Reply> {
      if (r.header("authorization").startsWith("Bearer good")) return std::nullopt;
      return Reply{401, {}, "no"};
    });
    // Only starts the connection; the caller has to wait for the outcome.
    const auto opened = [&](QWebSocket& client, const QByteArray& token) {
      QNetworkRequest request(server->ws_url(QStringLiteral("/live")));
      request.setRawHeader("authorization", "Bearer " + token);
      client.setProxy(QNetworkProxy::NoProxy);
      client.open(request);
    };
    QWebSocket stranger;
    QSignalSpy refused(&stranger, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error));
    opened(stranger, "bad");
    QVERIFY(refused.wait(5000));
    QCOMPARE(server->socket_count(), 0);

    server->refuse_upgrade_once(QStringLiteral("/live"), Reply{503, {}, "later"});
    QWebSocket first;
    QSignalSpy first_refused(&first, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error));
    // This token would pass the check, so the failure can only come from the queued refusal.
    opened(first, "good");
    QVERIFY(first_refused.wait(5000));
    first.abort();

    QWebSocket second;
    opened(first, "good-a");
    opened(second, "good-b");
    QVERIFY(server->wait_for_socket());
    // The wait above may return after the first of the two sockets, so the count is polled until
    // it reaches two.
    QTRY_COMPARE(server->socket_count(), 2);
    QTRY_COMPARE(first.state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE(second.state(), QAbstractSocket::ConnectedState);
    QSignalSpy first_texts(&first, &QWebSocket::textMessageReceived);
    QSignalSpy second_texts(&second, &QWebSocket::textMessageReceived);
    server->push_text_where([](const SocketSession& s) { return s.header("authorization") == "Bearer good-b"; },
                            QStringLiteral("to b"));
    server->push_text_where([](const SocketSession&) { return true; }, QStringLiteral("to all"));
    // The first client gets only "to all"; the second gets "to b" and then "to all", which makes
    // two.
    QTRY_COMPARE(first_texts.size(), 1);
    QTRY_COMPARE(second_texts.size(), 2);
    QCOMPARE(first_texts.front().front().toString(), QStringLiteral("to all"));
    QCOMPARE(second_texts.front().front().toString(), QStringLiteral("to b"));
  }

  // Stopped, the server cuts open connections and takes no new ones; resumed on the
  // same port it answers as before.
  void stop_and_resume() {
    server->answer("GET", "/x", Reply{200, {}, "here"});
    QNetworkAccessManager net;
    net.setProxy(QNetworkProxy::NoProxy);
    // Folds the outcome into one value, so a single comparison tells a body, a failed request and
    // a timeout apart.
    const auto get = [&]() {
      std::unique_ptr<QNetworkReply> reply(net.get(QNetworkRequest(server->url(QStringLiteral("/x")))));
      QSignalSpy done(reply.get(), &QNetworkReply::finished);
      if (!done.wait(5000)) return QByteArray("timeout");
      return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray("failed");
    };
    QCOMPARE(get(), QByteArray("here"));  // leaves a kept-alive connection
    QWebSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.open(server->ws_url(QStringLiteral("/live")));
    QVERIFY(server->wait_for_socket());
    QSignalSpy cut(&socket, &QWebSocket::disconnected);

    const quint16 port = server->port();
    server->stop();
    QVERIFY(cut.wait(5000));
    // "failed" and not "timeout": the client must learn quickly that nobody is listening, even
    // though it held a kept-alive connection.
    QCOMPARE(get(), QByteArray("failed"));
    QVERIFY(server->resume());
    QCOMPARE(server->port(), port);
    // The answer registered before the stop is still in place after resuming.
    QCOMPARE(get(), QByteArray("here"));
  }

  void client_leaving_is_noticed() {
    QWebSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    client.open(server->ws_url(QStringLiteral("/live")));
    QVERIFY(server->wait_for_socket(5000));
    // abort() closes without a WebSocket goodbye, so the server has to notice from the lost
    // connection alone.
    client.abort();
    QTRY_COMPARE(server->socket_count(), 0);
    server->push_text(QStringLiteral("nobody listens"));  // must not touch the gone socket
  }
};

// Sets up a QCoreApplication, whose event loop the network classes need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestFakeServer)
#include "tst_fake_server.moc"

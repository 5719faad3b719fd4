/*
 * Plays a scripted server for client tests, with HTTP and WebSocket on one port. A plain request
 * is copied into a Request, matched by reply_for against the scripted answers, recorded, and its
 * reply is written at once, after a delay, or on release(). An upgrade is either refused with an
 * HTTP reply or accepted, after which take_sockets records its session and follows its frames
 * until it disconnects. Server and test share one thread, so the wait functions keep the event
 * loop turning while they poll the recorded lists. start() has to succeed before url() or resume()
 * is of use, since both rely on the port it stored.
 */
#include "testing/fake_server.h"

#include <QTcpServer>

#include <QAbstractHttpServer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <utility>

namespace morvane_testing {

namespace {

// These upper-case names are half of the key that reply_for looks up, so they must agree with the
// toUpper() in answer_with and answer_once.
QByteArray method_name(QHttpServerRequest::Method method) {
  using M = QHttpServerRequest::Method;
  switch (method) {
    case M::Get: return "GET";
    case M::Put: return "PUT";
    case M::Delete: return "DELETE";
    case M::Post: return "POST";
    case M::Head: return "HEAD";
    case M::Options: return "OPTIONS";
    case M::Patch: return "PATCH";
    case M::Connect: return "CONNECT";
    case M::Trace: return "TRACE";
    default: return "UNKNOWN";
  }
}

// Clients ignore the phrase; a plausible one keeps logs readable.
QByteArray reason_phrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
  }
}

// For HEAD the body is left out but Content-Length still gives its size: a body of "{}" yields
// "Content-Length: 2" either way.
QByteArray serialize(const Reply& reply, bool with_body) {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason_phrase(reply.status) + "\r\n";
  for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
  // A scripted Content-Length is kept even when it differs from the body's size, and no second one
  // is added.
  if (find_header(reply.headers, "content-length").isNull())
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
  out += "\r\n";
  if (with_body) out += reply.body;
  return out;
}

Headers headers_of(const QNetworkRequest& request) {
  Headers headers;
  for (const auto& name : request.rawHeaderList()) headers.append({name, request.rawHeader(name)});
  return headers;
}

// Runs the calling thread's event loop until done() holds or time runs out.
template <typename Done>
bool spin_until(Done done, int timeout_ms) {
  // The condition is tested before the deadline, so a timeout of 0 still succeeds when it already
  // holds.
  QDeadlineTimer deadline(timeout_ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // qWait processes events; a plain sleep would stop the server itself, which runs in this same
    // loop.
    QTest::qWait(5);
  }
  return true;
}

}  // namespace

QByteArray find_header(const Headers& headers, QByteArrayView name) {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

// Looks for the name rather than the value, so a header sent with an empty value counts as
// present.
bool Request::has_header(QByteArrayView name) const {
  for (const auto& header : headers)
    if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString Request::query_value(const QString& name) const {
  // Percent escapes are decoded but a plus sign stays a plus: "a%20b+c" reads as "a b+c".
  return query.queryItemValue(name, QUrl::FullyDecoded);
}

// The HTTP side: everything it is given becomes a captured Request and the
// scripted reply is written straight to the socket. Writing ourselves rather
// than through QHttpServerResponder lets a reply wait without holding on to
// a request object Qt frees when the client goes away.
//
// Qt 6.4 asks handleRequest about WebSocket upgrades too: true hands the
// socket to its WebSocket server (nothing may be written then), false makes
// it call missingHandler and close the connection.
class FakeServer::Http final : public QAbstractHttpServer {
 public:
  explicit Http(FakeServer* owner) : owner_(owner) {}

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    Request captured;
    captured.method = method_name(request.method());
    captured.url = request.url();
    // Scripted answers are matched on the decoded path, so a request for /a%20b is answered by a
    // script for "/a b".
    captured.path = captured.url.path(QUrl::FullyDecoded);
    captured.query = request.query();
    captured.headers = request.headers();
    captured.body = request.body();

    if (captured.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
      // A queued refusal goes before upgrade_check_, which is not asked when one is taken. A
      // used-up queue stays in the hash as an empty list, hence the isEmpty() test.
      auto refusals = owner_->refusals_.find(captured.path);
      std::optional<Reply> refused;
      if (refusals != owner_->refusals_.end() && !refusals->isEmpty())
        refused = refusals->takeFirst();
      else if (owner_->upgrade_check_)
        refused = owner_->upgrade_check_(captured);
      // Accepted upgrades return before capture(), so they show up in the sessions and not in
      // requests().
      if (!refused) return true;
      // Nothing is written here: the bytes wait in refusal_ until missingHandler runs, which
      // returning false brings about. hold() does not delay them.
      refusal_ = serialize(*refused, true);
      capture(std::move(captured));
      return false;
    }

    // The reply is computed before the request is recorded, so a handler that reads requests()
    // does not find its own request there yet. The lines up to capture() also need `captured`
    // before it is moved away.
    const Reply reply = owner_->reply_for(captured);
    const bool close = captured.header("connection").compare("close", Qt::CaseInsensitive) == 0;
    const QByteArray bytes = serialize(reply, captured.method != "HEAD");
    capture(std::move(captured));

    // The reply may go out long after this call, when the client or the connection is gone.
    // QPointer turns null once the socket is deleted, and the bytes are held by value.
    auto send = [socket = QPointer<QTcpSocket>(socket), bytes, close] {
      if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
      socket->write(bytes);
      // disconnectFromHost() lets pending bytes go out first; abort() would discard them.
      if (close) socket->disconnectFromHost();
    };
    // Read after capture() has emitted request_received, so a slot connected directly can still
    // call hold() for this very reply. A held reply loses its delay_ms and goes out at once on
    // release(). The timer below uses the owner as context, so it does not fire once the server is
    // destroyed.
    if (owner_->holding_)
      owner_->held_.append(send);
    else if (reply.delay_ms > 0)
      QTimer::singleShot(reply.delay_ms, owner_, send);
    else
      send();
    return true;
  }

  // Only reached for refused upgrades; Qt closes the socket afterwards.
  void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override {
    socket->write(std::exchange(refusal_, {}));
  }

 private:
  void capture(Request request) {
    // Appended before the signal, so a slot can already read the request through last_request().
    owner_->requests_.append(std::move(request));
    emit owner_->request_received();
  }

  FakeServer* owner_;
  QByteArray refusal_;
};

FakeServer::FakeServer(QObject* parent) : QObject(parent), http_(std::make_unique<Http>(this)) {
  connect(http_.get(), &QAbstractHttpServer::newWebSocketConnection, this, &FakeServer::take_sockets);
}

FakeServer::~FakeServer() {
  // Sockets first: their disconnected signals still reach this object.
  for (QWebSocket* socket : std::as_const(sockets_)) {
    // Deleting an open socket can emit disconnected, and the handler from take_sockets would then
    // edit sockets_ during this loop.
    socket->disconnect(this);
    delete socket;
  }
}

bool FakeServer::start(quint16 port) {
  // listen() returns the port it got, or 0 on failure. With port 0 this is how the system's choice
  // reaches url() and resume().
  port_ = http_->listen(QHostAddress::LocalHost, port);
  return port_ != 0;
}

void FakeServer::stop() {
  drop_sockets();
  // The HTTP connections are the listening sockets' children: they go with them.
  for (QTcpServer* listening : http_->servers()) {
    listening->close();
    delete listening;
  }
}

bool FakeServer::resume() {
  // Without a port from start() this fails at once, as listening on 0 would pick a new port that
  // clients do not know. It also fails when the old port cannot be taken again.
  return port_ != 0 && http_->listen(QHostAddress::LocalHost, port_) == port_;
}

QUrl FakeServer::url(const QString& path) const {
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(QStringLiteral("127.0.0.1"));
  url.setPort(port_);
  // setPath() takes a decoded path, so a "?" in it is encoded as part of the path and starts no
  // query.
  url.setPath(path);
  return url;
}

QUrl FakeServer::ws_url(const QString& path) const {
  QUrl url = this->url(path);
  url.setScheme(QStringLiteral("ws"));
  return url;
}

void FakeServer::answer(const QByteArray& method, const QString& path, Reply reply) {
  answer_with(method, path, [reply = std::move(reply)](const Request&) { return reply; });
}

void FakeServer::answer_with(const QByteArray& method, const QString& path, Handler handler) {
  standing_.insert({method.toUpper(), path}, std::move(handler));
}

void FakeServer::answer_once(const QByteArray& method, const QString& path, Reply reply) {
  queued_[{method.toUpper(), path}].append(std::move(reply));
}

void FakeServer::answer_rest(std::function<std::optional<Reply>(const Request&)> handler) {
  rest_ = std::move(handler);
}

void FakeServer::refuse_upgrade_once(const QString& path, Reply reply) {
  refusals_[path].append(std::move(reply));
}

// Tries the sources in order: queued one-shots, the standing handler, rest_, then 404. After two
// answer_once calls and one answer for the same key, requests one and two use up the queue and the
// third gets the standing reply.
Reply FakeServer::reply_for(const Request& request) {
  const QPair<QByteArray, QString> key{request.method, request.path};
  if (auto queue = queued_.find(key); queue != queued_.end() && !queue->isEmpty())
    return queue->takeFirst();
  if (auto handler = standing_.find(key); handler != standing_.end()) return (*handler)(request);
  if (rest_)
    if (auto reply = rest_(request)) return std::move(*reply);
  return Reply{404, {}, {}};
}

void FakeServer::hold() { holding_ = true; }

void FakeServer::release() {
  holding_ = false;
  // held_ is emptied before anything is sent, so no reply goes out twice.
  for (const auto& send : std::exchange(held_, {})) send();
}

Request FakeServer::last_request() const {
  return requests_.isEmpty() ? Request{} : requests_.last();
}

bool FakeServer::wait_for_requests(int n, int timeout_ms) {
  // Counts from the start or the last clear(), not from this call: with two requests already
  // recorded, waiting for 2 returns at once.
  return spin_until([&] { return requests_.size() >= n; }, timeout_ms);
}

bool FakeServer::wait_quiet(int quiet_ms, int timeout_ms) {
  QElapsedTimer since;
  since.start();
  auto seen = requests_.size();
  // The quiet time starts at the call and again whenever the count changes. With quiet_ms 300 and
  // one request after 200 ms, it returns at about 500 ms.
  return spin_until([&] {
    if (requests_.size() != seen) {
      seen = requests_.size();
      since.restart();
    }
    return since.elapsed() >= quiet_ms;
  }, timeout_ms);
}

// Open sockets stay connected and keep their entry in session_of_. The hold state, held replies,
// upgrade_check_ and text_heard_ are left as they are.
void FakeServer::clear() {
  standing_.clear();
  queued_.clear();
  rest_ = nullptr;
  refusals_.clear();
  requests_.clear();
  sessions_.clear();
  text_frames_.clear();
  binary_frames_.clear();
}

void FakeServer::take_sockets() {
  while (http_->hasPendingWebSocketConnections()) {
    QWebSocket* socket = http_->nextPendingWebSocketConnection().release();
    if (!socket) break;
    // release() gave up the unique_ptr's ownership, so the parent now owns the socket until it
    // disconnects or the server is destroyed.
    socket->setParent(this);
    const QUrl url = socket->requestUrl();
    sessions_.append({url.path(QUrl::FullyDecoded), QUrlQuery(url), headers_of(socket->request())});
    sockets_.append(socket);
    // A copy of its own, so a socket can still be matched to its upgrade after clear() has emptied
    // sessions_.
    session_of_.insert(socket, sessions_.back());

    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
      text_frames_.append(text);
      // Called after the frame is stored and before frame_received, so the callback already finds
      // it in received_frames().
      if (text_heard_) text_heard_(session_of_.value(socket), text);
      emit frame_received();
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& data) {
      binary_frames_.append(data);
      emit frame_received();
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
      sockets_.removeOne(socket);
      session_of_.remove(socket);
      // The socket is still emitting this signal, so it must not be deleted on the spot.
      socket->deleteLater();
    });
    emit socket_connected();
  }
}

void FakeServer::push_text(const QString& text) {
  for (QWebSocket* socket : std::as_const(sockets_)) socket->sendTextMessage(text);
}

void FakeServer::push_text_where(const std::function<bool(const SocketSession&)>& to, const QString& text) {
  for (QWebSocket* socket : std::as_const(sockets_)) {
    if (to(session_of_.value(socket))) socket->sendTextMessage(text);
  }
}

void FakeServer::check_upgrades(std::function<std::optional<Reply>(const Request&)> check) {
  upgrade_check_ = std::move(check);
}

void FakeServer::push_binary(const QByteArray& data) {
  for (QWebSocket* socket : std::as_const(sockets_)) socket->sendBinaryMessage(data);
}

void FakeServer::disconnect_sockets(QWebSocketProtocol::CloseCode code, const QString& reason) {
  // close() may emit disconnected at once, which edits sockets_.
  const auto sockets = sockets_;
  for (QWebSocket* socket : sockets) socket->close(code, reason);
}

void FakeServer::drop_sockets() {
  // Iterates over a copy because abort() can emit disconnected at once, which removes the socket
  // from sockets_.
  const auto sockets = sockets_;
  for (QWebSocket* socket : sockets) socket->abort();
}

bool FakeServer::wait_for_socket(int timeout_ms) {
  // Looks at sockets connected now, whereas wait_for_connections counts accepted upgrades, closed
  // ones included.
  return spin_until([&] { return !sockets_.isEmpty(); }, timeout_ms);
}

bool FakeServer::wait_for_connections(int n, int timeout_ms) {
  return spin_until([&] { return sessions_.size() >= n; }, timeout_ms);
}

bool FakeServer::wait_for_frames(int n, int timeout_ms) {
  return spin_until([&] { return text_frames_.size() + binary_frames_.size() >= n; }, timeout_ms);
}

}  // namespace morvane_testing

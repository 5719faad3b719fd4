#pragma once

// A real HTTP and WebSocket peer on 127.0.0.1 for client tests. It only
// answers what a test scripted and records everything it was sent.
//
// The server lives on the thread that created it and does its work in that
// thread's event loop: the test must keep that loop running while a client
// talks to it (QSignalSpy::wait, QTRY_COMPARE, or the wait_for_* helpers
// below). Call it only from that thread.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocketProtocol>

#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

namespace morvane_testing {

using Header = QPair<QByteArray, QByteArray>;
using Headers = QList<Header>;

// First value of a header, names compared without case; null when absent.
QByteArray find_header(const Headers& headers, QByteArrayView name);

struct Reply {
  int status = 200;
  Headers headers;  // written in this order; Content-Length is added unless given
  QByteArray body;
  int delay_ms = 0;  // wait this long before answering
};

struct Request {
  QByteArray method;  // upper case: "GET", "POST", …
  QString path;       // decoded, without the query; url keeps the encoded form
  QUrlQuery query;
  QUrl url;           // as the server parsed the target, for wire-level checks
  Headers headers;    // in arrival order, names as sent
  QByteArray body;

  QByteArray header(QByteArrayView name) const { return find_header(headers, name); }
  bool has_header(QByteArrayView name) const;
  // Fully decoded query value; empty when absent.
  QString query_value(const QString& name) const;
};

// One accepted WebSocket upgrade.
struct SocketSession {
  QString path;
  QUrlQuery query;
  Headers headers;  // of the upgrade request

  QByteArray header(QByteArrayView name) const { return find_header(headers, name); }
};

class FakeServer : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<Reply(const Request&)>;

  explicit FakeServer(QObject* parent = nullptr);
  ~FakeServer() override;

  // Listens on 127.0.0.1 at `port`; 0 lets the system pick one.
  bool start(quint16 port = 0);
  // Stops listening and cuts every connection, HTTP and WebSocket alike, as a server
  // gone away would; resume() listens on the same port again. State is kept.
  void stop();
  bool resume();
  quint16 port() const { return port_; }
  QUrl url(const QString& path = QStringLiteral("/")) const;     // http://127.0.0.1:PORT/path
  QUrl ws_url(const QString& path = QStringLiteral("/")) const;  // ws://127.0.0.1:PORT/path

  // Standing answer for a method and path (query ignored); replaces an earlier one.
  void answer(const QByteArray& method, const QString& path, Reply reply);
  // Computed answer, for replies that depend on the request.
  void answer_with(const QByteArray& method, const QString& path, Handler handler);
  // One-shot answers, used up in order before the standing answer applies.
  void answer_once(const QByteArray& method, const QString& path, Reply reply);
  // Asked about a request no answer above took, for paths that carry their own data;
  // none gives the 404.
  void answer_rest(std::function<std::optional<Reply>(const Request&)> handler);

  // From hold() on, every HTTP reply waits unsent; release() sends them in order.
  void hold();
  void release();

  // HTTP requests in arrival order, answered or not (unanswered ones got 404).
  const QList<Request>& requests() const { return requests_; }
  Request last_request() const;
  bool wait_for_requests(int n, int timeout_ms = 5000);
  // Waits until no request has come for quiet_ms: a page's first loads have all come,
  // however slow the machine.
  bool wait_quiet(int quiet_ms = 300, int timeout_ms = 15000);
  // Forgets captured requests, sessions and frames and every scripted answer.
  void clear();

  // WebSocket upgrades arrive on the same port and are accepted on any path,
  // unless a refusal is queued for it: then the upgrade gets that HTTP reply
  // (delay_ms ignored), the connection closes and the request shows up in
  // requests() like any other.
  void refuse_upgrade_once(const QString& path, Reply reply);
  // Asked about every upgrade no queued refusal took: a reply refuses it as above,
  // none accepts it.
  void check_upgrades(std::function<std::optional<Reply>(const Request&)> check);

  // Sent to every connected socket.
  void push_text(const QString& text);
  void push_binary(const QByteArray& data);
  // Sent to the connected sockets whose upgrade `to` picks.
  void push_text_where(const std::function<bool(const SocketSession&)>& to, const QString& text);
  // Closes every connection with a close frame.
  void disconnect_sockets(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal,
                          const QString& reason = {});
  // Cuts every connection without a close frame, as a lost network would.
  void drop_sockets();
  int socket_count() const { return int(sockets_.size()); }
  // Every upgrade accepted so far, in order, including closed ones.
  const QList<SocketSession>& socket_sessions() const { return sessions_; }
  const QStringList& received_frames() const { return text_frames_; }
  // Told of each text frame as it arrives, with the upgrade of the socket it came on.
  void on_text(std::function<void(const SocketSession&, const QString&)> heard) { text_heard_ = std::move(heard); }
  const QList<QByteArray>& received_binary_frames() const { return binary_frames_; }

  // True once at least one socket is connected.
  bool wait_for_socket(int timeout_ms = 5000);
  // True once n upgrades have been accepted in total.
  bool wait_for_connections(int n, int timeout_ms = 5000);
  // True once n frames, text and binary together, have arrived in total.
  bool wait_for_frames(int n, int timeout_ms = 5000);

 signals:
  void request_received();
  void socket_connected();
  void frame_received();

 private:
  class Http;
  friend class Http;

  Reply reply_for(const Request& request);
  void take_sockets();

  std::unique_ptr<Http> http_;
  quint16 port_ = 0;
  QHash<QPair<QByteArray, QString>, Handler> standing_;
  QHash<QPair<QByteArray, QString>, QList<Reply>> queued_;
  std::function<std::optional<Reply>(const Request&)> rest_;
  QHash<QString, QList<Reply>> refusals_;
  QList<Request> requests_;
  bool holding_ = false;
  QList<std::function<void()>> held_;
  QList<QWebSocket*> sockets_;
  QHash<QWebSocket*, SocketSession> session_of_;  // of the connected sockets
  std::function<std::optional<Reply>(const Request&)> upgrade_check_;
  QList<SocketSession> sessions_;
  QStringList text_frames_;
  std::function<void(const SocketSession&, const QString&)> text_heard_;
  QList<QByteArray> binary_frames_;
};

// The service's success envelope around the JSON text `data`, and one without data.
inline Reply ok(const QByteArray& data = "null") {
  return {200, {{"content-type", "application/json"}}, R"({"success":true,"data":)" + data + "}"};
}
inline Reply no_data() { return {200, {{"content-type", "application/json"}}, R"({"success":true})"}; }

}  // namespace morvane_testing

/*
 * Runs a live connection as a Task on the network thread, turning socket messages into events and
 * queued signals into socket messages. start installs the queue callbacks and calls begin, which
 * opens an attempt; failure or a lost connection leads through after to a timed wait and back to
 * begin. A sign-out, or an application that has stopped receiving, leads to finish, which deletes
 * the task. Timers, socket signals and queue wakes can arrive in any order, so handlers check
 * phase_ or socket_ before acting.
 */
#include "morvane-api/client/live/native.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <charconv>

#include "morvane-api/client/live/rules.h"
#include "morvane-api/client/runtime.h"
#include "morvane-api/client/tls.h"
#include "morvane-api/log/log.h"

namespace morvane_api::live::native {
namespace {

constexpr std::string_view target = "morvane_api::live::native";

void note(log::Level level, std::string_view message, std::vector<log::Field> fields = {}) {
    if (!log::enabled(level)) return;
    log::write({level, target, message, std::move(fields), __FILE__});
}

std::string text_of(const QString& s) { return s.toStdString(); }

// One task per Live handle; lives on the network thread and deletes itself at its end.
class Task : public QObject {
public:
    Task(std::string url, std::shared_ptr<const std::string> token,
         std::shared_ptr<const declaration::Declaration> declaration, Sender<LiveEvent> events,
         Receiver<Signal> signal_receiver, Timing timing)
        : url_(std::move(url)), token_(std::move(token)), declaration_(std::move(declaration)),
          events_(std::move(events)), signals_(std::move(signal_receiver)), timing_(std::move(timing)) {
        read_timer_.setSingleShot(true);
        wait_timer_.setSingleShot(true);
        connect_timer_.setSingleShot(true);
        connect(&read_timer_, &QTimer::timeout, this, [this] { end_with(silence_reason()); });
        connect(&connect_timer_, &QTimer::timeout, this, [this] {
            if (phase_ != Phase::connecting) return;
            // The socket goes first, so that it cannot report a second end of the same attempt
            // while the wait runs.
            drop_socket();
            not_connected(unanswered_reason(timing_.connect_within));
        });
        connect(&wait_timer_, &QTimer::timeout, this, [this] { begin(); });
        connect(&ping_timer_, &QTimer::timeout, this, [this] {
            if (socket_) socket_->ping();
        });
    }

    // Runs on the network thread once the task has been moved there.
    void start() {
        QPointer<Task> self(this);
        // Both callbacks run under a queue's lock on any thread: they only post.
        signals_.on_wake([self] {
            QMetaObject::invokeMethod(self.data(), [self] { if (self) self->signals_ready(); }, Qt::QueuedConnection);
        });
        events_.on_receiver_closed([self] {
            QMetaObject::invokeMethod(self.data(), [self] { if (self) self->app_left(); }, Qt::QueuedConnection);
        });
        begin();
    }

private:
    enum class Phase { idle, connecting, connected, waiting, ended };

    // Run loop, before each attempt.
    void begin() {
        if (phase_ == Phase::ended) return;
        if (events_.receiver_closed()) return finish();
        // Only the latest presence survives the time without a connection.
        while (auto s = signals_.try_receive()) {
            if (auto* here = std::get_if<Signal::Here>(&s->kind)) presence_ = here->game_id;
        }
        attempt();
    }

    void attempt() {
        note(log::Level::info, "live connecting", {{"url", url_}});
        phase_ = Phase::connecting;
        auto built = request(url_, token_ ? token_.get() : nullptr, *declaration_);
        // An unusable URL counts as a failed attempt like any other and is tried again after the
        // back-off wait.
        if (!built) return not_connected(built.error());
        socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        if (auto tls = tls::config()) socket_->setSslConfiguration(*tls);
        // Qt checks a frame's length from its header, before reading its payload, and
        // closes the connection with 1009 when either limit is passed.
        socket_->setMaxAllowedIncomingFrameSize(max_message);
        socket_->setMaxAllowedIncomingMessageSize(max_message);
        connect(socket_, &QWebSocket::connected, this, &Task::on_connected);
        connect(socket_, &QWebSocket::disconnected, this, &Task::on_disconnected);
        connect(socket_, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this](QAbstractSocket::SocketError e) {
            // The first error of an attempt is the one kept; attempt_failed and on_disconnected
            // word their reasons from it.
            if (!socket_ || !error_.empty()) return;
            error_ = text_of(socket_->errorString());
            socket_error_ = e;
            // A refused upgrade on a connection the server keeps open (a proxy's 503
            // with a body) never disconnects: the error alone ends the attempt. Queued,
            // as Qt is still inside its handshake; a disconnect that comes first wins.
            if (phase_ == Phase::connecting)
                QMetaObject::invokeMethod(this, [this, s = QPointer<QWebSocket>(socket_)] {
                    if (s && s == socket_ && phase_ == Phase::connecting) attempt_failed();
                }, Qt::QueuedConnection);
        });
        connect(socket_, &QWebSocket::textMessageReceived, this, &Task::on_text);
        connect(socket_, &QWebSocket::binaryMessageReceived, this, [this] { heard(); });
        connect(socket_, &QWebSocket::pong, this, [this] { heard(); });
        // Must be clear before open: with an old text still here the error handler would return
        // early, and a refused upgrade would then wait for the connect timer.
        error_.clear();
        socket_error_.reset();
        if (timing_.connect_within.count() > 0) connect_timer_.start(timing_.connect_within);
        socket_->open(*built);
    }

    void on_connected() {
        note(log::Level::info, "live connected");
        connect_timer_.stop();
        phase_ = Phase::connected;
        // A failed send means the application's receiver is gone; after then sees it closed and
        // finishes instead of waiting.
        if (!events_.send({LiveEvent::Connected{}})) {
            drop_socket();
            return after(Outcome::ended_after_connecting);
        }
        // Opens the first read window; heard does nothing until phase_ is connected, so the phase
        // is set above.
        heard();
        // With a ping every 10 s against a read window of 20 s, an answered ping restarts the
        // window before it runs out.
        if (timing_.ping_every.count() > 0) ping_timer_.start(timing_.real(timing_.ping_every));
        // Presence is announced anew on each connection, ahead of signals queued during the
        // handshake. Should this send fail, the phase is no longer connected and signals_ready
        // returns at once.
        if (presence_) send_text(signal_text({Signal::Here{presence_}}));
        signals_ready();
    }

    void on_disconnected() {
        if (!socket_) return;
        // A disconnect before the upgrade was accepted counts towards the back-off, whereas a lost
        // connection resets it.
        if (phase_ == Phase::connecting) return attempt_failed();
        const auto code = socket_->closeCode();
        // Tested before the other codes because it ends the task, while the cases below lead to
        // another attempt.
        if (code == signed_out_close_code) return signed_out();
        if (code == QWebSocketProtocol::CloseCodeTooMuchData)
            note(log::Level::error, "live message too large",
                 {{"limit_bytes", max_message}, {"reason", text_of(socket_->closeReason())}});
        const std::string reason = text_of(socket_->closeReason());
        // Qt reports a cut stream as a normal close with no reason; the socket error
        // that came before tells the two apart.
        if (socket_error_ == QAbstractSocket::RemoteHostClosedError && reason.empty())
            return end_with("the stream ended");
        if (code == QWebSocketProtocol::CloseCodeAbnormalDisconnection || (socket_error_ && reason.empty()))
            return end_with(error_.empty() ? std::string("the stream ended") : error_);
        if (code == QWebSocketProtocol::CloseCodeMissingStatusCode) return end_with("closed without a reason");
        end_with(close_reason(static_cast<std::uint16_t>(code), reason));
    }

    void attempt_failed() {
        // Status 401 stops the task for good. Another status, such as 503, or an error text
        // without a status goes on to the back-off.
        if (refused_status(error_) == signed_out_status) return signed_out();
        drop_socket();
        not_connected(error_.empty() ? std::string("the connection closed") : error_);
    }

    void on_text(const QString& text) {
        // Comes before the reading, so even a message that cannot be read proves the connection
        // alive; such a message is then skipped and the connection kept.
        heard();
        const QByteArray bytes = text.toUtf8();
        auto read = hint(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!read) return;
        if (!events_.send({LiveEvent::Hint{std::move(*read)}})) end_with("the app stopped listening");
    }

    void heard() {
        // Starting a running single-shot timer restarts it, so the window counts from the latest
        // activity.
        if (phase_ == Phase::connected) read_timer_.start(timing_.real(read_window));
    }

    void signals_ready() {
        // Signals stay in the queue until the connection is up; on_connected calls here again to
        // send them.
        if (phase_ != Phase::connected) return;
        for (;;) {
            bool ended = false;
            auto s = signals_.try_receive(&ended);
            if (!s) {
                if (ended) end_with("the app stopped sending");
                return;
            }
            // Remembered before sending, so a presence whose send fails is still announced on the
            // next connection.
            if (auto* here = std::get_if<Signal::Here>(&s->kind)) presence_ = here->game_id;
            send_text(signal_text(*s));
            // send_text may have ended the connection. What is left in the queue is for begin to
            // sort out.
            if (phase_ != Phase::connected) return;
        }
    }

    void send_text(const std::string& text) {
        if (!socket_) return;
        // Qt hands the frame to the socket at once; a socket that takes fewer bytes
        // than the message has failed the send.
        const QString message = QString::fromStdString(text);
        // The return value counts bytes, so it is compared with the UTF-8 size and not the QString
        // length: "é" is one unit there but two bytes.
        if (socket_->sendTextMessage(message) < message.toUtf8().size()) {
            const std::string why = text_of(socket_->errorString());
            return end_with(why.empty() || why == "Unknown error" ? std::string("the message could not be sent") : why);
        }
        heard();
    }

    void app_left() {
        if (phase_ == Phase::connected) end_with("the app stopped listening");
        else if (phase_ == Phase::waiting) finish();
        // While connecting the attempt finishes first; the next check ends the task.
    }

    void not_connected(const std::string& error) {
        note(log::Level::warn, "live not connected", {{"error", error}});
        // Sent for each failed attempt, so the application can get several of these in a row with
        // no Connected between them.
        events_.send({LiveEvent::Disconnected{}});
        after(Outcome::not_connected);
    }

    void signed_out() {
        note(log::Level::warn, "live signed out");
        // Skips after, so no further attempt follows; the event is queued before finish takes the
        // task down.
        events_.send({LiveEvent::SignedOut{}});
        drop_socket();
        finish();
    }

    void end_with(const std::string& reason) {
        // Silence, a close and a failed send can all lead here for one connection. The first moves
        // the phase on, so the application gets one Disconnected for it.
        if (phase_ != Phase::connected) return;
        note(log::Level::info, "live disconnected", {{"reason", reason}});
        events_.send({LiveEvent::Disconnected{}});
        drop_socket();
        after(Outcome::ended_after_connecting);
    }

    void after(Outcome outcome) {
        // Failed attempts in a row wait 2, 4, 8, 16 and then 30 s; a connection that was up and
        // ended waits 1 s.
        const auto wait = backoff_.after(outcome);
        if (!wait) return finish();
        note(log::Level::info, "live connecting again",
             {{"failures", std::uint64_t{backoff_.failures}}, {"wait_s", static_cast<std::uint64_t>(wait->count())}});
        phase_ = Phase::waiting;
        // app_left does nothing while connecting, so a receiver closed during the attempt is
        // noticed here. The phase is already waiting, so one closed later is handled by app_left.
        if (events_.receiver_closed()) return finish();
        wait_timer_.start(timing_.real(*wait));
    }

    void drop_socket() {
        connect_timer_.stop();
        read_timer_.stop();
        ping_timer_.stop();
        if (!socket_) return;
        // socket_ is emptied and the signals cut before abort, so aborting cannot run
        // on_disconnected again. Deletion is deferred because this may be running inside one of
        // the socket's own signals.
        QWebSocket* s = std::exchange(socket_, nullptr);
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }

    void finish() {
        if (phase_ == Phase::ended) return;
        phase_ = Phase::ended;
        drop_socket();
        wait_timer_.stop();
        // Taking the callbacks off the queues stops further posts to a task about to be deleted.
        signals_.on_wake({});
        events_.on_receiver_closed({});
        // Deferred, since callers such as signals_ready still read phase_ after this returns.
        deleteLater();
    }

    std::string url_;
    std::shared_ptr<const std::string> token_;
    std::shared_ptr<const declaration::Declaration> declaration_;
    Sender<LiveEvent> events_;
    Receiver<Signal> signals_;
    Timing timing_;
    Backoff backoff_;
    // The game of the latest Here signal. Empty before the first one and also after a Here without
    // a game, in which case nothing is announced on connecting.
    std::optional<std::string> presence_;
    Phase phase_ = Phase::idle;
    QWebSocket* socket_ = nullptr;
    std::string error_;
    std::optional<QAbstractSocket::SocketError> socket_error_;
    QTimer read_timer_{this};
    QTimer wait_timer_{this};
    QTimer ping_timer_{this};
    QTimer connect_timer_{this};
};

}  // namespace

std::expected<QNetworkRequest, std::string> request(std::string_view url, const std::string* token,
                                                    const declaration::Declaration& declaration) {
    const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
    if (!parsed.isValid() || (parsed.scheme() != "ws" && parsed.scheme() != "wss") || parsed.host().isEmpty())
        return std::unexpected("not a WebSocket URL: " + std::string(url));
    QNetworkRequest r(parsed);
    for (const auto& [name, value] : declaration.headers()) {
        // A value that fails the check costs just its own header; the request still goes out.
        if (!header_text_ok(value)) continue;
        r.setRawHeader(QByteArray::fromStdString(name).toLower(), QByteArray::fromStdString(value));
    }
    if (token) {
        const std::string bearer = "Bearer " + *token;
        // Set after the declaration's headers, so it replaces an authorization header among them.
        // A token containing a line break leaves the request without one.
        if (header_text_ok(bearer)) r.setRawHeader("authorization", QByteArray::fromStdString(bearer));
    }
    return r;
}

std::optional<int> refused_status(std::string_view text) {
    // Qt words it "... Unhandled http status code: 401 (Unauthorized)."
    constexpr std::string_view marker = "status code: ";
    const auto at = text.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    const char* first = text.data() + at + marker.size();
    int status = 0;
    // Parsing stops at the first non-digit, so "status code: 401 (Unauthorized)" gives 401. No
    // digits, or a number too large for int, gives none.
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), status);
    if (ec != std::errc() || end == first) return std::nullopt;
    return status;
}

void spawn(std::string url, std::shared_ptr<const std::string> token,
           std::shared_ptr<const declaration::Declaration> declaration, Sender<LiveEvent> events,
           Receiver<Signal> signal_receiver, Timing timing) {
    runtime::post([url = std::move(url), token = std::move(token), declaration = std::move(declaration),
                   events = std::move(events), signal_receiver = std::move(signal_receiver), timing = std::move(timing)]() mutable {
        // Built inside the posted call so that the task and its timers belong to the network
        // thread, where they must be started and stopped. It has no parent; finish disposes of it.
        auto* task = new Task(std::move(url), std::move(token), std::move(declaration), std::move(events),
                              std::move(signal_receiver), std::move(timing));
        task->start();
    });
}

}  // namespace morvane_api::live::native

#include "morvane-api/http/client.h"

#include <algorithm>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include "morvane-api/client/runtime.h"
#include "morvane-api/http/qt_reply.h"

namespace morvane_api::http {

std::expected<std::shared_ptr<Client>, Error> Client::build(Options options) {
    if (options.timeout <= std::chrono::milliseconds::zero())
        return std::unexpected(Error::builder("the time limit must be positive"));
    return std::shared_ptr<Client>(new Client(std::move(options)));
}

Client::~Client() {
    if (manager_) manager_->deleteLater();
}

QNetworkAccessManager* Client::manager() {
    if (!manager_) manager_ = new QNetworkAccessManager;
    return manager_;
}

const std::optional<QSslConfiguration>& Client::tls() {
    std::call_once(tls_once_, [this] {
        tls_ = options_.tls;
        if (!tls_ && options_.tls_source) tls_ = options_.tls_source();
    });
    return tls_;
}

namespace {

// Redirects are followed here rather than by Qt, which keeps every header on a move
// to another host.
constexpr int max_redirects = 10;

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool same_origin(const QUrl& a, const QUrl& b) {
    const auto port = [](const QUrl& u) { return u.port(u.scheme() == "https" ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

// What only the request's own origin may see: the session and the app's declaration.
bool private_header(const QByteArray& name) {
    return name.compare("authorization", Qt::CaseInsensitive) == 0 || name.toLower().startsWith("mrv-");
}

// Same-named headers are joined into one, as HTTP allows; Qt keeps one value per name.
std::vector<std::pair<QByteArray, QByteArray>> merged_headers(const std::vector<Header>& headers) {
    std::vector<std::pair<QByteArray, QByteArray>> merged;
    for (const auto& h : headers) {
        auto it = std::ranges::find_if(merged, [&](const auto& m) {
            return same_header_name(m.first.toStdString(), h.name);
        });
        const QByteArray value = QByteArray::fromStdString(h.value);
        if (it == merged.end()) merged.emplace_back(QByteArray::fromStdString(h.name), value);
        else it->second += ", " + value;
    }
    return merged;
}

// What one attempt gathers while it runs, across the redirects it follows.
struct Flight {
    QPointer<QNetworkAccessManager> manager;  // gone with the client
    std::optional<QSslConfiguration> tls;
    QUrl origin;  // of the request as made
    QUrl url;     // of the current hop
    QByteArray method;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> raw_headers;
    int redirects = 0;

    QNetworkReply* reply = nullptr;
    QTimer* timer = nullptr;  // one limit for every hop; a child of the current reply
    bool idle = false;
    Client::BodyWanted wanted_fn = nullptr;
    std::size_t cap = 0;
    std::optional<bool> wanted;
    int status = 0;
    QByteArray buffer;
    bool timed_out = false;
    bool too_large = false;
    bool finished = false;
    std::optional<Error> refused;  // a redirect that was not followed
    std::move_only_function<void(Client::Outcome)> done;

    std::vector<Header> headers() const {
        std::vector<Header> out;
        for (const auto& [name, value] : reply->rawHeaderPairs())
            out.push_back({name.toStdString(), value.toStdString(), false});
        return out;
    }

    // The status announces a move that will be followed; its body is not wanted.
    bool moving() const { return is_redirect(status) && reply->hasRawHeader("location"); }

    void decide() {
        if (wanted) return;
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) return;  // no headers yet
        if (moving()) {
            wanted = false;
            return;
        }
        wanted = wanted_fn ? wanted_fn(status, headers()) : true;
        if (*wanted) {
            const auto length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toULongLong() > cap) fail_too_large();
        }
    }

    void fail_too_large() {
        too_large = true;
        buffer.clear();
        reply->abort();
    }

    void take_bytes() {
        decide();
        if (too_large || !reply->isOpen()) return;
        const QByteArray chunk = reply->readAll();
        if (!wanted.value_or(true)) return;
        if (static_cast<std::size_t>(buffer.size()) + static_cast<std::size_t>(chunk.size()) > cap) {
            fail_too_large();
            return;
        }
        buffer += chunk;
    }

    // The next hop's request; the private headers go only to the request's own origin.
    QNetworkRequest next_request() const {
        QNetworkRequest qr(url);
        qr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        const bool own = same_origin(url, origin);
        for (const auto& [name, value] : raw_headers)
            if (own || !private_header(name)) qr.setRawHeader(name, value);
        // Also on plain requests: a redirect to HTTPS keeps the request's set-up.
        if (tls) qr.setSslConfiguration(*tls);
        return qr;
    }

    // Moves on to the Location of the current answer, or says why not: false when the
    // flight ends here.
    bool follow() {
        const std::string from = reply->url().toString(QUrl::FullyEncoded).toStdString();
        const QUrl target = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("location")));
        auto refuse = [&](std::string why) {
            refused = Error{Error::Kind::transport, std::move(why), std::nullopt, from};
            return false;
        };
        if (++redirects > max_redirects)
            return refuse("too many redirects (more than " + std::to_string(max_redirects) + ")");
        if (!target.isValid() || (target.scheme() != "http" && target.scheme() != "https") || target.host().isEmpty())
            return refuse("redirect refused: the new address is not an http or https address");
        if (url.scheme() == "https" && target.scheme() == "http")
            return refuse("redirect refused: from https to plain http");
        // A 307 or 308 would carry the body (a password, a chat line, a move) on to
        // whoever the Location names; only the request's own origin may have it.
        if ((status == 307 || status == 308) && !body.isEmpty() && !same_origin(target, origin))
            return refuse("redirect refused: a request with a body may not be sent on to another origin");
        // As browsers do: 303 always, and 301 and 302 after a POST, go on as a GET without body.
        if ((status == 303 && method != "HEAD") || ((status == 301 || status == 302) && method == "POST")) {
            method = "GET";
            body.clear();
            std::erase_if(raw_headers, [](const auto& h) {
                return h.first.compare("content-type", Qt::CaseInsensitive) == 0;
            });
        }
        url = target;
        return true;
    }

    Client::Outcome outcome() {
        const std::string url = reply->url().toString(QUrl::FullyEncoded).toStdString();
        if (refused) return std::unexpected(std::move(*refused));
        if (status == 0) status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto error = reply->error();
        std::optional<Error> failure;
        if (too_large) {
            failure = Error{Error::Kind::body,
                            "the response body is larger than " + std::to_string(cap >> 20) + " MiB", std::nullopt, url};
            if (cap < (std::size_t{1} << 20))
                failure->message = "the response body is larger than " + std::to_string(cap) + " bytes";
        } else if (timed_out || error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
            failure = Error{Error::Kind::timeout, "operation timed out", std::nullopt, url};
        } else if (failed_below_http(error)) {
            failure = Error{status == 0 ? Error::Kind::transport : Error::Kind::body, reply->errorString().toStdString(),
                            std::nullopt, url};
        }
        if (status == 0) {
            if (!failure) failure = Error{Error::Kind::transport, reply->errorString().toStdString(), std::nullopt, url};
            if (failure->kind == Error::Kind::body) failure->kind = Error::Kind::transport;
            return std::unexpected(std::move(*failure));
        }
        Response r;
        r.status = status;
        r.url = url;
        r.headers = headers();
        if (failure) r.body = std::unexpected(std::move(*failure));
        else r.body = buffer.toStdString();
        buffer.clear();
        return r;
    }
};

// Sends the flight's current hop and wires its reply; called again for each redirect.
void send(const std::shared_ptr<Flight>& flight) {
    Flight& f = *flight;
    const QNetworkRequest qr = f.next_request();
    QNetworkReply* reply = nullptr;
    if (f.method == "GET" && f.body.isEmpty()) reply = f.manager->get(qr);
    else reply = f.manager->sendCustomRequest(qr, f.method, f.body);
    f.reply = reply;
    f.wanted.reset();
    f.status = 0;
    f.buffer.clear();
    f.timer->setParent(reply);

    if (f.idle) {
        // Every sign of progress either way starts the wait again.
        auto restart = [timer = f.timer] { timer->start(); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, f.timer, restart);
        QObject::connect(reply, &QNetworkReply::downloadProgress, f.timer, restart);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, f.timer, restart);
    }
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [p = &f] { p->decide(); });
    QObject::connect(reply, &QIODevice::readyRead, reply, [p = &f] { p->take_bytes(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [flight] {
        Flight& f = *flight;
        if (f.finished) return;
        if (!f.too_large) f.take_bytes();
        f.reply->deleteLater();
        const bool ok = f.reply->error() == QNetworkReply::NoError && !f.timed_out && !f.too_large;
        if (ok && f.moving() && f.follow() && f.manager) {
            f.timer->setParent(nullptr);  // the old reply goes; the limit stays
            send(flight);
            return;
        }
        f.finished = true;
        auto done = std::move(f.done);
        try {
            done(f.outcome());
        } catch (...) {
            // Nothing may escape into the event loop; whoever waits on `done` learns of
            // the loss when it is released.
        }
    });
}

}  // namespace

void Client::execute(Request request, BodyWanted wanted, std::move_only_function<void(Outcome)> done) {
    const Limit limit = request.limit.value_or(Limit{Limit::Kind::total, options_.timeout});
    auto flight = std::make_shared<Flight>();
    flight->manager = manager();
    flight->tls = tls();
    flight->origin = QUrl::fromEncoded(QByteArray::fromStdString(request.url), QUrl::StrictMode);
    flight->url = flight->origin;
    flight->method = QByteArray::fromStdString(request.method);
    flight->body = QByteArray::fromStdString(request.body);
    flight->raw_headers = merged_headers(request.headers);
    flight->idle = limit.kind == Limit::Kind::idle;
    flight->wanted_fn = wanted;
    flight->cap = request.max_body ? std::min(*request.max_body, options_.max_body) : options_.max_body;
    flight->done = std::move(done);

    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
    QObject::connect(timer, &QTimer::timeout, timer, [f = flight.get()] {
        f->timed_out = true;
        f->reply->abort();
    });
    flight->timer = timer;
    send(flight);
    timer->start(limit.span);
}

}  // namespace morvane_api::http

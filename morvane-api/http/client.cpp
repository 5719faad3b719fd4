#include "morvane-api/http/client.h"

#include <algorithm>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

// What one attempt gathers while it runs.
struct Flight {
    QNetworkReply* reply = nullptr;
    Client::BodyWanted wanted_fn = nullptr;
    std::size_t cap = 0;
    std::optional<bool> wanted;
    int status = 0;
    QByteArray buffer;
    bool timed_out = false;
    bool too_large = false;
    bool finished = false;
    std::move_only_function<void(Client::Outcome)> done;

    std::vector<Header> headers() const {
        std::vector<Header> out;
        for (const auto& [name, value] : reply->rawHeaderPairs())
            out.push_back({name.toStdString(), value.toStdString(), false});
        return out;
    }

    void decide() {
        if (wanted) return;
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) return;  // no headers yet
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

    Client::Outcome outcome() {
        const std::string url = reply->url().toString(QUrl::FullyEncoded).toStdString();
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

// Same-named headers are joined into one, as HTTP allows; Qt keeps one value per name.
void set_headers(QNetworkRequest& qr, const std::vector<Header>& headers) {
    std::vector<std::pair<QByteArray, QByteArray>> merged;
    for (const auto& h : headers) {
        auto it = std::ranges::find_if(merged, [&](const auto& m) {
            return same_header_name(m.first.toStdString(), h.name);
        });
        const QByteArray value = QByteArray::fromStdString(h.value);
        if (it == merged.end()) merged.emplace_back(QByteArray::fromStdString(h.name), value);
        else it->second += ", " + value;
    }
    for (const auto& [name, value] : merged) qr.setRawHeader(name, value);
}

}  // namespace

void Client::execute(Request request, BodyWanted wanted, std::move_only_function<void(Outcome)> done) {
    QNetworkRequest qr(QUrl::fromEncoded(QByteArray::fromStdString(request.url), QUrl::StrictMode));
    set_headers(qr, request.headers);
    // Also on plain requests: a redirect to HTTPS keeps the request's set-up.
    if (const auto& tls = this->tls()) qr.setSslConfiguration(*tls);
    const Limit limit = request.limit.value_or(Limit{Limit::Kind::total, options_.timeout});

    QNetworkReply* reply = nullptr;
    if (request.method == "GET" && request.body.empty()) reply = manager()->get(qr);
    else reply = manager()->sendCustomRequest(qr, QByteArray::fromStdString(request.method),
                                              QByteArray::fromStdString(request.body));

    auto flight = std::make_shared<Flight>();
    flight->reply = reply;
    flight->wanted_fn = wanted;
    flight->cap = request.max_body ? std::min(*request.max_body, options_.max_body) : options_.max_body;
    flight->done = std::move(done);

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
    QObject::connect(timer, &QTimer::timeout, reply, [f = flight.get()] {
        f->timed_out = true;
        f->reply->abort();
    });
    timer->start(limit.span);
    if (limit.kind == Limit::Kind::idle) {
        // Every sign of progress either way starts the wait again.
        auto restart = [timer] { timer->start(); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, timer, restart);
        QObject::connect(reply, &QNetworkReply::downloadProgress, timer, restart);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, timer, restart);
    }
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [f = flight.get()] { f->decide(); });
    QObject::connect(reply, &QIODevice::readyRead, reply, [f = flight.get()] { f->take_bytes(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [flight] {
        if (flight->finished) return;
        flight->finished = true;
        if (!flight->too_large) flight->take_bytes();
        flight->reply->deleteLater();
        auto done = std::move(flight->done);
        try {
            done(flight->outcome());
        } catch (...) {
            // Nothing may escape into the event loop; whoever waits on `done` learns of
            // the loss when it is released.
        }
    });
}

}  // namespace morvane_api::http

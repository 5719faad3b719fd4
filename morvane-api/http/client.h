#pragma once

// The HTTP client that all handles of the API client share: one connection pool and
// TLS set-up, living on the network thread.

#include <QSslConfiguration>

#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "morvane-api/http/error.h"
#include "morvane-api/http/request.h"
#include "morvane-api/http/response.h"

class QNetworkAccessManager;

namespace morvane_api::http {

struct Options {
    // Total time per request, from connecting until the whole body has arrived,
    // unless the request sets its own limit.
    std::chrono::milliseconds timeout{10'000};
    // A larger body fails the request rather than filling memory.
    std::size_t max_body = std::size_t{64} << 20;
    // None: Qt's own TLS set-up, unless `tls_source` gives one.
    std::optional<QSslConfiguration> tls;
    // Called once, on the network thread before the client's first request, when
    // `tls` is none; its answer stands for the rest of the client's life. Set-ups
    // that parse many certificates come this way, so that making a client costs
    // nothing.
    std::function<std::optional<QSslConfiguration>()> tls_source;
};

class Client {
public:
    // The outcome of one attempt: a response whose body was gathered (or failed to
    // be), or an error when no response arrived.
    using Outcome = std::expected<Response, Error>;
    // Asked once the status and headers are in: false leaves the body unread (its
    // bytes are dropped as they come, so the connection stays usable).
    using BodyWanted = bool (*)(int status, const std::vector<Header>& headers);

    static std::expected<std::shared_ptr<Client>, Error> build(Options options = {});
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    const Options& options() const { return options_; }

    // Sends `request` and calls `done` with the outcome, both on the network thread
    // (call it there). `done` is called exactly once unless the attempt is lost with
    // the client itself.
    void execute(Request request, BodyWanted wanted, std::move_only_function<void(Outcome)> done);

private:
    explicit Client(Options options) : options_(std::move(options)) {}
    QNetworkAccessManager* manager();
    const std::optional<QSslConfiguration>& tls();

    Options options_;
    std::once_flag tls_once_;
    std::optional<QSslConfiguration> tls_;
    QNetworkAccessManager* manager_ = nullptr;  // made on the network thread on first use
};

}  // namespace morvane_api::http

#pragma once

// The HTTP client that all handles of the API client share: one connection pool and
// TLS set-up, living on the network thread.

#include <QSslConfiguration>

#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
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
    // None: Qt's own TLS set-up.
    std::optional<QSslConfiguration> tls;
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

    Options options_;
    QNetworkAccessManager* manager_ = nullptr;  // made on the network thread on first use
};

}  // namespace morvane_api::http

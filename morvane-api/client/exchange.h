#pragma once

// One server exchange, run on the network thread: a spare copy for one repeat, the
// CSRF step, the attempt, one repeat when the answer refused the CSRF stamp, the
// decode step, one log record, then the two update reactions.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "morvane-api/client/error.h"
#include "morvane-api/client/logging.h"
#include "morvane-api/client/runtime.h"
#include "morvane-api/http/client.h"

namespace morvane_api::client {

// Turns the final response into the result. `wants_body` is asked once the status
// and headers are in; a body it declines is never gathered.
template <class R>
struct Decoder {
    http::Client::BodyWanted wants_body = nullptr;
    std::move_only_function<Result<R>(http::Response&&)> decode;
};

// What a task takes from the client handle; no reference to the handle itself.
struct ExchangeParts {
    http::Request request;
    std::string base;
    std::shared_ptr<http::Client> http;
    std::shared_ptr<std::atomic<bool>> app_outdated;
    std::shared_ptr<runtime::WatchSender> update_refusals;
    bool signed_in = false;
};

// The final outcome and what the log needs of the request.
struct Attempted {
    std::string method;
    std::string path;
    std::chrono::steady_clock::time_point started;
    http::Client::Outcome outcome;
    std::shared_ptr<std::atomic<bool>> app_outdated;
    std::shared_ptr<runtime::WatchSender> update_refusals;
};

// Sends, repeating once on a CSRF refusal; `done` gets the final outcome on the
// network thread.
void attempt(ExchangeParts parts, http::Client::BodyWanted wants_body, std::move_only_function<void(Attempted)> done);

// The reactions of the whole client to a refusal: "app_update_required" marks the
// app outdated; it and "game_type_update_required" advance the update counter,
// except for the game-type list itself.
void react_to_refusal(const Error& error, std::string_view path, std::atomic<bool>& app_outdated,
                      runtime::WatchSender& update_refusals);

template <class R>
void run_exchange(ExchangeParts parts, Decoder<R> decoder, runtime::Completer<Result<R>> completer) {
    const auto wants = decoder.wants_body;
    attempt(std::move(parts), wants,
            [decoder = std::move(decoder), completer = std::move(completer)](Attempted a) mutable {
                try {
                    std::optional<std::uint16_t> status;
                    std::optional<Result<R>> result;
                    if (!a.outcome) {
                        result.emplace(std::unexpected(Error(std::move(a.outcome.error()))));
                    } else {
                        status = static_cast<std::uint16_t>(a.outcome->status);
                        result.emplace(decoder.decode(std::move(*a.outcome)));
                    }
                    logged(a.method, a.path, a.started, status, *result);
                    if (!*result) react_to_refusal(result->error(), a.path, *a.app_outdated, *a.update_refusals);
                    completer.complete(std::move(*result));
                } catch (...) {
                    // A failing step ends the task without a result; nothing is logged.
                    auto gone = std::move(completer);
                }
            });
}

}  // namespace morvane_api::client

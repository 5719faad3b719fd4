/*
 * Carries one request to the server and sends it a second time when the answer refuses its CSRF
 * stamp. The state of an exchange lives in one shared Task, which the callbacks given to the HTTP
 * client keep alive until finish hands the outcome to the caller. The update reactions are a
 * separate step, taken on the error decoded from that outcome.
 */
#include "morvane-api/client/exchange.h"

#include "morvane-api/client/paths.h"
#include "morvane-api/client/session.h"

namespace morvane_api::client {

namespace {

struct Task {
    ExchangeParts parts;
    http::Client::BodyWanted wants_body;
    std::optional<http::Request> spare;
    std::move_only_function<void(Attempted)> done;
    std::string method;
    std::string path;
    std::chrono::steady_clock::time_point started;
};

// Empties the task as it goes, so it may run once per task; each path through the callbacks leads
// to one call.
void finish(const std::shared_ptr<Task>& t, http::Client::Outcome outcome) {
    auto done = std::move(t->done);
    done(Attempted{std::move(t->method), std::move(t->path), t->started, std::move(outcome),
                   std::move(t->parts.app_outdated), std::move(t->parts.update_refusals)});
}

}  // namespace

void attempt(ExchangeParts parts, http::Client::BodyWanted wants_body, std::move_only_function<void(Attempted)> done) {
    auto t = std::make_shared<Task>();
    t->parts = std::move(parts);
    t->wants_body = wants_body;
    t->done = std::move(done);
    // Bodies are always held in memory here, so the spare copy always exists.
    t->spare = t->parts.request;

    // Stamping consumes the request, so the spare is copied before it. The spare lacks this stamp,
    // and a repeat gets a fresh one.
    auto request = session::Csrf{t->parts.base, t->parts.http, t->parts.signed_in}.stamped(std::move(t->parts.request));
    t->method = request.method;
    t->path = url_path(request.url);
    t->started = std::chrono::steady_clock::now();

    auto http = t->parts.http;
    http->execute(std::move(request), wants_body, [t](http::Client::Outcome first) mutable {
        // A transport failure has no headers to check and is not repeated. The second answer is
        // not checked again, so two sends are the limit.
        const bool repeat = first && t->spare && session::csrf_refused(first->headers);
        if (!repeat) {
            t->spare.reset();
            finish(t, std::move(first));
            return;
        }
        // The refused answer is held, unread, until the repeat's outcome is in.
        auto refused_answer = std::make_shared<http::Response>(std::move(*first));
        auto again = session::Csrf{std::move(t->parts.base), t->parts.http, t->parts.signed_in}.stamped(std::move(*t->spare));
        t->spare.reset();
        auto http = t->parts.http;
        http->execute(std::move(again), t->wants_body, [t, refused_answer](http::Client::Outcome second) mutable {
            refused_answer.reset();
            finish(t, std::move(second));
        });
    });
}

void react_to_refusal(const Error& error, std::string_view path, std::atomic<bool>& app_outdated,
                      runtime::WatchSender& update_refusals) {
    const auto* server = error.get<Error::Server>();
    if (!server) return;
    const bool app = server->code == "app_update_required";
    const bool game_type = server->code == "game_type_update_required";
    // Set before the counter advances, and also for the game-type list, which leaves the counter
    // alone.
    if (app) app_outdated.store(true, std::memory_order_release);
    if ((app || game_type) && !path.ends_with("/game-types"))
        update_refusals.modify([](std::uint64_t n) { return n + 1; });  // wraps after the largest value
}

}  // namespace morvane_api::client

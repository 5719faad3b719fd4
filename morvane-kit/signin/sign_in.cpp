/*
 * Turns a sign-in into compact JSON text and back, and keeps the blocking calls on the secret
 * places off the caller's thread. Each store operation becomes a job in the queue of Shared; post
 * starts a detached thread when none is running, and drain runs the jobs one by one until the
 * queue is empty. A read gets its answer through a promise that its job owns, so a job that ends
 * by an exception reaches the waiting caller as a broken promise.
 */
#include "morvane-kit/signin/sign_in.h"

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "morvane-api/json/reader.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/log/log.h"

namespace morvane_kit::sign_in {

namespace {

namespace log = morvane_api::log;

constexpr std::string_view target = "morvane_kit::sign_in";

void warn(std::string_view message, std::vector<log::Field> fields) {
    log::write({log::Level::warn, target, message, std::move(fields)});
}

}  // namespace

// Owned jointly by the store and its worker thread, so a store destroyed while jobs are queued
// leaves the worker with valid places and a valid queue. The mutex guards jobs and running; places
// is const and needs no lock.
struct Store::Shared {
    explicit Shared(secret::Places p) : places(std::move(p)) {}
    const secret::Places places;
    std::mutex m;
    std::deque<std::move_only_function<void()>> jobs;
    bool running = false;
};

namespace {

using Shared = Store::Shared;

void drain(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        // Declared inside the loop but outside the lock, so a finished job and its captures are
        // destroyed before the next one is taken, without holding the mutex.
        std::move_only_function<void()> job;
        {
            // The empty check and the clearing of running share one lock. A concurrent post either
            // queues before the check and is served here, or finds running false and starts a new
            // worker; no job is stranded between the two.
            std::lock_guard lock(shared->m);
            if (shared->jobs.empty()) {
                shared->running = false;
                return;
            }
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
        }
        // A job that fails drops its promise, which its waiter sees as no answer.
        try {
            job();
        } catch (...) {
        }
    }
}

// Queues the job; the worker starts when there was none. Jobs that could not get a
// worker stay queued for the next post.
void post(const std::shared_ptr<Shared>& shared, std::move_only_function<void()> job) {
    {
        std::lock_guard lock(shared->m);
        shared->jobs.push_back(std::move(job));
        if (shared->running) return;
        // Set before the thread exists, so a second post arriving meanwhile queues its job without
        // starting another worker, which would break the one-at-a-time order.
        shared->running = true;
    }
    try {
        std::thread([shared] { drain(shared); }).detach();
    } catch (const std::system_error& e) {
        {
            std::lock_guard lock(shared->m);
            shared->running = false;
        }
        warn("sign-in worker not started", {{"error", std::string(e.what())}});
    }
}

// Text that is kept but cannot be parsed counts the same as nothing kept.
std::optional<SignIn> read_now(const secret::Places& places, std::string_view server) {
    auto text = secret::read(places, server);
    if (!text) return std::nullopt;
    return from_text(*text);
}

template <class T>
std::future<T> queued(const std::shared_ptr<Shared>& shared, std::move_only_function<T(const secret::Places&)> work) {
    std::promise<T> promise;
    auto future = promise.get_future();
    // The job holds a plain pointer to places: a shared_ptr to Shared inside its own queue would
    // be a cycle. The pointer stays valid because drain's thread holds Shared while it runs the
    // job.
    post(shared, [promise = std::move(promise), work = std::move(work), places = &shared->places]() mutable {
        promise.set_value(work(*places));
    });
    return future;
}

}  // namespace

std::optional<std::string> kept_text(const SignIn& sign_in) {
    morvane_api::json::Writer w;
    w.begin_object().key("token").string(sign_in.token).key("player_id").string(sign_in.player_id).end_object();
    auto written = std::move(w).finish();
    if (!written) return std::nullopt;
    return std::move(*written);
}

std::optional<SignIn> from_text(std::string_view text) {
    morvane_api::json::Reader r(text);
    std::optional<std::string> token;
    std::optional<std::string> player_id;
    bool first = true;
    bool done = false;
    switch (r.peek()) {
    case '{': {
        if (!r.begin_object()) return std::nullopt;
        std::string_view key;
        for (;;) {
            if (!r.next_key(first, done, key)) return std::nullopt;
            if (done) break;
            // A null slot marks a member to skip, such as "x" in
            // {"x":1,"token":"t","player_id":"p"}.
            std::optional<std::string>* slot = key == "token" ? &token : key == "player_id" ? &player_id : nullptr;
            if (!r.colon()) return std::nullopt;
            if (!slot) {
                if (!r.skip_value()) return std::nullopt;
                continue;
            }
            if (slot->has_value()) return std::nullopt;
            std::string value;
            if (!r.read_string(value)) return std::nullopt;
            *slot = std::move(value);
        }
        break;
    }
    case '[': {
        if (!r.begin_array()) return std::nullopt;
        // Position decides the meaning: ["t","p"] gives token "t" and player_id "p".
        for (auto* slot : {&token, &player_id}) {
            if (!r.next_element(first, done) || done) return std::nullopt;
            std::string value;
            if (!r.read_string(value)) return std::nullopt;
            *slot = std::move(value);
        }
        if (!r.end_fixed_array()) return std::nullopt;
        break;
    }
    default:
        return std::nullopt;
    }
    if (!r.finish() || !token || !player_id || token->empty() || player_id->empty()) return std::nullopt;
    return SignIn{.player_id = std::move(*player_id), .token = std::move(*token)};
}

Store::Store() : Store(secret::desktop()) {}

Store::Store(secret::Places places) : shared_(std::make_shared<Shared>(std::move(places))) {}

void Store::keep(std::string_view server, const SignIn& sign_in) const {
    auto text = kept_text(sign_in);
    if (!text) {
        // Nothing that could not be read back replaces what is kept.
        warn("sign-in not kept", {{"server", std::string(server)}, {"error", std::string("the sign-in is not UTF-8 text")}});
        return;
    }
    // The job owns copies of the key and text, since the caller's views may be gone when it runs.
    post(shared_, [key = std::string(server), text = std::move(*text), places = &shared_->places] {
        if (auto written = secret::write(*places, key, text); !written)
            warn("sign-in not kept", {{"server", key}, {"error", written.error()}});
    });
}

void Store::forget(std::string_view server) const {
    post(shared_, [key = std::string(server), places = &shared_->places] { secret::remove(*places, key); });
}

std::optional<SignIn> Store::stored(std::string_view server) const {
    auto answer = queued<std::optional<SignIn>>(
        shared_, [key = std::string(server)](const secret::Places& places) { return read_now(places, key); });
    try {
        return answer.get();
    } catch (const std::future_error&) {
        return std::nullopt;
    }
}

std::optional<SignIn> Store::stored_within(std::string_view server, std::chrono::milliseconds wait) const {
    auto answer = queued<std::optional<SignIn>>(
        shared_, [key = std::string(server)](const secret::Places& places) { return read_now(places, key); });
    // On a timeout the job still runs later; dropping a future that came from a promise does not
    // block.
    if (answer.wait_for(wait) == std::future_status::ready) {
        try {
            return answer.get();
        } catch (const std::future_error&) {
            // The reading ended without an answer: the same as none in time.
        }
    }
    // Whole seconds, cut down: 1500 ms is logged as 1 and 250 ms as 0. A negative wait becomes 0
    // before the unsigned cast.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    warn("kept sign-in not read in time", {{"wait", static_cast<std::uint64_t>(seconds < 0 ? 0 : seconds)}});
    return std::nullopt;
}

bool Store::settle(std::chrono::milliseconds wait) const {
    // An empty job serves as a marker: the queue is first in, first out, so its answer means the
    // jobs before it have ended, failed ones included.
    auto done = queued<bool>(shared_, [](const secret::Places&) { return true; });
    return done.wait_for(wait) == std::future_status::ready;
}

const Store& kept() {
    // Never destroyed: its worker may still run while the program ends.
    static const Store* store = new Store();
    return *store;
}

}  // namespace morvane_kit::sign_in

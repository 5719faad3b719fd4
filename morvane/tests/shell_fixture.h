/*
 * Builds a shell whose server, timers, clocks and secrets belong to the test. Fixture owns these
 * parts, setup puts them into a Setup, and make joins that with a client aimed at the fake server.
 * Answers go onto the server before make, because the shell starts reading its sign-in and loading
 * players by itself. After that a test waits on ShellProbe::settled before it arranges private
 * state. The fixture has to outlive the shells it makes.
 */
#pragma once

// What the shell tests share: a desktop of their own, a fake server, a kept sign-in
// store over a file of the test's (or the places a test gives), timers the test
// steps, and a look at the shell's private state.

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <atomic>
#include <thread>
#include <string>

#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/signin/keyring.h"
#include "morvane-kit/signin/secret.h"
#include "morvane-kit/signin/sign_in.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/shell/shell.h"
#include "testing/fake_server.h"

namespace morvane::shell {

// The tests read and arrange the shell's private state through this.
struct ShellProbe {
    // These accessors hand out references into the shell, so a write through them changes it at
    // once, and the shell isn't told; the window fixtures call its notify afterwards.
    static Shell::Session& session(Shell& s) { return s.session_; }
    static std::vector<types::Player>& known_players(Shell& s) { return s.known_players_; }
    static std::vector<types::GameType>& game_types(Shell& s) { return s.game_types_; }
    static std::optional<app_link::Route>& route(Shell& s) { return s.route_; }
    static std::unique_ptr<QObject>& sign_in_window(Shell& s) { return s.sign_in_window_; }
    static TaskSlot& window_task(Shell& s) { return s.window_task_; }
    static TaskSlot& players_task(Shell& s) { return s.players_task_; }
    static TaskSlot& players_refresh_task(Shell& s) { return s.players_refresh_task_; }
    static logos::Logos<ui::Image>& pictures(Shell& s) { return s.pictures_; }
    // The kept sign-in read and the players load it starts have both ended.
    static bool settled(Shell& s) { return !s.session_.sign_in_task.running() && !s.players_task_.running(); }
    static bool window_active(Shell& s) { return s.window_active_; }
    static bool& window_active_ref(Shell& s) { return s.window_active_; }
    static Client& client(Shell& s) { return s.client_; }
};

}  // namespace morvane::shell

namespace shell_fixture {

using namespace std::chrono_literals;
namespace shell = morvane::shell;
namespace sign_in = morvane_kit::sign_in;

// A keyring item store in memory that counts what it is asked.
class MemoryService final : public sign_in::keyring::Service {
public:
    // Kept apart from the service, because a new service is made at each opening: the secrets and
    // counts outlive it, and the test can look at them. The counters are atomic so that they can
    // be read while another thread is at work.
    struct Items {
        std::map<std::string, std::string> secrets;
        std::atomic<int> removes{0};
        std::atomic<int> writes{0};
        std::chrono::milliseconds delay{0};
    };
    explicit MemoryService(std::shared_ptr<Items> items) : items_(std::move(items)) {}
    std::expected<std::string, sign_in::keyring::Failure> get(std::string_view server) override {
        // Blocks the calling thread, so a test can hold a sign-in read open for a while. Writes
        // and removals aren't delayed.
        std::this_thread::sleep_for(items_->delay);
        auto it = items_->secrets.find(std::string(server));
        // A server without a secret is a failure, never an empty string, so a caller can tell the
        // two apart.
        if (it == items_->secrets.end()) return std::unexpected(sign_in::keyring::Failure{"no item", true});
        return it->second;
    }
    std::expected<void, std::string> write(std::string_view server, std::string_view secret) override {
        ++items_->writes;
        items_->secrets[std::string(server)] = std::string(secret);
        return {};
    }
    std::expected<void, sign_in::keyring::Failure> remove(std::string_view server) override {
        // Counts the requests, not the secrets lost: removing one that isn't there succeeds and is
        // counted too.
        ++items_->removes;
        items_->secrets.erase(std::string(server));
        return {};
    }

private:
    std::shared_ptr<Items> items_;
};

inline sign_in::secret::Places memory_places(std::shared_ptr<MemoryService::Items> items) {
    // The lambda keeps its own share of the items, so they stay alive as long as the places do. A
    // second shell made on the same items finds what the first one wrote.
    return {[items]() -> std::expected<std::unique_ptr<sign_in::keyring::Service>, std::string> {
                return std::make_unique<MemoryService>(items);
            },
            std::nullopt};
}

// An answer of the server's envelope: its data, or a refusal with a code.
inline morvane_testing::Reply data(QByteArray json, int delay_ms = 0) {
    morvane_testing::Reply r;
    r.headers = {{"content-type", "application/json"}};
    // The text is pasted in as it stands, so it must be valid JSON by itself: "[]" gives
    // {"success":true,"data":[]}, and a string needs its own quotes.
    r.body = R"({"success":true,"data":)" + json + "}";
    r.delay_ms = delay_ms;
    return r;
}
inline morvane_testing::Reply refusal(QByteArray code, int status = 200) {
    morvane_testing::Reply r;
    // By default the refusal comes with status 200, so it shows in the body's "success" and "code"
    // alone; a test after a failing HTTP status passes one.
    r.status = status;
    r.headers = {{"content-type", "application/json"}};
    r.body = R"({"success":false,"code":")" + code + R"(","error":"refused: )" + code + R"("})";
    return r;
}

// The clock is declared ahead of the timers and the wall clock, which are built on it; members are
// initialised in the order they are declared.
struct Fixture {
    kit_fixture::Desk desk;
    morvane_testing::FakeServer server;
    morvane_kit::FakeClock clock;
    morvane_kit::FakeTimers timers{clock};
    // Starts at 2026-12-31T00:00:00Z, so times shown in a test don't depend on the day it runs.
    morvane_kit::FakeWallClock wall{clock, morvane_api::json::Timestamp{date::sys_seconds{std::chrono::seconds{1798675200}}, 0}};
    std::shared_ptr<MemoryService::Items> items = std::make_shared<MemoryService::Items>();

    // The server is started first, as base and setup build their addresses from it.
    Fixture() { server.start(); }

    // Empty answers for everything a games load asks, so that it lands without a failure.
    void answer_empty_lists() {
        // The shapes differ on purpose: the games lists and the game types are objects, one's own
        // open games an array, and the search an object with its count.
        server.answer("GET", "/games/active", data("{}"));
        server.answer("GET", "/games/completed", data("{}"));
        server.answer("GET", "/open-games/mine", data("[]"));
        server.answer("GET", "/game-types", data("{}"));
        server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        server.answer("GET", "/open-games/counts", data("{}"));
    }

    // The closing slash is cut off, so that a path beginning with "/" can be joined on without
    // doubling it.
    std::string base() const { return server.url("/").toString().chopped(1).toStdString(); }

    morvane_api::client::Client client(std::optional<std::string> token = std::nullopt) const {
        auto c = morvane_api::client::Client::create(base());
        if (!c) qFatal("no client");
        // Without a token the client stays signed out.
        return token ? std::move(*c).signed_in(*token) : std::move(*c);
    }

    shell::Shell::Setup setup(std::optional<sign_in::secret::Places> places = std::nullopt) {
        shell::Shell::Setup s;
        s.kept = sign_in::Store(places ? std::move(*places) : memory_places(items));
        // The timers and the wall clock are handed over as pointers into this fixture, so neither
        // a Setup nor its shell may be used once the fixture is gone.
        s.timers = &timers;
        s.wall_clock = &wall;
        s.feed = server.url("/appcast.xml").toString().toStdString();
        return s;
    }

    std::unique_ptr<shell::Shell> make(std::optional<std::string> token = std::nullopt,
                                       std::optional<shell::Shell::Setup> given = std::nullopt) {
        // A given setup replaces the default one as a whole. To change a single part, take the
        // result of setup, alter it and pass it in, as the window fixtures do.
        auto s = std::make_unique<shell::Shell>(client(token), desk.context, given ? std::move(*given) : setup());
        return s;
    }
};

}  // namespace shell_fixture

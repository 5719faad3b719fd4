#pragma once

// The application's handle on the live channel, the events it receives and the
// Typist through which views send signals. The connection itself lives on the
// network thread (native.h); the two sides share only the two queues.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morvane-api/client/live/channel.h"
#include "morvane-api/client/live/hint.h"
#include "morvane-api/client/live/signal.h"
#include "morvane-api/types/client_declaration.h"

class QObject;

namespace morvane_api::live {

namespace live_event_kinds {
struct Connected {
    bool operator==(const Connected&) const = default;
};
struct Hint {
    ::morvane_api::live::Hint hint;
    bool operator==(const Hint&) const = default;
};
struct Disconnected {
    bool operator==(const Disconnected&) const = default;
};
struct SignedOut {
    bool operator==(const SignedOut&) const = default;
};
}  // namespace live_event_kinds

struct LiveEvent {
    using Connected = live_event_kinds::Connected;
    using Hint = live_event_kinds::Hint;
    using Disconnected = live_event_kinds::Disconnected;
    using SignedOut = live_event_kinds::SignedOut;
    std::variant<Connected, Hint, Disconnected, SignedOut> kind;
    bool operator==(const LiveEvent&) const = default;
};

// Puts signals on the queue; keeps no state and never waits. After the connection's
// task has ended its signals go nowhere.
class Typist {
public:
    explicit Typist(Sender<Signal> sender) : signals_(std::move(sender)) {}
    void typing(std::string_view game_id) const { signals_.send({Signal::Typing{std::string(game_id)}}); }
    void typing_in_chat(std::string_view chat_id) const {
        signals_.send({Signal::TypingInChat{std::string(chat_id)}});
    }
    void here(std::optional<std::string_view> game_id) const {
        signals_.send({Signal::Here{game_id ? std::optional<std::string>(std::string(*game_id)) : std::nullopt}});
    }
    void draft(std::string_view game_id, const json::Json& draft) const {
        signals_.send({Signal::Draft{std::string(game_id), draft}});
    }

private:
    Sender<Signal> signals_;
};

// How the session's fixed times pass in real time; tests shrink them.
struct Timing {
    std::function<std::chrono::milliseconds(std::chrono::seconds)> real = [](std::chrono::seconds s) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(s);
    };
    // The client's own pings keep the read window open while the server answers them
    // (Qt reports no pings from the server). Zero: no pings.
    std::chrono::seconds ping_every{10};
    // The longest an attempt may take from its start to the server's answer to the
    // upgrade: a proxy or a server that takes the connection and never answers would
    // otherwise hold it for ever. Real time, not shrunk by `real`: tests that hurry the
    // session still leave a loaded machine its pace for the handshake. Zero: no limit.
    std::chrono::milliseconds connect_within{10'000};
};

struct Live {
    Receiver<LiveEvent> events;
    Sender<Signal> signal_sender;  // "signals" is taken by Qt

    // Starts the connection's task on the network thread and returns at once.
    static Live connect(std::string_view base, std::shared_ptr<const std::string> token,
                        std::shared_ptr<const declaration::Declaration> declaration, Timing timing = {});

    Typist typist() const { return Typist(signal_sender); }

    // Hands each event to `on_event` on `context`'s thread (where `context` must live),
    // in order, and calls `on_end` once when the task has ended and nothing is left.
    void listen(QObject* context, std::function<void(LiveEvent)> on_event, std::function<void()> on_end = {});
};

}  // namespace morvane_api::live

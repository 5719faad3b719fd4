#pragma once

// Links on their way to the shell: any number of senders on any thread, one receiver
// on the UI thread, first in first out, without bound. The channel closes when the
// receiver or the last sender is gone; a send on a closed channel fails.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace morvane::links {

namespace detail {
struct State {
    std::mutex lock;
    std::deque<std::string> queue;
    int senders = 0;
    bool receiver = true;
    std::function<void()> wake;  // called after each send, on the sender's thread
};
struct SenderToken {
    explicit SenderToken(std::shared_ptr<State> s);
    ~SenderToken();
    std::shared_ptr<State> state;
};
}  // namespace detail

class Sender {
public:
    // False, and the text dropped, when the receiver is gone.
    bool send(std::string text) const;

private:
    friend class Receiver;
    friend struct Channel;
    explicit Sender(std::shared_ptr<detail::SenderToken> token) : token_(std::move(token)) {}
    std::shared_ptr<detail::SenderToken> token_;
};

class Receiver {
public:
    Receiver(Receiver&&) = default;
    Receiver& operator=(Receiver&&) = default;
    ~Receiver();

    // The next text, if one is waiting.
    std::optional<std::string> take();
    // True once every sender is gone and nothing waits.
    bool finished();
    // Runs after each send; it must only post to the receiver's thread.
    void on_send(std::function<void()> wake);

private:
    friend struct Channel;
    explicit Receiver(std::shared_ptr<detail::State> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::State> state_;
};

struct Channel {
    static std::pair<Sender, Receiver> make();
};

}  // namespace morvane::links

#pragma once

// Unbounded queues between the UI thread and the network thread: any number of
// senders, one receiver. Nobody ever waits for room. Each side may leave a callback
// that the other side's actions trigger; callbacks run under the queue's lock, so
// they must only post (a queued call), never touch the queue.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace morvane_api::live {

namespace detail {
template <class T>
struct ChannelState {
    std::mutex m;
    std::deque<T> queue;
    std::size_t senders = 1;
    bool receiver_gone = false;
    std::function<void()> wake;           // for the receiver: a value came, or the last sender left
    std::function<void()> receiver_left;  // for the senders: the receiver is gone
};
}  // namespace detail

template <class T>
class Receiver;

template <class T>
class Sender {
public:
    Sender(const Sender& o) : s_(o.s_) {
        if (s_) {
            std::lock_guard lock(s_->m);
            ++s_->senders;
        }
    }
    Sender(Sender&& o) noexcept : s_(std::move(o.s_)) {}
    Sender& operator=(Sender o) noexcept {
        release();
        s_ = std::move(o.s_);
        return *this;
    }
    ~Sender() { release(); }

    // False when the receiver is gone; the value is then dropped.
    bool send(T value) const {
        if (!s_) return false;
        std::lock_guard lock(s_->m);
        if (s_->receiver_gone) return false;
        s_->queue.push_back(std::move(value));
        if (s_->wake) s_->wake();
        return true;
    }
    bool receiver_closed() const {
        if (!s_) return true;
        std::lock_guard lock(s_->m);
        return s_->receiver_gone;
    }
    // Called once the receiver goes (at once when it has gone already); an empty
    // function forgets it. Only one such callback is kept.
    void on_receiver_closed(std::function<void()> fn) const {
        std::lock_guard lock(s_->m);
        s_->receiver_left = std::move(fn);
        if (s_->receiver_gone && s_->receiver_left) s_->receiver_left();
    }

private:
    template <class U>
    friend std::pair<Sender<U>, Receiver<U>> channel();
    explicit Sender(std::shared_ptr<detail::ChannelState<T>> s) : s_(std::move(s)) {}
    void release() noexcept {
        if (!s_) return;
        {
            std::lock_guard lock(s_->m);
            if (--s_->senders == 0 && s_->wake) s_->wake();
        }
        s_.reset();
    }
    std::shared_ptr<detail::ChannelState<T>> s_;
};

template <class T>
class Receiver {
public:
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&& o) noexcept {
        close();
        s_ = std::move(o.s_);
        return *this;
    }
    Receiver(const Receiver&) = delete;
    ~Receiver() { close(); }

    // The next queued value; none when nothing is queued, and then `ended` tells
    // whether every sender is gone as well.
    std::optional<T> try_receive(bool* ended = nullptr) {
        if (ended) *ended = !s_;
        if (!s_) return std::nullopt;
        std::lock_guard lock(s_->m);
        if (!s_->queue.empty()) {
            T v = std::move(s_->queue.front());
            s_->queue.pop_front();
            return v;
        }
        if (ended) *ended = s_->senders == 0;
        return std::nullopt;
    }
    // Called after every send and when the last sender leaves; also once now, so that
    // what is queued already is not missed. An empty function forgets it.
    void on_wake(std::function<void()> fn) {
        if (!s_) return;
        std::lock_guard lock(s_->m);
        s_->wake = std::move(fn);
        if (s_->wake) s_->wake();
    }
    // Drops what is queued and makes every later send fail.
    void close() noexcept {
        if (!s_) return;
        {
            std::lock_guard lock(s_->m);
            s_->receiver_gone = true;
            s_->queue.clear();
            s_->wake = nullptr;
            if (s_->receiver_left) s_->receiver_left();
        }
        s_.reset();
    }

private:
    template <class U>
    friend std::pair<Sender<U>, Receiver<U>> channel();
    explicit Receiver(std::shared_ptr<detail::ChannelState<T>> s) : s_(std::move(s)) {}
    std::shared_ptr<detail::ChannelState<T>> s_;
};

template <class T>
std::pair<Sender<T>, Receiver<T>> channel() {
    auto s = std::make_shared<detail::ChannelState<T>>();
    return {Sender<T>(s), Receiver<T>(s)};
}

}  // namespace morvane_api::live

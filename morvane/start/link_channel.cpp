/*
 * Carries texts from any thread to one receiver through a shared State, whose queue, counts and
 * wake callback are touched under its mutex. Copies of a Sender share one SenderToken, so a sender
 * is counted out when the last copy goes.
 */
#include "morvane/start/link_channel.h"

namespace morvane::links {

namespace detail {

SenderToken::SenderToken(std::shared_ptr<State> s) : state(std::move(s)) {
    std::lock_guard lock(state->lock);
    ++state->senders;
}

SenderToken::~SenderToken() {
    std::function<void()> wake;
    {
        std::lock_guard lock(state->lock);
        --state->senders;
        if (state->senders == 0) wake = state->wake;  // lets the receiver see the end
    }
    if (wake) wake();
}

}  // namespace detail

bool Sender::send(std::string text) const {
    std::function<void()> wake;
    {
        std::lock_guard lock(token_->state->lock);
        if (!token_->state->receiver) return false;
        token_->state->queue.push_back(std::move(text));
        wake = token_->state->wake;
    }
    // Runs after the lock is released: a wake that called take() or finished() directly would
    // otherwise lock the same mutex twice.
    if (wake) wake();
    return true;
}

Receiver::~Receiver() {
    // A moved-from receiver has no state and must not close the channel its successor serves.
    if (!state_) return;
    std::lock_guard lock(state_->lock);
    state_->receiver = false;
    state_->queue.clear();
    state_->wake = nullptr;
}

std::optional<std::string> Receiver::take() {
    std::lock_guard lock(state_->lock);
    if (state_->queue.empty()) return std::nullopt;
    std::string text = std::move(state_->queue.front());
    state_->queue.pop_front();
    return text;
}

bool Receiver::finished() {
    std::lock_guard lock(state_->lock);
    return state_->senders == 0 && state_->queue.empty();
}

void Receiver::on_send(std::function<void()> wake) {
    std::lock_guard lock(state_->lock);
    state_->wake = std::move(wake);
}

std::pair<Sender, Receiver> Channel::make() {
    auto state = std::make_shared<detail::State>();
    // The token copies the state pointer, so this comes before the move below.
    Sender sender(std::make_shared<detail::SenderToken>(state));
    return {std::move(sender), Receiver(std::move(state))};
}

}  // namespace morvane::links

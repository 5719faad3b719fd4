#pragma once

// The rules by which the holders of a Typist keep the live traffic low: typing at most
// once per 3 s per view, presence only when it changes, a draft only when it differs
// from the last one sent. A Typist itself sends every call. Times are passed in, so
// that the caller's clock (or a test's) decides.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "morvane-api/client/live/live.h"
#include "morvane-api/json/value.h"

namespace morvane_api::live {

// One per chat input (a game screen's, each friend or group chat view's).
class TypingWindow {
public:
    using Clock = std::chrono::steady_clock;
    // True when this change of the input's text should send a typing signal: there is
    // text besides white space, and none was sent yet or 3 whole seconds have passed.
    bool on_text(std::string_view text, Clock::time_point now);

private:
    std::optional<Clock::time_point> last_;
};

// The home shell's presence: what it announced last, forgotten on a new channel.
class PresenceAnnouncer {
public:
    // Called at every redraw with the open game screen's game (none without one).
    void on_redraw(const Typist* typist, std::optional<std::string_view> game_id);
    void reset() { last_.reset(); }

private:
    std::optional<std::string> last_;
};

// A game screen's shared move in progress.
class DraftAnnouncer {
public:
    // Called whenever the table reports a change, with the move it shares (none when
    // it shares nothing).
    void on_change(const Typist* typist, std::string_view game_id, const json::Json* shared);

private:
    std::optional<json::Json> last_;
};

}  // namespace morvane_api::live

#pragma once

// The live channel's pure rules: where it connects, which header texts may go out,
// how long to wait before the next attempt, and how a close is worded in the log.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane_api::live {

// "https://" becomes "wss://", "http://" becomes "ws://" (exact, case-sensitive),
// anything else stays; then "/live" is appended as is.
std::string live_url(std::string_view base);

}  // namespace morvane_api::live

namespace morvane_api::live::native {

inline constexpr std::chrono::seconds read_window{20};
inline constexpr std::chrono::seconds wait_after_connected{1};
inline constexpr std::chrono::seconds longest_wait{30};
inline constexpr int signed_out_status = 401;
inline constexpr std::uint16_t signed_out_close_code = 4401;
// The largest message, and frame, the channel takes in. Hints are small JSON objects
// of a few hundred bytes; a thousand times that still fits, while a message over it
// (held once as bytes, once as text and once read) cannot take much memory. Qt's
// own default is 2 GiB; the HTTP client's body limit is 64 MiB, for whole downloads.
inline constexpr std::uint64_t max_message = std::uint64_t{1} << 20;

// A header value goes out only when every byte is a tab or printable ASCII.
bool header_text_ok(std::string_view value);

// The wait after the n-th consecutive failed attempt: 2^n s, at most 30 s.
std::chrono::seconds wait_after_failures(std::uint32_t failures);

// The run loop's back-off: the failure count and the wait an attempt's outcome gives.
enum class Outcome : std::uint8_t { not_connected, ended_after_connecting, signed_out };
struct Backoff {
    std::uint32_t failures = 0;
    // None after signed out: the task ends.
    std::optional<std::chrono::seconds> after(Outcome outcome);
};

// "closed 1000 bye"; an empty reason leaves the trailing space.
std::string close_reason(std::uint16_t code, std::string_view reason);
// "nothing heard for 20 s"
std::string silence_reason();
// "no answer within 10 s" (or "… 200 ms" for a time of no whole seconds): an attempt
// neither accepted nor refused in time.
std::string unanswered_reason(std::chrono::milliseconds within);

}  // namespace morvane_api::live::native

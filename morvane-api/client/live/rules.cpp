/*
 * Pure functions, plus a small failure counter, that settle the live URL, the header check, the
 * retry waits and the wording of log reasons. The task in native.cpp calls them and does the
 * timing itself.
 */
#include "morvane-api/client/live/rules.h"

namespace morvane_api::live {

std::string live_url(std::string_view base) {
    std::string url;
    if (base.starts_with("https://")) url = "wss://" + std::string(base.substr(8));
    else if (base.starts_with("http://")) url = "ws://" + std::string(base.substr(7));
    else url = std::string(base);
    url += "/live";
    return url;
}

}  // namespace morvane_api::live

namespace morvane_api::live::native {

bool header_text_ok(std::string_view value) {
    for (const char c : value) {
        const auto b = static_cast<unsigned char>(c);
        // Carriage return and line feed fail here, so a value cannot start a header of its own;
        // "é" fails too, as its UTF-8 bytes lie above 0x7E.
        if (b != '\t' && (b < 0x20 || b > 0x7E)) return false;
    }
    return true;
}

std::chrono::seconds wait_after_failures(std::uint32_t failures) {
    // 2^5 already passes the cap; larger counts must not shift out of range.
    if (failures >= 5) return longest_wait;
    // Three failures give 1 << 3, so 8 s.
    return std::min(std::chrono::seconds{std::int64_t{1} << failures}, longest_wait);
}

std::optional<std::chrono::seconds> Backoff::after(Outcome outcome) {
    switch (outcome) {
    case Outcome::not_connected:
        // Stops at the maximum: wrapping to 0 would cut the wait from 30 s to 1 s.
        if (failures != UINT32_MAX) ++failures;
        return wait_after_failures(failures);
    case Outcome::ended_after_connecting:
        failures = 0;
        return wait_after_connected;
    case Outcome::signed_out: break;
    }
    return std::nullopt;
}

std::string close_reason(std::uint16_t code, std::string_view reason) {
    std::string s = "closed " + std::to_string(code) + " ";
    s.append(reason);
    return s;
}

std::string silence_reason() { return "nothing heard for " + std::to_string(read_window.count()) + " s"; }

std::string unanswered_reason(std::chrono::milliseconds within) {
    const auto ms = within.count();
    // 10000 ms reads "10 s", but 1500 ms stays "1500 ms".
    return "no answer within " + (ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms");
}

}  // namespace morvane_api::live::native

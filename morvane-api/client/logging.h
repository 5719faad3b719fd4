#pragma once

// The one log record of every server exchange.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "morvane-api/client/error.h"

namespace morvane_api::client {

inline constexpr std::string_view log_target = "morvane_api::client";

// Writes "request" with method, path, status (when an answer came), duration_ms and,
// for failures, code and error: info for a success, warn for a failure after an
// answer, error when no answer came. Only the method, the URL path, the status and the
// error's display text go in: never headers, bodies or queries.
void log_request(std::string_view method, std::string_view path, std::chrono::steady_clock::time_point started,
                 std::optional<std::uint16_t> status, const Error* error);

template <class T>
void logged(std::string_view method, std::string_view path, std::chrono::steady_clock::time_point started,
            std::optional<std::uint16_t> status, const Result<T>& result) {
    log_request(method, path, started, status, result ? nullptr : &result.error());
}

}  // namespace morvane_api::client

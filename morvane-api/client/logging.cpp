/*
 * Turns the outcome of one exchange into a structured log record, settling the level before any
 * field is built so that a disabled level returns early.
 */
#include "morvane-api/client/logging.h"

#include "morvane-api/log/log.h"

namespace morvane_api::client {

void log_request(std::string_view method, std::string_view path, std::chrono::steady_clock::time_point started,
                 std::optional<std::uint16_t> status, const Error* error) {
    using namespace std::chrono;
    const auto duration_ms = static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now() - started).count());
    const std::string text = error ? error->text() : std::string();
    // A missing status outranks the error argument: no status gives error even when the pointer is
    // null, 404 with an error gives warn, and 200 without one gives info.
    const log::Level level = !status ? log::Level::error : error ? log::Level::warn : log::Level::info;
    if (!log::enabled(level)) return;

    log::Record r;
    r.level = level;
    r.target = log_target;
    r.message = "request";
    r.file = "morvane-api/client/logging.cpp";
    r.fields.push_back({"method", std::string(method)});
    r.fields.push_back({"path", std::string(path)});
    if (status) r.fields.push_back({"status", std::uint64_t{*status}});
    r.fields.push_back({"duration_ms", duration_ms});
    if (status && error) r.fields.push_back({"code", std::string(error->code())});
    if (error) r.fields.push_back({"error", text});
    log::write(r);
}

}  // namespace morvane_api::client

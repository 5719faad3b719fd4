#include "morvane-api/log/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>

#include <date/date.h>

namespace morvane_api::log {

namespace {

std::atomic<Level> max_level_{Level::info};

std::mutex& sink_mutex() {
    static std::mutex m;
    return m;
}

Sink& sink() {
    static Sink s;
    return s;
}

bool needs_quotes(std::string_view s) {
    if (s.empty()) return true;
    for (unsigned char c : s)
        if (c <= 0x20 || c == '"' || c == '=' || c == '\\' || c == 0x7F) return true;
    return false;
}

void append_text(std::string& out, std::string_view s) {
    if (!needs_quotes(s)) {
        out += s;
        return;
    }
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void write_to_stderr(const Record& record) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    std::string line = date::format("%FT%TZ ", now);
    line += format(record);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

std::string_view level_name(Level level) {
    switch (level) {
    case Level::off: return "OFF";
    case Level::error: return "ERROR";
    case Level::warn: return "WARN";
    case Level::info: return "INFO";
    case Level::debug: return "DEBUG";
    case Level::trace: return "TRACE";
    }
    return "?";
}

void set_max_level(Level level) { max_level_.store(level, std::memory_order_relaxed); }
Level max_level() { return max_level_.load(std::memory_order_relaxed); }

void set_sink(Sink s) {
    std::lock_guard lock(sink_mutex());
    sink() = std::move(s);
}

void write(const Record& record) {
    if (!enabled(record.level)) return;
    std::lock_guard lock(sink_mutex());
    if (sink()) sink()(record);
    else write_to_stderr(record);
}

std::string format(const Record& record) {
    std::string out(level_name(record.level));
    out += ' ';
    out += record.target;
    out += ": ";
    out += record.message;
    for (const auto& f : record.fields) {
        out += ' ';
        out += f.key;
        out += '=';
        std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) append_text(out, v);
                else if constexpr (std::is_same_v<V, bool>) out += v ? "true" : "false";
                else out += std::to_string(v);
            },
            f.value);
    }
    return out;
}

}  // namespace morvane_api::log

#pragma once

// Structured log records: a level, a target (the module path), a short message and
// key-value fields. Records go to one sink, standard error unless the program (or a
// test) installs another. Records above the maximum level are never built.
//
// Nothing secret goes into a record: no tokens, passwords, codes or authorization
// headers. Callers pass only what they mean to show.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace morvane_api::log {

enum class Level : std::uint8_t { off = 0, error = 1, warn = 2, info = 3, debug = 4, trace = 5 };

std::string_view level_name(Level level);  // "ERROR", "WARN", "INFO", "DEBUG", "TRACE"

using Value = std::variant<std::string, std::uint64_t, std::int64_t, bool>;

struct Field {
    std::string key;
    Value value;
};

struct Record {
    Level level = Level::info;
    std::string_view target;   // such as "morvane_api::client"
    std::string_view message;  // such as "request"
    std::vector<Field> fields;
    std::string_view file;  // source file, for readers that want it
};

// Records whose level is above this are not written (and should not be built).
// Starts at info.
void set_max_level(Level level);
Level max_level();
inline bool enabled(Level level) { return level != Level::off && level <= max_level(); }

// Every record goes to the sink, one at a time: the sink need not be thread-safe.
// An empty sink restores the standard-error writer.
using Sink = std::function<void(const Record&)>;
void set_sink(Sink sink);

// Writes the record when its level is enabled.
void write(const Record& record);

// One line without time stamp: `WARN morvane_api::client: request method=GET path=/x status=500`.
// Texts that hold spaces, quotes, '=' or control bytes, and empty texts, are quoted.
std::string format(const Record& record);

}  // namespace morvane_api::log

#pragma once

// Structured log records: a level, a target (the module path), a short message and
// key-value fields. Records go to one sink, standard error unless the program (or a
// test) installs another. Records above the maximum level are never built.
//
// Nothing secret goes into a record: no tokens, passwords, codes or authorization
// headers. Callers pass only what they mean to show.

#include <chrono>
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
// An empty sink restores the writer: the program's logger once one is installed
// (see logging.h), else a plain standard-error line.
using Sink = std::function<void(const Record&)>;
void set_sink(Sink sink);

// Installs the process's logger in place of the plain standard-error writer. Only the
// first call takes effect (false afterwards). The writer is called from any thread at
// once and keeps its own locks.
bool install_writer(Sink writer);

// Writes the record when its level is enabled.
void write(const Record& record);

// Texts longer than this are written cut to it (at a character's start), followed by
// "…" and a field `<key>_bytes` with the whole length; a message so cut is followed by
// `msg_bytes`. Fields may carry what a server or another player sent, and one line
// must never fill the disk. The panic's stack is the program's own and stays whole.
inline constexpr std::size_t field_cut = 4096;

// One line without time stamp: `WARN morvane_api::client: request method=GET path=/x status=500`.
// Texts that hold spaces, quotes, '=' or control bytes, and empty texts, are quoted.
std::string format(const Record& record);

// A value as the program's log lines write it: unchanged, unless it is empty or holds
// white space, a control character, '"' or '='; then it is a JSON string literal.
std::string quoted(std::string_view text);

// Local time with milliseconds and the UTC offset: 2026-12-25T14:40:31.123+01:00.
std::string timestamp(std::chrono::system_clock::time_point at);

// The program's log line for a record: time, level, msg, then the record's fields in
// order. As text, `key=value` pairs joined by blanks (a repeated key is written
// again); as JSON, one compact object of strings (a repeated key replaces the earlier
// value in its place). The target is not written.
std::string line(const Record& record, std::string_view time, bool json);

// The text of a field value: strings as they are, numbers in decimal, true/false.
std::string text_of(const Value& value);

}  // namespace morvane_api::log

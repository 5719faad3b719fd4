#pragma once

// The program's logger behind log::write: every record becomes one line on standard
// error and in "client.log", as key=value text or as one JSON object. Qt's own
// messages (qWarning, QML errors, categories of the program) pass through the same
// writer, so the whole program logs one way. Set up once, early in start-up.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "morvane-api/log/log.h"

namespace morvane_api::log {

// "MORVANE_LOG_LEVEL": error, warn or debug (blanks around ignored, any case); any
// other value or none gives info. Trace is never enabled.
Level level_from(std::optional<std::string_view> text);
// "MORVANE_LOG_FORMAT": json (blanks around ignored, any case) gives JSON lines.
bool json_from(std::optional<std::string_view> text);

// "logs" in "morvane" in the XDG state home, else in the data home; none without a
// home folder.
std::optional<std::filesystem::path> log_folder();

// At start a file over this size is moved aside, and again whenever it passes the size
// during a run, so that one file never holds much more than this.
inline constexpr std::uintmax_t rotate_above = 5242880;
// Moves "client.log" to "client.old.log" when it is larger than the limit.
void rotate(const std::filesystem::path& folder, std::uintmax_t limit = rotate_above);

// Writes program lines to standard error and, when open, to the log file. Thread-safe:
// standard error and the file each have a lock, never held together.
class Logger {
public:
    // Opens "client.log" in the folder for appending (created when missing); without a
    // folder, or when it cannot be opened, only standard error is written. Once the
    // file passes `limit` it becomes "client.old.log" and a new one is begun.
    static std::shared_ptr<Logger> open(std::optional<std::filesystem::path> folder, bool json,
                                        std::uintmax_t limit = rotate_above);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    bool written() const { return fd_ >= 0; }
    bool json() const { return json_; }
    void log(const Record& record);

    // Where lines go besides the file; standard error unless a test says otherwise.
    void set_stream(int fd) { stream_ = fd; }

private:
    Logger() = default;
    void rotate_file();  // under file_lock_

    std::filesystem::path folder_;
    std::uintmax_t limit_ = rotate_above;
    std::uintmax_t size_ = 0;  // of the open file, as far as this logger wrote it
    int fd_ = -1;
    int stream_ = 2;
    bool json_ = false;
    std::mutex stream_lock_;
    std::mutex file_lock_;
};

// Sets up the folder, the file, the logger and its level, the "log file" record, Qt's
// message handler and the fatal-error hooks, in that order. A second call in the same
// process keeps the first logger and its level.
void init(std::string_view app_version);

// Qt's messages as records: the category is the target; debug, info, warning,
// critical map to debug, info, warn, error; a fatal message is a panic.
void install_qt_handler();
// The level's filter rules for Qt's categories, so that disabled messages cost nothing.
std::string qt_filter_rules(Level level);

// The "panic" record: error text with where it happened, and the stack.
void panic(std::string_view error);
// For failures that end the program: the panic record, then exit with fatal_status.
inline constexpr int fatal_status = 70;
[[noreturn]] void fatal(std::string_view error, std::source_location where = std::source_location::current());

// The current stack, one frame a line.
std::string stack_trace();

}  // namespace morvane_api::log

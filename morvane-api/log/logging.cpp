/*
 * Provides the writer that log::write hands records to, and feeds it from Qt messages, uncaught
 * exceptions and fatal errors. init() prepares the folder, rotates the old file, opens the Logger
 * and installs it, then hooks in Qt and the terminate handler. From there a record reaches
 * Logger::log, which formats it once and writes it to the stream and, if open, the file.
 * file_lock_ covers file writes, the size count and rotation during a run.
 */
#include "morvane-api/log/logging.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <utility>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include "morvane-api/files/folders.h"

namespace morvane_api::log {

namespace {

constexpr std::string_view target = "morvane::logging";

std::string trimmed_lower(std::string_view text) {
    // unsigned char matters: isspace and tolower are undefined for negative char values.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The view points into the environment itself, so it holds only until the variable is changed. A
// variable set to nothing gives an empty view, not nullopt.
std::optional<std::string_view> env(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string_view(value);
}

// An XDG base folder: the variable when it holds an absolute path, else the default
// under the home folder.
std::optional<std::filesystem::path> xdg(const char* variable, const char* fallback) {
    // A relative value counts as unset: XDG_STATE_HOME=state leads to .local/state under HOME.
    if (auto value = env(variable); value && !value->empty() && value->front() == '/') return std::filesystem::path(*value);
    if (auto home = env("HOME"); home && !home->empty()) return std::filesystem::path(*home) / fallback;
    return std::nullopt;
}

void write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        // The system call may take only part of the text, hence the loop. Without the :: the name
        // would find log::write.
        const auto n = ::write(fd, text.data(), text.size());
        if (n <= 0) return;  // write errors are not reported anywhere
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void on_terminate() {
    std::string what = "terminate called";
    // Null when terminate was reached without an exception, as when a joinable std::thread is
    // destroyed.
    if (auto current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            what = "uncaught exception";
        }
    }
    panic(what);
    // A terminate handler must not return.
    std::abort();
}

void on_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string message = text.toStdString();
    // Handled before the level check below; panic() does its own.
    if (type == QtFatalMsg) {
        panic(message);
        return;  // Qt aborts after the handler
    }
    Level level = Level::debug;
    switch (type) {
    case QtDebugMsg: level = Level::debug; break;
    case QtInfoMsg: level = Level::info; break;
    case QtWarningMsg: level = Level::warn; break;
    case QtCriticalMsg:
    case QtFatalMsg: level = Level::error; break;
    }
    if (!enabled(level)) return;
    // The record only views `message` and the category, which live until this call returns.
    write({level, context.category ? std::string_view(context.category) : std::string_view("qt"), message, {}, {}});
}

}  // namespace

Level level_from(std::optional<std::string_view> text) {
    if (!text) return Level::info;
    const std::string t = trimmed_lower(*text);
    if (t == "error") return Level::error;
    if (t == "warn") return Level::warn;
    if (t == "debug") return Level::debug;
    // "info" itself ends here too, as does "trace".
    return Level::info;
}

bool json_from(std::optional<std::string_view> text) { return text && trimmed_lower(*text) == "json"; }

std::optional<std::filesystem::path> log_folder() {
    auto base = xdg("XDG_STATE_HOME", ".local/state");
    // With HOME set the call above already succeeds, so XDG_DATA_HOME counts only when HOME is
    // missing or empty and XDG_STATE_HOME is not an absolute path.
    if (!base) base = xdg("XDG_DATA_HOME", ".local/share");
    if (!base) return std::nullopt;
    return *base / "morvane" / "logs";
}

// Must run before the file is opened. A missing file sets `ec` and ends it; a size equal to the
// limit stays. The rename replaces an earlier client.old.log, so at most two files are kept.
void rotate(const std::filesystem::path& folder, std::uintmax_t limit) {
    std::error_code ec;
    const auto file = folder / "client.log";
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size <= limit) return;
    std::filesystem::rename(file, folder / "client.old.log", ec);  // a failed move is ignored
}

namespace {

// The lines name players (and what servers sent): the owner's alone. A file from
// before is made so too before anything more is added to it.
int open_log(const std::filesystem::path& folder) {
    // O_APPEND puts each write at the file's current end, and O_CLOEXEC keeps the descriptor from
    // programs this one starts. The mode 0600 applies only when the file is created, hence the
    // fchmod.
    const int fd = ::open((folder / "client.log").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) (void)::fchmod(fd, 0600);
    return fd;
}

}  // namespace

std::shared_ptr<Logger> Logger::open(std::optional<std::filesystem::path> folder, bool json, std::uintmax_t limit) {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<Logger> logger(new Logger);
    logger->json_ = json;
    logger->limit_ = limit;
    if (folder) {
        logger->folder_ = *folder;
        logger->fd_ = open_log(*folder);
        struct stat st {};
        // Counting starts at the existing length, so what earlier runs wrote counts towards the
        // limit.
        if (logger->fd_ >= 0 && ::fstat(logger->fd_, &st) == 0) logger->size_ = static_cast<std::uintmax_t>(st.st_size);
    }
    return logger;
}

// The caller holds file_lock_. The move comes before the open, since opening client.log first
// would only give the same file again.
void Logger::rotate_file() {
    std::error_code ec;
    std::filesystem::rename(folder_ / "client.log", folder_ / "client.old.log", ec);
    if (ec) {
        size_ = 0;  // not moved: try again after another limit's worth
        return;
    }
    // The old descriptor still writes the moved file until the new one is open.
    const int fresh = open_log(folder_);
    // fd_ stays on the moved file, so lines are still kept.
    if (fresh < 0) return;
    ::close(std::exchange(fd_, fresh));
    size_ = 0;
}

Logger::~Logger() {
    // stream_ is not owned here and stays open.
    if (fd_ >= 0) ::close(fd_);
}

// The line is built before a lock is taken, so threads wait only for the writing. As the locks are
// taken one after the other, two threads' lines may stand in a different order on the stream and
// in the file.
void Logger::log(const Record& record) {
    std::string text = line(record, timestamp(std::chrono::system_clock::now()), json_);
    text += '\n';
    {
        std::lock_guard lock(stream_lock_);
        write_all(stream_, text);
    }
    if (fd_ >= 0) {
        std::lock_guard lock(file_lock_);
        write_all(fd_, text);
        size_ += text.size();
        // Checked after the write, so a line is never split between files: with limit 100 and size
        // 90, a 20-byte line makes 110, and the next line starts the new file.
        if (size_ > limit_) rotate_file();
    }
}

std::string qt_filter_rules(Level level) {
    switch (level) {
    case Level::off:
    // Critical messages have no rule, so they still reach on_qt_message even at `off`, where
    // enabled() drops them.
    case Level::error: return "*.debug=false\n*.info=false\n*.warning=false";
    case Level::warn: return "*.debug=false\n*.info=false";
    case Level::info: return "*.debug=false";
    case Level::debug:
    case Level::trace: return "";
    }
    return "";
}

void install_qt_handler() { qInstallMessageHandler(on_qt_message); }

void init(std::string_view app_version) {
    const bool json = json_from(env("MORVANE_LOG_FORMAT"));
    auto folder = log_folder();
    std::optional<std::filesystem::path> usable;
    if (folder) {
        // "morvane" and its "logs" are the owner's alone.
        if (folders::make_private(*folder, 2)) {
            rotate(*folder);
            // Stays empty when the folder could not be made private; then only standard error is
            // written.
            usable = folder;
        }
    }
    auto logger = Logger::open(usable, json);
    // The installed writer is never freed, and its copy of the pointer keeps the logger and its
    // file open until the process ends. On a second call this is false, and the new logger is
    // destroyed when init returns.
    if (install_writer([logger](const Record& r) { logger->log(r); })) {
        const Level level = level_from(env("MORVANE_LOG_LEVEL"));
        set_max_level(level);
        QLoggingCategory::setFilterRules(QString::fromStdString(qt_filter_rules(level)));
    }
    // Sent even when the file could not be opened, so that written=false shows it.
    if (folder && enabled(Level::info))
        write({Level::info,
               target,
               "log file",
               {{"version", std::string(app_version)}, {"folder", folder->string()}, {"written", logger->written()}},
               __FILE__});
    // Hooked in last, so that Qt messages and panics find the writer and level in place.
    install_qt_handler();
    std::set_terminate(on_terminate);
}

std::string stack_trace() {
    // Of a deeper stack only the innermost 64 frames are shown.
    void* frames[64];
    const int n = ::backtrace(frames, 64);
    char** names = ::backtrace_symbols(frames, n);
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i) out += '\n';
        out += names ? names[i] : "?";
    }
    // The names share one malloc block, so only the array is freed. It is null when memory ran
    // out; each frame is then a "?".
    std::free(names);
    return out;
}

// Returns to its caller; ending the process is left to fatal(), on_terminate or Qt.
void panic(std::string_view error) {
    const std::string stack = stack_trace();  // taken whether or not it is written
    if (!enabled(Level::error)) return;
    write({Level::error, target, "panic", {{"error", std::string(error)}, {"stack", stack}}, __FILE__});
}

// The default argument is evaluated at the call, so the text names the caller's place, as in "no
// display at main.cpp:12".
void fatal(std::string_view error, std::source_location where) {
    std::string text(error);
    text += " at ";
    text += where.file_name();
    text += ':';
    text += std::to_string(where.line());
    panic(text);
    // Skips destructors and exit handlers. The record is not lost by that: Logger writes straight
    // to its descriptors, without a buffer.
    std::_Exit(fatal_status);
}

}  // namespace morvane_api::log

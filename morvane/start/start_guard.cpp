/*
 * Keeps one number in a small file, the starts in a row that did not settle, and refuses a start
 * once that number has reached `refused_from`. begin() raises it and settled() puts it back to 0,
 * so only starts that never get to settled() add up. Without a path from file(), or in smoke mode,
 * neither touches the file. A count that cannot be read never stops a start.
 */
#include "morvane/start/start_guard.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include "morvane/start/folders.h"
#include "morvane/start/service.h"
#include "morvane/start/smoke.h"

namespace morvane::start_guard {

namespace {

std::optional<std::string> read(const std::filesystem::path& counter) {
    std::ifstream in(counter, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

std::optional<std::filesystem::path> file() {
    auto folder = folders::data();
    if (!folder) return std::nullopt;
    return *folder / "unsettled-starts";
}

std::optional<std::uint32_t> count_in(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the value is below 2^32 before the next multiplication and
        // the 64-bit sum cannot overflow, however long the text is.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

bool begin() { return begin(file()); }

bool begin(const std::optional<std::filesystem::path>& counter) {
    if (!counter || smoke()) return false;
    const auto text = read(*counter);
    const auto count = text ? count_in(*text) : std::nullopt;
    // A missing, unreadable or malformed file counts as no earlier starts, and this one is stored
    // as the first.
    if (!count) {
        write(*counter, 1);
        return false;
    }
    if (*count < refused_from) {
        write(*counter, *count + 1);
        return false;
    }
    // With no file at first, the stored count goes 1, 2, and the third start comes here. Going
    // back to 0 lets the next start run instead of refusing for good.
    write(*counter, 0);
    return true;
}

void write(const std::filesystem::path& counter, std::uint32_t count) {
    (void)folders::make_private(counter.parent_path());
    // Owner-only like everything in the folder; a file from before is made so before
    // its new count is written.
    const int fd = ::open(counter.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    (void)::fchmod(fd, 0600);
    const std::string text = std::to_string(count);
    (void)!::write(fd, text.data(), text.size());
    ::close(fd);
}

void settled() { settled(file()); }

void settled(const std::optional<std::filesystem::path>& counter) {
    if (!counter || smoke()) return;
    write(*counter, 0);
}

void open_download() {
    if (auto error = service::open_in_browser(service::download_page))
        std::fprintf(stderr, "morvane did not start twice in a row; download the newest version at %s (%s)\n",
                     std::string(service::download_page).c_str(), error->c_str());
}

}  // namespace morvane::start_guard

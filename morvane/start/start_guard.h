#pragma once

// Notices a program that keeps failing during start-up. Each start that never settled
// (ran 30 seconds with its window open, or quit normally) is counted in a small file;
// the third such start in a row is refused and the download page opened instead.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace morvane::start_guard {

inline constexpr std::uint32_t refused_from = 2;

// "unsettled-starts" in "morvane" in the per-user data folder.
std::optional<std::filesystem::path> file();

// True when this start must not go on. Never counts in smoke mode.
bool begin();
bool begin(const std::optional<std::filesystem::path>& counter);

// Stores the count; failures are ignored.
void write(const std::filesystem::path& counter, std::uint32_t count);

// Marks this start as settled (not in smoke mode).
void settled();
void settled(const std::optional<std::filesystem::path>& counter);

// Opens the download page; only when the opener cannot be started is a line
// written to standard error.
void open_download();

// The count a file's text holds: trimmed, digits with one optional "+", at most 2^32-1.
std::optional<std::uint32_t> count_in(std::string_view text);

}  // namespace morvane::start_guard

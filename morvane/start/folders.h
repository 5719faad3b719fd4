#pragma once

// The per-user folders the start-up pieces keep their small files in.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace morvane::folders {

// "morvane" in the per-user data folder (the XDG data home).
std::optional<std::filesystem::path> data();

// Creates the folder owner-only (0700) when it is missing, its parents as usual. An
// existing folder is left as it is.
std::expected<void, std::string> make_private(const std::filesystem::path& folder);

}  // namespace morvane::folders

#pragma once

// The per-user folders the start-up pieces keep their small files in.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "morvane-api/files/folders.h"

namespace morvane::folders {

// "morvane" in the per-user data folder (the XDG data home).
std::optional<std::filesystem::path> data();

// The folder and its missing parents owner-only (0700); the last `own` parts, when
// already there, tightened to 0700.
using morvane_api::folders::make_private;

}  // namespace morvane::folders

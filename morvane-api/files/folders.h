#pragma once

// Folders the app keeps its files in: owner-only, whatever the umask.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <string>

namespace morvane_api::folders {

// Makes `folder` and every missing folder above it owner-only (0700), as the XDG base
// directory rules ask of the folders an app creates. The last `own` parts of the path
// are the app's own: where they are already there they are tightened to 0700, and one
// that is not a folder of this user's fails. Other folders that are already there are
// left as they are.
std::expected<void, std::string> make_private(const std::filesystem::path& folder, std::size_t own = 1);

// Why others could change what is in the folder or the file: it belongs to another
// user, or group or others may write it. Empty when only this user can, or when there
// is nothing there.
std::string open_to_others(const std::filesystem::path& path);
// The same from a file's owner and mode, as fstat gives them.
std::string open_to_others(unsigned owner, unsigned mode);

}  // namespace morvane_api::folders

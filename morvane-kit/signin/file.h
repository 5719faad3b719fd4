#pragma once

// The kept file: "sign-in.json", used only while no secret service answers. One JSON
// object whose members are server keys in ascending byte order, each holding that
// server's record as an object; indented by two spaces per level, no final line
// break. It is owner-only (0600) from its first byte, in folders this code creates
// as 0700, and is only ever replaced whole by a rename, so that a failed write leaves
// the old content. An empty object is never written: the file is deleted instead.
// New files left behind by a writer that died before its rename are removed by the
// next save or removal once a minute old.

#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "morvane-api/json/reader.h"

namespace morvane_kit::sign_in::file {

using Kept = std::map<std::string, morvane_api::json::Json>;

// The file's members. No file, an unreadable or oversized one, invalid JSON or a top
// level that is not an object all read as empty; nothing is logged. So does a file
// that others may have changed (it or its folder another user's, or writable by group
// or others), and that is logged.
Kept kept(const std::filesystem::path& path);

// The server's member written out compactly; none when it is absent.
std::optional<std::string> read(const std::filesystem::path& path, std::string_view server);

// Adds or replaces the server's member. Secret bytes that are not JSON leave the
// file untouched.
std::expected<void, std::string> write(const std::filesystem::path& path, std::string_view server,
                                       std::string_view secret);

// Removes the server's member; the file is rewritten only when it held one. A failed
// rewrite is logged.
void remove(const std::filesystem::path& path, std::string_view server);

// Replaces the file with `kept`, or deletes it when `kept` is empty.
std::expected<void, std::string> save(const std::filesystem::path& path, const Kept& kept);

}  // namespace morvane_kit::sign_in::file

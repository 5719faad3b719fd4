#pragma once

// What an installation gives the Linux desktop so that it knows the program: the
// desktop entry (registered for "morvane://" links), the icon in the hicolor theme and
// the AppStream metainfo, all named by the one application id.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>

#include "morvane-api/types/release_notes.h"

namespace morvane::desktop_files {

// The desktop entry; `exec` is the installed program's path.
std::string entry(std::string_view exec);

// The compiled English release notes of this version and the ones before it.
std::vector<morvane_api::types::Release> shipped_releases();

// The AppStream metainfo, with its releases in the order given (newest first).
std::string metainfo(const std::vector<morvane_api::types::Release>& releases);

// The pixel sizes the icon is installed at besides the scalable one.
inline constexpr int icon_sizes[] = {16, 22, 32, 48, 64, 128, 256};

// The icon drawn at size × size with a clear background; an empty array when the SVG
// does not read.
QByteArray icon_png(const QByteArray& svg, int size);

// Writes every file under `share` (the installation's share folder): applications/,
// metainfo/ and icons/hicolor/…/apps/. The written paths, or the first failure's text.
struct Written {
    std::vector<std::filesystem::path> files;
    std::optional<std::string> error;
};
Written write(const std::filesystem::path& share, std::string_view exec, const QByteArray& svg);

}  // namespace morvane::desktop_files

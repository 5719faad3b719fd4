#include "morvane/start/folders.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <sys/stat.h>

#include <QStandardPaths>

namespace morvane::folders {

std::optional<std::filesystem::path> data() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty()) return std::nullopt;
    return std::filesystem::path(folder.toStdString()) / "morvane";
}

std::expected<void, std::string> make_private(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
    if (ec) return std::unexpected(ec.message());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::unexpected(std::string(std::strerror(errno)));
    if (!std::filesystem::is_directory(folder, ec)) return std::unexpected(std::string("not a folder"));
    return {};
}

}  // namespace morvane::folders

/*
 * Asks Qt for the per-user data location and names a folder inside it, without creating it; no
 * location gives nothing.
 */
#include "morvane/start/folders.h"

#include <QStandardPaths>

namespace morvane::folders {

std::optional<std::filesystem::path> data() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty()) return std::nullopt;
    return std::filesystem::path(folder.toStdString()) / "morvane";
}

}  // namespace morvane::folders

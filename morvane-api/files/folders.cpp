/*
 * Creates folder paths part by part with owner-only access, and tells whether someone else could
 * write to a path. make_private stops at the first failure, leaving the folders made so far in
 * place.
 */
#include "morvane-api/files/folders.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace morvane_api::folders {

namespace {

std::string errno_text(int error) { return std::system_category().message(error); }

}  // namespace

std::expected<void, std::string> make_private(const std::filesystem::path& folder, std::size_t own) {
    std::vector<std::filesystem::path> parts;
    for (const auto& part : folder) parts.push_back(part);
    std::filesystem::path at;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        at /= parts[i];
        // For "/home/u/app" there are four parts, the root included; with own = 1 only i = 3
        // passes, as 4 - 3 <= 1.
        const bool ours = parts.size() - i <= own;
        if (::mkdir(at.c_str(), 0700) == 0) {
            // Exactly 0700: a umask may take away more than group and others.
            if (::chmod(at.c_str(), 0700) != 0) return std::unexpected(errno_text(errno));
            continue;
        }
        // Saved because stat may overwrite errno. Any mkdir failure is accepted if the folder
        // exists, as on a read-only file system.
        const int error = errno;
        struct stat info {};
        if (::stat(at.c_str(), &info) != 0) return std::unexpected(errno_text(error));
        if (!S_ISDIR(info.st_mode)) return std::unexpected(errno_text(ENOTDIR));
        if (!ours) continue;
        if (info.st_uid != ::geteuid()) return std::unexpected(at.string() + " belongs to another user");
        // The mask covers the setuid, setgid and sticky bits too, so 02700 also leads to chmod.
        if ((info.st_mode & 07777) != 0700 && ::chmod(at.c_str(), 0700) != 0)
            return std::unexpected(errno_text(errno));
    }
    return {};
}

std::string open_to_others(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return open_to_others(info.st_uid, info.st_mode);
}

std::string open_to_others(unsigned owner, unsigned mode) {
    // Ownership comes first, since an owner can change the mode at will.
    if (owner != ::geteuid()) return "it belongs to another user";
    if (mode & S_IWOTH) return "others may change it";
    if (mode & S_IWGRP) return "its group may change it";
    return {};
}

}  // namespace morvane_api::folders

/*
 * Keeps sign-in records in one JSON file, keyed by server. Reading goes through checks of the file
 * and its folder, then a parse into a map, and whatever fails on the way yields an empty map.
 * Changing a record means loading that map, editing it and saving it whole: the text goes to a
 * temporary file, is flushed, and is renamed over the old one. Saving an empty map deletes the
 * file. Both kinds of save end by clearing stale temporaries.
 */
#include "morvane-kit/signin/file.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <ctime>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "morvane-api/files/folders.h"
#include "morvane-api/log/log.h"

namespace morvane_kit::sign_in::file {

namespace {

using morvane_api::json::Json;

// A few records; anything far larger is not ours.
constexpr off_t largest = 1 << 20;

std::string errno_text(int error) { return std::system_category().message(error); }

// Closes its descriptor on every way out; a negative number means there is nothing to close. It
// cannot be copied, since two owners would close the same number twice.
struct Descriptor {
    int fd = -1;
    Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

constexpr std::string_view target = "morvane_kit::sign_in::file";

std::optional<std::string> contents(const std::filesystem::path& path) {
    Descriptor d{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (d.fd < 0) return std::nullopt;
    struct stat info {};
    // Type, size, owner and mode come from the open descriptor, so they describe the very file
    // read below even if a rename replaces the path meanwhile.
    if (::fstat(d.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > largest) return std::nullopt;
    // A file that someone else could have put there or changed may hold their token:
    // playing on it would play in their account.
    const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    // An empty answer means no objection. The folder is asked about only once the file has passed,
    // so the log names the first of the two that failed.
    std::string why = morvane_api::folders::open_to_others(info.st_uid, info.st_mode);
    std::string_view what = "file";
    if (why.empty()) {
        why = morvane_api::folders::open_to_others(folder);
        what = "folder";
    }
    if (!why.empty()) {
        namespace log = morvane_api::log;
        log::write({log::Level::warn, target, "sign-in file not used",
                    {{"path", path.string()}, {"which", std::string(what)}, {"why", why}}});
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    while (true) {
        const ssize_t n = ::read(d.fd, buffer, sizeof buffer);
        if (n == 0) return text;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // The file may have grown since fstat, so the limit is applied again to what was really
        // read: 1048576 bytes pass, one more is refused.
        if (text.size() > static_cast<std::size_t>(largest)) return std::nullopt;
    }
}

std::expected<void, std::string> write_whole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(errno_text(errno));
        }
        if (n == 0) return std::unexpected("failed to write whole buffer");
        // A write may take only part of the text: if 60 of 100 bytes are taken, the next round
        // starts at byte 60 with 40 left.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// New files that a killed or crashed writer never renamed hold a sign-in of their own
// (a token that a later sign-out would not remove). Each save and each removal clears
// those older than a minute; a younger one may be another instance's write in flight.
void sweep(const std::filesystem::path& path) {
    const auto folder = path.parent_path();
    const std::string prefix = "." + path.filename().string() + ".";
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    Descriptor d{dir};
    std::error_code ec;
    const auto now = ::time(nullptr);
    for (auto it = std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkostemp turns the six X's into six other characters. For "sign-in.json" the prefix
        // ".sign-in.json." has 14 characters, so only names of exactly 20 are considered.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        struct stat info {};
        // Looked up relative to the open folder and without following links, so a symbolic link is
        // judged as itself and skipped.
        if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        // An age of 59 seconds keeps the file and 60 lets it go; a modification time in the future
        // gives a negative age and keeps it too.
        if (info.st_uid != ::getuid() || now - info.st_mtime < 60) continue;
        ::unlinkat(dir, name.c_str(), 0);
    }
}

}  // namespace

Kept kept(const std::filesystem::path& path) {
    Kept out;
    const auto text = contents(path);
    if (!text) return out;
    Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return out;
    for (auto it = root.begin(); it != root.end(); ++it) out.insert_or_assign(it.key(), std::move(it.value()));
    return out;
}

std::optional<std::string> read(const std::filesystem::path& path, std::string_view server) {
    const Kept members = kept(path);
    const auto it = members.find(std::string(server));
    if (it == members.end()) return std::nullopt;
    try {
        std::string out;
        out.reserve(128);
        out = it->second.dump();
        return out;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::expected<void, std::string> write(const std::filesystem::path& path, std::string_view server,
                                       std::string_view secret) {
    Json value = Json::parse(secret, nullptr, false);
    // The parser's own message quotes the input, which is secret.
    if (value.is_discarded()) return std::unexpected("the sign-in is not JSON");
    Kept members = kept(path);
    members.insert_or_assign(std::string(server), std::move(value));
    return save(path, members);
}

void remove(const std::filesystem::path& path, std::string_view server) {
    Kept members = kept(path);
    // An absent or refused file reads as an empty map. Without this return, that map would reach
    // save, which deletes the file.
    if (members.erase(std::string(server)) == 0) return;
    if (auto saved = save(path, members); !saved) {
        namespace log = morvane_api::log;
        log::write({log::Level::warn, target, "sign-in file not changed", {{"error", saved.error()}}});
    }
}

std::expected<void, std::string> save(const std::filesystem::path& path, const Kept& members) {
    if (members.empty()) {
        // A file that is already gone counts as deleted.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::unexpected(errno_text(errno));
        sweep(path);
        return {};
    }

    // The text is complete before anything on disk is touched, so a key that cannot be serialised
    // leaves the old file as it was.
    std::string text;
    text.reserve(128);
    try {
        Json root = Json::object();
        for (const auto& [key, value] : members) root[key] = value;
        text = root.dump(2);
    } catch (const Json::exception&) {
        return std::unexpected("a server key is not valid UTF-8 text");
    }

    const auto folder = path.parent_path();
    if (!folder.empty())
        if (auto made = morvane_api::folders::make_private(folder); !made) return made;

    // A new file beside the old one, owner-only before anything is in it, renamed over
    // the old one once complete.
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkostemp writes the chosen name back into the string, which the later unlink and rename rely
    // on.
    Descriptor d{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (d.fd < 0) return std::unexpected(errno_text(errno));
    // Callers build the error text before this runs, so the unlink cannot overwrite the errno they
    // report.
    auto fail = [&](std::string error) -> std::expected<void, std::string> {
        ::unlink(temporary.c_str());
        return std::unexpected(std::move(error));
    };
    // Sets the mode to exactly 0600, whatever the process's umask took away at creation.
    if (::fchmod(d.fd, 0600) != 0) return fail(errno_text(errno));
    if (auto written = write_whole(d.fd, text); !written) return fail(written.error());
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    if (::fsync(d.fd) != 0) return fail(errno_text(errno));
    // The descriptor is given up before closing, so the destructor cannot close a number that may
    // by then belong to another file.
    if (::close(std::exchange(d.fd, -1)) != 0) return fail(errno_text(errno));
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno_text(errno));
    // The rename reaches the disk with the folder.
    Descriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
    sweep(path);
    return {};
}

}  // namespace morvane_kit::sign_in::file

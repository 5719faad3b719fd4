/*
 * Words the data stored about a player, saves the downloaded archive to disk, and checks the name
 * typed before an account deletion. For the wording, section and label name the lines and value
 * picks the one field of an item to show. For the archive, folders reads the environment and the
 * desktop's settings, and its result is handed to save_archive, which creates a new file and never
 * overwrites one. Failures to save come back as text in the result, not as exceptions of its own.
 */
#include "morvane/settings_page/privacy.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include <QString>

#include "morvane/sign_in/sign_in_methods.h"
#include "morvane/start/folders.h"
#include "morvane/texts/app_texts.h"

namespace morvane::privacy {

namespace {

using morvane_api::types::StoredItem;

// Ids that have a text of their own. An id added here needs a matching "privacy.section." text,
// and one left out is shown as it is.
constexpr std::array<std::string_view, 8> SECTIONS = {"account", "sign_in", "people", "games",
                                                      "emails",  "safety",  "app",    "payment"};
constexpr std::array<std::string_view, 29> KINDS = {
    "player_name", "player_code",     "email",     "picture",    "came_from",    "settings",
    "name_holds",  "sign_in_methods", "passkeys",  "sign_ins",   "sign_in_codes", "friends",
    "friend_requests", "groups",      "blocked",   "invites_sent", "last_seen",  "games",
    "open_games",  "moves",           "chat_lines", "reactions", "wren_use",     "emails_sent",
    "email_opt_out", "reports",       "kept_out",  "last_client", "logs"};

bool among(auto const& list, std::string_view text) { return std::ranges::find(list, text) != list.end(); }

// The separator depends on out being non-empty, so leading values that come out empty add no
// comma.
std::string joined(std::span<const std::string> values, auto&& shown) {
    std::string out;
    for (const auto& v : values) {
        if (!out.empty()) out += ", ";
        out += shown(v);
    }
    return out;
}

}  // namespace

std::string section(std::string_view id) {
    return among(SECTIONS, id) ? texts::translate("privacy.section." + std::string(id)) : std::string(id);
}

std::string label(std::string_view kind) {
    // Handled ahead of the list because this kind is not in KINDS and borrows the wording of the
    // settings switch.
    if (kind == "game_emails") return texts::translate("settings.game_emails");
    return among(KINDS, kind) ? texts::translate("privacy.stored." + std::string(kind)) : std::string(kind);
}

std::string came_from(std::string_view value) {
    if (value == "direct" || value == "site_request" || value == "invite_link" || value == "player_invite")
        return texts::translate("privacy.came_from." + std::string(value));
    return std::string(value);
}

std::string system(std::string_view id) {
    if (id == "windows") return "Windows";
    if (id == "macos") return "macOS";
    if (id == "linux") return "Linux";
    if (id == "android") return "Android";
    if (id == "ios") return "iOS";
    // Also the answer for an empty id, which value passes when the system is missing.
    return texts::translate("privacy.unknown");
}

std::string long_date(std::chrono::year_month_day day) {
    const std::string month = texts::translate("month." + std::to_string(unsigned(day.month())));
    return texts::translate("privacy.date", {{"day", std::to_string(unsigned(day.day()))},
                                             {"month", month},
                                             {"year", std::to_string(int(day.year()))}});
}

// The first field that is set wins, in the order below, so an item with both a count and a date
// shows the count. Kinds with special wording come before the plain value and list they would
// otherwise match.
std::string value(const StoredItem& item) {
    if (item.count) return std::to_string(*item.count);
    if (item.present) {
        if (*item.present) return texts::translate("privacy.yes");
        // For these two kinds a false mark means nothing is recorded, so "none" reads better than
        // "no".
        return texts::translate(item.kind == "last_client" || item.kind == "last_seen" ? "privacy.none" : "privacy.no");
    }
    if (item.kind == "last_client" && item.value)
        return texts::translate(item.client == std::optional<std::string>("web") ? "privacy.client_web" : "privacy.client",
                                {{"version", *item.value}, {"system", system(item.system.value_or(""))}});
    if (item.kind == "came_from" && item.value) {
        std::string out = came_from(*item.value);
        // Only the first value is added: "invite_link" with a first value "abc" gives the
        // translated source followed by " (abc)".
        if (!item.values.empty()) out += " (" + item.values.front() + ")";
        return out;
    }
    if (item.value) return *item.value;
    if (item.kind == "sign_in_methods" && !item.values.empty())
        return joined(item.values, [](const std::string& m) { return sign_in_methods::name(m); });
    if (!item.values.empty()) return joined(item.values, [](const std::string& v) { return v; });
    if (item.at) return long_date(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(item.at->seconds)));
    return texts::translate("privacy.none");
}

// ---- the archive

namespace {

// The value of XDG_DOWNLOAD_DIR in a user-dirs file: "$HOME/…" or an absolute path.
std::optional<std::filesystem::path> user_dir(const std::filesystem::path& file, const std::filesystem::path& home) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        constexpr std::string_view key = "XDG_DOWNLOAD_DIR=";
        // The first line that starts with the key decides the result; comments and other folders
        // are passed over.
        if (!line.starts_with(key)) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME")) {
            const std::string rest = value.substr(5);
            // "$HOME/" alone means the home folder itself, which the desktop uses for "none".
            if (rest.empty() || rest == "/") return std::nullopt;
            // The leading slash must go, because joining an absolute path would replace home. With
            // home "/home/u", the rest "/Downloads" becomes "/home/u/Downloads".
            return home / std::filesystem::path(rest).relative_path();
        }
        if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
        return std::nullopt;
    }
    return std::nullopt;
}

// Pads with zeros, so month 3 and day 5 give "03-05" and names sort by date.
std::string dated(std::chrono::year_month_day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
    return text;
}

}  // namespace

Folders folders() {
    Folders where;
    const char* home = std::getenv("HOME");
    if (home && *home) where.home = std::filesystem::path(home);
    // Without a home folder both fields stay empty, and save_archive then returns an error.
    if (!where.home) return where;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path config_dir =
        config && *config ? std::filesystem::path(config) : *where.home / ".config";
    where.downloads = user_dir(config_dir / "user-dirs.dirs", *where.home);
    return where;
}

std::expected<std::filesystem::path, std::string> save_archive(std::span<const std::uint8_t> bytes,
                                                               std::chrono::year_month_day day,
                                                               const Folders& where) {
    // Home is the fallback when the settings name no usable Downloads folder.
    const auto folder = where.downloads ? where.downloads : where.home;
    if (!folder) return std::unexpected(std::string("no Downloads folder and no home folder"));
    // A folder made here is the owner's alone; the user's own Downloads stays as it is.
    if (auto made = folders::make_private(*folder, 0); !made) return std::unexpected(folder->string() + ": " + made.error());

    const std::string stem = "morvane-data-" + dated(day);
    // Tries stem.zip, then "stem (2).zip", "stem (3).zip" and so on until a name is free.
    for (std::uint64_t number = 1;; ++number) {
        const std::string name = number == 1 ? stem + ".zip" : stem + " (" + std::to_string(number) + ").zip";
        const std::filesystem::path path = *folder / name;
        // O_EXCL also refuses a symlink at the name, dangling or not. The archive holds
        // the account's personal data: readable by the owner alone from its first byte.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Creating the file is itself the test for a free name, which leaves no gap between
            // checking and creating. Other errors end the loop, since a new number would not cure
            // them.
            if (errno == EEXIST) continue;
            return std::unexpected(path.string() + ": " + std::strerror(errno));
        }
        std::size_t written = 0;
        // A write may take only part of the bytes, so each round goes on from what is already
        // written. An interrupted call is simply repeated.
        while (written < bytes.size()) {
            const auto n = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // The reason is copied first, because close and unlink may change errno.
                const std::string why = std::strerror(errno);
                ::close(fd);
                ::unlink(path.c_str());
                return std::unexpected(path.string() + ": " + why);
            }
            written += std::size_t(n);
        }
        // Some file systems report a failed write only on closing, so the path is returned only
        // after close succeeds; otherwise the incomplete file is removed.
        if (::close(fd) != 0) {
            const std::string why = std::strerror(errno);
            ::unlink(path.c_str());
            return std::unexpected(path.string() + ": " + why);
        }
        return path;
    }
}

}  // namespace morvane::privacy

namespace morvane::delete_account {

bool confirmed(std::string_view typed, std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size())).trimmed();
    // An empty name would match an empty input field, so it can never be confirmed.
    if (wanted.isEmpty()) return false;
    const QString given = QString::fromUtf8(typed.data(), qsizetype(typed.size())).trimmed();
    // Compared as Unicode text, so letters beyond ASCII also match in either case; spaces inside
    // the name still have to agree.
    return given.toLower() == wanted.toLower();
}

}  // namespace morvane::delete_account

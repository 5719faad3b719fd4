#include "morvane/start/service.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include <QUrl>

#include "morvane-api/log/log.h"
#include "morvane/update/update_state.h"

extern char** environ;

namespace morvane::service {

namespace {

QString lower_host(std::string_view address) {
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    if (!url.isValid()) return {};
    return url.host(QUrl::FullyEncoded).toLower();
}

}  // namespace

std::string desktop_file() { return std::string(desktop_id) + ".desktop"; }

std::string launcher_uri() { return "application://" + desktop_file(); }

std::string launcher_path() {
    std::string path = "/" + std::string(desktop_id);
    std::ranges::replace(path, '.', '/');
    return path;
}

std::string server() {
    const char* configured = std::getenv("MORVANE_SERVER");
    if (configured && *configured) return configured;
    return std::string(api_base);
}

std::string feed() {
    const char* configured = std::getenv("MORVANE_FEED");
    if (configured && *configured) return configured;
    return std::string(update::FEED_ADDRESS);
}

bool trusted(std::string_view address, std::string_view configured_server) {
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https" || !url.userInfo().isEmpty()) return false;
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty()) return false;
    if (host == "morvane.app" || host.endsWith(".morvane.app")) return true;
    const QString own = lower_host(configured_server);
    return !own.isEmpty() && host == own;
}

std::optional<std::string> open_in_browser(std::string_view address) {
    const std::string arg(address);
    char opener[] = "xdg-open";
    char* argv[] = {opener, const_cast<char*>(arg.c_str()), nullptr};
    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); error != 0)
        return std::string(std::strerror(error));
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
}

bool open_server_address(std::string_view address) {
    namespace log = morvane_api::log;
    if (!trusted(address, server())) {
        log::write({log::Level::warn, "morvane", "address not opened",
                    {{"host", lower_host(address).toStdString()}}, __FILE__});
        return false;
    }
    if (auto error = open_in_browser(address)) {
        log::write({log::Level::warn, "morvane", "browser not started", {{"error", *error}}, __FILE__});
        return false;
    }
    return true;
}

}  // namespace morvane::service

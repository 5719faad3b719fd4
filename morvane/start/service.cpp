/*
 * Decides which addresses may go to the desktop's browser, gets them there, and derives the
 * launcher names and the two configurable addresses. An address from the server passes trusted()
 * first and then open_link, which asks the desktop portal asynchronously and falls back to
 * xdg-open when the bus is down or the call fails. open_in_browser stands apart, as it blocks
 * until xdg-open ends. Nothing is kept between calls; what must outlive one travels in lambda
 * captures.
 */
#include "morvane/start/service.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QUrl>
#include <QVariantMap>

#include "morvane-api/log/log.h"
#include "morvane/start/link_opener.h"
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
    // "app.morvane.Morvane" has its leading slash by now and becomes "/app/morvane/Morvane".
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
    // The dot in the suffix matters: without it a foreign name that merely ends in the same
    // letters would pass.
    if (host == "morvane.app" || host.endsWith(".morvane.app")) return true;
    // Just the host of the configured server counts. A development server given with http still
    // yields its host, yet the address itself has to be https.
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
    // A signal can interrupt the wait with EINTR; stopping there would return before the child
    // ended and leave it unreaped.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
}

namespace {

// "xdg-open" with the address, not waited for: a thread of its own reaps it.
std::optional<std::string> spawn_opener(const std::string& address) {
    char opener[] = "xdg-open";
    char* argv[] = {opener, const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); error != 0)
        return std::string(std::strerror(error));
    // pid is captured by value because the thread outlives this function. Without the waitpid an
    // ended xdg-open would stay a zombie for as long as the program runs.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return std::nullopt;
}

void open_without_portal(const std::string& address, const OpenFailed& failed) {
    auto error = spawn_opener(address);
    if (!error) return;
    if (failed) return failed(*error);
    morvane_api::log::write(
        {morvane_api::log::Level::warn, "morvane", "browser not started", {{"error", *error}}, __FILE__});
}

}  // namespace

void open_link(std::string_view address, OpenFailed failed) {
    std::string text(address);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return open_without_portal(text, failed);
    auto call = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                               "org.freedesktop.portal.OpenURI", "OpenURI");
    call << QString() << QString::fromStdString(text) << QVariantMap{};
    // A portal that is not running answers at once that nobody has the name; it is
    // not started for this.
    call.setAutoStartService(false);
    // No answer within 10000 ms counts as an error too and leads to xdg-open. The watcher has no
    // parent, so the handler has to delete it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, text = std::move(text), failed = std::move(failed)] {
                         // deleteLater waits for the event loop: an immediate delete would destroy
                         // this lambda with its text and failed, which the next line still uses.
                         watcher->deleteLater();
                         if (watcher->isError()) open_without_portal(text, failed);
                     });
}

void LinkOpener::open(const QUrl& address) {
    open_link(address.toString(QUrl::FullyEncoded).toStdString(), [](const std::string& error) {
        morvane_api::log::write({morvane_api::log::Level::warn, "morvane", "browser not started", {{"error", error}},
                                 __FILE__});
    });
}

bool open_server_address(std::string_view address) {
    namespace log = morvane_api::log;
    if (!trusted(address, server())) {
        log::write({log::Level::warn, "morvane", "address not opened",
                    {{"host", lower_host(address).toStdString()}}, __FILE__});
        return false;
    }
    open_link(address, [](const std::string& error) {
        morvane_api::log::write({morvane_api::log::Level::warn, "morvane", "browser not started", {{"error", error}},
                                 __FILE__});
    });
    // True says the address was passed on, not that a browser came up; a later failure shows in
    // the log alone.
    return true;
}

}  // namespace morvane::service

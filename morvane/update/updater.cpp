/*
 * Holds updaters that fetch nothing themselves: each answers download() with one fixed step, and
 * Managed and Link open a page when restart() is called. It also works out from the program's path
 * and the Flatpak flag which package manager owns this copy. That result decides whether a Managed
 * updater is made and whether the release feed is watched. The functions ending in _for take path
 * and flag as arguments; managed() and watches_releases() supply those of the running process.
 */
#include "morvane/update/updater.h"

#include <system_error>
#include <utility>

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include "morvane-api/log/log.h"
#include "morvane-kit/base/context.h"
#include "morvane/start/service.h"

namespace morvane::update {

namespace log = morvane_api::log;

namespace {

constexpr std::string_view TARGET = "morvane::update";

// Guide pages per manager. Nix's page belongs to the service; the others are the
// stores' own.
constexpr std::string_view NIX_GUIDE = "https://morvane.app/download/nix/";
constexpr std::string_view STORE_GUIDE = "ms-windows-store://downloadsandupdates";
constexpr std::string_view WINGET_GUIDE = "https://learn.microsoft.com/windows/package-manager/winget/upgrade";

// The report runs after the current update of the application and then lets go of
// the callback; nothing runs once the context is gone.
void report_later(Report report, Download step, morvane_kit::Context& context) {
    // Queuing lets the caller finish first: Update::start_download returns and its caller notifies
    // before the report sets the next step.
    QMetaObject::invokeMethod(
        &context,
        [report = std::move(report), step = std::move(step), context = QPointer(&context)]() mutable {
            if (context && report) report(step, *context);
            report = nullptr;
        },
        Qt::QueuedConnection);
}

// A given opener takes every address and the flag is then not looked at. Without one, the flag
// chooses between the two service calls.
void open_with(const Opener& open, std::string_view address, bool trusted_only) {
    if (open) return open(address);
    if (trusted_only) {
        service::open_server_address(address);
        return;
    }
    service::open_link(address, [](const std::string& error) {
        log::write({log::Level::warn, TARGET, "browser not started", {{"error", error}}, __FILE__});
    });
}

}  // namespace

// Brings a path to one form for searching: "C:\Apps\WindowsApps\X" becomes
// "c:/apps/windowsapps/x". Only ASCII letters are lowered; the bytes of other UTF-8 characters lie
// outside A to Z and stay as they are. Binding native() to a std::string needs a platform whose
// paths are made of char.
std::string windows_folder(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    std::string text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
    for (char& c : text) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::optional<Manager> Manager::of(const std::filesystem::path& executable, bool in_flatpak) {
    // The flag settles the matter before the path is looked at.
    if (in_flatpak) return Manager{Flatpak};
    // Whole components: "/nix/storex" is not the store.
    auto part = executable.begin();
    // Iterating "/nix/store/abc/bin/app" yields "/", "nix", "store" and so on, so the root counts
    // as a component of its own.
    const std::filesystem::path store[] = {"/", "nix", "store"};
    bool nix = true;
    for (const auto& expected : store) {
        // The end test comes first because a short path such as "/nix" runs out before the third
        // component, and the end must not be dereferenced.
        if (part == executable.end() || *part != expected) {
            nix = false;
            break;
        }
        ++part;
    }
    if (nix) return Manager{Nix};
    // The slashes on both sides of each pattern make it match whole folder names:
    // "c:/windowsapps-old/app.exe" is not a store copy.
    const std::string folder = windows_folder(executable);
    if (folder.find("/windowsapps/") != std::string::npos) return Manager{WindowsStore};
    if (folder.find("/winget/packages/") != std::string::npos || folder.find("/winget/links/") != std::string::npos)
        return Manager{Winget};
    return std::nullopt;
}

std::string_view Manager::guide_page() const {
    switch (kind) {
        case Nix: return NIX_GUIDE;
        case WindowsStore: return STORE_GUIDE;
        case Flatpak: {
            // Static because a string_view is returned: the built text has to outlive the call.
            static const std::string page = "https://flathub.org/apps/" + std::string(service::desktop_id);
            return page;
        }
        case Winget: return WINGET_GUIDE;
    }
    return NIX_GUIDE;
}

void Off::download(Report report, morvane_kit::Context& context) {
    log::write({log::Level::warn, TARGET, "updater off", {}, __FILE__});
    report_later(std::move(report), Download::Failed{}, context);
}

Managed::Managed(Manager manager, Opener open) : manager_(manager), open_(std::move(open)) {}

void Managed::download(Report report, morvane_kit::Context& context) {
    // ByManager makes the screen show a button whose press comes back as restart(), which opens
    // the guide page.
    report_later(std::move(report), Download::ByManager{manager_}, context);
}

void Managed::restart(morvane_kit::Context&) {
    const auto page = manager_.guide_page();
    log::write({log::Level::info, TARGET, "open package manager", {{"url", std::string(page)}}, __FILE__});
    // The guide pages are compiled in, not taken from the server.
    open_with(open_, page, false);
}

void NotOut::download(Report report, morvane_kit::Context& context) {
    report_later(std::move(report), Download::NotYetOut{}, context);
}

Link::Link(std::string address, Opener open) : address_(std::move(address)), open_(std::move(open)) {}

void Link::download(Report report, morvane_kit::Context& context) {
    report_later(std::move(report), Download::Elsewhere{}, context);
}

void Link::restart(morvane_kit::Context&) {
    // Nothing is restarted: the Elsewhere step offers an open-download button, and its press lands
    // here.
    log::write({log::Level::info, TARGET, "open download", {{"url", address_}}, __FILE__});
    open_with(open_, address_, true);
}

bool in_flatpak() {
    std::error_code error;
    const auto status = std::filesystem::status("/.flatpak-info", error);
    // An error while reading the status counts as not being in Flatpak; the error_code overload
    // keeps it from throwing.
    return !error && std::filesystem::exists(status);
}

std::optional<std::filesystem::path> executable() {
    std::error_code error;
    // On Linux this link points to the running program. Where it cannot be read, no manager is
    // found and no releases are watched.
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.empty()) return std::nullopt;
    return path;
}

std::shared_ptr<Updater> managed_for(const std::optional<std::filesystem::path>& executable, bool in_flatpak,
                                     Opener open) {
    // An unknown path gives null even when the Flatpak flag is set, since this test comes first.
    // Null also means that no manager owns the copy.
    if (!executable) return nullptr;
    const auto manager = Manager::of(*executable, in_flatpak);
    if (!manager) return nullptr;
    return std::make_shared<Managed>(*manager, std::move(open));
}

std::shared_ptr<Updater> managed() { return managed_for(executable(), in_flatpak()); }

bool watches_releases_for(const std::optional<std::filesystem::path>& executable, bool in_flatpak) {
    if (!executable) return false;
    const auto manager = Manager::of(*executable, in_flatpak);
    // Nix is the one managed kind that still watches: a path under /nix/store or a plain /usr/bin
    // gives true, a Flatpak or Winget copy false.
    return !manager || manager->kind == Manager::Nix;
}

bool watches_releases() { return watches_releases_for(executable(), in_flatpak()); }

}  // namespace morvane::update

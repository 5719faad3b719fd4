#pragma once

// How this copy gets newer versions. The program never replaces its own files: the
// player downloads the new version by hand, or the package manager or store that
// installed the copy updates it. The Updater interface is shaped for a self-updating
// copy, but every implementation here reports at once which outside route applies.
//
// Start-up: `managed()` gives the updater of a managed installation; without one,
// use `Link` with the service's download page. Hand it to the shell's Update
// (update_state.h), and call Update::watch_releases when `watches_releases()`.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace morvane_kit {
class Context;
}

namespace morvane::update {

// Who maintains this installation, when anyone does.
struct Manager {
    enum Kind : std::uint8_t { Nix, WindowsStore, Flatpak, Winget };
    Kind kind = Nix;

    // First match: inside Flatpak; an executable under the directory /nix/store; a
    // path (normalised by windows_folder) through "/windowsapps/"; through
    // "/winget/packages/" or "/winget/links/".
    static std::optional<Manager> of(const std::filesystem::path& executable, bool in_flatpak);

    // The page that tells how this manager updates the app.
    std::string_view guide_page() const;

    bool operator==(const Manager&) const = default;
};

// The path as text (bad UTF-8 replaced), back-slashes made "/", ASCII lower-cased.
std::string windows_folder(const std::filesystem::path& path);

// What the header may offer.
struct Offer {
    enum Kind : std::uint8_t { Available, Ready };
    Kind kind = Available;
    std::string version;
    bool operator==(const Offer&) const = default;
};

// The step of getting a new version; the alternative's index is its tag.
struct Download {
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    struct Progress {
        float fraction = 0;  // 0 to 1
        bool operator==(const Progress&) const = default;
    };
    struct Ready {
        bool operator==(const Ready&) const = default;
    };
    struct NotYetOut {
        bool operator==(const NotYetOut&) const = default;
    };
    struct Failed {
        bool operator==(const Failed&) const = default;
    };
    struct Elsewhere {
        bool operator==(const Elsewhere&) const = default;
    };
    struct ByManager {
        Manager manager;
        bool operator==(const ByManager&) const = default;
    };
    struct Current {
        bool operator==(const Current&) const = default;
    };

    using Step = std::variant<Idle, Progress, Ready, NotYetOut, Failed, Elsewhere, ByManager, Current>;
    Step step;

    Download() = default;
    template <class K>
        requires std::is_constructible_v<Step, K>
    Download(K kind) : step(kind) {}

    std::size_t tag() const { return step.index(); }
    template <class K>
    bool is() const { return std::holds_alternative<K>(step); }
    template <class K>
    const K* get() const { return std::get_if<K>(&step); }
    bool operator==(const Download&) const = default;
};

using Report = std::function<void(const Download&, morvane_kit::Context&)>;
using OfferCallback = std::function<void(const std::optional<Offer>&, morvane_kit::Context&)>;
// Hands an address to the desktop's browser.
using Opener = std::function<void(std::string_view address)>;

class Updater {
public:
    virtual ~Updater() = default;
    // Starts getting the newest version; the report comes after the current turn of
    // the event loop, once, and the callback is released after it.
    virtual void download(Report report, morvane_kit::Context& context) = 0;
    // Applies the fetched version, or sends the player to where the update happens.
    virtual void restart(morvane_kit::Context& context) = 0;
    // Registers the callback for offers the updater learns of.
    virtual void watch(OfferCallback callback) { (void)callback; }
    virtual void set_quiet(bool quiet) { (void)quiet; }
    virtual void check_in_background() {}
};

// The shell's updater until start-up installs the real one.
class Off : public Updater {
public:
    void download(Report report, morvane_kit::Context& context) override;
    void restart(morvane_kit::Context&) override {}
};

// An installation a package manager or store keeps up to date.
class Managed : public Updater {
public:
    explicit Managed(Manager manager, Opener open = {});
    const Manager& manager() const { return manager_; }
    void download(Report report, morvane_kit::Context& context) override;
    void restart(morvane_kit::Context& context) override;

private:
    Manager manager_;
    Opener open_;
};

// The demonstration of a version that is announced but not yet out.
class NotOut : public Updater {
public:
    void download(Report report, morvane_kit::Context& context) override;
    void restart(morvane_kit::Context&) override {}
};

// Every other installation: the player downloads the new version from a page.
class Link : public Updater {
public:
    // The default opener opens only addresses on the service's own hosts.
    explicit Link(std::string address, Opener open = {});
    const std::string& address() const { return address_; }
    void download(Report report, morvane_kit::Context& context) override;
    void restart(morvane_kit::Context& context) override;

private:
    std::string address_;
    Opener open_;
};

// Whether the process runs inside Flatpak: the metadata of "/.flatpak-info" can be read.
bool in_flatpak();
// The running executable; none when it cannot be found.
std::optional<std::filesystem::path> executable();

// A Managed updater when a manager maintains the executable; none otherwise, and
// none without an executable.
std::shared_ptr<Updater> managed_for(const std::optional<std::filesystem::path>& executable, bool in_flatpak,
                                     Opener open = {});
std::shared_ptr<Updater> managed();

// Whether the shell itself should poll the update feed: no manager, or Nix. Without
// an executable, false.
bool watches_releases_for(const std::optional<std::filesystem::path>& executable, bool in_flatpak);
bool watches_releases();

}  // namespace morvane::update

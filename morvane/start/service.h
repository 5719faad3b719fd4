#pragma once

// Where the service lives, and the one way the program opens a web address in the
// desktop's browser.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::service {

inline constexpr std::string_view app_version = "0.39.0";
inline constexpr std::string_view api_base = "https://api.morvane.app";
// The Linux download page: where a Link installation and a failing start send people.
inline constexpr std::string_view download_page = "https://morvane.app/linux/";
// The public web site; invite texts point people at its download page.
inline constexpr std::string_view web_site = "https://morvane.app";
// The one application id: the desktop entry's name, the window's app id on Wayland, the
// notifications' "desktop-entry" hint and the launcher entry all come from it.
inline constexpr std::string_view desktop_id = "app.morvane.Morvane";
// The application name, which Qt also gives X11 windows as their class; the desktop
// entry names it so that X11 desktops match the window to the entry.
inline constexpr std::string_view window_class = "morvane";

// "app.morvane.Morvane.desktop".
std::string desktop_file();
// The launcher entry's application URI, "application://app.morvane.Morvane.desktop".
std::string launcher_uri();
// The launcher entry's object path: every dot a slash, a slash in front.
std::string launcher_path();

// The API base address: "MORVANE_SERVER" when set (a development server), else
// api_base.
std::string server();

// The update feed's address: "MORVANE_FEED" when set (a test or development feed),
// else the service's own feed.
std::string feed();

// Whether an address that came from the server may be opened: https on the service's
// own hosts ("morvane.app" and its subdomains), or on the host of the configured
// server, with no user part in it.
bool trusted(std::string_view address, std::string_view configured_server);

// Runs "xdg-open" with the address and waits for it; its exit status is not looked at.
// The error text when it cannot be started at all. Only the start guard waits so,
// before any window exists; everything else opens addresses with open_link.
std::optional<std::string> open_in_browser(std::string_view address);

// Told the error's text when an address could not be handed to the desktop.
using OpenFailed = std::function<void(const std::string& error)>;

// The one way the running program opens an address in the desktop's browser, and it
// returns at once: through the desktop portal's OpenURI where the portal runs on the
// session bus, else "xdg-open" started on its own (reaped by a thread of its own, never
// waited for). `failed` is told, on the calling thread, when neither took the address;
// without one the failure is logged, target "morvane", "browser not started".
void open_link(std::string_view address, OpenFailed failed = {});

// open_link, for addresses from the server: only a trusted one is opened; a failure
// to open it is logged, target "morvane", "browser not started". False when it was
// refused.
bool open_server_address(std::string_view address);

}  // namespace morvane::service

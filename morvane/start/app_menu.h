#pragma once

// The application menu's actions. They carry nothing; on the Linux desktop no key,
// menu or handler uses them, so they exist only as names in the registry. Any two
// values of one action are equal.

#include <array>
#include <string_view>

namespace morvane::app_menu {

struct About {
    static constexpr std::string_view name = "app_menu::About";
    bool operator==(const About&) const = default;
};
struct CloseWindow {
    static constexpr std::string_view name = "app_menu::CloseWindow";
    bool operator==(const CloseWindow&) const = default;
};
struct Quit {
    static constexpr std::string_view name = "app_menu::Quit";
    bool operator==(const Quit&) const = default;
};
struct CheckForUpdates {
    static constexpr std::string_view name = "app_menu::CheckForUpdates";
    bool operator==(const CheckForUpdates&) const = default;
};
struct Hide {
    static constexpr std::string_view name = "app_menu::Hide";
    bool operator==(const Hide&) const = default;
};
struct HideOthers {
    static constexpr std::string_view name = "app_menu::HideOthers";
    bool operator==(const HideOthers&) const = default;
};
struct ShowAll {
    static constexpr std::string_view name = "app_menu::ShowAll";
    bool operator==(const ShowAll&) const = default;
};

inline constexpr std::array<std::string_view, 7> registered = {
    About::name, CloseWindow::name, Quit::name, CheckForUpdates::name, Hide::name, HideOthers::name, ShowAll::name,
};

constexpr bool is_registered(std::string_view name) {
    for (auto n : registered)
        if (n == name) return true;
    return false;
}

}  // namespace morvane::app_menu

#pragma once

// Which single page fills the main window, worked out from the shell's state alone,
// and the sizes the window frame derives from the viewport.

#include <cstdint>
#include <optional>
#include <string>

namespace morvane::shell::routing {

// What the page choice reads of the shell.
struct Facts {
    bool outdated = false;
    bool sign_in_window = false;
    bool signed_in = false;
    bool kept_sign_in_read = false;  // a kept sign-in is being read
    bool token = false;              // the client holds a sign-in token
    bool game_screen = false;
    bool update_shown = false;
    bool whats_new_shown = false;
    std::optional<std::string> profile;  // the profile page's name, for instance "profile-preview"
    bool house_rules = false;
    std::optional<std::string> game_page;  // game type key
    bool settings_shown = false;
    bool friends_shown = false;
    bool admin_shown = false;
    std::optional<std::string> admin_section;
    bool daily_page = false;
    bool scores_page = false;
    bool seats_page = false;
    bool info_page = false;
    bool rules_page = false;
    bool browsing = false;
};

// The pages that have no name, and the one kind for every named page.
enum class Kind : std::uint8_t { Named, GameScreen, Rules, SignIn, SigningIn };

struct Page {
    Kind kind = Kind::Named;
    std::string name;  // empty for the nameless pages
    bool operator==(const Page&) const = default;
};

// First match wins.
Page choose(const Facts& facts);

// The element id of a named page's body: "page-" and the name.
std::string element_id(const Page& page);

// The dashboard's row count: (viewport height - 316) / 52, at least 3.
int dashboard_rows(double viewport_height);

// The toast width: the viewport width less 32, at most 382 and at least 0.
double toast_width(double viewport_width);

}  // namespace morvane::shell::routing

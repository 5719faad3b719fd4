/*
 * Turns a snapshot of the shell's state into the one page to show, and viewport sizes into frame
 * measures. The page choice is a ladder of early returns, so the order of the tests is the
 * priority between flags set together. Nothing here keeps state.
 */
#include "morvane/shell/routing.h"

#include <algorithm>
#include <cmath>

namespace morvane::shell::routing {

namespace {

Page named(std::string name) { return {Kind::Named, std::move(name)}; }

}  // namespace

Page choose(const Facts& f) {
    if (f.outdated) return named("update");
    if (f.sign_in_window) return {Kind::SignIn, {}};
    if (!f.signed_in) {
        if (f.game_screen) return {Kind::GameScreen, {}};
        // The player list waits until no kept sign-in is being read and no token is held;
        // otherwise SigningIn shows.
        if (!f.kept_sign_in_read && !f.token) return named("players");
        return {Kind::SigningIn, {}};
    }
    if (f.update_shown) return named("update");
    if (f.whats_new_shown) return named("whats-new");
    if (f.profile) return named(*f.profile);
    if (f.house_rules) return named("house-rules");
    if (f.game_page) return named("game-" + *f.game_page);
    if (f.settings_shown) return named("settings");
    if (f.friends_shown) return named("friends");
    if (f.admin_shown) return named(f.admin_section ? "admin-" + *f.admin_section : std::string("admin"));
    if (f.daily_page) return named("daily");
    if (f.scores_page) return named("scores");
    if (f.seats_page) return named("open-seats");
    if (f.game_screen) return {Kind::GameScreen, {}};
    if (f.info_page) return named("info");
    if (f.rules_page) return {Kind::Rules, {}};
    if (f.browsing) return named("all-games");
    return named("dashboard");
}

std::string element_id(const Page& page) { return page.name.empty() ? std::string() : "page-" + page.name; }

int dashboard_rows(double viewport_height) {
    // A height of 900 gives 584 / 52 = 11.23, so 11 rows.
    const double n = std::floor((viewport_height - 316) / 52);
    if (std::isnan(n) || n < 3) return 3;
    return static_cast<int>(n);
}

double toast_width(double viewport_width) {
    // The viewport term must stay first: std::min returns its first argument when the comparison
    // with NaN is false, so NaN reaches the test below.
    const double w = std::min(viewport_width - 32, 382.0);
    return std::isnan(w) || w < 0 ? 0 : w;
}

}  // namespace morvane::shell::routing

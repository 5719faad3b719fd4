/*
 * Reduces the facts to yes-or-no answers for the header's items and sums the friends badge;
 * nothing is kept between calls.
 */
#include "morvane/header/bar.h"

namespace morvane::header {

bool update_blocked(const Facts& f) { return f.update_shown || f.outdated; }

Shows shows(const Facts& f) {
    const bool blocked = update_blocked(f);
    const bool covered = f.friends_shown || f.settings_shown || f.admin_shown || f.profile;
    Shows s;
    s.home = f.signed_in;
    s.game_type = f.game_screen && !covered && !blocked;
    // Stays up over the open update page, but gives way once the app is outdated.
    s.offline = f.offline && f.signed_in && !f.outdated;
    s.game_items = f.game_screen && !covered && !f.daily_page && !f.scores_page && !blocked;
    s.update = f.signed_in && !blocked && (f.needing > 0 || f.offer);
    s.your_turn = f.signed_in && !blocked && f.waiting > 0;
    s.friends = !blocked;
    s.account = f.signed_in;
    return s;
}

// For example, 2 requests plus a chat_unread of 1 on one friend and one group give 4.
std::uint64_t friends_badge(const friends::Circle& circle) {
    std::uint64_t n = circle.requests.received.size();
    for (const auto& f : circle.friends) n += f.chat_unread;
    for (const auto& f : circle.former) n += f.chat_unread;
    for (const auto& g : circle.groups) n += g.chat_unread;
    return n;
}

}  // namespace morvane::header

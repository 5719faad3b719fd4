#pragma once

// Which items of the header bar show, worked out from a few facts about the shell,
// and the count on the friends button. Pure.

#include <cstddef>
#include <cstdint>

#include "morvane/friends/circle.h"

namespace morvane::header {

struct Facts {
    bool signed_in = false;
    bool outdated = false;      // the server called this version outdated
    bool update_shown = false;  // the update page is open
    bool offline = false;
    bool game_screen = false;
    bool friends_shown = false;
    bool settings_shown = false;
    bool admin_shown = false;
    bool profile = false;
    bool daily_page = false;
    bool scores_page = false;
    std::size_t needing = 0;  // built-in game types that need a newer app
    bool offer = false;
    std::size_t waiting = 0;  // games waiting for the player's move
};

struct Shows {
    bool home = false;       // the wordmark leads home
    bool game_type = false;  // the back button and the open game type
    bool offline = false;
    bool game_items = false;  // the game screen's own header items
    bool update = false;      // the update button, or else the offer
    bool your_turn = false;
    bool friends = false;
    bool account = false;
    bool operator==(const Shows&) const = default;
};

// While the update page is open or the app is outdated, nothing that leads into the
// games shows.
bool update_blocked(const Facts& facts);
Shows shows(const Facts& facts);

// Unread chats with friends, former friends and groups, and the requests received.
std::uint64_t friends_badge(const friends::Circle& circle);

}  // namespace morvane::header

#pragma once

// What the player can do about friendship with another player, and how an answered
// friend request changes the circle.

#include <string_view>

#include "morvane/friends/circle.h"

namespace morvane::friends {

enum class Offer : std::uint8_t { None, Add, Accept, Sent };

// None for the player themself, a friend, a blocked player or a declined request;
// Accept when the player asked first; Sent while a request to them waits.
Offer offer(const Circle& circle, std::string_view me, std::string_view player);

// Takes the server's answer to a friend request into the circle.
void asked(Circle& circle, morvane_api::types::AskedFriend answer);

}  // namespace morvane::friends

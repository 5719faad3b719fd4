#pragma once

// The count on the launcher icon: what waits for the signed-in player, worked out from
// the shell's lists.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/game.h"
#include "morvane/friends/circle.h"

namespace morvane::badge {

// Each wraps at 2^32.
struct Parts {
    std::uint32_t turns = 0;         // unfinished games with someone else that wait for the player
    std::uint32_t chats = 0;         // unread messages in the player's games
    std::uint32_t requests = 0;      // friend requests received
    std::uint32_t friend_chats = 0;  // unread messages with friends, former friends and groups
    std::uint32_t total() const { return turns + chats + requests + friend_chats; }
    bool operator==(const Parts&) const = default;
};

Parts parts(const std::vector<const morvane_api::types::Game*>& games, std::string_view player,
            const friends::Circle& circle);

// The shell's side of the launcher count. A total goes out (logged as "badge" with its
// parts) the first time and whenever it differs from the one sent last; repeats are
// held back here, since the launcher thread announces every count it gets.
class Count {
public:
    using Send = std::function<void(std::uint32_t)>;
    // Without send the counts go to the launcher thread.
    explicit Count(Send send = {});
    // parts: none while nobody is signed in or the "badge" switch is off, which sends
    // 0 and so hides the number. True when a count went out.
    bool sync(const std::optional<Parts>& parts);
    // The next sync sends, also an equal total.
    void forget() { sent_.reset(); }
    const std::optional<std::uint32_t>& sent() const { return sent_; }

private:
    Send send_;
    std::optional<std::uint32_t> sent_;
};

// None for 0, the digits up to 99, "99+" above.
std::optional<std::string> label(std::uint32_t count);

// Where a platform layer says whether the system lets the app show a count. No layer
// installs one on this desktop, so the note below never shows here.
struct BadgePermission {
    std::string app_id;
    bool allowed = true;
};
void install_permission(std::optional<BadgePermission> permission);

// The settings view's note under the "badge" row when the system hides the count.
struct BlockedNote {
    std::string text_key = "settings.badge.blocked";
    std::string button_id = "open-notification-settings";
    std::string button_key = "settings.badge.open";
    std::string address;  // the system settings page to open
};
std::optional<BlockedNote> blocked_note();

}  // namespace morvane::badge

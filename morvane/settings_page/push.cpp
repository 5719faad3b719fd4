/*
 * Turns the push state into the row's hint and switch; the three flags matter only in the two
 * states that can draw a switch.
 */
#include "morvane/settings_page/push.h"

namespace morvane::settings_page {

std::optional<PushRow> push_row(std::optional<PushState> state, bool key_known, bool failed, bool busy) {
    if (!state) return std::nullopt;
    switch (*state) {
    case PushState::Unsupported: return std::nullopt;
    case PushState::NeedsInstall: return PushRow{"settings.push.install"};
    case PushState::Denied: return PushRow{"settings.push.denied"};
    case PushState::Available:
        // After a failed try with no key known, the row still shows the failure hint but has no
        // switch.
        return PushRow{failed ? "settings.push.failed" : "settings.push.hint", key_known, false, !busy};
    // The key is not asked for here, so a subscribed device keeps its switch and can be turned
    // off.
    case PushState::Subscribed: return PushRow{"settings.push.hint", true, true, !busy};
    }
    return std::nullopt;
}

}  // namespace morvane::settings_page

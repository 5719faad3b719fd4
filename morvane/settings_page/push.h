#pragma once

// Web push on this device as the settings page shows it. The desktop has no web push:
// its check always ends with Unsupported, so the row never shows there; the other
// states are what the row would draw on a platform that has it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace morvane::settings_page {

enum class PushState : std::uint8_t { Unsupported, NeedsInstall, Denied, Available, Subscribed };

// The push row: its hint's text key and, when it has one, its switch.
struct PushRow {
    std::string_view hint;
    bool has_switch = false;
    bool on = false;
    bool enabled = true;
    bool operator==(const PushRow&) const = default;
};

// None while the state is unknown or push is unsupported. The off switch needs the
// server's push key; a switch in flight is disabled.
std::optional<PushRow> push_row(std::optional<PushState> state, bool key_known, bool failed, bool busy);

// Whether the kinds of pushes sent to this device are offered below the row.
inline bool push_kinds_shown(std::optional<PushState> state) { return state == PushState::Subscribed; }

}  // namespace morvane::settings_page

#pragma once

// Changing settings, and what the settings view's controls are made of.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <QString>

#include "morvane-kit/settings/definitions.h"

namespace morvane_kit::settings {

// Index 0, or one past the last choice, removes the stored value (the default is
// never stored). Records the change for the server, saves, applies the settings and
// asks every window to redraw; without a current player only the last two happen.
void set_choice(const Choices& definition, std::size_t index, Context& context);

// The default removes the stored value. Records, saves and redraws; the settings are
// not applied.
void set_toggle(const Toggle& definition, bool on, Context& context);

// The kit's shared entries of a game's quick settings panel.
inline constexpr Setting QUICK[] = {Setting::buttons(BOARD_THEME)};

// One row of a quick settings panel. A shared entry is worded with the kit's texts,
// the caller's with its own; a dimmed entry shows the caption under it.
struct QuickEntry {
    Setting setting;
    bool shared = false;
    std::optional<QString> dimmed;
};

// In this order: QUICK when asked for (dimmed under the caption when one is given),
// the main list's board pictures, the main list's other entries, the second list.
std::vector<QuickEntry> quick(std::span<const Setting> main, std::span<const Setting> second, bool with_quick,
                              std::optional<QString> caption);

// One button, radio button or picture tile of a choice control, in the definition's
// order; activating it sets the choice with its index.
struct ChoiceItem {
    std::size_t index = 0;
    std::string_view label;  // translation key, worded by the row's text function
    bool current = false;
};
std::vector<ChoiceItem> choice_items(const Choices& definition, const Context& context);

// The bottom edge of the settings gear as last laid out, in window pixels; its panel
// opens in the room below.
struct GearBottom {
    static constexpr std::string_view global_name = "morvane_kit::settings::GearBottom";
    float bottom = 0;
};

// What a view emits to ask for a settings page.
enum class OpenSettings : std::uint8_t { App, Game };

}  // namespace morvane_kit::settings

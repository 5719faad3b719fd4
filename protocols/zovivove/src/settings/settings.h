#pragma once

// The game's one setting, the order of the viewer's hand, and the table's theme
// colours, read at every drawing.

#include <cstdint>
#include <string_view>

#include "morvane-kit/settings/definitions.h"

namespace morvane_kit {
class Context;
}

namespace zovivove::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "zovivove";

inline constexpr ks::ChoiceValue SORTS[] = {
    {"lowest", "settings.sorting.lowest"},
    {"jokers_first", "settings.sorting.jokers_first"},
};
inline constexpr ks::Choices SORTING{"sorting", "settings.sorting", SORTS, GAME};

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::heading("settings.your_hand"), ks::Setting::buttons(SORTING)};

// Whether the player keeps the jokers at the front of the hand.
bool jokers_first(const morvane_kit::Context& context);

// The felt and edge colours of the chosen board theme.
struct Theme {
    std::uint32_t felt = 0x1F5540;
    std::uint32_t edge = 0x1F130A;
    bool operator==(const Theme&) const = default;
};
Theme theme(const morvane_kit::Context& context);

}  // namespace zovivove::settings

#pragma once

// The game's hand settings and the table's theme colours, read at every drawing.

#include <cstdint>
#include <string_view>

#include "cards/hand.h"
#include "morvane-kit/settings/definitions.h"

namespace morvane_kit {
class Context;
}

namespace sjuan::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "sjuan";

inline constexpr ks::Choices SORTING{"sorting", "settings.sorting", cards::hand::SORTING_SUITS_FIRST, GAME};
inline constexpr ks::Choices HAND_ORDER{"hand_order", "settings.hand_order", cards::hand::HAND_ORDER, GAME};

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::heading("settings.your_hand"), ks::Setting::list(SORTING),
                                           ks::Setting::buttons(HAND_ORDER)};

// Ace low to king: the order in which a suit's cards lie in the hand.
inline constexpr cards::hand::Hand HAND{&SORTING, &HAND_ORDER, cards::hand::ACE_LOW, nullptr};

// The surface and edge colours of the chosen board theme.
struct Theme {
    std::uint32_t surface = 0x1F5540;
    std::uint32_t edge = 0x1F130A;
    bool operator==(const Theme&) const = default;
};
Theme theme(const morvane_kit::Context& context);

}  // namespace sjuan::settings

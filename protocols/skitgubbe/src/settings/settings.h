#pragma once

// Palace's own settings, in the order the settings view lists them, and the hand
// arrangement they feed: aces rank highest.

#include "cards/hand.h"
#include "morvane-kit/settings/definitions.h"

namespace skitgubbe::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "skitgubbe";

inline constexpr ks::Choices SORTING{"sorting", "settings.sorting", cards::hand::SORTING_RANK_FIRST, GAME};
inline constexpr ks::Choices HAND_ORDER{"hand_order", "settings.hand_order", cards::hand::HAND_ORDER, GAME};

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::heading("settings.your_hand"), ks::Setting::list(SORTING),
                                           ks::Setting::buttons(HAND_ORDER)};

inline constexpr cards::hand::Hand HAND{&SORTING, &HAND_ORDER, cards::hand::ACE_HIGH, nullptr};

}  // namespace skitgubbe::settings

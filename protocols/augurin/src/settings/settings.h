#pragma once

// Augurin's own settings, in the order the settings view lists them, and the hand
// arrangement they feed.

#include <cstdint>

#include "cards/finished.h"
#include "cards/hand.h"
#include "morvane-kit/settings/definitions.h"

namespace augurin::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "augurin";

// A finished trick stays on the table until put away, unless the player says otherwise.
inline constexpr ks::Choices FINISHED_TRICK{"finished_trick", "settings.finished_trick",
                                            cards::finished::STAYS_FIRST, GAME};
inline constexpr ks::Choices SORTING{"sorting", "settings.sorting", cards::hand::SORTING_SUITS_FIRST, GAME};
inline constexpr ks::Choices HAND_ORDER{"hand_order", "settings.hand_order", cards::hand::HAND_ORDER, GAME};
inline constexpr ks::Choices TRUMPS{"trumps", "settings.trumps", cards::hand::TRUMPS, GAME};

inline constexpr ks::Setting SETTINGS[] = {
    ks::Setting::buttons(FINISHED_TRICK), ks::Setting::heading("settings.your_hand"), ks::Setting::list(SORTING),
    ks::Setting::buttons(HAND_ORDER), ks::Setting::buttons(TRUMPS)};

// Ranks from the lowest to the highest: 1 to 13.
inline constexpr std::uint8_t RANKS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
inline constexpr cards::hand::Hand HAND{&SORTING, &HAND_ORDER, RANKS, &TRUMPS};

}  // namespace augurin::settings

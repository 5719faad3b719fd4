#pragma once

// King's seven settings, in the order the settings page shows them, and the hand
// arrangement the board hands to the card library.

#include "cards/finished.h"
#include "cards/hand.h"
#include "morvane-kit/settings/definitions.h"

namespace king::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "king";

inline constexpr ks::Choices FINISHED_TRICK{"finished_trick", "settings.finished_trick", cards::finished::CLEARS_FIRST,
                                            GAME};
inline constexpr ks::Toggle GLOW{"glow_last_played", "settings.glow_last_played", "settings.glow_last_played.hint",
                                 GAME, false};
inline constexpr ks::Toggle PORTUGUESE_NAMES{"portuguese_names", "settings.portuguese_names",
                                             "settings.portuguese_names.hint", GAME, true};
inline constexpr ks::Choices SORTING{"sorting", "settings.sorting", cards::hand::SORTING_SUITS_FIRST, GAME};
inline constexpr ks::Choices HAND_ORDER{"hand_order", "settings.hand_order", cards::hand::HAND_ORDER, GAME};
inline constexpr ks::Choices TRUMPS{"trumps", "settings.trumps", cards::hand::TRUMPS, GAME};

inline constexpr ks::Setting SETTINGS[] = {
    ks::Setting::buttons(FINISHED_TRICK), ks::Setting::switch_(GLOW),      ks::Setting::switch_(PORTUGUESE_NAMES),
    ks::Setting::heading("settings.your_hand"), ks::Setting::list(SORTING), ks::Setting::buttons(HAND_ORDER),
    ks::Setting::buttons(TRUMPS),
};

// The ace ranks above the king.
inline constexpr cards::hand::Hand HAND{&SORTING, &HAND_ORDER, cards::hand::ACE_HIGH, &TRUMPS};

}  // namespace king::settings

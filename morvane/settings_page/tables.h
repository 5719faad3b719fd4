/*
 * Holds the constant rows that SettingsPage::word_sections() hands to its sections. Each toggle is
 * defined once under a name, then listed in an array whose order is the order of its rows. The
 * keys here are looked up in the app's texts first and in the kit's after that.
 */
#pragma once

// The settings tables of the settings page, one per section, in the page's order.

#include "morvane-kit/settings/definitions.h"
#include "cards/faces.h"

namespace morvane::settings_page {

namespace ks = morvane_kit::settings;

inline constexpr ks::Toggle QUIET_UPDATES{"quiet_updates", "settings.quiet_updates", "settings.quiet_updates.hint",
                                          std::nullopt, true};
inline constexpr ks::Toggle WREN_TALKS{"wren_talks", "settings.wren_talks", "settings.wren_talks.hint",
                                       std::nullopt, true};
// The push toggles have no hint key in the third place, unlike the two toggles above.
inline constexpr ks::Toggle PUSH_TURNS{"push_turns", "settings.push_turns", std::nullopt,
                                       std::nullopt, true};
inline constexpr ks::Toggle PUSH_ENDED{"push_ended", "settings.push_ended", std::nullopt,
                                       std::nullopt, true};
inline constexpr ks::Toggle PUSH_FRIENDS{"push_friends", "settings.push_friends", std::nullopt,
                                         std::nullopt, true};

// LANGUAGE must be passed as the kit's own object, because the page finds the row to stack by that
// address.
inline constexpr ks::Setting APP[] = {
    ks::Setting::buttons(ks::LANGUAGE),   ks::Setting::buttons(ks::APPEARANCE),
    ks::Setting::buttons(ks::BOARD_THEME), ks::Setting::switch_(ks::BOARDS_GROW),
    ks::Setting::buttons(ks::TIMES),      ks::Setting::card_pictures(ks::CARD_BACK, &cards::sample),
    ks::Setting::list(ks::CARD_LETTERS),  ks::Setting::switch_(ks::PLAYABLE),
    ks::Setting::buttons(ks::MOVEMENT),   ks::Setting::buttons(ks::CARD_TERMS),
};
// Offered only while this device is subscribed, as push_kinds_shown() decides.
inline constexpr ks::Setting PUSH[] = {ks::Setting::switch_(PUSH_TURNS), ks::Setting::switch_(PUSH_ENDED),
                                       ks::Setting::switch_(PUSH_FRIENDS)};
inline constexpr ks::Setting WREN[] = {ks::Setting::switch_(WREN_TALKS)};
inline constexpr ks::Setting UPDATES[] = {ks::Setting::switch_(QUIET_UPDATES)};

}  // namespace morvane::settings_page

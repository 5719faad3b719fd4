/*
 * Declares the notification switches as compile-time constants, each naming the label and hint
 * texts that the notification text table translates. The wanted function reads five of them into
 * one Wanted value, whose initial values agree with the last argument given here.
 */
#pragma once

// The player's notification switches, stored in the app section of the settings.

#include "morvane-kit/settings/definitions.h"

namespace morvane::notify::settings {

using morvane_kit::settings::Toggle;

// The turn, chat and friend switches select a kind of note, while the in-app and outside ones
// select a place; a note appears only when both its kind and its place are on.
inline constexpr Toggle NOTIFY_TURNS{"notify_turns", "settings.notify_turns", "settings.notify_turns.hint",
                                     std::nullopt, true};
inline constexpr Toggle NOTIFY_CHAT{"notify_chat", "settings.notify_chat", "settings.notify_chat.hint",
                                    std::nullopt, true};
inline constexpr Toggle NOTIFY_FRIENDS{"notify_friends", "settings.notify_friends", "settings.notify_friends.hint",
                                       std::nullopt, true};
inline constexpr Toggle NOTIFY_IN_APP{"notify_in_app", "settings.notify_in_app", "settings.notify_in_app.hint",
                                      std::nullopt, false};
inline constexpr Toggle NOTIFY_OUTSIDE{"notify_outside", "settings.notify_outside", "settings.notify_outside.hint",
                                       std::nullopt, true};
// Not part of Wanted, so it has no effect on how notes are routed.
inline constexpr Toggle BADGE{"badge", "settings.badge", "settings.badge.hint", std::nullopt, true};

using morvane_kit::settings::Setting;

// The notifications group of the settings page, in the order it shows them.
inline constexpr Setting NOTIFICATIONS[] = {Setting::switch_(NOTIFY_IN_APP), Setting::switch_(NOTIFY_OUTSIDE),
                                            Setting::switch_(BADGE),         Setting::switch_(NOTIFY_TURNS),
                                            Setting::switch_(NOTIFY_CHAT),   Setting::switch_(NOTIFY_FRIENDS)};

}  // namespace morvane::notify::settings

#pragma once

// What a dashboard row says about a game besides its players: its start options, its
// times and how long ago things happened. Pure: each reads the current language and
// the local time zone; `now` is Unix seconds, like a game's times.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/start_options.h"

namespace morvane::dashboard::row {

namespace types = morvane_api::types;
using morvane_api::json::Json;

// "just now", "%{count} min ago", "… h ago" (up to 47) or "… d ago" (from 2).
std::string ago(std::int64_t then, std::int64_t now);
// When ago's text for `then` next changes after `now`.
std::int64_t ago_changes_at(std::int64_t then, std::int64_t now);
// The local day and clock time of `seconds`, or how long ago under style "relative";
// style "clock_12" gives a 12-hour clock, anything else a 24-hour one. Empty for a
// time no calendar holds.
std::string stamp_in(std::int64_t seconds, std::int64_t now, std::string_view style);
// ["Last move …", "Started …"], or the start alone for a game without a later change.
std::vector<std::string> times(std::int64_t created_at, std::int64_t updated_at, std::int64_t now,
                               std::string_view style);
// One chosen option as a row words it; none for an unset toggle or an unknown value.
std::optional<std::string> word(const types::StartOption& option, const Json& value);
// The chosen options that are not house rules and not left at a choice's default.
std::string start_words(const types::GameType* type, const Json& chosen);
// An open seat's options, short: every option for play, chosen or default, by its value.
std::string seat_words(const types::GameType* type, const Json& chosen);
// The same, long, one text per option, then the house rules chosen.
std::vector<std::string> seat_details(const types::GameType* type, const Json& chosen);
// The non-empty parts joined by " · ".
std::string third_line(std::span<const std::string> parts);
// `line`, then the times, without empty texts.
std::vector<std::string> detail_parts(const std::string& line, std::span<const std::string> times);

}  // namespace morvane::dashboard::row

#pragma once

// The rules of the new-game setup that need no shell: how many seat pickers there are,
// what a typed number reads as, which option values a start sends, the player's own
// house rules and when a change is worth asking about, the AI month note, the AI
// labels and the remembered computer strength.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/players.h"
#include "morvane-api/types/start_options.h"
#include "morvane-kit/base/context.h"

namespace morvane::new_game {

namespace types = morvane_api::types;
using morvane_api::json::Json;

// Seat pickers for the largest table among the types: one below three players, one
// fewer than the players up to seven pickers, never more.
std::size_t picker_count(std::uint32_t largest_max_players);

// A typed whole number: trimmed, an optional sign, then decimal digits that fit 64 bits.
std::optional<std::int64_t> read_number(const QString& typed);
bool within(const types::StartOption& option, std::int64_t value);

// What a start option's controls hold besides the plain values: the choice picked per
// key (none: nothing picked) and the text typed per key.
struct Controls {
    std::map<std::string, std::optional<std::size_t>> choices;
    std::map<std::string, QString> numbers;
};

// A refused typed value: the option's key and the message.
struct OptionError {
    std::string key;
    QString text;
    bool operator==(const OptionError&) const = default;
};

// The option values a start sends: the plain values, then each option's control in
// option order. A typed number that is not a whole number within the bounds fails.
std::expected<Json, OptionError> chosen_options(std::span<const types::StartOption> options, const Json& values,
                                                const Controls& controls);
// The house rules over the options: a rule replaces an option of its key in place.
Json with_house_rules(Json options, const Json& house_values);

// The first choice whose value is the option's default; none when no choice is.
std::optional<std::size_t> default_choice(const types::StartOption& option);
// The default written as a number input shows it; empty when it is no whole number.
QString default_number(const types::StartOption& option);

}  // namespace morvane::new_game

namespace morvane::house_rules {

namespace types = morvane_api::types;
using morvane_api::json::Json;

// The rules the setup shows: toggles and choices among the house rules, in order.
std::vector<types::StartOption> shown(std::span<const types::StartOption> options);
// The player's own value of each rule: the stored one when the rule takes it, else its
// default; with the marker, the changed value of every rule that has one.
Json own(std::span<const types::StartOption> rules, std::string_view game_key, const morvane_kit::Context& context,
         bool marker = false);
// Whether picking `value` for `key` differs from the player's own rules.
bool asks_to_keep(const Json& own, std::string_view key, const Json& value);
// Stores the answer "Always": the value, or nothing when it is the rule's default.
void keep(const types::StartOption& rule, const Json& value, std::string_view game_key, morvane_kit::Context& context);

}  // namespace morvane::house_rules

namespace morvane::computers {

// The strength the computer plays a type at: the remembered one, else the first; none
// when the type has no strengths.
const morvane_api::types::Strength* strength(const morvane_api::types::GameType& type,
                                             const morvane_kit::Context& context);
// Remembers the strength for the type.
void remember_strength(std::string_view type_key, std::string_view strength_key, morvane_kit::Context& context);

}  // namespace morvane::computers

namespace morvane::wren_month {

// The note on this month's AI play for the percent left: none from 25 up, "used up"
// below 5, else the share left rounded down to a multiple of five.
std::optional<QString> wren_month_note(std::uint32_t percent_left);

}  // namespace morvane::wren_month

namespace morvane::new_game {

// "Wren (AI)" and the others, in the player's language.
QString ai_label(types::Character character);
// The key word of a character's texts: "wren", "bramble", "sorrel".
std::string_view character_word(types::Character character);

}  // namespace morvane::new_game

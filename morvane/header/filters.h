#pragma once

// The dashboard's filter row worked out from the player's games and friends: whether
// it shows, the choices of its two dropdowns, the chips' labels and the sentence
// that counts the games shown; and the start card's two stored view choices. Pure
// apart from the stored settings, which the last functions read and write.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/friends.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/open_seat_search.h"
#include "morvane/shell/lists.h"

namespace morvane_kit {
class Context;
}

namespace morvane::header::filters {

namespace types = morvane_api::types;
using shell::Games;

// One row of a filter dropdown: the filter's value and what the row shows.
struct Option {
    std::string value;
    std::string label;
    bool operator==(const Option&) const = default;
};

// The row shows from 9 games on, or while anything is filtered or a section is alone.
inline constexpr std::size_t ROW_FROM = 9;
bool row_shown(std::size_t games, bool section, bool type_filter, bool friend_filter);

// The types of the games, sorted by name byte by byte (stably), each pair once.
std::vector<Option> type_options(const Games& games, const std::function<std::string(std::string_view)>& type_name);
// The friends, in their order, who sit in at least one of the games.
std::vector<Option> friend_options(std::span<const types::Friend> friends, const Games& games);

// How many of the games pass both filters.
std::size_t passing(const Games& games, const std::optional<std::string>& type_filter,
                    const std::optional<std::string>& friend_filter);

// The friend chip's name: the first friend option with the filter's id.
std::optional<std::string> friend_name(std::span<const Option> friends, const std::optional<std::string>& friend_filter);

// "3 of 10 Games, with Bo"; none while neither the type nor the friend is filtered.
// The form follows the total, not the number shown.
std::optional<std::string> summary(const Games& games, const std::optional<std::string>& type_filter,
                                   const std::optional<std::string>& friend_filter,
                                   const std::optional<std::string>& name);

// ---- the start card's view choices, in the player's stored settings under "app"

// The cards as a list only when "start_card" holds the text "list".
bool start_card_list(const morvane_kit::Context& context);
// The list writes "list"; the grid takes the choice away.
void set_start_card_list(bool list, morvane_kit::Context& context);
// "with_others" or "alone"; anything else reads as all and stays until chosen again.
shell::CardKind start_card_kind(const morvane_kit::Context& context);
// All takes the entry away.
void set_start_card_kind(shell::CardKind kind, morvane_kit::Context& context);

// ---- the open-seat search's dropdowns

// One row of a seats dropdown: its text and the search it runs.
struct SeatChoice {
    std::string label;
    types::OpenSearch search;
};

// Any count, then 2 (or the type's minimum, when larger) up to the type's maximum.
std::vector<SeatChoice> player_choices(const types::OpenSearch& current, const types::GameType& type);
// The catch-all choice, then one per language code given.
std::vector<SeatChoice> language_choices(const types::OpenSearch& current,
                                         std::span<const std::pair<std::string, std::string>> languages);
// One value a start option can take, with its text.
struct OptionValue {
    std::string label;
    morvane_api::json::Json value;
};
// The catch-all choice (the search without a value for the option), then one per
// value in the option's order.
std::vector<SeatChoice> option_choices(const types::OpenSearch& current, std::string_view key, std::string_view name,
                                       std::span<const OptionValue> values);
// The button's text: the label of the value the search holds for the option (JSON
// values compare by value, 1 as 1.0), else the catch-all text.
std::string option_label(const types::OpenSearch& current, std::string_view key, std::string_view name,
                         std::span<const OptionValue> values);
// Whether a row's search is the one in force.
bool checked(const SeatChoice& choice, const types::OpenSearch& current);

}  // namespace morvane::header::filters

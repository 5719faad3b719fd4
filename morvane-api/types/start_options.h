#pragma once

// The options a game type offers when a game is started, house rules among them, and
// the rules that give an option its value.
//
// Chosen values are held as a JSON object from option key to value. Values compare by
// the server's equality (json::same_json): 1 and 1.0 differ.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/open_seat_search.h"

namespace morvane_api::types {

// When the option named by `option` takes the value `when`, the owning option is reset
// to `default_value`.
struct StartFollow {
    std::string option;
    json::Json when;
    json::Json default_value;  // "default"
};

struct StartOption {
    std::string key;
    std::string label;
    std::string description;
    std::string type;  // "toggle", "choice", "number", or a kind this client does not know
    json::Json default_value;  // "default"
    std::vector<StartChoice> choices;
    std::optional<std::int64_t> min;
    std::optional<std::int64_t> max;
    std::vector<StartFollow> follows;
    bool house_rule = false;  // false: picked on the new-game page
};

// Whether a value suits the option's kind (and, for numbers, its bounds). An option
// of a kind this client does not know takes no value but its default.
bool is_valid_value(const StartOption& option, const json::Json& value);

// The stored value when it is valid, else a copy of the default. `stored` may be null.
json::Json effective_value(const StartOption& option, const json::Json* stored);
// The same, looking the option's key up in an object of chosen values.
json::Json effective_value(const StartOption& option, const json::Json& chosen);

// The value that switches a house rule away from its default, if the option has one.
std::optional<json::Json> changed_value(const StartOption& option);
// The changed value, or the effective value for an option that has none.
json::Json switched_value(const StartOption& option, const json::Json& chosen);

// Only toggles and choices get a control in the house-rule list.
bool has_house_rule_control(const StartOption& option);

// Deep copies of the options with that "house_rule" flag, in list order.
std::vector<StartOption> house_rules(std::span<const StartOption> options);
std::vector<StartOption> start_options(std::span<const StartOption> options);

struct FollowReset {
    std::string_view key;  // of the option that is reset; a view into the options
    json::Json value;
};

// When the chosen values change from `earlier` to `chosen` (both JSON objects), the
// options, in list order, that one of their follows resets, with the values they take.
std::vector<FollowReset> follow_resets(std::span<const StartOption> options, const json::Json& earlier,
                                       const json::Json& chosen);

constexpr auto describe(std::type_identity<StartFollow>) {
    return json::record<StartFollow>("StartFollow", json::required("option", &StartFollow::option),
                                     json::required("when", &StartFollow::when),
                                     json::required("default", &StartFollow::default_value));
}

constexpr auto describe(std::type_identity<StartOption>) {
    using O = StartOption;
    return json::record<O>("StartOption", json::required("key", &O::key), json::with_reader(json::required("label", &O::label), &json::read_name),
                           json::with_reader(json::defaulted("description", &O::description), &json::read_note), json::required("type", &O::type),
                           json::defaulted("default", &O::default_value), json::null_as_empty("choices", &O::choices),
                           json::optional_or_absent("min", &O::min), json::optional_or_absent("max", &O::max),
                           json::null_as_empty("follows", &O::follows), json::defaulted("house_rule", &O::house_rule));
}

}  // namespace morvane_api::types

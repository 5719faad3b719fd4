#pragma once

// The filters of an open-seat search, and the choices of a start option that feed them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct StartChoice {
    json::Json value;  // any JSON value, null included
    std::string label;
};

constexpr auto describe(std::type_identity<StartChoice>) {
    return json::record<StartChoice>("StartChoice", json::required("value", &StartChoice::value),
                                     json::with_reader(json::required("label", &StartChoice::label), &json::read_name));
}

// Never sent as JSON: it becomes the query text behind "/open-games/search?".
struct OpenSearch {
    std::optional<std::string> game_type;
    std::optional<std::uint32_t> players;
    json::Json options = json::Json::object();  // start-option key -> value, in insertion order
    std::optional<std::string> language;
    std::string name;  // trimmed when the query is made; blank means no condition
    std::optional<std::uint32_t> limit;
    std::optional<std::string> cursor;  // the previous page's next cursor

    // "game_type=...&players=...&...", no leading "?"; empty when nothing is set.
    std::string query() const;

    // Options compare as JSON values: in any order, but 1 is not 1.0.
    bool operator==(const OpenSearch& other) const;
};

// The text trimmed of Unicode white space at both ends, as the name is sent.
std::string_view trim_white_space(std::string_view text);

}  // namespace morvane_api::types

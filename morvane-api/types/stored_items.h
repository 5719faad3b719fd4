#pragma once

// What the service stores about the signed-in player, item by item.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

// Whichever value field applies to the kind is filled.
struct StoredItem {
    std::string section;  // the heading it belongs under
    std::string kind;
    std::optional<std::uint64_t> count;
    std::optional<bool> present;
    std::optional<std::string> value;
    std::vector<std::string> values;
    std::optional<std::string> system;
    std::optional<std::string> client;
    std::optional<json::Timestamp> at;
    bool operator==(const StoredItem&) const = default;
};

// One heading of the privacy page: a run of consecutive items with the same section.
struct StoredSection {
    std::string_view section;
    std::span<const StoredItem> items;
};

// Runs in the answer's order; a section that comes back after another one forms a
// second heading of the same name. Views into `items`.
std::vector<StoredSection> stored_sections(std::span<const StoredItem> items);

constexpr auto describe(std::type_identity<StoredItem>) {
    using S = StoredItem;
    return json::record<S>("StoredItem", json::defaulted("section", &S::section), json::required("kind", &S::kind),
                           json::optional_or_absent("count", &S::count),
                           json::optional_or_absent("present", &S::present),
                           json::optional_or_absent("value", &S::value), json::defaulted("values", &S::values),
                           json::optional_or_absent("system", &S::system),
                           json::optional_or_absent("client", &S::client), json::optional_or_absent("at", &S::at));
}

}  // namespace morvane_api::types

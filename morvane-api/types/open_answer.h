#pragma once

// The answer to the requests that put the player into a game, and one change of the
// release notes.

#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct Change {
    std::string kind;  // "new", "fix", "look", "rules", "house-rule", or any other text
    std::string text;
    bool operator==(const Change&) const = default;
};

constexpr auto describe(std::type_identity<Change>) {
    return json::record<Change>("Change", json::required("kind", &Change::kind), json::required("text", &Change::text));
}

}  // namespace morvane_api::types

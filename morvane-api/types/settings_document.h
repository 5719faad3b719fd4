#pragma once

// The player's settings document as the server keeps it, with its revision, and the
// list of what the service stores about the player. Both are only read: a settings
// upload sends the pending changes themselves, not this record.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/stored_items.h"

namespace morvane_api::types {

struct Settings {
    json::Json document = json::Json::object();  // the settings store's own format, member order kept
    std::uint64_t revision = 0;
    bool operator==(const Settings&) const = default;
};

constexpr auto describe(std::type_identity<Settings>) {
    using R = Settings;
    return json::record<R>("Settings",
                           json::with_reader(json::null_as_empty("document", &R::document), &json::read_object),
                           json::defaulted("revision", &R::revision));
}

// Whether a fetched document is news to the store: not when the store last applied
// this very revision, whatever the document holds.
bool fetched_is_new(const Settings& fetched, std::optional<std::uint64_t> last_applied);

struct Stored {
    std::vector<StoredItem> items;  // the server's order decides the privacy page's headings
    bool operator==(const Stored&) const = default;
};

constexpr auto describe(std::type_identity<Stored>) {
    return json::record<Stored>("Stored", json::required("items", &Stored::items));
}

}  // namespace morvane_api::types

#pragma once

// Which clients the players use: per kind of client, its versions and systems.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/settings_and_client_use.h"

namespace morvane_api::activity {

struct VersionInUse {
    std::string version;
    std::uint64_t players = 0;
    std::string first_seen_at;  // kept as the server wrote it, not read as a date
    std::string last_seen_at;
    bool operator==(const VersionInUse&) const = default;
};

struct KindInUse {
    std::string kind;  // "web" for the browser client
    std::uint64_t players = 0;
    std::string newest;
    std::optional<double> on_newest;  // a fraction of this kind's players
    std::vector<VersionInUse> versions;
    std::vector<OsInUse> systems;
    bool operator==(const KindInUse&) const = default;
};

constexpr auto describe(std::type_identity<VersionInUse>) {
    using V = VersionInUse;
    return json::record<V>("VersionInUse", json::defaulted("version", &V::version),
                           json::defaulted("players", &V::players), json::defaulted("first_seen_at", &V::first_seen_at),
                           json::defaulted("last_seen_at", &V::last_seen_at));
}

constexpr auto describe(std::type_identity<KindInUse>) {
    using K = KindInUse;
    return json::record<K>("KindInUse", json::defaulted("kind", &K::kind), json::defaulted("players", &K::players),
                           json::defaulted("newest", &K::newest), json::optional_or_absent("on_newest", &K::on_newest),
                           json::defaulted("versions", &K::versions), json::defaulted("systems", &K::systems));
}

}  // namespace morvane_api::activity

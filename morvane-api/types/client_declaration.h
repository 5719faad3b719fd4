#pragma once

// What the client tells the server about itself on every request: its version, the
// game protocols it can play, its operating system and its kind. Built once at
// start-up and read-only afterwards.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane_api::declaration {

// One built-in game protocol as the declaration names it.
struct ProtocolVersion {
    std::string_view name;     // the game type key, such as "chess"
    std::string_view version;  // such as "1.0.1"
};

struct Declaration {
    std::string app_version;     // empty in a declaration that was never set
    std::string game_protocols;  // "name=version" entries joined by ", "

    // From the app version and the app's protocols, in their order.
    static Declaration from(std::string_view app_version, std::span<const ProtocolVersion> protocols);

    // The header pairs, in order; none at all while `app_version` is empty.
    std::vector<std::pair<std::string, std::string>> headers() const;

    bool operator==(const Declaration&) const = default;
};

inline constexpr std::string_view app_version_header = "Mrv-App-Version";
inline constexpr std::string_view game_types_header = "Mrv-Game-Types";
inline constexpr std::string_view app_os_header = "Mrv-App-Os";
inline constexpr std::string_view app_kind_header = "Mrv-App-Kind";

}  // namespace morvane_api::declaration

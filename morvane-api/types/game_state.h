#pragma once

// The server's full state of one game and the timing of its current turn.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct Turn {
    json::Timestamp started_at;
    json::Timestamp stalls_at;  // after more time was asked, the end of that time
    bool extended = false;
    bool stalled = false;
    std::uint32_t days = 14;
    bool operator==(const Turn&) const = default;
};

constexpr auto describe(std::type_identity<Turn>) {
    return json::record<Turn>("Turn", json::required("started_at", &Turn::started_at),
                              json::required("stalls_at", &Turn::stalls_at),
                              json::defaulted("extended", &Turn::extended), json::defaulted("stalled", &Turn::stalled),
                              json::defaulted("days", &Turn::days));
}

}  // namespace morvane_api::types

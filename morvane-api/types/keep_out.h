#pragma once

// A keep-out from games with strangers (open seats).

#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct KeptOut {
    json::Timestamp since;
    std::optional<json::Timestamp> until;  // none: no set end
    std::string reason;                    // "claims" after three games lost to a claim
    bool operator==(const KeptOut&) const = default;
};

constexpr auto describe(std::type_identity<KeptOut>) {
    return json::record<KeptOut>("KeptOut", json::required("since", &KeptOut::since),
                                 json::optional_or_absent("until", &KeptOut::until),
                                 json::defaulted("reason", &KeptOut::reason));
}

}  // namespace morvane_api::types

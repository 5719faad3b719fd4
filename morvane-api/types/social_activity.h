#pragma once

// The operators' figures about friends, groups and chat.

#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/health_figures.h"
#include "morvane-api/types/social_and_stranger_activity.h"

namespace morvane_api::activity {

struct SocialActivity {
    SocialNow now;                // a missing "now" is all zeros and no shares; null is refused
    std::vector<SocialDay> days;  // oldest first; the last is today
    bool operator==(const SocialActivity&) const = default;
};

constexpr auto describe(std::type_identity<SocialActivity>) {
    return json::record<SocialActivity>("SocialActivity", json::defaulted("now", &SocialActivity::now),
                                        json::defaulted("days", &SocialActivity::days));
}

}  // namespace morvane_api::activity

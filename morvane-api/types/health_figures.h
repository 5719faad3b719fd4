/*
 * Three flat records that carry admin figures from JSON into structs, each through its own
 * describe overload. No key is required: a missing count stays 0 and a missing text empty, while
 * the two optional figures stay none. The records do not refer to one another, and no total or
 * rate is derived here.
 */
#pragma once

// Figures of the admin pages on social life, house rules in use and route health.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::activity {

struct SocialNow {
    std::uint64_t friendships = 0;
    std::uint64_t with_friend = 0;
    std::optional<double> friend_share;  // a fraction; absent is shown as missing, not as 0
    std::uint64_t groups = 0;
    // A double because the median of an even number of groups can fall between two sizes: 3 and 4
    // give 3.5.
    std::optional<double> median_group_size;
    bool operator==(const SocialNow&) const = default;
};

// The rule's key alone does not say which game is meant; read it together with game_type.
struct HouseRuleOn {
    std::string game_type;
    std::string rule;  // the rule's key in that game's settings
    std::uint64_t players = 0;
    bool operator==(const HouseRuleOn&) const = default;
};

struct RouteHealth {
    std::string route;
    // May be 0, so test it before dividing. An error rate also needs floating point: 5 errors in
    // 200 requests are 0.025, but 0 in integer division.
    std::uint64_t requests = 0;
    std::uint64_t client_errors = 0;
    std::uint64_t server_errors = 0;
    bool operator==(const RouteHealth&) const = default;
};

constexpr auto describe(std::type_identity<SocialNow>) {
    using S = SocialNow;
    return json::record<S>("SocialNow", json::defaulted("friendships", &S::friendships),
                           json::defaulted("with_friend", &S::with_friend),
                           json::optional_or_absent("friend_share", &S::friend_share),
                           json::defaulted("groups", &S::groups),
                           json::optional_or_absent("median_group_size", &S::median_group_size));
}

constexpr auto describe(std::type_identity<HouseRuleOn>) {
    using H = HouseRuleOn;
    return json::record<H>("HouseRuleOn", json::defaulted("game_type", &H::game_type),
                           json::defaulted("rule", &H::rule), json::defaulted("players", &H::players));
}

constexpr auto describe(std::type_identity<RouteHealth>) {
    using R = RouteHealth;
    return json::record<R>("RouteHealth", json::defaulted("route", &R::route),
                           json::defaulted("requests", &R::requests),
                           json::defaulted("client_errors", &R::client_errors),
                           json::defaulted("server_errors", &R::server_errors));
}

}  // namespace morvane_api::activity

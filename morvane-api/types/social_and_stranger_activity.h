#pragma once

// Figures of the operators' social and strangers pages. Every field has a default;
// only the two ages take null, meaning the server gave none.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::activity {

// The social figures of one day. `day` is plain text (a UTC date as the server
// writes it), never parsed here.
struct SocialDay {
    std::string day;
    std::uint64_t friends = 0;
    std::uint64_t requests = 0;
    std::uint64_t groups = 0;
    std::uint64_t game_chat = 0;
    std::uint64_t friend_chat = 0;
    std::uint64_t group_chat = 0;
    std::uint64_t reactions = 0;
    bool operator==(const SocialDay&) const = default;
};

// Open games right now and the players who may not join them.
struct StrangersNow {
    std::uint64_t waiting = 0;
    std::uint64_t open_seats = 0;
    std::optional<double> oldest_hours;
    std::optional<double> median_hours;
    std::uint64_t kept_out = 0;
    std::uint64_t claims_keep_out = 0;
    bool operator==(const StrangersNow&) const = default;
};

constexpr auto describe(std::type_identity<SocialDay>) {
    using R = SocialDay;
    return json::record<R>("SocialDay", json::defaulted("day", &R::day), json::defaulted("friends", &R::friends),
                           json::defaulted("requests", &R::requests), json::defaulted("groups", &R::groups),
                           json::defaulted("game_chat", &R::game_chat),
                           json::defaulted("friend_chat", &R::friend_chat),
                           json::defaulted("group_chat", &R::group_chat), json::defaulted("reactions", &R::reactions));
}

constexpr auto describe(std::type_identity<StrangersNow>) {
    using R = StrangersNow;
    return json::record<R>("StrangersNow", json::defaulted("waiting", &R::waiting),
                           json::defaulted("open_seats", &R::open_seats),
                           json::optional_or_absent("oldest_hours", &R::oldest_hours),
                           json::optional_or_absent("median_hours", &R::median_hours),
                           json::defaulted("kept_out", &R::kept_out),
                           json::defaulted("claims_keep_out", &R::claims_keep_out));
}

}  // namespace morvane_api::activity

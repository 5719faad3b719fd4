/*
 * Holds the activity figures as plain records, each paired with a constexpr describe overload that
 * ties its members to JSON keys. The overloads take std::type_identity as a tag, so one is picked
 * by type alone, without a value, and argument-dependent lookup finds it through the record's
 * namespace. PlayerActivity is the outer record, and its three lists hold the day, cohort and
 * origin rows; GameTypeActivity stands apart from it. No field is required, so a missing count
 * reads as 0, while the optional figures stay empty and can be told from a real zero.
 */
#pragma once

// The operators' player figures and the game-type rows of the games figures. The
// client carries what the server counted; it neither sorts nor checks the figures.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::activity {

// The four counts fall back to 0, but stickiness has no such fallback. A row with only "day"
// therefore equals one whose counts are sent as 0, yet differs from one whose stickiness is sent
// as 0.
struct ActivityDay {
    std::string day;
    std::uint64_t signed_up = 0;
    std::uint64_t daily = 0;
    std::uint64_t weekly = 0;
    std::uint64_t monthly = 0;
    std::optional<double> stickiness;  // a fraction; none is no figure, unlike 0
    bool operator==(const ActivityDay&) const = default;
};

constexpr auto describe(std::type_identity<ActivityDay>) {
    using D = ActivityDay;
    return json::record<D>("ActivityDay", json::defaulted("day", &D::day), json::defaulted("signed_up", &D::signed_up),
                           json::defaulted("daily", &D::daily), json::defaulted("weekly", &D::weekly),
                           json::defaulted("monthly", &D::monthly),
                           json::optional_or_absent("stickiness", &D::stickiness));
}

// The three later counts are optional where signed_up is not: an empty day_30 says there is no
// figure, and 0 says the figure is zero. Code that shows or adds them must test for a value first.
struct ActivityCohort {
    std::string week;  // the Monday of the week
    std::uint64_t signed_up = 0;
    std::optional<std::uint64_t> day_1;
    std::optional<std::uint64_t> day_7;
    std::optional<std::uint64_t> day_30;
    bool operator==(const ActivityCohort&) const = default;
};

constexpr auto describe(std::type_identity<ActivityCohort>) {
    using C = ActivityCohort;
    return json::record<C>("ActivityCohort", json::defaulted("week", &C::week),
                           json::defaulted("signed_up", &C::signed_up), json::optional_or_absent("day_1", &C::day_1),
                           json::optional_or_absent("day_7", &C::day_7),
                           json::optional_or_absent("day_30", &C::day_30));
}

// The retention is read as its own field and is not worked out from day_7 and old_enough, so
// nothing here makes the three agree. Unlike in ActivityCohort, day_7 is a plain count, and a
// missing one reads as 0.
struct ActivityOrigin {
    // Kept as text, not as an enum, so an origin the client does not know survives reading
    // unchanged.
    std::string came_from;  // "direct", "invite_link", "site_request", "player_invite", ...
    std::uint64_t signed_up = 0;
    std::uint64_t old_enough = 0;
    std::uint64_t day_7 = 0;
    std::optional<double> day_7_retention;
    bool operator==(const ActivityOrigin&) const = default;
};

constexpr auto describe(std::type_identity<ActivityOrigin>) {
    using O = ActivityOrigin;
    return json::record<O>("ActivityOrigin", json::defaulted("came_from", &O::came_from),
                           json::defaulted("signed_up", &O::signed_up), json::defaulted("old_enough", &O::old_enough),
                           json::defaulted("day_7", &O::day_7),
                           json::optional_or_absent("day_7_retention", &O::day_7_retention));
}

struct PlayerActivity {
    std::vector<ActivityDay> days;  // oldest first; the last is today
    std::vector<ActivityCohort> cohorts;
    std::vector<ActivityOrigin> by_origin;
    bool operator==(const PlayerActivity&) const = default;
};

// The element records need describe overloads of their own, since each list is read row by row
// through them.
constexpr auto describe(std::type_identity<PlayerActivity>) {
    using P = PlayerActivity;
    return json::record<P>("PlayerActivity", json::defaulted("days", &P::days),
                           json::defaulted("cohorts", &P::cohorts), json::defaulted("by_origin", &P::by_origin));
}

// computer_share comes as its own field and is not derived from with_computer and started; empty
// means no figure.
struct GameTypeActivity {
    std::string game_type;
    std::uint64_t started = 0;
    std::uint64_t finished = 0;
    std::uint64_t claimed = 0;
    std::uint64_t resigned = 0;
    std::uint64_t with_computer = 0;
    std::optional<double> computer_share;
    bool operator==(const GameTypeActivity&) const = default;
};

constexpr auto describe(std::type_identity<GameTypeActivity>) {
    using G = GameTypeActivity;
    return json::record<G>("GameTypeActivity", json::defaulted("game_type", &G::game_type),
                           json::defaulted("started", &G::started), json::defaulted("finished", &G::finished),
                           json::defaulted("claimed", &G::claimed), json::defaulted("resigned", &G::resigned),
                           json::defaulted("with_computer", &G::with_computer),
                           json::optional_or_absent("computer_share", &G::computer_share));
}

}  // namespace morvane_api::activity

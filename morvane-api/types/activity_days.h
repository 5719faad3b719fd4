/*
 * Holds two records of daily counts and maps each to JSON. The `describe` overloads pair a key
 * with a member pointer, so a count added to a struct needs its own pair there as well. Equality
 * compares the day text and all the counts.
 */
#pragma once

// One day of the admin charts of games and of play with strangers. The day is the
// server's "YYYY-MM-DD" text, kept as sent; text order is date order.

#include <cstdint>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::activity {

// The counts are unsigned, so a difference such as 2 started less 3 finished wraps to a huge
// number.
struct GameActivityDay {
    std::string day;
    std::uint64_t started = 0;
    std::uint64_t finished = 0;
    std::uint64_t claimed = 0;
    std::uint64_t resigned = 0;
    std::uint64_t moves = 0;
    bool operator==(const GameActivityDay&) const = default;
};

struct StrangerDay {
    std::string day;
    std::uint64_t opened = 0;
    std::uint64_t begun = 0;
    std::uint64_t ran_out = 0;
    std::uint64_t withdrawn = 0;
    std::uint64_t paired = 0;
    std::uint64_t befriended = 0;
    std::uint64_t reports = 0;
    bool operator==(const StrangerDay&) const = default;
};

// The parameter carries no data and only selects the overload. Argument-dependent lookup reaches
// it through the struct's namespace.
constexpr auto describe(std::type_identity<GameActivityDay>) {
    using D = GameActivityDay;
    return json::record<D>("GameActivityDay", json::defaulted("day", &D::day), json::defaulted("started", &D::started),
                           json::defaulted("finished", &D::finished), json::defaulted("claimed", &D::claimed),
                           json::defaulted("resigned", &D::resigned), json::defaulted("moves", &D::moves));
}

constexpr auto describe(std::type_identity<StrangerDay>) {
    using D = StrangerDay;
    // The keys are separate literals: renaming a member leaves its JSON key unchanged.
    return json::record<D>("StrangerDay", json::defaulted("day", &D::day), json::defaulted("opened", &D::opened),
                           json::defaulted("begun", &D::begun), json::defaulted("ran_out", &D::ran_out),
                           json::defaulted("withdrawn", &D::withdrawn), json::defaulted("paired", &D::paired),
                           json::defaulted("befriended", &D::befriended), json::defaulted("reports", &D::reports));
}

}  // namespace morvane_api::activity

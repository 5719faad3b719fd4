/*
 * Holds the plain rows behind the operators' money and health pages and the descriptions that read
 * them from JSON. Each struct is paired with a describe overload chosen by its type, which ties
 * member names to fields. All fields here are defaulted, so a member left out of the answer keeps
 * the value set in the struct. MoneyDay and PaidPlan rows are gathered in Money, where
 * players_from adds up the plans of one provider.
 */
#pragma once

// Rows of the operators' money and health pages.

#include <cstdint>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::activity {

struct MoneyDay {
    std::string day;  // a UTC day, "YYYY-MM-DD"
    std::uint64_t wren_calls = 0;
    // A double, so the defaulted equality compares it exactly: two sums that differ only by
    // rounding make two unequal days.
    double wren_cost_usd = 0;
    std::uint64_t new_paid = 0;
    std::uint64_t canceled = 0;
    std::uint64_t referral_months = 0;
    std::uint64_t gifts = 0;
    bool operator==(const MoneyDay&) const = default;
};

// A row without "day" still reads, with an empty text there; code that sorts or labels by day has
// to allow for that.
constexpr auto describe(std::type_identity<MoneyDay>) {
    using M = MoneyDay;
    return json::record<M>("MoneyDay", json::defaulted("day", &M::day), json::defaulted("wren_calls", &M::wren_calls),
                           json::defaulted("wren_cost_usd", &M::wren_cost_usd),
                           json::defaulted("new_paid", &M::new_paid), json::defaulted("canceled", &M::canceled),
                           json::defaulted("referral_months", &M::referral_months),
                           json::defaulted("gifts", &M::gifts));
}

struct PaidPlan {
    std::string plan;      // such as "monthly", "yearly", "admin_gift"
    std::string provider;  // "paddle" lines are the paying ones
    // Counted per plan and provider line, so one provider may have several lines that need adding
    // up.
    std::uint64_t players = 0;
    bool operator==(const PaidPlan&) const = default;
};

constexpr auto describe(std::type_identity<PaidPlan>) {
    return json::record<PaidPlan>("PaidPlan", json::defaulted("plan", &PaidPlan::plan),
                                  json::defaulted("provider", &PaidPlan::provider),
                                  json::defaulted("players", &PaidPlan::players));
}

struct HealthDay {
    std::string day;
    std::uint64_t requests = 0;
    std::uint64_t client_errors = 0;  // statuses 400..499
    std::uint64_t server_errors = 0;  // statuses 500 and up
    std::uint64_t refused_moves = 0;
    bool operator==(const HealthDay&) const = default;
};

constexpr auto describe(std::type_identity<HealthDay>) {
    using H = HealthDay;
    return json::record<H>("HealthDay", json::defaulted("day", &H::day), json::defaulted("requests", &H::requests),
                           json::defaulted("client_errors", &H::client_errors),
                           json::defaulted("server_errors", &H::server_errors),
                           json::defaulted("refused_moves", &H::refused_moves));
}

}  // namespace morvane_api::activity

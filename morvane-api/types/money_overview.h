#pragma once

// The operators' view of payments: the accounts with paid time, and the state of
// payments with the money section's figures. Only read; both overviews default every
// field, but null is refused everywhere.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/money_and_health.h"

namespace morvane_api::types {

struct PaidAccount {
    std::string id;  // the paid time (subscription) on the server
    std::string name;
    std::string player_code;
    std::string provider;  // "gift" for paid time the operators gave
    std::string plan;      // "beta_year" for the testers' free year
    std::string status;    // "past_due" after a failed payment
    json::Timestamp paid_until;
    std::optional<std::string> paddle_customer_id;  // none for paid time not from Paddle
    bool operator==(const PaidAccount&) const = default;
};

struct PaidOverview {
    std::uint64_t monthly = 0;
    std::uint64_t yearly = 0;
    std::uint64_t gift = 0;
    std::uint64_t past_due = 0;
    std::vector<PaidAccount> accounts;  // in the server's order
    bool operator==(const PaidOverview&) const = default;
};

constexpr auto describe(std::type_identity<PaidAccount>) {
    using R = PaidAccount;
    return json::record<R>("PaidAccount", json::required("id", &R::id), json::with_reader(json::required("name", &R::name), &json::read_name),
                           json::required("player_code", &R::player_code), json::required("provider", &R::provider),
                           json::required("plan", &R::plan), json::defaulted("status", &R::status),
                           json::required("paid_until", &R::paid_until),
                           json::optional_or_absent("paddle_customer_id", &R::paddle_customer_id));
}

constexpr auto describe(std::type_identity<PaidOverview>) {
    using R = PaidOverview;
    return json::record<R>("PaidOverview", json::defaulted("monthly", &R::monthly),
                           json::defaulted("yearly", &R::yearly), json::defaulted("gift", &R::gift),
                           json::defaulted("past_due", &R::past_due), json::defaulted("accounts", &R::accounts));
}

// The paid-time list of the admin page: the testers' free years are only counted, the
// others listed. Both lists borrow from the accounts given, in their order.
struct ListedPaid {
    std::vector<const PaidAccount*> free_years;  // plan exactly "beta_year"
    std::vector<const PaidAccount*> listed;      // every other account
    bool operator==(const ListedPaid&) const = default;
};

ListedPaid listed_paid(const std::vector<PaidAccount>& accounts);
// The lists would point into a list that is gone at the end of the call.
ListedPaid listed_paid(std::vector<PaidAccount>&& accounts) = delete;

// Only "past_due" exactly marks a failed payment.
bool is_past_due(const PaidAccount& account);

// Only a gift from the operators, not one billed through Paddle, can be ended by them.
bool can_end_paid_time(const PaidAccount& account);

}  // namespace morvane_api::types

namespace morvane_api::activity {

struct Money {
    bool payments_open = false;
    bool paid_limits = false;  // the free tier's limits are on
    std::vector<PaidPlan> plans;
    std::uint64_t referral_months_year = 0;
    std::vector<MoneyDay> days;
    bool operator==(const Money&) const = default;
};

constexpr auto describe(std::type_identity<Money>) {
    using R = Money;
    return json::record<R>("Money", json::defaulted("payments_open", &R::payments_open),
                           json::defaulted("paid_limits", &R::paid_limits), json::defaulted("plans", &R::plans),
                           json::defaulted("referral_months_year", &R::referral_months_year),
                           json::defaulted("days", &R::days));
}

// Players with paid time now from one provider ("paddle" for the paying ones, "gift"
// for gifts), added up over the plans; the sum stops at the largest count rather than
// wrapping.
std::uint64_t players_from(const Money& money, std::string_view provider);

}  // namespace morvane_api::activity

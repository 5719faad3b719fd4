/*
 * Sorts accounts with paid time for the admin page, answers two questions about a single account,
 * and totals players per provider. All of it works on data already read and changes none of it.
 */
#include "morvane-api/types/money_overview.h"

#include <limits>

namespace morvane_api::types {

ListedPaid listed_paid(const std::vector<PaidAccount>& accounts) {
    ListedPaid out;
    for (const auto& a : accounts) {
        // The loop variable must stay a reference: the address taken is that of the caller's
        // element, not of a copy that dies with each turn.
        if (a.plan == "beta_year") out.free_years.push_back(&a);
        else out.listed.push_back(&a);
    }
    return out;
}

bool is_past_due(const PaidAccount& account) { return account.status == "past_due"; }

bool can_end_paid_time(const PaidAccount& account) {
    // A customer id that is present but empty still counts as present, so such an account cannot
    // be ended.
    return !account.paddle_customer_id && account.provider == "gift";
}

}  // namespace morvane_api::types

namespace morvane_api::activity {

std::uint64_t players_from(const Money& money, std::string_view provider) {
    constexpr auto top = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t sum = 0;
    for (const auto& p : money.plans) {
        if (p.provider != provider) continue;
        // Compares with the room left instead of adding first, since the sum itself could wrap.
        // With sum at top - 3 and 5 more players, 5 > 3 gives top, and later lines leave it there.
        sum = p.players > top - sum ? top : sum + p.players;
    }
    return sum;
}

}  // namespace morvane_api::activity

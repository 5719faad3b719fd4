#pragma once

// One day of the language model's use behind the computer characters. The day's
// totals stand in the same object as "day", so the record has no array form.

#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/types/ai_usage_totals.h"

namespace morvane_api::types {

struct AIUsageDay {
    std::string day;  // a UTC date as the server writes it
    AIUsageTotals totals;
    bool operator==(const AIUsageDay&) const = default;
};

constexpr auto describe(std::type_identity<AIUsageDay>) {
    using R = AIUsageDay;
    return json::record<R>("AIUsageDay", json::defaulted("day", &R::day), json::flatten(&R::totals));
}

}  // namespace morvane_api::types

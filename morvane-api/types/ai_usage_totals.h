#pragma once

// Figures of the use of the outside AI service. The four totals also stand at the own
// level of other rows (months, shares, days, players), read from the keys those rows
// leave over.

#include <cstdint>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct AIUsageTotals {
    std::uint64_t calls = 0;
    std::uint64_t tokens_in = 0;
    std::uint64_t tokens_out = 0;
    double cost_usd = 0;
    bool operator==(const AIUsageTotals&) const = default;
};

struct AIUsageMonth {
    std::string month;  // as the server writes it
    std::uint64_t players = 0;
    std::uint64_t at_cap = 0;
    AIUsageTotals totals;
    bool operator==(const AIUsageMonth&) const = default;
};

// The usage that falls to one character (its wire name) or one game type (its key).
struct AIUsageShare {
    std::string key;
    AIUsageTotals totals;
    bool operator==(const AIUsageShare&) const = default;
};

constexpr auto describe(std::type_identity<AIUsageTotals>) {
    using T = AIUsageTotals;
    return json::record<T>("AIUsageTotals", json::defaulted("calls", &T::calls),
                           json::defaulted("tokens_in", &T::tokens_in), json::defaulted("tokens_out", &T::tokens_out),
                           json::defaulted("cost_usd", &T::cost_usd));
}

constexpr auto describe(std::type_identity<AIUsageMonth>) {
    using M = AIUsageMonth;
    return json::record<M>("AIUsageMonth", json::defaulted("month", &M::month), json::defaulted("players", &M::players),
                           json::defaulted("at_cap", &M::at_cap), json::flatten(&M::totals));
}

constexpr auto describe(std::type_identity<AIUsageShare>) {
    return json::record<AIUsageShare>("AIUsageShare", json::defaulted("key", &AIUsageShare::key),
                                      json::flatten(&AIUsageShare::totals));
}

}  // namespace morvane_api::types

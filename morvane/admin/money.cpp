#include "morvane/admin/money.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "morvane/admin/numbers.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::money {

std::string dollars(double amount) {
    if (amount > 0 && amount < 0.01) return texts::translate("admin.money.under_a_cent");
    if (!std::isfinite(amount)) return std::string(DASH);
    // printf rounds the exact binary value, ties to even, and never groups digits.
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.2f", amount);
    return "$" + std::string(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
}

}  // namespace morvane::admin::money

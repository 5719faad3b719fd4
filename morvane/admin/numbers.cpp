/*
 * Turns figures into the short texts that admin blocks show, with absent, NaN and infinite input
 * settled before any conversion.
 */
#include "morvane/admin/numbers.h"

#include <cmath>
#include <limits>

#include "morvane-kit/text/text.h"

namespace morvane::admin {

std::int64_t rounded(double value) {
    // NaN must leave here: it fails both range checks below, and casting it to an integer is
    // undefined.
    if (std::isnan(value)) return 0;
    const double r = std::round(value);
    // 2^63 is exact in a double; everything from it up is past the range.
    constexpr double top = 9223372036854775808.0;
    if (r >= top) return std::numeric_limits<std::int64_t>::max();
    // Strictly less, because -2^63 itself still fits the type.
    if (r < -top) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::string percent(std::optional<double> share) {
    if (!share) return std::string(DASH);
    // A share of 0.125 becomes 12.5, then "13%".
    return std::to_string(rounded(*share * 100.0)) + "%";
}

std::string count_text(std::uint64_t count) { return std::to_string(count); }

std::string decimal_text(double value) {
    if (std::isnan(value)) return morvane_kit::text::decimal(0.0);
    if (std::isinf(value)) return std::string(DASH);
    return morvane_kit::text::decimal(value);
}

}  // namespace morvane::admin

#pragma once

// The number texts every admin block writes: the dash of an absent value, shares as
// whole percents, plain counts, and decimals in the interface language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::admin {

// Shown wherever a value is absent or meaningless.
inline constexpr std::string_view DASH = "\u2013";

// Halves away from zero; NaN gives 0 and values past the 64-bit range saturate.
std::int64_t rounded(double value);

// 100 × share rounded, then "%"; the dash when there is no share.
std::string percent(std::optional<double> share);

// Plain decimal digits, no grouping.
std::string count_text(std::uint64_t count);

// The kit's decimal (one place, ".0" dropped, comma in sv, fr, pt and it); a NaN is
// written as 0 and an infinite value as the dash.
std::string decimal_text(double value);

}  // namespace morvane::admin

#pragma once

// The one way a number with a fixed count of decimals is written: the language rules
// of text.h and the admin pages' money and shares all start from it.

#include <string>

namespace morvane_kit::text {

// Exactly `digits` digits after a point, rounded to the nearest on the exact value
// the double holds (a tie to the even digit), no grouping, whatever locale the
// process runs in: printf would write the environment's decimal comma, which the
// language rules cannot tell from their own. A value that rounds to zero has no
// minus sign; NaN and infinities come out as std::to_chars writes them.
std::string fixed(double value, int digits);

}  // namespace morvane_kit::text

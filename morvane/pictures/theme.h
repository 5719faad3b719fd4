#pragma once

// The day's seasonal theme, which dresses the three computer characters: festive
// dates first, then the season of the device's hemisphere.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace morvane::theme {

// The numbers are part of the character-art cache key.
enum class Theme : std::uint8_t {
    Christmas = 0,
    LunarNewYear = 1,
    Ramadan = 2,
    Valentines = 3,
    Spring = 4,
    Holi = 5,
    Midsummer = 6,
    Summer = 7,
    Autumn = 8,
    Halloween = 9,
    Diwali = 10,
    DayOfTheDead = 11,
    Thanksgiving = 12,
    Winter = 13,
};
inline constexpr int THEME_COUNT = 14;

enum class Half : std::uint8_t { North, South };

// The hemisphere of an IANA time-zone name; North when there is no name.
Half half_of(std::optional<std::string_view> zone);

// The device's hemisphere, from its time zone, worked out once per process.
Half device_half();

// The theme of a calendar date in a hemisphere.
Theme on(std::chrono::year_month_day date, Half half);

// Today's theme from the local clock; computed on every call.
Theme today();

}  // namespace morvane::theme

#pragma once

// The operators' figures on open games, the games that strangers fill.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/activity_days.h"
#include "morvane-api/types/social_and_stranger_activity.h"

namespace morvane_api::activity {

struct StrangerWaits {
    std::optional<std::string> recorded_since;  // begins with the day, "YYYY-MM-DD"
    std::uint64_t seat_taken = 0;
    std::optional<double> median_seat_hours;
    std::uint64_t begun = 0;
    std::optional<double> median_begun_hours;
    bool operator==(const StrangerWaits&) const = default;

    // The day counting began: the first ten characters of recorded_since; none when
    // there are fewer, so a cut-off text reads as nothing counted yet.
    std::optional<std::string_view> recorded_day() const;
};

constexpr auto describe(std::type_identity<StrangerWaits>) {
    using W = StrangerWaits;
    return json::record<W>("StrangerWaits", json::optional_or_absent("recorded_since", &W::recorded_since),
                           json::defaulted("seat_taken", &W::seat_taken),
                           json::optional_or_absent("median_seat_hours", &W::median_seat_hours),
                           json::defaulted("begun", &W::begun),
                           json::optional_or_absent("median_begun_hours", &W::median_begun_hours));
}

struct StrangersActivity {
    StrangersNow now;
    std::vector<StrangerDay> days;
    StrangerWaits waits;
    bool operator==(const StrangersActivity&) const = default;
};

constexpr auto describe(std::type_identity<StrangersActivity>) {
    using S = StrangersActivity;
    return json::record<S>("StrangersActivity", json::defaulted("now", &S::now), json::defaulted("days", &S::days),
                           json::defaulted("waits", &S::waits));
}

inline std::optional<std::string_view> StrangerWaits::recorded_day() const {
    if (!recorded_since) return std::nullopt;
    // Characters, not bytes: a multi-byte character is never cut in half.
    const std::string_view text = *recorded_since;
    std::size_t end = 0;
    for (int chars = 0; chars < 10; ++chars) {
        if (end >= text.size()) return std::nullopt;
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

}  // namespace morvane_api::activity

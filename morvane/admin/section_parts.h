#pragma once

// What the day-chart sections share: sums over their days, a day chart, the 30-day
// hint and the section title.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/admin/blocks.h"
#include "morvane/admin/sections.h"

namespace morvane::admin::parts {

inline std::uint64_t add(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// The sum of one figure over every day, however many the server sent.
template <class Days, class Pick>
std::uint64_t sum(const Days& days, Pick pick) {
    std::uint64_t total = 0;
    for (const auto& d : days) total = add(total, pick(d));
    return total;
}

// A count chart of one point a day, the last day still counting.
template <class Days, class Pick>
Chart day_chart(std::string_view title_key, std::string subtitle, const Days& days, Pick pick) {
    Chart c;
    c.title = texts::translate(title_key);
    c.subtitle = std::move(subtitle);
    for (const auto& d : days) c.values.push_back(static_cast<double>(pick(d)));
    c.format = Format::Count;
    c.today_so_far = true;
    return c;
}

inline LabelBlock title(std::string_view key) { return {label(texts::translate(key))}; }

}  // namespace morvane::admin::parts

#pragma once

// The kit's translation table as compiled into the program: one row per key with the
// wording in each of the five languages.

#include <span>
#include <string_view>

namespace morvane_kit::text {

struct KitRow {
    std::string_view key;
    std::string_view en;
    std::string_view sv;
    std::string_view fr;
    std::string_view pt;
    std::string_view it;
};

std::span<const KitRow> kit_rows();

}  // namespace morvane_kit::text

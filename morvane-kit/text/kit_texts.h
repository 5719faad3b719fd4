#pragma once

// The kit's translation table as compiled into the program: one row per key with the
// wording in each of the five languages.

#include <span>
#include <string_view>

#include "morvane-kit/text/text.h"

namespace morvane_kit::text {

using KitRow = Row;

std::span<const KitRow> kit_rows();

}  // namespace morvane_kit::text

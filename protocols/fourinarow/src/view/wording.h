#pragma once

// The table's words in the current language: texts by key, and the result line of an
// ended game in the board design's side names.

#include <initializer_list>
#include <optional>
#include <string_view>

#include <QString>

#include "morvane-kit/text/text.h"
#include "protocols/fourinarow/src/lib/records.h"
#include "protocols/fourinarow/src/settings/design.h"

namespace fourinarow::view {

// One "in_a_row." text in the current language, placeholders filled; the key itself
// when no language has it.
QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The result line of an ended view; none while the game runs.
std::optional<QString> ended(const View& view, const design::Look& look);

}  // namespace fourinarow::view

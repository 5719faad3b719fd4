#pragma once

// The table's words in the current language.

#include <initializer_list>
#include <string_view>

#include <QString>

#include "morvane-kit/text/text.h"

namespace reversi::view {

// One "reversi." text in the current language, placeholders filled; the key itself
// when no language has it.
QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

}  // namespace reversi::view

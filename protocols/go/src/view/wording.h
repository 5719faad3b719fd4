#pragma once

// The table's words in the current language: texts by key, and the result line of an
// ended game.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "morvane-kit/text/text.h"
#include "protocols/go/src/lib/records.h"

namespace gogame::view {

// One "go." text in the current language, placeholders filled; the key itself when no
// language has it.
QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The result line of an ended view; none while the game goes on.
std::optional<QString> ended(const View& view);

}  // namespace gogame::view

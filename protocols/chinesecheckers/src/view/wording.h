#pragma once

// The table's words in the current language: texts by key, players' names by seat and
// the result line of an ended game.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "morvane-kit/text/text.h"
#include "protocols/chinesecheckers/src/lib/records.h"

namespace chinesecheckers::view {

// One "chinese_checkers." text in the current language, placeholders filled; the key
// itself when no language has it.
QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The name at the seat, else "A player" in the current language.
std::string name(const std::vector<std::string>& names, std::uint64_t seat);

// The result line of an ended view; none while the game runs.
std::optional<QString> ended(const View& view, const std::vector<std::string>& names);

// The number of seats that rounds are counted by: at least one.
std::uint64_t round_seats(const View& view);

}  // namespace chinesecheckers::view

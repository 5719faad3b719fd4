#pragma once

// The table's words in the current language: texts by key, counted texts, and the
// result line of an ended game.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include <QString>

#include "morvane-kit/text/text.h"
#include "protocols/draughts/src/lib/records.h"

namespace draughts::view {

// One "draughts." text in the current language, placeholders filled; the key itself
// when no language has it.
QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The key's text for a count (its ".one" form where the language takes it), with
// %{count} filled in and the other values given.
QString counted(std::string_view key, std::uint64_t count, std::initializer_list<morvane_kit::text::Value> values = {});

// The result line of an ended view; none while the game goes on.
std::optional<QString> ended(const View& view);

}  // namespace draughts::view

#pragma once

// The lookups every game offers over its own table: the key itself comes back when no
// language has it, so that the kit can answer it from its table.

#include <initializer_list>
#include <string>
#include <string_view>

#include "morvane-kit/text/text.h"

namespace morvane_kit::text {

// The table's text for the key in the language of the tag (along the chain of
// Table::find), else the key; placeholders unfilled.
std::string text_in(const Table& table, std::string_view key, std::string_view tag);

// The same in the current interface language, with the placeholders filled.
std::string text_now_in(const Table& table, std::string_view key, std::initializer_list<Value> values);

}  // namespace morvane_kit::text

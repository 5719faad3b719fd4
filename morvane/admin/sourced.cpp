#include "morvane/admin/sourced.h"

#include "morvane/texts/app_texts.h"

namespace morvane::admin {

FixedCell head(std::string_view key) { return {texts::translate(key), NUMBER_WIDTH, true}; }
FixedCell number(std::string text) { return {std::move(text), NUMBER_WIDTH, true}; }
FixedCell date_head(std::string_view key) { return {texts::translate(key), DATE_WIDTH, true}; }
FixedCell date(std::string text) { return {std::move(text), DATE_WIDTH, false}; }

}  // namespace morvane::admin

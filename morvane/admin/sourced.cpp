#include "morvane/admin/sourced.h"

#include "morvane/texts/app_texts.h"

namespace morvane::admin {

std::string head(std::string_view key) { return texts::translate(key); }

}  // namespace morvane::admin

#include "morvane/admin/settings_use.h"

#include "morvane-kit/text/text.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::settings_use {

std::string setting_label(std::string_view key) {
    std::string text = texts::translate(key);
    if (text != key) return text;
    return morvane_kit::text::kit(key);
}

}  // namespace morvane::admin::settings_use

/*
 * Builds the text in one pass over the start options, comparing each house rule's effective value
 * with its default.
 */
#include "morvane/game_screen/house_rules.h"

#include "morvane/texts/app_texts.h"

namespace morvane::house_rules {

namespace types = morvane_api::types;

std::string words(std::span<const types::StartOption> options, const morvane_api::json::Json& chosen) {
    // Kept apart from out, since an empty out alone cannot tell no house rules from none changed.
    bool offered = false;
    std::string out;
    for (const auto& option : options) {
        if (!option.house_rule) continue;
        offered = true;
        if (morvane_api::json::same_json(types::effective_value(option, chosen), option.default_value)) continue;
        if (!out.empty()) out += ", ";
        out += option.description.empty() ? option.label : option.description;
    }
    if (!offered) return {};
    return out.empty() ? texts::translate("house_rules.standard") : out;
}

}  // namespace morvane::house_rules

/*
 * Picks out house rules and words those set away from their defaults as one comma-joined line. The
 * function words reads only keys present in the chosen JSON and takes its wording from the row
 * code, while described compares each option's effective value and uses its description.
 */
#include "morvane/dashboard/house_rules.h"

#include "morvane-api/json/value.h"

#include "morvane/dashboard/row.h"
#include "morvane/texts/app_texts.h"

namespace morvane::house_rules {

std::vector<types::StartOption> offered(std::span<const types::StartOption> options) {
    std::vector<types::StartOption> out;
    for (const auto& o : options)
        if (o.house_rule) out.push_back(o);
    return out;
}

std::string words(std::span<const types::StartOption> rules, const Json& chosen) {
    if (rules.empty()) return {};
    std::string out;
    for (const auto& rule : rules) {
        if (!chosen.is_object()) break;
        const auto it = chosen.find(rule.key);
        // An absent key counts as left at its default and adds nothing.
        if (it == chosen.end() || *it == rule.default_value) continue;
        const auto word = dashboard::row::word(rule, *it);
        if (!word) continue;
        if (!out.empty()) out += ", ";
        out += *word;
    }
    return out.empty() ? texts::translate("house_rules.standard") : out;
}

std::string described(std::span<const types::StartOption> options, const Json& chosen) {
    bool any = false;
    std::string out;
    for (const auto& option : options) {
        if (!option.house_rule) continue;
        any = true;
        if (morvane_api::json::same_json(types::effective_value(option, chosen), option.default_value)) continue;
        if (!out.empty()) out += ", ";
        out += option.description.empty() ? option.label : option.description;
    }
    // Kept apart from an empty out, which also arises when house rules are offered but all stand
    // at their defaults.
    if (!any) return {};
    return out.empty() ? texts::translate("house_rules.standard") : out;
}

}  // namespace morvane::house_rules

/*
 * Decides which value a start option takes. Validity is judged by the option's type, and
 * effective_value falls back to the default when a stored value is missing or invalid. The house
 * rule switch builds on the same pieces: changed_value looks for a value other than the default,
 * and switched_value uses effective_value when there is none. follow_resets compares two sets of
 * chosen values and works out which dependent options take a new value.
 */
#include "morvane-api/types/start_options.h"

#include <algorithm>
#include <limits>

#include "morvane-api/json/value.h"

namespace morvane_api::types {

namespace {

// A JSON integer that fits 64 signed bits; a fraction never does, not even 3.0.
std::optional<std::int64_t> as_int64(const json::Json& v) {
    // Unsigned comes first because is_number_integer is true for unsigned values as well; without
    // the range check, 2^63 would turn negative in the cast.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
}

// Null means the key is absent or chosen is no object; otherwise the pointer refers into chosen
// and lives only as long as it.
const json::Json* chosen_value(const json::Json& chosen, std::string_view key) {
    if (!chosen.is_object()) return nullptr;
    const auto it = chosen.find(key);
    return it == chosen.end() ? nullptr : &*it;
}

std::vector<StartOption> with_flag(std::span<const StartOption> options, bool house_rule) {
    std::vector<StartOption> out;
    for (const auto& o : options)
        if (o.house_rule == house_rule) out.push_back(o);
    return out;
}

}  // namespace

bool is_valid_value(const StartOption& option, const json::Json& value) {
    if (option.type == "toggle") return value.is_boolean();
    if (option.type == "choice")
        return std::ranges::any_of(option.choices, [&](const StartChoice& c) { return json::same_json(c.value, value); });
    if (option.type == "number") {
        const auto n = as_int64(value);
        // Bounds are inclusive and a missing one is open: with min 2 and max 8, 8 passes while 9
        // and 3.0 fail.
        return n && (!option.min || *n >= *option.min) && (!option.max || *n <= *option.max);
    }
    return false;
}

json::Json effective_value(const StartOption& option, const json::Json* stored) {
    if (stored && is_valid_value(option, *stored)) return *stored;
    return option.default_value;
}

json::Json effective_value(const StartOption& option, const json::Json& chosen) {
    return effective_value(option, chosen_value(chosen, option.key));
}

std::optional<json::Json> changed_value(const StartOption& option) {
    if (option.type == "toggle") {
        if (option.default_value.is_boolean()) return json::Json(!option.default_value.get<bool>());
        return json::Json(true);
    }
    if (option.type == "choice") {
        // The first choice that differs from the default wins; with no choices, or only ones equal
        // to it, there is no changed value.
        for (const auto& c : option.choices)
            if (!json::same_json(c.value, option.default_value)) return c.value;
    }
    return std::nullopt;
}

json::Json switched_value(const StartOption& option, const json::Json& chosen) {
    if (auto v = changed_value(option)) return std::move(*v);
    return effective_value(option, chosen);
}

bool has_house_rule_control(const StartOption& option) { return option.type == "toggle" || option.type == "choice"; }

std::vector<StartOption> house_rules(std::span<const StartOption> options) { return with_flag(options, true); }
std::vector<StartOption> start_options(std::span<const StartOption> options) { return with_flag(options, false); }

std::vector<FollowReset> follow_resets(std::span<const StartOption> options, const json::Json& earlier,
                                       const json::Json& chosen) {
    // A key that was added or removed counts as changed, as does one whose value differs.
    const auto changed = [&](std::string_view key) {
        const json::Json* before = chosen_value(earlier, key);
        const json::Json* now = chosen_value(chosen, key);
        if (now) return !before || !json::same_json(*before, *now);
        return before != nullptr;
    };
    std::vector<FollowReset> resets;
    for (const auto& option : options) {
        if (!std::ranges::any_of(option.follows, [&](const StartFollow& f) { return changed(f.option); })) continue;
        const json::Json* value = &option.default_value;
        // All follows are tried, not just the changed ones, and the first match wins. If "when" is
        // 9 and the chosen value goes from 9 to 8, nothing matches and the option's own default is
        // used.
        for (const auto& f : option.follows) {
            const json::Json* now = chosen_value(chosen, f.option);
            if (now && json::same_json(f.when, *now)) {
                value = &f.default_value;
                break;
            }
        }
        // Resets are not fed back into chosen, so options that follow this one are not reset in
        // the same call.
        resets.push_back({option.key, *value});
    }
    return resets;
}

}  // namespace morvane_api::types

/*
 * Turns what the setup controls hold into the JSON values of a start, and merges the player's
 * stored house rules and computer strength into them or reads them back. chosen_options overlays
 * picked choices and typed numbers on the plain values, and with_house_rules then lays the house
 * rules on top, so a rule wins over an option of the same key. Stored preferences go through the
 * settings store under paths made of a fixed prefix, the game's key and, for house rules, the
 * rule's key. The functions keep no state of their own.
 */
#include "morvane/new_game/choices.h"

#include <algorithm>
#include <charconv>

#include "morvane-api/json/value.h"
#include "morvane-kit/settings/store.h"
#include "morvane/texts/app_texts.h"

namespace morvane::new_game {

namespace json = morvane_api::json;

std::size_t picker_count(std::uint32_t largest_max_players) {
    // Returning early also keeps the unsigned subtraction below from wrapping at 0. A largest
    // table of 4 gives 3 pickers, one of 10 gives 7.
    if (largest_max_players < 3) return 1;
    return std::min<std::size_t>(largest_max_players - 1, 7);
}

std::optional<std::int64_t> read_number(const QString& typed) {
    const std::string text = typed.trimmed().toStdString();
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A lone sign leaves no digits and ends here, as does a space or point inside the number. The
    // plus sign is dropped for good because from_chars does not accept one; the minus is put back
    // below.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    // Read with the sign so that the smallest value still fits.
    const std::string signed_text = (negative ? "-" : "") + std::string(digits);
    std::int64_t value = 0;
    // from_chars reports a number beyond 64 bits as an error: 9223372036854775807 is read, one
    // more gives none.
    const auto [end, error] = std::from_chars(signed_text.data(), signed_text.data() + signed_text.size(), value);
    if (error != std::errc() || end != signed_text.data() + signed_text.size()) return std::nullopt;
    return value;
}

bool within(const types::StartOption& option, std::int64_t value) {
    // A missing bound leaves that side open, and both bounds are themselves allowed.
    return (!option.min || value >= *option.min) && (!option.max || value <= *option.max);
}

std::expected<Json, OptionError> chosen_options(std::span<const types::StartOption> options, const Json& values,
                                                const Controls& controls) {
    Json out = values.is_object() ? values : Json::object();
    for (const auto& option : options) {
        if (auto it = controls.choices.find(option.key); it != controls.choices.end()) {
            // With nothing picked, or an index past the choices, the key keeps whatever the plain
            // values held, which may be no entry.
            if (it->second && *it->second < option.choices.size()) out[option.key] = option.choices[*it->second].value;
        }
        if (auto it = controls.numbers.find(option.key); it != controls.numbers.end()) {
            // The first number that fails ends the whole call, so the caller gets one error and no
            // partial values. Empty text fails too.
            const auto n = read_number(it->second);
            if (!n || !within(option, *n))
                return std::unexpected(OptionError{
                    option.key, texts::qtranslate("new_game.not_allowed",
                                                  {{"option", option.label}, {"value", it->second.toStdString()}})});
            out[option.key] = *n;
        }
    }
    return out;
}

Json with_house_rules(Json options, const Json& house_values) {
    if (!options.is_object()) options = Json::object();
    // A rule whose key is not among the options is added, not skipped.
    if (house_values.is_object())
        for (const auto& [key, value] : house_values.items()) options[key] = value;
    return options;
}

std::optional<std::size_t> default_choice(const types::StartOption& option) {
    for (std::size_t i = 0; i < option.choices.size(); ++i)
        if (json::same_json(option.choices[i].value, option.default_value)) return i;
    return std::nullopt;
}

QString default_number(const types::StartOption& option) {
    const Json& d = option.default_value;
    // is_number_integer is true for unsigned values as well, so signed and unsigned are told apart
    // before reading.
    if (d.is_number_integer() && !d.is_number_unsigned()) return QString::number(d.get<std::int64_t>());
    // A larger default gives empty text, since read_number could not read it back.
    if (d.is_number_unsigned() && d.get<std::uint64_t>() <= std::uint64_t(INT64_MAX))
        return QString::number(d.get<std::uint64_t>());
    return {};
}

QString ai_label(types::Character character) {
    return texts::qtranslate("new_game." + std::string(character_word(character)));
}

std::string_view character_word(types::Character character) { return types::wire_text(character); }

}  // namespace morvane::new_game

namespace morvane::house_rules {

namespace json = morvane_api::json;

std::vector<types::StartOption> shown(std::span<const types::StartOption> options) {
    std::vector<types::StartOption> out;
    for (const auto& o : options)
        if (o.house_rule && types::has_house_rule_control(o)) out.push_back(o);
    return out;
}

Json own(std::span<const types::StartOption> rules, std::string_view game_key, const morvane_kit::Context& context,
         bool marker) {
    Json out = Json::object();
    for (const auto& rule : rules) {
        // A changed value is taken before the store is looked at, so with the marker it hides the
        // player's stored one.
        if (marker)
            if (auto changed = types::changed_value(rule)) {
                out[rule.key] = std::move(*changed);
                continue;
            }
        // The stored value goes in as a pointer, null when there is none, and effective_value
        // decides between it and the default.
        const auto stored = morvane_kit::settings::stored({"house_rules", game_key, rule.key}, context);
        out[rule.key] = types::effective_value(rule, stored ? &*stored : nullptr);
    }
    return out;
}

bool asks_to_keep(const Json& own, std::string_view key, const Json& value) {
    if (!own.is_object()) return true;
    const auto it = own.find(key);
    // A key missing from the player's own rules counts as a difference, as does a value that is no
    // object at all.
    return it == own.end() || !json::same_json(*it, value);
}

void keep(const types::StartOption& rule, const Json& value, std::string_view game_key, morvane_kit::Context& context) {
    // For the default no value is stored, so own() finds nothing for this rule and falls back to
    // its default.
    const bool standard = json::same_json(value, rule.default_value);
    morvane_kit::settings::set_stored({"house_rules", game_key, rule.key}, standard ? std::nullopt : std::optional(value),
                                      context);
}

}  // namespace morvane::house_rules

namespace morvane::computers {

const morvane_api::types::Strength* strength(const morvane_api::types::GameType& type,
                                             const morvane_kit::Context& context) {
    if (type.strengths.empty()) return nullptr;
    // The stored key is matched against the type's present strengths; one that is no longer listed
    // falls through to the first. The pointer returned leads into the type, so it must not outlive
    // it.
    const auto stored = morvane_kit::settings::stored({"app", "strengths", type.key}, context);
    if (stored && stored->is_string()) {
        const auto key = stored->get<std::string>();
        for (const auto& s : type.strengths)
            if (s.key == key) return &s;
    }
    return &type.strengths.front();
}

void remember_strength(std::string_view type_key, std::string_view strength_key, morvane_kit::Context& context) {
    morvane_kit::settings::set_stored({"app", "strengths", type_key}, morvane_api::json::Json(std::string(strength_key)), context);
}

}  // namespace morvane::computers

namespace morvane::wren_month {

std::optional<QString> wren_month_note(std::uint32_t percent_left) {
    if (percent_left >= 25) return std::nullopt;
    if (percent_left < 5) return morvane::texts::qtranslate("new_game.wren_month_spent");
    // Whole-number division drops the remainder: 24 / 5 * 5 gives 20, and 5 stays 5.
    return morvane::texts::qtranslate("new_game.wren_month_left", {{"percent", std::to_string(percent_left / 5 * 5)}});
}

}  // namespace morvane::wren_month

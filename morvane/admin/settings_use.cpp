/*
 * Shows how many people use which settings, as shares of everyone in the record. Usage arrives as
 * rows of scope, key, value and number of players. App-wide rows are summed by key for the tiles,
 * the language card and the card of changed settings, while rows of other scopes are listed one by
 * one. House rules and start options come from lists of their own. The list of app settings fixes
 * the order of the changed card and is also handed out to callers.
 */
#include "morvane/admin/settings_use.h"

#include "morvane-kit/text/text.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::settings_use {

std::string setting_label(std::string_view key) {
    // Relies on translate giving the key back when it has no text for it. Such a key is then
    // looked up in the kit's texts, so an app text wins where both have one.
    std::string text = texts::translate(key);
    if (text != key) return text;
    return morvane_kit::text::kit(key);
}

}  // namespace morvane::admin::settings_use

// ---- the section

#include <algorithm>

#include "morvane-kit/settings/definitions.h"
#include "morvane/admin/numbers.h"
#include "morvane/admin/section_parts.h"
#include "morvane/admin/shares.h"
#include "morvane/notifications/settings.h"

namespace morvane::admin::settings_use {

namespace {

namespace ks = morvane_kit::settings;
using morvane_api::activity::SettingUse;

std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}

// The two app settings whose definitions live with their own pages.
constexpr ks::Toggle QUIET_UPDATES{"quiet_updates", "settings.quiet_updates", "settings.quiet_updates.hint",
                                   std::nullopt, true};
constexpr ks::Toggle WREN_TALKS{"wren_talks", "settings.wren_talks", std::nullopt, std::nullopt, true};

// The app's settings groups in their order: the app's, notifications, updates, Wren.
constexpr ks::Setting APP_SETTINGS[] = {
    ks::Setting::buttons(ks::LANGUAGE),      ks::Setting::buttons(ks::APPEARANCE),
    ks::Setting::buttons(ks::BOARD_THEME),   ks::Setting::switch_(ks::BOARDS_GROW),
    ks::Setting::buttons(ks::TIMES),         ks::Setting::buttons(ks::CARD_BACK),
    ks::Setting::buttons(ks::CARD_LETTERS),  ks::Setting::switch_(ks::PLAYABLE),
    ks::Setting::buttons(ks::MOVEMENT),      ks::Setting::buttons(ks::CARD_TERMS),
    ks::Setting::switch_(notify::settings::NOTIFY_IN_APP), ks::Setting::switch_(notify::settings::NOTIFY_OUTSIDE),
    ks::Setting::switch_(notify::settings::BADGE),         ks::Setting::switch_(notify::settings::NOTIFY_TURNS),
    ks::Setting::switch_(notify::settings::NOTIFY_CHAT),   ks::Setting::switch_(notify::settings::NOTIFY_FRIENDS),
    ks::Setting::switch_(QUIET_UPDATES),     ks::Setting::switch_(WREN_TALKS),
};

// Adds up the players of the app-wide rows for one key whose value passes the test. The sum stops
// at the largest 64-bit value instead of wrapping, and a key without rows gives 0.
template <class Keep>
std::uint64_t app_players(std::span<const SettingUse> settings, std::string_view key, Keep keep) {
    std::uint64_t n = 0;
    for (const auto& s : settings)
        if (s.scope == "app" && s.key == key && keep(s.value)) n = parts::add(n, s.players);
    return n;
}

// An empty whole gives no share at all, which percent then writes as the dash, not as 0%.
std::optional<double> of(std::uint64_t n, std::uint64_t whole) {
    if (whole == 0) return std::nullopt;
    return static_cast<double>(n) / static_cast<double>(whole);
}

}  // namespace

// Counts the players whose recorded value differs from the setting's default and returns the count
// with the label's key. For a switch that is on by default, rows of 3 players at "true" and 5 at
// "false" give 5. Settings that belong to a game, the language setting and other kinds of setting
// give nothing, so the caller skips them.
std::optional<std::pair<std::string_view, std::uint64_t>> changed_count(const ks::Setting& setting,
                                                                        std::span<const SettingUse> settings) {
    using Kind = ks::Setting::Kind;
    std::string_view key;
    std::string_view label_key;
    std::string default_text;
    if (setting.kind == Kind::Switch && setting.toggle) {
        if (setting.toggle->game) return std::nullopt;
        key = setting.toggle->key;
        label_key = setting.toggle->label;
        default_text = setting.toggle->default_ ? "true" : "false";
    } else if ((setting.kind == Kind::Buttons || setting.kind == Kind::List || setting.kind == Kind::CardPictures) &&
               setting.choices) {
        // Language is left out because the section gives it a card of its own, with a row for each
        // choice.
        if (setting.choices->game || setting.choices->key == ks::LANGUAGE.key) return std::nullopt;
        key = setting.choices->key;
        label_key = setting.choices->label;
        // The first choice counts as the default, so reordering a setting's choices changes which
        // players are counted as having changed it.
        if (!setting.choices->choices.empty()) default_text = std::string(setting.choices->choices.front().key);
    } else {
        return std::nullopt;
    }
    // The test borrows default_text by reference, which is fine because app_players finishes with
    // it before returning.
    return std::pair{label_key, app_players(settings, key, [&](std::string_view v) { return v != default_text; })};
}

// Views a static array, so the span stays valid after the call.
std::span<const ks::Setting> app_settings() { return APP_SETTINGS; }

Blocks section(const std::optional<morvane_api::types::SettingsInUse>& record, std::span<const Known> known) {
    if (!record) return {};
    const auto& r = *record;
    const std::uint64_t people = r.people;
    const auto share_text = [&](std::uint64_t n) { return percent(of(n, people)); };
    const std::uint64_t movement_off =
        app_players(r.settings, "movement", [](std::string_view v) { return v == "off"; });
    const std::uint64_t turns_off =
        app_players(r.settings, "notify_turns", [](std::string_view v) { return v == "false"; });
    // Any value other than "system" counts as a language of one's own. The language card below
    // needs this number again.
    const std::uint64_t own_language =
        app_players(r.settings, "language", [](std::string_view v) { return v != "system"; });
    const auto figure = [&](std::string id, std::string_view source, std::uint64_t n, std::string_view key) {
        return sourced_tile(std::move(id), source,
                            tile(share_text(n), say(key), counted_text("admin.settings.of_people", n)));
    };

    Blocks out;
    out.push_back(parts::title("admin.settings.title"));
    out.push_back(TilesBlock{{
        figure("admin-settings-emails", "admin.settings.game_emails.source", r.game_emails, "admin.settings.game_emails"),
        figure("admin-settings-movement", "admin.settings.chosen.source", movement_off, "admin.settings.movement_off"),
        figure("admin-settings-turns", "admin.settings.chosen.source", turns_off, "admin.settings.turns_off"),
        figure("admin-settings-language", "admin.settings.chosen.source", own_language, "admin.settings.own_language"),
    }});

    std::vector<ShareRow> languages;
    for (const auto& choice : ks::LANGUAGE.choices) {
        std::uint64_t n = 0;
        // The "system" row is what remains after those who chose a language, so people without a
        // language row count here too. With 100 people and 30 choosers it shows 70. The comparison
        // keeps the unsigned subtraction from wrapping if the choosers outnumber the people.
        if (choice.key == "system")
            n = people > own_language ? people - own_language : 0;
        else
            n = app_players(r.settings, "language", [&](std::string_view v) { return v == choice.key; });
        languages.push_back(share_row(setting_label(choice.label), of(n, people)));
    }

    std::vector<ShareRow> changed;
    for (const auto& setting : APP_SETTINGS)
        if (const auto count = changed_count(setting, r.settings))
            changed.push_back(share_row(setting_label(count->first), of(count->second, people)));

    constexpr std::size_t SHOWN = 12;
    std::vector<ShareRow> per_game;
    for (const auto& s : r.settings) {
        // App rows are skipped before the limit is checked, so they don't use up any of the 12
        // places.
        if (s.scope == "app") continue;
        if (per_game.size() == SHOWN) break;
        per_game.push_back(share_row(known_or_key(known, s.scope).name + " \u00b7 " + s.key + ": " + s.value,
                                     of(s.players, people)));
    }

    std::vector<ShareRow> rules;
    // The limit is cut to the list's length first, because asking a span for more elements than it
    // has is undefined.
    for (const auto& h : std::span(r.house_rules).first(std::min(SHOWN, r.house_rules.size()))) {
        const Known game = known_or_key(known, h.game_type);
        // Starts as the raw rule key and stays so when the game type is unknown or doesn't list
        // the rule.
        std::string name = h.rule;
        for (const auto& [key, text] : game.rule_options)
            if (key == h.rule) {
                name = text;
                break;
            }
        rules.push_back(share_row(game.name + " \u00b7 " + name, of(h.players, people)));
    }

    std::vector<ShareRow> options;
    for (const auto& o : std::span(r.start_options).first(std::min(SHOWN, r.start_options.size()))) {
        // The share among every game that set this option, not only the rows shown.
        std::uint64_t all = 0;
        // Runs over the full list, so the cut to 12 rows doesn't inflate the shares. If one option
        // has values with 60, 30 and 10 games, the first row shows 60 of 100, even if the other
        // two aren't listed.
        for (const auto& other : r.start_options)
            if (other.game_type == o.game_type && other.option == o.option) all = parts::add(all, other.games);
        options.push_back(share_row(known_or_key(known, o.game_type).name + " \u00b7 " + o.option + ": " + o.value,
                                    of(o.games, all)));
    }

    // Passed only to the last three cards, whose lists are empty when the record has no matching
    // rows.
    const std::string none = say("admin.settings.none");
    out.push_back(RowBlock{{ShareBlock{share_card(say("admin.settings.language"), std::move(languages))},
                            ShareBlock{share_card(say("admin.settings.changed"), std::move(changed))},
                            ShareBlock{share_card(say("admin.settings.per_game"), std::move(per_game)), none},
                            ShareBlock{share_card(say("admin.settings.house_rules"), std::move(rules)), none},
                            ShareBlock{share_card(say("admin.settings.start_options"), std::move(options)), none}},
                           true});
    return out;
}

}  // namespace morvane::admin::settings_use

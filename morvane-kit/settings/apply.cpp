/*
 * Turns the player's stored choices into the state the rest of the program reads. apply resolves
 * the language, card terms, letters and appearance, and set_player switches the store's player
 * before running it. term_locale and letters_language fall back to the interface language at the
 * time of the call, so they follow later changes.
 */
#include "morvane-kit/settings/apply.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <shared_mutex>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"

namespace morvane_kit::settings {

namespace {

// Guards letters: letters_language takes it shared, set_letters exclusively.
std::shared_mutex letters_mutex;
std::optional<std::string_view> letters;  // always one of text::LANGUAGES

// Returns the entry from LANGUAGES rather than the argument, because language_for passes a view
// into a local string.
std::optional<std::string_view> supported(std::string_view code) {
    for (auto language : text::LANGUAGES)
        if (language == code) return language;
    return std::nullopt;
}

// Takes the first supported tag: the forced or chosen one, then the context's languages in order,
// then FALLBACK. "system" names no language and so falls through; an unsupported forced tag skips
// the player's choice.
std::string language_to_apply(const Context& context) {
    const auto* forced = context.globals().find<ForcedLanguage>();
    const std::string wanted = forced ? forced->tag : std::string(chosen(LANGUAGE, context));
    if (auto code = language_for(wanted)) return std::string(*code);
    for (const auto& tag : context.languages())
        if (auto code = language_for(tag)) return std::string(*code);
    return std::string(text::FALLBACK);
}

void apply_appearance(Context& context) {
    auto& globals = context.globals();
    std::optional<Mode> request;
    if (const auto* forced = globals.find<ForcedAppearance>()) {
        request = forced->mode;
    } else {
        // "system" matches neither test and leaves the request empty.
        const auto key = chosen(APPEARANCE, context);
        if (key == "light") request = Mode::Light;
        if (key == "dark") request = Mode::Dark;
    }

    const auto* chrome = globals.find<Chrome>();
    if (!chrome || chrome->request != request) {
        if (chrome)
            globals.write<Chrome>()->request = request;
        else
            globals.install(Chrome{request});
        context.appearance().request(request);
    }

    const bool dark = request ? *request == Mode::Dark : context.appearance().dark();
    if (!globals.find<Theme>()) globals.install(Theme{});
    const QColor backdrop = QColor::fromRgbF(0, 0, 0, dark ? 0.6f : 0.35f);
    const auto& theme = globals.get<Theme>();
    if (theme.dark != dark || theme.backdrop != backdrop) {
        auto written = globals.write<Theme>();
        written->dark = dark;
        written->backdrop = backdrop;
    }
}

}  // namespace

std::optional<std::string_view> language_for(std::string_view tag) {
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Without a separator cut is npos, and substr keeps the whole tag.
    const auto cut = lower.find_first_of("_-");
    return supported(std::string_view(lower).substr(0, cut));
}

void apply(Context& context) {
    text::set_language(language_to_apply(context));
    TERMS_IN_PORTUGUESE = choice(CARD_TERMS, context) == 1;
    if (choice(CARD_LETTERS, context) == 0) {
        set_letters(std::nullopt);
    } else {
        const auto key = chosen(CARD_LETTERS, context);
        // A stored "pt" selects the French entry through its alias, so key is "fr" here.
        set_letters(supported(key.substr(0, 2)));
    }
    apply_appearance(context);
}

std::string term_locale() { return TERMS_IN_PORTUGUESE ? std::string("pt") : text::language(); }

std::string letters_language() {
    {
        std::shared_lock lock(letters_mutex);
        if (letters) return std::string(*letters);
    }
    return text::language();
}

void set_letters(std::optional<std::string_view> code) {
    std::unique_lock lock(letters_mutex);
    letters = code ? supported(*code) : std::nullopt;
}

void set_player(std::optional<std::string> id, Context& context) {
    // Must come before apply, which reads its choices from the store.
    context.globals().write<Store>()->set_player(std::move(id));
    apply(context);
    context.invalidate();
}

}  // namespace morvane_kit::settings

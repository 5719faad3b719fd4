/*
 * Writes changed settings to the store and builds the rows and items their controls show. Both
 * setters turn a default into an empty value, which record receives in place of JSON. Only
 * set_choice goes on to apply, before the redraw; a toggle is read from the store when needed.
 */
#include "morvane-kit/settings/change.h"

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"

namespace morvane_kit::settings {

void set_choice(const Choices& definition, std::size_t index, Context& context) {
    std::optional<Json> value;
    // For the four board themes, index 2 stores "walnut", while 0 and 4 leave value empty.
    if (index >= 1 && index < definition.choices.size()) value = Json(std::string(definition.choices[index].key));
    context.globals().write<Store>()->record(value_path(definition), std::move(value));
    apply(context);
    context.invalidate();
}

void set_toggle(const Toggle& definition, bool on, Context& context) {
    std::optional<Json> value;
    if (on != definition.default_) value = Json(on);
    context.globals().write<Store>()->record(value_path(definition), std::move(value));
    context.invalidate();
}

std::vector<QuickEntry> quick(std::span<const Setting> main, std::span<const Setting> second, bool with_quick,
                              std::optional<QString> caption) {
    std::vector<QuickEntry> entries;
    if (with_quick)
        for (const auto& setting : QUICK) entries.push_back({setting, true, caption});
    // Two passes over main put the board pictures first and keep the given order within both
    // groups.
    for (const auto& setting : main)
        if (setting.kind == Setting::Kind::BoardPictures) entries.push_back({setting, false, std::nullopt});
    for (const auto& setting : main)
        if (setting.kind != Setting::Kind::BoardPictures) entries.push_back({setting, false, std::nullopt});
    for (const auto& setting : second) entries.push_back({setting, true, std::nullopt});
    return entries;
}

std::vector<ChoiceItem> choice_items(const Choices& definition, const Context& context) {
    // With nothing stored this is 0, so the first item is marked current.
    const std::size_t current = choice(definition, context);
    std::vector<ChoiceItem> items;
    items.reserve(definition.choices.size());
    for (std::size_t i = 0; i < definition.choices.size(); ++i)
        items.push_back({i, definition.choices[i].label, i == current});
    return items;
}

}  // namespace morvane_kit::settings

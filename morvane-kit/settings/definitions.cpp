/*
 * Reads settings for the current player by building a path from the definition and looking it up
 * in the store. choice turns the stored key into an index, which chosen and chosen_label use to
 * pick their text. Values that do not fit fall back to the default, so callers need no error
 * handling.
 */
#include "morvane-kit/settings/definitions.h"

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/store.h"

namespace morvane_kit::settings {

namespace {

template <class Definition>
std::vector<std::string_view> path_of(const Definition& definition) {
    if (definition.game) return {"games", *definition.game, definition.key};
    return {"app", definition.key};
}

template <class Definition>
const Json* value_of(const Definition& definition, const Context& context) {
    return context.globals().get<Store>().stored(path_of(definition));
}

}  // namespace

std::vector<std::string_view> value_path(const Choices& definition) { return path_of(definition); }
std::vector<std::string_view> value_path(const Toggle& definition) { return path_of(definition); }

std::size_t choice(const Choices& definition, const Context& context) {
    const Json* value = value_of(definition, context);
    if (!value || !value->is_string()) return 0;
    const auto& text = value->get_ref<const std::string&>();
    // Entries are tried in order, key before aliases. For CARD_LETTERS a stored "pt" equals no key
    // but is an alias of "fr", giving index 3.
    for (std::size_t i = 0; i < definition.choices.size(); ++i) {
        const auto& option = definition.choices[i];
        if (option.key == text) return i;
        for (auto alias : option.aliases)
            if (alias == text) return i;
    }
    return 0;
}

std::string_view chosen(const Choices& definition, const Context& context) {
    // choice returns 0 for an empty list too, so indexing without this test would read past its
    // end.
    if (definition.choices.empty()) return {};
    return definition.choices[choice(definition, context)].key;
}

std::string_view chosen_label(const Choices& definition, const Context& context) {
    if (definition.choices.empty()) return {};
    return definition.choices[choice(definition, context)].label;
}

bool toggle(const Toggle& definition, const Context& context) {
    const Json* value = value_of(definition, context);
    // A stored false counts as a value; only a missing or non-boolean one gives the default.
    if (value && value->is_boolean()) return value->get<bool>();
    return definition.default_;
}

bool moving(const Context& context) {
    const auto key = chosen(MOVEMENT, context);
    if (key == "on") return true;
    if (key == "off") return false;
    return !context.motion().reduced();
}

}  // namespace morvane_kit::settings

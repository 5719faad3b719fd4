/*
 * Builds the text data for the characters dialog: one list entry per character, with its enum
 * number, its fixed name and a translated hint looked up by wire name.
 */
#include "morvane/game_type/characters.h"

#include <string>

#include <QVariantList>

#include "morvane/texts/app_texts.h"

namespace morvane::characters_info {

namespace types = morvane_api::types;

QString hint(types::Character character) {
    return texts::qtranslate("new_game." + std::string(types::wire_text(character)) + "_hint");
}

QVariantMap words() {
    struct Shown {
        types::Character character;
        const char* name;
    };
    static constexpr Shown shown[] = {
        {types::Character::Wren, "Wren"}, {types::Character::Bramble, "Bramble"}, {types::Character::Sorrel, "Sorrel"}};
    QVariantList characters;
    // The array's order is the display order, and the enum value goes out as a plain int because
    // QML picks the picture by number.
    for (const auto& c : shown)
        characters.append(QVariantMap{{"character", int(c.character)}, {"name", QString(c.name)}, {"line", hint(c.character)}});
    return {{"title", texts::qtranslate("characters.title")},
            {"intro", texts::qtranslate("characters.intro")},
            {"characters", characters}};
}

}  // namespace morvane::characters_info

#pragma once

// The dialog that introduces the three AI characters: a short explanation, then each
// character with today's picture, its name and one line on how it plays. Names are
// the same in every language; everything else is translated.

#include <QString>
#include <QVariantMap>

#include "morvane-api/types/players.h"

namespace morvane::characters_info {

// The character's line, "new_game.<wire name>_hint".
QString hint(morvane_api::types::Character character);

// {title, intro, characters: [{character (the picture's number), name, line}]}, in the
// order Wren, Bramble, Sorrel.
QVariantMap words();

}  // namespace morvane::characters_info

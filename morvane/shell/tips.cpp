/*
 * Builds the tips card: title and button from the app's texts, each tip through the game's own
 * labels.
 */
#include "morvane/shell/tips.h"

#include "morvane/texts/app_texts.h"

namespace morvane::tips {

Card card(const morvane_kit::protocol::Protocol& game) {
    Card c{texts::qtranslate("tips.title"), texts::qtranslate("tips.got_it"), {}};
    for (std::string_view key : game.tips) c.tips.push_back(game.label(key));
    return c;
}

}  // namespace morvane::tips

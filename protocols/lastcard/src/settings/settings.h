#pragma once

// The game's settings, read through the kit at every frame, and the small picture of
// each card design that the settings view shows.

#include <cstddef>
#include <string_view>

#include "morvane-kit/settings/definitions.h"
#include "protocols/lastcard/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace lastcard::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "lastcard";

namespace detail {
inline constexpr ks::ChoiceValue cards[] = {{"classic", "last_card.cards.classic"},
                                           {"onyx", "last_card.cards.onyx"},
                                           {"gilded", "last_card.cards.gilded"}};
inline constexpr ks::ChoiceValue sorting[] = {{"colour", "settings.sorting.colour"},
                                             {"number", "settings.sorting.number"}};
}  // namespace detail

inline constexpr ks::Choices CARDS{"board", "last_card.settings.cards", detail::cards, GAME};
inline constexpr ks::Choices SORTING{"sorting", "settings.sorting", detail::sorting, GAME};

// Three cards of the design on a felt tile: a back, an orange 7 and a teal 4.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(CARDS, &preview),
                                           ks::Setting::heading("settings.your_hand"),
                                           ks::Setting::buttons(SORTING)};

// The chosen design's colours.
design::Palette palette(const morvane_kit::Context& context);
// The hand sorted by number rather than by colour.
bool by_number(const morvane_kit::Context& context);

}  // namespace lastcard::settings

#pragma once

// The game's one setting, the map design, read through the kit at every drawing; the
// map's colours for each design and the small picture the settings view shows.

#include <cstddef>
#include <string_view>

#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/swatch.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace kilnbrook::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "kilnbrook";

namespace detail {
inline constexpr ks::ChoiceValue maps[] = {{"plain", "kilnbrook.map.plain"},
                                          {"blueprint", "kilnbrook.map.blueprint"},
                                          {"survey", "kilnbrook.map.survey"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "kilnbrook.settings.map", detail::maps, GAME};

// Draws the preview of the map design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview)};

// The map's colours: the base palette with the design's entries put in; "plain" and
// any unknown key keep the base.
morvane_kit::ui::Palette map_palette(std::string_view design, const morvane_kit::ui::Palette& base);
// The chosen design over the theme's palette now.
morvane_kit::ui::Palette map_palette(const morvane_kit::Context& context);
// The preview's picture: the design over the light palette.
morvane_kit::design::Swatch preview_swatch(std::size_t index);

}  // namespace kilnbrook::settings

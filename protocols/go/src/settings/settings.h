#pragma once

// The game's one setting, the board design, read through the kit at every drawing,
// and the small picture of each design that the settings view shows.

#include <cstddef>
#include <string_view>

#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/swatch.h"
#include "protocols/go/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace gogame::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "go";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {
    {"kaya", "go.board.kaya"}, {"slate", "go.board.slate"}, {"paper", "go.board.paper"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};

// Draws the preview of the board design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview)};

// The colours of the chosen design.
const design::BoardLook& look(const morvane_kit::Context& context);

// What a preview shows: the design's board with three lines across and four down, a
// black and a white stone, in the first colour of each gradient. An index past the
// designs shows kaya.
morvane_kit::design::Swatch swatch(std::size_t index);

}  // namespace gogame::settings

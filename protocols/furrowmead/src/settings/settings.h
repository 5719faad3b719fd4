#pragma once

// The game's one setting, the board design, read through the kit at every frame, and
// the small picture of each design that the settings view shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "morvane-kit/settings/definitions.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace furrowmead::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "furrowmead";

namespace detail {
inline constexpr ks::ChoiceValue designs[] = {{"croft", "furrowmead.board.croft"},
                                             {"moorland", "furrowmead.board.moorland"},
                                             {"drystone", "furrowmead.board.drystone"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::designs, GAME};

// Draws the preview of the design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview)};

// Frame gradient first and second, board, frame border, empty square, square edge.
using Palette = std::array<std::uint32_t, 6>;
inline constexpr Palette FIRST_PALETTE = {0x4a301c, 0x3b2616, 0x1f5540, 0x1f130a, 0xe8e0cc, 0xb5a687};
// The colours of a design's value under the board theme of that index; the croft
// design (and any unknown value) follows the theme.
Palette palette_of(std::string_view design, std::size_t theme);
Palette palette(const morvane_kit::Context& context);

}  // namespace furrowmead::settings

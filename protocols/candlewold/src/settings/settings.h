#pragma once

// The game's one setting, the design of its candle and coins, read through the kit at
// every frame, and the small picture of each design that the settings view shows.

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

namespace candlewold::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "candlewold";

namespace detail {
inline constexpr ks::ChoiceValue designs[] = {{"tallow", "candlewold.board.tallow"},
                                             {"beeswax", "candlewold.board.beeswax"},
                                             {"bayberry", "candlewold.board.bayberry"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "candlewold.settings.pieces", detail::designs, GAME};

// Draws the preview of the design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview)};

// Candle top, candle foot, coin light, coin dark, coin edge.
using Wax = std::array<std::uint32_t, 5>;
// The colours of a design's value: "beeswax", "bayberry", anything else tallow.
Wax wax_of(std::string_view design);
Wax wax(const morvane_kit::Context& context);

}  // namespace candlewold::settings

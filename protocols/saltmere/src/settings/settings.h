#pragma once

// The game's one setting, the board design, and the small picture of each design that
// the settings view shows.

#include <cstddef>

#include "morvane-kit/settings/definitions.h"
#include "protocols/saltmere/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace saltmere::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "saltmere";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"harbour", "saltmere.board.harbour"},
                                            {"chart", "saltmere.board.chart"},
                                            {"driftwood", "saltmere.board.driftwood"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};

// Draws the preview of the design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview)};

// The chosen design in the chosen board theme.
design::Palette palette(const morvane_kit::Context& context);

}  // namespace saltmere::settings

#pragma once

// The game's two settings, read through the kit at every drawing, and the small
// picture of each board design that the settings view shows.

#include <cstddef>
#include <optional>
#include <string_view>

#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/swatch.h"
#include "protocols/reversi/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace reversi::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "reversi";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"wood", "reversi.board.wood"},
                                            {"tournament", "reversi.board.tournament"},
                                            {"slate", "reversi.board.slate"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};
inline constexpr ks::Toggle HIGHLIGHT_LEGAL_MOVES{"highlight_legal_moves", "settings.highlight_legal_moves",
                                                  std::nullopt, GAME, true};

// Draws the preview of the board design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview),
                                           ks::Setting::switch_(HIGHLIGHT_LEGAL_MOVES)};

// The colours of the chosen design, and whether legal squares are marked.
const design::Palette& palette(const morvane_kit::Context& context);
bool highlight(const morvane_kit::Context& context);

// What a preview shows: a checker of the design's squares in its frame colour with a
// dark and a light disc on it. An index past the designs shows wood.
morvane_kit::design::Swatch swatch(std::size_t index);

}  // namespace reversi::settings

#pragma once

// The game's two settings, read through the kit at every drawing, and the small
// picture of each board design that the settings view shows.

#include <cstddef>
#include <optional>
#include <string_view>

#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/swatch.h"
#include "protocols/draughts/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace draughts::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "draughts";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"tournament", "draughts.board.tournament"},
                                            {"wood", "draughts.board.wood"},
                                            {"folding", "draughts.board.folding"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};
inline constexpr ks::Toggle HIGHLIGHT_LEGAL_MOVES{"highlight_legal_moves", "settings.highlight_legal_moves",
                                                  std::nullopt, GAME, true};

// Draws the preview of the board design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview),
                                           ks::Setting::switch_(HIGHLIGHT_LEGAL_MOVES)};

// The colours of the chosen design on the current board theme, and whether legal
// moves are marked.
design::Palette palette(const morvane_kit::Context& context);
bool highlight(const morvane_kit::Context& context);

// What a preview shows: a checker of the design's squares with one dark piece on it.
// An index past the designs shows the tournament board.
morvane_kit::design::Swatch swatch(std::size_t index);

}  // namespace draughts::settings

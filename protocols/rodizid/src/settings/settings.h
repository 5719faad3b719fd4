#pragma once

// The game's two settings, read through the kit at every frame, and the small picture
// of each board design that the settings view shows.

#include <cstddef>
#include <optional>

#include "morvane-kit/settings/definitions.h"
#include "protocols/rodizid/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace rodizid::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "rodizid";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"classic", "rodizid.board.classic"},
                                            {"wooden", "rodizid.board.wooden"},
                                            {"fia", "rodizid.board.fia"},
                                            {"felt", "rodizid.board.felt"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};
inline constexpr ks::Toggle HIGHLIGHT_LEGAL_MOVES{"highlight_legal_moves", "settings.highlight_legal_moves",
                                                  std::nullopt, GAME, true};

// Draws the preview of the board choice with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview),
                                           ks::Setting::switch_(HIGHLIGHT_LEGAL_MOVES)};

const design::Palette& palette(const morvane_kit::Context& context);
bool highlight(const morvane_kit::Context& context);

}  // namespace rodizid::settings

#pragma once

// The game's two settings, read through the kit at every frame, and the small picture
// of each board design that the settings view shows.

#include <cstddef>
#include <optional>

#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/swatch.h"
#include "protocols/chinesecheckers/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace chinesecheckers::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "chinese-checkers";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"felt", "chinese_checkers.board.felt"},
                                            {"night", "chinese_checkers.board.night"},
                                            {"wood", "chinese_checkers.board.wood"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};
inline constexpr ks::Toggle HIGHLIGHT_LEGAL_MOVES{"highlight_legal_moves", "settings.highlight_legal_moves",
                                                  std::nullopt, GAME, true};

// Draws the preview of the board choice with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview),
                                           ks::Setting::switch_(HIGHLIGHT_LEGAL_MOVES)};

// The look of the chosen board, the felt one in the table theme's colours.
design::StarLook look(const morvane_kit::Context& context);
bool highlight(const morvane_kit::Context& context);

// What a preview shows: a corner of ten holes, four of them holding pegs, on a tile of
// the design. The felt preview always shows the classic table row.
morvane_kit::design::Swatch preview_of(std::size_t index);

}  // namespace chinesecheckers::settings

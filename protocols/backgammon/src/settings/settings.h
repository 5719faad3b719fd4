#pragma once

// The game's five settings, read through the kit at every drawing, and the small
// picture of each board design that the settings view shows.

#include <cstddef>
#include <optional>
#include <string_view>

#include "morvane-kit/settings/definitions.h"
#include "protocols/backgammon/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace backgammon::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "backgammon";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"tournament", "backgammon.board.tournament"},
                                            {"wood", "backgammon.board.wood"},
                                            {"leather", "backgammon.board.leather"}};
inline constexpr ks::ChoiceValue directions[] = {{"standard", "settings.view_direction.standard"},
                                                {"flipped", "settings.view_direction.flipped"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};
inline constexpr ks::Choices VIEW_DIRECTION{"view_direction", "settings.view_direction", detail::directions, GAME};
inline constexpr ks::Toggle HIGHLIGHT_LEGAL_MOVES{"highlight_legal_moves", "settings.highlight_legal_moves",
                                                  std::nullopt, GAME, true};
inline constexpr ks::Toggle AUTO_ROLL{"auto_roll", "settings.auto_roll", "settings.auto_roll.hint", GAME, true};
inline constexpr ks::Toggle AUTO_PLAY_FORCED{"auto_play_forced", "settings.auto_play_forced",
                                             "settings.auto_play_forced.hint", GAME, false};

// Draws the preview of the board design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {
    ks::Setting::board_pictures(BOARD, &preview), ks::Setting::buttons(VIEW_DIRECTION),
    ks::Setting::switch_(HIGHLIGHT_LEGAL_MOVES), ks::Setting::switch_(AUTO_ROLL),
    ks::Setting::switch_(AUTO_PLAY_FORCED)};

// The table theme's row and the design's colours as they stand now.
const design::Theme& theme(const morvane_kit::Context& context);
design::Colours colours(const morvane_kit::Context& context);
bool flipped(const morvane_kit::Context& context);
bool highlight(const morvane_kit::Context& context);
bool auto_roll(const morvane_kit::Context& context);
bool auto_play_forced(const morvane_kit::Context& context);

// The preview's colours: the design's own, tournament felt always in the classic
// theme. An index past the designs shows tournament felt.
design::Colours preview_colours(std::size_t index);

}  // namespace backgammon::settings

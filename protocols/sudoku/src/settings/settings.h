#pragma once

// The game's four settings, read through the kit at every drawing, and the small
// picture of each board design that the settings view shows.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "morvane-kit/settings/definitions.h"
#include "protocols/sudoku/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace sudoku::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "sudoku";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"paper", "sudoku.board.paper"},
                                            {"newsprint", "sudoku.board.newsprint"},
                                            {"chalk", "sudoku.board.chalk"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};
inline constexpr ks::Toggle HIGHLIGHT_PEERS{"highlight_peers", "settings.highlight_peers",
                                            "settings.highlight_peers.hint", GAME, true};
inline constexpr ks::Toggle HIGHLIGHT_SAME{"highlight_same", "settings.highlight_same",
                                           "settings.highlight_same.hint", GAME, true};
inline constexpr ks::Toggle DIGITS_LEFT{"digits_left", "settings.digits_left", "settings.digits_left.hint", GAME,
                                        true};

// Draws the preview of the board design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview),
                                           ks::Setting::switch_(HIGHLIGHT_PEERS),
                                           ks::Setting::switch_(HIGHLIGHT_SAME), ks::Setting::switch_(DIGITS_LEFT)};

// The chosen design's colours in the current appearance.
const design::BoardColours& colours(const morvane_kit::Context& context);

// What a preview tile draws, in tile pixels (64 × 44): the design's light colours
// whatever the appearance.
struct PreviewLine {
    double x = 0, y = 0, width = 0, height = 0;
    std::uint32_t colour = 0;
};
struct PreviewDigit {
    char digit = '0';
    int column = 0;
    int row = 0;
    std::uint32_t colour = 0;
};
struct Preview {
    std::uint32_t surface = 0;
    std::uint32_t border = 0;
    std::vector<PreviewLine> lines;
    std::vector<PreviewDigit> digits;
};
Preview preview_of(std::size_t index);

}  // namespace sudoku::settings

#pragma once

// The game's two settings, read through the kit, and the small picture of each board
// design that the settings view shows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "morvane-kit/settings/definitions.h"
#include "protocols/crestcount/src/settings/design.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace crestcount::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "crest-count";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"felt", "crest_count.board.felt"},
                                            {"alpine", "crest_count.board.alpine"},
                                            {"wood", "crest_count.board.wood"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};
inline constexpr ks::Toggle AUTO_ROLL{"auto_roll", "crest_count.settings.auto_roll",
                                      "crest_count.settings.auto_roll.hint", GAME, true};

// Draws the preview of the board design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview),
                                           ks::Setting::switch_(AUTO_ROLL)};

// The look of the chosen design, the felt one in the table design's colours.
design::BoardLook look(const morvane_kit::Context& context);
bool auto_roll(const morvane_kit::Context& context);

// One small square of a preview, placed from the inside of the tile's border.
struct PreviewSquare {
    float x = 0;
    float y = 0;
    std::uint32_t fill = 0;
    float opacity = 1;
    bool operator==(const PreviewSquare&) const = default;
};

inline constexpr float PREVIEW_SQUARE_WIDTH = 9;
inline constexpr float PREVIEW_SQUARE_HEIGHT = 6;
inline constexpr float PREVIEW_SQUARE_RADIUS = 2;

// What a preview shows: a tile of the design's panel edged in its frame colour, with
// five short columns of 2, 3, 4, 3 and 2 squares standing on one line; the middle column
// is taken by seat 0, the foot squares of columns 1 and 3 by seat 1. Fixed colours: the
// felt picture never follows the table design. An index past the designs shows felt.
struct Preview {
    std::uint32_t face = 0;
    std::uint32_t edge = 0;
    std::vector<PreviewSquare> squares;  // column by column, each from its foot up
    bool operator==(const Preview&) const = default;
};
Preview preview_of(std::size_t index);

}  // namespace crestcount::settings

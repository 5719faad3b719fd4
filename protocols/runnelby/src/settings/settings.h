#pragma once

// The game's two settings, read through the kit at every frame; the table's ten
// colours for each board design; and the small picture of each design that the
// settings view shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/board_theme.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace runnelby::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "runnelby";

namespace detail {
inline constexpr ks::ChoiceValue boards[] = {{"brook", "runnelby.board.brook"},
                                            {"slate", "runnelby.board.slate"},
                                            {"sandstone", "runnelby.board.sandstone"}};
}  // namespace detail

inline constexpr ks::Choices BOARD{"board", "settings.board_design", detail::boards, GAME};
inline constexpr ks::Toggle ROUND_SUMMARY{"round_summary", "runnelby.settings.round_summary",
                                          "runnelby.settings.round_summary.hint", GAME, true};

// Draws the preview of the board design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(BOARD, &preview),
                                           ks::Setting::switch_(ROUND_SUMMARY)};

// The table's colours: 0 and 1 the frame gradient, 2 and 3 the large quay squares,
// 4 and 5 the slots, ballast and small quay squares, 6 and 7 the water, 8 the felt,
// 9 the frame edge.
using Palette = std::array<std::uint32_t, 10>;

// The palette of a design's key; any key but "slate" and "sandstone" is the brook,
// which takes its frame and felt from the table theme's row.
Palette palette_of(std::string_view board, const morvane_kit::ui::TableRow& row);
// The palette of the chosen design on the chosen table theme.
Palette palette(const morvane_kit::Context& context);
bool round_summary(const morvane_kit::Context& context);

// What a preview shows, measured from the inside of the tile's border: a pool and a
// patch of quay with three stones.
struct Preview {
    std::uint32_t fill = 0;
    std::uint32_t edge = 0;
    std::uint32_t pool_start = 0;
    std::uint32_t pool_end = 0;
    float pool_x = 4;
    float pool_y = 8;
    float pool_size = 24;
    struct Cell {
        float x = 0;
        float y = 0;
        std::uint32_t fill = 0;
        std::uint32_t rim = 0;
        bool operator==(const Cell&) const = default;
    };
    std::vector<Cell> cells;  // row by row, 8 px squares with a 1 px rim
    bool operator==(const Preview&) const = default;
};
Preview preview_of(std::size_t index);

}  // namespace runnelby::settings

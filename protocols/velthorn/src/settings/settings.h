#pragma once

// The game's two settings, each player's own: the board design (summer, autumn or
// winter colours) and how a tile is placed (painted, rotate to fit, every turn at
// once). Read through the kit on every frame, so a change shows at the next one.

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

namespace velthorn::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "velthorn";

namespace detail {
inline constexpr ks::ChoiceValue designs[] = {{"summer", "velthorn.board.summer"},
                                              {"autumn", "velthorn.board.autumn"},
                                              {"winter", "velthorn.board.winter"}};
inline constexpr ks::ChoiceValue hints[] = {{"painted", "velthorn.settings.board.painted"},
                                            {"fit", "velthorn.settings.board.fit"},
                                            {"turns", "velthorn.settings.board.turns"}};
}  // namespace detail

inline constexpr ks::Choices DESIGN{"board", "settings.board_design", detail::designs, GAME};
inline constexpr ks::Choices HINTS{"hints", "velthorn.settings.hints", detail::hints, GAME};

// Draws the miniature tile of the design with this index into the picture tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(DESIGN, &preview), ks::Setting::buttons(HINTS)};

// The 20 colours of a board design, 0xRRGGBB.
using Palette = std::array<std::uint32_t, 20>;

// "autumn" and "winter" their own; any other value summer.
const Palette& palette_of(std::string_view design);
const Palette& palette(const morvane_kit::Context& context);

enum class Mode : std::uint8_t { Painted, Fit, Turns };

// "turns" and "fit" their own; any other value painted.
Mode mode_of(std::string_view value);
Mode mode(const morvane_kit::Context& context);

// A placing mode that an older version stored under the design's key moves to its
// own key; a design stored there stays.
void move_hints(morvane_kit::Context& context);

// The miniature of a design: a frame of the moor colour edged in the design's
// background, a round lake, a trail across and a lodge. Places count from the inside
// of the frame's border.
struct Miniature {
    std::uint32_t edge = 0;
    std::uint32_t moor = 0;
    std::uint32_t lake = 0;
    std::uint32_t trail = 0;
    std::uint32_t lodge = 0;
    bool operator==(const Miniature&) const = default;
};
Miniature miniature(std::size_t index);

}  // namespace velthorn::settings

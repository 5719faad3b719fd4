#pragma once

// The game's three settings (rack order, table view, tile design), the four colours of
// each tile design, the small picture the settings view shows of a design, and the zoom
// of the table area.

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

namespace tilerummy::settings {

namespace ks = morvane_kit::settings;

inline constexpr std::string_view GAME = "tile-rummy";

namespace detail {
inline constexpr ks::ChoiceValue rack_orders[] = {{"number", "tile_rummy.settings.rack_order.number"},
                                                  {"colour", "tile_rummy.settings.rack_order.colour"},
                                                  {"own", "tile_rummy.settings.rack_order.own"}};
inline constexpr ks::ChoiceValue table_views[] = {{"list", "tile_rummy.table_as_list"},
                                                  {"grid", "tile_rummy.table_as_grid"}};
inline constexpr ks::ChoiceValue tiles[] = {{"ivory", "tile_rummy.tiles.ivory"},
                                            {"wood", "tile_rummy.tiles.wood"},
                                            {"celadon", "tile_rummy.tiles.celadon"}};
}  // namespace detail

inline constexpr ks::Choices RACK_ORDER{"rack_order", "tile_rummy.settings.rack_order", detail::rack_orders, GAME};
inline constexpr ks::Choices TABLE_VIEW{"table_view", "tile_rummy.table_as_list", detail::table_views, GAME};
inline constexpr ks::Choices TILES{"board", "tile_rummy.settings.tiles", detail::tiles, GAME};

enum class RackOrder : std::uint8_t { number = 0, colour = 1, own = 2 };

// Draws the preview of the tile design with this index into the tile.
void preview(QPainter& painter, const QRectF& tile, std::size_t index);

inline constexpr ks::Setting SETTINGS[] = {ks::Setting::board_pictures(TILES, &preview),
                                           ks::Setting::buttons(RACK_ORDER)};

// body, inset, rim, new
struct Palette {
    std::uint32_t body = 0xFBF6E9;
    std::uint32_t inset = 0xFBF6E9;
    std::uint32_t rim = 0xD9CFB4;
    std::uint32_t fresh = 0xFEF3D0;
    bool operator==(const Palette&) const = default;
};

// Wood and celadon by name; anything else is ivory.
Palette palette_of(std::string_view design);
Palette palette(const morvane_kit::Context& context);
RackOrder rack_order(const morvane_kit::Context& context);
void set_rack_order(RackOrder order, morvane_kit::Context& context);

// The number colour of a tile colour (red, blue, green, black), and for a joker.
std::uint32_t ink(std::size_t colour_rank);

}  // namespace tilerummy::settings

namespace tilerummy::zoom {

struct Zoom {
    float x = 0;
    float y = 0;
    float scale = 1;
    bool operator==(const Zoom&) const = default;

    // Scaled by the factor about the anchor, between 1 and 4, the content still
    // covering the frame.
    Zoom by(float factor, float anchor_x, float anchor_y, float width, float height) const;
};

}  // namespace tilerummy::zoom

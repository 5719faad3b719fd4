#pragma once

// Goods tiles and weight chips as the board paints them.

#include <cstdint>
#include <string_view>

#include <QRectF>
#include <QString>

#include "protocols/candlewold/src/settings/settings.h"

class QPainter;

namespace candlewold::view {

enum class Mark : std::uint8_t { Disc, Tufts, Bars, Light, Coin, Toll };

struct GoodLook {
    std::uint32_t ground = 0;
    std::uint32_t mark_colour = 0;
    Mark mark = Mark::Disc;
    bool operator==(const GoodLook&) const = default;
};

// A good's colours and mark, matched by its exact name; others are dark red discs.
GoodLook good_look(std::string_view good);

// A good of side s with f flame dots along its top edge.
void good_tile(QPainter& painter, std::string_view good, std::uint32_t flames, const QRectF& at);
// A weight chip filling `at` (0.8 s wide and s high), face up or down, lit or not.
void weight_chip(QPainter& painter, std::uint32_t value, bool up, bool highlight, const settings::Wax& wax,
                 const QRectF& at);
// A seat's 12 px mark, a 4 px gap, then the name cut to fit the width.
void named(QPainter& painter, std::uint64_t seat, const QString& name, const QRectF& at);

}  // namespace candlewold::view

/*
 * Maps the chosen board design to a set of five colours and paints the small picture that stands
 * for each design. Both wax and preview go through wax_of, so the picture and the board's colours
 * come from the same table.
 */
#include "protocols/candlewold/src/settings/settings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/box_item.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/swatch.h"

namespace candlewold::settings {

namespace {

QColor colour(std::uint32_t rgb) { return morvane_kit::ui::color(rgb).qcolor(); }

// The gradient line is computed from width and height alone, so it is moved by the rectangle's top
// left corner to land on the shape.
void fill(QPainter& painter, const QRectF& r, double radius, std::uint32_t from, std::uint32_t to) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    const QLineF line = morvane_kit::ui::css_gradient_line(160, r.width(), r.height());
    QLinearGradient g(line.p1() + r.topLeft(), line.p2() + r.topLeft());
    g.setColorAt(0, colour(from));
    g.setColorAt(1, colour(to));
    painter.fillPath(path, g);
}

}  // namespace

// The order matters to preview: candle gradient from and to, coin face from and to, then coin
// edge. An unknown design gets the last set.
Wax wax_of(std::string_view design) {
    if (design == "bayberry") return {0xdfe8cc, 0x93ab7c, 0xe6e9ec, 0x9aa3aa, 0x1f2428};
    if (design == "beeswax") return {0xf6d77a, 0xc28f2c, 0xf0b48c, 0xb5683e, 0x2a1206};
    return {0xf6ebcf, 0xc9b48a, 0xf5d27a, 0xa7741f, 0x3a2606};
}

Wax wax(const morvane_kit::Context& context) { return wax_of(ks::chosen(BOARD, context)); }

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    const auto value = index < std::size(detail::designs) ? detail::designs[index].key : std::string_view();
    const Wax w = wax_of(value);
    namespace kd = morvane_kit::design;
    kd::paint(painter, tile, kd::tile(0x1f5540, 0x1f130a));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Placed from inside the tile's border, as its children are.
    const QPointF at = tile.topLeft() + QPointF(kd::TILE_BORDER, kd::TILE_BORDER);
    QPainterPath flame;
    flame.addRoundedRect(QRectF(at + QPointF(14, 5), QSizeF(6, 8)), 3, 3);
    painter.fillPath(flame, colour(0xff9a2e));
    fill(painter, QRectF(at + QPointF(12, 14), QSizeF(10, 24)), 2, w[0], w[1]);
    // Two coins, 12 high, with tops at 8 and 22, which leaves a gap of 2. Each face is inset by 1
    // over the edge colour, so a thin rim stays visible.
    for (const double y0 : {0.0, 14.0}) {
        const QRectF coin(at + QPointF(34, y0 + 8), QSizeF(20, 12));
        QPainterPath edge;
        edge.addRoundedRect(coin, 2, 2);
        painter.fillPath(edge, colour(w[4]));
        fill(painter, coin.adjusted(1, 1, -1, -1), 1, w[2], w[3]);
    }
    // Undoes the antialiasing hint, so the caller gets its painter state back.
    painter.restore();
}

}  // namespace candlewold::settings

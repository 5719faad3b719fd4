/*
 * Turns the stored tile design and rack order into colours and an enum, draws the small picture of
 * a design, and works out zoom steps for the table area. The picture goes from index to key to
 * palette without asking for the chosen design, so a design can be shown before it is chosen. A
 * zoom step returns a new value whose offsets are clamped afresh.
 */
#include "protocols/tilerummy/src/settings/settings.h"

#include <algorithm>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/change.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/swatch.h"

namespace tilerummy::settings {

Palette palette_of(std::string_view design) {
    if (design == "wood") return {0xD2A96F, 0xFAF1E1, 0x8F6A3E, 0xFEF3D0};
    if (design == "celadon") return {0xA9C9AD, 0xF1F7EF, 0x6F9474, 0xFEF3D0};
    return {};
}

Palette palette(const morvane_kit::Context& context) { return palette_of(ks::chosen(TILES, context)); }

RackOrder rack_order(const morvane_kit::Context& context) {
    // Capped at 2, the last enumerator, so the cast stays inside the enum.
    return static_cast<RackOrder>(std::min<std::size_t>(ks::choice(RACK_ORDER, context), 2));
}

void set_rack_order(RackOrder order, morvane_kit::Context& context) {
    ks::set_choice(RACK_ORDER, static_cast<std::size_t>(order), context);
}

std::uint32_t ink(std::size_t colour_rank) {
    static constexpr std::uint32_t INKS[] = {0xD55E00, 0x0072B2, 0x009E73, 0x2B2B2B, 0x2B2B2B};
    // Ranks past the table take its last entry.
    return INKS[std::min<std::size_t>(colour_rank, 4)];
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    // An index past the table gives an empty key, and so the default colours.
    const auto key = index < std::size(detail::tiles) ? detail::tiles[index].key : std::string_view();
    const Palette look = palette_of(key);
    namespace kd = morvane_kit::design;
    kd::paint(painter, tile, kd::tile(0x1F5540, 0x1F130A));
    // Red 7, blue 8, black 9.
    static constexpr struct {
        int number;
        std::size_t colour;
    } SAMPLES[] = {{7, 0}, {8, 1}, {9, 3}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF inside = tile.topLeft() + QPointF(kd::TILE_BORDER, kd::TILE_BORDER);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    for (std::size_t i = 0; i < 3; ++i) {
        const QRectF box(inside + QPointF(6 + 18.0 * double(i), 8), QSizeF(15, 24));
        QPainterPath outer;
        outer.addRoundedRect(box, 2, 2);
        QPainterPath inner;
        inner.addRoundedRect(box.adjusted(2, 2, -2, -2), 1, 1);
        painter.fillPath(outer, morvane_kit::ui::color(look.body).qcolor());
        painter.fillPath(inner, morvane_kit::ui::color(look.inset).qcolor());
        painter.setPen(morvane_kit::ui::color(ink(SAMPLES[i].colour)).qcolor());
        painter.drawText(box, Qt::AlignCenter, QString::number(SAMPLES[i].number));
    }
    painter.restore();
}

}  // namespace tilerummy::settings

namespace tilerummy::zoom {

Zoom Zoom::by(float factor, float anchor_x, float anchor_y, float width, float height) const {
    const float s = scale > 0 ? scale : 1;
    const float next = std::clamp(factor * s, 1.0f, 4.0f);
    const auto kept = [&](float offset, float anchor, float size) {
        // Keeps the content point under the anchor still: offset 0, anchor 100, scale 1 to 2 gives
        // 100 / 1 * 2 - 100 = 100.
        float v = ((offset + anchor) / s) * next - anchor;
        // Written as a negation so that NaN also becomes 0.
        if (!(v >= 0)) v = 0;
        // A frame of 300 at scale 2 leaves offsets from 0 to 300.
        const float most = std::max(0.0f, size * next - size);
        return std::min(v, most);
    };
    return {kept(x, anchor_x, width), kept(y, anchor_y, height), next};
}

}  // namespace tilerummy::zoom

#include "protocols/fourinarow/src/settings/settings.h"

#include <QPainter>
#include <QRectF>

#include "morvane-kit/context.h"
#include "morvane-kit/looks.h"

namespace fourinarow::settings {

design::Look look(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context), ks::choice(ks::BOARD_THEME, context));
}

bool highlight(const morvane_kit::Context& context) { return ks::toggle(HIGHLIGHT_LEGAL_MOVES, context); }

Preview preview_of(std::size_t index) {
    const design::Look look = design::of(index < std::size(detail::boards) ? detail::boards[index].key : "", 0);
    Preview out{look.grid, look.frame_dark, {}};
    std::size_t i = 0;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            std::uint32_t fill = look.hole;
            if ((c == 1 && r == 2) || (c == 2 && r == 1)) fill = look.x_fill;
            if ((c == 2 && r == 2) || (c == 3 && r == 2)) fill = look.o_fill;
            out.discs[i++] = PreviewDisc{5.0 + 13 * c, 4.0 + 12 * r, 10, fill, look.hole_edge};
        }
    }
    return out;
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    const Preview picture = preview_of(index);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is drawn for a 64 by 44 tile and scaled to the one given.
    painter.translate(tile.topLeft());
    painter.scale(tile.width() / 64.0, tile.height() / 44.0);
    painter.setPen(QPen(morvane_kit::color(picture.edge), 2));
    painter.setBrush(morvane_kit::color(picture.fill));
    painter.drawRoundedRect(QRectF(1, 1, 62, 42), 5, 5);
    for (const auto& disc : picture.discs) {
        painter.setPen(QPen(morvane_kit::color(disc.edge), 1));
        painter.setBrush(morvane_kit::color(disc.fill));
        painter.drawEllipse(QRectF(disc.left + 0.5, disc.top + 0.5, disc.size - 1, disc.size - 1));
    }
    painter.restore();
}

}  // namespace fourinarow::settings

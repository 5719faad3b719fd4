/*
 * Answers what the board should look like and whether rolls are automatic, from the stored
 * settings, and draws the small picture of each board design. The picture is made in two steps:
 * preview_of works out colours and places without a painter, then preview draws them. Board looks
 * follow the context, while pictures use the fixed colours below.
 */
#include "protocols/crestcount/src/settings/settings.h"

#include <iterator>

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/looks.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/swatch.h"

namespace crestcount::settings {

namespace {

struct Colours {
    std::uint32_t face;
    std::uint32_t edge;
    std::uint32_t open;
    float open_alpha;
    float taken_alpha;
};

// Felt is the classic table design's.
constexpr Colours FELT{0x1f5540, 0x3b2616, 0xdcbf91, 0.16f, 0.55f};
// Alpine and wood repeat the panel, lower frame, open-square and opacity values of their looks in
// design.h, so change both places together.
constexpr Colours ALPINE{0xe9eef2, 0x5d7385, 0x9fb3c4, 0.4f, 0.85f};
constexpr Colours WOOD{0xb98a55, 0x3a2a1e, 0x4a2e1b, 0.35f, 0.8f};

constexpr int HEIGHTS[] = {2, 3, 4, 3, 2};

}  // namespace

design::BoardLook look(const morvane_kit::Context& context) {
    return design::of(ks::chosen(BOARD, context), morvane_kit::ui::table_row(context));
}

bool auto_roll(const morvane_kit::Context& context) { return ks::toggle(AUTO_ROLL, context); }

Preview preview_of(std::size_t index) {
    // The index is checked before the table is read; one past the end becomes "felt".
    const std::string_view value = index < std::size(detail::boards) ? detail::boards[index].key : "felt";
    const Colours& c = value == "wood" ? WOOD : value == "alpine" ? ALPINE : FELT;
    Preview out{c.face, c.edge, {}};
    for (int b = 0; b < 5; ++b) {
        for (int k = 0; k < HEIGHTS[b]; ++k) {
            // Columns are 11 apart and squares 8 apart, leaving gaps of 2 both ways. y grows
            // downwards, so k = 0 is the foot at 32; the top of the middle column (b = 2, k = 3)
            // is at x 27, y 8.
            PreviewSquare square{11.0f * b + 5, 32.0f - 8.0f * k, c.open, c.open_alpha};
            // A taken square keeps its place and changes only colour and opacity.
            if (b == 2) square = {square.x, square.y, morvane_kit::seat::colour(0), c.taken_alpha};
            else if ((b == 1 || b == 3) && k == 0) square = {square.x, square.y, morvane_kit::seat::colour(1), c.taken_alpha};
            out.squares.push_back(square);
        }
    }
    return out;
}

void preview(QPainter& painter, const QRectF& tile, std::size_t index) {
    namespace kd = morvane_kit::design;
    const Preview p = preview_of(index);
    kd::paint(painter, tile, kd::tile(p.face, p.edge));
    // The shift, pen, brush and smoothing set below would otherwise carry over to whatever is
    // painted next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Square positions count from inside the border, so the origin moves there first.
    painter.translate(tile.topLeft() + QPointF(kd::TILE_BORDER, kd::TILE_BORDER));
    painter.setPen(Qt::NoPen);
    for (const auto& square : p.squares) {
        painter.setBrush(morvane_kit::color(square.fill, square.opacity));
        painter.drawRoundedRect(QRectF(square.x, square.y, PREVIEW_SQUARE_WIDTH, PREVIEW_SQUARE_HEIGHT),
                                PREVIEW_SQUARE_RADIUS, PREVIEW_SQUARE_RADIUS);
    }
    painter.restore();
}

}  // namespace crestcount::settings

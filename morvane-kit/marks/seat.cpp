/*
 * Builds the marks that identify seats and sides as plain look values, keeping nothing between
 * calls. A seat mark takes its fill from the seat's colour and passes that same colour on to
 * shaped, so the symbol's contrast is judged against what lies behind it. The named overloads put
 * such a mark beside a name.
 */
#include "morvane-kit/marks/seat.h"

namespace morvane_kit::seat {

namespace {

constexpr std::uint32_t near_black = 0x0B0908;
constexpr std::uint32_t warm_white = 0xF7F5EF;

// Weighted sum from 0 to 255, green counting most: 0xE2573F gives about 126, above the 110 that
// shape tests, so its symbol is near-black.
double brightness(std::uint32_t rgb) {
    return 0.299 * ((rgb >> 16) & 0xff) + 0.587 * ((rgb >> 8) & 0xff) + 0.114 * (rgb & 0xff);
}

}  // namespace

Glyph shape(std::size_t seat, std::uint32_t rgb, float size) {
    const auto text = SHAPES[seat % SHAPES.size()];
    const double height = static_cast<double>(size) * 0.55;
    return Glyph{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                 color(brightness(rgb) > 110 ? near_black : warm_white, 0.75), height, height};
}

MarkLook shaped(MarkLook element, std::size_t seat, std::uint32_t rgb, float size) {
    // Only an unset kind changes, so a box from mark stays Kind::Seat.
    if (element.kind == MarkLook::Kind::None) element.kind = MarkLook::Kind::Shaped;
    element.grows = false;
    element.shrinks = false;
    element.glyph = shape(seat, rgb, size);
    return element;
}

MarkLook mark(std::size_t seat, float size) {
    MarkLook box;
    box.kind = MarkLook::Kind::Seat;
    box.size = size;
    box.fill = color(colour(seat));
    box.border = color(near_black, 0.5);
    box.border_width = 1;
    return shaped(box, seat, colour(seat), size);
}

MarkLook side(bool light, float size) {
    MarkLook box;
    box.kind = MarkLook::Kind::Side;
    box.size = size;
    box.fill = color(light ? warm_white : 0x2A2A33);
    box.border = light ? color(near_black, 0.5) : color(0x8C8478);
    box.border_width = 1;
    return box;
}

Named named(std::size_t seat, QString name) { return Named{mark(seat, 12), std::move(name), 0.25}; }

Named named(std::size_t seat, const std::string& name) { return named(seat, QString::fromStdString(name)); }

}  // namespace morvane_kit::seat

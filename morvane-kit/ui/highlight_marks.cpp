/*
 * Turns a lit state and a place's size into the geometry and colours of one round mark, keeping no
 * state. The free mark() picks the shape and answers nothing for states that draw none;
 * Highlight::mark takes QML's plain int, calls it and turns nothing into an empty mark.
 */
#include "morvane-kit/ui/highlight_marks.h"

#include <algorithm>

#include "morvane-kit/marks/looks.h"

namespace morvane_kit::lit {

namespace {

// Straight from the RGB bits, so the amber compares equal to its hex form.
QColor rgb(std::uint32_t value, double opacity) { return morvane_kit::color(value, opacity); }

}  // namespace

QString Mark::kind_name() const {
    switch (kind) {
    case Kind::Ring: return "ring";
    case Kind::Ringed: return "ringed";
    case Kind::Dot: return "dot";
    case Kind::None: break;
    }
    return "none";
}

// A side of 20 gives 1.25, raised to 2; 48 gives 3; from 64 up it stays 4.
double ring_width(double size) { return std::clamp(size * 0.0625, 2.0, 4.0); }

// Twice the inset plus the diameter equals size in each shape, which keeps it centred: at 100,
// Held is 3 + 94 + 3.
std::optional<Mark> mark(Lit lit, bool occupied, double size) {
    Mark m;
    switch (lit) {
    case Lit::Held:
        m.kind = Mark::Kind::Ring;
        m.inset = 0.03 * size;
        m.diameter = 0.94 * size;
        m.border_width = ring_width(size);
        m.border = rgb(ui::ACCENT, 1);
        return m;
    case Lit::Target:
        if (occupied) {
            // A dark ring with a thin light edge reads on light and dark squares alike.
            m.kind = Mark::Kind::Ringed;
            m.inset = 0.05 * size;
            m.diameter = 0.9 * size;
            m.border_width = 1.5;
            m.border = rgb(0xffffff, 0.55);
            m.inner_width = ring_width(size);
            m.inner = rgb(0x000000, 0.3);
        } else {
            m.kind = Mark::Kind::Dot;
            m.inset = 0.36 * size;
            m.diameter = 0.28 * size;
            m.border_width = 2;
            m.border = rgb(0xffffff, 0.55);
            m.fill = rgb(0x000000, 0.3);
        }
        return m;
    case Lit::Plain:
    case Lit::Movable:
    case Lit::Dimmed: break;
    }
    return std::nullopt;
}

QColor Highlight::accent() { return rgb(ui::ACCENT, 1); }

QColor drop_fill() { return rgb(ui::ACCENT, 0.45); }

Style drop_over(Style style) {
    style.background = drop_fill();
    return style;
}

Mark Highlight::mark(int lit, bool occupied, double size) const {
    // The bounds are Plain and Dimmed, so a new Lit value needs a higher limit here.
    if (lit < 0 || lit > 4) return {};
    return lit::mark(static_cast<Lit>(lit), occupied, size).value_or(Mark{});
}

}  // namespace morvane_kit::lit

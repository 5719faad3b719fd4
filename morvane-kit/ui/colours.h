#pragma once

// The kit's colour vocabulary: RGB integers as HSLA colours, the twelve-colour palette
// in its light and dark variants, and the standard two-colour background gradient.

#include <array>
#include <cstdint>

#include <QColor>

namespace morvane_kit {
class Context;
}

namespace morvane_kit::ui {

// Hue, saturation, lightness and alpha, each 0 to 1 (hue as a fraction of a turn).
struct Hsla {
    float h = 0;
    float s = 0;
    float l = 0;
    float a = 0;
    bool operator==(const Hsla&) const = default;
    QColor qcolor() const { return QColor::fromHslF(h, s, l, a); }
};

// The order of the fields is part of the type: callers also pick a colour by position.
struct Palette {
    std::uint32_t page, surface, well, line, ink, muted, amber, blue, red, green, tint, tint_deep;
    bool operator==(const Palette&) const = default;
    std::array<std::uint32_t, 12> as_array() const {
        return {page, surface, well, line, ink, muted, amber, blue, red, green, tint, tint_deep};
    }
};

inline constexpr Palette LIGHT{0xf4f1ea, 0xfffdf8, 0xf0eadc, 0xd8d0c0, 0x10222e, 0x5c6a7a,
                               0x9a5709, 0x1a62bf, 0xc23d27, 0x1b7747, 0xe2ecf2, 0xc9d9e3};
inline constexpr Palette DARK{0x02131d, 0x0a1e2b, 0x10293a, 0x1b3446, 0xf4f1ea, 0x8d9bb0,
                              0xf0a13a, 0x5aa9ff, 0xe2573f, 0x6fcf97, 0x14364a, 0x0b2231};

// The accent table highlights use in both appearances.
inline constexpr std::uint32_t ACCENT = 0xf0a13a;

struct GradientStop {
    Hsla colour;
    float position = 0;
    bool operator==(const GradientStop&) const = default;
};

// A linear gradient in sRGB at a CSS angle (0 bottom to top, 90 left to right,
// growing clockwise). The solid colour is all zero for a gradient.
struct Background {
    Hsla solid;
    float angle = 0;
    std::array<GradientStop, 2> stops{};
    bool operator==(const Background&) const = default;
};

// The bits above the 24 colour bits are ignored.
Hsla color(std::uint32_t rgb);

Palette palette(bool dark);
// The colour to draw for `rgb` in the given mode: in dark mode a colour of the light
// palette becomes the dark palette's colour in the same place; any other colour, and
// every colour in light mode, stays as it is.
std::uint32_t for_mode(std::uint32_t rgb, bool dark);
// The table for the theme's mode now; read on every draw so a change of mode shows
// at the next frame.
Palette palette(const Context& context);

Background gradient(std::uint32_t start, std::uint32_t end);

// Relative luminance of a 24-bit sRGB colour (0 black to 1 white), and the contrast
// ratio of two colours, 1 to 21, as accessibility checks count them.
double luminance(std::uint32_t rgb);
double contrast(std::uint32_t a, std::uint32_t b);

}  // namespace morvane_kit::ui

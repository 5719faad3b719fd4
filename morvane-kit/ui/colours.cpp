/*
 * Turns packed RGB integers into HSL colours and picks between the light and dark tables. The
 * gradient uses the same conversion, while contrast rests on luminance, which undoes the sRGB
 * curve first. No state is kept here; the mode comes from the context's globals on each lookup.
 */
#include "morvane-kit/ui/colours.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/apply.h"

namespace morvane_kit::ui {

Hsla color(std::uint32_t rgb) {
    // Double precision, then clamped: float rounding puts some saturations just past 1
    // (0x0101ff), and Qt turns an out-of-range HSL into an invalid colour, which paints black.
    const double r = static_cast<double>((rgb >> 16) & 0xff) / 255.0;
    const double g = static_cast<double>((rgb >> 8) & 0xff) / 255.0;
    const double b = static_cast<double>(rgb & 0xff) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    const double l = (max + min) * 0.5;
    double s = 0;
    if (delta != 0) s = l < 0.5 ? delta / (max + min) : delta / (2 - max - min);
    double h = 0;
    if (delta != 0) {
        if (max == r) {
            // fmod keeps the sign of its first operand, so a red with more blue than green comes
            // out negative: 0xff0080 gives about -0.5, moved up to 5.5, a hue near 0.916.
            double m = std::fmod((g - b) / delta, 6.0);
            if (m < 0) m += 6;
            h = m / 6;
        } else if (max == g) {
            h = ((b - r) / delta + 2) / 6;
        } else {
            h = ((r - g) / delta + 4) / 6;
        }
    }
    const auto unit = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
    return {h >= 1 ? 0.0f : unit(h), unit(s), unit(l), 1.0f};
}

Palette palette(bool dark) { return dark ? DARK : LIGHT; }

std::uint32_t for_mode(std::uint32_t rgb, bool dark) {
    if (!dark) return rgb;
    const auto light = LIGHT.as_array();
    const auto found = std::find(light.begin(), light.end(), rgb & 0xffffff);
    // Map a colour once only: light ink 0x10222e becomes 0xf4f1ea, which is also the light page
    // colour, so a second pass would turn it into 0x02131d.
    return found == light.end() ? rgb : DARK.as_array()[static_cast<std::size_t>(found - light.begin())];
}

Palette palette(const Context& context) {
    const auto* theme = context.globals().find<settings::Theme>();
    // With no theme among the globals the light table is used.
    return palette(theme && theme->dark);
}

Background gradient(std::uint32_t start, std::uint32_t end) {
    Background b;
    b.angle = 160;
    b.stops = {GradientStop{color(start), 0}, GradientStop{color(end), 1}};
    return b;
}

double luminance(std::uint32_t rgb) {
    const auto linear = [](std::uint32_t channel) {
        const double c = static_cast<double>(channel & 0xff) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace morvane_kit::ui

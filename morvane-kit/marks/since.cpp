/*
 * Makes the glow shadows and tooltip text that the header's glow, glow_inside and told put on
 * elements.
 */
#include "morvane-kit/marks/since.h"

#include "morvane-kit/text/text.h"

namespace morvane_kit::since {

Shadow ring(std::uint32_t rgb, bool inset, float blur, float spread) {
    QColor hsl = color(rgb).toHsl();
    hsl.setAlphaF(1.0f);
    return Shadow{hsl, 0, 0, blur, spread, inset};
}

// The colour spreads to 5 against the white's 2.5, so it still shows beyond the outline.
std::vector<Shadow> halo(std::uint32_t rgb) { return {ring(0xFFFFFF, false, 0, 2.5f), ring(rgb, false, 6, 5)}; }

std::vector<Shadow> halo_inside(std::uint32_t rgb) { return {ring(rgb, true, 8, 3), ring(0xFFFFFF, true, 0, 2)}; }

QString by_text(const QString& name) {
    const std::string name_text = name.toStdString();
    return QString::fromStdString(text::fill(text::kit("since.by"), {{"name", name_text}}));
}

}  // namespace morvane_kit::since

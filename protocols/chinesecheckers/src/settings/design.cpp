/*
 * Picks the colours of a board design by its stored value and blends two colours by a percentage.
 */
#include "protocols/chinesecheckers/src/settings/design.h"

#include <algorithm>
#include <cmath>

namespace chinesecheckers::design {

StarLook of(std::string_view board, const morvane_kit::ui::TableRow& row) {
    if (board == "wood") return WOOD;
    if (board == "night") return NIGHT;
    return felt(row);
}

std::uint32_t mix(std::uint32_t cloth, std::uint32_t fill, std::uint32_t percent) {
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        // Signed, because the fill's channel may be darker than the cloth's and f - c then
        // negative.
        const auto c = static_cast<std::int32_t>((cloth >> shift) & 0xff);
        const auto f = static_cast<std::int32_t>((fill >> shift) & 0xff);
        // For a cloth channel of 28, a fill of 214 and 85 percent this is 28 + 186 × 0.85 = 186.1,
        // which rounds to 186.
        const float v = static_cast<float>(c) + static_cast<float>(f - c) * (static_cast<float>(percent) / 100.0f);
        const auto channel = static_cast<std::uint32_t>(std::clamp(std::round(v), 0.0f, 255.0f));
        out |= channel << shift;
    }
    return out;
}

}  // namespace chinesecheckers::design

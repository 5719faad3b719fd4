#pragma once

// The game's own cards: the three designs' colours, the four colour fills, and the
// face and back painted at any width (a card is w wide and 1.5 w high).

#include <cstdint>
#include <string_view>

#include "protocols/lastcard/src/lib/records.h"

class QPainter;
class QPointF;

namespace lastcard::design {

struct Palette {
    std::uint32_t edge = 0;        // the border of faces and backs
    std::uint32_t disc = 0;        // the centre disc of a card that is not a wild
    std::uint32_t back_fill = 0;   // card backs
    std::uint32_t plain_fill = 0;  // the face of a card without a colour
    bool operator==(const Palette&) const = default;
};

inline constexpr Palette CLASSIC{0xfbf7ee, 0xfbf7ee, 0x203a5a, 0x1d2133};
inline constexpr Palette ONYX{0x2b2e3a, 0xfbf7ee, 0x14161d, 0x0d0e12};
inline constexpr Palette GILDED{0xd9b25c, 0xfff6df, 0x6b1f2a, 0x2a1b14};

// "gilded" and "onyx" by name; anything else is the classic design.
Palette palette_named(std::string_view value);

std::uint32_t fill(Colour colour);
std::string_view mark(Colour colour);  // "●", "■", "◆", "▲"

// The border width: 0.06 w, never under 2 px.
float border(float width);

// A face or a back with its top left corner at `at`.
void paint_face(QPainter& painter, const QPointF& at, const Card& card, const Palette& palette, float width);
void paint_back(QPainter& painter, const QPointF& at, const Palette& palette, float width);

}  // namespace lastcard::design

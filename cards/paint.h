#pragma once

// Painting cards with QPainter: faces, the four backs, empty places, the hatch
// patterns and the shadows under them. Used by the painted card item, by the settings
// view's back samples and by anything that draws cards into an image.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

#include "cards/faces.h"
#include "morvane-kit/marks/looks.h"

class QPainter;

namespace cards {

// The lines of one hatch family over the bounds, slope k: horizontal for 0, vertical
// for infinity; otherwise leaning right by H / k from the bottom to the top, as many
// as cover the whole bounds whichever way they lean. Empty when
// the spacing allows no count of lines (0, or so small that the count does not fit);
// lines beyond the bounds are for the caller's clip to cut.
std::vector<QLineF> hatch_lines(const QRectF& bounds, float spacing, float slope);
float hatch_stroke(float spacing);  // the larger of 0.12 × spacing and 0.5 px

// One family of lines, white at the opacity, as one stroked path.
void hatch(QPainter& painter, const QRectF& bounds, float spacing, float slope, float opacity);
// Each set of the pattern in list order, spacing scaled by the card width.
void pattern(QPainter& painter, const QRectF& bounds, std::span<const HatchSet> sets, float w);

// Outer shadows as CSS draws them, never under the box itself; the first one on top.
void paint_shadows(QPainter& painter, const QRectF& box, qreal radius, const std::vector<morvane_kit::Shadow>& list);

enum class Shade : std::uint8_t { None, Small, Large };

// Draws the card with its top-left corner at `at`, w × 1.4 w. Faces take the letters
// of the code given, or the player's letters when none is given. Faces and backs get
// the small shadow unless told otherwise; slots never have one.
void paint_card(QPainter& painter, QPointF at, const Picture& picture, std::optional<std::string_view> letters,
                std::optional<Shade> shade = std::nullopt);

// A card in the air: narrowed about its middle to scale × w (while it turns over),
// clipped to the narrowed box's corners, with the large shadow around that box.
void paint_flying(QPainter& painter, QPointF at, const Picture& picture, float scale,
                  std::optional<std::string_view> letters);

// How far shadows reach outside a card, so that images and items leave room for them.
inline constexpr float SHADOW_MARGIN = 34;

}  // namespace cards

/*
 * Paints playing cards, card backs and empty slots with QPainter, at sizes mostly given as
 * fractions of the card's width. paint_card draws the shadow first and then the painter for the
 * picture's kind; a patterned back goes on through pattern to hatch and hatch_lines. paint_flying
 * narrows a card by clipping and lets paint_card draw it at full size. Blurred shadows are kept in
 * a cache per thread, the only state held between calls.
 */
#include "cards/paint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/ui/box_item.h"
#include "morvane-kit/ui/product_mark.h"

namespace cards {

namespace {

// Lines beyond this count are no pattern anyone can see; it keeps a spacing that is
// tiny against its bounds from building millions of lines.
constexpr std::uint64_t MOST_LINES = 10'000;

QColor rgb(std::uint32_t value, qreal alpha = 1) { return morvane_kit::color(value, alpha); }

// The radius is held between 0 and half the shorter side, so callers may pass a negative one, as
// border does when its width exceeds the radius, and get square corners.
QPainterPath rounded(const QRectF& r, qreal radius) {
    QPainterPath p;
    const qreal c = std::max<qreal>(0, std::min({radius, r.width() / 2, r.height() / 2}));
    p.addRoundedRect(r, c, c);
    return p;
}

// A CSS border: the ring between the box's outline and the outline inset by the width.
void border(QPainter& painter, const QRectF& box, qreal radius, qreal width, const QColor& colour) {
    if (width <= 0) return;
    const QRectF inner = box.adjusted(width, width, -width, -width);
    QPainterPath ring = rounded(box, radius);
    // When the border is too wide to leave an inside, as with width 2 on a box 3 wide, the ring
    // stays whole and fills the box.
    if (inner.isValid()) ring = ring.subtracted(rounded(inner, radius - width));
    painter.fillPath(ring, colour);
}

// Text drawn at a fractional pixel size: a large font scaled down, so sizes are not
// rounded to whole pixels.
constexpr int BASE_PX = 200;

// text_width and line divide by BASE_PX, so they give right sizes only for a font made at that
// pixel size.
QFont face_font(bool bold) {
    QFont f = QGuiApplication::font();
    f.setPixelSize(BASE_PX);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

// Width of the text at the size, in pixels.
qreal text_width(const QFont& font, const QString& text, qreal size) {
    return QFontMetricsF(font).horizontalAdvance(text) * size / BASE_PX;
}

// Draws one line of text in a line box of height `size` (line height 1.0), its left
// edge at x and the box's top at y: the glyphs sit centred in the box as CSS puts them.
void line(QPainter& painter, const QFont& font, const QString& text, qreal x, qreal top, qreal size,
          const QColor& colour) {
    const QFontMetricsF m(font);
    const qreal k = size / BASE_PX;
    // Negative when the font is taller than its pixel size: ascent 190 and descent 50 give -20,
    // and the baseline lies at 170 of 200. These are units of the large font; the painter's scale
    // brings them down to size.
    const qreal half_leading = (BASE_PX - (m.ascent() + m.descent())) / 2;
    painter.save();
    painter.translate(x, top);
    painter.scale(k, k);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(0, half_leading + m.ascent()), text);
    painter.restore();
}

void line_centred(QPainter& painter, const QFont& font, const QString& text, qreal centre_x, qreal top, qreal size,
                  const QColor& colour) {
    line(painter, font, text, centre_x - text_width(font, text, size) / 2, top, size, colour);
}

// The length is passed along because a string_view need not end in a zero byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

void paint_face(QPainter& painter, const QRectF& box, const Picture& p, std::string_view code) {
    const qreal w = p.width;
    const qreal radius = RADIUS * w;
    painter.fillPath(rounded(box, radius), rgb(FACE_PAPER));
    const QColor ink = rgb(cards::ink(p.suit));
    const QFont font = face_font(true);
    // Children are placed from the padding box, inside the 1 px border.
    const QPointF inner = box.topLeft() + QPointF(1, 1);
    const QString rank = q(rank_letters(p.rank, code));
    const QString sign = q(symbol(p.suit));
    {
        painter.save();
        painter.setClipPath(rounded(box, radius), Qt::IntersectClip);
        const qreal rank_size = 0.24 * w, sign_size = 0.2 * w;
        // Rank and sign are both centred on the wider of the two, so a broad rank such as one with
        // two characters keeps its sign under its middle.
        const qreal column = std::max(text_width(font, rank, rank_size), text_width(font, sign, sign_size));
        const qreal left = inner.x() + 0.07 * w, top = inner.y() + 0.05 * w;
        line_centred(painter, font, rank, left + column / 2, top, rank_size, ink);
        // A line box is exactly as high as its text size, so the sign starts right where the
        // rank's box ends.
        line_centred(painter, font, sign, left + column / 2, top + rank_size, sign_size, ink);
        const QString centre = q(centre_text(p.suit, p.rank, code));
        line_centred(painter, font, centre, box.center().x(), inner.y() + 0.504 * w, 0.5 * w, ink);
        painter.restore();
    }
    // Drawn last and outside the clip, so that the edge lies over any glyph that reaches it.
    border(painter, box, radius, 1, rgb(FACE_EDGE));
}

// The application's icon, corners rounded by 0.18 of its size.
void paint_logo(QPainter& painter, const QRectF& r) {
    painter.save();
    painter.setClipPath(rounded(r, 0.18 * r.width()), Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(r, morvane_kit::ui::product_mark());
    painter.restore();
}

void paint_back(QPainter& painter, const QRectF& box, const Picture& p) {
    const qreal w = p.width;
    const qreal radius = RADIUS * w;
    const BackStyle& style = back_style(p.design);
    const QPainterPath outline = rounded(box, radius);
    // The gradient line is worked out for a box at the origin and must be moved to where this box
    // lies.
    const QLineF axis = morvane_kit::ui::css_gradient_line(160, box.width(), box.height()).translated(box.topLeft());
    QLinearGradient fill(axis.p1(), axis.p2());
    fill.setColorAt(0, rgb(style.start));
    fill.setColorAt(1, rgb(style.end));
    painter.fillPath(outline, fill);
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    const QRectF inner = box.adjusted(1, 1, -1, -1);
    // One pixel of border plus 0.06 of the width: 7 pixels from each edge at width 100. On a card
    // about 2 pixels wide nothing remains, and the validity checks below skip pattern and frame.
    const QRectF inset = inner.adjusted(0.06 * w, 0.06 * w, -0.06 * w, -0.06 * w);
    switch (style.decoration) {
    case BackStyle::Decoration::Logo: {
        const qreal size = 0.42 * w;
        paint_logo(painter, QRectF(box.center().x() - size / 2, box.center().y() - size / 2, size, size));
        break;
    }
    case BackStyle::Decoration::Pattern:
        if (inset.isValid()) {
            painter.save();
            // Hatch lines start or end beyond the bounds when they lean, and this clip cuts them
            // to the inset's rounded shape.
            painter.setClipPath(rounded(inset, 0.05 * w), Qt::IntersectClip);
            pattern(painter, inset, style.pattern, static_cast<float>(w));
            painter.restore();
        }
        break;
    case BackStyle::Decoration::None: break;
    }
    // Comes after the decoration so that the frame covers the cut ends of the pattern.
    if (inset.isValid()) border(painter, inset, 0.05 * w, 1, rgb(FRAME, 0.5));
    painter.restore();
    border(painter, box, radius, 1, rgb(style.border));
}

void paint_slot(QPainter& painter, const QRectF& box, const Picture& p) {
    const qreal w = p.width;
    const qreal radius = RADIUS * w;
    // A slot has no paper of its own: the translucent black only darkens what is already painted
    // beneath it.
    painter.fillPath(rounded(box, radius), QColor::fromRgbF(0, 0, 0, 0.14f));
    if (!p.label.isEmpty()) {
        painter.save();
        painter.setClipPath(rounded(box, radius), Qt::IntersectClip);
        const QFont font = face_font(false);
        const qreal size = 0.4 * w;
        line_centred(painter, font, p.label, box.center().x(), box.center().y() - size / 2, size,
                     QColor::fromRgbF(1, 1, 1, 0.25f));
        painter.restore();
    }
    border(painter, box, radius, 2, QColor::fromRgbF(1, 1, 1, 0.16f));
}

// One blurred shadow shape, kept per thread (the scene graph may paint on its render
// thread) for the sizes in use.
using ShadowKey = std::tuple<int, int, int, int, int, int>;

QImage shadow_image(QSizeF size, qreal radius, qreal blur, const QColor& colour, qreal scale, QPointF& offset) {
    // Room on each side for the blur to fade out: blur 8 gives 13. Without it the shadow would be
    // cut off at the image's edge.
    const qreal reach = std::ceil(1.5 * blur) + 1;
    // Set before the cache is searched, because the caller needs the offset for a cached image
    // too.
    offset = QPointF(-reach, -reach);
    // Sizes are rounded to eighths of a pixel, so widths 100 and 100.05 both give 800 and share
    // one image. Whatever changes the picture must be part of this key, or a wrong shadow would be
    // returned.
    const ShadowKey key{qRound(size.width() * 8), qRound(size.height() * 8), qRound(radius * 8), qRound(blur * 8),
                        static_cast<int>(colour.rgba()), qRound(scale * 8)};
    thread_local std::map<ShadowKey, QImage> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // In device pixels: width 100 with reach 13 at scale 2 gives 252.
    const QSize pixels(static_cast<int>(std::ceil((size.width() + 2 * reach) * scale)),
                       static_cast<int>(std::ceil((size.height() + 2 * reach) * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.fillPath(rounded(QRectF(QPointF(reach, reach), size), radius), colour);
    }
    morvane_kit::ui::blur_image(image, blur / 2 * scale);
    // Set only after painting, since a painter opened on an image with this ratio would apply the
    // scale a second time. It makes drawImage lay the image out in logical units.
    image.setDevicePixelRatio(scale);
    // The cache is emptied as a whole once it holds more than 256 images; shapes still in use are
    // simply built again.
    if (cache.size() > 256) cache.clear();
    cache.emplace(key, image);
    return image;
}

}  // namespace

std::vector<QLineF> hatch_lines(const QRectF& bounds, float spacing, float slope) {
    const float x = static_cast<float>(bounds.x()), y = static_cast<float>(bounds.y());
    const float W = static_cast<float>(bounds.width()), H = static_cast<float>(bounds.height());
    // How far a line moves sideways over the full height; slope 0 stands for horizontal lines,
    // which have no such run.
    const float shift = slope != 0 ? H / slope : 0.0f;
    // Enough steps for the lean plus the longer side: a 100 by 150 box with slope 1 and spacing 10
    // gives (150 + 150) / 10 = 30, so 31 lines.
    const float count = std::ceil((std::abs(shift) + std::max(W, H)) / spacing);
    // Saturating: below zero or not a number gives 0, too large gives the largest value.
    std::uint64_t n = 0;
    if (count >= static_cast<float>(std::numeric_limits<std::uint64_t>::max())) n = std::numeric_limits<std::uint64_t>::max();
    else if (count > 0) n = static_cast<std::uint64_t>(count);
    std::vector<QLineF> lines;
    // The largest value is tested on its own because n + 1 would wrap to 0 and pass the limit.
    // Spacing 0 ends here, as its count is infinite. An empty result means hatch paints nothing.
    if (n == std::numeric_limits<std::uint64_t>::max() || n + 1 > MOST_LINES) return lines;
    lines.reserve(n + 1);
    // Lines leaning right start left of the bounds by the lean, so that together they
    // cover the bounds' top left corner too; lines leaning left start at the left edge.
    const float base = std::fmin(-shift, 0.0f);
    for (std::uint64_t i = 0; i <= n; ++i) {
        const float at = static_cast<float>(i) * spacing;
        if (slope == 0) lines.emplace_back(x, y + at, x + W, y + at);
        else lines.emplace_back(x + base + at, y + H, x + base + at + shift, y);
    }
    return lines;
}

// The floor of half a pixel takes over below a spacing of about 4.2: spacing 10 gives 1.2, spacing
// 4 gives 0.5.
float hatch_stroke(float spacing) { return std::max(0.12f * spacing, 0.5f); }

void hatch(QPainter& painter, const QRectF& bounds, float spacing, float slope, float opacity) {
    const auto lines = hatch_lines(bounds, spacing, slope);
    if (lines.empty()) return;
    QPainterPath path;
    for (const QLineF& l : lines) {
        if (!std::isfinite(l.x1()) || !std::isfinite(l.y1()) || !std::isfinite(l.x2()) || !std::isfinite(l.y2()))
            return;  // a path that cannot be built is not painted
        path.moveTo(l.p1());
        path.lineTo(l.p2());
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, opacity), hatch_stroke(spacing), Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(path);
    painter.restore();
}

void pattern(QPainter& painter, const QRectF& bounds, std::span<const HatchSet> sets, float w) {
    // Spacing is a fraction of the card's width, so the pattern grows with the card. Each set is
    // stroked separately, so where two sets cross their white adds up.
    for (const HatchSet& set : sets) hatch(painter, bounds, set.spacing * w, set.slope, set.opacity);
}

void paint_shadows(QPainter& painter, const QRectF& box, qreal radius, const std::vector<morvane_kit::Shadow>& list) {
    // Shadows are rendered at the painter's horizontal device scale, never below 1, so that they
    // stay smooth on dense screens.
    const qreal scale = std::max<qreal>(1, std::abs(painter.deviceTransform().m11()));
    painter.save();
    QPainterPath outside;
    outside.addRect(box.adjusted(-4 * SHADOW_MARGIN, -4 * SHADOW_MARGIN, 4 * SHADOW_MARGIN, 4 * SHADOW_MARGIN));
    // The box itself is cut out of the clip, so a shadow shows only around it and not through a
    // translucent or partly painted card.
    painter.setClipPath(outside.subtracted(rounded(box, radius)), Qt::IntersectClip);
    // Painted from last to first, which leaves the first shadow of the list on top, as in CSS.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->inset) continue;
        // Spread moves every edge outwards and the corner radius grows with it; a spread of -4
        // turns width 100 into 92 and radius 8 into 4. A negative spread that uses up the box
        // leaves nothing to draw.
        const QRectF shape = box.translated(it->dx, it->dy).adjusted(-it->spread, -it->spread, it->spread, it->spread);
        if (!shape.isValid()) continue;
        QPointF offset;
        const QImage image = shadow_image(shape.size(), std::max<qreal>(0, radius + it->spread), it->blur, it->colour,
                                          scale, offset);
        painter.drawImage(shape.topLeft() + offset, image);
    }
    painter.restore();
}

void paint_card(QPainter& painter, QPointF at, const Picture& picture, std::optional<std::string_view> letters,
                std::optional<Shade> shade) {
    const qreal w = picture.width;
    // Written as a negation so that a NaN width is turned away as well.
    if (!(w > 0)) return;
    const QRectF box(at, QSizeF(w, HEIGHT * w));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // An explicit shade wins; otherwise a slot, which lies flat on the table, gets no shadow and a
    // face or back the small one.
    const Shade s = shade.value_or(picture.kind == Picture::Kind::Slot ? Shade::None : Shade::Small);
    if (s == Shade::Small) paint_shadows(painter, box, RADIUS * w, morvane_kit::ui::small_shadow());
    if (s == Shade::Large) paint_shadows(painter, box, RADIUS * w, morvane_kit::ui::large_shadow());
    switch (picture.kind) {
    case Picture::Kind::Face: {
        // A string of its own, so that the view given to paint_face stays valid through the call.
        const std::string code = letters ? std::string(*letters) : morvane_kit::settings::letters_language();
        paint_face(painter, box, picture, code);
        break;
    }
    case Picture::Kind::Back: paint_back(painter, box, picture); break;
    case Picture::Kind::Slot: paint_slot(painter, box, picture); break;
    }
    painter.restore();
}

void paint_flying(QPainter& painter, QPointF at, const Picture& picture, float scale,
                  std::optional<std::string_view> letters) {
    const qreal w = picture.width;
    if (!(w > 0)) return;
    const qreal narrow = w * std::clamp<qreal>(scale, 0, 1);
    // Narrowed about the middle of the full card, as in motion::flying: width 100 at scale 0.6
    // leaves a box 60 wide, 20 in from the left.
    const QRectF box(at.x() + (w - narrow) / 2, at.y(), narrow, HEIGHT * w);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow comes before the clip, which would otherwise cut it away, and follows the
    // narrowed box.
    if (narrow > 0) paint_shadows(painter, box, RADIUS * w, morvane_kit::ui::large_shadow());
    // The painters called below intersect their clips with this one; one that replaced it would
    // let the full card show outside the narrow box.
    painter.setClipPath(rounded(box, RADIUS * w), Qt::IntersectClip);
    // Drawn at its full place and width, so the box shows the card's middle strip. Shade::None
    // prevents a second shadow.
    paint_card(painter, at, picture, letters, Shade::None);
    painter.restore();
}

}  // namespace cards

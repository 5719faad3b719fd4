/*
 * Paints card faces and backs with QPainter, with measures taken as fractions of the card width so
 * that one routine serves small previews and large cards. paint_face and paint_back both lay down
 * the bordered body with frame, then add the centre; the face also gets two corner indexes. The
 * helpers leave their pen, brush and font on the painter, so the two public painters wrap them in
 * save and restore.
 */
#include "protocols/lastcard/src/settings/design.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/marks/looks.h"

namespace lastcard::design {

namespace {

constexpr std::uint32_t WHITE = 0xffffff;
constexpr std::uint32_t RING = 0xfbf7ee;

QColor c(std::uint32_t rgb) { return morvane_kit::color(rgb); }

QRectF body(const QPointF& at, float width) { return {at, QSizeF(width, 1.5 * width)}; }

// The border is not stroked: a rounded box in the edge colour is covered by a smaller one in the
// fill. Taking the border from the radius keeps both curves concentric. At width 16 the border is
// 2 and the radius 1.92, so the inner radius is held at 0 and the inner corners are square.
void frame(QPainter& p, const QRectF& box, std::uint32_t fill, std::uint32_t edge, float width) {
    const float b = border(width);
    const float radius = 0.12f * width;
    p.setPen(Qt::NoPen);
    p.setBrush(c(edge));
    p.drawRoundedRect(box, radius, radius);
    p.setBrush(c(fill));
    const QRectF inner = box.adjusted(b, b, -b, -b);
    const float r = std::max(0.0f, radius - b);
    p.drawRoundedRect(inner, r, r);
}

// Four quarters in a ring, clipped to a circle.
void colour_disc(QPainter& p, const QPointF& centre, float diameter) {
    const QRectF box(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    p.save();
    QPainterPath circle;
    circle.addEllipse(box);
    p.setClipPath(circle);
    const float half = diameter / 2;
    const Colour colours[] = {Colour::orange, Colour::teal, Colour::plum, Colour::lime};
    // i % 2 is the column and i / 2 the row: orange and teal above, plum and lime below.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(box.x() + (i % 2) * half, box.y() + (i / 2) * half, half, half), c(fill(colours[i])));
    // Lifts the clip before the ring is drawn, so that the circle's edge does not cut it. The half
    // pixel inset below keeps the 1 px line inside the box.
    p.restore();
    p.setPen(QPen(c(RING), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void text_at(QPainter& p, const QRectF& box, const QString& text, float size, std::uint32_t colour) {
    QFont font = p.font();
    // Rounds to the nearest pixel and stays at 1 or more, since Qt refuses a pixel size of zero.
    font.setPixelSize(std::max(1, int(size + 0.5f)));
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(c(colour));
    p.drawText(box, Qt::AlignCenter, text);
}

// Must round the size and set the weight just as text_at does, or the corner boxes would not match
// the text drawn in them. The painter's own font stays as it was.
float text_width(QPainter& p, const QString& text, float size) {
    QFont font = p.font();
    font.setPixelSize(std::max(1, int(size + 0.5f)));
    font.setWeight(QFont::Bold);
    return static_cast<float>(QFontMetricsF(font).horizontalAdvance(text));
}

}  // namespace

Palette palette_named(std::string_view value) {
    if (value == "gilded") return GILDED;
    if (value == "onyx") return ONYX;
    return CLASSIC;
}

// A new colour needs a case here and in mark, and a place in colour_disc, which lists its four
// quarters itself.
std::uint32_t fill(Colour colour) {
    switch (colour) {
    case Colour::orange: return 0xe8822a;
    case Colour::teal: return 0x1c9a8c;
    case Colour::plum: return 0x8a4a9c;
    case Colour::lime: return 0x8dbb2f;
    }
    return 0;
}

std::string_view mark(Colour colour) {
    switch (colour) {
    case Colour::orange: return "●";
    case Colour::teal: return "■";
    case Colour::plum: return "◆";
    case Colour::lime: return "▲";
    }
    return {};
}

// The 2 px floor takes over below a width of about 33.
float border(float width) { return std::max(0.06f * width, 2.0f); }

void paint_face(QPainter& p, const QPointF& at, const Card& card, const Palette& palette, float w) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = body(at, w);
    const std::uint32_t card_fill = card.colour ? fill(*card.colour) : palette.plain_fill;
    frame(p, box, card_fill, palette.edge, w);
    const QString face = QString::fromStdString(card.face());
    const QPointF centre = box.center();
    if (card.wild()) {
        const float d = 0.5f * w, size = 0.24f * w, gap = 0.04f * w;
        // Centres disc, gap and text as one block: at w = 50 they are 25, 2 and 12, so the block
        // starts 19.5 above the centre.
        const float top = centre.y() - (d + gap + size) / 2;
        colour_disc(p, QPointF(centre.x(), top + d / 2), d);
        text_at(p, QRectF(box.x(), top + d + gap, w, size), face, size, WHITE);
    } else {
        const float d = 0.62f * w;
        p.setPen(Qt::NoPen);
        p.setBrush(c(palette.disc));
        const QRectF disc(centre.x() - d / 2, centre.y() - d / 2, d, d);
        p.drawEllipse(disc);
        // The text takes the card's own fill, so it looks cut out of the disc.
        text_at(p, disc, face, 0.4f * w, card_fill);
    }
    // The two corner indexes, the second the same picture, not turned. They stand in
    // from the inner edge of the border, as wide as their widest line.
    const float size = 0.22f * w, small = 0.15f * w;
    const float height = size + (card.colour ? small : 0);
    // data() passes no length, so fromUtf8 reads up to the terminating zero; mark has to keep
    // returning whole string literals.
    const QString colour_mark = card.colour ? QString::fromUtf8(mark(*card.colour).data()) : QString();
    const float index_w = std::max(text_width(p, face, size), card.colour ? text_width(p, colour_mark, small) : 0.0f);
    const float b = border(w);
    // The second corner also takes off the index's own width and height, which makes the margins
    // equal: at w = 100 both stand 14 in from the side and 10.8 from the top or bottom.
    for (const QPointF corner :
         {QPointF(box.x() + b + 0.08f * w, box.y() + b + 0.048f * w),
          QPointF(box.right() - b - 0.08f * w - index_w, box.bottom() - b - 0.048f * w - height)}) {
        text_at(p, QRectF(corner, QSizeF(index_w, size)), face, size, WHITE);
        if (card.colour)
            text_at(p, QRectF(corner + QPointF(0, size), QSizeF(index_w, small)), colour_mark, small, WHITE);
    }
    p.restore();
}

void paint_back(QPainter& p, const QPointF& at, const Palette& palette, float w) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = body(at, w);
    frame(p, box, palette.back_fill, palette.edge, w);
    colour_disc(p, box.center(), 0.42f * w);
    p.restore();
}

}  // namespace lastcard::design

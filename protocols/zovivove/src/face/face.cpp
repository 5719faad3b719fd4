/*
 * Turns a card's value, the number shown on a joker and a width into a Look, a plain record of
 * boxes, texts and colours, and then draws that record. The layout in face() needs no painter, so
 * two looks can be compared with == without drawing, while paint() takes its geometry from the
 * record. FacePainting holds the three inputs as properties, notifies when one changes and lays
 * the card out again on each paint, so there is no stored Look to refresh.
 */
#include "protocols/zovivove/src/face/face.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "cards/faces.h"
#include "morvane-kit/ui/colours.h"

namespace zovivove::face {

namespace {

constexpr std::string_view STAR = "\u2605";

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

QString decimal(unsigned n) { return QString::number(n); }

void draw_text(QPainter& p, const Text& t, float card_width) {
    QFont font = p.font();
    font.setBold(true);
    // Pixel sizes must be whole and positive: 0.22 of a width of 60 is 13.2 and becomes 13, while
    // at width 1 it rounds to 0 and is raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(t.size))));
    p.setFont(font);
    p.setPen(colour(t.colour));
    // Line height of the font size: the box is exactly one size high.
    const QRectF box = t.centred ? QRectF(0, t.top, card_width, t.size) : QRectF(t.left, t.top, card_width, t.size);
    // Glyphs can reach outside a box just one font size high, so without TextDontClip their edges
    // could be cut.
    p.drawText(box, (t.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextDontClip, t.text);
}

}  // namespace

std::uint32_t number_colour(unsigned number) {
    // Zero has to be raised before the subtraction below, where an unsigned 0 - 1 would wrap far
    // past the array. Number 7 reads index 6, and 200 reads index 11.
    if (number == 0) number = 1;
    return NUMBERS[std::min(number, 12u) - 1];
}

Look outline(float w) {
    Look look;
    look.width = w;
    look.height = cards::HEIGHT * w;
    look.radius = cards::RADIUS * w;
    return look;
}

Text corner(const QString& label, std::uint32_t colour, float w) {
    return Text{label, colour, 0.08f * w, 0.06f * w, 0.22f * w, false};
}

Look face(Card card, std::optional<std::uint8_t> shown, float w) {
    Look look = outline(w);
    const float h = look.height;
    if (card != 0) {
        const std::uint32_t c = number_colour(card);
        look.corner = corner(decimal(card), c, w);
        look.big = Text{decimal(card), c, 0, 0.28f * h, 0.52f * w, true};
        // Card 7 at width 60 gets 48 * 7 / 12 = 28 pixels, and card 12 the full 48, which leaves a
        // margin of 6 on both sides.
        look.bar = Bar{0.1f * w, 0.1f * w, 0.8f * w * float(card) / 12.0f, 0.07f * w, 0.035f * w, c};
        return look;
    }
    look.joker = true;
    look.fill = JOKER_START;
    look.fill_end = JOKER_END;
    look.border = JOKER_EDGE;
    const QString star = QString::fromUtf8(STAR.data(), qsizetype(STAR.size()));
    look.corner = corner(star, GOLD, w);
    look.big = Text{star, GOLD, 0, 0.24f * h, 0.6f * w, true};
    if (shown) look.badge = Badge{decimal(*shown), number_colour(*shown), 0.08f * w, 0.08f * w, 0.08f * w, 0.22f * w};
    return look;
}

void paint(QPainter& p, const Look& look) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF card(0, 0, look.width, look.height);
    QPainterPath outline;
    outline.addRoundedRect(card, look.radius, look.radius);
    if (look.joker) {
        // 160 degrees, as the kit's gradients run.
        const double theta = 160.0 * M_PI / 180.0;
        const QPointF d(std::sin(theta), -std::cos(theta));
        // With this length the end colours fall on two opposite corners: a 60 by 84 card gives 60
        // * 0.342 + 84 * 0.940, about 99.5 pixels, laid evenly about the centre.
        const double length = std::abs(look.width * std::sin(theta)) + std::abs(look.height * std::cos(theta));
        const QPointF centre = card.center();
        QLinearGradient gradient(centre - d * length / 2, centre + d * length / 2);
        gradient.setColorAt(0, colour(look.fill));
        gradient.setColorAt(1, colour(look.fill_end));
        p.fillPath(outline, gradient);
    } else {
        p.fillPath(outline, colour(look.fill));
    }
    p.setClipPath(outline);
    draw_text(p, look.corner, look.width);
    draw_text(p, look.big, look.width);
    if (look.bar) {
        const Bar& b = *look.bar;
        QPainterPath bar;
        bar.addRoundedRect(QRectF(b.left, look.height - b.bottom - b.height, b.width, b.height), b.radius, b.radius);
        p.fillPath(bar, colour(b.colour));
    }
    if (look.badge) {
        const Badge& b = *look.badge;
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(std::max(1, int(std::lround(b.size))));
        p.setFont(font);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(b.text) + 2 * b.padding;
        const QRectF pill((look.width - width) / 2, look.height - b.bottom - b.size, width, b.size);
        QPainterPath path;
        path.addRoundedRect(pill, b.radius, b.radius);
        p.fillPath(path, colour(PAPER));
        p.setPen(colour(b.colour));
        p.drawText(pill, Qt::AlignCenter | Qt::TextDontClip, b.text);
    }
    // The clip follows the same outline as the border and would shave its soft outer edge, so it
    // ends before the stroke.
    p.setClipping(false);
    p.setPen(QPen(colour(look.border), 1));
    p.setBrush(Qt::NoBrush);
    // A pen one pixel wide straddles its path, so the half-pixel inset keeps the stroke inside the
    // card's box.
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), look.radius, look.radius);
    p.restore();
}

void FacePainting::set_card(int card) {
    if (card == card_) return;
    card_ = card;
    notify();
}

void FacePainting::set_shown(int shown) {
    if (shown == shown_) return;
    shown_ = shown;
    notify();
}

void FacePainting::set_width(double width) {
    if (width == width_) return;
    width_ = width;
    notify();
}

void FacePainting::paint(QPainter& painter, QSizeF size) const {
    (void)size;
    // A number outside a byte means no badge, since a plain cast would turn 256 into 0. The card
    // is clamped instead: -3 becomes the joker and 300 becomes 255.
    const auto shown = shown_ >= 0 && shown_ <= 255 ? std::optional<std::uint8_t>(std::uint8_t(shown_)) : std::nullopt;
    face::paint(painter, face(static_cast<Card>(std::clamp(card_, 0, 255)), shown, float(width_)));
}

}  // namespace zovivove::face

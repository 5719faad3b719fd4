/*
 * Holds one card's picture as a Qt Quick item and paints it. Each setter brings its input into
 * range, returns early if nothing changes, and otherwise stores the value and emits changed(),
 * which the constructor ties to a repaint. Only the two setters that can alter the width also
 * recompute the implicit size.
 */
#include "cards/card_item.h"

#include <algorithm>

#include <QPainter>

namespace cards {

CardItem::CardItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &CardItem::changed, this, [this] { update(); });
}

// The margin counts on both sides, matching the offset in paint(): width 100 with margin 8 gives
// 116. HEIGHT is a multiple of the width.
void CardItem::resize_to_card() {
    setImplicitWidth(picture_.width + 2 * margin());
    setImplicitHeight(HEIGHT * picture_.width + 2 * margin());
}

void CardItem::set_picture(const Picture& p) {
    if (p == picture_) return;
    picture_ = p;
    resize_to_card();
    emit changed();
}

void CardItem::set_kind(int k) {
    const auto kind = static_cast<Picture::Kind>(std::clamp(k, 0, 2));
    if (kind == picture_.kind) return;
    picture_.kind = kind;
    emit changed();
}

void CardItem::set_suit(int s) {
    // Clamped before the cast, since a negative number would turn into a huge index; -1 gives
    // Spades.
    const Suit suit = suit_at(static_cast<std::size_t>(std::clamp(s, 0, 3))).value_or(Suit::Spades);
    if (suit == picture_.suit) return;
    picture_.suit = suit;
    emit changed();
}

void CardItem::set_rank(int r) {
    // Without the clamp, 256 would wrap to 0 in the byte.
    const auto rank = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
    if (rank == picture_.rank) return;
    picture_.rank = rank;
    emit changed();
}

void CardItem::set_design(int d) {
    // Out of range falls back to design 0, not to the nearest one.
    const auto design = static_cast<Design>(d >= 0 && d < static_cast<int>(BACKS.size()) ? d : 0);
    if (design == picture_.design) return;
    picture_.design = design;
    emit changed();
}

void CardItem::set_label(const QString& l) {
    if (l == picture_.label) return;
    picture_.label = l;
    emit changed();
}

void CardItem::set_card_width(double w) {
    const auto width = static_cast<float>(std::max(0.0, w));
    if (width == picture_.width) return;
    picture_.width = width;
    resize_to_card();
    emit changed();
}

void CardItem::paint(QPainter* painter) {
    // Must outlive the paint calls, which get only a view of it.
    const std::string code = letters_.toStdString();
    const QPointF at(margin(), margin());
    if (shade_ == 2) {
        paint_flying(*painter, at, picture_, static_cast<float>(narrow_),
                     letters_.isEmpty() ? std::nullopt : std::optional<std::string_view>(code));
        return;
    }
    const Shade shade = shade_ == 0 ? Shade::None : shade_ == 2 ? Shade::Large : Shade::Small;
    // A slot is drawn without shade, whatever shade_ says.
    paint_card(*painter, at, picture_,
               letters_.isEmpty() ? std::nullopt : std::optional<std::string_view>(code),
               picture_.kind == Picture::Kind::Slot ? Shade::None : shade);
}

}  // namespace cards

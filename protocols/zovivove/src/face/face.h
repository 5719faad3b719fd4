#pragma once

// One face-up card of the game at any width: a number card, paper with its number
// in the number's own colour and a bar as long as the number is high, or the joker,
// red with a gold star and, on a building pile, the number it stands for. The face
// is a pure function of the card, that number and the width; what lights, dims or
// frames a card is drawn around it by the table, never in it. A Face paints it in a
// Painted item.

#include <array>
#include <cstdint>
#include <optional>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/ui/painted.h"

class QPainter;

namespace zovivove::face {

using Card = std::uint8_t;

inline constexpr std::uint32_t PAPER = 0xFBF6EA;
inline constexpr std::uint32_t PAPER_EDGE = 0xD9CFB8;
inline constexpr std::uint32_t JOKER_START = 0xE2573F;
inline constexpr std::uint32_t JOKER_END = 0xA83A28;
inline constexpr std::uint32_t JOKER_EDGE = 0xA83A28;
inline constexpr std::uint32_t GOLD = 0xF0C060;
inline constexpr std::array<std::uint32_t, 12> NUMBERS = {0x2A78C2, 0x8A1220, 0x0E9475, 0xB23CC0, 0x6B8F0E, 0x23277A,
                                                         0xD9620A, 0x0A93B0, 0xA3105F, 0x2E9E3E, 0x5B2AA8, 0x7A5C00};

// The colour of a number; above 12 that of 12, and 0 that of 1.
std::uint32_t number_colour(unsigned number);

// A text placed on the card: its box's left and top and its font size, in pixels;
// `centred` spreads the box over the card's width and centres the text in it.
struct Text {
    QString text;
    std::uint32_t colour = 0;
    float left = 0;
    float top = 0;
    float size = 0;
    bool centred = false;
    bool operator==(const Text&) const = default;
};

struct Bar {
    float left = 0;
    float bottom = 0;  // from the card's bottom edge to the bar's
    float width = 0;   // may run past the card, which clips it
    float height = 0;
    float radius = 0;
    std::uint32_t colour = 0;
    bool operator==(const Bar&) const = default;
};

// The joker's number: a paper pill centred near the bottom.
struct Badge {
    QString text;
    std::uint32_t colour = 0;
    float bottom = 0;
    float padding = 0;  // left and right of the text
    float radius = 0;
    float size = 0;
    bool operator==(const Badge&) const = default;
};

struct Look {
    float width = 0;
    float height = 0;
    float radius = 0;
    bool joker = false;
    std::uint32_t fill = PAPER;      // the joker's gradient start
    std::uint32_t fill_end = PAPER;  // the joker's gradient end, at 160 degrees
    std::uint32_t border = PAPER_EDGE;
    Text corner;
    Text big;
    std::optional<Bar> bar;      // number cards
    std::optional<Badge> badge;  // a joker given its number
    // The box's children in drawing order: corner, big text, then the bar or badge.
    int children() const { return 2 + (bar || badge ? 1 : 0); }
    bool operator==(const Look&) const = default;
};

// The card box alone: w wide, 1.4 w high, corners of 0.08 w.
Look outline(float w);
Text corner(const QString& label, std::uint32_t colour, float w);
// A card; `shown` is the number a joker stands for, ignored on number cards.
Look face(Card card, std::optional<std::uint8_t> shown, float w);

// Draws the look into the box at the painter's origin, clipped to the card's outline.
void paint(QPainter& painter, const Look& look);

// A face for QML: `Painted { painting: Face { card: 7; shown: -1; width: 60 } }`.
class FacePainting : public morvane_kit::ui::Painting {
    Q_OBJECT
    QML_NAMED_ELEMENT(Face)
    Q_PROPERTY(int card READ card WRITE set_card NOTIFY changed)
    Q_PROPERTY(int shown READ shown WRITE set_shown NOTIFY changed)  // -1: none
    Q_PROPERTY(double width READ width WRITE set_width NOTIFY changed)
public:
    using Painting::Painting;
    int card() const { return card_; }
    int shown() const { return shown_; }
    double width() const { return width_; }
    void set_card(int card);
    void set_shown(int shown);
    void set_width(double width);
    void paint(QPainter& painter, QSizeF size) const override;

private:
    int card_ = 1;
    int shown_ = -1;
    double width_ = 60;
};

}  // namespace zovivove::face

#pragma once

// Board design swatches: the small pictures the settings show for each board design.
// A game's preview builds one from a tile (a framed card of the board colour), or a
// checker (a tile with 3 × 5 squares), lines and discs placed on it, then paints it:
//
//   void preview(QPainter& p, const QRectF& at, std::size_t index) {
//       design::paint(p, at, design::checker(0xd9ae6e, 0xb98a4c, 0x3a2a1e)
//                                .with(design::disc(0xfff8e8, 0x1a120c, 14, 14, 12)));
//   }
//
// The box is 64 × 44 px including its 2 px border; squares and discs are placed from
// the inside of the border (as absolutely placed children of a bordered box are) and
// clipped at the rounded edge.

#include <cstdint>
#include <vector>

#include <QObject>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace morvane_kit::design {

inline constexpr float TILE_WIDTH = 64;
inline constexpr float TILE_HEIGHT = 44;
inline constexpr float TILE_BORDER = 2;
inline constexpr float TILE_RADIUS = 6;  // 0.375 rem
inline constexpr float SQUARE = 12;

struct Disc {
    std::uint32_t fill = 0;
    std::uint32_t edge = 0;
    float x = 0;
    float y = 0;
    float diameter = 0;
    bool operator==(const Disc&) const = default;
};

struct Square {
    float x = 0;  // from the inside of the tile's border
    float y = 0;
    std::uint32_t fill = 0;
    bool operator==(const Square&) const = default;
};

// A filled strip, such as a board's grid line; placed like a square.
struct Line {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::uint32_t fill = 0;
    bool operator==(const Line&) const = default;
};

struct Swatch {
    std::uint32_t fill = 0;
    std::uint32_t edge = 0;
    std::vector<Square> squares;  // a checker's pattern, in drawing order
    std::vector<Disc> discs;      // in drawing order, later ones on top
    std::vector<Line> lines;      // drawn over the squares, under the discs

    Swatch with(Disc disc) && {
        discs.push_back(disc);
        return std::move(*this);
    }
    Swatch with(Disc disc) const& {
        Swatch out = *this;
        out.discs.push_back(disc);
        return out;
    }
    bool operator==(const Swatch&) const = default;
};

Swatch tile(std::uint32_t fill, std::uint32_t edge);
// Rows 0 to 2, columns 0 to 4: light where row + column is even. The squares cover the
// top 36 px of the 40 px inside; the rest shows the tile's light fill.
Swatch checker(std::uint32_t light, std::uint32_t dark, std::uint32_t edge);
Disc disc(std::uint32_t fill, std::uint32_t edge, float x, float y, float diameter);

// Paints the swatch at the top-left corner of `at`, at its own size.
void paint(QPainter& painter, const QRectF& at, const Swatch& swatch);

// A swatch as a QML item, 64 × 44: `SwatchView { swatch: table.design(i) }`, where
// the C++ side hands the Swatch over in a QVariant.
class SwatchItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SwatchView)
    Q_PROPERTY(QVariant swatch READ swatch_value WRITE set_swatch_value NOTIFY swatchChanged)
public:
    explicit SwatchItem(QQuickItem* parent = nullptr);
    void set_swatch(Swatch swatch);
    const Swatch& swatch() const { return swatch_; }
    QVariant swatch_value() const;
    void set_swatch_value(const QVariant& value);
    void paint(QPainter* painter) override;

signals:
    void swatchChanged();

private:
    Swatch swatch_;
};

}  // namespace morvane_kit::design

Q_DECLARE_METATYPE(morvane_kit::design::Swatch)

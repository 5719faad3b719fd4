#pragma once

// The things that stand on the board: a pawn of one colour (shadow, the ring of a
// playable piece, a painted body, collar, head and gloss, the count of a stack), and
// the pips of the die.

#include <cstdint>
#include <utility>
#include <vector>

#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace rodizid::view {

// The cells of the 3 × 3 die face that hold a pip, as (row, column); six for any value
// outside 1 to 6.
std::vector<std::pair<int, int>> pips(std::uint8_t value);

// The outline of a pawn's body in a cell of side c at the origin.
QPainterPath pawn_body(double c);

// Paints a pawn of colour index i (taken modulo 4) into the cell of side c at the
// painter's origin.
void paint_pawn(QPainter& painter, std::uint64_t colour, bool playable, bool moved, std::uint64_t count, double c);

// A pawn as a QML item, one cell square: `LudoPawn { colour: 2; playable: true }`.
class PawnItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LudoPawn)
    Q_PROPERTY(int colour MEMBER colour_ NOTIFY changed)
    Q_PROPERTY(bool playable MEMBER playable_ NOTIFY changed)
    Q_PROPERTY(bool moved MEMBER moved_ NOTIFY changed)
    Q_PROPERTY(int count MEMBER count_ NOTIFY changed)
public:
    explicit PawnItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    int colour_ = 0;
    bool playable_ = false;
    bool moved_ = false;
    int count_ = 1;
};

}  // namespace rodizid::view

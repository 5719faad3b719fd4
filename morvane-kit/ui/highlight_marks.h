#pragma once

// How a table item is lit while the player chooses a move, the marks drawn for it on a
// board place, and the look of a drop target that would take what hovers over it.
//
//   lit::Guide<Cell> guide{.held = lifted, .movable = starts, .targets = ends, .shown = highlight};
//   const lit::Lit l = guide.lit(cell, own);        // per item, at every draw
//   const lit::Mark m = lit::mark(l, occupied, 64); // drawn by HighlightMark.qml
//
// The amber is the same in light and dark appearances.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/ui/colours.h"

namespace morvane_kit::lit {

// In this order: the numbers are what tables and the card library pass around.
enum class Lit : std::uint8_t { Plain = 0, Movable = 1, Held = 2, Target = 3, Dimmed = 4 };

template <class T>
struct Guide {
    std::optional<T> held;   // the item picked up
    std::vector<T> movable;  // what may be picked up now
    std::vector<T> targets;  // where the held item may go
    bool shown = true;       // whether legal places are highlighted

    // own: whether the item belongs to the player; only dims it.
    Lit lit(const T& item, bool own) const {
        if (held && *held == item) return Lit::Held;
        if (std::ranges::find(targets, item) != targets.end()) return shown ? Lit::Target : Lit::Plain;
        if (std::ranges::find(movable, item) != movable.end()) return Lit::Movable;
        if (movable.empty()) return Lit::Plain;
        return own && shown ? Lit::Dimmed : Lit::Plain;
    }
};

// One round mark inside a square place of side `size`, centred by equal insets from
// its top-left corner. An occupied target is a ring holding an inner ring of the same
// size; the others have no inner ring.
struct Mark {
    Q_GADGET
    QML_VALUE_TYPE(highlightMark)
    Q_PROPERTY(QString kind READ kind_name)
    Q_PROPERTY(double inset MEMBER inset)
    Q_PROPERTY(double diameter MEMBER diameter)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(double borderWidth MEMBER border_width)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(double innerWidth MEMBER inner_width)
    Q_PROPERTY(QColor inner MEMBER inner)
public:
    enum class Kind : std::uint8_t { None, Ring, Ringed, Dot };
    Kind kind = Kind::None;
    double inset = 0;
    double diameter = 0;
    double radius = 9999;  // a circle at any size
    double border_width = 0;
    QColor border = Qt::transparent;
    QColor fill = Qt::transparent;
    double inner_width = 0;  // the inner ring of Ringed; 0 for the others
    QColor inner = Qt::transparent;

    QString kind_name() const;
    bool operator==(const Mark&) const = default;
};

// The ring width of a place: size / 16, at least 2 and at most 4.
double ring_width(double size);

// The mark of a lit place, or nothing for Plain, Movable and Dimmed (the caller draws
// the place unmarked). occupied matters only to Target.
std::optional<Mark> mark(Lit lit, bool occupied, double size);

// What a drop target that takes the carried item looks like while it hovers: the
// caller's style with its background replaced by amber at 0.45.
struct Style {
    std::optional<QColor> background;
    std::optional<QColor> border;
    std::optional<double> border_width;
    std::optional<double> opacity;
    bool operator==(const Style&) const = default;
};
QColor drop_fill();
Style drop_over(Style style);

// The same for QML: `Highlight.mark(lit, occupied, size)`, `Highlight.dropFill`.
class Highlight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor dropFill READ drop_fill CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
public:
    using QObject::QObject;
    static QColor drop_fill() { return lit::drop_fill(); }
    static QColor accent();
    // An empty mark (kind "none") where there is none.
    Q_INVOKABLE morvane_kit::lit::Mark mark(int lit, bool occupied, double size) const;
};

}  // namespace morvane_kit::lit

#pragma once

// The hover card of a seat: a few lines next to the hovered element, kept inside the
// window. The element's bounds are the ones recorded at its last layout before the
// card opened.

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvane::seats {

inline constexpr double HOVER_WIDTH = 340;
inline constexpr double HOVER_MARGIN = 8;
inline constexpr double HOVER_DROP = 4;

// Split at line feeds; a carriage return before one is dropped and a final line feed
// adds no empty line. An empty text has no lines.
QStringList hover_lines(const QString& text);

// Where the card's top-left corner goes: under the element's left edge, 4 px down,
// then pulled inside the window with 8 px to spare on every side.
QPointF hover_place(QRectF bounds, QSizeF card, QSizeF window);

// For QML (the singleton "SeatHovers").
class SeatHovers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double cardWidth READ card_width CONSTANT)
public:
    static SeatHovers* create(QQmlEngine*, QJSEngine*) { return new SeatHovers; }
    double card_width() const { return HOVER_WIDTH; }
    Q_INVOKABLE QStringList lines(const QString& text) const { return hover_lines(text); }
    Q_INVOKABLE QPointF place(QRectF bounds, QSizeF card, QSizeF window) const {
        return hover_place(bounds, card, window);
    }

private:
    SeatHovers() = default;
};

}  // namespace morvane::seats

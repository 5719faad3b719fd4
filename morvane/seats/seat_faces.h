#pragma once

// Makes the seat pictures' image provider known to the engine that first asks for
// this singleton, so that views using "image://seatface/..." need no set-up of their
// own.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvane::seats {

class SeatFaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool ready READ ready CONSTANT)
public:
    static SeatFaces* create(QQmlEngine* engine, QJSEngine*);
    bool ready() const { return true; }

private:
    SeatFaces() = default;
};

}  // namespace morvane::seats

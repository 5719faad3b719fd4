/*
 * Installs the image provider, given an engine, before handing QML a new singleton.
 */
#include "morvane/seats/seat_faces.h"

#include <QQmlEngine>

#include "morvane/seats/seat_face.h"

namespace morvane::seats {

SeatFaces* SeatFaces::create(QQmlEngine* engine, QJSEngine*) {
    if (engine) provide_faces(*engine);
    return new SeatFaces;
}

}  // namespace morvane::seats

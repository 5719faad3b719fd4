#pragma once

// The round picture of a seat row as an image URL, so that menus and triggers draw it
// through one image provider ("image://seatface/..."). The URL carries everything the
// drawing needs, the colours included, so a new picture or a new palette is a new URL.

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include "morvane/seats/seat_row.h"

class QQmlEngine;

namespace morvane::seats {

QString face_url(const SeatRow& row, double size);

// The drawing of a URL's path and query (what follows "image://seatface/").
QImage draw_face(const QString& id, QSize requested);

class FaceProvider : public QQuickImageProvider {
public:
    FaceProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

// Adds the provider to the engine once.
void provide_faces(QQmlEngine& engine);

}  // namespace morvane::seats

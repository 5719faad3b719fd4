#include "morvane/pictures/image.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QThread>

namespace morvane::ui {

namespace {

// A server picture larger than this a side is not decoded: pictures are at most this
// big when they are uploaded, and a forged size would otherwise claim the memory.
constexpr int SIDE_LIMIT = 4096;
// Nor one whose decoding would take more than this: a 4096 px square of 8-bit RGBA. A
// 16-bit picture takes twice as much, and anything scaled is 32-bit on the way.
constexpr qint64 BYTE_LIMIT = qint64{64} << 20;
// The largest a picture is drawn, in logical pixels: the sign-in page's showcase logo.
// Faces are drawn at 22 to 96, logos at 24 to 96.
constexpr int LARGEST_DRAWN = 180;
// However sharp the screen, a picture is kept at most this large a side.
constexpr int SIDE_CAP = 512;

// The side a picture is decoded to fit in: the largest drawn at the sharpest screen.
// Screens are asked on the UI thread only; other threads take the last answer.
int decoded_side() {
    static std::atomic<int> side{static_cast<int>(std::ceil(LARGEST_DRAWN * 2.0))};
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread()) {
        qreal ratio = 1;
        for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
        side = std::min(SIDE_CAP, static_cast<int>(std::ceil(LARGEST_DRAWN * ratio)));
    }
    return side;
}

}  // namespace

Picture::Picture(QImage image) : decoded_(std::move(image)) {
    std::call_once(decoded_once_, [] {});
}

const QImage& Picture::image() const {
    std::call_once(decoded_once_, [this] {
        QBuffer buffer;
        buffer.setData(bytes_);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty() || size.width() > SIDE_LIMIT || size.height() > SIDE_LIMIT) return;
        // Measured from the header before a byte is decoded.
        const int depth = std::max(32, int(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()));
        if (qint64{size.width()} * size.height() * (depth / 8) > BYTE_LIMIT) return;
        const int side = decoded_side();
        if (size.width() > side || size.height() > side) {
            reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
            reader.setQuality(100);  // smooth, not nearest-pixel, scaling
        }
        QImage image;
        if (!reader.read(&image)) return;
        // Drawn as premultiplied 32-bit whatever it came as: a 16-bit picture kept as
        // such would take twice the memory.
        if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
            image = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                            : image.convertToFormat(QImage::Format_RGB32);
        decoded_ = std::move(image);
    });
    return decoded_;
}

Image png(QByteArrayView bytes) { return std::make_shared<const Picture>(QByteArray(bytes.data(), bytes.size())); }

}  // namespace morvane::ui

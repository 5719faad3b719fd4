#include "morvane/pictures/image.h"

#include <QBuffer>
#include <QImageReader>

namespace morvane::ui {

namespace {

// A server picture larger than this a side is not decoded: pictures are at most this
// big when they are uploaded, and a forged size would otherwise claim the memory.
constexpr int SIDE_LIMIT = 4096;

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
        if (!size.isValid() || size.width() > SIDE_LIMIT || size.height() > SIDE_LIMIT) return;
        QImage image;
        if (reader.read(&image)) decoded_ = std::move(image);
    });
    return decoded_;
}

Image png(QByteArrayView bytes) { return std::make_shared<const Picture>(QByteArray(bytes.data(), bytes.size())); }

}  // namespace morvane::ui

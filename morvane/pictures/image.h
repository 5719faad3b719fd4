#pragma once

// A picture as the program holds it: encoded bytes shared by every view that shows
// it, decoded once, when it is first drawn.

#include <memory>
#include <mutex>

#include <QByteArray>
#include <QImage>

namespace morvane::ui {

class Picture {
public:
    explicit Picture(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // Already decoded, for pictures the program draws itself.
    explicit Picture(QImage image);

    const QByteArray& bytes() const { return bytes_; }
    // The decoded picture; null when the bytes are no picture Qt can read.
    const QImage& image() const;

private:
    QByteArray bytes_;
    mutable std::once_flag decoded_once_;
    mutable QImage decoded_;
};

using Image = std::shared_ptr<const Picture>;

// A copy of the bytes as a PNG picture; decoding waits for the first drawing.
Image png(QByteArrayView bytes);

}  // namespace morvane::ui

#pragma once

// Reading the colours of a shot: the palette's 24-bit values as pixels, a comparison
// that allows for antialiasing, and a colour as text for failure messages.

#include <QColor>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace pixels {

inline QRgb rgb(std::uint32_t value) { return qRgb((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff); }

inline bool near(QRgb a, QRgb b, int tolerance = 8) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline QString hex(QRgb c) { return QColor(c).name(); }

}  // namespace pixels

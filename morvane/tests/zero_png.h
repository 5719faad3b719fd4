#pragma once

#include <array>

#include <QByteArray>

// A PNG of zero bytes (transparent black), made by hand so that a picture whose whole
// decoding would take hundreds of megabytes is a file of a few hundred kilobytes: the
// rows are deflated as one literal and then matches of 258 at distance 1.
inline QByteArray zero_png(quint32 width, quint32 height, quint8 depth, quint8 colour_type) {
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    const auto crc = [&](const QByteArray& bytes) {
        quint32 c = 0xffffffffu;
        for (char b : bytes) c = table[(c ^ quint8(b)) & 0xff] ^ (c >> 8);
        return c ^ 0xffffffffu;
    };
    const auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    const int channels = colour_type == 6 ? 4 : colour_type == 2 ? 3 : colour_type == 4 ? 2 : 1;
    const quint64 row = 1 + (quint64{width} * channels * depth + 7) / 8;
    const quint64 total = row * height;

    QByteArray stream("\x78\x01", 2);
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](quint32 value, int n, bool code) {
        for (int i = 0; i < n; ++i) {
            const quint32 bit = code ? (value >> (n - 1 - i)) & 1 : (value >> i) & 1;
            bits |= bit << count;
            if (++count == 8) {
                stream += char(bits);
                bits = 0;
                count = 0;
            }
        }
    };
    put(1, 1, false);  // the last block
    put(1, 2, false);  // of fixed codes
    put(0x30, 8, true);  // a zero
    for (quint64 i = 0; i < (total - 1) / 258; ++i) {
        put(0xc5, 8, true);  // length 258
        put(0, 5, true);     // distance 1
    }
    for (quint64 i = 0; i < (total - 1) % 258; ++i) put(0x30, 8, true);
    put(0, 7, true);  // end of block
    if (count) stream += char(bits);
    stream += be32(quint32(total % 65521) << 16 | 1);  // Adler-32 of zeros

    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type, 4) + data;
        return be32(quint32(data.size())) + body + be32(crc(body));
    };
    QByteArray header = be32(width) + be32(height);
    header += char(depth);
    header += char(colour_type);
    header += QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", stream) + chunk("IEND", {});
}


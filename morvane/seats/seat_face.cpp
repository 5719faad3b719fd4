/*
 * Encodes a seat row as an image URL and later draws the round picture from that URL alone.
 * face_url writes the kind into the path and the size, colours and, for a person, the name into
 * the query; draw_face parses them back when the provider is asked for the image. A person's
 * picture cannot travel in a URL, so it goes through the shared registry returned by handed, under
 * a token that both sides use as key. The registry is reached only under its lock, because image
 * providers can be called from other threads than the one building URLs.
 */
#include "morvane/seats/seat_face.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QSvgRenderer>
#include <QUrl>
#include <QUrlQuery>

#include "morvane-kit/ui/box_item.h"
#include "morvane/pictures/marks.h"
#include "morvane/pictures/picture_item.h"

namespace morvane::seats {

namespace {

// Pictures handed out by URL: the provider may run after the row is gone, so it holds
// them weakly and draws the letter instead once they are dropped.
struct Handed {
    std::mutex lock;
    std::unordered_map<QString, std::weak_ptr<const ui::Picture>> pictures;
};

Handed& handed() {
    static Handed h;
    return h;
}

// The mask drops anything above 24 bits and the padding keeps leading zeros, so 0xff becomes
// "0000ff".
QString hex(std::uint32_t rgb) { return QString::number(rgb & 0xffffff, 16).rightJustified(6, u'0'); }

// A missing or malformed value fails to parse as hexadecimal and yields the fallback; a parsed one
// is always opaque.
QColor colour(const QUrlQuery& q, const char* key, QColor fallback) {
    bool ok = false;
    const uint v = q.queryItemValue(QString::fromLatin1(key)).toUInt(&ok, 16);
    return ok ? QColor::fromRgb(v) : fallback;
}

QImage svg_image(const QString& source, const QColor& tint, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before anything is drawn over it.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(ui::PictureItem::svg(source, tint));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, side, side));
    return image;
}

void centred(QPainter& p, const QImage& image, double side, double inner, bool round) {
    // With side 60 and inner 36 the target starts at 12, leaving the same gap on every side.
    const QRectF target((side - inner) / 2, (side - inner) / 2, inner, inner);
    if (round) {
        QPainterPath clip;
        clip.addEllipse(target);
        // Saved and restored so that the round clip does not affect later drawing with the same
        // painter.
        p.save();
        p.setClipPath(clip);
        p.drawImage(target, image);
        p.restore();
    } else {
        p.drawImage(target, image);
    }
}

}  // namespace

QString face_url(const SeatRow& row, double size) {
    QString path;
    QUrlQuery q;
    switch (row.face.kind) {
        case Face::Kind::Anyone: path = QStringLiteral("anyone"); break;
        case Face::Kind::Computer: path = QStringLiteral("computer"); break;
        case Face::Kind::Character:
            path = QStringLiteral("character/%1").arg(static_cast<int>(row.face.character));
            break;
        case Face::Kind::Person:
            path = QStringLiteral("person");
            // Encoded before it enters the query, so that characters such as & or # in a name
            // cannot cut the query short.
            q.addQueryItem(QStringLiteral("n"), QString::fromUtf8(QUrl::toPercentEncoding(row.label)));
            if (row.image) {
                // The picture's address serves as its token, so the same picture object gives the
                // same URL each time.
                const QString token = QString::number(reinterpret_cast<quintptr>(row.image.get()), 16);
                std::lock_guard guard(handed().lock);
                // Only expired entries are dropped, so the map can grow past 256 while the
                // pictures in it are alive.
                auto& pictures = handed().pictures;
                // Pictures the cache has let go of are forgotten now and then.
                if (pictures.size() >= 256) std::erase_if(pictures, [](const auto& e) { return e.second.expired(); });
                pictures[token] = row.image;
                q.addQueryItem(QStringLiteral("p"), token);
            }
            break;
    }
    const auto& pal = row.palette;
    q.addQueryItem(QStringLiteral("s"), QString::number(size));
    q.addQueryItem(QStringLiteral("t"), hex(pal.tint));
    q.addQueryItem(QStringLiteral("d"), hex(pal.tint_deep));
    q.addQueryItem(QStringLiteral("l"), hex(pal.line));
    q.addQueryItem(QStringLiteral("i"), hex(pal.ink));
    return QStringLiteral("image://seatface/") + path + u'?' + q.toString(QUrl::FullyEncoded);
}

QImage draw_face(const QString& id, QSize requested) {
    const qsizetype mark = id.indexOf(u'?');
    const QString path = mark < 0 ? id : id.left(mark);
    const QUrlQuery q(mark < 0 ? QString() : id.mid(mark + 1));
    // The floor of 1 covers a missing size, which parses as 0 and would otherwise be a divisor
    // below.
    const double size = std::max(1.0, q.queryItemValue(QStringLiteral("s")).toDouble());
    // The picture is square, so only the requested width counts. A size of 30 requested at 60
    // pixels gives scale 2, which the line width, icons and letter all follow.
    const int side = requested.width() > 0 ? requested.width() : static_cast<int>(std::ceil(size));
    const double scale = side / size;
    const QColor ink = colour(q, "i", Qt::black);

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Every kind sits in the same round mark: the two tints at 160 degrees, a 1 px line.
    const QRectF box(0, 0, side, side);
    const QLineF line = morvane_kit::ui::css_gradient_line(160, side, side);
    QLinearGradient fill(line.p1(), line.p2());
    fill.setColorAt(0, colour(q, "t", Qt::white));
    fill.setColorAt(1, colour(q, "d", Qt::white));
    const double border = scale;
    p.setPen(QPen(colour(q, "l", Qt::gray), border));
    p.setBrush(fill);
    // A pen straddles its path, so the circle is inset by half the line to keep the stroke inside
    // the image: 1 pixel for a 2 pixel line.
    p.drawEllipse(box.adjusted(border / 2, border / 2, -border / 2, -border / 2));

    if (path == u"anyone") {
        // Rounded in unscaled units first, so the proportions hold at any scale: size 30 gives 18,
        // drawn at 36 when scale is 2.
        const double inner = std::lround(size * 0.6) * scale;
        centred(p, svg_image(QStringLiteral(":/qt/qml/Morvane/assets/app/icons/users.svg"), ink,
                             static_cast<int>(std::ceil(inner))),
                side, inner, false);
    } else if (path == u"computer") {
        const double inner = ui::computer_icon_size(size) * scale;
        centred(p, svg_image(QStringLiteral(":/qt/qml/Morvane/assets/app/icons/monitor.svg"), ink,
                             static_cast<int>(std::ceil(inner))),
                side, inner, false);
    } else if (path.startsWith(u"character/")) {
        // Skips the 10 characters of "character/" to read the number face_url wrote.
        const int which = path.mid(10).toInt();
        const double inner = ui::character_art_size(size) * scale;
        centred(p, ui::art(which, true)->image(), side, inner, true);
    } else {
        std::shared_ptr<const ui::Picture> picture;
        if (const QString token = q.queryItemValue(QStringLiteral("p")); !token.isEmpty()) {
            std::lock_guard guard(handed().lock);
            // Taking a shared pointer under the lock keeps the picture alive for the drawing after
            // the lock is released.
            if (auto at = handed().pictures.find(token); at != handed().pictures.end()) picture = at->second.lock();
        }
        if (picture && !picture->image().isNull()) {
            // Fills the whole circle, so a person's picture also covers the line drawn around the
            // mark.
            centred(p, picture->image(), side, side, true);
        } else {
            const QString name = QUrl::fromPercentEncoding(q.queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded).toUtf8());
            QFont font;
            // QFont needs a pixel size above zero, hence the lower bound for very small scales.
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(12 * scale))));
            font.setWeight(QFont::Bold);
            p.setFont(font);
            p.setPen(ink);
            p.drawText(box, Qt::AlignCenter, ui::avatar_letter(name));
        }
    }
    return image;
}

QImage FaceProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    QImage image = draw_face(id, requested);
    if (size) *size = image.size();
    return image;
}

void provide_faces(QQmlEngine& engine) {
    // The engine takes ownership of the provider, so nothing here deletes it.
    if (!engine.imageProvider(QStringLiteral("seatface")))
        engine.addImageProvider(QStringLiteral("seatface"), new FaceProvider);
}

}  // namespace morvane::seats

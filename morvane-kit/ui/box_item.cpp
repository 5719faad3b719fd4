#include "morvane-kit/ui/box_item.h"

#include "morvane-kit/marks/since.h"

#include <cmath>
#include <numbers>
#include <ranges>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace morvane_kit::ui {

QLineF css_gradient_line(double angle, double w, double h) {
    const double t = angle * std::numbers::pi / 180;
    const QPointF d(std::sin(t), -std::cos(t));
    const double length = std::abs(w * std::sin(t)) + std::abs(h * std::cos(t));
    const QPointF centre(w / 2, h / 2);
    return {centre - d * length / 2, centre + d * length / 2};
}

std::vector<Shadow> small_shadow() {
    const QColor c = QColor::fromRgbF(0, 0, 0, 0.1f);
    return {{c, 0, 1, 3, 0, false}, {c, 0, 1, 2, -1, false}};
}

std::vector<Shadow> medium_shadow() {
    const QColor c = QColor::fromRgbF(0, 0, 0, 0.1f);
    return {{c, 0, 4, 6, -1, false}, {c, 0, 2, 4, -2, false}};
}

std::vector<Shadow> large_shadow() {
    const QColor c = QColor::fromRgbF(0, 0, 0, 0.1f);
    return {{c, 0, 10, 15, -3, false}, {c, 0, 4, 6, -4, false}};
}

BoxItem::BoxItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &BoxItem::changed, this, [this] { update(); });
}

void BoxItem::set_shadows(const QVariant& value) {
    shadows_in_ = value;
    shadows_.clear();
    if (value.typeId() == QMetaType::QString) {
        const QString name = value.toString();
        shadows_ = name == "small"         ? small_shadow()
                 : name == "medium"      ? medium_shadow()
                 : name == "large"       ? large_shadow()
                 : name == "glow"        ? since::halo(since::AMBER)
                 : name == "glow_inside" ? since::halo_inside(since::AMBER)
                                         : std::vector<Shadow>{};
    } else {
        for (const QVariant& v : value.toList()) {
            if (v.canConvert<Shadow>() && v.metaType() == QMetaType::fromType<Shadow>()) {
                shadows_.push_back(v.value<Shadow>());
                continue;
            }
            const QVariantMap m = v.toMap();
            Shadow s;
            s.colour = m.value("colour", m.value("color")).value<QColor>();
            s.dx = m.value("dx").toFloat();
            s.dy = m.value("dy").toFloat();
            s.blur = m.value("blur").toFloat();
            s.spread = m.value("spread").toFloat();
            s.inset = m.value("inset").toBool();
            shadows_.push_back(s);
        }
    }
    emit changed();
}

void blur_image(QImage& image, double sigma) {
    if (sigma <= 0) return;
    // Three box blurs approximate a Gaussian; the box width follows from sigma.
    const int r = std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    const int w = image.width(), h = image.height();
    std::vector<int> line;
    const auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        line.resize(static_cast<std::size_t>(n) * 4);
        for (int l = 0; l < lines; ++l) {
            const auto px = [&](int i) -> QRgb* {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l)) + i
                                  : reinterpret_cast<QRgb*>(image.scanLine(i)) + l;
            };
            for (int i = 0; i < n; ++i) {
                const QRgb p = *px(i);
                line[i * 4] = qRed(p), line[i * 4 + 1] = qGreen(p), line[i * 4 + 2] = qBlue(p), line[i * 4 + 3] = qAlpha(p);
            }
            int sum[4] = {0, 0, 0, 0};
            for (int i = -r; i <= r; ++i)
                if (i >= 0 && i < n) for (int c = 0; c < 4; ++c) sum[c] += line[i * 4 + c];
            const int span = 2 * r + 1;
            for (int i = 0; i < n; ++i) {
                const int half = span / 2;  // rounded, so six passes do not darken
                *px(i) = qRgba((sum[0] + half) / span, (sum[1] + half) / span, (sum[2] + half) / span, (sum[3] + half) / span);
                const int out = i - r, in = i + r + 1;
                for (int c = 0; c < 4; ++c) {
                    if (out >= 0) sum[c] -= line[out * 4 + c];
                    if (in < n) sum[c] += line[in * 4 + c];
                }
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

namespace {

QPainterPath rounded(const QRectF& r, double radius) {
    QPainterPath p;
    const double rr = std::max(0.0, std::min(radius, std::min(r.width(), r.height()) / 2));
    p.addRoundedRect(r, rr, rr);
    return p;
}

// One shadow drawn into its own image, blurred, and placed at `origin`.
QImage shadow_image(const QSizeF& size, const QPainterPath& shape, const QColor& colour, double blur, QPointF& origin,
                    qreal dpr) {
    const double pad = blur * 1.5 + 2;
    const QRectF area = shape.boundingRect().adjusted(-pad, -pad, pad, pad);
    Q_UNUSED(size);
    QImage image((area.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(-area.topLeft());
        p.fillPath(shape, colour);
    }
    blur_image(image, blur / 2 * dpr);
    image.setDevicePixelRatio(dpr);
    origin = area.topLeft();
    return image;
}

}  // namespace

void BoxItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(margin_, margin_, -margin_, -margin_);
    if (box.width() <= 0 || box.height() <= 0) return;
    const QPainterPath shape = rounded(box, radius_);
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;

    // As in CSS, the first shadow of the list lies on top: paint from the last.
    for (const Shadow& s : shadows_ | std::views::reverse) {
        if (s.inset) continue;
        const QRectF r = box.adjusted(-s.spread, -s.spread, s.spread, s.spread).translated(s.dx, s.dy);
        QPointF origin;
        const QImage image = shadow_image(size(), rounded(r, radius_ + s.spread), s.colour, s.blur, origin, dpr);
        painter->save();
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, width(), height()).adjusted(-1e4, -1e4, 1e4, 1e4));
        painter->setClipPath(outside.subtracted(shape));
        painter->drawImage(origin, image);
        painter->restore();
    }

    if (gradient_) {
        const QLineF l = css_gradient_line(gradient_angle_, box.width(), box.height());
        QLinearGradient g(l.p1() + box.topLeft(), l.p2() + box.topLeft());
        g.setColorAt(0, gradient_start_);
        g.setColorAt(1, gradient_end_);
        painter->fillPath(shape, g);
    } else if (fill_.alpha() > 0) {
        painter->fillPath(shape, fill_);
    }

    for (const Shadow& s : shadows_ | std::views::reverse) {
        if (!s.inset) continue;
        // The inset shadow is the area outside a shrunken, shifted hole, blurred and
        // clipped to the box.
        const QRectF hole = box.adjusted(s.spread, s.spread, -s.spread, -s.spread).translated(s.dx, s.dy);
        QPainterPath ring;
        ring.addRect(box.adjusted(-s.blur * 2 - 4, -s.blur * 2 - 4, s.blur * 2 + 4, s.blur * 2 + 4));
        ring = ring.subtracted(rounded(hole, std::max(0.0, radius_ - s.spread)));
        QPointF origin;
        const QImage image = shadow_image(size(), ring, s.colour, s.blur, origin, dpr);
        painter->save();
        painter->setClipPath(shape);
        painter->drawImage(origin, image);
        painter->restore();
    }

    if (border_width_ > 0 && border_colour_.alpha() > 0) {
        // Inside the box, as a border-box border.
        const double b = border_width_;
        QPainterPath inner = rounded(box.adjusted(b, b, -b, -b), std::max(0.0, radius_ - b));
        painter->fillPath(shape.subtracted(inner), border_colour_);
    }
}

}  // namespace morvane_kit::ui

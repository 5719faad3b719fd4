#include "morvane-kit/ui/box_item.h"

#include "morvane-kit/marks/since.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <ranges>
#include <unordered_map>
#include <utility>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTextStream>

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

BoxItem::BoxItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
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
QImage shadow_image(const QPainterPath& shape, const QColor& colour, double blur, QPointF& origin, qreal dpr) {
    const double pad = blur * 1.5 + 2;
    const QRectF area = shape.boundingRect().adjusted(-pad, -pad, pad, pad);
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

bool BoxLook::visible() const {
    return (gradient ? gradient_start.alpha() > 0 || gradient_end.alpha() > 0 : fill.alpha() > 0) ||
           (border_width > 0 && border_colour.alpha() > 0) ||
           std::ranges::any_of(shadows, [](const Shadow& s) { return s.colour.alpha() > 0; });
}

void paint_box(QPainter& painter, const BoxLook& look, QSizeF size, qreal dpr) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double m = look.margin;
    const QRectF box = QRectF(QPointF(0, 0), size).adjusted(m, m, -m, -m);
    if (box.width() <= 0 || box.height() <= 0) return;
    const double radius = look.radius;
    const QPainterPath shape = rounded(box, radius);

    // As in CSS, the first shadow of the list lies on top: paint from the last.
    for (const Shadow& s : look.shadows | std::views::reverse) {
        if (s.inset) continue;
        const QRectF r = box.adjusted(-s.spread, -s.spread, s.spread, s.spread).translated(s.dx, s.dy);
        QPointF origin;
        const QImage image = shadow_image(rounded(r, radius + s.spread), s.colour, s.blur, origin, dpr);
        painter.save();
        QPainterPath outside;
        outside.addRect(QRectF(QPointF(0, 0), size).adjusted(-1e4, -1e4, 1e4, 1e4));
        painter.setClipPath(outside.subtracted(shape));
        painter.drawImage(origin, image);
        painter.restore();
    }

    if (look.gradient) {
        const QLineF l = css_gradient_line(look.gradient_angle, box.width(), box.height());
        QLinearGradient g(l.p1() + box.topLeft(), l.p2() + box.topLeft());
        g.setColorAt(0, look.gradient_start);
        g.setColorAt(1, look.gradient_end);
        painter.fillPath(shape, g);
    } else if (look.fill.alpha() > 0) {
        painter.fillPath(shape, look.fill);
    }

    for (const Shadow& s : look.shadows | std::views::reverse) {
        if (!s.inset) continue;
        // The inset shadow is the area outside a shrunken, shifted hole, blurred and
        // clipped to the box.
        const QRectF hole = box.adjusted(s.spread, s.spread, -s.spread, -s.spread).translated(s.dx, s.dy);
        QPainterPath ring;
        ring.addRect(box.adjusted(-s.blur * 2 - 4, -s.blur * 2 - 4, s.blur * 2 + 4, s.blur * 2 + 4));
        ring = ring.subtracted(rounded(hole, std::max(0.0, radius - s.spread)));
        QPointF origin;
        const QImage image = shadow_image(ring, s.colour, s.blur, origin, dpr);
        painter.save();
        painter.setClipPath(shape);
        painter.drawImage(origin, image);
        painter.restore();
    }

    if (look.border_width > 0 && look.border_colour.alpha() > 0) {
        // Inside the box, as a border-box border.
        const double b = look.border_width;
        QPainterPath inner = rounded(box.adjusted(b, b, -b, -b), std::max(0.0, radius - b));
        painter.fillPath(shape.subtracted(inner), look.border_colour);
    }
}

namespace {

// The shared textures of one window, by look; the nodes that draw one keep it alive.
struct Textures {
    std::unordered_map<QString, std::weak_ptr<QSGTexture>> by_key;
    std::size_t swept_at = 64;
};

std::mutex textures_lock;
std::map<const QQuickWindow*, Textures>& all_textures() {
    static std::map<const QQuickWindow*, Textures> all;
    return all;
}

// One axis of the nine-patch, in texture pixels: the fixed start, the one stretched
// pixel, the fixed end; or, for a box too small to stretch, the whole length at once.
struct Axis {
    bool stretch = false;
    int fixed = 0;       // pixels at each end when stretched
    int pixels = 0;      // the texture's length
    double logical = 0;  // the length the texture is painted at
};

Axis axis_of(double length, double ends, qreal dpr, bool may_stretch) {
    Axis a;
    a.fixed = static_cast<int>(std::ceil(ends * dpr));
    a.stretch = may_stretch && length * dpr >= 2 * a.fixed + 1;
    a.pixels = a.stretch ? 2 * a.fixed + 1 : std::max(1, static_cast<int>(std::ceil(length * dpr)));
    a.logical = a.stretch ? a.pixels / dpr : length;
    return a;
}

QString key_of(const BoxLook& look, const Axis& x, const Axis& y, qreal dpr) {
    QString k;
    QTextStream out(&k);
    out << look.fill.rgba() << ' ' << look.radius << ' ' << look.border_colour.rgba() << ' ' << look.border_width << ' '
        << look.margin << ' ' << dpr;
    if (look.gradient)
        out << " g" << look.gradient_angle << ' ' << look.gradient_start.rgba() << ' ' << look.gradient_end.rgba();
    for (const Shadow& s : look.shadows)
        out << " s" << s.colour.rgba() << ' ' << s.dx << ' ' << s.dy << ' ' << s.blur << ' ' << s.spread << ' ' << s.inset;
    out << " x" << (x.stretch ? x.pixels : -1) << ' ' << (x.stretch ? 0.0 : x.logical) << " y"
        << (y.stretch ? y.pixels : -1) << ' ' << (y.stretch ? 0.0 : y.logical);
    return k;
}

// Holds the box's patches and the texture they share.
class BoxNode : public QSGNode {
public:
    ~BoxNode() override {
        // The patches go before the texture they draw.
        while (QSGNode* child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }
    QString key;
    std::shared_ptr<QSGTexture> texture;
};

}  // namespace

BoxLook BoxItem::look() const {
    BoxLook l;
    l.fill = fill_;
    l.radius = radius_;
    l.border_colour = border_colour_;
    l.border_width = border_width_;
    l.gradient = gradient_;
    l.gradient_angle = gradient_angle_;
    l.gradient_start = gradient_start_;
    l.gradient_end = gradient_end_;
    l.margin = margin_;
    l.shadows = shadows_;
    return l;
}

int BoxItem::textures_in(const QQuickWindow* window) {
    const std::scoped_lock hold(textures_lock);
    const auto it = all_textures().find(window);
    if (it == all_textures().end()) return 0;
    return static_cast<int>(std::ranges::count_if(it->second.by_key, [](const auto& e) { return !e.second.expired(); }));
}

void BoxItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* BoxItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<BoxNode*>(old);
    BoxLook l = look();
    const double w = width(), h = height();
    const double bw = w - 2 * l.margin, bh = h - 2 * l.margin;
    if (!window() || bw <= 0 || bh <= 0 || !l.visible()) {
        delete node;
        return nullptr;
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    // A radius larger than the box's half is the half; so boxes of other sizes that
    // clamp the same way share the picture.
    l.radius = std::max(0.0, std::min(l.radius, std::min(bw, bh) / 2));

    // How far from each end the picture still changes: the corner, the border, and
    // how far each shadow reaches with its offset, spread and blur.
    double reach_x = l.border_width, reach_y = l.border_width;
    for (const Shadow& s : l.shadows) {
        const double blur = 1.5 * s.blur + 3;
        reach_x = std::max(reach_x, std::abs(s.dx) + std::abs(s.spread) + blur);
        reach_y = std::max(reach_y, std::abs(s.dy) + std::abs(s.spread) + blur);
    }
    const Axis ax = axis_of(w, l.margin + l.radius + reach_x + 2, dpr, !l.gradient);
    const Axis ay = axis_of(h, l.margin + l.radius + reach_y + 2, dpr, !l.gradient);
    const QString key = key_of(l, ax, ay, dpr);

    // A patch added to a box already in the tree is placed by the software renderer
    // with no transform above it, at the window's corner: a box whose count of patches
    // changes comes as a new node, so its patches join the tree together with it.
    const int patches = (ax.stretch ? 3 : 1) * (ay.stretch ? 3 : 1);
    if (node && node->childCount() != patches) {
        delete node;
        node = nullptr;
    }
    if (!node) node = new BoxNode;
    // The earlier texture lives until no patch draws it any more.
    std::shared_ptr<QSGTexture> previous;
    if (node->key != key) {
        std::shared_ptr<QSGTexture> texture;
        {
            const std::scoped_lock hold(textures_lock);
            Textures& textures = all_textures()[window()];
            texture = textures.by_key[key].lock();
            if (!texture) {
                QImage image(ax.pixels, ay.pixels, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                {
                    QPainter p(&image);
                    p.scale(dpr, dpr);
                    paint_box(p, l, QSizeF(ax.logical, ay.logical), dpr);
                }
                texture.reset(window()->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
                textures.by_key[key] = texture;
                if (textures.by_key.size() > 2 * textures.swept_at) {
                    std::erase_if(textures.by_key, [](const auto& e) { return e.second.expired(); });
                    textures.swept_at = std::max<std::size_t>(64, textures.by_key.size());
                }
            }
        }
        node->key = key;
        previous = std::exchange(node->texture, std::move(texture));
        // A patch joins the tree with its texture: the software renderer reads it at once.
        for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
            static_cast<QSGImageNode*>(child)->setTexture(node->texture.get());
        while (node->childCount() < patches) {
            QSGImageNode* patch = window()->createImageNode();
            patch->setOwnsTexture(false);
            patch->setTexture(node->texture.get());
            node->appendChildNode(patch);
        }
    }

    // The patches' spans: in texture pixels, and in the item's logical pixels.
    // Each span is (source from, to) and (target from, to), as points' x and y.
    using Spans = std::vector<std::pair<QPointF, QPointF>>;
    const auto spans = [](const Axis& a, double length, qreal ratio) {
        // The whole picture, to its last whole pixel: past the box it is clear. A
        // source cut inside a pixel is cut to a few pixels less by the smooth painter.
        if (!a.stretch) return Spans{{{0, double(a.pixels)}, {0, a.pixels / ratio}}};
        const double end = a.fixed / ratio;
        return Spans{{{0, double(a.fixed)}, {0, end}},
                     {{double(a.fixed), a.fixed + 1.0}, {end, length - end}},
                     {{a.fixed + 1.0, double(a.pixels)}, {length - end, length}}};
    };
    const auto xs = spans(ax, w, dpr), ys = spans(ay, h, dpr);
    auto* patch = static_cast<QSGImageNode*>(node->firstChild());
    for (const auto& [sy, ty] : ys)
        for (const auto& [sx, tx] : xs) {
            patch->setTexture(node->texture.get());
            patch->setOwnsTexture(false);
            patch->setFiltering(QSGTexture::Linear);
            patch->setSourceRect(QRectF(QPointF(sx.x(), sy.x()), QPointF(sx.y(), sy.y())));
            patch->setRect(QRectF(QPointF(tx.x(), ty.x()), QPointF(tx.y(), ty.y())));
            patch = static_cast<QSGImageNode*>(patch->nextSibling());
        }
    return node;
}

}  // namespace morvane_kit::ui

#pragma once

// A CSS box: rounded corners, a fill or a gradient at a CSS angle, a border inside
// the box, and a list of outer and inset shadows with blur and spread.
//
// The box is painted once per look into a small texture that every box of that look
// in the window shares, and drawn as a nine-patch whose middle stretches: a row-wide
// card costs a few scene-graph nodes, not an image of its own size. A gradient does
// not stretch, and a box too small to hold its corners is painted at its own size;
// such textures are shared by boxes of the same look and size. Image nodes draw in
// the software and the GPU scene graph alike.
//
// Outer shadows need room outside the box: the item is the box grown by `margin` on
// every side, so place it with negative anchors margins of the same size.

#include <vector>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QSizeF>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/looks.h"

class QPainter;
class QQuickWindow;

namespace morvane_kit::ui {

// Start and end of a CSS linear gradient at angle degrees over a w by h box
// centred at the origin's box (0,0)-(w,h).
QLineF css_gradient_line(double angle, double w, double h);

// The box's shadow presets.
std::vector<Shadow> small_shadow();
std::vector<Shadow> medium_shadow();
std::vector<Shadow> large_shadow();

// Everything a box's picture depends on.
struct BoxLook {
    QColor fill = Qt::transparent;
    double radius = 0;
    QColor border_colour = Qt::transparent;
    double border_width = 0;
    bool gradient = false;
    double gradient_angle = 180;
    QColor gradient_start;
    QColor gradient_end;
    double margin = 0;
    std::vector<Shadow> shadows;
    // Whether it draws anything at all.
    bool visible() const;
};

// Paints the look into an item of `size` logical pixels at the painter's origin;
// `dpr` is the resolution the shadows are blurred at.
void paint_box(QPainter& painter, const BoxLook& look, QSizeF size, qreal dpr);

class BoxItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Box)
    Q_PROPERTY(QColor color MEMBER fill_ NOTIFY changed)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER border_colour_ NOTIFY changed)
    Q_PROPERTY(double borderWidth MEMBER border_width_ NOTIFY changed)
    Q_PROPERTY(bool gradient MEMBER gradient_ NOTIFY changed)
    Q_PROPERTY(double gradientAngle MEMBER gradient_angle_ NOTIFY changed)
    Q_PROPERTY(QColor gradientStart MEMBER gradient_start_ NOTIFY changed)
    Q_PROPERTY(QColor gradientEnd MEMBER gradient_end_ NOTIFY changed)
    Q_PROPERTY(double margin MEMBER margin_ NOTIFY changed)
    // Shadow gadgets or maps with colour, dx, dy, blur, spread, inset; or a preset
    // name: "small", "medium", "large", or the since-your-turn glows in the accent,
    // "glow" (outside; give the box a margin of 11) and "glow_inside".
    Q_PROPERTY(QVariant shadows READ shadows WRITE set_shadows NOTIFY changed)
public:
    explicit BoxItem(QQuickItem* parent = nullptr);

    QVariant shadows() const { return shadows_in_; }
    void set_shadows(const QVariant& list);
    const std::vector<Shadow>& shadow_list() const { return shadows_; }
    BoxLook look() const;

    // How many box textures the window holds now (for tests and benchmarks).
    static int textures_in(const QQuickWindow* window);

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QColor fill_ = Qt::transparent;
    double radius_ = 0;
    QColor border_colour_ = Qt::transparent;
    double border_width_ = 0;
    bool gradient_ = false;
    double gradient_angle_ = 180;
    QColor gradient_start_;
    QColor gradient_end_;
    double margin_ = 0;
    QVariant shadows_in_;
    std::vector<Shadow> shadows_;
};

// Gaussian-like blur of an image's pixels (three box passes), sigma in pixels.
void blur_image(QImage& image, double sigma);

}  // namespace morvane_kit::ui

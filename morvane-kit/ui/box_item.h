#pragma once

// A CSS box drawn by the painter: rounded corners, a fill or a gradient at a CSS
// angle, a border inside the box, and a list of outer and inset shadows with blur and
// spread. Painted in C++ so that it also draws in the software scene graph.
//
// Outer shadows need room outside the box: the item is the box grown by `margin` on
// every side, so place it with negative anchors margins of the same size.

#include <vector>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/looks.h"

namespace morvane_kit::ui {

// Start and end of a CSS linear gradient at angle degrees over a w by h box
// centred at the origin's box (0,0)-(w,h).
QLineF css_gradient_line(double angle, double w, double h);

// The box's shadow presets.
std::vector<Shadow> small_shadow();
std::vector<Shadow> medium_shadow();
std::vector<Shadow> large_shadow();

class BoxItem : public QQuickPaintedItem {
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
    void paint(QPainter* painter) override;

signals:
    void changed();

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

#pragma once

// A picture drawn by the painter, so that it shows in the software scene graph too:
// a decoded image, or an SVG resource with currentColor tinted, scaled to fit inside
// the item and clipped to its rounded corners.

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QVariant>

namespace morvane::ui {

class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    // A QImage; anything else (null, undefined) shows nothing.
    Q_PROPERTY(QVariant image READ image_value WRITE set_image_value NOTIFY changed)
    Q_PROPERTY(QString source READ source WRITE set_source NOTIFY changed)
    Q_PROPERTY(QColor color READ colour WRITE set_colour NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE set_radius NOTIFY changed)
    // Whether there is anything to draw: an image that is not null, or an SVG that reads.
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    QImage image() const { return image_; }
    void set_image(const QImage& image);
    QVariant image_value() const { return image_.isNull() ? QVariant() : QVariant(image_); }
    void set_image_value(const QVariant& value) { set_image(value.canConvert<QImage>() ? value.value<QImage>() : QImage()); }
    QString source() const { return source_; }
    void set_source(const QString& source);
    QColor colour() const { return colour_; }
    void set_colour(const QColor& colour);
    double radius() const { return radius_; }
    void set_radius(double radius);
    bool ready() const;

    void paint(QPainter* painter) override;

    // The SVG document at the resource path with currentColor replaced by the colour
    // (left alone for an invalid colour); empty when it cannot be read.
    static QByteArray svg(const QString& source, const QColor& colour);

signals:
    void changed();

private:
    QImage image_;
    QString source_;
    QByteArray document_;
    QColor colour_;
    double radius_ = 0;
};

}  // namespace morvane::ui

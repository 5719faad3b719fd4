#pragma once

// The two painted pieces of the admin blocks: a chart's canvas (area, line and dashed
// last stretch) and the stacked bar of game outcomes in its rounded track. QML sets
// the looks' values on them; a Painted item shows them.
//
//   AdminPlotPainting { id: canvas; points: look.points; solid: look.solid; color: Theme.amber }
//   Painted { anchors.fill: parent; painting: canvas }

#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/ui/painted.h"
#include "morvane/admin/charts.h"
#include "morvane/admin/tiles.h"

namespace morvane::admin {

class PlotPainting : public morvane_kit::ui::Painting {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdminPlotPainting)
    // Each point a list [x, y] of fractions of the canvas.
    Q_PROPERTY(QVariantList points READ points WRITE set_points NOTIFY changed)
    Q_PROPERTY(int solid READ solid WRITE set_solid NOTIFY changed)
    Q_PROPERTY(QColor color READ colour WRITE set_colour NOTIFY changed)
public:
    using Painting::Painting;
    QVariantList points() const;
    void set_points(const QVariantList& points);
    int solid() const { return static_cast<int>(solid_); }
    void set_solid(int solid);
    QColor colour() const { return colour_; }
    void set_colour(const QColor& colour);
    void paint(QPainter& painter, QSizeF size) const override;

private:
    std::vector<Point> points_;
    std::size_t solid_ = 0;
    QColor colour_;
};

class StackPainting : public morvane_kit::ui::Painting {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdminStackPainting)
    // Each segment a map {width, rgb}; the track an RGB integer.
    Q_PROPERTY(QVariantList segments READ segments WRITE set_segments NOTIFY changed)
    Q_PROPERTY(uint track READ track WRITE set_track NOTIFY changed)
public:
    using Painting::Painting;
    QVariantList segments() const;
    void set_segments(const QVariantList& segments);
    uint track() const { return track_; }
    void set_track(uint track);
    void paint(QPainter& painter, QSizeF size) const override;

private:
    std::vector<Segment> segments_;
    std::uint32_t track_ = 0;
};

// The stacked bar in a box: the track with corners of half the height, the segments
// side by side from the left, clipped to the track.
void paint_stack(QPainter& painter, QSizeF size, std::span<const Segment> segments, const QColor& track);

}  // namespace morvane::admin

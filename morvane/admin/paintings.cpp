/*
 * Holds the values that QML sets for the plot and the stacked bar, and paints them on request.
 * Each setter converts its input, compares it with what is stored, and notifies only on a real
 * change, so setting an equal value again announces nothing.
 */
#include "morvane/admin/paintings.h"

#include <QPainter>
#include <QPainterPath>


namespace morvane::admin {

QVariantList PlotPainting::points() const {
    QVariantList out;
    for (const auto& p : points_) out.push_back(QVariantList{p.x, p.y});
    return out;
}

void PlotPainting::set_points(const QVariantList& points) {
    std::vector<Point> read;
    for (const auto& v : points) {
        const auto pair = v.toList();
        // An entry that isn't a list of exactly two is dropped, so later points move up one place
        // in the stored list.
        if (pair.size() == 2) read.push_back({pair[0].toFloat(), pair[1].toFloat()});
    }
    if (read == points_) return;
    points_ = std::move(read);
    notify();
}

void PlotPainting::set_solid(int solid) {
    // Negative input becomes 0 before the cast, which would otherwise wrap it to a huge unsigned
    // count.
    const auto s = static_cast<std::size_t>(std::max(solid, 0));
    if (s == solid_) return;
    solid_ = s;
    notify();
}

void PlotPainting::set_colour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    notify();
}

void PlotPainting::paint(QPainter& painter, QSizeF size) const { paint_plot(painter, size, points_, solid_, colour_); }

QVariantList StackPainting::segments() const {
    QVariantList out;
    for (const auto& s : segments_) out.push_back(QVariantMap{{"width", s.width}, {"rgb", s.rgb}});
    return out;
}

void StackPainting::set_segments(const QVariantList& segments) {
    std::vector<Segment> read;
    for (const auto& v : segments) {
        const auto m = v.toMap();
        read.push_back({m.value("width").toFloat(), m.value("rgb").toUInt()});
    }
    if (read == segments_) return;
    segments_ = std::move(read);
    notify();
}

void StackPainting::set_track(uint track) {
    if (track == track_) return;
    track_ = track;
    notify();
}

void StackPainting::paint(QPainter& painter, QSizeF size) const {
    paint_stack(painter, size, segments_, QColor::fromRgb(track_ & 0xffffff));
}

void paint_stack(QPainter& painter, QSizeF size, std::span<const Segment> segments, const QColor& track) {
    const double radius = size.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    // Saved here and restored at the end, so the clip and the render hint don't leak into later
    // painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, track);
    painter.setClipPath(shape);
    double x = 0;
    for (const auto& s : segments) {
        // Widths are fractions of the whole bar: 0.25 on a bar 200 wide fills 50. Where the
        // fractions add up to less than 1, the track stays visible on the right.
        const double w = static_cast<double>(s.width) * size.width();
        painter.fillRect(QRectF(x, 0, w, size.height()), QColor::fromRgb(s.rgb & 0xffffff));
        x += w;
    }
    painter.restore();
}

}  // namespace morvane::admin

/*
 * Turns lists of daily numbers into chart cards and paints their lines. chart() picks the top of
 * the value axis, turns the present values into points as fractions of the plot, decides how many
 * of them the solid line joins, and hands it all to plot(), which adds the axis labels and grid
 * lines. paint_plot() later scales those fractions to the canvas size, so the points do not depend
 * on pixels. The points and the labels must come from the same scale, or the line would not match
 * its axis.
 */
#include "morvane/admin/charts.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSizeF>

#include "morvane/admin/numbers.h"
#include "morvane/admin/tiles.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

// Percent takes a fraction, so 0.25 is written as "25%".
std::string written(double value, Format format) {
    switch (format) {
    case Format::Count: return std::to_string(rounded(value));
    case Format::Decimal: return decimal_text(value);
    case Format::Percent: return std::to_string(rounded(value * 100.0)) + "%";
    }
    // Reached only by a value outside the enum.
    return std::string(DASH);
}

// Leaves 15 % of room above the largest value, except for Percent, whose axis ends at 100 %. The
// result is above zero even when no value is present, because series() divides by it.
double scale(std::span<const std::optional<double>> values, Format format) {
    double m = 0;
    for (const auto& v : values)
        if (v && !std::isnan(*v)) m = std::max(m, *v);
    switch (format) {
    // Rounded up to an even number so that the middle tick is a whole count: a largest value of 7
    // gives 8.05, then 10, with ticks 0, 5 and 10. Without counts the axis ends at 2.
    case Format::Count: return std::max(std::ceil(m * 1.15 * 0.5) * 2.0, 2.0);
    case Format::Decimal: return m > 0 ? m * 1.15 : 1.0;
    case Format::Percent: return 1.0;
    }
    return 1.0;
}

// Converted to float before the subtraction, so zero entries do not wrap round; zero or one entry
// gives 1, which keeps the division in series() valid.
float span_of(std::size_t entries) { return std::max(static_cast<float>(entries) - 1.0f, 1.0f); }

// Values 3, none, 6 with span 2 and scale 8 give the points (0, 0.625) and (1, 0.25): the missing
// day has no point but still takes up its step in x.
std::vector<Point> series(std::span<const std::optional<double>> values, float span, double scale) {
    std::vector<Point> points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) continue;
        const float x = static_cast<float>(i) / span;
        const float y = 1.0f - static_cast<float>(*values[i] / scale);
        points.push_back({x, y});
    }
    return points;
}

// Counts points, not days: 7 points with today still counting give 6 solid ones, while 2 points
// stay joined by a solid line.
std::size_t solid_count(std::size_t points, bool today_so_far) {
    return today_so_far && points >= 3 ? points - 1 : points;
}

// Searches from the newest entry back, so with the last day missing it returns an older day's
// value.
std::optional<double> last_value(std::span<const std::optional<double>> values) {
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (*it) return *it;
    return std::nullopt;
}

Plot plot(std::vector<Point> points, std::size_t solid, std::optional<double> last, double scale, Format format,
          float height) {
    Plot p;
    p.points = std::move(points);
    p.solid = std::min(solid, p.points.size());
    p.last = last;
    // The value and its text are kept or dropped together; a value without any point to stand
    // beside is cleared.
    if (last && !p.points.empty()) p.last_text = written(*last, format);
    else p.last.reset();
    p.scale = scale;
    p.format = format;
    p.height = height;
    for (std::size_t i = 0; i < TICKS.size(); ++i) {
        // At a height of 78 the grid lines lie at 78, 39 and 0, and their labels start 8 px
        // higher, at 70, 31 and -8.
        const float top = static_cast<float>((1.0 - TICKS[i]) * height);
        p.grid_tops[i] = top;
        p.axis[i] = {written(TICKS[i] * scale, format), top - 8.0f};
    }
    return p;
}

ChartCard chart(Chart chart, std::span<const std::string> days, float height) {
    const double s = scale(chart.values, chart.format);
    auto points = series(chart.values, span_of(chart.values.size()), s);
    const std::size_t solid = solid_count(points.size(), chart.today_so_far);
    ChartCard card;
    card.title = std::move(chart.title);
    card.subtitle = std::move(chart.subtitle);
    card.plot = plot(std::move(points), solid, last_value(chart.values), s, chart.format, height);
    if (!days.empty()) {
        card.day_row = true;
        card.first_day = day(days.front());
        card.last_day = chart.today_so_far ? texts::translate("admin.today_so_far") : day(days.back());
    }
    return card;
}

std::vector<ChartCard> charts(std::vector<Chart> list, std::span<const std::string> days, float height) {
    std::vector<ChartCard> cards;
    cards.reserve(list.size());
    for (auto& c : list) cards.push_back(chart(std::move(c), days, height));
    return cards;
}

// A length of 20 gives dashes at 0 to 5, 9 to 14 and 18 to 20, the last one cut short by the limit
// of 1.
std::vector<Dash> dashes(QPointF a, QPointF b, double length) {
    std::vector<Dash> out;
    if (!(length > 0)) return out;
    const QPointF d = b - a;
    for (int k = 0; 9.0 * k < length; ++k) {
        const double from = std::min(9.0 * k / length, 1.0);
        const double to = std::min((9.0 * k + 5.0) / length, 1.0);
        out.push_back({a + d * from, a + d * to});
    }
    return out;
}

void paint_plot(QPainter& painter, QSizeF size, std::span<const Point> points, std::size_t solid,
                const QColor& colour) {
    if (points.empty()) return;
    solid = std::min(solid, points.size());
    const auto at = [&](const Point& p) { return QPointF(p.x * size.width(), p.y * size.height()); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (solid > 0) {
        QPainterPath area;
        // The area starts and ends on the bottom edge, below the first and the last solid point,
        // so closing it runs along the base.
        area.moveTo(at(points[0]).x(), size.height());
        for (std::size_t i = 0; i < solid; ++i) area.lineTo(at(points[i]));
        area.lineTo(at(points[solid - 1]).x(), size.height());
        area.closeSubpath();
        QColor fill = colour;
        fill.setAlphaF(0.12f);
        painter.fillPath(area, fill);

        QPainterPath line;
        line.moveTo(at(points[0]));
        for (std::size_t i = 1; i < solid; ++i) line.lineTo(at(points[i]));
        QPen pen(colour, 2.0);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter.strokePath(line, pen);
    }
    if (solid > 0 && solid < points.size()) {
        const QPointF a = at(points[solid - 1]);
        const QPointF b = at(points.back());
        const QPointF d = b - a;
        // Measured in pixels, after scaling, so the dashes keep their length whatever the shape of
        // the canvas.
        const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
        QPen pen(colour, 2.0);
        // Flat caps end exactly at the dash; round or square ones would add half the pen's width
        // at both ends and narrow the 4 px gaps to 2 px.
        pen.setCapStyle(Qt::FlatCap);
        for (const auto& dash : dashes(a, b, length)) {
            QPainterPath segment;
            segment.moveTo(dash.from);
            segment.lineTo(dash.to);
            painter.strokePath(segment, pen);
        }
    }
    painter.restore();
}

std::vector<LegendKey> legend(const std::array<LegendEntry, 4>& entries) {
    std::vector<LegendKey> out;
    for (const auto& e : entries)
        if (e.shown) out.push_back({texts::translate(e.key), e.rgb});
    return out;
}

}  // namespace morvane::admin

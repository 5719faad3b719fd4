#pragma once

// Line charts of one number per day (or week): the chart record, how its values are
// written, the value axis, the plot points and everything the card and its plot
// show. QML lays the looks out; the canvas is painted by PlotPainting.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QPointF>

class QPainter;
class QColor;
class QSizeF;

namespace morvane::admin {

enum class Format : std::uint8_t { Count, Decimal, Percent };

struct Chart {
    std::string title;
    std::string subtitle;
    std::vector<std::optional<double>> values;  // one per day, oldest first
    Format format = Format::Count;
    bool today_so_far = false;  // the last day is today and still counting
};

// A value in the chart's format: Count as a whole number, Decimal through the kit's
// decimal, Percent as a whole percent.
std::string written(double value, Format format);

// The value at the top of the plot, from the largest present value.
double scale(std::span<const std::optional<double>> values, Format format);

// x and y as fractions of the plot area: x from the left, y from the top.
struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

// max(n − 1, 1): the x step between entries.
float span_of(std::size_t entries);

// One point per present value, at its own index, so gaps stay gaps.
std::vector<Point> series(std::span<const std::optional<double>> values, float span, double scale);

// The leading points joined by the solid line; with today still counting and three
// points or more the last one is reached by dashes instead.
std::size_t solid_count(std::size_t points, bool today_so_far);

std::optional<double> last_value(std::span<const std::optional<double>> values);

// The fixed ticks of the axis labels and the grid lines, bottom to top.
inline constexpr std::array<double, 3> TICKS = {0.0, 0.5, 1.0};

struct AxisLabel {
    std::string text;
    float top = 0;  // px from the top of the plot, centring the 16 px line on its grid line
};

// Everything the plot row shows.
struct Plot {
    std::vector<Point> points;
    std::size_t solid = 0;
    std::optional<double> last;
    std::string last_text;  // empty without a last value
    double scale = 1;
    Format format = Format::Count;
    float height = 78;
    std::array<AxisLabel, 3> axis;
    std::array<float, 3> grid_tops{};  // px from the top
};

Plot plot(std::vector<Point> points, std::size_t solid, std::optional<double> last, double scale, Format format,
          float height);

// The card of one chart.
struct ChartCard {
    std::string title;
    std::string subtitle;
    Plot plot;
    bool day_row = false;  // false for an empty day list
    std::string first_day;
    std::string last_day;  // "Today so far" while today is still counting
};

ChartCard chart(Chart chart, std::span<const std::string> days, float height);

// One card per chart, in order; the grid places them two a row.
std::vector<ChartCard> charts(std::vector<Chart> list, std::span<const std::string> days, float height);

// The dashes of the stretch from a to b, whose length is given: 5 px on, 4 px off,
// the first one at a and the last one cut at b. No dashes for a length of 0 or less.
struct Dash {
    QPointF from;
    QPointF to;
};
std::vector<Dash> dashes(QPointF a, QPointF b, double length);

// The canvas: the area under the solid line at 12 % of the colour, the 2 px solid
// line, and dashes to the last point when it is not solid.
void paint_plot(QPainter& painter, QSizeF size, std::span<const Point> points, std::size_t solid,
                const QColor& colour);

// The keys of the stacked bars: a translation key, a colour and whether it is shown.
struct LegendEntry {
    std::string_view key;
    std::uint32_t rgb = 0;
    bool shown = true;
};
struct LegendKey {
    std::string text;
    std::uint32_t rgb = 0;
};
std::vector<LegendKey> legend(const std::array<LegendEntry, 4>& entries);

}  // namespace morvane::admin

/*
 * Checks the line charts of the admin page from numbers to pixels. Values first give a scale, then
 * points within a unit square, axis labels and a last value as text; chart() joins these into a
 * card and charts() does so for a list. A second group covers drawing: how many points are joined
 * by a solid line, how the rest is cut into dashes, and what paint_plot leaves on an image.
 * Expected texts depend on the shared language, which is reset to English before each run.
 */
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

#include "morvane-kit/text/text.h"
#include "morvane/admin/charts.h"

using namespace morvane::admin;

namespace {

using Values = std::vector<std::optional<double>>;
// Stands for a value that is present but not a number, as opposed to nullopt for an absent one.
// Both are skipped when the scale is found.
constexpr auto NaN = std::numeric_limits<double>::quiet_NaN();

QString q(const std::string& s) { return QString::fromStdString(s); }

// The label texts in the plot's own order, from bottom to top.
QStringList axis(const Plot& plot) {
    QStringList out;
    for (const auto& a : plot.axis) out << q(a.text);
    return out;
}

// Puts the language back when it goes out of scope. A failed QCOMPARE returns from the function at
// once, and a plain reset on the last line would then be missed.
struct LanguageGuard {
    std::string before = morvane_kit::text::language();
    ~LanguageGuard() { morvane_kit::text::set_language(before); }
};

// A point of the plot's colour drawn over white, by how much it is covered.
double coverage(const QImage& image, int x, int y) {
    // White has a blue of 1 and yellow a blue of 0. A fill of 12% leaves 0.88, so the result is
    // 0.12.
    const QColor c = image.pixelColor(x, y);
    return 1.0 - c.blueF();  // the test colour is pure yellow, so blue falls as it covers
}

}  // namespace

// Lets the type be a column in a test table; addColumn and QFETCH need it registered.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(Format)

class AdminChartsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and each of its data rows.
    void init() { morvane_kit::text::set_language("en"); }

    void scales_and_axis_labels_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Format>("format");
        QTest::addColumn<Values>("values");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QStringList>("labels");  // bottom, middle, top
        QTest::newRow("count of nothing") << "en" << Format::Count << Values{0.0} << 2.0 << QStringList{"0", "1", "2"};
        QTest::newRow("count of 1") << "en" << Format::Count << Values{1.0, 0.0} << 2.0 << QStringList{"0", "1", "2"};
        // The count tops fit a margin of 15% raised to an even whole number, which keeps the
        // middle label whole: 7 gives 8.05 and then 10, with 5 in the middle.
        QTest::newRow("count of 7") << "en" << Format::Count << Values{3.0, 7.0} << 10.0
                                    << QStringList{"0", "5", "10"};
        QTest::newRow("count of 100") << "en" << Format::Count << Values{100.0, std::nullopt} << 116.0
                                      << QStringList{"0", "58", "116"};
        QTest::newRow("negatives never lower the top")
            << "en" << Format::Count << Values{-40.0} << 2.0 << QStringList{"0", "1", "2"};
        QTest::newRow("NaN and absent skipped")
            << "en" << Format::Count << Values{NaN, std::nullopt, 7.0} << 10.0 << QStringList{"0", "5", "10"};
        // With nothing above zero the top falls back to 1, so later divisions by the scale have
        // something to divide by. For counts this lowest top is 2.
        QTest::newRow("decimal of zeros") << "en" << Format::Decimal << Values{0.0, std::nullopt} << 1.0
                                          << QStringList{"0", "0.5", "1"};
        QTest::newRow("decimal comma in Swedish")
            << "sv" << Format::Decimal << Values{std::nullopt} << 1.0 << QStringList{"0", "0,5", "1"};
        // Decimals keep the margin without rounding to a whole number: 4 * 1.15 = 4.6, with 2.3 in
        // the middle.
        QTest::newRow("decimal of 4") << "fr" << Format::Decimal << Values{4.0} << 4.6
                                      << QStringList{"0", "2,3", "4,6"};
        // A percent chart runs from 0 to 1 even when a value is 4.0, which is then drawn outside
        // it.
        QTest::newRow("percent whatever the values")
            << "en" << Format::Percent << Values{0.375, 4.0} << 1.0 << QStringList{"0%", "50%", "100%"};
    }
    void scales_and_axis_labels() {
        QFETCH(QString, language);
        QFETCH(Format, format);
        QFETCH(Values, values);
        QFETCH(double, scale);
        QFETCH(QStringList, labels);
        // Must come before the language is set, since it remembers the one in force when it is
        // made.
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        // The full name is needed because the fetched column is also called scale and hides the
        // function.
        const double s = morvane::admin::scale(values, format);
        QCOMPARE(s, scale);
        // No points are passed, as the axis depends on scale, format and height alone.
        const auto p = plot({}, 0, std::nullopt, s, format, 78);
        QCOMPARE(axis(p), labels);
        // Each 16 px label is centred on its grid line: the top one on the top edge.
        QCOMPARE(p.grid_tops, (std::array<float, 3>{78, 39, 0}));
        // Half of the 16 px label lies above its line: 78 - 8 = 70 at the bottom and 0 - 8 = -8 at
        // the top, which is outside the plot.
        QCOMPARE(p.axis[0].top, 70.0f);
        QCOMPARE(p.axis[2].top, -8.0f);
    }

    void writes_values_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Format>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("count rounds half away") << "en" << Format::Count << 2.5 << "3";
        QTest::newRow("count of a negative half") << "en" << Format::Count << -2.5 << "-3";
        QTest::newRow("count without grouping") << "en" << Format::Count << 1234.0 << "1234";
        QTest::newRow("count of NaN") << "en" << Format::Count << NaN << "0";
        // A number too large for 64 bits stops at the largest signed value instead of overflowing.
        QTest::newRow("count past the range") << "en" << Format::Count << 1e300 << "9223372036854775807";
        QTest::newRow("decimal drops .0") << "en" << Format::Decimal << 3.0 << "3";
        // 2.25 is an exact tie and goes to the even digit, 2.2. Counts differ here: their halves
        // go away from zero, so 2.5 gives 3.
        QTest::newRow("decimal in Portuguese") << "pt" << Format::Decimal << 2.25 << "2,2";
        QTest::newRow("decimal in Italian") << "it" << Format::Decimal << 0.5 << "0,5";
        QTest::newRow("decimal of NaN") << "en" << Format::Decimal << NaN << "0";
        // 37.5 rounds up to 38.
        QTest::newRow("percent") << "en" << Format::Percent << 0.375 << "38%";
        QTest::newRow("percent above 1") << "sv" << Format::Percent << 1.234 << "123%";
        QTest::newRow("percent of NaN") << "en" << Format::Percent << NaN << "0%";
    }
    void writes_values() {
        QFETCH(QString, language);
        QFETCH(Format, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(q(written(value, format)), text);
    }

    void places_points_across_gaps() {
        // Gaps at index 0 and 2. The line must join the two values that are left without moving
        // them sideways.
        const Values values{std::nullopt, 3.0, std::nullopt, 5.0};
        const double s = scale(values, Format::Count);
        QCOMPARE(s, 6.0);
        // The span is the number of steps between values, one less than their count.
        QCOMPARE(span_of(values.size()), 3.0f);
        const auto points = series(values, span_of(values.size()), s);
        QCOMPARE(points.size(), 2u);
        // x is the index over the span, 1 / 3, so an absent value still takes up its place. y
        // counts from the top: 1 - 3 / 6 = 0.5.
        QCOMPARE(points[0], (Point{1.0f / 3.0f, 1.0f - static_cast<float>(3.0 / 6.0)}));
        QCOMPARE(points[1], (Point{1.0f, 1.0f - static_cast<float>(5.0 / 6.0)}));
        QCOMPARE(last_value(values), std::optional<double>(5.0));

        // One value sits at the left edge; a percent past 1 and a negative value stay
        // outside the area rather than being clamped.
        QCOMPARE(series(Values{0.5}, span_of(1), 1.0), (std::vector<Point>{{0.0f, 0.5f}}));
        // 1.5 gives y = 1 - 1.5 = -0.5, above the area, and -0.5 gives 1.5, below it.
        const auto outside = series(Values{1.5, -0.5}, span_of(2), 1.0);
        QVERIFY(outside[0].y < 0);
        QVERIFY(outside[1].y > 1);
        QVERIFY(series(Values{std::nullopt, std::nullopt}, 1, 2).empty());
        QCOMPARE(last_value(Values{std::nullopt}), std::nullopt);
    }

    void counts_solid_points_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("today");
        QTest::addColumn<int>("solid");
        QTest::newRow("none") << 0 << true << 0;
        QTest::newRow("one, today") << 1 << true << 1;
        // The way to today's point is dashed from three points on. With two, taking one away would
        // leave no solid line at all, so both stay solid.
        QTest::newRow("two, today: all solid") << 2 << true << 2;
        QTest::newRow("three, today") << 3 << true << 2;
        QTest::newRow("three, a finished day") << 3 << false << 3;
        QTest::newRow("thirty, today") << 30 << true << 29;
    }
    void counts_solid_points() {
        QFETCH(int, points);
        QFETCH(bool, today);
        QFETCH(int, solid);
        QCOMPARE(solid_count(static_cast<std::size_t>(points), today), static_cast<std::size_t>(solid));
    }

    void builds_the_card_data() {
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("today");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<int>("solid");
        QTest::addColumn<bool>("dayRow");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("value");
        // One day per value. The first and last label come from this list and not from the values.
        const QStringList three{"2026-12-03", "2026-12-04", "2026-12-05"};
        QTest::newRow("today so far") << Values{1.0, 2.0, 3.0} << true << three << 2 << true << "3 December"
                                      << "Today so far" << "3";
        QTest::newRow("two points today: nothing dashed")
            << Values{1.0, 2.0} << true << QStringList{"2026-12-04", "2026-12-05"} << 2 << true << "4 December"
            << "Today so far" << "2";
        // The value 4.4 is written with the chart's format, so a count shows 4.
        QTest::newRow("finished days") << Values{1.0, 2.0, 4.4} << false << three << 3 << true << "3 December"
                                       << "5 December" << "4";
        QTest::newRow("one day at both ends")
            << Values{9.0} << false << QStringList{"2026-01-07"} << 1 << true << "7 January" << "7 January" << "9";
        // The day row depends on the days alone: here there is a value but no row, while the last
        // case has a row and no value.
        QTest::newRow("no days, no day row") << Values{2.0} << false << QStringList{} << 1 << false << "" << ""
                                             << "2";
        QTest::newRow("all absent: an empty plot")
            << Values{std::nullopt, std::nullopt} << true << QStringList{"2026-12-04", "2026-12-05"} << 0 << true
            << "4 December" << "Today so far" << "";
    }
    void builds_the_card() {
        QFETCH(Values, values);
        QFETCH(bool, today);
        QFETCH(QStringList, days);
        QFETCH(int, solid);
        QFETCH(bool, dayRow);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, value);
        std::vector<std::string> list;
        for (const auto& d : days) list.push_back(d.toStdString());
        // The chart is given as title, subtitle, values, format and whether the last day is today,
        // followed by the days and the plot height in px.
        const auto card = chart({"Active per day", "Source", values, Format::Count, today}, list, 78);
        QCOMPARE(q(card.title), QString("Active per day"));
        QCOMPARE(q(card.subtitle), QString("Source"));
        QCOMPARE(card.plot.solid, static_cast<std::size_t>(solid));
        QCOMPARE(card.day_row, dayRow);
        QCOMPARE(q(card.first_day), first);
        QCOMPARE(q(card.last_day), last);
        QCOMPARE(q(card.plot.last_text), value);
        // The last value and its text go together: when every value is absent, both are empty.
        QCOMPARE(card.plot.last.has_value(), !value.isEmpty());
        // The axis has its three labels even when there is nothing to plot.
        QCOMPARE(axis(card.plot).size(), 3);
    }

    void keeps_the_list_order() {
        QVERIFY(charts({}, {}, 78).empty());
        // Three formats in one list, so a card that got its neighbour's format would show in the
        // text: 0.5 must read 50%, where a count would round it.
        std::vector<Chart> list{{"a", "", {1.0}, Format::Count, false},
                                {"b", "", {0.5}, Format::Percent, false},
                                {"c", "", {2.0}, Format::Decimal, false}};
        const auto cards = charts(std::move(list), {}, 98);
        QCOMPARE(cards.size(), 3u);
        QCOMPARE(q(cards[1].title), QString("b"));
        QCOMPARE(q(cards[1].plot.last_text), QString("50%"));
        QCOMPARE(cards[2].plot.height, 98.0f);
    }

    void cuts_dashes_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<QList<QPointF>>("spans");  // from, to along the stretch, px
        // A dash is 5 px and a gap 4 px, so dashes start at 0, 9 and 18. The last one is cut at
        // the end of the stretch, 20.
        QTest::newRow("20 px") << 20.0 << QList<QPointF>{{0, 5}, {9, 14}, {18, 20}};
        QTest::newRow("4 px: one short dash") << 4.0 << QList<QPointF>{{0, 4}};
        // A dash that would start right at the end has no length and is left out. One pixel more,
        // as in the next row, gives it a length of 1.
        QTest::newRow("9 px: the second starts at the end") << 9.0 << QList<QPointF>{{0, 5}};
        QTest::newRow("10 px") << 10.0 << QList<QPointF>{{0, 5}, {9, 10}};
        QTest::newRow("nothing to dash") << 0.0 << QList<QPointF>{};
        QTest::newRow("a negative length") << -3.0 << QList<QPointF>{};
    }
    void cuts_dashes() {
        QFETCH(double, length);
        QFETCH(QList<QPointF>, spans);
        // Along a diagonal, so both coordinates move.
        const QPointF a(10, 50);
        // This direction has length 1, as 0.36 + 0.64 = 1, so a distance along it is the same
        // number of px.
        const QPointF unit(0.6, -0.8);
        // For a negative length the end point stays on the start while the length itself is passed
        // on as it is, and no dash may come back.
        const auto got = dashes(a, a + unit * std::max(length, 0.0), length);
        QCOMPARE(static_cast<qsizetype>(got.size()), spans.size());
        for (qsizetype i = 0; i < spans.size(); ++i) {
            const QPointF from = a + unit * spans[i].x();
            const QPointF to = a + unit * spans[i].y();
            // The positions are computed in floating point, so they are compared within a tiny
            // distance.
            QVERIFY2(QLineF(got[i].from, from).length() < 1e-9, qPrintable(QString::number(i)));
            QVERIFY2(QLineF(got[i].to, to).length() < 1e-9, qPrintable(QString::number(i)));
        }
    }

    void paints_area_line_and_dashes() {
        // Three points over 200 × 100 px, the last one reached by dashes.
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // All at half height, y = 50. With two solid points the line is solid from x = 0 to 100
        // and dashed from 100 to 200.
        const std::vector<Point> points{{0.0f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.5f}};
        {
            // The painter has its own block so that it has finished before the pixels are read.
            QPainter painter(&image);
            paint_plot(painter, image.size(), points, 2, QColor(255, 255, 0));
        }
        // Under the solid stretch: the faint area; under the dashed one: nothing.
        QVERIFY(std::abs(coverage(image, 50, 80) - 0.12) < 0.02);
        QCOMPARE(coverage(image, 150, 80), 0.0);
        // The solid line, 2 px around y = 50, with nothing above it.
        QVERIFY(coverage(image, 50, 49) > 0.9);
        QVERIFY(coverage(image, 50, 50) > 0.9);
        QCOMPARE(coverage(image, 50, 46), 0.0);
        // Dashes from x = 100: on at 102, off at 107, on again at 111.
        QVERIFY(coverage(image, 102, 50) > 0.9);
        QVERIFY(coverage(image, 107, 50) < 0.1);
        QVERIFY(coverage(image, 111, 50) > 0.9);
    }

    void paints_nothing_without_points_and_no_line_for_one() {
        QImage image(100, 50, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paint_plot(painter, image.size(), {}, 0, QColor(255, 255, 0));
            // One point gives neither a line nor an area, since both need a second point to reach.
            const std::vector<Point> one{{0.0f, 0.2f}};
            paint_plot(painter, image.size(), one, 1, QColor(255, 255, 0));
        }
        // Samples a grid over the image. It starts at x = 1, as the one point lies on the left
        // edge and column 0 is not part of the claim.
        for (int x = 1; x < 100; x += 7)
            for (int y = 0; y < 50; y += 5) QCOMPARE(coverage(image, x, y), 0.0);
    }

    void names_the_shown_legend_keys() {
        // The first and last entry are shown. The legend must drop the two between them, keep the
        // order, and carry each colour along with its translated text.
        const std::array<LegendEntry, 4> entries{LegendEntry{"admin.finished", 0x1b7747, true},
                                                 LegendEntry{"admin.claimed", 0xc23d27, false},
                                                 LegendEntry{"admin.stalled", 0x9a5709, false},
                                                 LegendEntry{"admin.still_going", 0x1a62bf, true}};
        const auto keys = legend(entries);
        QCOMPARE(keys.size(), 2u);
        QCOMPARE(q(keys[0].text), QString("Finished"));
        QCOMPARE(keys[1].rgb, 0x1a62bfu);
        QCOMPARE(q(keys[1].text), QString("Still going"));
        // A copy with every entry shown, which proves that the two missing names were left out by
        // the flag and not for want of a text.
        auto all = entries;
        for (auto& e : all) e.shown = true;
        QStringList names;
        for (const auto& k : legend(all)) names << q(k.text);
        QCOMPARE(names, (QStringList{"Finished", "Claimed", "Stalled", "Still going"}));
    }
};

// Painting on a QImage without text needs no GUI application, so this test runs without a display.
QTEST_GUILESS_MAIN(AdminChartsTest)
#include "tst_admin_charts.moc"

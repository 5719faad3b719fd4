/*
 * Sizes the score sheet's columns from the seat count and packs a finished Sheet into nested maps
 * and lists for QML, with one entry per round line and, inside it, one per cell.
 */
#include "protocols/augurin/src/view/sheet.h"

#include <algorithm>

#include "morvane-kit/marks/looks.h"

namespace augurin::view {

// Columns share 234 between the seats but stop at 80: two seats get 80 each, three get 78, six get
// 39. No seats counts as one, which avoids dividing by zero.
float sheet_column(std::size_t n) { return std::min(234.0f / static_cast<float>(std::max<std::size_t>(n, 1)), 80.0f); }

// From three seats on the columns always add up to 234, so the width stays at 280; two seats need
// only 206.
float sheet_width(std::size_t n) { return sheet_column(n) * static_cast<float>(n) + 20 + 26; }

QVariantMap Sheet::map() const {
    QVariantList lines_out;
    for (const auto& line : lines) {
        QVariantList cells;
        for (const auto& cell : line.cells) cells.push_back(QVariantMap{{"mark", cell.mark.map()}, {"score", cell.score}});
        lines_out.push_back(QVariantMap{{"round", line.round}, {"cells", cells}});
    }
    QVariantList names_out, totals_out;
    for (const auto& n : names) names_out.push_back(n);
    for (const auto& t : totals) totals_out.push_back(t);
    return {{"seats", static_cast<int>(seats)},
            {"column", column},
            {"wide", wide},
            {"width", width},
            {"height", height},
            {"names", names_out},
            {"lines", lines_out},
            {"totals", totals_out},
            {"total", total},
            {"made", made.map()},
            {"missed", missed.map()},
            {"madeText", made_text},
            {"missedText", missed_text},
            {"surface", morvane_kit::color(palette.surface)},
            {"line", morvane_kit::color(palette.line)},
            {"muted", morvane_kit::color(palette.muted)},
            {"ink", morvane_kit::color(palette.ink)}};
}

}  // namespace augurin::view

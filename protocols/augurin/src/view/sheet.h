#pragma once

// The score sheet beside the felt: one column per seat, one line per finished round
// with each seat's bid mark and score, the totals under a line, and a key to the marks.
// Wide (mark beside score) up to three seats, narrow (score over mark) beyond.

#include <cstdint>
#include <vector>

#include <QString>
#include <QVariantMap>

#include "morvane-kit/ui/colours.h"
#include "protocols/augurin/src/lib/records.h"
#include "protocols/augurin/src/view/faces.h"

namespace augurin::view {

struct SheetCell {
    Mark mark;
    QString score;
    bool operator==(const SheetCell&) const = default;
};

struct SheetLine {
    QString round;
    std::vector<SheetCell> cells;
    bool operator==(const SheetLine&) const = default;
};

struct Sheet {
    std::size_t seats = 0;
    float column = 80;  // q
    bool wide = true;
    float width = 46;
    float height = 0;  // at most the table's height
    std::vector<QString> names;
    std::vector<SheetLine> lines;
    std::vector<QString> totals;
    QString total;  // "Total"
    Mark made, missed;
    QString made_text, missed_text;
    morvane_kit::ui::Palette palette{};
    QVariantMap map() const;
    bool operator==(const Sheet&) const = default;
};

// The column width of n seats and the sheet's width: 126, 206, then 280 px.
float sheet_column(std::size_t n);
float sheet_width(std::size_t n);

}  // namespace augurin::view

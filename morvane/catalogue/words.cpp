/*
 * Finds the text size at which a name can wrap on its tile without breaking a word; each word is
 * measured alone, so the widest one decides.
 */
#include "morvane/catalogue/words.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>

namespace morvane::catalogue {

Words Words::of(const QString& family, int weight) {
    Words w;
    w.font_ = family.isEmpty() ? QGuiApplication::font() : QFont(family);
    w.font_.setWeight(QFont::Weight(weight));
    w.font_.setStyle(QFont::StyleNormal);
    return w;
}

double Words::width(const QString& word, int px) const {
    QFont f = font_;
    f.setPixelSize(px);
    const QFontMetricsF metrics(f);
    double sum = 0;
    // Adding up single characters leaves out the kerning between neighbours.
    for (const QChar c : word) sum += metrics.inFont(c) ? metrics.horizontalAdvance(c) : px;
    return sum;
}

int Words::size(const QString& name, double tile_width) const {
    static const QRegularExpression blanks("\\s+");
    const auto words = name.split(blanks, Qt::SkipEmptyParts);
    // On an 80 px tile a word may take 74: one that measures 78 at 11 px and 71 at 10 gives 10. A
    // blank name has no words and gets 11.
    for (int px : {11, 10, 9}) {
        bool all = true;
        for (const auto& word : words)
            if (width(word, px) > tile_width - 6) {
                all = false;
                break;
            }
        if (all) return px;
    }
    return 9;
}

}  // namespace morvane::catalogue

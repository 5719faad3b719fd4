#pragma once

// Fitting a game's name on its tile: whole words only, at the first of 11, 10 and 9
// px at which every word fits the tile less 6 px; 9 px when none does.

#include <QFont>
#include <QString>

namespace morvane::catalogue {

class Words {
public:
    // The interface's family at this weight; an empty family takes the application's.
    static Words of(const QString& family, int weight);

    // Advance width of one word at a pixel size; a character the font cannot measure
    // counts as wide as the size.
    double width(const QString& word, int px) const;
    int size(const QString& name, double tile_width) const;
    const QFont& font() const { return font_; }

private:
    QFont font_;
};

}  // namespace morvane::catalogue

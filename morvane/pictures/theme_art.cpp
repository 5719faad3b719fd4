/*
 * Builds the characters' SVG documents by pasting resource files together as text. bytes() and
 * plain() turn their arguments into an array slot, compose() fills it once, and later calls return
 * the same document. compose() wraps the inner markup of a character file in a new svg element
 * and, when a theme is given, adds the dress in a group moved to the head.
 */
#include "morvane/pictures/theme_art.h"

#include <array>
#include <mutex>

#include <QFile>
#include <QString>

namespace morvane::theme_art {

namespace {

struct Figure {
    const char* file;
    int head_x;
    int head_y;
};

// Every character's head has radius 100; the theme's dress is drawn around a head
// centred at the origin.
constexpr std::array<Figure, 3> FIGURES = {{
    {"wren", 256, 196},
    {"bramble", 256, 212},
    {"sorrel", 256, 206},
}};

// Indexed by the Theme number, so the order must match that enum.
constexpr std::array<const char*, 14> THEMES = {
    "christmas", "lunar_new_year", "ramadan", "valentines", "spring", "holi", "midsummer",
    "summer", "autumn", "halloween", "diwali", "day_of_the_dead", "thanksgiving", "winter",
};

int figure_index(int character) { return character == 0 || character == 1 ? character : 2; }
int theme_index(int theme) { return theme >= 0 && theme < 14 ? theme : 0; }

// What lies between the opening <svg ...> tag and </svg>.
QByteArray inner(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = file.readAll();
    // Looking for "<svg" first skips an XML declaration, whose own > would otherwise pass for the
    // end of the tag.
    const auto open = text.indexOf("<svg");
    const auto start = open < 0 ? -1 : text.indexOf('>', open);
    const auto end = text.lastIndexOf("</svg>");
    if (start < 0 || end < start) return {};
    return text.mid(start + 1, end - start - 1);
}

// Wren's mark gets the view box "96 26 320 320", which leaves 70 units above the head, 60 at each
// side and 50 below. A negative theme means no dress.
QByteArray compose(int figure, int theme, bool mark) {
    const Figure& f = FIGURES[static_cast<std::size_t>(figure)];
    const QString base = QStringLiteral(":/qt/qml/Morvane/assets/pictures/");
    // The mark frames the head with room for a hat; the figure leaves room above the
    // head for tall dress.
    const QByteArray box = mark ? QByteArray::number(f.head_x - 160) + " " + QByteArray::number(f.head_y - 170) + " 320 320"
                                : QByteArray("-40 -60 592 592");
    const QByteArray side = QByteArray::number(mark ? MARK_SIZE : FIGURE_SIZE);
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + box + "\" width=\"" + side +
                     "\" height=\"" + side + "\">";
    svg += inner(base + "characters/" + f.file + ".svg");
    if (theme >= 0) {
        svg += "<g transform=\"translate(" + QByteArray::number(f.head_x) + " " + QByteArray::number(f.head_y) + ")\">";
        svg += inner(base + "themes/" + THEMES[static_cast<std::size_t>(theme)] + ".svg");
        svg += "</g>";
    }
    svg += "</svg>";
    return svg;
}

}  // namespace

const QByteArray& bytes(int character, int theme, bool mark) {
    // 3 characters x 14 themes x 2 kinds, each composed on first use.
    static std::array<QByteArray, 84> documents;
    static std::array<std::once_flag, 84> once;
    const int f = figure_index(character);
    const int t = theme_index(theme);
    // Both indices are already in range here: Sorrel, theme 13, as a mark gives (2 * 14 + 13) * 2
    // + 1 = 83, the last slot.
    const std::size_t i = static_cast<std::size_t>((f * 14 + t) * 2 + (mark ? 1 : 0));
    // Threads may ask for the same document at once: one composes it and the others wait. The slot
    // is not written again, so the returned reference stays valid while the program runs.
    std::call_once(once[i], [&] { documents[i] = compose(f, t, mark); });
    return documents[i];
}

const QByteArray& plain(int character, bool mark) {
    static std::array<QByteArray, 6> documents;
    static std::array<std::once_flag, 6> once;
    const int f = figure_index(character);
    const std::size_t i = static_cast<std::size_t>(f * 2 + (mark ? 1 : 0));
    std::call_once(once[i], [&] { documents[i] = compose(f, -1, mark); });
    return documents[i];
}

}  // namespace morvane::theme_art

#pragma once

// Interface wording for kit views: the kit's text for a key, the touch rule that
// prefers a key's touch variant, and game terms in the terms language. Also the
// small shared pieces: card, pill and logo looks.

#include <cstdint>
#include <functional>

#include <QColor>
#include <QString>

#include "morvane-kit/ui/colours.h"

namespace morvane_kit::ui {

using Translator = std::function<QString(const QString&)>;

// Per thread, off when a thread starts. This client always draws in pointer mode.
void set_touch(bool on);
bool touch();

// The key wording should be looked up under in the current input mode.
QString touching(const QString& key);
// The touch variant's wording when the tables have one, else the plain key's.
QString touched(const QString& key, const Translator& translator);
// The kit's wording for the key in the current language; the key itself when missing.
QString text(const QString& key);
// A game term in the terms language; no touch rule.
QString term(const QString& key);

struct CardLook {
    double radius = 12;  // 0.75 rem
    double border_width = 1;
    QColor border;
    QColor background;
};
CardLook card(const Palette& palette);

struct PillLook {
    QString label;
    QColor text;
    QColor border;
    QColor background;
    double radius = 9999;
    double padding_x = 8;  // 0.5 rem
    double padding_y = 2;  // 0.125 rem
    double text_size = 12;  // 0.75 rem
    int weight = 600;
};
PillLook pill(const QString& label, std::uint32_t rgb);

struct LogoLook {
    double size = 0;
    double radius = 0;
};
inline LogoLook logo(double size) { return {size, 0.18 * size}; }

}  // namespace morvane_kit::ui

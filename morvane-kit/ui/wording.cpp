/*
 * Looks up interface wording and fills in the colours of cards and pills. The touch flag decides
 * which key touched() tries first, and text() runs the kit's own table through that rule, while
 * term() goes straight to the terms language.
 */
#include "morvane-kit/ui/wording.h"

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/text/text.h"

namespace morvane_kit::ui {

namespace {
thread_local bool TOUCH = false;
}

void set_touch(bool on) { TOUCH = on; }
bool touch() { return TOUCH; }

QString touching(const QString& key) { return TOUCH ? key + ".touch" : key; }

QString touched(const QString& key, const Translator& translator) {
    const QString variant = touching(key);
    const QString found = translator(variant);
    // With touch off both keys are the same, so one lookup settles it.
    if (variant == key) return found;
    // A translator signals a missing entry by returning the key it was given. For "a.b" under
    // touch, getting "a.b.touch" back means there is no variant, and "a.b" is looked up instead.
    if (found != variant) return found;
    return translator(key);
}

QString text(const QString& key) {
    return touched(key, [](const QString& k) { return QString::fromStdString(text::kit(k.toStdString())); });
}

QString term(const QString& key) {
    const std::string k = key.toStdString();
    const auto found = text::lookup(k, settings::term_locale());
    return found ? QString::fromUtf8(found->data(), static_cast<qsizetype>(found->size())) : key;
}

CardLook card(const Palette& palette) {
    CardLook c;
    c.border = color(palette.line).qcolor();
    c.background = color(palette.surface).qcolor();
    return c;
}

PillLook pill(const QString& label, std::uint32_t rgb) {
    PillLook p;
    p.label = label;
    p.text = color(rgb).qcolor();
    // Border and background are the text colour at 50% and 12% opacity.
    p.border = p.text;
    p.border.setAlphaF(0.5f);
    p.background = p.text;
    p.background.setAlphaF(0.12f);
    return p;
}

}  // namespace morvane_kit::ui

#include "morvane-kit/ui/theme.h"

#include <QJSEngine>

namespace morvane_kit::ui {

Theme* Theme::instance() {
    static Theme* theme = new Theme;  // lives for the whole run, like the windows
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    Theme* t = instance();
    QJSEngine::setObjectOwnership(t, QJSEngine::CppOwnership);
    return t;
}

void Theme::set_dark(bool on) {
    if (on == dark_) return;
    dark_ = on;
    emit changed();
}

}  // namespace morvane_kit::ui

/*
 * Keeps one theme object for C++ and QML alike and copies the dark setting from the context into
 * it, signalling only real changes.
 */
#include "morvane-kit/ui/theme.h"

#include <QJSEngine>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/apply.h"

namespace morvane_kit::ui {

Theme* Theme::instance() {
    static Theme* theme = new Theme;  // lives for the whole run, like the windows
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    Theme* t = instance();
    // Without this the QML engine could delete the object that instance() keeps handing out.
    QJSEngine::setObjectOwnership(t, QJSEngine::CppOwnership);
    return t;
}

Subscription Theme::follow(Context& context) {
    // The context is captured by reference, so it must outlive the subscription. With no theme
    // stored, the mode is light.
    const auto take = [this, &context] {
        const auto* theme = context.globals().find<settings::Theme>();
        set_dark(theme && theme->dark);
    };
    take();
    return context.globals().observe<settings::Theme>(this, take);
}

void Theme::set_dark(bool on) {
    if (on == dark_) return;
    dark_ = on;
    emit changed();
}

}  // namespace morvane_kit::ui

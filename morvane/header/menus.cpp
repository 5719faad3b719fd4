/*
 * Builds the account menu and a filter's menu as plain values, and turns a finished menu into a
 * dropdown object for QML. The row actions are wrapped by `on`, so the shell is looked up when a
 * row is chosen, not when the menu is built. The builders open nothing themselves.
 */
#include "morvane/header/menus.h"

#include <QQmlEngine>

#include "morvane/shell/shell.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"

namespace morvane::header::menus {

Menu account(shell::Shell& shell, bool operator_) {
    const auto t = [](std::string_view key) { return texts::qtranslate(key); };
    Menu menu;
    if (operator_)
        menu = std::move(menu)
                   .row(Row(t("account.admin")).on_choose(on(shell, [](shell::Shell& s) { s.show_admin(true); })))
                   .separator();
    return std::move(menu)
        .row(Row(t("account.profile")).on_choose(on(shell, [](shell::Shell& s) { s.show_own_profile(); })))
        .row(Row(t("account.settings")).on_choose(on(shell, [](shell::Shell& s) { s.show_settings(true); })))
        .row(Row(t("account.sign_out")).on_choose(on(shell, [](shell::Shell& s) { s.sign_out(); })))
        .separator()
        .row(Row(t("account.check_updates")).on_choose(on(shell, [](shell::Shell& s) { s.check_now(); })))
        .row(Row(QString::fromUtf8("morvane"))
                 .detail(QString::fromUtf8(service::app_version.data(), qsizetype(service::app_version.size())))
                 .on_choose(on(shell, [](shell::Shell& s) { s.show_whats_new(); })));
}

Menu choices(shell::Shell& shell, QString all, std::span<const filters::Option> options,
             const std::optional<std::string>& current, Pick pick) {
    // The rows' actions share one Pick instead of each copying it; the pointer held in each action
    // keeps it alive after this function has returned.
    auto shared = std::make_shared<const Pick>(std::move(pick));
    Menu menu = Menu{}.row(Row(std::move(all)).checked(!current).on_choose(on(shell, [shared](shell::Shell& s) {
        (*shared)(s, std::nullopt);
    })));
    // Each action copies o.value, since the strings behind the span may be gone when a row is
    // chosen. A current value that matches no option leaves every row unchecked, the all row too.
    for (const auto& o : options)
        menu = std::move(menu).row(Row(QString::fromStdString(o.label))
                                       .checked(current && *current == o.value)
                                       .on_choose(on(shell, [shared, value = o.value](shell::Shell& s) {
                                           (*shared)(s, value);
                                       })));
    return menu;
}

morvane_kit::dropdown::Dropdown* open(Menu menu, morvane_kit::Context& context, double anchor_width, QObject* owner) {
    auto* view = new morvane_kit::dropdown::Dropdown(std::move(menu), context, static_cast<float>(anchor_width), owner);
    // Without this, the QML engine may take over an object without a parent that an invokable
    // returns, and collect it while C++ still counts on it.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    QObject::connect(view, &morvane_kit::dropdown::Dropdown::dismissed, view, &QObject::deleteLater,
                     Qt::QueuedConnection);
    return view;
}

}  // namespace morvane::header::menus

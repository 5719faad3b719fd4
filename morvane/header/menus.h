#pragma once

// The shell's menus: one builder for every menu the header and the dashboard open,
// each row's action holding a weak handle to what it acts on, so a row chosen after
// that is gone does nothing. A menu is built afresh at each opening, so it shows the
// state of that moment.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include <QPointer>
#include <QString>

#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/dropdown_menu.h"
#include "morvane/header/filters.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::header::menus {

using morvane_kit::dropdown::Menu;
using morvane_kit::dropdown::Row;

// A row's action on `target`, through a weak handle.
template <class T, class F>
morvane_kit::dropdown::Action on(T& target, F act) {
    return [weak = QPointer<T>(&target), act = std::move(act)](morvane_kit::Context&) {
        if (T* t = weak.data()) act(*t);
    };
}

// A filter's choice: a value, or none for the all row.
using Pick = std::function<void(shell::Shell&, std::optional<std::string>)>;

// Admin and a separator for operators; Your Profile, Settings, Sign out; a separator;
// Check for updates; the product's name with the version, which leads to what's new.
Menu account(shell::Shell& shell, bool operator_);

// The all row, checked while nothing is chosen, then one row per option, checked
// when its value is the current one byte for byte.
Menu choices(shell::Shell& shell, QString all, std::span<const filters::Option> options,
             const std::optional<std::string>& current, Pick pick);

// An open menu for QML; it goes once dismissed, after the chosen row's action.
morvane_kit::dropdown::Dropdown* open(Menu menu, morvane_kit::Context& context, double anchor_width, QObject* owner);

}  // namespace morvane::header::menus

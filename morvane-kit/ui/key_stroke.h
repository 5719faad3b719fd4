#pragma once

// A key press in the names kit views match on: "enter" for Return and Enter, "tab"
// for Tab and Backtab, "escape", "up", "down", "left", "right", "space", "f10",
// "menu", and letters lower-cased.

#include <QString>

#include "morvane-kit/protocol/table.h"

namespace morvane_kit::ui {

struct KeyStroke {
    QString name;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool platform = false;
    QString text;  // what the key types, empty for keys that type nothing
    bool operator==(const KeyStroke&) const = default;
};

KeyStroke from_qt(int key, int modifiers, const QString& text);

// The same press as a table is offered it: typed text only when there is some. The
// view's keys carry no function modifier.
protocol::KeyStroke to_table(const KeyStroke& stroke);

}  // namespace morvane_kit::ui

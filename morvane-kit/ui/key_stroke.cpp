/*
 * Translates a Qt key event into the kit's stroke, then into the form a table takes. Both steps
 * are plain copies without state, and the name is settled in the first.
 */
#include "morvane-kit/ui/key_stroke.h"

#include <Qt>

namespace morvane_kit::ui {

KeyStroke from_qt(int key, int modifiers, const QString& text) {
    KeyStroke k;
    k.ctrl = modifiers & Qt::ControlModifier;
    k.alt = modifiers & Qt::AltModifier;
    k.shift = modifiers & Qt::ShiftModifier;
    k.platform = modifiers & Qt::MetaModifier;
    // Control characters are not typed text.
    if (!text.isEmpty() && text[0].isPrint()) k.text = text;
    switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: k.name = "enter"; break;
    // Shift+Tab arrives as Backtab; both share a name, so only the shift flag tells them apart.
    case Qt::Key_Tab: case Qt::Key_Backtab: k.name = "tab"; break;
    case Qt::Key_Escape: k.name = "escape"; break;
    case Qt::Key_Up: k.name = "up"; break;
    case Qt::Key_Down: k.name = "down"; break;
    case Qt::Key_Left: k.name = "left"; break;
    case Qt::Key_Right: k.name = "right"; break;
    case Qt::Key_Space: k.name = "space"; break;
    case Qt::Key_F10: k.name = "f10"; break;
    case Qt::Key_Menu: k.name = "menu"; break;
    default:
        // Uses the filtered text: Shift+A typing "A" is named "a", while a key that types nothing
        // printable and has no case above gets an empty name.
        k.name = k.text.toLower();
    }
    return k;
}

protocol::KeyStroke to_table(const KeyStroke& stroke) {
    protocol::KeyStroke out;
    out.key = stroke.name.toStdString();
    if (!stroke.text.isEmpty()) out.text = stroke.text.toStdString();
    out.control = stroke.ctrl;
    out.alt = stroke.alt;
    out.shift = stroke.shift;
    out.platform = stroke.platform;
    return out;
}

}  // namespace morvane_kit::ui

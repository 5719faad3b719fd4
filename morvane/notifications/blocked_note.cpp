/*
 * Shows badge::blocked_note() to QML as separate properties. Each getter asks for the note anew
 * and gives an empty string without one, so the view holds nothing but its opener. The permission
 * lives outside this object, and setting it sends no signal from here.
 */
#include "morvane/notifications/blocked_note.h"

#include "morvane/notifications/badge.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"

namespace morvane::badge {

BlockedNoteView::BlockedNoteView(Opener opener, QObject* parent) : ViewModel(parent), opener_(std::move(opener)) {}

bool BlockedNoteView::shown() const { return blocked_note().has_value(); }

QString BlockedNoteView::text() const {
    const auto note = blocked_note();
    return note ? texts::qtranslate(note->text_key) : QString();
}

QString BlockedNoteView::button_id() const {
    const auto note = blocked_note();
    return note ? QString::fromStdString(note->button_id) : QString();
}

QString BlockedNoteView::button_label() const {
    const auto note = blocked_note();
    return note ? texts::qtranslate(note->button_key) : QString();
}

void BlockedNoteView::open() const {
    const auto note = blocked_note();
    // The note may have gone since the button was drawn; then the press does nothing.
    if (!note) return;
    const QString address = QString::fromStdString(note->address);
    // An empty std::function tests false, which picks the desktop's own way of opening links.
    if (opener_) opener_(address);
    else service::open_link(note->address);
}

}  // namespace morvane::badge

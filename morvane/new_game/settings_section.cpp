/*
 * Fills a settings card and words the note about a hidden icon count. section() sets the title and
 * rows and remembers whether the badge switch is among them; the blocked getters then ask
 * badge::blocked_note() anew on each read, so no copy of the note can go stale here. The version
 * line at the end is separate and uses none of this.
 */
#include "morvane/new_game/settings_section.h"

#include <algorithm>

#include "morvane/notifications/badge.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"

namespace morvane::settings_view {

SettingsSection::SettingsSection(morvane_kit::Context& context, QObject* parent)
    : ViewModel(parent), rows_(context, this) {}

void SettingsSection::section(QString title, std::span<const morvane_kit::settings::Setting> settings,
                              morvane_kit::ui::Translator translate) {
    title_ = std::move(title);
    rows_.show(settings, false, std::move(translate));
    // Looks at the rows as shown, not at the settings passed in, so it has to come after show(). A
    // row keyed "badge" that is not a switch doesn't count.
    has_badge_ = std::ranges::any_of(rows_.current(), [](const auto& row) {
        return row.kind == morvane_kit::settings_view::Row::Kind::Switch && row.key == "badge";
    });
    // Comes last, so that bindings woken by it read the new title together with the matching
    // has_badge_.
    notify();
}

QString SettingsSection::blocked_text() const {
    if (!has_badge_) return {};
    const auto note = badge::blocked_note();
    return note ? texts::qtranslate(note->text_key) : QString();
}

// Needs an address as well as a note: without one the text can still show, but the button gets no
// label.
QString SettingsSection::blocked_button() const {
    if (!has_badge_) return {};
    const auto note = badge::blocked_note();
    return note && !note->address.empty() ? texts::qtranslate(note->button_key) : QString();
}

QString SettingsSection::blocked_button_id() const {
    const auto note = badge::blocked_note();
    return note ? QString::fromStdString(note->button_id) : QString();
}

// Asks for the note again at the press, so nothing opens if the permission has changed since the
// button was drawn.
void SettingsSection::openBlocked() const {
    // The address is the system's own settings page, never one the server sent.
    if (const auto note = badge::blocked_note(); note && !note->address.empty())
        service::open_link(note->address);
}

}  // namespace morvane::settings_view

namespace morvane::protocols {

QString version_line() {
    return texts::qtranslate("settings.version", {{"version", std::string(service::app_version)}});
}

}  // namespace morvane::protocols

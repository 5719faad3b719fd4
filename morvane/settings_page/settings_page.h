#pragma once

// The settings page: what it shows is read from the shell on every redraw, and every
// control calls the shell or writes the settings store through its section's rows.
// Parts without their data are left out: no player hides the beta mark, an unknown
// e-mail choice hides its row, an unknown or unsupported push state hides the push row.

#include <optional>

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "morvane-kit/base/view_model.h"
#include "morvane/new_game/settings_section.h"
#include "morvane/settings_page/push.h"

namespace morvane_kit {
class Context;
}
namespace morvane::shell {
class Shell;
}

namespace morvane::settings_page {

class SettingsPage : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(bool betaShown READ beta_shown NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signed_in NOTIFY changed)
    Q_PROPERTY(morvane::settings_view::SettingsSection* app READ app CONSTANT)
    Q_PROPERTY(morvane::settings_view::SettingsSection* notifications READ notifications CONSTANT)
    Q_PROPERTY(morvane::settings_view::SettingsSection* pushKinds READ push_kinds CONSTANT)
    Q_PROPERTY(morvane::settings_view::SettingsSection* aiOpponents READ ai_opponents CONSTANT)
    Q_PROPERTY(morvane::settings_view::SettingsSection* updates READ updates CONSTANT)
    Q_PROPERTY(bool pushShown READ push_shown NOTIFY changed)
    Q_PROPERTY(QString pushHint READ push_hint NOTIFY changed)
    Q_PROPERTY(bool pushSwitchShown READ push_switch_shown NOTIFY changed)
    Q_PROPERTY(bool pushOn READ push_on NOTIFY changed)
    Q_PROPERTY(bool pushEnabled READ push_enabled NOTIFY changed)
    Q_PROPERTY(bool pushKindsShown READ push_kinds_shown NOTIFY changed)
    Q_PROPERTY(bool emailsShown READ emails_shown NOTIFY changed)
    Q_PROPERTY(bool emailsOn READ emails_on NOTIFY changed)
    Q_PROPERTY(bool notesOpen READ notes_open NOTIFY changed)
    Q_PROPERTY(QString notesToggle READ notes_toggle NOTIFY changed)
    Q_PROPERTY(QVariantList notes READ notes NOTIFY changed)
    Q_PROPERTY(bool aiShown READ ai_shown NOTIFY changed)
    Q_MOC_INCLUDE("morvane/new_game/settings_section.h")
public:
    SettingsPage(shell::Shell& shell, morvane_kit::Context& context, QObject* parent = nullptr);

    QVariantMap words() const;
    bool beta_shown() const;
    bool signed_in() const;
    settings_view::SettingsSection* app() { return &app_; }
    settings_view::SettingsSection* notifications() { return &notifications_; }
    settings_view::SettingsSection* push_kinds() { return &push_kinds_; }
    settings_view::SettingsSection* ai_opponents() { return &ai_opponents_; }
    settings_view::SettingsSection* updates() { return &updates_; }
    std::optional<PushRow> push() const;
    bool push_shown() const { return push().has_value(); }
    QString push_hint() const;
    bool push_switch_shown() const { const auto r = push(); return r && r->has_switch; }
    bool push_on() const { const auto r = push(); return r && r->on; }
    bool push_enabled() const { const auto r = push(); return r && r->enabled; }
    bool push_kinds_shown() const;
    bool emails_shown() const;
    bool emails_on() const;
    // Folded or not, kept while the shell lives, across closing and opening the page.
    bool notes_open() const { return notes_open_; }
    QString notes_toggle() const;
    QVariantList notes() const;
    bool ai_shown() const;

    Q_INVOKABLE void back();
    Q_INVOKABLE void setPush(bool on);
    Q_INVOKABLE void setGameEmails(bool on);
    Q_INVOKABLE void toggleNotes();
    Q_INVOKABLE void checkNow();

private:
    // Titles are worded once per language; the rows follow the store by themselves.
    void word_sections();

    QPointer<shell::Shell> shell_;
    morvane_kit::Context* context_;
    settings_view::SettingsSection app_;
    settings_view::SettingsSection notifications_;
    settings_view::SettingsSection push_kinds_;
    settings_view::SettingsSection ai_opponents_;
    settings_view::SettingsSection updates_;
    bool notes_open_ = false;
};

void register_qml_types();

}  // namespace morvane::settings_page

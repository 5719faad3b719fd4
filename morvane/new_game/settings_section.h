#pragma once

// One card of settings: a title and a row per setting, worded by the caller's
// translator (the kit's for the app settings, the program's or a game's for their
// own). Under the icon-count switch it shows why the system hides the count, when it
// does. Also the version line of the settings page and the sign-in window.

#include <span>
#include <vector>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/settings_rows.h"
#include "morvane-kit/ui/wording.h"

namespace morvane::settings_view {

class SettingsSection : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that shows the settings")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(morvane_kit::settings_view::SettingsRows* rows READ rows CONSTANT)
    Q_PROPERTY(QString blockedText READ blocked_text NOTIFY changed)
    Q_PROPERTY(QString blockedButton READ blocked_button NOTIFY changed)
    Q_PROPERTY(QString blockedButtonId READ blocked_button_id NOTIFY changed)
    Q_MOC_INCLUDE("morvane-kit/ui/settings_rows.h")
public:
    explicit SettingsSection(morvane_kit::Context& context, QObject* parent = nullptr);

    // The card's title and rows; the rows follow the store from then on.
    void section(QString title, std::span<const morvane_kit::settings::Setting> settings,
                 morvane_kit::ui::Translator translate);

    QString title() const { return title_; }
    morvane_kit::settings_view::SettingsRows* rows() { return &rows_; }
    // Empty unless the section has the icon-count switch and the system hides the count.
    QString blocked_text() const;
    QString blocked_button() const;
    QString blocked_button_id() const;
    Q_INVOKABLE void openBlocked() const;

private:
    QString title_;
    bool has_badge_ = false;
    morvane_kit::settings_view::SettingsRows rows_;
};

}  // namespace morvane::settings_view

namespace morvane::protocols {

// "Version 0.39.0" in the player's language.
QString version_line();

}  // namespace morvane::protocols

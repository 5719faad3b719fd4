/*
 * Builds the view model QML binds to for the settings page. The constructor words five sections
 * from the constant tables, then listens to two signals: the shell's changes make QML read the
 * properties again, and an invalidated context also words the section titles anew. The getters
 * compute their answer from the shell's session at each read, and the commands go to the shell,
 * whose next change brings the result back. The one piece of state kept here is whether the
 * release notes are unfolded.
 */
#include "morvane/settings_page/settings_page.h"

#include <QtQml/qqml.h>

#include "morvane-kit/base/context.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/wording.h"
#include "morvane/notifications/settings.h"
#include "morvane/settings_page/tables.h"
#include "morvane/shell/shell.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"
#include "morvane/update/update_views.h"
#include "morvane/update/whats_new.h"

namespace morvane::settings_page {

namespace {

QString t(std::string_view key) { return texts::qtranslate(key); }

// The app's own texts first, then the kit's: the shared rows are worded by the kit.
QString word(const QString& key) {
    // One UTF-8 copy of the key serves both lookups.
    const std::string k = key.toStdString();
    // The length is passed along, so the conversion does not depend on a terminating zero.
    if (auto text = texts::try_translate(morvane_kit::text::language(), k)) return QString::fromUtf8(text->data(), qsizetype(text->size()));
    return QString::fromStdString(morvane_kit::text::kit(k));
}

}  // namespace

SettingsPage::SettingsPage(shell::Shell& shell, morvane_kit::Context& context, QObject* parent)
    : ViewModel(parent),
      shell_(&shell),
      context_(&context),
      app_(context, this),
      notifications_(context, this),
      push_kinds_(context, this),
      ai_opponents_(context, this),
      updates_(context, this) {
    // The titles are handed to the sections as finished strings, so they are set once before any
    // signal arrives.
    word_sections();
    connect(&shell, &ViewModel::changed, this, [this] { notify(); });
    // A plain notify would refresh words() but leave the section titles in the old wording, so
    // they are replaced first.
    connect(&context, &morvane_kit::Context::invalidated, this, [this] {
        word_sections();
        notify();
    });
}

void SettingsPage::word_sections() {
    app_.section(t("settings.app"), APP, word);
    // Six languages leave their caption no room beside them: that row is stacked.
    std::vector<morvane_kit::settings_view::SettingsRows::Entry> entries;
    // The test compares addresses, not keys: a row is stacked only if its entry in APP was built
    // from the very object ks::LANGUAGE, and a copy of that definition would lose the stacking.
    for (const auto& setting : APP) entries.push_back({setting, {}, setting.choices == &ks::LANGUAGE, word});
    // The app section's rows are given a second time here because section() takes no stacking
    // flag, while these entries carry one for each row.
    app_.rows()->show(std::move(entries));
    notifications_.section(t("settings.notifications"), notify::settings::NOTIFICATIONS, word);
    push_kinds_.section(t("settings.push_kinds"), PUSH, word);
    ai_opponents_.section(t("settings.ai_opponents"), WREN, word);
    updates_.section(t("settings.updates"), UPDATES, word);
}

// The whole map is built again at each read, so a change of language needs no more than a notify
// to reach these texts.
QVariantMap SettingsPage::words() const {
    const QString version = QString::fromUtf8(service::app_version.data(), qsizetype(service::app_version.size()));
    return {
        {"title", t("settings.title")},
        {"back", t("settings.back")},
        {"beta", t("settings.beta_tester")},
        {"push", t("settings.push")},
        {"emails", t("settings.game_emails")},
        {"emailsHint", t("settings.game_emails.hint")},
        {"notesTitle", t("whats_new.settings")},
        {"notesVersion", texts::qtranslate("whats_new.version", {texts::Named("version", service::app_version)})},
        {"checkUpdates", t("account.check_updates")},
        {"checkNow", t("update.check_now")},
        {"versionLine", protocols::version_line()},
        {"gameMenuHint", word(morvane_kit::ui::touching(QStringLiteral("game_menu.hint")))},
        {"version", version},
    };
}

// False without a player, so signing out hides the mark.
bool SettingsPage::beta_shown() const {
    if (!shell_) return false;
    const auto& me = shell_->session().own_player;
    return me && me->beta_tester;
}

bool SettingsPage::signed_in() const { return shell_ && shell_->session().own_player.has_value(); }

// Only whether a push key exists matters, not its value. Available with a key, no failure and
// nothing in flight gives the usual hint and a switch that is off and can be pressed.
std::optional<PushRow> SettingsPage::push() const {
    if (!shell_) return std::nullopt;
    const auto& s = shell_->session();
    return push_row(s.push_state, shell_->push_key().has_value(), s.push_failed, s.push_busy);
}

// An empty string stands for no row; pushShown tells QML whether to draw one.
QString SettingsPage::push_hint() const {
    const auto row = push();
    return row ? t(row->hint) : QString();
}

bool SettingsPage::push_kinds_shown() const {
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function.
    return shell_ && settings_page::push_kinds_shown(shell_->session().push_state);
}

bool SettingsPage::emails_shown() const { return shell_ && shell_->session().game_emails.has_value(); }

// False both for a choice of off and for an unknown one; emails_shown() tells the two apart.
bool SettingsPage::emails_on() const { return shell_ && shell_->session().game_emails.value_or(false); }

QString SettingsPage::notes_toggle() const { return t(notes_open_ ? "whats_new.hide" : "whats_new.show"); }

QVariantList SettingsPage::notes() const {
    // Folded notes give an empty list, so the release rows are built only while they are open.
    if (!notes_open_) return {};
    return update::release_rows(whats_new::own(morvane_kit::text::language()));
}

bool SettingsPage::ai_shown() const { return shell_ && shell_->session().seats_ai_opponent; }

void SettingsPage::back() {
    if (shell_) shell_->show_settings(false);
}

void SettingsPage::setPush(bool on) {
    // Nothing is stored on the page: pushOn follows the session's push state, not the switch that
    // was pressed.
    if (shell_) shell_->set_push(on);
}

void SettingsPage::setGameEmails(bool on) {
    if (shell_) shell_->set_game_emails(on);
}

void SettingsPage::toggleNotes() {
    notes_open_ = !notes_open_;
    // The shell knows nothing of this flag and sends no change for it, so the page has to notify
    // by itself.
    notify();
}

void SettingsPage::checkNow() {
    if (shell_) shell_->check_now();
}

void register_qml_types() {
    // The static's initialiser runs once however often this is called, so the type is registered a
    // single time.
    static const bool done = [] {
        // QML can name the type and read its properties but cannot construct one, since the
        // constructor needs a shell and a context.
        qmlRegisterUncreatableType<SettingsPage>("Morvane", 1, 0, "SettingsPageView", "made by the shell");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::settings_page

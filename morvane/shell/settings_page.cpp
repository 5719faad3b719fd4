// The shell's side of the settings page: the settings document kept in step with the
// server, web push on this device, the game e-mails choice, and what the update state
// takes from the shell on every settle.

#include "morvane-api/log/logging.h"
#include "morvane-api/types/push_key.h"
#include "morvane-api/types/settings_document.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/settings/store.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/settings_page/tables.h"
#include "morvane/shell/shell.h"
#include "morvane/update/screen.h"

namespace morvane::shell {

namespace {

namespace ks = morvane_kit::settings;
namespace log = morvane_api::log;
using morvane_api::client::Result;

constexpr std::string_view target = "morvane::shell";

}  // namespace

void Shell::make_settings_page() {
    settings_page_ = std::make_unique<settings_page::SettingsPage>(*this, *context_);
    // Every way to the update screen leaves the what's-new page and asks for fresh notes.
    connect(update_.get(), &update::Update::opened, this, [this] {
        session_.whats_new_shown = false;
        fetch_app_notes();
        notify();
    });
}

void Shell::settle_updates() {
    const auto* store = context_->globals().find<ks::Store>();
    // The switch is the player's own, so it is read only while a player is current.
    if (store && store->player) update_->pass_quiet(ks::toggle(settings_page::QUIET_UPDATES, *context_));
    const bool outdated = client_.app_outdated();
    // An outdated app gets the new version without a click; the screen shows itself.
    if (outdated) update_->start_needed_download();
    auto needing = update::needing(game_types_, outdated, [this](const types::GameType& type) {
        return type_title(QString::fromStdString(type.key));
    });
    if (needing != update_needing_) {
        update_needing_ = needing;
        update_screen_->set_game_types(std::move(needing));
    }
}

// ---- the settings document

void Shell::fetch_settings() {
    if (!session_.own_player || !client_.has_token()) return;
    const std::string player = session_.own_player->id;
    run(session_.settings_fetch_task, client_.settings(), [this, player](Result<types::Settings> answer) {
        // A failure, or a document that does not read, leaves the store as it is.
        if (answer && session_.own_player && session_.own_player->id == player) {
            const auto held = context_->globals().get<ks::Store>().revision(player);
            if (types::fetched_is_new(*answer, held))
                ks::fetched(player, std::move(answer->document), answer->revision, *context_);
        }
        send_settings();
        reload_owed(session_.settings_fetch_task, &Shell::fetch_settings);
    });
}

void Shell::send_settings() {
    auto& s = session_;
    // One upload at a time: changes made meanwhile go out once its answer is in.
    if (s.settings_send_task.running() || !s.own_player || !client_.has_token()) return;
    const auto* store = context_->globals().find<ks::Store>();
    if (!store) return;
    auto pending = store->pending(s.own_player->id);
    if (!pending) return;
    const std::string player = s.own_player->id;
    auto call = client_.send_settings(*pending);
    run(s.settings_send_task, std::move(call), [this, player, sent = std::move(*pending)](Result<types::Settings> answer) {
        // Refused or unreachable: the changes stay pending for the next try.
        if (!answer) return;
        ks::sent(player, sent, std::move(answer->document), answer->revision, *context_);
    });
}

// ---- web push and game e-mails

void Shell::check_push() {
    // The desktop has no web push: the check ends at once, brings no key and sends nothing.
    session_.push_state = settings_page::PushState::Unsupported;
    session_.push_busy = false;
    notify();
}

void Shell::set_push(bool on) {
    if (on && !push_key_) {
        check_push();
        return;
    }
    session_.push_busy = true;
    session_.push_failed = false;
    notify();
    // No subscription to make or drop here, so the switch has succeeded already.
    session_.push_failed = false;
    check_push();
}

void Shell::set_game_emails(bool on) {
    auto& s = session_;
    if (!s.own_player) return;
    const auto before = s.game_emails;
    s.game_emails = on;
    notify();
    const std::string player = s.own_player->id;
    // Not kept in a slot: each press runs to its end and the last answer decides.
    auto* task = new TaskContext();
    task->setParent(this);
    client_.set_game_emails(on).then(task, [this, task, player, before](Result<types::GameEmails> answer) {
        task->deleteLater();
        if (!session_.own_player || session_.own_player->id != player) return;
        if (answer) {
            session_.game_emails = answer->game_emails;
        } else {
            session_.game_emails = before;
            fail(answer.error());
        }
        notify();
    });
}

// ---- the update screen's notes

void Shell::fetch_app_notes() {
    if (notes_task_.running()) return;
    run(notes_task_, client_.app_changes(),
        [this](Result<std::optional<std::vector<types::Release>>> answer) {
            if (answer) {
                app_notes_ = std::move(*answer);
            } else if (log::enabled(log::Level::info)) {
                log::write({log::Level::info, target, "app notes not read", {{"error", answer.error().text()}}, __FILE__});
            }
            update_screen_->set_server_notes(app_notes_);
            notify();
        });
}

}  // namespace morvane::shell

// The pages the shell hosts as views of their own. Opening one only sets a flag; each
// settle makes the views the state calls for, drops those it no longer does and wires
// each new view's events to the shell. A view keeps its own state while it stays.

#include <algorithm>
#include <string>
#include <variant>

#include "morvane-api/log/logging.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/contact_requests.h"
#include "morvane/admin/invite_requests.h"
#include "morvane/admin/tables.h"
#include "morvane/friends/find_player.h"
#include "morvane/friends_strip/strip.h"
#include "morvane/shell/shell.h"
#include "morvane/sign_in/sign_in_methods.h"
#include "morvane/sign_in/sign_in_window.h"
#include "morvane/start/smoke.h"
#include "morvane/texts/errors.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
constexpr std::string_view target = "morvane::shell";

}  // namespace

void Shell::sync_views() {
    // The table's order: the friends search, the friends page, the admin view, the
    // operators' request views, the profile page, the sign-in window, then the sign-in
    // methods of the settings page.
    sync_friend_search();
    sync_friends();
    sync_admin();
    sync_request_views();
    sync_profile();
    sync_sign_in_window();
    sync_sign_in_methods();
    sync_finder();
}

// ---- the friends search of the dashboard's strip

void Shell::sync_friend_search() {
    auto& s = session_;
    // Friends other than the player's own record, which the strip never shows.
    const bool wanted = s.own_player && std::ranges::count_if(s.circle.friends, [&](const types::Friend& f) {
                                            return f.id != s.own_player->id;
                                        }) >= 11;
    if (!wanted)
        s.friends_search.reset();  // its text goes with it
    else if (!s.friends_search)
        s.friends_search.emplace();
}

void Shell::set_friends_search(QString text) {
    auto& s = session_;
    if (!s.friends_search || *s.friends_search == text) return;
    s.friends_search = std::move(text);
    notify();
}

// ---- the admin page

void Shell::sync_admin() {
    auto& s = session_;
    const bool operator_in = s.own_player && s.own_player->admin;
    if (!operator_in || !s.admin_shown) {
        // A page asked for by someone without the mark closes.
        s.admin_shown = false;
        retire(s.admin_view);
        return;
    }
    if (!s.admin_view) {
        auto made = std::make_unique<admin::Admin>(client_, s.admin_section);
        auto* raw = made.get();
        s.admin_view.view = std::move(made);
        s.admin_view.subscriptions.push_back(on(raw, &admin::Admin::failed, this, [this, raw](const admin::Failed& e) {
            if (session_.admin_view.holds(raw)) admin_refused(e.error);
        }));
        s.admin_view.subscriptions.emplace_back(connect(raw, &ViewModel::changed, this, &ViewModel::notify));
        // The page shows the request cards too: read them afresh with each opening.
        if (auto* invites = s.invite_requests_view.as<invite_requests::InviteRequests>()) invites->load();
        if (auto* contacts = s.contact_requests_view.as<contact_requests::ContactRequests>()) contacts->load();
    }
    // The names the operator gives the game types, kept in step with the catalogue.
    std::vector<admin::Known> known;
    known.reserve(game_types_.size());
    for (const auto& type : game_types_)
        known.push_back(admin::known(type, type_title(QString::fromStdString(type.key)).toStdString()));
    s.admin_view.as<admin::Admin>()->set_known(std::move(known));
}

// ---- the operators' request views

void Shell::sync_request_views() {
    auto& s = session_;
    if (!s.own_player || !s.own_player->admin) {
        s.invite_requests = nullptr;
        s.contact_requests = nullptr;
        retire(s.invite_requests_view);
        retire(s.contact_requests_view);
        return;
    }
    // Each loads at once; its card function is cleared together with it, so a card
    // never outlives its view.
    const auto make = [this]<class View>(ChildView& held, auto& card) {
        if (held) return;
        auto made = std::make_unique<View>(client_, *wall_clock_);
        auto* raw = made.get();
        held.view = std::move(made);
        held.subscriptions.push_back(on(raw, &View::refused, this, [this, raw, &held](const admin::Failed& e) {
            if (held.holds(raw)) admin_refused(e.error);
        }));
        held.subscriptions.emplace_back(connect(raw, &ViewModel::changed, this, &ViewModel::notify));
        card = [raw](bool operator_flag) { return raw->card(operator_flag); };
    };
    make.operator()<invite_requests::InviteRequests>(s.invite_requests_view, s.invite_requests);
    make.operator()<contact_requests::ContactRequests>(s.contact_requests_view, s.contact_requests);
}

// ---- the sign-in window

void Shell::sync_sign_in_window() {
    const auto& s = session_;
    // Not while a kept sign-in is read or used, so that "Signing in…" shows meanwhile.
    // While the device has players to offer, the "Who is playing?" page stays.
    const bool wanted = !s.own_player && !s.sign_in_task.running() && !s.kept_sign_in && !client_.has_token() &&
                        known_players_.empty();
    if (!wanted) {
        sign_in_window_subscriptions_.clear();
        retire(std::move(sign_in_window_));
        return;
    }
    if (sign_in_window_) return;
    sign_in_window::SignInWindow::Setup setup;
    setup.wall_clock = wall_clock_;
    auto made = std::make_unique<sign_in_window::SignInWindow>(Client(client_).without_sign_in(), std::move(setup));
    auto* raw = made.get();
    if (!std::exchange(sign_in_stage_taken_, true))
        if (auto stage = sign_in_stage()) raw->stage(*stage);
    sign_in_window_ = std::move(made);
    sign_in_window_subscriptions_.emplace_back(connect(
        raw, &sign_in_window::SignInWindow::signed_in, this,
        [this, raw](const sign_in_window::SignedIn& given) {
            if (sign_in_window_.get() != raw) return;
            signed_in_from_window(given);
        },
        Qt::QueuedConnection));
    sign_in_window_subscriptions_.emplace_back(connect(raw, &ViewModel::changed, this, &ViewModel::notify));
    if (log::enabled(log::Level::info)) log::write({log::Level::info, target, "sign-in window opened", {}, __FILE__});
}

// ---- the sign-in methods of the settings page

void Shell::sync_sign_in_methods() {
    auto& s = session_;
    if (!s.own_player || !s.settings_shown) {
        retire(s.sign_in_methods);
        return;
    }
    if (s.sign_in_methods) return;
    auto made = std::make_unique<sign_in_methods::SignInMethods>(client_);
    auto* raw = made.get();
    s.sign_in_methods.view = std::move(made);
    s.sign_in_methods.subscriptions.emplace_back(connect(raw, &ViewModel::changed, this, &ViewModel::notify));
    raw->load();
}

// ---- the new-game form's find-player panel

void Shell::sync_finder() {
    auto& s = session_;
    if (!s.own_player) {
        retire(s.find_player);
        return;
    }
    if (!s.find_player) {
        auto made = std::make_unique<find_player::FindPlayer>(client_, context_, *timers_);
        auto* raw = made.get();
        s.find_player.view = std::move(made);
        auto& subs = s.find_player.subscriptions;
        subs.push_back(on(raw, &find_player::FindPlayer::seated, this, [this, raw](const find_player::Seated& e) {
            if (session_.find_player.holds(raw)) seated_player(find_player::sought(e));
        }));
        subs.push_back(on(raw, &find_player::FindPlayer::failed, this, [this, raw](const beta_invites::Failed& e) {
            if (session_.find_player.holds(raw)) view_failed(e.error);
        }));
        subs.emplace_back(connect(raw, &ViewModel::changed, this, &ViewModel::notify));
    }
    // The panel names the game types a found player plays as the player does.
    s.find_player.as<find_player::FindPlayer>()->set_known(type_names());
}

// ---- views let go of

// A dropped view's page may still bind to it: deleting the view would re-run those
// bindings against null. It stays until the window has had the changed() that takes
// its page away (queued before this deletion), then goes.
void Shell::retire(std::unique_ptr<QObject> view) {
    if (!view) return;
    QObject* raw = view.get();
    retired_.push_back(std::move(view));
    notify();
    QMetaObject::invokeMethod(
        this, [this, raw] { std::erase_if(retired_, [raw](const auto& held) { return held.get() == raw; }); },
        Qt::QueuedConnection);
}

// ---- failures and notices of the hosted views

void Shell::view_failed(const Error& error) {
    if (!signs_out(error)) session_.error_toast = QString::fromStdString(errors::text(error));
    notify();
}

void Shell::inform(const QString& text) {
    session_.info_toasts.push_back(text);
    notify();
}

std::vector<std::pair<std::string, std::string>> Shell::type_names() const {
    std::vector<std::pair<std::string, std::string>> names;
    names.reserve(game_types_.size());
    for (const auto& type : game_types_)
        names.emplace_back(type.key, type_title(QString::fromStdString(type.key)).toStdString());
    return names;
}

}  // namespace morvane::shell

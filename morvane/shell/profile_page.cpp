// The profile page in the shell: one view for the profile shown, kept while the same
// showing of the same profile is wanted, made anew when either changes, dropped when
// none is wanted or nobody is signed in. Its eight subscriptions live beside it; each
// handler checks that the view which raised the event is still the one held.

#include <algorithm>
#include <ranges>

#include "morvane/profile/profile_page.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

namespace {

// What the shell knows around the page, as it holds it now.
profile::Surroundings surroundings_of(const Shell& shell) {
    const auto& s = shell.session();
    profile::Surroundings out;
    if (s.own_player) out.me = *s.own_player;
    for (const auto& type : shell.all_game_types()) {
        const auto* logo = shell.logos().get(type.logo);
        out.known.push_back({type.key, shell.type_title(QString::fromStdString(type.key)).toStdString(),
                             logo ? *logo : nullptr, type.max_players == 1});
    }
    out.games = s.games;
    out.online_ids.insert(s.online.begin(), s.online.end());
    for (const auto& b : s.circle.blocked) out.blocked_ids.push_back(b.id);
    return out;
}

// Whether a game's standing for the page is the same: the games together and whose
// turn it is there.
bool same_game(const types::Game& a, const types::Game& b) {
    return a.id == b.id && a.game_type == b.game_type && a.sequence == b.sequence && a.updated_at == b.updated_at &&
           std::ranges::equal(a.players_on_turn(), b.players_on_turn());
}

// Handing the page equal surroundings would only redraw it, and its redraw redraws the
// shell: so only a change is handed on.
bool same(const profile::Surroundings& a, const profile::Surroundings& b) {
    const auto same_known = [](const profile::Known& x, const profile::Known& y) {
        return x.key == y.key && x.name == y.name && x.logo == y.logo && x.solo == y.solo;
    };
    return a.me == b.me && std::ranges::equal(a.known, b.known, same_known) &&
           std::ranges::equal(a.games, b.games, same_game) && a.online_ids == b.online_ids &&
           a.blocked_ids == b.blocked_ids;
}

}  // namespace

const profile::ProfilePage* Shell::current_profile_page() const {
    const auto& s = session_;
    const auto* page = s.profile_view.as<profile::ProfilePage>();
    if (!page || !s.profile_who || !(page->who() == *s.profile_who) || s.profile_view_shown != s.profile_shown)
        return nullptr;
    return page;
}

void Shell::sync_profile() {
    auto& s = session_;
    auto& held = s.profile_view;
    if (!s.own_player || !s.profile_who) {
        drop_profile_page();
        s.choosing_name = false;  // the editor it asked for has no page to open in
        return;
    }
    const auto* page = current_profile_page();
    if (!page) {
        profile::ProfilePage::Setup setup;
        setup.inform = [this](const QString& text) { inform(text); };
        // Back from the preview shows the own profile; from any other profile it leaves.
        setup.back = [this, preview = s.profile_who->kind == Who::Kind::Preview] {
            show_profile(preview ? std::optional(Who::own()) : std::nullopt);
        };
        setup.now = [clock = wall_clock_] { return clock->now(); };
        // Made before the last one goes, so that the window never sees the new view
        // where the old one was.
        auto made = std::make_unique<profile::ProfilePage>(client_, *s.profile_who, *context_, std::move(setup));
        auto* raw = made.get();
        drop_profile_page();
        held.view = std::move(made);
        s.profile_view_shown = s.profile_shown;
        using P = profile::ProfilePage;
        auto& subs = held.subscriptions;
        const auto holds = [this, raw] { return session_.profile_view.holds(raw); };
        subs.push_back(on(raw, &P::failed, this, [this, holds](const Error& error) {
            if (holds()) view_failed(error);
        }));
        subs.push_back(on(raw, &P::named, this, [this, holds](const QString& name) {
            if (holds()) renamed(name.toStdString());
        }));
        subs.push_back(on(raw, &P::pictured, this,
                          [this, holds](const QString& path, const std::optional<std::string>& player_id) {
                              if (holds()) pictured(player_id, path.toStdString());
                          }));
        subs.push_back(on(raw, &P::preview, this, [this, holds] {
            if (holds()) show_profile(Who::preview());
        }));
        subs.push_back(on(raw, &P::unfriend, this, [this, holds](const QString& id) {
            if (holds()) remove_friend(id.toStdString());
        }));
        subs.push_back(on(raw, &P::block_player, this, [this, holds](const QString& id) {
            if (holds()) block_player(id.toStdString());
        }));
        subs.push_back(on(raw, &P::unblock_player, this, [this, holds](const QString& id) {
            if (holds()) unblock_player(id.toStdString());
        }));
        subs.emplace_back(connect(raw, &ViewModel::changed, this, &ViewModel::notify));
        raw->set_surroundings(surroundings_of(*this));
    } else if (auto around = surroundings_of(*this); !same(around, page->surroundings())) {
        held.as<profile::ProfilePage>()->set_surroundings(std::move(around));
    }
    // "Choose a name" opens the own profile's name editor, once.
    auto* shown = held.as<profile::ProfilePage>();
    if (std::exchange(s.choosing_name, false) && shown->is_own())
        shown->rename(QString::fromStdString(s.own_player->name));
}

void Shell::drop_profile_page() {
    // The window may still read it until its next drawing lets go of it.
    retire(session_.profile_view);
}

}  // namespace morvane::shell

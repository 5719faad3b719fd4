// Following the live channel: the event loop, the refusal loop, what each event does
// to the shell, and the two-minute refresh.

#include <algorithm>

#include "morvane-api/log/logging.h"
#include "morvane-kit/settings/store.h"
#include "morvane/dashboard/own_names.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::shell {

namespace {

namespace live = morvane_api::live;
using namespace std::chrono_literals;

constexpr auto refresh_every = 120s;

}  // namespace

// Runs for sign-in and sign-out alike, by whether own_player is set. Without a player it drops
// both loops and the typist and opens nothing, so own_player has to be settled before the call.
void Shell::listen() {
    auto& s = session_;
    if (!s.own_player) {
        s.listen_task.clear();
        s.refusals_task.clear();
        s.typist.reset();
        return;
    }
    auto channel = client_.live(live_timing_);
    // The old channel goes with its task: its queue closes and its connection ends.
    TaskContext* events = s.listen_task.start();
    set_typist(channel.typist());
    channel.listen(events, [this](live::LiveEvent event) { hear(event); });

    TaskContext* refusals = s.refusals_task.start();
    // The callback holds a shared pointer to its own watch, because nothing else keeps the watch
    // once this method returns. The number it receives is ignored: a change of any value reloads
    // the game types.
    auto watch = std::make_shared<morvane_api::runtime::WatchReceiver>(client_.update_refusals());
    watch->on_change(refusals, [this, watch](std::uint64_t) { load_game_types(); });
}

void Shell::enter() {
    session_.refresh_timer = timers_->every(refresh_every, [this] { refresh("timer"); });
}

void Shell::hear(const live::LiveEvent& event) {
    // The friends page hears each event after the shell's own steps, whichever ends it.
    struct Then {
        Shell* shell;
        const live::LiveEvent& event;
        ~Then() { shell->friends_heard(event); }
    } then{this, event};
    auto& s = session_;
    auto* screen = open_screen();
    using E = live::LiveEvent;
    if (std::holds_alternative<E::Connected>(event.kind)) {
        s.offline = false;
        // When arrival_loads is set, this connection clears it and skips the three reloads; a
        // later connection finds it false and reloads settings, games and circle.
        if (!std::exchange(s.arrival_loads, false)) {
            reload(s.settings_fetch_task, &Shell::fetch_settings);
            reload(s.games_task, &Shell::load_games);
            reload(s.circle_task, &Shell::load_circle);
        }
        if (screen) screen->fetch();
        notify();
        return;
    }
    if (std::holds_alternative<E::Disconnected>(event.kind)) {
        s.offline = true;
        // Cleared so that the next connection reloads everything, since events may have been
        // missed while the channel was down.
        s.arrival_loads = false;
        set_online({});
        s.here.clear();
        if (screen) screen->set_here({});
        notify();
        return;
    }
    if (std::holds_alternative<E::SignedOut>(event.kind)) {
        // Once: a channel that keeps refusing finds nobody signed in the next time.
        if (client_.has_token()) {
            forget_me();
            load_players();
        }
        s.load_failure = texts::qtranslate("error.signed_out");
        notify();
        return;
    }
    const auto* hinted = std::get_if<E::Hint>(&event.kind);
    if (!hinted) return;
    using H = live::Hint;
    const auto& kind = hinted->hint.kind;
    if (const auto* g = std::get_if<H::Game>(&kind)) {
        // The sequence is noted before the comparison, so this very hint counts in it. A load
        // already running is not started a second time from here.
        s.hints.note(g->game_id, g->sequence);
        if (screen) screen->version_check(*g);
        if (!s.games_task.running() && s.hints.behind(s.games, s.other_games)) load_games();
    } else if (const auto* d = std::get_if<H::GameDeleted>(&kind)) {
        s.hints.forget(d->game_id);
        // Has to come before remove_game: the toast takes its names from the game's entry in
        // s.games and is not shown when the entry is gone.
        if (d->reason) tell_ended_invitation(d->game_id, *d->reason, d->player_id);
        remove_game(d->game_id);
        if (screen && screen->game_id() == d->game_id) {
            // release empties the session's pointer at once, while deleteLater leaves the object
            // alive until control is back in the event loop, so code still running in the screen
            // can finish.
            if (auto* old = s.game_screen.release()) old->deleteLater();
            if (!d->reason && deletion::tells_closed(d->game_id, s.answered))
                s.info_toasts.push_back(texts::qtranslate("delete.closed"));
        }
        notify();
    } else if (const auto* o = std::get_if<H::Online>(&kind)) {
        // Must read s.online before set_online replaces it. Only a player who was online gets a
        // time, so a repeated offline hint does not move last_seen forward.
        if (o->online)
            s.last_seen.erase(o->player_id);
        else if (s.online.contains(o->player_id))
            s.last_seen[o->player_id] = wall_clock_->now();
        set_online(hints::seen(s.online, o->player_id, o->online));
    } else if (const auto* h = std::get_if<H::Here>(&kind)) {
        set_here(hints::here_in(s.here, h->game_id, h->player_id, h->here));
    } else if (const auto* t = std::get_if<H::Typing>(&kind)) {
        // A chat's typing belongs to the friends page.
        if (t->chat_id.empty() && screen) screen->heard_typing(*t);
    } else if (std::holds_alternative<H::Chat>(kind)) {
        reload(s.circle_task, &Shell::load_circle);
    } else if (const auto* r = std::get_if<H::Reaction>(&kind)) {
        if (screen && !r->game_id.empty()) screen->reaction_hint(*r);
    } else if (const auto* dr = std::get_if<H::Draft>(&kind)) {
        if (screen) screen->watch_draft(*dr);
    } else if (const auto* st = std::get_if<H::Settings>(&kind)) {
        const auto& store = context_->globals().get<morvane_kit::settings::Store>();
        const auto held = s.own_player ? store.revision(s.own_player->id) : std::nullopt;
        // Fetches only when the hint is ahead of the stored revision: with 7 held, a hint of 7
        // does nothing and 8 fetches. With no player or no stored revision it fetches as well.
        if (!(held && *held >= st->revision)) reload(s.settings_fetch_task, &Shell::fetch_settings);
    } else if (const auto* rel = std::get_if<H::Release>(&kind)) {
        update_->heard_release(rel->version);
    } else if (std::holds_alternative<H::Friends>(kind) || std::holds_alternative<H::Groups>(kind)) {
        reload(s.circle_task, &Shell::load_circle);
        reload(players_refresh_task_, &Shell::refresh_players);
    } else if (std::holds_alternative<H::Players>(kind)) {
        reload(players_refresh_task_, &Shell::refresh_players);
    } else if (std::holds_alternative<H::OpenGames>(kind)) {
        reload(s.open_games_task, &Shell::load_open_games);
    } else if (std::holds_alternative<H::WaitingGame>(kind)) {
        reload(s.games_task, &Shell::load_games);
    }
}

// Replaces the whole map and hands the open screen its own game's set. A game without an entry
// gives an empty set, so people shown earlier do not linger there.
void Shell::set_here(std::map<std::string, std::set<std::string>> here) {
    auto& s = session_;
    s.here = std::move(here);
    if (auto* screen = open_screen()) {
        const auto it = s.here.find(screen->game_id());
        screen->set_here(it == s.here.end() ? std::set<std::string>{} : it->second);
    }
    notify();
}

void Shell::tell_ended_invitation(const std::string& game_id, morvane_api::live::InvitationEnd end,
                                  const std::optional<std::string>& by) {
    auto& s = session_;
    // Silent when the player ended the invitation themselves. Without a known author the toast is
    // still shown.
    if (!s.own_player || (by && *by == s.own_player->id)) return;
    const char* key = nullptr;
    switch (end) {
    case live::InvitationEnd::Declined: key = "invitation.declined"; break;
    case live::InvitationEnd::Withdrawn: key = "invitation.withdrawn"; break;
    case live::InvitationEnd::RanOut: key = "invitation.ran_out"; break;
    // Returns before key is used, as there is no text for this case and key would still be null.
    case live::InvitationEnd::Other: return;
    }
    const auto it = std::ranges::find(s.games, game_id, &types::Game::id);
    if (it == s.games.end()) return;
    const types::Game* game = &*it;
    const std::string name = type_title(QString::fromStdString(game->game_type)).toStdString();
    std::string players;
    for (const auto& p : game->players) {
        if (p.id == s.own_player->id) continue;
        if (!players.empty()) players += ", ";
        players += p.name;
    }
    std::string who;
    // Starts as the bare id and becomes the name if that player has a seat in the game; without an
    // author it stays empty.
    if (by) {
        who = *by;
        for (const auto& p : game->players)
            if (p.id == *by) who = p.name;
    }
    s.info_toasts.push_back(texts::qtranslate(key, {{"name", name}, {"players", players}, {"who", who}}));
}

}  // namespace morvane::shell

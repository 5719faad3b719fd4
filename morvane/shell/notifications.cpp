// The shell's side of notifications: the check for fresh turns after each load, routing
// the fresh notes of a snapshot, and the launcher count.

#include <algorithm>
#include <iterator>

#include "morvane/notifications/routing.h"
#include "morvane/notifications/settings.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

// Needs the player, the games and the circle all loaded, so a half-loaded state is never taken as
// the snapshot that later ones are compared with.
void Shell::notify_fresh() {
    auto& s = session_;
    if (!s.own_player || !s.games_loaded || !s.circle_loaded) return;
    notify::Seen now = snapshot();
    // Only a growing count pulses: going from 2 turns to 3 does, while one turn leaving as another
    // arrives stays at 2 and does not. Reads the old snapshot, so it must come before route_notes
    // replaces it.
    if (s.seen && now.turns.size() > s.seen->turns.size()) {
        ++s.turn_pulse;
        notify();
    }
    route_notes(std::move(now));
}

void Shell::route_notes(notify::Seen now) {
    auto& s = session_;
    // Stored before the early return, so the first snapshot becomes the baseline and announces
    // nothing.
    std::optional<notify::Seen> before = std::exchange(s.seen, std::move(now));
    if (!before) return;
    notify::Routed routed =
        notify::route(*before, *s.seen, notify::wanted(context()), window_active_, place());
    for (const notify::Note& note : routed.outside) notify::show(note);
    // A second pass, because it moves the notes out that the first still had to show. A later note
    // for the same target replaces the earlier one.
    for (notify::Note& note : routed.outside) s.desktop_notes.insert_or_assign(note.target.key(), std::move(note));
    if (!routed.in_app.empty()) {
        std::ranges::move(routed.in_app, std::back_inserter(s.turn_notes));
        notify();  // the toast pass runs at the next settle
    }
}

std::optional<badge::Parts> Shell::badge_parts() const {
    const auto& s = session_;
    if (!s.own_player || !morvane_kit::settings::toggle(notify::settings::BADGE, context())) return std::nullopt;
    const std::string& me = s.own_player->id;
    // Points into the session's lists, so it must not outlive this call.
    std::vector<const types::Game*> seated;
    for (const auto* list : {&s.games, &s.other_games})
        for (const auto& game : *list)
            if (std::ranges::any_of(game.players, [&](const types::PlayerRef& p) { return p.id == me; }))
                seated.push_back(&game);
    return badge::parts(seated, me, s.circle);
}

void Shell::sync_badge() { badge_.sync(badge_parts()); }

}  // namespace morvane::shell

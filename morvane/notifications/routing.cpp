/*
 * Divides the new notes of each load between the desktop and the corner of the window, and takes
 * them away once they are closed. Routing::fresh stores the new snapshot, shows the desktop notes
 * at once and queues the toasts; Routing::render later hands out the queue and sweeps both maps
 * with closed. Both maps are keyed by target, so a newer note about the same target replaces the
 * older entry.
 */
#include "morvane/notifications/routing.h"

#include <algorithm>

#include "morvane-api/log/log.h"
#include "morvane/notifications/settings.h"

namespace morvane::notify {

namespace {

namespace log = morvane_api::log;

// The keys of the entries whose note has closed, collected before any is removed.
std::vector<std::string> close_notes(const std::map<std::string, Note>& notes, const Seen* now, const Place& place) {
    // Holds copies of the keys: render erases the map entry that owns a key and still uses the
    // text afterwards.
    std::vector<std::string> keys;
    for (const auto& [key, note] : notes)
        if (closed(note, now, place)) keys.push_back(key);
    return keys;
}

}  // namespace

bool Wanted::enabled(Kind kind) const {
    switch (kind) {
    case Kind::Turn: return turns;
    case Kind::Chat: return chat;
    // Covers both new requests and accepted ones, since fresh gives the two the same kind.
    case Kind::Friend: return friends;
    }
    return false;
}

Wanted wanted(const morvane_kit::Context& context) {
    using morvane_kit::settings::toggle;
    return {.turns = toggle(settings::NOTIFY_TURNS, context),
            .chat = toggle(settings::NOTIFY_CHAT, context),
            .friends = toggle(settings::NOTIFY_FRIENDS, context),
            .in_app = toggle(settings::NOTIFY_IN_APP, context),
            .outside = toggle(settings::NOTIFY_OUTSIDE, context)};
}

// A note of an accepted request may become a toast wherever the player is in the active window.
// Otherwise only a turn can, and only while a different game is open: with game A open, a turn in
// B qualifies, a turn in A does not, and with no game open none does.
Routed route(const Seen& before, const Seen& now, const Wanted& wanted, bool active, const Place& shell_place) {
    Routed out;
    // With the empty place no game is open and nothing is on screen, so an inactive window yields
    // no toasts and holds no note back from the desktop.
    const Place place = active ? shell_place : Place{};
    const std::vector<Note> notes = notify::fresh(before, now);
    const bool in_app_flag = active && wanted.in_app;
    for (const Note& note : notes) {
        const bool candidate = note.claim.of == Claim::Of::Friends
                                   ? in_app_flag
                                   : note.kind == Kind::Turn && place.game && *place.game != note.target;
        if (candidate && wanted.enabled(note.kind)) out.in_app.push_back(note);
    }
    if (wanted.outside)
        for (const Note& note : notes)
            if (wanted.enabled(note.kind) && !on_screen(note, place) &&
                std::find(out.in_app.begin(), out.in_app.end(), note) == out.in_app.end())
                out.outside.push_back(note);
    // Cleared only after the desktop pass, which skips the notes listed here. With in_app off, a
    // turn in another game while the window is active therefore goes to neither place.
    if (!wanted.in_app) out.in_app.clear();
    return out;
}

void Routing::fresh(Seen now, const Wanted& wanted, bool active, const Place& place) {
    std::optional<Seen> before = std::move(seen_);
    seen_ = std::move(now);
    // Without an earlier snapshot everything would look new, so the first one is only stored.
    if (!before) return;
    Routed routed = route(*before, *seen_, wanted, active, place);
    // Must run before the next loop, which moves the notes into the map.
    for (const Note& note : routed.outside) show(note);
    for (Note& note : routed.outside) shown_.insert_or_assign(note.target.key(), std::move(note));
    toasts_.insert(toasts_.end(), routed.in_app.begin(), routed.in_app.end());
}

Toasts Routing::render(bool active, const Place& place) {
    Toasts out;
    const Seen* now = seen_ ? &*seen_ : nullptr;
    // The exchange leaves the queue empty, so each toast is judged in one render only; one that
    // has closed while waiting is dropped unseen.
    for (Note& note : std::exchange(toasts_, {})) {
        if (closed(note, now, place)) continue;
        // Stored before the sweep below. It was just found open against the same snapshot and
        // place, so no key ends up in both show and close.
        toasted_.insert_or_assign(note.target.key(), note);
        out.show.push_back(std::move(note));
    }
    for (const std::string& key : close_notes(toasted_, now, place)) {
        toasted_.erase(key);
        if (log::enabled(log::Level::info))
            log::write({log::Level::info, "morvane::shell", "turn toast closed", {{"key", key}}, __FILE__});
        out.close.push_back(key);
    }
    // Behind an inactive window an open game has not been seen, so its desktop note stays until
    // its claim lapses.
    const Place desk = active ? place : Place{};
    for (const std::string& key : close_notes(shown_, now, desk)) {
        auto it = shown_.find(key);
        // Moved out first, because withdraw needs the note after its entry is erased.
        const Note note = std::move(it->second);
        shown_.erase(it);
        withdraw(note);
    }
    return out;
}

void Routing::forget() {
    for (const auto& [key, note] : std::exchange(shown_, {})) withdraw(note);
    seen_.reset();
    toasts_.clear();  // the next player must not see this one's queued turns
}

}  // namespace morvane::notify

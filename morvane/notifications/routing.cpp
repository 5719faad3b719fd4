#include "morvane/notifications/routing.h"

#include <algorithm>

#include "morvane-api/log/log.h"

namespace morvane::notify {

namespace {

namespace log = morvane_api::log;

// The keys of the entries whose note has closed, collected before any is removed.
std::vector<std::string> close_notes(const std::map<std::string, Note>& notes, const Seen* now, const Place& place) {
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
    case Kind::Friend: return friends;
    }
    return false;
}

void Routing::fresh(Seen now, const Wanted& wanted, bool active, const Place& shell_place) {
    std::optional<Seen> before = std::move(seen_);
    seen_ = std::move(now);
    if (!before) return;
    const Place place = active ? shell_place : Place{};
    const std::vector<Note> notes = notify::fresh(*before, *seen_);
    const bool in_app_flag = active && wanted.in_app;

    std::vector<Note> in_app;
    for (const Note& note : notes) {
        const bool candidate = note.claim.of == Claim::Of::Friends
                                   ? in_app_flag
                                   : note.kind == Kind::Turn && place.game && *place.game != note.target;
        if (candidate && wanted.enabled(note.kind)) in_app.push_back(note);
    }
    if (wanted.outside) {
        std::vector<Note> outside;
        for (const Note& note : notes)
            if (wanted.enabled(note.kind) && !on_screen(note, place) &&
                std::find(in_app.begin(), in_app.end(), note) == in_app.end())
                outside.push_back(note);
        for (const Note& note : outside) show(note);
        for (const Note& note : outside) shown_.insert_or_assign(note.target.key(), note);
    }
    if (wanted.in_app) toasts_.insert(toasts_.end(), in_app.begin(), in_app.end());
}

Toasts Routing::render(bool active, const Place& place) {
    Toasts out;
    const Seen* now = seen_ ? &*seen_ : nullptr;
    for (Note& note : std::exchange(toasts_, {})) {
        if (closed(note, now, place)) continue;
        toasted_.insert_or_assign(note.target.key(), note);
        out.show.push_back(std::move(note));
    }
    for (const std::string& key : close_notes(toasted_, now, place)) {
        toasted_.erase(key);
        if (log::enabled(log::Level::info))
            log::write({log::Level::info, "morvane::shell", "turn toast closed", {{"key", key}}, __FILE__});
        out.close.push_back(key);
    }
    const Place desk = active ? place : Place{};
    for (const std::string& key : close_notes(shown_, now, desk)) {
        auto it = shown_.find(key);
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

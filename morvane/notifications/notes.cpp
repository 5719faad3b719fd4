/*
 * Compares two snapshots of what a player could be told about, turns the differences into notes
 * and later tests whether a note still has a point. Each note that fresh makes carries a claim,
 * naming the part of the snapshot and the entry that justify it, and closed looks that claim up
 * again in the newest snapshot. Showing and withdrawing go through one process-wide sink that
 * starts empty, so until set_sink fills it a note is at most logged.
 */
#include "morvane/notifications/notes.h"

#include <algorithm>

#include "morvane-api/log/log.h"

namespace morvane::notify {

namespace {

namespace log = morvane_api::log;
constexpr std::string_view target = "morvane::notify";

// Serves the maps and the sets of a snapshot alike, since both offer find and end for a string
// key.
template <class Map>
bool has(const Map& map, const std::string& key) {
    return map.find(key) != map.end();
}

}  // namespace

std::string_view kind_name(Kind kind) {
    switch (kind) {
    case Kind::Turn: return "Turn";
    case Kind::Chat: return "Chat";
    case Kind::Friend: return "Friend";
    }
    // Reached only by a value outside the three enumerators.
    return "Turn";
}

// The game type comes before the id, the reverse of the argument order of game(): game("42",
// "chess") gives "game:chess:42". A game type must hold no colon, because from_key ends it at the
// first one; an id may hold some.
std::string Target::key() const {
    if (const auto* g = std::get_if<Game>(&what)) return "game:" + g->game_type + ":" + g->id;
    return "friend:" + std::get<Friend>(what).id;
}

// Splits at the first colon, then for games once more: "game:chess:42" leaves "chess:42", whose
// colon at index 5 gives type "chess" and id "42". Text without a colon, with another prefix, or a
// game with only one colon gives none.
std::optional<Target> Target::from_key(std::string_view key) {
    const auto colon = key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view prefix = key.substr(0, colon);
    const std::string_view rest = key.substr(colon + 1);
    if (prefix == "friend") return friend_of(std::string(rest));
    if (prefix != "game") return std::nullopt;
    const auto second = rest.find(':');
    if (second == std::string_view::npos) return std::nullopt;
    return game(std::string(rest.substr(second + 1)), std::string(rest.substr(0, second)));
}

bool on_screen(const Note& note, const Place& place) {
    const bool game_open = place.game && *place.game == note.target;
    switch (note.kind) {
    case Kind::Turn: return game_open;
    case Kind::Chat:
        // A chat note can be about a game as well as a friend or group, so an open game counts as
        // its chat being seen.
        return game_open || std::find(place.chats.begin(), place.chats.end(), note.target) != place.chats.end();
    case Kind::Friend: return place.friends_open;
    }
    return false;
}

// A claim holds as long as its entry is still in the snapshot, even if the title or body there has
// changed since the note was made.
bool closed(const Note& note, const Seen* now, const Place& place) {
    if (!now) return on_screen(note, place);
    const std::string& key = note.claim.key;
    bool valid = false;
    switch (note.claim.of) {
    case Claim::Of::Turns: valid = has(now->turns, key); break;
    case Claim::Of::Unread: {
        auto it = now->unread.find(key);
        // An unread entry can stay in the map with a count of 0, so its presence alone does not
        // keep the note valid.
        valid = it != now->unread.end() && it->second.first > 0;
        break;
    }
    case Claim::Of::Asked: valid = has(now->asked, key); break;
    case Claim::Of::Begun: valid = has(now->begun, key); break;
    case Claim::Of::Friends: valid = has(now->friends, key); break;
    }
    return !valid || on_screen(note, place);
}

namespace platform {

namespace {
Sink& sink() {
    static Sink s;
    return s;
}
}  // namespace

void set_sink(Sink s) { sink() = std::move(s); }
void show(const Note& note) {
    // Calling an empty std::function throws, so the sink is tested first.
    if (sink()) sink()(Out{note});
}
void withdraw(std::string_view key) {
    if (sink()) sink()(Out{std::string(key)});
}

}  // namespace platform

std::vector<Note> fresh(const Seen& before, const Seen& now) {
    std::vector<Note> out;
    auto make = [&](Kind kind, const Waiting& w, Claim::Of of, const std::string& key) {
        out.push_back({kind, w.target, w.title, w.body, {of, key}});
    };
    for (const auto& [key, w] : now.turns) {
        if (has(before.turns, key)) continue;
        // A game that began on the player's own turn is in both turns and begun; without this skip
        // it would give two notes for one target.
        if (has(before.pending, key) && has(now.begun, key)) continue;  // told below as begun
        make(Kind::Turn, w, Claim::Of::Turns, key);
    }
    for (const auto& [key, entry] : now.unread) {
        auto it = before.unread.find(key);
        // A missing entry counts as 0. Going from 2 to 3 gives a note, while 3 to 3 or 3 to 1
        // gives none.
        const std::uint32_t previous = it == before.unread.end() ? 0 : it->second.first;
        if (entry.first > previous) make(Kind::Chat, entry.second, Claim::Of::Unread, key);
    }
    for (const auto& [key, w] : now.asked)
        if (!has(before.asked, key)) make(Kind::Friend, w, Claim::Of::Asked, key);
    // The wording comes from the earlier pending entry. If it is already the player's turn the
    // note claims Turns, so it closes when the turn is over; otherwise it lasts while the game
    // stays in begun.
    for (const auto& [key, w] : before.pending)
        if (has(now.begun, key)) make(Kind::Turn, w, has(now.turns, key) ? Claim::Of::Turns : Claim::Of::Begun, key);
    for (const auto& [key, w] : before.sent)
        if (has(now.friends, key) && !has(before.friends, key)) make(Kind::Friend, w, Claim::Of::Friends, key);
    // std::string compares as unsigned bytes, a prefix first.
    std::stable_sort(out.begin(), out.end(), [](const Note& a, const Note& b) {
        // Both key strings are temporaries that live until the comparison is done, so the view
        // stays valid. Friend targets sort before games, "f" being less than "g".
        return std::string_view(a.target.key()).compare(b.target.key()) < 0;
    });
    return out;
}

void show(const Note& note) {
    if (log::enabled(log::Level::info))
        log::write({log::Level::info, target, "notify",
                    {{"kind", std::string(kind_name(note.kind))}, {"key", note.target.key()}}, __FILE__});
    platform::show(note);
}

void withdraw(const Note& note) {
    // Built outside the log test because the withdrawal needs it even when info logging is off.
    const std::string key = note.target.key();
    if (log::enabled(log::Level::info))
        log::write({log::Level::info, target, "notify withdrawn",
                    {{"kind", std::string(kind_name(note.kind))}, {"key", key}}, __FILE__});
    platform::withdraw(key);
}

}  // namespace morvane::notify

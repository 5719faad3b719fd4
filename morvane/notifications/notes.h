#pragma once

// What the player can be told about and what they are looking at: the records the
// shell keeps for its turn toasts and desktop notes, and the test that says when a
// shown note no longer needs telling. Plain values, UI thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace morvane::notify {

enum class Kind : std::uint8_t { Turn, Chat, Friend };

// "Turn", "Chat", "Friend".
std::string_view kind_name(Kind kind);

struct Target {
    struct Game {
        std::string id;
        std::string game_type;
        bool operator==(const Game&) const = default;
    };
    // A player's id (friend requests and chats) or a group's id (group chats).
    struct Friend {
        std::string id;
        bool operator==(const Friend&) const = default;
    };
    std::variant<Game, Friend> what;

    static Target game(std::string id, std::string game_type) { return {Game{std::move(id), std::move(game_type)}}; }
    static Target friend_of(std::string id) { return {Friend{std::move(id)}}; }

    // "game:" + game type + ":" + id, or "friend:" + id: the name of a target in the
    // shell's maps, in logs and towards the desktop notification service.
    std::string key() const;
    // The inverse of key; none for any other text.
    static std::optional<Target> from_key(std::string_view key);

    bool operator==(const Target&) const = default;
};

// Which entry of the newest snapshot keeps a note valid.
struct Claim {
    enum class Of : std::uint8_t { Turns, Unread, Asked, Begun, Friends };
    Of of = Of::Turns;
    std::string key;
    bool operator==(const Claim&) const = default;
};

struct Waiting {
    Target target;
    std::string title;  // translated
    std::string body;   // translated, placeholders filled
    bool operator==(const Waiting&) const = default;
};

struct Note {
    Kind kind = Kind::Turn;
    Target target;
    std::string title;
    std::string body;
    Claim claim;
    bool operator==(const Note&) const = default;
};

// Everything the signed-in player could be told about, as of one load.
struct Seen {
    std::map<std::string, Waiting> turns;                              // by game id
    std::map<std::string, std::pair<std::uint32_t, Waiting>> unread;  // by game or chat id: count, entry
    std::map<std::string, Waiting> asked;                              // by request id
    std::map<std::string, Waiting> pending;                            // by game id
    std::set<std::string> begun;                                       // game ids
    std::map<std::string, Waiting> sent;                               // by the other player's id
    std::set<std::string> friends;                                     // player ids
    bool operator==(const Seen&) const = default;
};

// What the player is looking at. An empty place while the window is not active.
struct Place {
    std::vector<Target> chats;  // the open friend chat, then the open group chat
    std::optional<Target> game;
    bool friends_open = false;
    bool operator==(const Place&) const = default;
};

// The notes that are new in now against before: turns, rising unread counts, new
// friend requests, games that began and sent requests that became friends, sorted by
// target key (bytes) with the order above kept among equal keys.
std::vector<Note> fresh(const Seen& before, const Seen& now);

// True when the note's subject is on screen.
bool on_screen(const Note& note, const Place& place);

// True when the note should no longer be shown: what it claims has left the newest
// snapshot, or its subject is on screen. Before the first snapshot only the second.
bool closed(const Note& note, const Seen* now, const Place& place);

// Logs the note and hands it to the desktop.
void show(const Note& note);
// Logs the note and takes its desktop notification away.
void withdraw(const Note& note);

namespace platform {
// What reaches the desktop notification service: a whole note to show, or the key of
// the one to take away. Without a sink (no service running) both are dropped.
struct Out {
    std::variant<Note, std::string> what;  // Show, Withdraw
};
using Sink = std::function<void(Out)>;
// Installs where show and withdraw go; an empty sink drops them again. UI thread.
void set_sink(Sink sink);
void show(const Note& note);
void withdraw(std::string_view key);
}  // namespace platform

}  // namespace morvane::notify

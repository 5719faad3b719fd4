#pragma once

// One conversation as the client holds it: the game chat of a game screen, a friend
// chat or a group chat. The loaded messages in server order, who is writing, the state
// of the composer, the emoji suggestions and the emoji deck, and the operations that
// merge pages into it and lay it out as a thread. Plain values: the hosts' view model
// (ChatModel) holds one and QML binds to that.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <date/date.h>

#include "morvane-api/client/live/announce.h"
#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/chat.h"
#include "morvane/chats/emoji.h"

namespace morvane::chat {

using morvane_api::json::Timestamp;
using morvane_api::types::ChatGame;
using morvane_api::types::ChatMessage;
using morvane_api::types::ChatReaction;
using Instant = std::chrono::steady_clock::time_point;

// A message may hold at most this many characters.
inline constexpr std::size_t MOST_CHARACTERS = 500;

// The other player last heard typing in this chat, and when.
struct Writing {
    std::string who;
    Instant heard;
};

// A text field as the model mirrors it: its text and the cursor as a byte offset.
struct Input {
    std::string text;
    std::size_t cursor = 0;
};

// The thread's scroll position: offset 0 is the top, -maximum the bottom.
struct Scroll {
    double offset = 0;
    double maximum = 0;
};

struct Chat {
    std::vector<ChatMessage> messages;  // ascending by sequence, each sequence once
    std::optional<Writing> writing;
    std::optional<Input> input;  // the composer, once it exists
    Scroll scroll;
    std::optional<std::string> sent;  // the composer text the server last accepted
    std::size_t deck_group = 0;
    std::string deck_query;
    std::optional<Input> deck_search;  // only while the deck is open
    double deck_width = 0;
    std::size_t highlight = 0;  // of the emoji suggestions
    bool dismissed = false;     // suggestions closed with Escape until the next edit
    std::optional<std::uint64_t> picker;  // the message whose quick picker is open
    std::optional<std::uint64_t> deck;    // the message the deck reacts to; shows the deck
    std::optional<double> keep;           // distance from the bottom, kept for an older page
    morvane_api::live::TypingWindow last_typed;
    std::uint32_t unread = 0;
    bool scroll_to_picker = false;

    // A sent message, unless one with the same or a later sequence is held already.
    void add(ChatMessage message);
    // Merges a latest page; true when it brought a message newer than any held one.
    bool take(std::vector<ChatMessage> page, std::uint32_t unread_count);
    void react(std::uint64_t sequence, std::vector<ChatReaction> reactions);
    void refresh_reactions(std::span<const ChatMessage> page);

    // The composer's text or cursor changed; a new text brings the first suggestion
    // back and undoes Escape. True when this edit should send a typing signal.
    bool edited(std::string text, std::size_t cursor, Instant now);
    // Takes `sent`: the composer empties when it still holds exactly the text the
    // server accepted, and keeps whatever was typed since. True when it emptied.
    bool clear_sent();
    // Another player was heard typing; the signed-in player's own signals are ignored.
    // True when it was taken.
    bool heard(std::string_view who, std::string_view me, Instant now);
    // Whether the writing line shows: for 4 whole seconds after the last signal.
    bool writing_shown(Instant now) const;
};

// A latest page over the held messages: the page's copies win, held messages before
// it stay as long as no gap opens between them and the page.
std::vector<ChatMessage> merged(std::span<const ChatMessage> old, std::vector<ChatMessage> page);
// An older page in front of the held messages.
void take_older(Chat& chat, std::vector<ChatMessage> page);
// Where the thread labels a message with its sender: each run of another player's
// messages at most 300 s apart gets one label.
std::vector<bool> senders(std::span<const ChatMessage> messages, std::string_view me);

// A time zone as the calendar date it gives an instant.
class Zone {
public:
    static Zone local();  // as the process reads it (TZ honoured)
    static Zone fixed(std::chrono::seconds offset);
    static Zone utc() { return fixed(std::chrono::seconds{0}); }
    // The date of an instant; the UTC date where the local time cannot be read.
    date::year_month_day date_of(const Timestamp& at) const;

private:
    std::optional<std::chrono::seconds> offset_;  // none: local
};

// "3 March" in the current language.
std::string day_in(const Timestamp& at, const Zone& zone);

// A game started in the chat after message `after`.
struct GameNotice {
    std::uint64_t after = 0;
    Timestamp started_at;
    std::string text;
    bool operator==(const GameNotice&) const = default;
};
// The notices of a game chat: every game but the first, with its day in local time.
std::vector<GameNotice> new_games(std::span<const ChatGame> games);

// One row of the thread.
struct Placed {
    struct Day {
        Timestamp at;
        bool operator==(const Day&) const = default;
    };
    struct Notice {
        std::string text;
        bool operator==(const Notice&) const = default;
    };
    struct Message {
        std::size_t index = 0;  // into the chat's messages
        bool operator==(const Message&) const = default;
    };
    std::variant<Day, Notice, Message> what;
    bool operator==(const Placed&) const = default;
};
std::vector<Placed> timeline_in(const Zone& zone, std::span<const GameNotice> notices,
                                std::span<const ChatMessage> messages);
std::vector<Placed> timeline(std::span<const GameNotice> notices, std::span<const ChatMessage> messages);

// The text to send, trimmed and with its short codes expanded; none when that is empty
// or longer than MOST_CHARACTERS characters.
std::optional<std::string> sendable(std::string_view text);

// Puts the thread back at `gap` from its bottom, once the older messages are laid out.
void keep_place(Scroll& scroll, double gap);

// The open suggestions of a composer: the rows offered and where the ":" stands.
struct Typing {
    std::vector<const emoji::Emoji*> suggestions;  // 1 to 6
    std::size_t colon = 0;
};
// None without a composer, after Escape, or when the cursor ends no code with matches.
std::optional<Typing> typing(const Chat& chat);

// The text field's actions that the suggestions take while they are open.
enum class Action { MoveUp, MoveDown, Enter, IndentInline, Escape };
// Acts on one of them; the field must then not see it. Always true while suggesting.
bool keyed(Chat& chat, const Typing& typing, Action action);
// Puts the emoji in place of the text from the ":" to the cursor.
void choose(Input& input, std::size_t colon, std::string_view glyph);

}  // namespace morvane::chat

#pragma once

// What the server pushes over the live channel: one small JSON object per text
// message, naming a change by identifiers only. The client fetches what it needs
// itself; a hint never carries a record.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "morvane-api/json/reader.h"

namespace morvane_api::live {

// Why an invitation ended; every end this client does not tell apart is Other.
enum class InvitationEnd : std::uint8_t { Declined, Withdrawn, RanOut, Other };

// The kinds, outside Hint so that their default member initialisers are seen complete.
namespace hint_kinds {
struct Game {
    std::string game_id;
    std::uint64_t sequence = 0;
    bool operator==(const Game&) const = default;
};
struct GameDeleted {
    std::string game_id;
    std::optional<InvitationEnd> reason;
    std::optional<std::string> player_id;
    bool operator==(const GameDeleted&) const = default;
};
struct Online {
    std::string player_id;
    bool online = false;
    bool operator==(const Online&) const = default;
};
struct Here {
    std::string game_id;
    std::string player_id;
    bool here = false;
    bool operator==(const Here&) const = default;
};
// An empty game_id or chat_id: not about a game, or not about a chat.
struct Typing {
    std::string game_id;
    std::string chat_id;
    std::string player_id;
    bool operator==(const Typing&) const = default;
};
struct Chat {
    std::string chat_id;
    std::uint64_t sequence = 0;
    bool operator==(const Chat&) const = default;
};
struct Reaction {
    std::string game_id;
    std::string chat_id;
    std::uint64_t sequence = 0;
    bool operator==(const Reaction&) const = default;
};
// The draft belongs to the game and is passed on unchanged. Compared with
// nlohmann's ==, which is enough for tests.
struct Draft {
    std::string game_id;
    std::string player_id;
    json::Json draft;
    bool operator==(const Draft&) const = default;
};
struct Settings {
    std::uint64_t revision = 0;
    bool operator==(const Settings&) const = default;
};
struct Release {
    std::string version;
    bool operator==(const Release&) const = default;
};
struct Friends {
    bool operator==(const Friends&) const = default;
};
struct Groups {
    bool operator==(const Groups&) const = default;
};
struct Players {
    bool operator==(const Players&) const = default;
};
struct OpenGames {
    std::string game_type;
    bool operator==(const OpenGames&) const = default;
};
struct WaitingGame {
    std::string game_id;
    bool operator==(const WaitingGame&) const = default;
};

// The alternative's index is the kind's index on the wire table.
}  // namespace hint_kinds

struct Hint {
    using Game = hint_kinds::Game;
    using GameDeleted = hint_kinds::GameDeleted;
    using Online = hint_kinds::Online;
    using Here = hint_kinds::Here;
    using Typing = hint_kinds::Typing;
    using Chat = hint_kinds::Chat;
    using Reaction = hint_kinds::Reaction;
    using Draft = hint_kinds::Draft;
    using Settings = hint_kinds::Settings;
    using Release = hint_kinds::Release;
    using Friends = hint_kinds::Friends;
    using Groups = hint_kinds::Groups;
    using Players = hint_kinds::Players;
    using OpenGames = hint_kinds::OpenGames;
    using WaitingGame = hint_kinds::WaitingGame;

    using Kind = std::variant<Game, GameDeleted, Online, Here, Typing, Chat, Reaction, Draft, Settings, Release,
                              Friends, Groups, Players, OpenGames, WaitingGame>;
    Kind kind;

    bool operator==(const Hint&) const = default;
};

// The kind's wire name ("game", "game_deleted", ...).
std::string_view kind_name(const Hint& hint);

// Reads one message without logging; the error is the reader's, with its position.
std::expected<Hint, json::Error> read_hint(std::string_view text);

// One text message from the server: the hint, or none when it cannot be read.
// Writes one record either way ("live message" at info, "live message not read" at
// warning, both with the whole text).
std::optional<Hint> hint(std::string_view text);

}  // namespace morvane_api::live

#pragma once

// What the client tells the server over the live channel: short-lived facts about the
// signed-in player, one compact JSON text message each, with no answer expected.

#include <optional>
#include <string>
#include <variant>

#include "morvane-api/json/reader.h"

namespace morvane_api::live {

// The kinds, outside Signal so that their default member initialisers are seen complete.
namespace signal_kinds {
struct Typing {
    std::string game_id;
    bool operator==(const Typing&) const = default;
};
struct TypingInChat {
    std::string chat_id;
    bool operator==(const TypingInChat&) const = default;
};
struct Draft {
    std::string game_id;
    json::Json draft;
    bool operator==(const Draft&) const = default;
};
// No game: the player is looking at none.
struct Here {
    std::optional<std::string> game_id;
    bool operator==(const Here&) const = default;
};

}  // namespace signal_kinds

struct Signal {
    using Typing = signal_kinds::Typing;
    using TypingInChat = signal_kinds::TypingInChat;
    using Draft = signal_kinds::Draft;
    using Here = signal_kinds::Here;

    using Kind = std::variant<Typing, TypingInChat, Draft, Here>;
    Kind kind;

    bool operator==(const Signal&) const = default;
};

// The wire form: "type" first, then the kind's fields; a Here without a game holds
// "type" alone. Never fails: text that is not UTF-8 is sent with replacement characters.
std::string signal_text(const Signal& signal);

}  // namespace morvane_api::live

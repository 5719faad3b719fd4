#pragma once

// One chat message as the server sends it, for game chats and chat rooms alike, and
// the answers to posting a message and to changing a reaction. Only read.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

// Completed in chat.h, included at the end: the chat page there holds messages, so
// the two headers may be included in either order.
struct ChatReaction;

struct ChatMessage {
    std::uint64_t sequence = 0;  // later messages of a chat carry larger numbers
    std::string player_id;
    std::string text;
    json::Timestamp sent_at;
    std::optional<json::Timestamp> extended_until;  // the message extended the game's time
    std::vector<ChatReaction> reactions;
    bool deleted = false;
    bool operator==(const ChatMessage&) const = default;
};

struct ChatSent {
    ChatMessage message;  // with the sequence and time the server gave it
    bool operator==(const ChatSent&) const = default;
};

struct ChatReactions {
    std::vector<ChatReaction> reactions;  // the message's whole list after the change
    bool operator==(const ChatReactions&) const = default;
};

constexpr auto describe(std::type_identity<ChatMessage>) {
    using R = ChatMessage;
    return json::record<R>("ChatMessage", json::required("sequence", &R::sequence),
                           json::required("player_id", &R::player_id), json::with_reader(json::required("text", &R::text), &json::read_line),
                           json::required("sent_at", &R::sent_at),
                           json::optional_or_absent("extended_until", &R::extended_until),
                           json::null_as_empty("reactions", &R::reactions), json::defaulted("deleted", &R::deleted));
}

constexpr auto describe(std::type_identity<ChatSent>) {
    return json::record<ChatSent>("ChatSent", json::required("message", &ChatSent::message));
}

constexpr auto describe(std::type_identity<ChatReactions>) {
    return json::record<ChatReactions>("ChatReactions", json::null_as_empty("reactions", &ChatReactions::reactions));
}

// Adds the message that a post answered with, unless the chat already holds one with
// the same or a later sequence (it came in another way first). True when added.
bool add_sent(std::vector<ChatMessage>& held, ChatMessage sent);

// Replaces the reactions of the held message with this sequence; false, changing
// nothing, when no held message has it.
bool replace_reactions(std::vector<ChatMessage>& held, std::uint64_t sequence, std::vector<ChatReaction> reactions);

// Takes over the reactions of every message of a freshly fetched page into the held
// message with the same sequence; messages not held are left out.
void refresh_reactions(std::vector<ChatMessage>& held, std::span<const ChatMessage> page);

}  // namespace morvane_api::types

#include "morvane-api/types/chat.h"

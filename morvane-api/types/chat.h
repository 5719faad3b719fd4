#pragma once

// The records of game chats and chat rooms: group event lines, reactions, read
// positions, and the body of a new message.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
// A message holds reactions and a page holds messages: that header defines its
// message first and includes this one after it, so either may be included first.
#include "morvane-api/types/chat_game.h"
#include "morvane-api/types/chat_messages.h"

namespace morvane_api::types {

// An event the client does not know reads as Other and is not shown.
enum class ChatLineKind { Added, Left, Renamed, Other };

constexpr auto describe_choice(std::type_identity<ChatLineKind>) {
    return json::choice<ChatLineKind>(
        {{ChatLineKind::Added, "added"}, {ChatLineKind::Left, "left"}, {ChatLineKind::Renamed, "renamed"}},
        ChatLineKind::Other);
}

// One group event shown between the messages, after message `after`.
struct ChatLine {
    ChatLineKind kind = ChatLineKind::Other;
    std::string by;         // who acted
    std::string player_id;  // who was added
    std::string name;       // the new group name; empty when it was taken away
    std::uint64_t after = 0;
    json::Timestamp at;
    // Merging pages skips a line already held: all six fields decide.
    bool operator==(const ChatLine&) const = default;
};

constexpr auto describe(std::type_identity<ChatLine>) {
    return json::record<ChatLine>("ChatLine", json::required("kind", &ChatLine::kind),
                                  json::required("by", &ChatLine::by),
                                  json::defaulted("player_id", &ChatLine::player_id),
                                  json::with_reader(json::defaulted("name", &ChatLine::name), &json::read_name), json::defaulted("after", &ChatLine::after),
                                  json::required("at", &ChatLine::at));
}

struct ChatReaction {
    std::string emoji;
    std::vector<std::string> players;  // who gave it
    bool operator==(const ChatReaction&) const = default;
};

constexpr auto describe(std::type_identity<ChatReaction>) {
    return json::record<ChatReaction>("ChatReaction", json::with_reader(json::required("emoji", &ChatReaction::emoji), &json::read_name),
                                      json::null_as_empty("players", &ChatReaction::players));
}

// One page of a chat: the newest, or the one before a given sequence number.
struct ChatPage {
    std::vector<ChatMessage> messages;
    std::vector<ChatLine> lines;
    std::uint64_t read_position = 0;  // the sequence number read up to
    std::uint32_t unread = 0;
    std::vector<ChatGame> games;  // games started from the chat
    bool operator==(const ChatPage&) const = default;
};

constexpr auto describe(std::type_identity<ChatPage>) {
    return json::record<ChatPage>("ChatPage", json::null_as_empty("messages", &ChatPage::messages),
                                  json::null_as_empty("lines", &ChatPage::lines),
                                  json::defaulted("read_position", &ChatPage::read_position),
                                  json::defaulted("unread", &ChatPage::unread),
                                  json::null_as_empty("games", &ChatPage::games));
}

struct ChatRead {
    std::uint64_t read_position = 0;
    std::uint32_t unread = 0;
    bool operator==(const ChatRead&) const = default;
};

constexpr auto describe(std::type_identity<ChatRead>) {
    return json::record<ChatRead>("ChatRead", json::defaulted("read_position", &ChatRead::read_position),
                                  json::defaulted("unread", &ChatRead::unread));
}

struct ChatSendRequest {
    std::string_view text;
};

inline void write_json(json::Writer& w, const ChatSendRequest& r) {
    w.begin_object();
    json::write_field(w, "text", r.text);
    w.end_object();
}

}  // namespace morvane_api::types

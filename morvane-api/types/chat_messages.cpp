/*
 * Keeps a held list of chat messages current, using the sequence number to tell messages apart.
 */
#include "morvane-api/types/chat_messages.h"

#include <algorithm>

namespace morvane_api::types {

bool add_sent(std::vector<ChatMessage>& held, ChatMessage sent) {
    // Also true for an empty list, so a first message is added. With 4 and 7 held, 5 and 7 are
    // refused and 8 is appended.
    const bool newer = std::ranges::all_of(held, [&](const ChatMessage& m) { return sent.sequence > m.sequence; });
    if (newer) held.push_back(std::move(sent));
    return newer;
}

bool replace_reactions(std::vector<ChatMessage>& held, std::uint64_t sequence, std::vector<ChatReaction> reactions) {
    auto it = std::ranges::find(held, sequence, &ChatMessage::sequence);
    if (it == held.end()) return false;
    it->reactions = std::move(reactions);
    return true;
}

void refresh_reactions(std::vector<ChatMessage>& held, std::span<const ChatMessage> page) {
    for (const auto& m : page) replace_reactions(held, m.sequence, m.reactions);
}

}  // namespace morvane_api::types

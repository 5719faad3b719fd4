/*
 * Keeps the player's most used reactions in one global of the context: a refresh writes the
 * server's list there and invalidates the context, and readers get a copy of that list or, while
 * it is absent or empty, the six built-in emoji.
 */
#include "morvane/chats/most_used.h"

#include "morvane-api/client/client.h"
#include "morvane-api/types/group_members.h"
#include "morvane-kit/base/context.h"

namespace morvane::chat {

const std::vector<std::string>& default_most_used() {
    static const std::vector<std::string> list{"\U0001F44D", "\U0001F602", "\u2764\uFE0F",
                                               "\U0001F62E", "\U0001F622", "\U0001F389"};
    return list;
}

std::vector<std::string> most_used(const morvane_kit::Context& context) {
    const auto* held = context.globals().find<MostUsed>();
    // An empty list from the server counts as no list, so there is still something to offer.
    if (held && !held->emoji.empty()) return held->emoji;
    return default_most_used();
}

void refresh_most_used(const morvane_api::client::Client& client, morvane_kit::Context& context) {
    // Bound to the context, which lives as long as the application: nobody waits for it.
    client.get<morvane_api::types::MostUsedReactions>("/players/me/reactions")
        .then(&context, [&context](morvane_api::client::Result<morvane_api::types::MostUsedReactions> answer) {
            if (!answer) return;
            auto& globals = context.globals();
            // Only the first answer installs the global; later ones replace the list inside it.
            if (!globals.find<MostUsed>()) globals.install(MostUsed{});
            globals.write<MostUsed>()->emoji = std::move(answer->most_used);
            context.invalidate();
        });
}

}  // namespace morvane::chat

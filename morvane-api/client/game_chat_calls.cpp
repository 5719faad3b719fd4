/*
 * Builds the calls on one game's chat and the query for its reports, leaving the sending to the
 * client's shared helpers.
 */
#include "morvane-api/client/client.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/reports.h"
#include "morvane-api/types/requests.h"

namespace morvane_api::client {

Call<Result<types::ChatRead>> Client::read_chat(std::string_view game_id, std::uint64_t sequence) const {
    return post<types::ChatRead>(chat_path(game_id, "/read"), types::ChatReadRequest{sequence});
}

// The empty suffix posts to the chat path itself.
Call<Result<types::ChatSent>> Client::send_chat(std::string_view game_id, std::string_view text) const {
    return post<types::ChatSent>(chat_path(game_id, ""), types::ChatSendRequest{text});
}

Call<Result<types::ChatReactions>> Client::react(std::string_view game_id, std::uint64_t sequence,
                                                 std::string_view emoji, bool add) const {
    // The path is the same for both values of add; only the flag passed on tells them apart.
    return reacted(chat_path(game_id, reaction_path(sequence, emoji)), add);
}

Call<Result<types::ReportedInGame>> Client::reported_in(std::string_view game_id) const {
    return get<types::ReportedInGame>("/games/" + encode(game_id) + "/reports");
}

}  // namespace morvane_api::client

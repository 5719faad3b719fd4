/*
 * Reads, marks as read, writes to and reacts in a chat room, with one HTTP request per call on a
 * path built by chat_room_path. The two page reads go through get, so an answer without data
 * becomes a default ChatPage. The other calls treat the same answer as the error Empty.
 */
#include "morvane-api/client/client.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/requests.h"

namespace morvane_api::client {

Call<Result<types::ChatPage>> Client::chat_room(std::string_view room) const {
    return get<types::ChatPage>(chat_room_path(room, ""));
}

Call<Result<types::ChatPage>> Client::chat_room_before(std::string_view room, std::uint64_t before) const {
    // Only the query differs from chat_room: a before of 120 adds "?before=120", and digits need
    // no encoding.
    return get<types::ChatPage>(chat_room_path(room, "?before=" + std::to_string(before)));
}

Call<Result<types::ChatRead>> Client::read_chat_room(std::string_view room, std::uint64_t sequence) const {
    return post<types::ChatRead>(chat_room_path(room, "/read"), types::ChatReadRequest{sequence});
}

Call<Result<types::ChatSent>> Client::send_to_chat_room(std::string_view room, std::string_view text) const {
    return post<types::ChatSent>(chat_room_path(room, ""), types::ChatSendRequest{text});
}

Call<Result<types::ChatReactions>> Client::react_in_chat_room(std::string_view room, std::uint64_t sequence,
                                                              std::string_view emoji, bool add) const {
    return reacted(chat_room_path(room, reaction_path(sequence, emoji)), add);
}

Call<Result<types::ChatReactions>> Client::reacted(std::string_view path, bool add) const {
    // The base is added here, so path must come without it.
    return required(send<types::ChatReactions>(http::RequestBuilder(add ? "PUT" : "DELETE", base_ + std::string(path))));
}

}  // namespace morvane_api::client

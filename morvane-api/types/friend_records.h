#pragma once

// Former friends, the friend a waiting game belongs to, the operators' invite
// requests, and the one-id bodies of the friend and block requests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/invitations.h"

namespace morvane_api::types {

struct FormerFriend {
    std::string id;  // empty for a player whose account has been deleted
    std::string name;
    std::string chat_id;
    std::uint32_t chat_unread = 0;
    json::Timestamp closed_at;
    bool operator==(const FormerFriend&) const = default;
};

constexpr auto describe(std::type_identity<FormerFriend>) {
    using F = FormerFriend;
    return json::record<F>("FormerFriend", json::required("id", &F::id), json::with_reader(json::required("name", &F::name), &json::read_name),
                           json::required("chat_id", &F::chat_id), json::defaulted("chat_unread", &F::chat_unread),
                           json::required("closed_at", &F::closed_at));
}

struct OpenFriend {
    std::string id;
    std::string name;
    bool operator==(const OpenFriend&) const = default;
};

constexpr auto describe(std::type_identity<OpenFriend>) {
    return json::record<OpenFriend>("OpenFriend", json::required("id", &OpenFriend::id),
                                    json::with_reader(json::required("name", &OpenFriend::name), &json::read_name));
}

// One person's request to be invited to the service, as the operators list them.
struct InviteRequest {
    std::uint64_t number = 0;  // the answer names the request by it
    std::string email;
    std::string note;
    json::Timestamp asked_at;
    std::optional<Already> already;  // none: neither an account nor a beta invite yet
    bool operator==(const InviteRequest&) const = default;
};

constexpr auto describe(std::type_identity<InviteRequest>) {
    using I = InviteRequest;
    return json::record<I>("InviteRequest", json::required("number", &I::number), json::required("email", &I::email),
                           json::with_reader(json::defaulted("note", &I::note), &json::read_note), json::required("asked_at", &I::asked_at),
                           json::optional_or_absent("already", &I::already));
}

// The body of asking a player to be a friend, ending a friendship, reporting a
// player's picture and adding a player to a group. Borrows the id.
struct AskFriendRequest {
    std::string_view player_id;
};

// The body of blocking a player and lifting the block; the same bytes as above.
struct BlockRequest {
    std::string_view player_id;
};

inline void write_json(json::Writer& w, const AskFriendRequest& r) {
    w.begin_object();
    json::write_field(w, "player_id", r.player_id);
    w.end_object();
}

inline void write_json(json::Writer& w, const BlockRequest& r) { write_json(w, AskFriendRequest{r.player_id}); }

}  // namespace morvane_api::types

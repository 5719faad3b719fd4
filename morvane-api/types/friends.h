#pragma once

// The signed-in player's friends, and the games two players share.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct Friend {
    std::string id;
    std::string name;
    std::string chat_id;  // the private chat with this friend
    std::uint32_t chat_unread = 0;
    bool online = false;
    std::optional<json::Timestamp> last_seen;
    // Sent as "in_app"; kept negated so that a friend the server says nothing about
    // counts as in the app.
    bool not_in_app = false;
    bool operator==(const Friend&) const = default;
};

struct SharedGame {
    std::string id;
    std::string game_type;  // kept as text: a game this client does not know still reads
    bool operator==(const SharedGame&) const = default;
};

// "in_app": stored as its negation.
bool read_not_in_app(json::Reader& r, bool& not_in_app);

constexpr auto describe(std::type_identity<Friend>) {
    return json::record<Friend>(
        "Friend", json::required("id", &Friend::id), json::with_reader(json::required("name", &Friend::name), &json::read_name),
        json::defaulted("chat_id", &Friend::chat_id), json::defaulted("chat_unread", &Friend::chat_unread),
        json::defaulted("online", &Friend::online), json::optional_or_absent("last_seen", &Friend::last_seen),
        json::with_reader(json::defaulted("in_app", &Friend::not_in_app), &read_not_in_app));
}

constexpr auto describe(std::type_identity<SharedGame>) {
    return json::record<SharedGame>("SharedGame", json::required("id", &SharedGame::id),
                                    json::required("game_type", &SharedGame::game_type));
}

}  // namespace morvane_api::types

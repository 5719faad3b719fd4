#pragma once

// The server's push key and the player's game e-mail setting.

#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct PushKey {
    std::string key;
    bool operator==(const PushKey&) const = default;
};

constexpr auto describe(std::type_identity<PushKey>) {
    return json::record<PushKey>("PushKey", json::required("key", &PushKey::key));
}

struct GameEmails {
    bool game_emails = false;  // e-mails about games with strangers
    bool operator==(const GameEmails&) const = default;
};

constexpr auto describe(std::type_identity<GameEmails>) {
    return json::record<GameEmails>("GameEmails", json::required("game_emails", &GameEmails::game_emails));
}

}  // namespace morvane_api::types

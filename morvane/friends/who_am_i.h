#pragma once

// Settling who is signed in when the server's own record arrives: data the device kept
// under another key for this player (the id the sign-in came with, the e-mail
// address) moves to the id the server answers, and a kept sign-in made for another id
// is kept again under the answered one. UI thread only.

#include <optional>
#include <string>
#include <vector>

#include "morvane-api/types/own_player.h"
#include "morvane-api/types/player.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/signin/sign_in.h"

namespace morvane::who_am_i {

struct Arrival {
    morvane_api::types::Player player;  // the signed-in player from now on
    std::vector<std::string> moved_from;  // the held id, then the e-mail; never the answered id
    bool changed = false;                 // a held sign-in was made for another id
    bool operator==(const Arrival&) const = default;
};

// Ids and addresses are compared byte for byte.
Arrival arrival(morvane_api::types::OwnPlayer own, const std::optional<std::string>& held_player_id,
                const std::vector<morvane_api::types::Player>& players);

// Moves what the store keeps under each old key to the answered id; the sign-in to
// keep again under that id when the held one was made for another.
std::optional<morvane_kit::sign_in::SignIn> settle(const Arrival& arrival,
                                                   const morvane_kit::sign_in::SignIn* held,
                                                   morvane_kit::settings::Store& store);

}  // namespace morvane::who_am_i

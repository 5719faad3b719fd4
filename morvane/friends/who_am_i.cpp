/*
 * Works out which keys belong to the player the server has just named, then moves what is stored
 * under them. arrival() only compares and collects, touching no store; settle() takes its result,
 * moves each old key and may hand back a sign-in, which the caller has to keep.
 */
#include "morvane/friends/who_am_i.h"

#include <algorithm>

#include "morvane-api/log/log.h"

namespace morvane::who_am_i {

namespace log = morvane_api::log;

Arrival arrival(morvane_api::types::OwnPlayer own, const std::optional<std::string>& held_player_id,
                const std::vector<morvane_api::types::Player>& players) {
    Arrival out;
    if (held_player_id && !held_player_id->empty() && *held_player_id != own.id)
        out.moved_from.push_back(*held_player_id);
    // When the held id is itself the e-mail address, it is already listed, so settle() moves that
    // key once.
    if (!own.email.empty() && own.email != own.id &&
        std::find(out.moved_from.begin(), out.moved_from.end(), own.email) == out.moved_from.end())
        out.moved_from.push_back(own.email);
    // An empty held id still counts as changed if the answered id is not empty, though it gives no
    // key to move.
    out.changed = held_player_id && *held_player_id != own.id;
    auto listed = std::find_if(players.begin(), players.end(), [&](const auto& p) { return p.id == own.id; });
    // The move out of own comes last, because the comparisons above read its id and e-mail.
    out.player = listed != players.end() ? *listed : morvane_api::types::to_player(std::move(own));
    return out;
}

std::optional<morvane_kit::sign_in::SignIn> settle(const Arrival& arrival,
                                                   const morvane_kit::sign_in::SignIn* held,
                                                   morvane_kit::settings::Store& store) {
    for (const auto& old_key : arrival.moved_from) {
        if (log::enabled(log::Level::info))
            log::write({log::Level::info, "morvane::who_am_i",
                        "moving what was kept for a player to the id the server answers", {}, __FILE__});
        store.moved(old_key, arrival.player.id);
    }
    // The token is carried over unchanged; only the id it is kept under differs.
    if (held && arrival.changed) return morvane_kit::sign_in::SignIn{arrival.player.id, held->token};
    return std::nullopt;
}

}  // namespace morvane::who_am_i

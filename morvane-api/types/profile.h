/*
 * Pairs the profile records that are read with the request bodies that are written. Profile and
 * OwnStats own their data and are read through their describe overloads, sharing PlayedStats for
 * the figures. The two requests go the other way through write_json and borrow their texts, so the
 * caller's strings must stay alive until the body is written.
 */
#pragma once

// A player's profile, the signed-in player's own statistics, and the bodies that ask
// for a profile and give a player paid time.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/leader_boards.h"

namespace morvane_api::types {

// The picture, the flags and the lists all have a fallback, so a profile that carries just a name
// still reads.
struct Profile {
    std::string name;
    std::string player_code;
    std::string picture;
    bool picture_uploaded = false;
    bool online = false;
    bool own = false;
    // The underscore is there because friend is a C++ keyword; the JSON key has none.
    bool friend_ = false;  // "friend"
    std::vector<SharedGame> shared_games;
    // Kept apart from the list, so a player who shows favorites but has none differs from one who
    // does not show them.
    bool shows_favorite_games = false;
    std::vector<std::string> favorite_games;  // game type keys
    std::vector<PlayedStats> stats;
    bool operator==(const Profile&) const = default;
};

// The name is the one required field, and it goes through json::read_name instead of the plain
// string reader. The three lists that use null_as_empty accept null as an empty list.
constexpr auto describe(std::type_identity<Profile>) {
    using P = Profile;
    return json::record<P>("Profile", json::with_reader(json::required("name", &P::name), &json::read_name),
                           json::defaulted("player_code", &P::player_code), json::defaulted("picture", &P::picture),
                           json::defaulted("picture_uploaded", &P::picture_uploaded),
                           json::defaulted("online", &P::online), json::defaulted("own", &P::own),
                           json::defaulted("friend", &P::friend_), json::null_as_empty("shared_games", &P::shared_games),
                           json::defaulted("shows_favorite_games", &P::shows_favorite_games),
                           json::null_as_empty("favorite_games", &P::favorite_games),
                           json::null_as_empty("stats", &P::stats));
}

struct OwnStats {
    std::vector<PlayedStats> stats;
    bool operator==(const OwnStats&) const = default;
};

constexpr auto describe(std::type_identity<OwnStats>) {
    return json::record<OwnStats>("OwnStats", json::null_as_empty("stats", &OwnStats::stats));
}

// No player id asks for the signed-in player's own profile.
struct ProfileRequest {
    // No value and an empty text are different requests; only the first asks for the own profile.
    std::optional<std::string_view> player_id;
};

// The player is named by player code here, not by the id that ProfileRequest takes. The code is
// borrowed, while the time is held by value.
struct GiveGiftRequest {
    std::string_view player_code;
    json::Timestamp until;
};

inline void write_json(json::Writer& w, const ProfileRequest& r) {
    w.begin_object();
    json::write_field(w, "player_id", r.player_id);
    w.end_object();
}

inline void write_json(json::Writer& w, const GiveGiftRequest& r) {
    w.begin_object();
    json::write_field(w, "player_code", r.player_code);
    json::write_field(w, "until", r.until);
    w.end_object();
}

}  // namespace morvane_api::types

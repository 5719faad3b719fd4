#pragma once

// One entry of the service's game catalogue, and the body that asks for a computer
// opponent of a chosen strength.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/outcomes.h"
#include "morvane-api/types/player.h"
#include "morvane-api/types/players.h"
#include "morvane-api/types/start_options.h"

namespace morvane_api::types {

struct GameType {
    std::string key;  // the game type's identifier everywhere; the catalogue is sorted by it
    std::string name;
    std::string description;
    std::uint32_t min_players = 0;  // 1: can be played alone
    std::uint32_t max_players = 0;
    std::vector<Kind> kinds;
    std::vector<StartOption> start_options;
    std::vector<Strength> strengths;
    bool seats_ai_opponent = false;
    bool paid = false;
    bool paused = false;  // no new games
    bool replay = false;
    bool scores = false;  // kept; no decision of the client depends on it
    bool daily_puzzle = false;
    // Server paths relative to the service address; empty when there is none.
    std::string logo;
    std::string rules;
    std::string changes;
    std::string version;  // its text before the first "." is the major version
    Answer answer = Answer::Play;

    // The major version is exactly "0": startable by beta testers only.
    bool is_beta() const;
    // As far as the version goes; paused types and "update" answers are the caller's
    // own tests.
    bool startable_by(const Player& player) const;
};

constexpr auto describe(std::type_identity<GameType>) {
    using R = GameType;
    return json::record<R>(
        "GameType", json::required("key", &R::key), json::with_reader(json::required("name", &R::name), &json::read_name),
        json::with_reader(json::required("description", &R::description), &json::read_note), json::required("min_players", &R::min_players),
        json::required("max_players", &R::max_players), json::null_as_empty("kinds", &R::kinds),
        json::null_as_empty("start_options", &R::start_options), json::null_as_empty("strengths", &R::strengths),
        json::defaulted("seats_ai_opponent", &R::seats_ai_opponent), json::defaulted("paid", &R::paid),
        json::defaulted("paused", &R::paused), json::defaulted("replay", &R::replay),
        json::defaulted("scores", &R::scores), json::defaulted("daily_puzzle", &R::daily_puzzle),
        json::defaulted("logo", &R::logo), json::with_reader(json::defaulted("rules", &R::rules), &json::read_note), json::defaulted("changes", &R::changes),
        json::defaulted("version", &R::version), json::defaulted("answer", &R::answer));
}

// The catalogue's records in the map's order; the keys are dropped, each record has
// its own `key`. Not sorted.
std::vector<GameType> catalogue_list(json::TextMap<GameType> catalogue);

struct StrengthRequest {
    std::string strength;
    bool operator==(const StrengthRequest&) const = default;
};

void write_json(json::Writer& w, const StrengthRequest& r);

}  // namespace morvane_api::types

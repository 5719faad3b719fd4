/*
 * Builds the JSON text of game lists and a game-type list, drawing each game's details from a
 * fixed-seed number sequence. body() starts a new Sequence, lets game() take its draws from it for
 * one game after another, and dumps an object keyed by game id. Since the sequence runs through
 * the whole list, a draw added, dropped or moved in game() changes the games that follow.
 */
#pragma once

// Made-up game lists for the dashboard benchmarks: the server's game maps for one
// player ("me") with a mix of types, opponents, computers, invitations, stalls and
// unread chats, the same on every run.

#include <cstdint>
#include <string>

#include "morvane-api/json/reader.h"

namespace bench_games {

using morvane_api::json::Json;

// Midnight UTC on 31 December 2026, fixed so that ages do not follow the clock. The turn dates in
// game() straddle it: started 11 days before, stalling 3 days after.
inline constexpr std::int64_t now = 1798675200;

// A linear congruential generator whose unsigned state wraps modulo 2^64; n must not be 0.
struct Sequence {
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    std::uint32_t below(std::uint32_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Takes the high 31 bits, as the low bits of such a generator repeat in short cycles.
        return static_cast<std::uint32_t>(state >> 33) % n;
    }
};

// "kilnbrook" has no entry in the catalogue, so a game may have a type that list does not
// describe. The below(6) in game() must match the count here.
inline const char* type_keys[] = {"chess", "go", "reversi", "draughts", "sueca", "kilnbrook"};

// unread_bump costs no draw, so bumping one game leaves all the others as they were.
inline Json game(Sequence& s, int index, bool finished, std::uint32_t unread_bump = 0) {
    Json players = Json::array({{{"id", "me"}, {"name", "Ann"}}});
    const auto others = s.below(10) == 0 ? 0 : 1 + s.below(3);
    for (std::uint32_t i = 0; i < others; ++i) {
        Json p{{"id", "p" + std::to_string(s.below(5000))}, {"name", "Player " + std::to_string(s.below(5000))}};
        if (s.below(4) == 0) p["computer"] = {{"strength", s.below(2) ? "easy" : "hard"}};
        players.push_back(p);
    }
    // Braced initialisers are evaluated left to right, which keeps the order of these draws fixed.
    Json g{{"id", "g-" + std::to_string(index)},
           {"game_type", type_keys[s.below(6)]},
           {"players", players},
           {"current_player", s.below(2) ? "me" : players.back()["id"]},
           {"created_at", now - 86400 * (1 + s.below(60))},
           {"updated_at", now - 60 * s.below(20000)},
           {"sequence", 1 + s.below(500)},
           {"chat_unread", s.below(4) == 0 ? s.below(5) + unread_bump : unread_bump},
           {"options", {{"clock", s.below(2) ? "day" : "week"}, {"castle", s.below(3) == 0}}}};
    if (!finished && s.below(3) == 0)
        g["turn"] = {{"started_at", "2026-12-20T00:00:00Z"}, {"stalls_at", "2027-01-03T00:00:00Z"},
                     {"stalled", s.below(10) == 0}};
    if (!finished && s.below(12) == 0) g["invitation"] = {{"started_by", "p1"}, {"accepted", Json::array()}};
    if (finished) g["winners"] = Json::array({s.below(2) ? "me" : "p1"});
    return g;
}

// The map of `count` games, active or finished; game `changed` gets `bump` more
// unread messages.
inline std::string body(bool finished, int count, int changed = -1, std::uint32_t bump = 0) {
    Sequence s;
    // Another seed, or both lists would begin with the same draws.
    if (finished) s.state ^= 0x9E3779B97F4A7C15ULL;
    Json map = Json::object();
    for (int i = 0; i < count; ++i) {
        Json g = game(s, finished ? 1000000 + i : i, finished, i == changed ? bump : 0);
        // Copied out first, because g is moved from on the next line.
        const std::string id = g["id"].get<std::string>();
        map[id] = std::move(g);
    }
    return map.dump();
}

inline const char* catalogue = R"([
  {"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,"replay":true,
   "strengths":[{"key":"easy","name":"Easy"},{"key":"hard","name":"Hard"}],
   "start_options":[{"key":"clock","label":"Clock","type":"choice","default":"day",
     "choices":[{"value":"day","label":"A day a move"},{"value":"week","label":"A week a move"}]},
     {"key":"castle","label":"Free castling","type":"toggle","default":false,"house_rule":true}]},
  {"key":"draughts","name":"Draughts","description":"","min_players":2,"max_players":2},
  {"key":"go","name":"Go","description":"","min_players":2,"max_players":2,"version":"0.9"},
  {"key":"reversi","name":"Reversi","description":"","min_players":2,"max_players":2,"answer":"update"},
  {"key":"sueca","name":"Sueca","description":"","min_players":4,"max_players":4}])";

}  // namespace bench_games

#pragma once

// What the live channel announced and the loaded game lists have not caught up with
// yet, and the sets of players online and present in each game that its presence
// hints update. Everything here runs on the UI thread.

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "morvane-api/types/game.h"

namespace morvane::hints {

class Hints {
public:
    // The highest sequence heard for the game; a lower or equal one changes nothing.
    void note(std::string_view game_id, std::uint64_t sequence);
    // Some announced sequence is not reached: its game is listed lower, or not at all.
    // Games under way are looked at before finished ones.
    bool behind(std::span<const morvane_api::types::Game> active,
                std::span<const morvane_api::types::Game> finished) const;
    // Keeps only the hints whose game is listed below the announced sequence.
    void settle(std::span<const morvane_api::types::Game> active, std::span<const morvane_api::types::Game> finished);
    void forget(std::string_view game_id);
    void clear() { heard_.clear(); }
    bool empty() const { return heard_.empty(); }
    const std::map<std::string, std::uint64_t, std::less<>>& heard() const { return heard_; }

private:
    std::map<std::string, std::uint64_t, std::less<>> heard_;
};

// The set with the id added (on) or removed.
std::set<std::string> seen(std::set<std::string> ids, const std::string& id, bool on);
// The game's set of present players updated by seen; a game nobody is in has no entry.
std::map<std::string, std::set<std::string>> here_in(std::map<std::string, std::set<std::string>> here,
                                                     const std::string& game_id, const std::string& player_id,
                                                     bool is_here);

}  // namespace morvane::hints

#pragma once

// Requests to delete a shared game, as the player sees them between two loads of the
// game lists: the line a game row shows while one stands, the requests that ended
// without the game going, and whether a deleted game's closing is told.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/game.h"

namespace morvane::deletion {

// How a request this player started or agreed to ended while the game stayed.
enum class Ended : std::uint8_t { TurnedDown, RanOut };

// The line of a game row while a request stands; none without one.
std::optional<std::string> note(const morvane_api::types::Game& game, std::string_view me);

class Watch {
public:
    // The requests of the last load that are gone now, for games this player asked or
    // agreed to delete and did not refuse in this run, in the order of `games`. Then
    // the requests standing now replace the kept ones.
    std::vector<std::pair<const morvane_api::types::Game*, Ended>> fetched(
        std::span<const morvane_api::types::Game* const> games, std::string_view me,
        const morvane_api::json::Timestamp& now);
    // The player answered no: the request's end is not told to them.
    void refused(const std::string& game_id) { refused_.insert(game_id); }
    const std::map<std::string, morvane_api::types::DeleteRequest>& requests() const { return requests_; }
    const std::set<std::string>& refusals() const { return refused_; }

private:
    std::map<std::string, morvane_api::types::DeleteRequest> requests_;
    std::set<std::string> refused_;
};

// Whether the closing of a deleted game is told: the player did not agree to it.
bool tells_closed(const std::string& game_id, const std::set<std::string>& agreed);

}  // namespace morvane::deletion

/*
 * Puts the given name on deleted players in a copy, so the caller's list keeps the names it was
 * read with.
 */
#include "morvane-api/types/replay.h"

namespace morvane_api::types {

std::vector<PlayerRef> with_deleted_name(std::span<const PlayerRef> players, std::string_view deleted_name) {
    std::vector<PlayerRef> out(players.begin(), players.end());
    for (auto& p : out)
        if (p.deleted) p.name = deleted_name;
    return out;
}

}  // namespace morvane_api::types

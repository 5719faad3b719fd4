/*
 * Trims a list of turns to its newest entries.
 */
#include "morvane-kit/protocol/standings.h"

#include <iterator>

namespace morvane_kit::protocol {

std::vector<Turn> kept_turns(std::vector<Turn> turns) {
    if (turns.size() <= KEPT_TURNS) return turns;
    // With 11 turns and 8 kept, this points at index 3.
    const auto first = turns.end() - static_cast<std::ptrdiff_t>(KEPT_TURNS);
    return {std::make_move_iterator(first), std::make_move_iterator(turns.end())};
}

}  // namespace morvane_kit::protocol

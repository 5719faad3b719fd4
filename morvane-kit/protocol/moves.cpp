/*
 * Copies a server refusal into the kit's own record, and places a marked seat in a new game:
 * chosen settles on an index, and seated moves that entry to the role's place.
 */
#include "morvane-kit/protocol/moves.h"

#include <algorithm>

namespace morvane_kit::protocol {

Refusal refusal(const morvane_api::types::Refusal& answer) { return {answer.error, answer.code, answer.data}; }

std::size_t Marked::chosen(bool picked, std::size_t pick, std::size_t seats) const {
    const std::size_t fallback = across ? 2 : 0;
    // With across and four seats, a pick of 5 falls back to 2; with only two seats that default is
    // cut to 1.
    const std::size_t choice = picked && pick != 0 && pick < seats ? pick : fallback;
    return seats == 0 ? 0 : std::min(choice, seats - 1);
}

std::vector<morvane_api::types::Seat> Marked::seated(std::vector<morvane_api::types::Seat> seats,
                                                     std::size_t chosen) const {
    if (chosen >= seats.size()) return seats;
    auto picked = seats[chosen];
    std::vector<morvane_api::types::Seat> others;
    others.reserve(seats.size());
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (i != chosen) others.push_back(std::move(seats[i]));
    if (across) {
        // Choosing index 3 of A, B, C, D gives A, B, D, C; with fewer than two others the pick
        // goes last.
        const auto at = others.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, others.size()));
        others.insert(at, std::move(picked));
        return others;
    }
    others.insert(others.begin(), std::move(picked));
    return others;
}

}  // namespace morvane_kit::protocol

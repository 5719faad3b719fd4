/*
 * Fills a new vector on each call, so callers may reorder their own.
 */
#include "cards/card.h"

namespace cards {

std::vector<Card> deck() {
    std::vector<Card> out;
    out.reserve(52);
    for (Suit suit : SUITS)
        for (std::uint8_t rank = ACE; rank <= KING; ++rank) out.push_back(Card{suit, rank});
    return out;
}

}  // namespace cards

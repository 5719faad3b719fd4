/*
 * Reads the size from cards::deck() on each call, caching nothing.
 */
#include "testing/linked_game/src/probe.h"

#include "cards/card.h"

namespace linked_game {

std::size_t deck_size() { return cards::deck().size(); }

}  // namespace linked_game

#pragma once

#include <cstddef>

namespace linked_game {

// The number of cards in the cards library's deck.
std::size_t deck_size();

}  // namespace linked_game

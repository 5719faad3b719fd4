#pragma once

// Small rules over the records: a card's name in sentences, the hand's display order,
// and, from the legal moves alone, where a lifted card may go and which move a lifted
// card and a chosen place make.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocols/zovivove/src/lib/records.h"

namespace zovivove {

// "7", "12", or the joker's name in the current language.
std::string card_name(Card card);

// The hand in display order, rising, the jokers last or first; the given list stays.
std::vector<Card> sorted(std::span<const Card> hand, bool jokers_first);

// The target of every legal move that starts at the spot, in the moves' order; equal
// targets are not merged.
std::vector<Target> targets(std::span<const Move> moves, const Spot& spot);

// The first legal move from the spot to the target.
std::optional<Move> chosen(std::span<const Move> moves, const Spot& spot, const Target& target);

}  // namespace zovivove

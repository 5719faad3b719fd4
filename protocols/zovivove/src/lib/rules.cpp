/*
 * Derives display order and the possible destinations of a lifted card from plain lists, without
 * knowing the game's rules.
 */
#include "protocols/zovivove/src/lib/rules.h"

#include <algorithm>

#include "protocols/zovivove/src/lib/texts.h"

namespace zovivove {

std::string card_name(Card card) {
    if (card == JOKER) return text_now("zovivove.joker");
    return std::to_string(card);
}

std::vector<Card> sorted(std::span<const Card> hand, bool jokers_first) {
    std::vector<Card> out(hand.begin(), hand.end());
    // The joker's flag sorts it after the numbers, or before them.
    const auto key = [jokers_first](Card c) { return std::pair{(c != JOKER) == jokers_first, c}; };
    // The flag is compared first and false sorts before true: with jokers last, 0, 7, 3 becomes 3,
    // 7, 0, and with jokers first 0, 3, 7.
    std::ranges::stable_sort(out, [&](Card a, Card b) { return key(a) < key(b); });
    return out;
}

std::vector<Target> targets(std::span<const Move> moves, const Spot& spot) {
    std::vector<Target> out;
    for (const Move& move : moves)
        if (start(move) == spot)
            if (auto to = target(move)) out.push_back(*to);
    return out;
}

std::optional<Move> chosen(std::span<const Move> moves, const Spot& spot, const Target& to) {
    // Pass and Resign have no start, and an empty optional never equals a spot, so they are passed
    // over.
    for (const Move& move : moves)
        if (start(move) == spot && target(move) == to) return move;
    return std::nullopt;
}

}  // namespace zovivove

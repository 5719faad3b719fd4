#pragma once

// The order, left to right, in which a player's hand is laid out: grouped by suit
// (suits in a fixed order or with the colours alternating) or by rank alone, highest
// or lowest first, trumps at the left, at the right or among the others, as the player
// chose in the game's settings. It only orders: the result holds exactly the cards
// passed in.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "cards/card.h"
#include "morvane-kit/settings/definitions.h"

namespace morvane_kit {
class Context;
}

namespace cards::hand {

// Ranks from the lowest to the highest as a game counts them. A rank's place is its
// first occurrence; a rank not listed is lower than every listed one.
using RankOrder = std::span<const std::uint8_t>;

inline constexpr std::uint8_t ACE_HIGH[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
inline constexpr std::uint8_t ACE_LOW[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

enum class Sorting : std::uint8_t { Alternating, Fixed, Rank };
enum class TrumpPlace : std::uint8_t { Left, Right, Mixed };

struct Way {
    Sorting sorting = Sorting::Alternating;
    bool lowest = false;  // the lowest card first
    TrumpPlace trump_place = TrumpPlace::Mixed;
    bool operator==(const Way&) const = default;
};

// A game's hand settings and rank order, one static record per game.
struct Hand {
    const morvane_kit::settings::Choices* sorting = nullptr;
    const morvane_kit::settings::Choices* hand_order = nullptr;
    RankOrder order;
    const morvane_kit::settings::Choices* trumps = nullptr;  // none in games without trumps
};

// The choices games give their hand settings; the first is the default. Games declare
// the settings themselves, with their own key as the owning game.
inline constexpr morvane_kit::settings::ChoiceValue SORTING_SUITS_FIRST[] = {
    {"alternating", "settings.sorting.alternating"},
    {"fixed", "settings.sorting.fixed"},
    {"rank", "settings.sorting.rank"}};
inline constexpr morvane_kit::settings::ChoiceValue SORTING_RANK_FIRST[] = {
    {"rank", "settings.sorting.rank"},
    {"alternating", "settings.sorting.alternating"},
    {"fixed", "settings.sorting.fixed"}};
inline constexpr morvane_kit::settings::ChoiceValue HAND_ORDER[] = {{"highest", "settings.hand_order.highest"},
                                                                    {"lowest", "settings.hand_order.lowest"}};
inline constexpr morvane_kit::settings::ChoiceValue TRUMPS[] = {{"right", "settings.trumps.right"},
                                                                {"left", "settings.trumps.left"},
                                                                {"mixed", "settings.trumps.mixed"}};

// The player's wishes for the hand's settings; unknown values read as the table says:
// sorting other than "rank" and "fixed" alternates, only "lowest" puts the lowest
// first, trumps other than "left" and "right" (or no trumps setting) mix.
Way way(const Hand& hand, const morvane_kit::Context& context);

// arranged with the hand's order and the player's way.
std::vector<Card> held(std::span<const Card> cards, const Hand& hand, std::optional<Suit> trump,
                       const morvane_kit::Context& context);

std::vector<Card> arranged(std::span<const Card> cards, RankOrder order, std::optional<Suit> trump, Way way);

// A stable sort by rank place; equal places by suit index ascending in both directions.
std::vector<Card> ranked(std::span<const Card> cards, RankOrder order, bool lowest);

// For each suit in the given order, its cards ranked, the groups one after another.
std::vector<Card> by_suit(std::span<const Suit> suits, std::span<const Card> cards, RankOrder order, bool lowest);

// The present suits in an order where the colours alternate as far as they can.
std::vector<Suit> alternating(std::span<const Suit> present);

}  // namespace cards::hand

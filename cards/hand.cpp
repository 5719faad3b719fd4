/*
 * Turns a player's settings into a layout and puts a hand of cards in that order. held reads the
 * settings into a Way and hands it to arranged, which sets the trumps aside, orders the other
 * cards by suit groups or by rank alone, and joins the trumps at the chosen end. Results are new
 * vectors, and no state is kept between calls.
 */
#include "cards/hand.h"

#include <algorithm>

#include "morvane-kit/base/context.h"

namespace cards::hand {

namespace {

// -1 for a rank the order does not list: lower than every listed one.
int place_of(std::uint8_t rank, RankOrder order) {
    const auto it = std::find(order.begin(), order.end(), rank);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

bool has(std::span<const Suit> suits, Suit s) { return std::find(suits.begin(), suits.end(), s) != suits.end(); }

std::vector<Suit> present_in(std::span<const Card> cards) {
    std::vector<Suit> out;
    for (const Card& c : cards)
        if (!has(out, c.suit)) out.push_back(c.suit);
    return out;
}

std::vector<Suit> fixed(std::span<const Suit> present) {
    std::vector<Suit> out;
    for (Suit s : SUITS)
        if (has(present, s)) out.push_back(s);
    return out;
}

// A null setting gives an empty view, which equals none of the words way compares with, so way
// falls through to its last choice.
std::string_view value_of(const morvane_kit::settings::Choices* setting, const morvane_kit::Context& context) {
    return setting ? morvane_kit::settings::chosen(*setting, context) : std::string_view{};
}

}  // namespace

Way way(const Hand& hand, const morvane_kit::Context& context) {
    Way w;
    const auto sorting = value_of(hand.sorting, context);
    w.sorting = sorting == "rank" ? Sorting::Rank : sorting == "fixed" ? Sorting::Fixed : Sorting::Alternating;
    w.lowest = value_of(hand.hand_order, context) == "lowest";
    const auto trumps = value_of(hand.trumps, context);
    w.trump_place = trumps == "left" ? TrumpPlace::Left : trumps == "right" ? TrumpPlace::Right : TrumpPlace::Mixed;
    return w;
}

std::vector<Card> held(std::span<const Card> cards, const Hand& hand, std::optional<Suit> trump,
                       const morvane_kit::Context& context) {
    return arranged(cards, hand.order, trump, way(hand, context));
}

std::vector<Card> ranked(std::span<const Card> cards, RankOrder order, bool lowest) {
    std::vector<Card> out(cards.begin(), cards.end());
    // An unlisted rank has place -1, so it comes last with the highest first and first with the
    // lowest first. Equal cards from two packs keep their order.
    std::stable_sort(out.begin(), out.end(), [&](const Card& a, const Card& b) {
        const int pa = place_of(a.rank, order), pb = place_of(b.rank, order);
        if (pa != pb) return lowest ? pa < pb : pa > pb;
        return index(a.suit) < index(b.suit);
    });
    return out;
}

// A card whose suit is not in suits is left out; arranged derives suits from the same cards, so it
// loses none.
std::vector<Card> by_suit(std::span<const Suit> suits, std::span<const Card> cards, RankOrder order, bool lowest) {
    std::vector<Card> out;
    out.reserve(cards.size());
    for (Suit s : suits) {
        std::vector<Card> group;
        for (const Card& c : cards)
            if (c.suit == s) group.push_back(c);
        for (const Card& c : ranked(group, order, lowest)) out.push_back(c);
    }
    return out;
}

std::vector<Suit> alternating(std::span<const Suit> present) {
    std::vector<Suit> black, red;
    for (Suit s : {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds}) {
        if (!has(present, s)) continue;
        (cards::red(s) ? red : black).push_back(s);
    }
    // The colour with more suits leads so that the other can stand between: spades, hearts and
    // diamonds give hearts, spades, diamonds, where black leading would put both reds together.
    const bool red_leads = red.size() > black.size();
    const auto& lead = red_leads ? red : black;
    const auto& other = red_leads ? black : red;
    std::vector<Suit> out;
    for (std::size_t i = 0; i < 2; ++i) {
        if (i < lead.size()) out.push_back(lead[i]);
        if (i < other.size()) out.push_back(other[i]);
    }
    return out;
}

std::vector<Card> arranged(std::span<const Card> cards, RankOrder order, std::optional<Suit> trump, Way way) {
    // Without a trump suit every card goes to rest and is sorted like the others.
    if (way.trump_place == TrumpPlace::Mixed) trump.reset();
    std::vector<Card> trumps, rest;
    for (const Card& c : cards) (trump && c.suit == *trump ? trumps : rest).push_back(c);
    // Taken after the trumps are gone, so the colours alternate among the suits really laid side
    // by side.
    const std::vector<Suit> present = present_in(rest);
    std::vector<Card> laid;
    switch (way.sorting) {
    case Sorting::Fixed: laid = by_suit(fixed(present), rest, order, way.lowest); break;
    case Sorting::Alternating: laid = by_suit(alternating(present), rest, order, way.lowest); break;
    case Sorting::Rank: laid = ranked(rest, order, way.lowest); break;
    }
    std::vector<Card> top = ranked(trumps, order, way.lowest);
    if (way.trump_place == TrumpPlace::Left) {
        top.insert(top.end(), laid.begin(), laid.end());
        return top;
    }
    // Mixed also ends here, with top empty.
    laid.insert(laid.end(), top.begin(), top.end());
    return laid;
}

}  // namespace cards::hand

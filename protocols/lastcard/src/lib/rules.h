#pragma once

// Questions the table asks of the legal list. None of them judges a card against the
// pile: they only test sets of card ids against the moves the server listed.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocols/lastcard/src/lib/records.h"

namespace lastcard {

using Ids = std::vector<std::uint32_t>;

// The listed moves that read as moves, in the server's order; the rest are dropped.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// True when an equal move is listed.
bool listed(const Move& move, const std::vector<Move>& moves);

// The first cards of the listed plays, each once, in order of first appearance.
Ids playable(const std::vector<Move>& moves);

// The set is a legal play by itself: one playable card, or a set play_of finds.
bool fits(const std::vector<Move>& moves, const Ids& ids);

// Some listed play (with or without a colour) holds every card of the set.
bool joinable(const std::vector<Move>& moves, const Ids& ids);

// The listed play without a colour made of exactly these cards; the one that ends on
// the card lifted last (and begins with the one lifted first) when there is one.
std::optional<Move> play_of(const std::vector<Move>& moves, const Ids& ids);

// Keep when listed, else pass when listed, else none.
std::optional<Move> finishing(const std::vector<Move>& moves);

// The lift of `card` dropped some of the cards lifted before.
bool parted(const Ids& before, std::uint32_t card, const Ids& after);

// A sorted copy of the hand: by colour, kind, number and id; or by kind, number,
// colour and id when `by_number`.
std::vector<Card> sorted(const std::vector<Card>& hand, bool by_number);

}  // namespace lastcard

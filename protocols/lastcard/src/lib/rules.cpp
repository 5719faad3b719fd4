/*
 * Answers the table's questions by comparing card ids with the moves the server listed.
 * legal_moves turns the raw values into moves, and the questions about plays take that result:
 * fits and joinable test a set as it stands or as part of a larger play, and play_of picks the
 * listed move for it. Nothing is kept between calls, so a new list needs no reset.
 */
#include "protocols/lastcard/src/lib/rules.h"

#include <algorithm>
#include <tuple>

namespace lastcard {

namespace {

bool holds(const Ids& ids, std::uint32_t id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

std::vector<Move> legal_moves(const std::vector<Json>& values) {
    std::vector<Move> moves;
    moves.reserve(values.size());
    for (const auto& value : values)
        if (auto move = decode_move(value)) moves.push_back(std::move(*move));
    return moves;
}

bool listed(const Move& move, const std::vector<Move>& moves) { return std::ranges::find(moves, move) != moves.end(); }

Ids playable(const std::vector<Move>& moves) {
    Ids ids;
    for (const auto& move : moves)
        if (const Play* play = move.as_play(); play && !holds(ids, play->card)) ids.push_back(play->card);
    return ids;
}

// A single card goes through playable because play_of skips plays that name a colour: a wild
// listed only with colours fits here, though play_of returns none for it.
bool fits(const std::vector<Move>& moves, const Ids& ids) {
    if (ids.size() == 1) return holds(playable(moves), ids.front());
    return play_of(moves, ids).has_value();
}

bool joinable(const std::vector<Move>& moves, const Ids& ids) {
    // all_of holds for an empty set, so without this test the first listed play would make it
    // joinable.
    if (ids.empty()) return false;
    for (const auto& move : moves) {
        const Play* play = move.as_play();
        if (!play) continue;
        const Ids cards = play->cards();
        if (std::ranges::all_of(ids, [&](std::uint32_t id) { return holds(cards, id); })) return true;
    }
    return false;
}

std::optional<Move> play_of(const std::vector<Move>& moves, const Ids& ids) {
    std::vector<const Move*> candidates;
    for (const auto& move : moves) {
        const Play* play = move.as_play();
        if (!play || play->colour) continue;
        const Ids cards = play->cards();
        if (cards.size() != ids.size()) continue;
        // Sizes are equal by now, so for distinct ids this one-way test means the same set in
        // whatever order.
        if (std::ranges::all_of(cards, [&](std::uint32_t id) { return holds(ids, id); })) candidates.push_back(&move);
    }
    if (candidates.empty()) return std::nullopt;
    if (!ids.empty()) {
        const auto ends = [&](const Move* m) { return m->as_play()->cards().back() == ids.back(); };
        // For ids 5, 9, 7 and listed plays 5 7 9 and 9 5 7, no candidate both begins with 5 and
        // ends on 7, so the second loop returns 9 5 7.
        for (const Move* m : candidates)
            if (m->as_play()->card == ids.front() && ends(m)) return *m;
        for (const Move* m : candidates)
            if (ends(m)) return *m;
    }
    return *candidates.front();
}

std::optional<Move> finishing(const std::vector<Move>& moves) {
    if (listed(Move::keep(), moves)) return Move::keep();
    if (listed(Move::pass(), moves)) return Move::pass();
    return std::nullopt;
}

bool parted(const Ids& before, std::uint32_t card, const Ids& after) {
    if (before.empty() || holds(before, card)) return false;
    // Before 3, 4 and after 4, 8 with card 8: the 3 is gone, so the set was parted.
    return std::ranges::any_of(before, [&](std::uint32_t id) { return !holds(after, id); });
}

std::vector<Card> sorted(const std::vector<Card>& hand, bool by_number) {
    std::vector<Card> out = hand;
    // Rank 4 puts cards without a colour after lime, which is 3.
    const auto colour_rank = [](const Card& c) { return c.colour ? int(*c.colour) : 4; };
    const auto key = [&](const Card& c) {
        const int kind = int(c.kind), number = c.number.value_or(0), colour = colour_rank(c);
        return by_number ? std::tuple(kind, number, colour, c.id) : std::tuple(colour, kind, number, c.id);
    };
    std::ranges::stable_sort(out, [&](const Card& a, const Card& b) { return key(a) < key(b); });
    return out;
}

}  // namespace lastcard

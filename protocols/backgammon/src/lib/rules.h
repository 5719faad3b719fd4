#pragma once

// Input aids over the server's legal moves. None of them generates a move or checks
// one: they tell which plays the list offers, where a chosen checker may go and by
// which checker moves, what is left of a play once some of it is made, which dice are
// still free, and how the board looks after a checker move. All are pure.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "morvane-api/json/record.h"
#include "protocols/backgammon/src/lib/records.h"

namespace backgammon {

using Play = std::vector<CheckerMove>;

// Where one pick can take a checker, and the checker moves that carry it there.
struct Destination {
    std::uint8_t to = 0;
    Play chain;
    bool operator==(const Destination&) const = default;
};

struct Die {
    std::uint8_t value = 0;
    bool used = false;
    bool operator==(const Die&) const = default;
};

// A place with how many checkers left it or arrived on it.
using Counted = std::vector<std::pair<std::uint8_t, std::uint32_t>>;

struct Net {
    Counted left;     // ascending places
    Counted arrived;  // ascending places
    bool operator==(const Net&) const = default;
};

// The listed moves that read, in the server's order. A play holding a place off the
// numbering (to 0, or anything above 25) is left out too.
std::vector<Move> legal_moves(const std::vector<Json>& values);

// The checker-move list of every entry of kind Move, in order; a pass is an empty play.
std::vector<Play> plays(const std::vector<Move>& moves);

// Whether the list holds a move equal to this one.
bool holds(const std::vector<Move>& moves, const Move& move);
bool holds(const std::vector<Move>& moves, Kind kind);

// The play without the done moves, matched as a multiset; none when some done move is
// not in what is left of the play.
std::optional<Play> rest(const Play& play, const Play& done);

// Where a checker of the colour at `from` may go, given the plays and what is done:
// one entry per destination, in the order first found, the shortest chain kept (the
// first of equal ones).
std::vector<Destination> destinations(const std::vector<Play>& plays, const Play& done, const Board& board,
                                      Color colour, std::uint8_t from);

// The recursive step: adds every place reachable from `at` with the remaining moves.
void chains(const Play& remaining, std::uint8_t at, const Play& chain, std::vector<Destination>& list);

// The dice of the current roll with whether each is spent; empty before the roll.
std::vector<Die> rolled_dice(const Board& board);

// The board after one checker move of the colour, hits included. A move naming a
// place off the numbering leaves the board unchanged.
Board with_checker_move(Board board, Color colour, const CheckerMove& move);
// The board with every checker move applied in order.
Board with_checker_moves(Board board, Color colour, const Play& moves);

// Where a play's checkers left and arrived, net of places only passed through.
Net net(const Play& moves);

// What the colour's checkers still have to travel: points and the bar (25 each).
std::uint64_t pips(const Board& board, Color colour);

}  // namespace backgammon

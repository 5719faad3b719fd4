/*
 * Answers the questions a board raises while a player builds a turn, working from the server's
 * list of legal moves. The list is filtered by legal_moves and narrowed by plays; destinations
 * then subtracts the steps already made with rest and follows the remainder with chains. The other
 * functions replay checker moves on a copy of the board or derive dice, net movement and pip
 * counts from it. No state is kept between calls.
 */
#include "protocols/backgammon/src/lib/rules.h"

#include <algorithm>
#include <map>

namespace backgammon {

namespace {

// Places a board operation can take a checker from and put it on.
bool on_board(const CheckerMove& move) { return move.from <= 24 && move.to >= 1 && move.to <= 25; }
// Places of the numbering at all: 0 to 25, and never landing on a bar.
bool numbered(const CheckerMove& move) { return move.from <= 25 && move.to >= 1 && move.to <= 25; }

}  // namespace

std::vector<Move> legal_moves(const std::vector<Json>& values) {
    std::vector<Move> out;
    out.reserve(values.size());
    for (const auto& value : values) {
        auto move = read_move(value);
        if (!move) continue;
        // One bad step drops the whole move, since a shortened play would no longer be the one the
        // server listed. Moves without steps, such as a roll, pass this test.
        if (!std::all_of(move->moves.begin(), move->moves.end(), numbered)) continue;
        out.push_back(std::move(*move));
    }
    return out;
}

std::vector<Play> plays(const std::vector<Move>& moves) {
    std::vector<Play> out;
    for (const auto& move : moves)
        if (move.is_play()) out.push_back(move.moves);
    return out;
}

// Equality includes the order of the checker moves, so the same steps in another order are not
// found.
bool holds(const std::vector<Move>& moves, const Move& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

// Move::of leaves the step list empty, so asking for Kind::Move finds only a pass, never a play
// with steps.
bool holds(const std::vector<Move>& moves, Kind kind) { return holds(moves, Move::of(kind)); }

std::optional<Play> rest(const Play& play, const Play& done) {
    Play left = play;
    for (const auto& move : done) {
        auto it = std::find(left.begin(), left.end(), move);
        if (it == left.end()) return std::nullopt;
        // Erases one occurrence per done move, so repeated steps of a double stay counted: two 13
        // to 10 moves less one leave one.
        left.erase(it);
    }
    return left;
}

// Walks depth first, following a single checker. From 8, with 8 to 5 and 5 to 4 remaining, it
// lists 5 with one step, then 4 with both. Each level passes on one move fewer, which bounds the
// recursion, and a checker that reaches 25 is off and goes no further.
void chains(const Play& remaining, std::uint8_t at, const Play& chain, std::vector<Destination>& list) {
    if (at == 25 || remaining.empty()) return;
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        const CheckerMove& k = remaining[i];
        if (k.from != at) continue;
        Play longer = chain;
        longer.push_back(k);
        auto found = std::find_if(list.begin(), list.end(), [&](const Destination& d) { return d.to == k.to; });
        if (found == list.end()) list.push_back({k.to, longer});
        else if (longer.size() < found->chain.size()) found->chain = longer;
        Play others = remaining;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        chains(others, k.to, longer, list);
    }
}

std::vector<Destination> destinations(const std::vector<Play>& plays, const Play& done, const Board& board,
                                      Color colour, std::uint8_t from) {
    std::vector<Destination> list;
    if (from == 0) {
        if (board.bar(colour) == 0) return list;
    } else if (from <= 24) {
        // Tests the board as given, so a checker that has just landed on an empty point can move
        // on only if the board already includes the done moves.
        if (board.owner(from) != colour) return list;
    } else {
        return list;
    }
    for (const auto& play : plays) {
        if (play.empty()) continue;
        if (std::none_of(play.begin(), play.end(), [&](const CheckerMove& m) { return m.from == from; })) continue;
        auto left = rest(play, done);
        // A play that does not contain every done move can no longer be completed, so it offers
        // nothing.
        if (!left) continue;
        chains(*left, from, {}, list);
    }
    return list;
}

std::vector<Die> rolled_dice(const Board& board) {
    std::vector<Die> out;
    if (!board.has_rolled) return out;
    std::vector<std::uint8_t> rolled;
    // A double gives four dice. Each used value then marks one die spent: a roll of 3 and 3 with
    // two 3s used yields two spent and two free.
    if (board.dice[0] == board.dice[1]) rolled.assign(4, board.dice[0]);
    else rolled = {board.dice[0], board.dice[1]};
    std::vector<std::uint8_t> used = board.used_moves;
    for (const auto value : rolled) {
        auto it = std::find(used.begin(), used.end(), value);
        const bool spent = it != used.end();
        if (spent) used.erase(it);
        out.push_back({value, spent});
    }
    return out;
}

Board with_checker_move(Board board, Color colour, const CheckerMove& move) {
    if (!on_board(move)) return board;
    const std::int32_t sign = colour == Color::White ? 1 : -1;
    if (move.from == 0) {
        auto& bar = colour == Color::White ? board.white_bar : board.black_bar;
        // The count is unsigned, so taking from an empty bar would wrap round to a huge number.
        if (bar > 0) --bar;
    } else {
        board.points[move.from - 1] -= sign;
    }
    if (move.to == 25) {
        ++(colour == Color::White ? board.white_born_off : board.black_born_off);
    } else {
        auto& point = board.points[move.to - 1];
        // Exactly one opposing checker is a hit. The point is cleared before the arrival is added:
        // white landing on -1 leaves 1 there and one more on black's bar, whereas adding directly
        // would give 0 and lose both.
        if (point == -sign) {
            point = 0;
            ++(colour == Color::White ? board.black_bar : board.white_bar);
        }
        point += sign;
    }
    // Records the die so that rolled_dice shows it as spent on the resulting board.
    board.used_moves.push_back(move.dice);
    return board;
}

Board with_checker_moves(Board board, Color colour, const Play& moves) {
    for (const auto& move : moves) board = with_checker_move(std::move(board), colour, move);
    return board;
}

// Each step takes one from its start and adds one to its end, so stops cancel out: 13 to 10 and 10
// to 8 leave 13 at -1, 10 at 0 and 8 at +1. The ordered map supplies the ascending places.
Net net(const Play& moves) {
    std::map<std::uint8_t, std::int64_t> balance;
    for (const auto& move : moves) {
        --balance[move.from];
        ++balance[move.to];
    }
    Net out;
    for (const auto& [place, n] : balance) {
        if (n < 0) out.left.emplace_back(place, static_cast<std::uint32_t>(-n));
        else if (n > 0) out.arrived.emplace_back(place, static_cast<std::uint32_t>(n));
    }
    return out;
}

std::uint64_t pips(const Board& board, Color colour) {
    std::uint64_t total = 25ull * board.bar(colour);
    for (std::uint8_t n = 1; n <= 24; ++n) {
        if (board.owner(n) != colour) continue;
        // White travels down towards 1 and black up towards 24, so a checker on 19 counts 19 for
        // white but 6 for black.
        total += static_cast<std::uint64_t>(board.count(n)) * (colour == Color::White ? n : 25 - n);
    }
    return total;
}

}  // namespace backgammon

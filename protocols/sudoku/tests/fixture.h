#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/sudoku/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<sudoku::view::SudokuTable> {
    Table() : game_fixture::Table<sudoku::view::SudokuTable>("sudoku") {}
};

// Cells of the 9 × 9 fixtures: 0 is given; in "middle" 1 holds the player's right
// digit, 2 a wrong one, 3 a hinted one, 6 the notes 4 and 6, 7 the notes 2 and 9, 8
// three notes, 11 the centre marks 3 and 7; 12 is empty everywhere.
inline constexpr std::uint64_t GIVEN = 0, RIGHT = 1, WRONG = 2, HINTED = 3, FOUR_SIX = 6, TWO_NINE = 7,
                               THREE_NOTES = 8, CENTRED = 11, EMPTY = 12;

}  // namespace fixture

#pragma once

// How Sudoku declares itself to the application's registry of games.

#include "morvane-kit/protocol/protocol.h"

namespace sudoku {

extern const morvane_kit::protocol::Protocol PROTOCOL;

}  // namespace sudoku

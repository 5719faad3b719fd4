#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/chess/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<chess::view::ChessTable> {
    Table() : game_fixture::Table<chess::view::ChessTable>("chess") {}
};

}  // namespace fixture

#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/draughts/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<draughts::view::DraughtsTable> {
    Table() : game_fixture::Table<draughts::view::DraughtsTable>("draughts") {}
};

}  // namespace fixture

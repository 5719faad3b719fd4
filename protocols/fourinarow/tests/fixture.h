#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/fourinarow/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<fourinarow::view::InARowTable> {
    Table() : game_fixture::Table<fourinarow::view::InARowTable>("four-in-a-row") {}
};

}  // namespace fixture

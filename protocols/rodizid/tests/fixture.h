#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/rodizid/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<rodizid::view::RodizidTable> {
    Table() : game_fixture::Table<rodizid::view::RodizidTable>("rodizid") {}
};

}  // namespace fixture

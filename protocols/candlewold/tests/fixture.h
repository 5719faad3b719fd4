#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/candlewold/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<candlewold::view::CandlewoldTable> {
    Table() : game_fixture::Table<candlewold::view::CandlewoldTable>("candlewold") {}
};

}  // namespace fixture

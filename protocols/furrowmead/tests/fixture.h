#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/furrowmead/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<furrowmead::view::FurrowmeadTable> {
    Table() : game_fixture::Table<furrowmead::view::FurrowmeadTable>("furrowmead") {}
};

}  // namespace fixture

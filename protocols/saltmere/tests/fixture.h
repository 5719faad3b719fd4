#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/saltmere/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<saltmere::view::SaltmereTable> {
    Table() : game_fixture::Table<saltmere::view::SaltmereTable>("saltmere") {}
};

}  // namespace fixture

#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/chinesecheckers/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<chinesecheckers::view::StarTable> {
    Table() : game_fixture::Table<chinesecheckers::view::StarTable>("chinese-checkers") {}
};

}  // namespace fixture

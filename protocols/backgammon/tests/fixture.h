#pragma once

// The shared game-test fixtures, with this game's table on fake timers that the
// test clock fires.

#include "morvane-kit/motion/timers.h"
#include "morvane-kit/tests/game_fixture.h"
#include "protocols/backgammon/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<backgammon::view::BackgammonTable> {
    Table() : game_fixture::Table<backgammon::view::BackgammonTable>("backgammon") {
        table = std::make_unique<backgammon::view::BackgammonTable>(desk.context, clock, timers);
    }
    ~Table() { table.reset(); }

    morvane_kit::FakeTimers timers{clock};
};

}  // namespace fixture

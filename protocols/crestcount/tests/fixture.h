#pragma once

// The shared game-test fixtures, with this game's table on fake timers that the test
// clock fires.

#include "morvane-kit/motion/timers.h"
#include "morvane-kit/tests/game_fixture.h"
#include "protocols/crestcount/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<crestcount::view::CrestcountTable> {
    Table() : game_fixture::Table<crestcount::view::CrestcountTable>("crest-count") {
        table = std::make_unique<crestcount::view::CrestcountTable>(desk.context, clock, timers);
    }
    ~Table() { table.reset(); }

    morvane_kit::FakeTimers timers{clock};
};

}  // namespace fixture

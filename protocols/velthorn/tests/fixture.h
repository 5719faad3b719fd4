#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/velthorn/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<velthorn::view::VelthornTable> {
    Table() : game_fixture::Table<velthorn::view::VelthornTable>("velthorn") {}
};

// The position of the fixture with its state patched (RFC 7386 merge).
inline morvane_kit::protocol::Position patched(const QString& name, const char* patch, std::string_view me = "p-ann") {
    auto p = position(name, me);
    p.state.merge_patch(j(patch));
    return p;
}

}  // namespace fixture

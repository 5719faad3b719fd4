#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/tilerummy/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<tilerummy::view::TileRummyTable> {
    Table() : game_fixture::Table<tilerummy::view::TileRummyTable>("tile-rummy") {}

    // What the settings store holds for the player under "games", "tile-rummy".
    Json record(const char* kind, const char* game = "g-1") {
        const Json& root = desk.store().root;
        const auto p = root.find("players");
        if (p == root.end()) return nullptr;
        const Json* at = &(*p)["p"];
        for (const char* key : {"games", "tile-rummy", kind, game}) {
            if (!at->is_object() || !at->contains(key)) return nullptr;
            at = &(*at)[key];
        }
        return *at;
    }
    // The change waiting to reach the server.
    Json pending() { return desk.store().pending("p").value_or(Json()); }
};

}  // namespace fixture

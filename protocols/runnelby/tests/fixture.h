/*
 * Binds the shared fixture to RunnelbyTable and takes tests from a position to a drawn scene in
 * one call: show, then render, then return the scene.
 */
#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/runnelby/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<runnelby::view::RunnelbyTable> {
    Table() : game_fixture::Table<runnelby::view::RunnelbyTable>("runnelby") {}
    const runnelby::view::Scene& shown(morvane_kit::protocol::Position position) {
        const auto shown = table->show(std::move(position));
        // Ends the whole test program, since a refused position leaves nothing to compare.
        if (!shown) qFatal("show: %s", qPrintable(shown.error()));
        table->render();
        return table->scene();
    }
    const runnelby::view::Scene& shown(const QString& name, std::string_view me = "p-ann") {
        return shown(game_fixture::position(name, me));
    }
};

}  // namespace fixture

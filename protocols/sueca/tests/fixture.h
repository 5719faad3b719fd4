#pragma once

// The shared game-test fixtures, with this game's table.

#include "morvane-kit/tests/game_fixture.h"
#include "protocols/sueca/src/view/table.h"

namespace fixture {

using namespace game_fixture;

struct Table : game_fixture::Table<sueca::view::SuecaTable> {
    Table() : game_fixture::Table<sueca::view::SuecaTable>("sueca") {}
    // Shows a position and draws a frame, as the board view would.
    const sueca::view::Drawing& shown(const QString& name, std::string_view me = "p-ann") {
        const auto shown = table->show(position(name, me));
        if (!shown) qFatal("show: %s", qPrintable(shown.error()));
        table->render();
        return table->drawing();
    }
};

}  // namespace fixture

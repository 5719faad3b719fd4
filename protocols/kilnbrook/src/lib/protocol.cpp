/*
 * Fills in the constant descriptor that ties the game's settings, text lookup and table opener to
 * its name, window size and seat count.
 */
#include "protocols/kilnbrook/src/lib/protocol.h"

#include "protocols/kilnbrook/src/lib/texts.h"
#include "protocols/kilnbrook/src/settings/settings.h"
#include "protocols/kilnbrook/src/view/table.h"

namespace kilnbrook {

namespace {

constexpr std::string_view EXPLANATIONS[] = {"kilnbrook.explain.furnace"};

}  // namespace

// constinit rules out start-up initialisation, so other static initialisers can read this in
// whatever order they run.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "kilnbrook",
    .version = "0.1.5",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = {},
    .text = &text,
    .open = &view::open,
    .min_width = 1000,
    .min_height = 520,
    .seats = 6,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Kilnbrook/KilnbrookBoard.qml",
};

}  // namespace kilnbrook

/*
 * Gathers the game's settings, text keys, entry functions, smallest size and board file into a
 * single constant, so that the application can list and open the game without naming its other
 * code.
 */
#include "protocols/tilerummy/src/lib/protocol.h"

#include "protocols/tilerummy/src/lib/texts.h"
#include "protocols/tilerummy/src/settings/settings.h"
#include "protocols/tilerummy/src/view/table.h"

namespace tilerummy {

namespace {

constexpr std::string_view EXPLANATIONS[] = {"tile_rummy.explain.joker"};
constexpr std::string_view TIPS[] = {"tile_rummy.tip.drag", "tile_rummy.tip.mark", "tile_rummy.tip.play",
                                     "tile_rummy.tip.touched", "tile_rummy.tip.zoom"};

}  // namespace

// constinit makes the build fail if a member needs run-time work, so start-up code elsewhere can
// read this.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "tile-rummy",
    .version = "1.2.2",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 352,
    .min_height = 240,
    .seats = 4,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/TileRummy/TileRummyBoard.qml",
};

}  // namespace tilerummy

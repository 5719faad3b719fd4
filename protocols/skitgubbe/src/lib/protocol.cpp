/*
 * Gathers into one constant record what the kit needs to run this game: settings, tips, text
 * lookup, table opener, size limits and the board's QML.
 */
#include "protocols/skitgubbe/src/lib/protocol.h"

#include "cards/faces.h"
#include "protocols/skitgubbe/src/lib/texts.h"
#include "protocols/skitgubbe/src/settings/settings.h"
#include "protocols/skitgubbe/src/view/table.h"

namespace skitgubbe {

namespace {

constexpr std::string_view TIPS[] = {"skitgubbe.tip.swap", "skitgubbe.tip.play", "skitgubbe.tip.stuck",
                                     "skitgubbe.tip.down"};

}  // namespace

// constinit rejects an initialiser that would have to run at start-up, so static initialisers
// elsewhere can read the record in any order.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "skitgubbe",
    .version = "1.0.2",
    .settings = settings::SETTINGS,
    .shared_settings = cards::TRICK_SETTINGS,
    .explanations = {},
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 480,
    .min_height = 520,
    .seats = 5,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Skitgubbe/SkitgubbeBoard.qml",
};

}  // namespace skitgubbe

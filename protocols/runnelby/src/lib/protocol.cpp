/*
 * Defines the constant record that ties the game's name and version to its settings, tips,
 * wording, table opener and QML board.
 */
#include "protocols/runnelby/src/lib/protocol.h"

#include "protocols/runnelby/src/lib/texts.h"
#include "protocols/runnelby/src/settings/settings.h"
#include "protocols/runnelby/src/view/table.h"

namespace runnelby {

namespace {

constexpr std::string_view TIPS[] = {"runnelby.tip.take", "runnelby.tip.ballast", "runnelby.tip.change",
                                     "runnelby.tip.others"};

}  // namespace

// constinit has the compiler reject a record needing run-time initialisation, so static
// initialisers elsewhere can already read it.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "runnelby",
    .version = "1.2.0",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = {},
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 402,
    .min_height = 242,
    .seats = 4,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Runnelby/RunnelbyBoard.qml",
};

}  // namespace runnelby

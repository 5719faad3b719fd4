/*
 * Fills in the single constant record through which the application's registry reaches backgammon,
 * tying together its texts, settings, table-opening function and QML board.
 */
#include "protocols/backgammon/src/lib/protocol.h"

#include "protocols/backgammon/src/lib/texts.h"
#include "protocols/backgammon/src/settings/settings.h"
#include "protocols/backgammon/src/view/table.h"

namespace backgammon {

namespace {

constexpr std::string_view EXPLANATIONS[] = {
    "backgammon.explain.yours", "backgammon.explain.yours.one", "backgammon.explain.theirs",
    "backgammon.explain.theirs.one", "backgammon.explain.blot", "backgammon.explain.made",
    "backgammon.explain.left", "backgammon.explain.target",
};
// board.tip.targets is the kit's.
constexpr std::string_view TIPS[] = {"backgammon.tip.move", "backgammon.tip.submit", "backgammon.tip.roll",
                                     "board.tip.targets"};

}  // namespace

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this file. Because constinit demands compile-time initialisation, the
// record is complete before any dynamic initialiser elsewhere can read it.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "backgammon",
    .version = "1.2.2",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 831,
    .min_height = 552,
    .seats = 2,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Backgammon/BackgammonBoard.qml",
};

}  // namespace backgammon

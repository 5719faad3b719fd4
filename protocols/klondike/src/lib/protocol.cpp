/*
 * Fills in the one constant record through which the application lists Klondike, looks up its
 * wording and opens its board.
 */
#include "protocols/klondike/src/lib/protocol.h"

#include "cards/faces.h"
#include "protocols/klondike/src/lib/texts.h"
#include "protocols/klondike/src/view/table.h"

namespace klondike {

namespace {

constexpr std::string_view TIPS[] = {"klondike.tip.draw", "klondike.tip.click", "klondike.tip.drag",
                                     "klondike.tip.undo"};

}  // namespace

// With constinit the record is complete before any dynamic initialiser runs, so start-up code
// elsewhere can read it in whatever order it runs.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "klondike",
    .version = "1.0.2",
    .settings = {},
    .shared_settings = cards::TRICK_SETTINGS,
    .explanations = {},
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 309.92f,
    .min_height = 193.28f,
    .seats = 1,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Klondike/KlondikeBoard.qml",
};

}  // namespace klondike

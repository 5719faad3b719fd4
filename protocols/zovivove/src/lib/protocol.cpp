/*
 * Fills in the one constant record through which the game hands over its settings, tips, text
 * lookup and view opener.
 */
#include "protocols/zovivove/src/lib/protocol.h"

#include "cards/faces.h"
#include "protocols/zovivove/src/lib/texts.h"
#include "protocols/zovivove/src/settings/settings.h"
#include "protocols/zovivove/src/view/table.h"

namespace zovivove {

namespace {

constexpr std::string_view TIPS[] = {"zovivove.tip.move", "zovivove.tip.end", "zovivove.tip.targets",
                                     "zovivove.tip.laid"};

}  // namespace

// With constinit the record must be initialised at compile time, so static initialisers elsewhere
// can read it in any order. Designated initialisers have to keep the struct's member order.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "zovivove",
    .version = "1.0.2",
    .settings = settings::SETTINGS,
    .shared_settings = cards::NUMBERED_SETTINGS,
    .explanations = {},
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 457,
    .min_height = 317.59998f,
    .seats = 6,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/ZovivoVe/ZovivoVeBoard.qml",
};

}  // namespace zovivove

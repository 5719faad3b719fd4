/*
 * Fills in the constant record through which the kit reaches this game, tying its name, settings
 * and text lookup to the function that opens a table.
 */
#include "protocols/rodizid/src/lib/protocol.h"

#include "protocols/rodizid/src/lib/texts.h"
#include "protocols/rodizid/src/settings/settings.h"
#include "protocols/rodizid/src/view/table.h"

namespace rodizid {

namespace {

// Text keys, not wording; RodizidTable::draw looks up the same eight when it describes a piece.
constexpr std::string_view EXPLANATIONS[] = {
    "rodizid.explain.yours",  "rodizid.explain.theirs", "rodizid.explain.yard",  "rodizid.explain.loop",
    "rodizid.explain.column", "rodizid.explain.block",  "rodizid.explain.moved", "rodizid.explain.playable",
};
constexpr std::string_view TIPS[] = {"rodizid.tip.throw", "rodizid.tip.ring", "rodizid.tip.left"};

}  // namespace

// constinit forces compile-time initialisation, so static initialisers elsewhere can already read
// the record.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "rodizid",
    .version = "1.1.1",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 352,
    .min_height = 352,
    .seats = 4,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Rodizid/RodizidBoard.qml",
};

}  // namespace rodizid

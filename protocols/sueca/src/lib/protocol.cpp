#include "protocols/sueca/src/lib/protocol.h"

#include "cards/faces.h"
#include "protocols/sueca/src/lib/texts.h"
#include "protocols/sueca/src/settings/settings.h"
#include "protocols/sueca/src/view/table.h"

namespace sueca {

namespace {

// The first three are the kit's card-table tips.
constexpr std::string_view TIPS[] = {"cards.tip.play", "cards.tip.dimmed", "cards.tip.trick_clears",
                                     "sueca.tip.dead"};

// Three players seat the holder of the dead hand; four pick the starter's partner.
constexpr morvane_kit::protocol::Marked MARKS[] = {
    {"sueca.start.holder", 3, "sueca.start.dead_hand", false},
    {"sueca.start.partner", 4, std::nullopt, true},
};

}  // namespace

constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "sueca",
    .version = "1.2.2",
    .settings = settings::SETTINGS,
    .shared_settings = cards::TRICK_SETTINGS,
    .explanations = {},
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 450,
    .min_height = 350,
    .seats = 4,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Sueca/SuecaBoard.qml",
    .marks = MARKS,
};

}  // namespace sueca

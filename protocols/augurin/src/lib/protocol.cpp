/*
 * Fills in the constant record that ties Augurin's settings, texts, tips and view together for the
 * application.
 */
#include "protocols/augurin/src/lib/protocol.h"

#include "cards/faces.h"
#include "protocols/augurin/src/lib/texts.h"
#include "protocols/augurin/src/settings/settings.h"
#include "protocols/augurin/src/view/table.h"

namespace augurin {

namespace {

// All but the second are the kit's card-table tips.
constexpr std::string_view TIPS[] = {"cards.tip.play", "augurin.tip.bid", "cards.tip.trick_stays",
                                     "cards.tip.dimmed"};

}  // namespace

// `constinit` makes the compiler reject an initialiser that needs run-time work, so static
// initialisers elsewhere can read this record whatever order they run in.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "augurin",
    .version = "1.0.2",
    .settings = settings::SETTINGS,
    .shared_settings = cards::NUMBERED_SETTINGS,
    .explanations = {},
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 684,
    .min_height = 420,
    .seats = 6,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Augurin/AugurinBoard.qml",
};

}  // namespace augurin

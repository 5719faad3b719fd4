#include "protocols/king/src/lib/protocol.h"

#include "cards/faces.h"
#include "protocols/king/src/lib/texts.h"
#include "protocols/king/src/settings/settings.h"
#include "protocols/king/src/view/table.h"

namespace king {

namespace {

// The cards.* tips are the card library's.
constexpr std::string_view TIPS[] = {"cards.tip.play", "cards.tip.dimmed", "cards.tip.trick_clears", "king.tip.choose"};

}  // namespace

// 646 = the narrowest play area (320) + the score sheet, its gap and the felt's frame
// (326); 302 = the felt's content at 36 px cards (267.88) + its frame (34).
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "king",
    .version = "1.2.1",
    .settings = settings::SETTINGS,
    .shared_settings = cards::TRICK_SETTINGS,
    .explanations = {},
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 646,
    .min_height = 302,
    .seats = 4,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/King/KingBoard.qml",
};

}  // namespace king

/*
 * Fills in the constant record through which the application knows the draughts game: its
 * settings, help and tip keys, text lookup, way of opening and smallest size. The key arrays hold
 * only names; their wording comes from the function given as text.
 */
#include "protocols/draughts/src/lib/protocol.h"

#include "protocols/draughts/src/lib/texts.h"
#include "protocols/draughts/src/settings/settings.h"
#include "protocols/draughts/src/view/table.h"

namespace draughts {

namespace {

constexpr std::string_view EXPLANATIONS[] = {
    "draughts.explain.dark_man", "draughts.explain.light_man", "draughts.explain.dark_king",
    "draughts.explain.light_king", "draughts.explain.man", "draughts.explain.king",
    "draughts.explain.must", "draughts.explain.moved", "draughts.explain.taken",
    "draughts.explain.landing",
};
// board.tip.targets is the kit's.
constexpr std::string_view TIPS[] = {"draughts.tip.move", "draughts.tip.jump", "draughts.tip.capture",
                                     "board.tip.targets"};

}  // namespace

// constinit has the record built at compile time, so initialisers in other files can read it in
// whatever order they run.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "draughts",
    .version = "1.0.0",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 342,
    .min_height = 342,
    .seats = 2,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Draughts/DraughtsBoard.qml",
};

}  // namespace draughts

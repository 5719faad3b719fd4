/*
 * Fills in the constant through which the application reaches this game: its limits, settings,
 * wording lookup and the function that opens its table.
 */
#include "protocols/candlewold/src/lib/protocol.h"

#include "protocols/candlewold/src/lib/texts.h"
#include "protocols/candlewold/src/settings/settings.h"
#include "protocols/candlewold/src/view/table.h"

namespace candlewold {

namespace {

constexpr std::string_view EXPLANATIONS[] = {"candlewold.explain.up", "candlewold.explain.down"};

}  // namespace

// constinit requires constant initialisation, so other static initialisers can read this whatever
// order they run in.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "candlewold",
    .version = "0.1.0",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = {},
    .text = &text,
    .open = &view::open,
    .min_width = 570.8f,
    .min_height = 325.24f,
    .seats = 5,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Candlewold/CandlewoldBoard.qml",
};

}  // namespace candlewold

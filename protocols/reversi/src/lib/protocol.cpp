/*
 * Fills in the constant record that describes the game to the application: its texts, settings,
 * seats and smallest size, the function that opens its view and the QML board to load.
 */
#include "protocols/reversi/src/lib/protocol.h"

#include "protocols/reversi/src/lib/texts.h"
#include "protocols/reversi/src/settings/settings.h"
#include "protocols/reversi/src/view/table.h"

namespace reversi {

namespace {

// Keys into the game's text table, not wording, so the language is chosen at lookup. Both arrays
// have static storage, so PROTOCOL can refer to them for the whole run.
constexpr std::string_view EXPLANATIONS[] = {"reversi.explain.dark", "reversi.explain.light",
                                             "reversi.explain.latest", "reversi.explain.turned",
                                             "reversi.explain.lay"};
// board.tip.places is the kit's.
constexpr std::string_view TIPS[] = {"reversi.tip.lay", "board.tip.places", "reversi.tip.turned"};

}  // namespace

// 346: eight squares of 40 px and the frame, 8 × 40 + 26.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "reversi",
    .version = "1.0.0",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 346,
    .min_height = 346,
    .seats = 2,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Reversi/ReversiBoard.qml",
};

}  // namespace reversi

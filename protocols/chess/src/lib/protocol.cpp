/*
 * Defines the single constant through which the application's registry learns of Chess. It ties
 * together the settings, the text lookup and the function that opens a table, and lists the keys
 * of the explanations and tips the game can show.
 */
#include "protocols/chess/src/lib/protocol.h"

#include "protocols/chess/src/lib/texts.h"
#include "protocols/chess/src/settings/settings.h"
#include "protocols/chess/src/view/table.h"

namespace chess {

namespace {

// These are keys and not wordings, so each needs a row in texts.cpp. A new explanation has to be
// added in both places.
constexpr std::string_view EXPLANATIONS[] = {
    "chess.explain.white_king",   "chess.explain.black_king",   "chess.explain.white_queen",
    "chess.explain.black_queen",  "chess.explain.white_rook",   "chess.explain.black_rook",
    "chess.explain.white_bishop", "chess.explain.black_bishop", "chess.explain.white_knight",
    "chess.explain.black_knight", "chess.explain.white_pawn",   "chess.explain.black_pawn",
    "chess.explain.king",         "chess.explain.queen",        "chess.explain.rook",
    "chess.explain.bishop",       "chess.explain.knight",       "chess.explain.pawn",
    "chess.explain.check",        "chess.explain.take",         "chess.explain.target",
    "chess.explain.moved",
};
// board.tip.targets is the kit's.
constexpr std::string_view TIPS[] = {"chess.tip.move", "chess.tip.castle", "chess.tip.promote", "board.tip.targets"};

}  // namespace

// constinit makes the compiler reject any initializer that needs run-time work, so other static
// objects can read this one whatever their order of construction.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "chess",
    .version = "1.0.1",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 258,
    .min_height = 258,
    .seats = 2,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Chess/ChessBoard.qml",
};

}  // namespace chess

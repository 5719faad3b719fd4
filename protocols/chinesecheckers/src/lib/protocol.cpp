/*
 * Fills in the constant record by which the application knows Chinese checkers, joining the game's
 * settings, wording and table opener. The key arrays live as long as the program, so the record
 * can refer to them, and constinit makes it ready before any dynamic initialisation runs.
 */
#include "protocols/chinesecheckers/src/lib/protocol.h"

#include "protocols/chinesecheckers/src/lib/texts.h"
#include "protocols/chinesecheckers/src/settings/settings.h"
#include "protocols/chinesecheckers/src/view/table.h"

namespace chinesecheckers {

namespace {

// StarTable::draw looks up these same keys for its tooltips and labels, so a key renamed here must
// be renamed there and in the wording.
constexpr std::string_view EXPLANATIONS[] = {
    "chinese_checkers.explain.peg",
    "chinese_checkers.explain.own_peg",
    "chinese_checkers.explain.moved",
    "chinese_checkers.explain.target",
};
// board.tip.targets is the kit's.
constexpr std::string_view TIPS[] = {"chinese_checkers.tip.move", "board.tip.targets", "chinese_checkers.tip.board"};

}  // namespace

// The minimum size is the board at a pitch of 24 px: 13 × 24 + 22 by 14.875 × 24 + 22.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "chinese-checkers",
    .version = "1.0.2",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 334,
    .min_height = 379,
    .seats = 6,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/ChineseCheckers/StarBoard.qml",
};

}  // namespace chinesecheckers

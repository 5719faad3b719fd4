/*
 * Fills in the record that ties the game's settings, text keys, lookup function and board together
 * for the application.
 */
#include "protocols/sudoku/src/lib/protocol.h"

#include "protocols/sudoku/src/lib/texts.h"
#include "protocols/sudoku/src/settings/settings.h"
#include "protocols/sudoku/src/view/table.h"

namespace sudoku {

namespace {

constexpr std::string_view EXPLANATIONS[] = {"sudoku.explain.given", "sudoku.explain.yours",
                                             "sudoku.explain.diagonal"};
// Each of these keys also has a row ending in ".touch" in the text table.
constexpr std::string_view TIPS[] = {"sudoku.tip.digit", "sudoku.tip.notes", "sudoku.tip.keys", "sudoku.tip.menu"};

}  // namespace

// constinit demands a value fixed at compile time, so other static initialisers can already read
// the record.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "sudoku",
    .version = "1.6.0",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 248,
    .min_height = 290,
    .seats = 1,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Sudoku/SudokuBoard.qml",
};

}  // namespace sudoku

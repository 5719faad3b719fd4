/*
 * Gathers what the application needs to list and open Four in a row into one constant: its text
 * keys, settings, size limits, board file, and the functions that look up a text and open a table.
 */
#include "protocols/fourinarow/src/lib/protocol.h"

#include "protocols/fourinarow/src/lib/texts.h"
#include "protocols/fourinarow/src/settings/settings.h"
#include "protocols/fourinarow/src/view/table.h"

namespace fourinarow {

namespace {

constexpr std::string_view EXPLANATIONS[] = {
    "in_a_row.explain.white", "in_a_row.explain.black", "in_a_row.explain.red",  "in_a_row.explain.yellow",
    "in_a_row.explain.drop",  "in_a_row.explain.place", "in_a_row.explain.won",
};
// board.tip.places is the kit's.
constexpr std::string_view TIPS[] = {"in_a_row.tip.drop", "board.tip.places", "in_a_row.tip.marks"};

}  // namespace

// constinit makes the compiler refuse a start value that needs code at startup, so other static
// objects can read this one whatever the order of initialisation.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "four-in-a-row",
    .version = "1.0.0",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 218,
    .min_height = 190,
    .seats = 2,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/FourInARow/InARowBoard.qml",
};

}  // namespace fourinarow
